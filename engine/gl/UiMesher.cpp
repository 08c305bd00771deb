/*
 * Turns one graphic into world-space triangles in three steps run by Build: Populate fills the
 * scratch mesh local_ by the graphic's kind, Modify lets the graphic and its modifiers rewrite it,
 * and ToWorld copies it out transformed. local_ is cleared at the start of each Build, so a mesher
 * works on one graphic at a time. The image helpers cut the rect and the uv rect by matching
 * pieces, so that a partial shape shows the matching part of the picture.
 */
#include "engine/gl/UiMesher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/TextQuads.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine::gl {

namespace {

// Writes the triangles of one graphic in its local space.
class Painter {
public:
    Painter(const Color& color, ui::VertexHelper& out) : color_(Color32::From(color)), out_(out) {}

    void Quad(const Rect& local, const Rect& uv, int character = -1) {
        // Corners run from the minimum up the left side, across to the maximum and down the right
        // side; uvs follow the same order.
        const ui::UIVertex corners[4] = {
            Vertex(local.min(), uv.min()), Vertex({local.x, local.yMax()}, {uv.x, uv.yMax()}),
            Vertex(local.max(), uv.max()), Vertex({local.xMax(), local.y}, {uv.xMax(), uv.y})};
        out_.AddQuad(corners, character);
    }
    void Triangle(const Vector2 (&local)[3], const Vector2 (&uv)[3]) {
        out_.AddTriangle(Vertex(local[0], uv[0]), Vertex(local[1], uv[1]), Vertex(local[2], uv[2]));
    }
    void SetColor(const Color& color) { color_ = Color32::From(color); }

private:
    ui::UIVertex Vertex(const Vector2& local, const Vector2& uv) const {
        ui::UIVertex vertex;
        vertex.position = Vector3(local, 0.0f);
        vertex.uv0 = Vector4(uv, 0.0f, 0.0f);
        vertex.color = color_;
        return vertex;
    }
    Color32 color_;
    ui::VertexHelper& out_;
};

// What of a vertex's extra channels a canvas passes on.
UiVertexExtra Extras(const ui::UIVertex& v, int channels, const glm::mat3& relative) {
    namespace C = ui::AdditionalCanvasShaderChannels;
    UiVertexExtra extra;
    if (channels & C::TexCoord1) extra.uv1 = Vector2(v.uv1);
    if (channels & C::TexCoord2) extra.uv2 = Vector2(v.uv2);
    if (channels & C::TexCoord3) extra.uv3 = Vector2(v.uv3);
    if (channels & C::Normal) extra.normal = relative * v.normal;
    // Only xyz is transformed; w is carried over as it is.
    if (channels & C::Tangent) extra.tangent = Vector4(relative * Vector3(v.tangent), v.tangent.w);
    return extra;
}

// Cuts out a part by fractions of each side: for x 10 and width 200, u0 0.25 and u1 0.5 give 60 to
// 110.
Rect Lerp(const Rect& rect, float u0, float v0, float u1, float v1) {
    return Rect::MinMaxRect(rect.x + rect.width * u0, rect.y + rect.height * v0, rect.x + rect.width * u1,
                            rect.y + rect.height * v1);
}

Vector2 At(const Rect& rect, const Vector2& fraction) { return rect.min() + fraction * rect.size(); }

float ReferencePixelsPerUnit(const ui::Graphic& graphic) {
    ui::Canvas* canvas = graphic.canvas();
    auto* scaler = canvas ? canvas->rootCanvas()->GetComponent<ui::CanvasScaler>() : nullptr;
    // Without a canvas or a scaler on its root, 100 is used.
    return scaler ? scaler->referencePixelsPerUnit : 100.0f;
}

// The sprite's part of its texture in uv units (the whole texture without a sprite).
Rect SpriteUv(const Sprite* sprite) {
    const Texture2D* texture = sprite ? sprite->texture() : nullptr;
    // An empty texture also takes this way out, which keeps the divisions below from dividing by
    // zero.
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    const Rect& r = sprite->rect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A 64 by 64 sprite at (128, 0) in a 256 by 256 texture gives {0.5, 0, 0.25, 0.25}.
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

// Shrinks one side about the centre so the rect takes the sprite's proportions: a 2:1 sprite in a
// 100 by 100 rect gets 100 by 50, with 25 free below and above. Rects without height and aspects
// of zero or less come back unchanged, as they would lead to a division by zero.
Rect PreserveAspect(const Rect& rect, const Sprite& sprite) {
    const float aspect = sprite.rect().height > 0 ? sprite.rect().width / sprite.rect().height : 1.0f;
    if (rect.height <= 0 || aspect <= 0) return rect;
    Vector2 size = rect.size();
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    return {rect.center().x - size.x * 0.5f, rect.center().y - size.y * 0.5f, size.x, size.y};
}

// A piece of one axis of a sliced or tiled image: a border, the stretched middle or a tile.
struct Span {
    float from, to;
    float uvFrom, uvTo;
    // True for tiles as well as for the stretched middle; a cell is the centre of the image only
    // when its row and column both have it.
    bool middle;
};

struct AxisSlice {
    float start, end;             // the rect
    float borderStart, borderEnd; // canvas units
    float uvStart, uvEnd;
    float uvBorderStart, uvBorderEnd;
    float tile; // canvas units of one tile; 0 stretches the middle
};

constexpr int kMaxTilesPerAxis = 256;

std::vector<Span> Spans(const AxisSlice& a) {
    std::vector<Span> spans;
    const float innerFrom = a.start + a.borderStart, innerTo = a.end - a.borderEnd;
    const float uvInnerFrom = a.uvStart + a.uvBorderStart, uvInnerTo = a.uvEnd - a.uvBorderEnd;
    // A border of zero width gives no span, so a sprite without borders in a direction costs no
    // empty quads there.
    if (a.borderStart > 0) spans.push_back({a.start, innerFrom, a.uvStart, uvInnerFrom, false});
    // When the borders take up the whole length there is no middle at all.
    if (innerTo > innerFrom) {
        if (a.tile <= 0) {
            spans.push_back({innerFrom, innerTo, uvInnerFrom, uvInnerTo, true});
        } else {
            // Widens tiles that would exceed the limit: a middle of 1000 with tiles of 2 would
            // need 500, so the tile becomes 1000 / 256 = 3.90625.
            const float tile = std::max(a.tile, (innerTo - innerFrom) / kMaxTilesPerAxis);
            // The small tolerance keeps rounding in the repeated addition from producing a sliver
            // of a tile at the end.
            for (float at = innerFrom; at < innerTo - 1e-4f; at += tile) {
                const float to = std::min(at + tile, innerTo);
                // The last tile is cut, not squeezed: a middle of 100 with tiles of 40 gives 40,
                // 40 and 20, the last one showing half of the uv range.
                spans.push_back(
                    {at, to, uvInnerFrom, uvInnerFrom + (uvInnerTo - uvInnerFrom) * (to - at) / tile, true});
            }
        }
    }
    if (a.borderEnd > 0) spans.push_back({innerTo, a.end, uvInnerTo, a.uvEnd, false});
    return spans;
}

// Nine-slice (tiled false) or tiled drawing of a sprite: borders keep their size, the
// middle stretches or repeats at the sprite's size.
void SlicedOrTiled(Painter& paint, const ui::Image& image, const Rect& rect, const Rect& uv, bool tiled) {
    const Sprite& sprite = *image.sprite;
    const Texture2D* texture = sprite.texture();
    // Texture pixels per canvas unit. A sprite of 200 pixels per unit against a reference of 100
    // and a multiplier of 1 gives 2, so a border of 16 pixels is 8 units wide.
    const float density = sprite.pixelsPerUnit() / ReferencePixelsPerUnit(image) * image.pixelsPerUnitMultiplier;
    const float perUnit = density > 0 ? density : 1.0f;
    const Vector4& pixels = sprite.border();
    Vector4 border = pixels / perUnit;
    // Borders wider than the rect shrink in proportion.
    const float fitX = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.0f;
    // Borders of 30 and 10 across a rect 20 wide get a factor of 0.5 and become 15 and 5. Their uv
    // sizes below still come from the full pixel widths, so the border art is squeezed and not
    // cropped.
    const float fitY = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.0f;
    border *= Vector4(fitX, fitY, fitX, fitY);
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    // One tile is the sprite without its borders. If the borders leave nothing, the tile is 0 or
    // less, which Spans takes as a stretched middle.
    const Vector2 tile =
        tiled ? Vector2(sprite.rect().width - pixels.x - pixels.z, sprite.rect().height - pixels.y - pixels.w) / perUnit
              : Vector2(0.0f);
    const auto columns = Spans({rect.x, rect.xMax(), border.x, border.z, uv.x, uv.xMax(), pixels.x / tw, pixels.z / tw,
                                std::max(tile.x, 0.0f)});
    const auto rows = Spans({rect.y, rect.yMax(), border.y, border.w, uv.y, uv.yMax(), pixels.y / th, pixels.w / th,
                             std::max(tile.y, 0.0f)});
    for (const Span& row : rows)
        for (const Span& column : columns) {
            // Leaves out only cells that are middle on both axes; the edges between the corners
            // are still drawn.
            if (row.middle && column.middle && !image.fillCenter) continue;
            paint.Quad(Rect::MinMaxRect(column.from, row.from, column.to, row.to),
                       Rect::MinMaxRect(column.uvFrom, row.uvFrom, column.uvTo, row.uvTo));
        }
}

// Where a ray from `centre` (unit-square coordinates) at `degrees` leaves the square.
Vector2 Edge(const Vector2& centre, float degrees) {
    const float radians = glm::radians(degrees);
    const Vector2 direction(std::cos(radians), std::sin(radians));
    float t = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray almost parallel to this axis's walls never meets them in range, and dividing by
        // its component would blow up.
        if (std::abs(direction[axis]) < 1e-6f) continue;
        const float wall = direction[axis] > 0 ? 1.0f : 0.0f;
        const float hit = (wall - centre[axis]) / direction[axis];
        // Negative distances lie behind the ray. The nearest of the rest is where it leaves: from
        // (0.5, 0.5) at 0 degrees, t is 0.5 and the point (1, 0.5).
        if (hit >= 0.0f) t = std::min(t, hit);
    }
    return glm::clamp(centre + direction * t, Vector2(0.0f), Vector2(1.0f));
}

// A fan from the pivot of a radial fill over the swept part of the unit square.
void Radial(Painter& paint, const ui::Image& image, const Rect& rect, const Rect& uv) {
    Vector2 centre(0.5f);
    float start = 0.0f, span = 360.0f;
    // Keeps the origin within 0 to 3, the range of the corner and edge tables below.
    const int origin = image.fillOrigin & 3;
    switch (image.fillMethod) {
    case ui::FillMethod::Radial90: {
        static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = corners[origin];
        // The start is where a clockwise sweep enters the square from this corner: 90 degrees (up)
        // at the lower left, 0 (right) at the upper left, and so on by quarter turns.
        start = 90.0f - 90.0f * static_cast<float>(origin);
        span = 90.0f;
        break;
    }
    case ui::FillMethod::Radial180: {
        static constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = edges[origin];
        start = 180.0f - 90.0f * static_cast<float>(origin);
        span = 180.0f;
        break;
    }
    default:
        // The full circle starts at the bottom for origin 0, then right, top and left for 1, 2 and
        // 3.
        start = -90.0f + 90.0f * static_cast<float>(origin);
        break;
    }
    // Clockwise sweeps run down from the start angle; counter-clockwise ones up from its far end.
    const float swept = span * image.fillAmount();
    // For a full circle from the top (start 90) filled to 0.25, clockwise covers 0 to 90, and
    // counter-clockwise covers -270 to -180, the same directions as 90 to 180.
    const float low = image.fillClockwise ? start - swept : start - span;
    const float high = image.fillClockwise ? start : start - span + swept;
    std::vector<float> angles{low, high};
    // The outline bends at the square's corners, so each corner inside the sweep needs its own
    // angle; without it a triangle would cut straight across and lose the area beyond.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        // The pivot's own corner has no direction from the pivot.
        if (corner == centre) continue;
        // atan2 answers within -180 to 180, while the sweep may lie outside that. The loops bring
        // the angle above low by at most 360, so one comparison with high settles whether it is
        // swept.
        float angle = glm::degrees(std::atan2(corner.y - centre.y, corner.x - centre.x));
        while (angle <= low) angle += 360.0f;
        while (angle - 360.0f > low) angle -= 360.0f;
        if (angle < high) angles.push_back(angle);
    }
    std::sort(angles.begin(), angles.end());
    // Sorted neighbours each make one triangle. A quarter from 0 to 90 about the centre has the
    // corner at 45 and so gives two; a fill of 0 gives a single triangle without area.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = Edge(centre, angles[i]), b = Edge(centre, angles[i + 1]);
        paint.Triangle({At(rect, centre), At(rect, a), At(rect, b)}, {At(uv, centre), At(uv, a), At(uv, b)});
    }
}

