/*
 * Keeps one entry per graphic and decides on each request whether its stored mesh still holds, by
 * packing what the mesh is made from into one flat Inputs value and comparing it with the value
 * kept from the last make. Get finds the entry, refreshes the parts that depend on the hierarchy,
 * and calls Make only when something differs. InputsOf reads the groups, scaler and kind held in
 * the entry, so these must be filled in before it runs. Sweep drops entries by the frame number
 * EntryOf stamps on them.
 */
#include "engine/gl/UiMeshCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine::gl {

namespace {

bool HasModifiers(const ui::Graphic& graphic) {
    for (const auto& component : graphic.gameObject()->components())
        if (dynamic_cast<const ui::IMeshModifier*>(component.get())) return true;
    return false;
}

// Starts at the graphic's own object and walks up, so the list runs nearest first; DrawColor
// relies on that order when it stops early.
std::vector<const ui::CanvasGroup*> GroupsAbove(const ui::Graphic& graphic) {
    std::vector<const ui::CanvasGroup*> groups;
    for (const Transform* at = graphic.transform(); at; at = at->parent()) {
        if (!at->gameObject()->GetComponent<ui::CanvasGroup>()) continue;
        for (const auto* group : at->gameObject()->GetComponents<ui::CanvasGroup>())
            if (group->enabled()) groups.push_back(group);
    }
    return groups;
}

// Starts at the parent, so a mask on the graphic's own object does not count. Whether the mask is
// enabled is not looked at: true means only that one may clip.
bool MaskAbove(const ui::Graphic& graphic) {
    for (const Transform* at = graphic.transform()->parent(); at; at = at->parent())
        if (at->gameObject()->GetComponent<ui::Mask>()) return true;
    return false;
}

// Colour with the alpha of the groups above, as Graphic::drawColor works it out.
Color DrawColor(const ui::Graphic& graphic, const std::vector<const ui::CanvasGroup*>& groups) {
    Color color = graphic.color;
    for (const ui::CanvasGroup* group : groups) {
        color.a *= group->alpha;
        // The group that ignores its parents still counts itself: alpha 0.8 under such a group of
        // 0.5 gives 0.4, whatever the groups further up hold.
        if (group->ignoreParentGroups) break;
    }
    return color;
}

// Slots 0 to 3 of values belong to the colour for every kind, so the writers below start at slot
// 4.
void PutColor(UiMeshCache::Inputs& in, const Color& color) {
    in.values[0] = color.r;
    in.values[1] = color.g;
    in.values[2] = color.b;
    in.values[3] = color.a;
}

void PutImage(UiMeshCache::Inputs& in, const ui::Image& image, const ui::CanvasScaler* scaler) {
    in.source = image.sprite.get();
    in.kind[0] = static_cast<int>(image.type);
    in.kind[1] = static_cast<int>(image.fillMethod);
    in.kind[2] = image.fillOrigin;
    // Three switches share one int as bits 1, 2 and 4: clockwise with a filled centre gives 5.
    in.kind[3] = (image.fillClockwise ? 1 : 0) | (image.preserveAspect ? 2 : 0) | (image.fillCenter ? 4 : 0);
    in.values[4] = image.fillAmount();
    in.values[5] = image.pixelsPerUnitMultiplier;
    in.values[6] = scaler ? scaler->referencePixelsPerUnit : 0.0f;
}

void PutRawImage(UiMeshCache::Inputs& in, const ui::RawImage& image) {
    in.source = image.texture.get();
    in.values[4] = image.uvRect.x;
    in.values[5] = image.uvRect.y;
    in.values[6] = image.uvRect.width;
    in.values[7] = image.uvRect.height;
}

void PutText(UiMeshCache::Inputs& in, const ui::Text& text) {
    // The result is dropped; the layout is asked for first so that layoutVersion below is read
    // after it.
    text.layout();
    in.source = text.font.get();
    in.kind[0] = static_cast<int>(text.alignment);
    in.kind[1] = static_cast<int>(text.verticalOverflow);
    in.kind[2] = text.layoutVersion();
    const ui::Canvas* canvas = text.canvas();
    const ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // The canvas's mode and scale are inputs because the mesher picks the size glyphs are
    // rasterised at from them.
    in.kind[3] = root ? static_cast<int>(root->renderMode) : -1;
    in.values[4] = root ? root->scaleFactor() : 0.0f;
}

} // namespace

