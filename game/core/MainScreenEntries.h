#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/types/EntranceType.h"
#include "game/core/types/RedTipType.h"

namespace Game {

// The end of an entrance's countdown and the clock it is read against.
struct EntranceCountdown {
    engine::DateTime end;
    engine::DateTime now;
};

// One part of the main screen a feature puts there: a button of the feature column (slot 0 and
// up) or a part the layout builds itself (slot -1), found by its name.
struct MainScreenEntry {
    std::string name; // the object's name on the main screen ("TaskBtn")
    int slot = -1;    // place in the feature column, top first
    EntranceType type = EntranceType::Undefine;
    std::string icon;  // atlas icon of the button
    std::string label; // short text under the icon
    std::vector<RedTipType> tips;
    bool countdown = false; // a time-left text under the button
    int clickType = 0;      // "brick_click" type of a click; 0 reports nothing
    // Whether the part shows now; none leaves it as it is.
    std::function<std::optional<bool>()> shownWhen;
    std::string window; // the window a click opens, with its parameter
    std::any param;
    // What a click does instead, when no window is named.
    std::function<void()> open;
    // The end of the current period, read when the entrance (re)starts; none keeps the one stored.
    std::function<std::optional<engine::DateTime>()> periodEnd;
    // The countdown from the stored period end; none shows no time.
    std::function<std::optional<EntranceCountdown>(const engine::DateTime& stored)> timeLeft;
    // The button's icon for the current period; empty keeps the one built.
    std::function<std::string()> periodIcon;
    // Whether the icon shows in full colour (grey otherwise); none leaves it.
    std::function<std::optional<bool>()> lit;
    // Puts the feature's own components on a button built without an entrance (a gift offer).
    std::function<void(engine::GameObject& button, engine::ui::Text* leftTime)> decorate;
};

// The registry of the main screen: the entries the features register when their module starts,
// the red-dot counts they answer and the screens they open when the player arrives home. The main
// screen reads it; features refresh it with the window event MAIN_SCREEN_REFRESH.
class MainScreenEntries {
public:
    // Adds or replaces the entry of that name.
    static void Add(MainScreenEntry entry);
    static const MainScreenEntry* Find(const std::string& name);
    static const MainScreenEntry* Find(EntranceType type);
    // The feature column's entries, by slot.
    static std::vector<const MainScreenEntry*> Column();
    static const std::vector<MainScreenEntry>& All() { return Table(); }

    // Sets how a red-dot kind counts (replacing any count before).
    static void SetRedDotCount(RedTipType kind, std::function<int()> count);
    // The kind's registered count; none when no feature counts it.
    static std::optional<int> RedDotCount(RedTipType kind);

    // Adds or replaces a screen to open on arrival home, tried by `order`, lowest first; `tryOpen`
    // returns whether it opened one.
    static void AddArrivalPopup(int order, std::function<bool()> tryOpen);
    // Tries the arrival screens in order; whether one opened.
    static bool TryArrivalPopup();

private:
    static std::vector<MainScreenEntry>& Table();
    static std::map<RedTipType, std::function<int()>>& RedDots();
    static std::map<int, std::function<bool()>>& ArrivalPopups();
};

} // namespace Game
