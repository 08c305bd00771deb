#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/types/EntranceType.h"

namespace Game::UI {

// The component on a feature button of the main screen: opens what the button's registered entry
// names when clicked and counts down, once a second, to the end of the feature's current period.
class ModuleEntrance : public engine::MonoBehaviour {
public:
    // "PopupOpenMode.EnterIcon": the screen was opened from its entrance.
    static constexpr int kEnterIcon = 2;

    EntranceType entranceType = EntranceType::Undefine;
    std::string entryName; // the registered entry; empty: the one of entranceType
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Text> LeftTimeText;
    engine::DateTime endTime = engine::DateTime::MinValue;

    // Opens the entrance's screen.
    void OnModuleEntranceClick();
    // Stores the end time of the entry's period and loads its button icon.
    void InitTimeInfo();
    // Shows the time left on the entry's clock.
    void UpdateLeftTime();

    // "{days}{day text}" with a day or more left, "{0:D2}:{1:D2}:{2:D2}" below, "00:00:00" when over.
    static std::string CountdownText(const engine::TimeSpan& left);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const MainScreenEntry* Entry() const;

    std::uint32_t secondListener_ = 0;
};

} // namespace Game::UI