// Uses the same fractions on rect and uv, so filling uncovers the picture instead of stretching
// it. From the far end, an amount of 0.3 keeps the part from 0.7 to 1.
void Filled(Painter& paint, const ui::Image& image, const Rect& rect, const Rect& uv) {
    const float f = image.fillAmount();
    const bool fromEnd = image.fillOrigin == 1;
    switch (image.fillMethod) {
    case ui::FillMethod::Horizontal:
        paint.Quad(fromEnd ? Lerp(rect, 1 - f, 0, 1, 1) : Lerp(rect, 0, 0, f, 1),
                   fromEnd ? Lerp(uv, 1 - f, 0, 1, 1) : Lerp(uv, 0, 0, f, 1));
        break;
    case ui::FillMethod::Vertical:
        paint.Quad(fromEnd ? Lerp(rect, 0, 1 - f, 1, 1) : Lerp(rect, 0, 0, 1, f),
                   fromEnd ? Lerp(uv, 0, 1 - f, 1, 1) : Lerp(uv, 0, 0, 1, f));
        break;
    default:
        Radial(paint, image, rect, uv);
        break;
    }
}

// Atlas pixels per canvas unit: screen pixels for overlay and camera canvases; canvas units of
// the root canvas for canvases in the world.
float RasterScale(const ui::Graphic& graphic, const Matrix4x4& toWorld) {
    // Measured along the local x axis only; the scale along y is not consulted.
    float scale = glm::length(Vector3(toWorld[0]));
    const ui::Canvas* canvas = graphic.canvas();
    const ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const bool inWorld = root && (root->renderMode == ui::RenderMode::WorldSpace || root->renderCamera());
    if (!inWorld) return scale;
    // Takes the root's own scale out again, with a floor against a root scaled to zero. A graphic
    // at 0.02 under a root at 0.01 gives 2, and with a render camera and a scale factor of 2 it
    // gives 4.
    scale /= std::max(glm::length(Vector3(root->transform()->localToWorldMatrix()[0])), 1e-6f);
    return root->renderCamera() ? scale * root->scaleFactor() : scale;
}

