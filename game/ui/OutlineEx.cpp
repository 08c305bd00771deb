/*
 * Rebuilds a graphic's triangles so that one draw can show the outline and shadow: ModifyMesh
 * reads the vertex stream, measures each triangle before moving it, pushes its corners outwards
 * and packs the shading data into spare vertex channels. Awake and Start prepare the material, the
 * canvas channels and the scale and rotation corrections that CompensateTransform applies. Update
 * watches the transform and asks for a new mesh when the corrections may no longer fit. The vertex
 * buffer is static and shared by all instances, so mesh passes must not be nested or run on
 * several threads.
 */
#include "game/ui/OutlineEx.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/core/window/SharedUIMaterial.h"

namespace Game::UI {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kPerPoint = 0.02f; // sizes are authored for a 50-point font
// Edges this short or shorter are not divided by; the helpers return zero for them, so collapsed
// triangles produce no infinities or NaN.
constexpr float kTiny = 1e-5f;

// The unit direction of `v`; zero for an edge of 1e-5 or shorter.
Vector2 Direction(const Vector2& v) {
    const float length = glm::length(v);
    return length <= kTiny ? Vector2(0.0f) : v / length;
}

// `uv` per unit of `edge` (zero along a degenerate edge).
Vector2 PerUnit(const Vector2& uv, const Vector2& edge) {
    const float length = glm::length(edge);
    return length <= kTiny ? Vector2(0.0f) : uv / length;
}

Vector2 Xy(const engine::Vector3& v) { return {v.x, v.y}; }
Vector2 Xy(const engine::Vector4& v) { return {v.x, v.y}; }

engine::ui::Canvas* RootCanvas(const engine::ui::Graphic* graphic) {
    engine::ui::Canvas* canvas = graphic ? graphic->canvas() : nullptr;
    return canvas ? canvas->rootCanvas() : nullptr;
}

// Compares the squared distance, so 1e-10 stands for a difference of 1e-5 in length.
bool Changed(const Vector3& a, const Vector3& b) { return glm::dot(a - b, a - b) >= 1e-10f; }

// The shadow along one axis of the triangle: moves the vertex and its texture coordinate
// when it lies on the side the shadow points to, and returns its share of the texture-space
// shadow offset.
Vector2 ShadowAlong(engine::ui::UIVertex& v, int axis, float shadow, float centre, const Vector2& uvPerUnit,
                    const Vector2& direction, float sign, float gradient) {
    // The position tested here already includes the outline. With shadow -6, width 1 and a glyph
    // from y 0 to 10, the lower corner at -1 lies below the centre 5 and moves to -7, while the
    // upper one at 11 stays.
    if (shadow * (v.position[axis] - centre) > 0.0f) {
        v.position[axis] += shadow;
        const Vector2 moved = uvPerUnit * shadow * sign;
        v.uv0.x += moved.x;
        v.uv0.y += moved.y;
        return shadow * direction * sign;
    }
    // The side that stays put gets its offset scaled by the gradient: 1 gives both sides the same
    // offset, 0 gives this side none.
    return gradient * shadow * direction * sign;
}

} // namespace

void OutlineEx::Awake() { SetupMaterial(); }

void OutlineEx::SetupMaterial() {
    engine::ui::Graphic* target = graphic();
    if (!target) return;
    // A graphic that already has its own material of this shader keeps it.
    if (target->material && target->material->shader == engine::Shader::kUiOutlineEx) return;
    engine::Material* shared = SharedUIMaterial::Get(engine::Shader::kUiOutlineEx);
    if (!shared) engine::Debug::LogError(std::string("没有找到Shader:") + engine::Shader::kUiOutlineEx);
    target->material = shared;
}

// The transform is recorded together with the corrections worked out from it, so Update has a
// matching base to compare with; dirty_ makes the first Update request a mesh.
void OutlineEx::Start() {
    AddCanvasChannels();
    lastScale_ = transform()->lossyScale();
    lastRotation_ = transform()->rotation();
    UpdateRelativeScale();
    UpdateRelativeRotation();
    dirty_ = true;
}

