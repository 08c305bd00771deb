/*
 * Keeps a window of live items over a long list and moves them between a map of shown items and
 * pools by template name. UpdateListView is the centre: it reads the scroll offset, recycles items
 * that left the window, fetches missing ones from the provider, then resizes the content and
 * places what is shown. Positions come from prefix sums over per-item sizes, which start as
 * estimates and are corrected when an item is measured. Code that writes a size must mark the sums
 * dirty, and they are rebuilt on the next read.
 */
#include "engine/ui/LoopListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/SmoothDamp.h"

namespace engine::ui {

ScrollRect* LoopListView::scrollRect() const { return GetComponent<ScrollRect>(); }

void LoopListView::InitListView(int itemTotalCount, Provider provider, const LoopListViewInitParam& param) {
    provider_ = std::move(provider);
    param_ = param;
    ScrollRect* scroll = scrollRect();
    if (scroll && scroll->content) {
        for (Transform* child : scroll->content->children()) {
            GameObject* object = child->gameObject();
            // Pooled copies are also inactive children and bear their template's name, so the name
            // check keeps a repeated call from registering a copy as the template.
            if (!object->activeSelf() && object->GetComponent<LoopListViewItem>() && !templates_.count(object->name))
                AddItemTemplate(object);
        }
    }
    SetListItemCount(itemTotalCount, true);
}

void LoopListView::AddItemTemplate(GameObject* itemTemplate) {
    if (!itemTemplate) return;
    itemTemplate->SetActive(false);
    templates_[itemTemplate->name] = itemTemplate;
}

LoopListViewItem* LoopListView::NewListViewItem(const std::string& templateName) {
    auto& pool = pool_[templateName];
    while (!pool.empty()) {
        LoopListViewItem* item = pool.back().get();
        pool.pop_back();
        // Pooled references can be empty when the instance is gone; such slots are dropped and the
        // search goes on.
        if (!item) continue;
        item->gameObject()->SetActive(true);
        return item;
    }
    auto found = templates_.find(templateName);
    ScrollRect* scroll = scrollRect();
    if (found == templates_.end() || !found->second || !scroll || !scroll->content) return nullptr;
    GameObject* copy = Instantiate(found->second.get(), scroll->content.get());
    copy->name = templateName;
    auto* item = copy->GetComponent<LoopListViewItem>();
    // AddItemTemplate accepts objects without the item component, so the copy may need one added.
    if (!item) item = copy->AddComponent<LoopListViewItem>();
    item->itemName_ = templateName;
    item->parent_ = this;
    // Templates are kept inactive, so a fresh copy has to be switched on.
    copy->SetActive(true);
    ++created_;
    return item;
}

void LoopListView::SetListItemCount(int count, bool resetPos) {
    RecycleAll();
    // Each slot holds size plus spacing, so the total length includes spacing after the last item
    // too. A negative count gives an empty list.
    sizes_.assign(static_cast<size_t>(std::max(0, count)), param_.itemDefaultSize + itemSpacing);
    prefixDirty_ = true;
    snapTarget_ = -1;
    if (resetPos) {
        // Comes after the sizes are reset, because the offset is clamped against the new total
        // length.
        SetScrollOffset(0.0f);
        StopMovement();
    }
    UpdateListView();
}

void LoopListView::RefreshAllShownItem() {
    // The indices are copied first because RecycleAll empties the map. Recycling before fetching
    // lets the provider reuse the same instances.
    std::vector<int> indices;
    for (const auto& [index, item] : shown_) indices.push_back(index);
    RecycleAll();
    for (int index : indices)
        if (index < itemTotalCount()) Fetch(index);
    UpdateListView();
}

void LoopListView::RefreshItemByItemIndex(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    // Pooled before the fetch: the pool hands out its latest entry first, so a provider asking for
    // the same template gets this instance back.
    Recycle(it->second.get());
    shown_.erase(it);
    Fetch(index);
    UpdateListView();
}

void LoopListView::OnItemSizeChanged(int index) {
    if (LoopListViewItem* item = GetShownItemByItemIndex(index)) Measure(*item);
    UpdateListView();
}

void LoopListView::MovePanelToItemIndex(int index, float offset) {
    if (itemTotalCount() == 0) return;
    index = std::clamp(index, 0, itemTotalCount() - 1);
    snapTarget_ = -1;
    StopMovement();
    // Items measured on arrival may differ from their estimates: settle on the target again.
    for (int round = 0; round < 16; ++round) {
        float before = scrollOffset();
        // With no spacing and estimates of 20, item 10 starts at 200. If items 0 to 9 are then
        // measured at 50, its start becomes 500 and the next round moves there.
        SetScrollOffset(ItemStart(index) - offset);
        UpdateListView();
        // Done once the target is shown and the last move was below 0.01; the first round never
        // ends the loop, and 16 rounds bound it.
        if (round > 0 && GetShownItemByItemIndex(index) && std::abs(scrollOffset() - before) < 0.01f) break;
    }
}

LoopListViewItem* LoopListView::GetShownItemByItemIndex(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

LoopListViewItem* LoopListView::GetShownItemByIndex(int i) const {
    if (i < 0 || i >= shownItemCount()) return nullptr;
    // Walks the map from its start, so the cost grows with i.
    return std::next(shown_.begin(), i)->second.get();
}

void LoopListView::SetSnapTargetItemIndex(int index) {
    if (index < 0 || index >= itemTotalCount()) return;
    snapTarget_ = index;
    // Speed left from an earlier glide would carry into this one, and the scroll rect's own
    // movement would compete with it.
    snapVelocity_ = 0.0f;
    StopMovement();
}

void LoopListView::SetScrollEnabled(bool enabled) {
    if (ScrollRect* scroll = scrollRect()) scroll->SetEnabled(enabled);
}

bool LoopListView::scrollEnabled() const {
    ScrollRect* scroll = scrollRect();
    return scroll && scroll->enabled();
}

void LoopListView::StopMovement() {
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
}

float LoopListView::viewLength() const {
    ScrollRect* scroll = scrollRect();
    RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    return view ? view->rect().size()[axis()] : 0.0f;
}

float LoopListView::scrollOffset() const {
    ScrollRect* scroll = scrollRect();
    if (!scroll || !scroll->content) return 0.0f;
    Vector2 position = scroll->content->anchoredPosition();
    // Scrolling forward moves the content up (y grows) or left (x falls), hence the sign change
    // for the horizontal case.
    return axis() == 1 ? position.y : -position.x;
}

void LoopListView::SetScrollOffset(float offset) {
    ScrollRect* scroll = scrollRect();
    if (!scroll || !scroll->content) return;
    // Content shorter than the viewport has a maximum of 0, which pins it to the start.
    offset = std::clamp(offset, 0.0f, maxOffset());
    Vector2 position = scroll->content->anchoredPosition();
    if (axis() == 1)
        position.y = offset;
    else
        position.x = -offset;
    scroll->content->SetAnchoredPosition(position);
}

float LoopListView::maxOffset() const {
    RebuildPrefix();
    return std::max(0.0f, prefix_.back() - viewLength());
}

void LoopListView::RebuildPrefix() const {
    if (!prefixDirty_) return;
    prefix_.assign(sizes_.size() + 1, 0.0f);
    // Entry i is the start of item i and the last entry is the total: sizes 20, 50, 30 give 0, 20,
    // 70, 100.
    for (size_t i = 0; i < sizes_.size(); ++i) prefix_[i + 1] = prefix_[i] + sizes_[i];
    prefixDirty_ = false;
}

float LoopListView::ItemStart(int index) const {
    RebuildPrefix();
    // An index equal to the count is allowed and yields the end of the list, so ItemStart(index +
    // 1) works as the end of any item.
    return prefix_[static_cast<size_t>(std::clamp(index, 0, itemTotalCount()))];
}

int LoopListView::FirstEndingAfter(float position) const {
    RebuildPrefix();
    // Searches the item ends, skipping the leading 0. With ends 20, 70, 100, position 20 gives
    // index 1, as an item ending exactly there is passed over; position 100 gives 3, the item
    // count.
    auto it = std::upper_bound(prefix_.begin() + 1, prefix_.end(), position);
    return static_cast<int>(it - (prefix_.begin() + 1));
}

// Leaves shown_ alone: the caller has to erase the entry, or the item would be both shown and
// pooled.
void LoopListView::Recycle(LoopListViewItem* item) {
    if (!item) return;
    item->gameObject()->SetActive(false);
    item->itemIndex_ = -1;
    pool_[item->itemName_].push_back(item);
}

void LoopListView::RecycleAll() {
    for (auto& [index, item] : shown_) Recycle(item.get());
    shown_.clear();
}

LoopListViewItem* LoopListView::Fetch(int index) {
    LoopListViewItem* item = provider_ ? provider_(*this, index) : nullptr;
    if (!item) return nullptr;
    // The index must be set before Measure, which uses it to choose the size slot.
    item->itemIndex_ = index;
    item->parent_ = this;
    shown_[index] = item;
    Measure(*item);
    return item;
}

void LoopListView::Measure(LoopListViewItem& item) {
    auto* rect = item.rectTransform();
    if (!rect || item.itemIndex_ < 0 || item.itemIndex_ >= itemTotalCount()) return;
    float size = rect->rect().size()[axis()] + item.padding + itemSpacing;
    float& slot = sizes_[static_cast<size_t>(item.itemIndex_)];
    // Only a real difference dirties the sums; UpdateListView relies on this to tell when
    // positions have settled.
    if (slot != size) {
        slot = size;
        prefixDirty_ = true;
    }
}

void LoopListView::Place(LoopListViewItem& item) const {
    RectTransform* rect = item.rectTransform();
    if (!rect) return;
    // Anchors and pivot all go to the content's top-left corner, so the start can be used
    // directly: 70 becomes (0, -70) in a vertical list and (70, 0) in a horizontal one.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    float start = ItemStart(item.itemIndex_);
    Vector2 position = rect->anchoredPosition();
    if (axis() == 1)
        position = {0.0f, -start};
    else
        position = {start, 0.0f};
    rect->SetAnchoredPosition(position);
}

void LoopListView::ResizeContent() const {
    ScrollRect* scroll = scrollRect();
    if (!scroll || !scroll->content) return;
    RebuildPrefix();
    scroll->content->SetSizeWithCurrentAnchors(axis(), prefix_.back());
}

void LoopListView::UpdateListView() {
    ScrollRect* scroll = scrollRect();
    if (!scroll || !scroll->content) return;
    // Measuring new items can move later ones, so settle in a few rounds.
    for (int round = 0; round < 4; ++round) {
        float offset = scrollOffset(), length = viewLength();
        // With the default distances, offset 1000 and length 500, items are kept within 700 to
        // 1800 but created within 800 to 1700. The gap stops items at the edge from being recycled
        // and created in turn by small movements.
        float keepFrom = offset - param_.distanceForRecycle0, keepTo = offset + length + param_.distanceForRecycle1;
        for (auto it = shown_.begin(); it != shown_.end();) {
            float start = ItemStart(it->first), end = ItemStart(it->first + 1);
            bool keep = it->second && it->first < itemTotalCount() && end > keepFrom && start < keepTo;
            if (!keep) {
                Recycle(it->second.get());
                it = shown_.erase(it);
            } else
                ++it;
        }
        int first = FirstEndingAfter(offset - param_.distanceForNew0);
        float createTo = offset + length + param_.distanceForNew1;
        bool changed = false;
        for (int index = first; index < itemTotalCount() && ItemStart(index) < createTo; ++index) {
            if (shown_.count(index)) continue;
            bool wasDirty = prefixDirty_;
            // A provider that returns nothing ends creation for this round, so later indices are
            // not asked for.
            if (!Fetch(index)) break;
            // The loop condition has just rebuilt the sums, so dirty ones here mean the fetched
            // item differed from its stored size and another round is due.
            changed = changed || (prefixDirty_ && !wasDirty);
        }
        if (!changed) break;
    }
    ResizeContent();
    // All shown items are placed, not just new ones, since a measured size shifts everything after
    // it.
    for (const auto& [index, item] : shown_)
        if (item) Place(*item);
}

void LoopListView::LateUpdate() {
    if (snapTarget_ >= 0) {
        // Worked out anew each frame, as items measured during the glide move the target. Without
        // the clamp, a target near the list's end would lie beyond the reachable offset and the
        // glide would not finish.
        float target = std::clamp(ItemStart(snapTarget_), 0.0f, maxOffset());
        float current = scrollOffset();
        float next = SmoothDamp(current, target, snapVelocity_, param_.snapSmoothTime, Time::unscaledDeltaTime());
        // Within half a unit the offset lands exactly on the target and the glide ends.
        if (std::abs(next - target) < 0.5f) {
            next = target;
            snapTarget_ = -1;
        }
        SetScrollOffset(next);
    }
    // Runs without a snap too, so scrolling done elsewhere is picked up each frame.
    UpdateListView();
}

} // namespace engine::ui