// Null when the transform is not a rect. Build checks this once before anything else, which is why
// the later steps dereference the result without asking.
const RectTransform* RectOf(const ui::Graphic& graphic) {
    const Transform* transform = graphic.transform();
    return transform && transform->isRect() ? static_cast<const RectTransform*>(transform) : nullptr;
}

} // namespace

bool UiMesher::Build(ui::Graphic& graphic, UiMesh& out) {
    // Clearing instead of replacing the vectors lets a mesh that is made again reuse their memory.
    out.vertices.clear();
    out.extras.clear();
    out.texture = nullptr;
    out.material = graphic.material.get();
    local_.Clear();
    if (!RectOf(graphic)) return false;
    Populate(graphic, out);
    Modify(graphic);
    ToWorld(graphic, out);
    return !out.vertices.empty();
}

// A graphic of none of these kinds leaves local_ empty, and Build then returns false.
void UiMesher::Populate(const ui::Graphic& graphic, UiMesh& out) {
    if (const auto* text = dynamic_cast<const ui::Text*>(&graphic))
        BuildText(*text, out);
    else if (const auto* image = dynamic_cast<const ui::Image*>(&graphic))
        BuildImage(*image, out);
    else if (const auto* raw = dynamic_cast<const ui::RawImage*>(&graphic)) {
        out.texture = raw->texture.get();
        BuildRawImage(*raw);
    }
}

