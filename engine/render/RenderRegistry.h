#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The enabled components of one kind, kept in enable order (dead entries are dropped).
template <class T>
class RenderRegistry {
public:
    void Add(T* item) {
        Remove(item);
        items_.emplace_back(item);
    }
    void Remove(const T* item) {
        items_.erase(std::remove_if(items_.begin(), items_.end(),
                                    [item](const Ref<T>& entry) { return !entry || entry.get() == item; }),
                     items_.end());
    }
    // Live entries whose behaviour is active and enabled.
    std::vector<T*> Live() const {
        std::vector<T*> live;
        for (const Ref<T>& entry : items_)
            if (entry && entry->isActiveAndEnabled()) live.push_back(entry.get());
        return live;
    }

private:
    std::vector<Ref<T>> items_;
};

} // namespace engine
