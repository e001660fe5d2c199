#include <tessarine/page/imaging/processors/artistic_effects.h>
#include <tessarine/page/imaging/processors/color_adjust.h>
#include <tessarine/page/imaging/processors/motion_blurs.h>
#include <tessarine/page/imaging/processors/texture_effects.h>
#include <tessarine/page/imaging/processors/tone_tables.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/platform/kit/geometry_filters.h>
#include <tessarine/platform/kit/neighbourhood_filters.h>
#include <tessarine/platform/kit/tone_filters.h>

// The effects that run one processor over the working bitmap.

void SPhotoObject::Mirror() {
    FCPixelMirror processor;
    ApplyEffect(processor);
}

void SPhotoObject::Flip() {
    FCPixelFlip processor;
    ApplyEffect(processor);
}

void SPhotoObject::Invert() {
    FCPixelInvert processor(CHANNEL_RGB);
    ApplyEffect(processor);
}

void SPhotoObject::GrayScale() {
    FCPixelGrayscale processor;
    ApplyEffect(processor);
}

void SPhotoObject::Posterize(int n) {
    FCPixelPosterize processor(n, CHANNEL_RGB);
    ApplyEffect(processor);
}

void SPhotoObject::AutoContrast() {
    FCPixelAutoContrast processor;
    ApplyEffect(processor);
}

void SPhotoObject::Blur(int n) {
    FCPixelBlur_Gauss_IIR processor(n, n);
    ApplyEffect(processor);
}

void SPhotoObject::ScratchRemoval() {
    FCPixelMedianFilter processor(3);
    ApplyEffect(processor);
}

void SPhotoObject::OilPaint(int n) {
    FCPixelOilPaint processor(n);
    ApplyEffect(processor);
}

void SPhotoObject::Splash(int n) {
    FCPixelSplash processor(n);
    ApplyEffect(processor);
}

void SPhotoObject::ThreeDGrid(int spacing, int depth) {
    FCPixel3DGrid processor(spacing, depth);
    ApplyEffect(processor);
}

void SPhotoObject::Blot(int n) {
    FCPixelNoisify processor(n, false);
    ApplyEffect(processor);
}

void SPhotoObject::Noisy(int n) {
    Blot(n);
}

void SPhotoObject::Emboss(int n) {
    FCPixelEmboss processor(n);
    ApplyEffect(processor);
}

void SPhotoObject::Contrast(int n) {
    FCPixelContrast processor(n, CHANNEL_RGB);
    ApplyEffect(processor);
}

void SPhotoObject::Brightness(int n) {
    FCPixelBrightness processor(n, CHANNEL_RGB);
    ApplyEffect(processor);
}

void SPhotoObject::Saturation(int hue, int saturation) {
    FCPixelHueSaturation processor(hue, saturation);
    ApplyEffect(processor);
}

void SPhotoObject::AutoColorLevel() {
    FCPixelColorLevel processor(true, 0, 255, CHANNEL_RGB);
    ApplyEffect(processor);
}

void SPhotoObject::AutoColorEnchance() {
    FCPixelAutoColorEnhance processor;
    ApplyEffect(processor);
}

void SPhotoObject::Sharpen() {
    FCPixelSharp processor(8);
    ApplyEffect(processor);
}

void SPhotoObject::ZoomBlur(int n) {
    FCPixelBlur_Zoom processor(n);
    ApplyEffect(processor);
}

void SPhotoObject::RadialBlur(int n) {
    FCPixelBlur_Radial processor(n);
    ApplyEffect(processor);
}
