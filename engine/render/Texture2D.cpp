/*
 * Keeps a texture's pixels in one row-by-row array that can be filled from code, from encoded
 * image bytes or from a render target. Reinitialize and LoadImage replace size and pixels together
 * and raise the version themselves, while the pixel setters leave the version alone until Apply.
 * Loaders registered during static initialisation let Resources build textures and, on top of
 * those, sprites.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Resources.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// The nine-slice border of an image file from the text file beside it ("<file>.meta" holding
// "border LEFT BOTTOM RIGHT TOP" in pixels); none without one.
Vector4 BorderOf(const std::string& file) {
    std::ifstream meta(file + ".meta");
    std::string key;
    Vector4 border(0.0f);
    // A different key leaves the border at zero, and so does a "border" with fewer than four
    // readable numbers, so a half-read border is not used.
    if (meta >> key && key == "border" && !(meta >> border.x >> border.y >> border.z >> border.w)) return Vector4(0.0f);
    return border;
}

// Resources::Load finds image files as textures, and as sprites covering the whole
// texture (pivot in the centre, 100 pixels per unit, the border of its meta file).
const bool kLoadersRegistered = [] {
    Resources::RegisterLoader<Texture2D>([](const std::string& path) -> std::unique_ptr<Texture2D> {
        const std::string file = Resources::FindFile(path);
        auto texture = file.empty() ? nullptr : Texture2D::LoadFile(file);
        // The name is the last part of the path: "UI/Icon" gives "Icon". Without a slash, npos + 1
        // wraps to 0 and the whole path is kept.
        if (texture) texture->name = path.substr(path.find_last_of('/') + 1);
        return texture;
    });
    Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::unique_ptr<Sprite> {
        Texture2D* texture = Resources::Load<Texture2D>(path);
        if (!texture) return nullptr;
        auto sprite = std::make_unique<Sprite>(
            texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            Vector2(0.5f, 0.5f), 100.0f, BorderOf(Resources::FindFile(path)));
        sprite->name = texture->name;
        return sprite;
    });
    return true;
}();

} // namespace

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

// The pixel array stays empty although the size may not be; GetPixel32 and SetPixel check for that
// before they index.
Texture2D::Texture2D(int width, int height, NoPixels) : width_(std::max(0, width)), height_(std::max(0, height)) {}

void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
    ++version_;
}

int Texture2D::Index(int x, int y) const {
    // The inner max keeps the upper bound at 0 for an empty texture, because std::clamp needs its
    // low bound not to exceed its high one.
    x = std::clamp(x, 0, std::max(0, width_ - 1));
    y = std::clamp(y, 0, std::max(0, height_ - 1));
    // In a texture 4 wide, (1, 2) is element 2 * 4 + 1 = 9.
    return y * width_ + x;
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (pixels_.empty()) return {0, 0, 0, 0};
    return pixels_[static_cast<size_t>(Index(x, y))];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Writes outside the texture are dropped, not clamped as reads are, so they cannot smear over
    // the edge pixels.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    pixels_[static_cast<size_t>(Index(x, y))] = Color32::From(color);
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = pixels;
    return true;
}

void Texture2D::Fill(const Color& color) { std::fill(pixels_.begin(), pixels_.end(), Color32::From(color)); }

void Texture2D::ReadPixels(const Rect& area, int destX, int destY) {
    RenderSystem::backend().ReadPixels(RenderTexture::active(), area, *this, destX, destY);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return PngCodec::Encode({width_, height_, pixels_}); }

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    auto image = PngCodec::Decode(bytes);
    // Nothing is assigned until decoding has succeeded, which is what keeps the old image on
    // failure.
    if (!image) return false;
    width_ = image->width;
    height_ = image->height;
    pixels_ = std::move(image->pixels);
    ++version_;
    return true;
}

std::unique_ptr<Texture2D> Texture2D::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_unique<Texture2D>(0, 0);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

} // namespace engine
