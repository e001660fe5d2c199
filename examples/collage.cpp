// collage PHOTO... : lays the photos out as an irregular collage and writes collage.jpg.
#include <tessarine/tessarine.h>

#include <algorithm>
#include <filesystem>

int main(int argc, char** argv) {
    AutoCollage& collage = *AutoCollage::GetInstance();
    for (int i = 1; i < argc; ++i) {
        collage.AddPhotoList(tessarine::FromNativePath(std::filesystem::absolute(argv[i])));
    }
    collage.m_iPhotoCount = std::max(argc - 1, 1);

    SceneGraph page;
    page.GetPageObject()->SetSize(1500, 1000);
    collage.Generate(&page);
    const bool written = page.FastSaveToJPG(nullptr, L"collage.jpg", CRect());

    page.ClearAllPhotos();  // the photos show the generator's thumbnails: they go first
    AutoCollage::StaticDestroy();
    return written ? 0 : 1;
}
