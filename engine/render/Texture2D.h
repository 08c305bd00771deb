#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

enum class FilterMode {
    Point,
    Bilinear
};
enum class TextureWrapMode {
    Clamp,
    Repeat
};

// Texture asset: RGBA8 pixels, row 0 at the bottom. The render backend uploads the
// pixels whenever `version()` changes (Apply, LoadImage, Reinitialize).
class Texture2D : public Object {
public:
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Out-of-range coordinates are clamped.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // `pixels` must hold width * height values; false otherwise.
    bool SetPixels32(const std::vector<Color32>& pixels);
    void Fill(const Color& color);
    // New size; the pixels become transparent black.
    void Reinitialize(int width, int height);
    // Marks the pixels changed for the backend.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

    // Copies `area` (pixels, lower-left origin) of the active render texture, or of the screen
    // when none is active, to (destX, destY) of this texture. Call Apply afterwards to upload.
    void ReadPixels(const Rect& area, int destX, int destY);

    // PNG bytes of the pixels.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces size and pixels with a decoded PNG or JPEG; false (texture unchanged) on bad data.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);
    // Reads an image file; none when it is missing or not an image.
    static std::unique_ptr<Texture2D> LoadFile(const std::string& path);

protected:
    struct NoPixels {};
    // A texture whose pixels live in the backend only (a render texture).
    Texture2D(int width, int height, NoPixels);

private:
    int Index(int x, int y) const;

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
};

} // namespace engine
