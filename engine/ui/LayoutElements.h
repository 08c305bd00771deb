#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Behaviour;
class GameObject;
} // namespace engine

namespace engine::ui {

struct ILayoutElement;
struct ILayoutController;
struct ILayoutIgnorer;

// The layout elements, controllers and ignorers among each object's components, found once
// per hierarchy version instead of by casting every component on every layout query.
class LayoutElements {
public:
    template <class T>
    struct Item {
        T* target;
        const Behaviour* behaviour; // none for plain components

        bool enabled() const;
    };
    struct Entry {
        std::vector<Item<ILayoutElement>> elements;
        std::vector<Item<ILayoutController>> controllers; // own-size controllers first
        std::vector<Item<ILayoutIgnorer>> ignorers;
    };

    // The object's entry; valid until the hierarchy next changes.
    static const Entry& Of(const GameObject& object);

private:
    static Entry Find(const GameObject& object);

    static inline std::unordered_map<const GameObject*, Entry> entries_;
    static inline std::uint64_t version_ = 0;
};

} // namespace engine::ui