void OutlineEx::AddCanvasChannels() const {
    engine::ui::Graphic* target = graphic();
    engine::ui::Canvas* canvas = target ? target->canvas() : nullptr;
    if (!canvas) return;
    namespace C = engine::ui::AdditionalCanvasShaderChannels;
    const int present = canvas->additionalShaderChannels;
    for (int channel : {C::TexCoord1, C::TexCoord2, C::TexCoord3, C::Tangent, C::Normal})
        if (!(present & channel)) canvas->additionalShaderChannels |= channel;
}

void OutlineEx::UpdateRelativeScale() {
    const engine::ui::Canvas* root = RootCanvas(graphic());
    // Without a root canvas the relative scale is zero, which becomes a factor of 1 below, meaning
    // no correction. A relative scale of 0.5 gives the factor 2.
    relativeScale_ = root ? transform()->lossyScale() / root->transform()->lossyScale() : Vector3(0.0f);
    for (int axis = 0; axis < 3; ++axis)
        undoScale_[axis] = relativeScale_[axis] == 0.0f ? 1.0f : 1.0f / std::abs(relativeScale_[axis]);
}

void OutlineEx::UpdateRelativeRotation() {
    const engine::ui::Canvas* root = RootCanvas(graphic());
    const engine::Quaternion own = transform()->rotation();
    undoRotation_ = glm::inverse(root ? glm::inverse(root->transform()->rotation()) * own : own);
}

void OutlineEx::Update() {
    const Vector3 scale = transform()->lossyScale();
    if (Changed(scale, lastScale_)) {
        lastScale_ = scale;
        const Vector3 before = relativeScale_;
        if (RootCanvas(graphic())) UpdateRelativeScale();
        // Rescaling canvas and graphic together changes the world scale but not their ratio, and
        // then no rebuild is needed.
        if (Changed(relativeScale_, before)) dirty_ = true;
    }
    const engine::Quaternion rotation = transform()->rotation();
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // turns below about 0.16 degrees are ignored. lastRotation_ then keeps its value, which lets
    // slow turns add up until they cross the limit.
    if (glm::dot(lastRotation_, rotation) > 0.999999f) {
        if (!dirty_) return;
    } else {
        lastRotation_ = rotation;
        UpdateRelativeRotation();
        dirty_ = true;
    }
    if (engine::ui::Graphic* target = graphic()) target->SetVerticesDirty();
    dirty_ = false;
}

void OutlineEx::OnDestroy() {
    if (engine::ui::Graphic* target = graphic()) target->material = nullptr;
}

OutlineEx::Triangle OutlineEx::Measure(const engine::ui::UIVertex& p, const engine::ui::UIVertex& q,
                                       const engine::ui::UIVertex& r) {
    Triangle t;
    const Vector2 lo = glm::min(glm::min(Xy(p.position), Xy(q.position)), Xy(r.position));
    const Vector2 hi = glm::max(glm::max(Xy(p.position), Xy(q.position)), Xy(r.position));
    // The middle of the bounding box, not the mean of the corners: for half of a rectangular quad
    // it is the quad's centre, so both halves push a shared corner the same way.
    t.centre = (lo + hi) * 0.5f;
    const Vector2 e1 = Xy(q.position) - Xy(p.position), e2 = Xy(r.position) - Xy(q.position);
    const Vector2 u1 = Xy(q.uv0) - Xy(p.uv0), u2 = Xy(r.uv0) - Xy(q.uv0);
    // The edge pointing more along x serves as the horizontal one. Corners (0,10), (10,10), (10,0)
    // give the edges (10,0) and (0,-10), so the first becomes triX.
    const bool firstIsX = std::abs(Direction(e1).x) > std::abs(Direction(e2).x);
    t.triX = firstIsX ? e1 : e2;
    t.uvX = firstIsX ? u1 : u2;
    t.triY = firstIsX ? e2 : e1;
    t.uvY = firstIsX ? u2 : u1;
    t.uvMin = glm::min(glm::min(Xy(p.uv0), Xy(q.uv0)), Xy(r.uv0));
    t.uvMax = glm::max(glm::max(Xy(p.uv0), Xy(q.uv0)), Xy(r.uv0));
    return t;
}

