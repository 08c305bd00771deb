#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/LoopListView.h"

#include <string>

namespace Game {

// Pieces of code-built list windows: a vertical looping list and its item templates.
class ListViewBuilder {
public:
    // A scroll viewport with a content rect and the looping list on it.
    static engine::ui::LoopListView* List(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                          engine::Vector2 size);
    // An inactive item template of the list, as wide as the list.
    static engine::GameObject* ItemTemplate(engine::ui::LoopListView& list, const std::string& name, float height);
};

} // namespace Game
