#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/types/EntranceType.h"
#include "game/core/types/GameEventId.h"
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

// What the guide does for the main screen; each part is empty without a guide module.
struct MainScreenGuide {
    std::function<bool()> earlyPlayer; // whether the start hint repeats
    std::function<bool()> showing;     // a guide on screen: the box button waits
    std::function<void(int hint)> handHint;
    std::function<bool()> holdsStartUp; // a story or guide on screen holds the start-up offers back
};

// The clock the entrances' countdowns tick with once a second.
struct CountdownClock {
    std::function<std::uint32_t(std::function<void()> tick)> add; // the listener's id
    std::function<void(std::uint32_t id)> remove;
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

    // Adds or replaces a step of the arrival home, tried by `order`, lowest first (stories and guides 5,
    // ad choice 10, inbox 20, activities 30); `tryOpen` returns whether it stops the chain.
    static void AddArrivalPopup(int order, std::function<bool()> tryOpen);
    // Tries the arrival steps in order; whether one stopped the chain.
    static bool TryArrivalPopup();
    // Sets what the first arrival after start-up starts when no arrival step did; it returns whether it started.
    static void SetFirstArrival(std::function<bool()> start);
    // Runs the first-arrival start; false without one.
    static bool TryFirstArrival();
    // Adds or replaces what runs, by name, each time the home scene has loaded, after its pop-ups.
    static void SetArrivalAction(const std::string& name, std::function<void()> action);
    static void RunArrivalActions();

    // Sets (replacing) what the open main screen does on a window event for a feature.
    static void SetEventHandler(GameEventId id, std::function<void(const std::any& arg)> handler);
    // Runs the event's handler, if any.
    static void HandleEvent(GameEventId id, const std::any& arg);

    // Replaces the guide's part.
    static void SetGuide(MainScreenGuide guide);
    static const MainScreenGuide& Guide() { return GuidePart(); }
    // Replaces the countdown clock.
    static void SetCountdownClock(CountdownClock clock);
    // Adds a countdown listener to the clock; its id, 0 without a clock.
    static std::uint32_t AddCountdownListener(std::function<void()> tick);
    // Removes the listener of that id (nothing for 0 or without a clock).
    static void RemoveCountdownListener(std::uint32_t id);

private:
    static std::vector<MainScreenEntry>& Table();
    static std::map<RedTipType, std::function<int()>>& RedDots();
    static std::map<int, std::function<bool()>>& ArrivalPopups();
    static std::function<bool()>& FirstArrival();
    static std::map<std::string, std::function<void()>>& ArrivalActions();
    static std::map<GameEventId, std::function<void(const std::any&)>>& EventHandlers();
    static MainScreenGuide& GuidePart();
    static CountdownClock& Clock();
};

} // namespace Game
