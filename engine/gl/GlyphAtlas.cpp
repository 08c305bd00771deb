#include "engine/gl/GlyphAtlas.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/core/Resources.h"
#include "engine/ui/Font.h"

namespace engine::gl {

namespace {
constexpr int kPadding = 1;
}

struct GlyphAtlas::FontFile {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool valid = false;
};

GlyphAtlas::GlyphAtlas() : texture_(kSize, kSize) {
    texture_.name = "Glyph Atlas";
    Clear();
}
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::FontFile* GlyphAtlas::FileOf(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second->valid ? it->second.get() : nullptr;
    auto file = std::make_unique<FontFile>();
    const std::string path = Resources::FindFile("Fonts/" + name);
    std::ifstream in(path, std::ios::binary);
    if (!path.empty() && in) {
        file->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const int offset = file->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(file->data.data(), 0);
        file->valid = offset >= 0 && stbtt_InitFont(&file->info, file->data.data(), offset);
    }
    FontFile* result = file->valid ? file.get() : nullptr;
    files_.emplace(name, std::move(file));
    return result;
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    texture_.Fill(Color(1, 1, 1, 0));
    penX_ = penY_ = rowHeight_ = 0;
    changed_ = true;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    if (penX_ + width + kPadding > kSize) {
        penX_ = 0;
        penY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (penY_ + height + kPadding > kSize) {
        Clear();
    }
    x = penX_;
    y = penY_;
    penX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height + kPadding);
    return true;
}

const Glyph* GlyphAtlas::Get(const ui::Font& font, char32_t codePoint, float pixelSize) {
    const ui::Font* owner = &font;
    for (const ui::Font* candidate = &font; candidate; candidate = candidate->fallback().get()) {
        if (candidate->HasGlyph(codePoint)) {
            owner = candidate;
            break;
        }
    }
    const int size = static_cast<int>(std::lround(pixelSize));
    const auto key = std::make_tuple(static_cast<const void*>(owner), codePoint, size);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    FontFile* file = FileOf(owner->name());
    if (!file || size <= 0) return nullptr;

    const float scale = stbtt_ScaleForMappingEmToPixels(&file->info, static_cast<float>(size));
    const int cp = static_cast<int>(codePoint);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&file->info, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0, height = y1 - y0;
    Glyph glyph{{}, static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(width),
                static_cast<float>(height)};
    int ax = 0, ay = 0;
    if (width > 0 && height > 0 && Place(width, height, ax, ay)) {
        std::vector<unsigned char> coverage(static_cast<size_t>(width) * static_cast<size_t>(height));
        stbtt_MakeCodepointBitmap(&file->info, coverage.data(), width, height, width, scale, scale, cp);
        // Bitmap rows run downwards; texture rows upwards.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                texture_.SetPixel(ax + column, ay + height - 1 - row,
                                  Color(1, 1, 1, coverage[static_cast<size_t>(row * width + column)] / 255.0f));
        glyph.atlasRect = Rect(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(width),
                               static_cast<float>(height));
        changed_ = true;
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

} // namespace engine::gl
