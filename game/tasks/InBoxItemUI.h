#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/tasks/MessageData.h"

#include <functional>
#include <string>

namespace Game::UI {

// One row of the inbox list: title, date, envelope and marks of its message; a click selects it.
class InBoxItemUI : public engine::MonoBehaviour {
public:
    using SelectAction = std::function<void(const MessageData&)>;

    static constexpr std::size_t kTitleLength = 15;

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> dateText;
    engine::Ref<engine::GameObject> redPointObj;
    engine::Ref<engine::GameObject> rewardObj;
    engine::Ref<engine::GameObject> onSelectedImgObj;
    engine::Ref<engine::GameObject> openMailObj;
    engine::Ref<engine::GameObject> closeMailObj;
    MessageData message;
    SelectAction onClick;

    // Keeps the select action and draws the message.
    void SetItemData(const MessageData& data, SelectAction action);
    // Keeps the message and redraws title, date, envelope and marks.
    void RefreshItemInfo(const MessageData& data);
    void OnClickItemCallBack();
    void RefreshMailIcon();
    void RefreshRedPoint();
    void SetSelected(bool selected);

    // The title as the row shows it: at most 15 characters, then "...".
    static std::string ShortTitle(const std::string& title);
    // "yyyy-MM-dd" of a send time in Unix milliseconds, in local time.
    static std::string DateText(std::int64_t startTimeMillis);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
