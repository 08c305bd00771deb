#include "engine/gl/GlUiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/gl/GlShaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/UISystem.h"

namespace engine::gl {

namespace {

bool OnScreenCanvas(const ui::Graphic& graphic) {
    const ui::Canvas* canvas = graphic.canvas();
    return canvas && canvas->rootCanvas()->renderMode != ui::RenderMode::WorldSpace;
}

const ui::Mask* EnabledMask(const Transform* transform) {
    const auto* mask = transform->gameObject()->GetComponent<ui::Mask>();
    return mask && mask->isActiveAndEnabled() ? mask : nullptr;
}

// The intersection of the screen rects of the enabled masks above the graphic.
bool MaskClip(const ui::Graphic& graphic, Rect& clip) {
    bool clipped = false;
    for (const Transform* above = graphic.transform()->parent(); above; above = above->parent()) {
        if (!above->isRect() || !EnabledMask(above)) continue;
        const Rect rect = ui::RectGeometry::ScreenRect(*static_cast<const RectTransform*>(above));
        clip = clipped ? Rect::MinMaxRect(std::max(clip.x, rect.x), std::max(clip.y, rect.y),
                                          std::min(clip.xMax(), rect.xMax()), std::min(clip.yMax(), rect.yMax()))
                       : rect;
        clipped = true;
    }
    return clipped;
}

bool HiddenMaskGraphic(const ui::Graphic& graphic) {
    const ui::Mask* mask = EnabledMask(graphic.transform());
    return mask && !mask->showMaskGraphic;
}

} // namespace

GlUiRenderer::GlUiRenderer(GlTextureCache& textures)
    : textures_(textures), program_(GlShaders::kUiVertex, GlShaders::kUiFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

GlUiRenderer::~GlUiRenderer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlUiRenderer::Flush(Batch& batch) {
    if (batch.vertices.empty()) return;
    if (batch.texture == &atlas_.texture() && atlas_.TakeChanged()) atlas_.texture().Apply();
    if (batch.clipped) {
        glEnable(GL_SCISSOR_TEST);
        const GLint x = static_cast<GLint>(std::floor(batch.clip.x)), y = static_cast<GLint>(std::floor(batch.clip.y));
        glScissor(x, y, std::max(0, static_cast<GLint>(std::ceil(batch.clip.xMax())) - x),
                  std::max(0, static_cast<GLint>(std::ceil(batch.clip.yMax())) - y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    batch.vertices.clear();
}

long long GlUiRenderer::Draw(const Vector2Int& screenSize) {
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Location("uScreen"), static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glUniform1i(program_.Location("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);

    long long triangles = 0;
    Batch batch;
    UiMesh mesh;
    for (const ui::Graphic* graphic : ui::UISystem::DrawOrder()) {
        if (!OnScreenCanvas(*graphic) || HiddenMaskGraphic(*graphic) || !mesher_.Build(*graphic, mesh)) continue;
        Rect clip;
        const bool clipped = MaskClip(*graphic, clip);
        if (mesh.texture != batch.texture || clipped != batch.clipped || (clipped && !(clip == batch.clip))) {
            Flush(batch);
            batch.texture = mesh.texture;
            batch.clipped = clipped;
            batch.clip = clip;
        }
        triangles += static_cast<long long>(mesh.vertices.size() / 3);
        batch.vertices.insert(batch.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    }
    Flush(batch);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return triangles;
}

} // namespace engine::gl
