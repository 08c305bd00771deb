#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "game/core/window/UIObject.h"
#include "game/tables/BoxShowItem.h"

#include <vector>

namespace Game::UI {

// A bubble listing what a treasure box may hold, shown above or beside a point.
class RewardBoxTipUI : public UIObject {
public:
    static constexpr float kBubblePadding = 24.0f;
    engine::Ref<engine::Transform> topContentTran;
    engine::Ref<engine::Transform> leftContentTran;
    engine::Ref<engine::GameObject> lineTemplate;

    void OnCreate(const std::any& param) override;
    void SetTipPos(const engine::Vector3& position, bool isTop);
    engine::Routine ShowAtRoutine(engine::Vector3 position, bool isTop);
    void OnTipUiBtnClick() { Close(); }
    // Whether a rect lies wholly on the screen.
    static bool IsOnScreen(const engine::Rect& rect);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    // A shown copy of the line template per entry: the kind's icon and its count text.
    void FillLines(engine::Transform& bubble, const std::vector<BoxShowItem>& lines);
};

} // namespace Game::UI