void UiMesher::Modify(ui::Graphic& graphic) {
    // Modifiers are not run on an empty mesh, so they cannot make a graphic draw that produced
    // nothing itself.
    if (local_.currentVertCount() == 0) return;
    graphic.AfterPopulateMesh(local_);
    for (const auto& component : graphic.gameObject()->components())
        if (auto* modifier = dynamic_cast<ui::IMeshModifier*>(component.get())) modifier->ModifyMesh(local_);
}

void UiMesher::ToWorld(const ui::Graphic& graphic, UiMesh& out) const {
    const Matrix4x4 toWorld = RectOf(graphic)->localToWorldMatrix();
    const std::vector<ui::UIVertex>& local = local_.vertices();
    out.vertices.reserve(local.size());
    // Copies vertices one to one and in order, so local_ must already hold whole triangles of
    // three.
    for (const ui::UIVertex& v : local)
        out.vertices.push_back({Vector3(toWorld * Vector4(v.position, 1.0f)), Vector2(v.uv0), v.color});
    const ui::Canvas* canvas = graphic.canvas();
    const int channels = canvas ? canvas->additionalShaderChannels : ui::AdditionalCanvasShaderChannels::None;
    // A missing canvas counts as no channels and leaves here, so canvas is not null from this
    // point on. The channels are those of the graphic's own canvas, not of the root.
    if (channels == ui::AdditionalCanvasShaderChannels::None) return;
    // Goes through world space into the root canvas's space; cutting to 3 by 3 drops the
    // translation, which directions must not take.
    const glm::mat3 relative(canvas->rootCanvas()->transform()->worldToLocalMatrix() * toWorld);
    out.extras.reserve(local.size());
    for (const ui::UIVertex& v : local) out.extras.push_back(Extras(v, channels, relative));
}