OutlineEx::Axes OutlineEx::Axes::Of(const Triangle& t) {
    // The signs make texture steps count towards positive x and y whichever way an edge runs. For
    // the edge (0,-10) with texture step (0,-0.1), uvPerY is (0,-0.01) and sY is -1, so moving up
    // by 1 adds 0.01.
    return {PerUnit(t.uvX, t.triX), PerUnit(t.uvY, t.triY),         Direction(t.uvX),
            Direction(t.uvY),       t.triX.x > 0.0f ? 1.0f : -1.0f, t.triY.y > 0.0f ? 1.0f : -1.0f};
}

void OutlineEx::ExpandVertex(engine::ui::UIVertex& v, float width, Vector2 shadow, float gradient, const Triangle& t) {
    Expand(v, width, shadow, gradient, t, Axes::Of(t));
}

void OutlineEx::Expand(engine::ui::UIVertex& v, float width, Vector2 shadow, float gradient, const Triangle& t,
                       const Axes& a) {
    const float offX = v.position.x > t.centre.x ? width : -width;
    const float offY = v.position.y > t.centre.y ? width : -width;
    const float g = std::clamp(gradient, 0.0f, 1.0f);
    v.position.x += offX;
    v.position.y += offY;
    // The texture coordinate moves in proportion to the corner, so the glyph keeps its size while
    // the triangle grows around it.
    const Vector2 uv = Xy(v.uv0) + a.uvPerX * offX * a.sX + a.uvPerY * offY * a.sY;
    v.uv0.x = uv.x;
    v.uv0.y = uv.y;
    const Vector2 shadowUv = ShadowAlong(v, 0, shadow.x, t.centre.x, a.uvPerX, a.dirX, a.sX, g) +
                             ShadowAlong(v, 1, shadow.y, t.centre.y, a.uvPerY, a.dirY, a.sY, g);
    v.normal = Vector3(shadowUv, width);
    // The triangle was measured before its corners moved, so this is the original glyph rectangle,
    // although uv0 now reaches beyond it.
    v.uv1 = engine::Vector4(t.uvMin, 0.0f, 0.0f);
    v.uv2 = engine::Vector4(t.uvMax, 0.0f, 0.0f);
}

void OutlineEx::CompensateTransform(engine::ui::UIVertex& v) const {
    Vector3 tangent = Vector3(v.tangent) * undoScale_;
    v.normal *= undoScale_;
    if (undoRotation_.w < 1.0f) { // a turn to undo
        tangent = undoRotation_ * tangent;
        v.normal = undoRotation_ * v.normal;
    }
    v.tangent = engine::Vector4(tangent, v.tangent.w);
}

void OutlineEx::ModifyMesh(engine::ui::VertexHelper& mesh) {
    engine::ui::Graphic* target = graphic();
    if (!IsActive() || !target) return;
    mesh.GetUIVertexStream(vertices_);
    float width = OutlineWidth;
    Vector2 shadow = ShadowOffset;
    float scale = 1.0f;
    // A 40-point text gives 40 × 0.02 = 0.8, turning the default shadow of -6 into -4.8 before the
    // canvas factor.
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(target))
        scale *= static_cast<float>(text->fontSize) * kPerPoint;
    if (const engine::ui::Canvas* root = RootCanvas(target)) scale *= root->scaleFactor();
    width *= scale;
    shadow *= scale;
    engine::Color outline = OutlineColor;
    if (m_UseGraphicAlpha) outline.a *= target->color.a;
    const Vector2 texel = 1.0f / target->mainTextureSize();
    for (std::size_t i = 0; i + 3 <= vertices_.size(); i += 3) {
        const Triangle triangle = Measure(vertices_[i], vertices_[i + 1], vertices_[i + 2]);
        const Axes axes = Axes::Of(triangle);
        for (std::size_t k = i; k < i + 3; ++k) {
            engine::ui::UIVertex& v = vertices_[k];
            Expand(v, width, shadow, ShadowGradient, triangle, axes);
            v.tangent = engine::Vector4(texel.x, texel.y, outline.b, outline.a);
            v.uv3 = engine::Vector4(outline.r, outline.g, 0.0f, 0.0f);
            // Runs last, because the normal and tangent must already hold their data. Blue sits in
            // the tangent's z and is corrected too; alpha in w passes through unchanged.
            CompensateTransform(v);
        }
    }
    mesh.SetUIVertexTriangleStream(vertices_);
}

} // namespace Game::UI
