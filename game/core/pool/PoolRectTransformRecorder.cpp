/*
 * Snapshots the listed rectangles at Awake and writes the values back at despawn, skipping empty
 * references.
 */
#include "game/core/pool/PoolRectTransformRecorder.h"

namespace Game::Pool {

void PoolRectTransformRecorder::Awake() {
    for (const auto& rect : recordRects) {
        if (!rect) continue;
        records_.push_back({rect,
                            {TransformRecord::Take(rect.get()), rect->anchorMin(), rect->anchorMax(), rect->pivot(),
                             rect->anchoredPosition(), rect->sizeDelta()}});
    }
}

void PoolRectTransformRecorder::OnPoolDespawn() {
    for (const auto& [rect, record] : records_) {
        if (!rect) continue;
        // The parent comes first because anchors are fractions of its rectangle; anchors and pivot
        // then precede the position and size that are measured against them.
        record.transform.Restore();
        rect->SetAnchorMin(record.anchorMin);
        rect->SetAnchorMax(record.anchorMax);
        rect->SetPivot(record.pivot);
        rect->SetAnchoredPosition(record.anchoredPosition);
        rect->SetSizeDelta(record.sizeDelta);
    }
}

} // namespace Game::Pool
