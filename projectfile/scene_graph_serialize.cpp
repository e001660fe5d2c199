/*
 * Saves or loads a page through XMLLoader. On success the plain form also resets the edit state,
 * while the template form leaves undo history and modify flag alone.
 */
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/projectfile/xml_loader.h>

namespace {

constexpr int kProjectVersion = 3;

}  // namespace

bool SceneGraph::Serialize(bool save, const wchar_t* path) {
    const bool done = save ? XMLLoader::SaveScene(this, path, false, kProjectVersion)
                           : XMLLoader::LoadScene(this, path, false);
    if (done) {
        EditProfile& profile = *EditProfile::GetInstance();
        // Only a load drops the undo steps; after a save they can still be undone.
        if (!save) {
            profile.GetUndoManager()->ClearAllUndoInst();
        }
        profile.SetModifyFlag(false);
    }
    return done;
}

bool SceneGraph::SerializeAsTemplate(bool save, const wchar_t* path) {
    return save ? XMLLoader::SaveScene(this, path, true, kProjectVersion)
                : XMLLoader::LoadScene(this, path, true);
}