void UiMesher::BuildImage(const ui::Image& image, UiMesh& out) {
    const RectTransform& rt = *RectOf(image);
    const Sprite* sprite = image.sprite.get();
    out.texture = sprite ? sprite->texture() : nullptr;
    Painter paint(image.drawColor(), local_);
    Rect rect = rt.rect();
    const Rect uv = SpriteUv(sprite);
    // A sliced image whose sprite has no border is drawn as a plain quad, and then preserveAspect
    // applies to it as well.
    const bool sliced = image.type == ui::ImageType::Sliced && sprite && sprite->border() != Vector4(0.0f);
    const bool tiled = image.type == ui::ImageType::Tiled && sprite;
    if (sprite && image.preserveAspect && !sliced && !tiled) rect = PreserveAspect(rect, *sprite);
    if (sliced || tiled)
        SlicedOrTiled(paint, image, rect, uv, tiled);
    else if (image.type == ui::ImageType::Filled)
        Filled(paint, image, rect, uv);
    else
        paint.Quad(rect, uv);
}

void UiMesher::BuildRawImage(const ui::RawImage& image) {
    Painter paint(image.drawColor(), local_);
    // The uv rect is passed on unclamped: a width of 2 spans the texture twice, and the texture's
    // wrap mode decides what is seen there.
    paint.Quad(RectOf(image)->rect(), image.uvRect);
}

void UiMesher::BuildText(const ui::Text& text, UiMesh& out) {
    const std::shared_ptr<ui::Font> font = text.font ? text.font : ui::Font::Default();
    // Leaves the mesh without vertices, so Build reports that nothing is drawn.
    if (!font) return;
    const RectTransform& rt = *RectOf(text);
    const Matrix4x4 toWorld = rt.localToWorldMatrix();
    const float groupAlpha = ui::CanvasGroup::AlphaOf(text.gameObject());
    out.texture = &atlas_.texture();
    // White is only a starting value; each glyph quad sets its own colour before it is painted.
    Painter paint(Color::white(), local_);

    const ui::TextLayout& layout = text.layout();
    const Rect rect = rt.rect();
    const int row = static_cast<int>(text.alignment) / 3; // 0 upper, 1 middle, 2 lower
    const float bottom = rect.y;
    TextQuads::Placement placement;
    // For a rect from 0 to 100 and a layout 40 high, the top lies at 100, 70 or 40 for upper,
    // middle and lower.
    placement.top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + layout.height * 0.5f : rect.y + layout.height;
    placement.lineLeft = [&](const ui::TextLine& line) {
        return rect.x + ui::TextGenerator::LineOffset(line, rect.width, text.alignment);
    };
    // The pointer is to a local variable, so the placement must not be used after this function
    // ends.
    if (text.verticalOverflow == ui::VerticalWrapMode::Truncate) placement.bottom = &bottom;
    placement.rasterScale = RasterScale(text, toWorld);
    quads_.clear();
    TextQuads::Build(layout, *font, atlas_, placement, quads_);
    for (const GlyphQuad& quad : quads_) {
        Color color = quad.color;
        // Glyphs bring their own colours from the layout, so the group alpha is multiplied in
        // here, quad by quad.
        color.a *= groupAlpha;
        paint.SetColor(color);
        paint.Quad(quad.local, quad.uv, quad.character);
    }
}

} // namespace engine::gl
