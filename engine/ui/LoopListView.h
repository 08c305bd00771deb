#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

enum class ListArrangement {
    TopToBottom,
    LeftToRight
};

// Distances (canvas units) beyond the viewport's two ends: items are created while they
// come within the creation distance and recycled once they are past the recycle distance.
struct LoopListViewInitParam {
    float distanceForRecycle0 = 300.0f; // before the start (above / left)
    float distanceForNew0 = 200.0f;
    float distanceForRecycle1 = 300.0f; // after the end (below / right)
    float distanceForNew1 = 200.0f;
    float itemDefaultSize = 20.0f; // estimate for items not yet shown
    float snapSmoothTime = 0.1f;
};

// A scroll list over itemTotalCount() items of which only those near the viewport
// exist. The provider is asked for the item at an index and fills one taken from
// NewListViewItem(template name): a recycled instance of that template, or a new copy.
// Items sit one after another with spacing; each item's own size is measured when it
// is shown. Sits on the object of a ScrollRect whose content holds the items.
class LoopListView : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using Provider = std::function<LoopListViewItem*(LoopListView& view, int index)>;

    ListArrangement arrangement = ListArrangement::TopToBottom;
    float itemSpacing = 0.0f;
    UIEvent<PointerEventData&> onBeginDrag;
    UIEvent<PointerEventData&> onDrag;
    UIEvent<PointerEventData&> onEndDrag;

    // Templates are the content's inactive children carrying a LoopListViewItem, by name.
    void InitListView(int itemTotalCount, Provider provider, const LoopListViewInitParam& param = {});
    void AddItemTemplate(GameObject* itemTemplate);
    LoopListViewItem* NewListViewItem(const std::string& templateName);

    int itemTotalCount() const { return static_cast<int>(sizes_.size()); }
    // Changes the count; resetPos moves back to the first item.
    void SetListItemCount(int count, bool resetPos = true);
    // Asks the provider again for every shown index.
    void RefreshAllShownItem();
    void RefreshItemByItemIndex(int index);
    // Re-measures a shown item whose size changed.
    void OnItemSizeChanged(int index);
    // Scrolls so the item starts `offset` units after the viewport's start (clamped).
    void MovePanelToItemIndex(int index, float offset = 0.0f);

    LoopListViewItem* GetShownItemByItemIndex(int index) const;
    int shownItemCount() const { return static_cast<int>(shown_.size()); }
    // The i-th shown item in index order.
    LoopListViewItem* GetShownItemByIndex(int i) const;
    // Every instance made so far (shown and pooled).
    int createdItemCount() const { return created_; }

    // Glides to the item at an index; StopSnap ends the glide where it is.
    void SetSnapTargetItemIndex(int index);
    void StopSnap() { snapTarget_ = -1; }
    bool isSnapping() const { return snapTarget_ >= 0; }

    void SetScrollEnabled(bool enabled);
    bool scrollEnabled() const;
    void StopMovement();
    ScrollRect* scrollRect() const;

    // Creates, recycles and places items for the current scroll position.
    void UpdateListView();
    void LateUpdate() override;

    void OnBeginDrag(PointerEventData& eventData) override { onBeginDrag.Invoke(eventData); }
    void OnDrag(PointerEventData& eventData) override { onDrag.Invoke(eventData); }
    void OnEndDrag(PointerEventData& eventData) override { onEndDrag.Invoke(eventData); }

private:
    int axis() const { return arrangement == ListArrangement::TopToBottom ? 1 : 0; }
    float viewLength() const;
    float scrollOffset() const;
    void SetScrollOffset(float offset);
    float maxOffset() const;
    float ItemStart(int index) const;
    void RebuildPrefix() const;
    int FirstEndingAfter(float position) const;
    void Recycle(LoopListViewItem* item);
    void RecycleAll();
    LoopListViewItem* Fetch(int index);
    void Measure(LoopListViewItem& item);
    void Place(LoopListViewItem& item) const;
    void ResizeContent() const;

    Provider provider_;
    LoopListViewInitParam param_;
    std::vector<float> sizes_;
    mutable std::vector<float> prefix_;
    mutable bool prefixDirty_ = true;
    std::map<int, Ref<LoopListViewItem>> shown_;
    std::map<std::string, Ref<GameObject>> templates_;
    std::map<std::string, std::vector<Ref<LoopListViewItem>>> pool_;
    int created_ = 0;
    int snapTarget_ = -1;
    float snapVelocity_ = 0.0f;
};

} // namespace engine::ui