UiMeshCache::Inputs UiMeshCache::InputsOf(const ui::Graphic& graphic, const Entry& entry) const {
    // Starts from zeros, so slots a kind leaves unwritten compare equal from one call to the next.
    Inputs in;
    in.pose = graphic.transform()->poseStamp();
    in.hierarchy = Transform::hierarchyVersion();
    in.material = graphic.material.get();
    in.vertices = graphic.verticesVersion();
    in.materialVersion = graphic.materialVersion();
    in.atlas = static_cast<std::uint64_t>(atlas_.layoutVersion()); // glyph and white uvs move when it grows
    PutColor(in, DrawColor(graphic, entry.around.groups));
    if (entry.kind.text)
        PutText(in, *entry.kind.text);
    else if (entry.kind.image)
        PutImage(in, *entry.kind.image, entry.around.scaler);
    else if (entry.kind.raw)
        PutRawImage(in, *entry.kind.raw);
    return in;
}

UiMeshCache::Entry& UiMeshCache::EntryOf(const ui::Graphic& graphic, std::size_t slot, bool& added) {
    const int id = graphic.GetInstanceID();
    added = false;
    if (slot >= slots_.size()) slots_.resize(slot + 1, {0, nullptr});
    auto& [slotId, found] = slots_[slot];
    // The slot serves only while the same graphic stands at this place; otherwise the map is asked
    // and the slot rewritten. The stored pointer survives growth of the map, since unordered_map
    // does not move its elements.
    if (!found || slotId != id) {
        auto [at, isNew] = entries_.try_emplace(id);
        added = isNew;
        slotId = id;
        found = &at->second;
    }
    const int frame = Time::frameCount();
    if (frame != counted_) {
        counted_ = frame;
        usedNow_ = 0;
    }
    // Counts an entry once per frame however often it is asked for. A new entry has used 0, which
    // would match frame 0, so added is tested too.
    if (found->used != frame || added) ++usedNow_;
    found->used = frame;
    return *found;
}

UiMeshCache::Drawn UiMeshCache::Get(ui::Graphic& graphic, std::size_t slot) {
    bool added = false;
    Entry& entry = EntryOf(graphic, slot, added);
    if (added)
        entry.kind = {dynamic_cast<const ui::Text*>(&graphic), dynamic_cast<const ui::Image*>(&graphic),
                      dynamic_cast<const ui::RawImage*>(&graphic)};
    if (added || Transform::hierarchyVersion() != entry.inputs.hierarchy) {
        const ui::Canvas* canvas = graphic.canvas();
        entry.around = {GroupsAbove(graphic), canvas ? canvas->rootCanvas()->GetComponent<ui::CanvasScaler>() : nullptr,
                        HasModifiers(graphic), graphic.gameObject()->GetComponent<ui::Mask>(), MaskAbove(graphic)};
    }
    const ui::Mask* mask = entry.around.ownMask;
    // Leaves entry.inputs untouched, so when the mask shows its graphic again the comparison below
    // is still against the last mesh made.
    if (mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic) return {};
    const Inputs now = InputsOf(graphic, entry);
    if (added || entry.around.modified || !(now == entry.inputs)) {
        entry.inputs = now;
        Make(graphic, entry);
    }
    return {entry.draws ? &entry.mesh : nullptr, entry.made, entry.around.maskAbove};
}

void UiMeshCache::Make(ui::Graphic& graphic, Entry& entry) {
    // Counting up before use makes the first number 1 and gives each make its own, so the draw
    // list can spot a remade mesh at an unchanged address.
    entry.made = ++builds_;
    entry.draws = mesher_.Build(graphic, entry.mesh);
    if (!entry.draws || entry.mesh.texture) return;
    for (UiVertex& vertex : entry.mesh.vertices) vertex.uv = atlas_.whiteUv();
    entry.mesh.texture = &atlas_.texture();
}

void UiMeshCache::Sweep() {
    const int frame = Time::frameCount();
    if (frame == swept_) return;
    swept_ = frame;
    // Saves the walk over the map in the common case. The count is only valid for the frame it was
    // taken in, hence the first test.
    if (counted_ == frame && usedNow_ == entries_.size()) return; // every entry is in use
    // In frame 10, entries last used in frame 8 or earlier go and those of frame 9 stay. The slots
    // point into the map, so any erasure must empty them.
    if (std::erase_if(entries_, [frame](const auto& item) { return item.second.used < frame - 1; }) > 0) slots_.clear();
}

} // namespace engine::gl
