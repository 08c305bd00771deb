/*
 * Picks at most one story or guide to show when the player arrives on the home screen, and tells
 * the main screen when start-up must wait. Register hooks the arrival step and a set of callbacks
 * into MainScreenEntries. On arrival the number of finished parts decides the early stories; when
 * none of them applies, an ordered table of later steps is searched for the first that is due and
 * not yet finished.
 */
#include "game/tasks/HomeArrivalGuide.h"

#include "engine/core/Debug.h"
#include "game/core/MainScreenEntries.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"

#include <string>

namespace Game {

namespace {

// Without a player a guide counts as unfinished, while ModuleOpen below counts every module as
// closed.
bool GuideDone(int guideId) { return PlayerAccess::Player() && PlayerAccess::Player()->IsGuideFinished(guideId); }

bool ModuleOpen(ModuleId id) { return PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(id); }

void ShowStory(int groupId) {
    if (StoryDialogueMgr* stories = StoryDialogueMgr::Instance()) stories->ShowDialogue(groupId);
}

// Whether the main screen shows the entry (the guide pointing at it is due).
bool EntryShown(const char* name) {
    const MainScreenEntry* entry = MainScreenEntries::Find(name);
    // An entry without a condition, or whose condition has no answer yet, counts as not shown.
    return entry && entry->shownWhen && entry->shownWhen().value_or(false);
}

void ShowGuide(int guideId) {
    if (GuideMgr* guide = GuideMgr::Instance()) guide->ShowGuide(guideId);
}

// One row of the later story and guide table: what must hold and what it shows.
struct LaterStep {
    // Worked out when the table is built, not when the row is reached.
    bool due;
    int guide;
    int story; // 0: the guide itself is shown
};

// The callbacks look the manager up at each call, so they can be registered before it exists.
MainScreenGuide ScreenGuide() {
    MainScreenGuide guide;
    guide.earlyPlayer = [] { return GuideMgr::Instance() && GuideMgr::Instance()->IsEarlyPlayerLevel(); };
    guide.showing = [] { return GuideMgr::Instance() && GuideMgr::Instance()->IsGuideShowing(); };
    guide.handHint = [](int hint) {
        if (GuideMgr* guides = GuideMgr::Instance()) guides->ShowHandHint(hint);
    };
    guide.holdsStartUp = &HomeArrivalGuide::HoldsStartUp;
    return guide;
}

} // namespace

void HomeArrivalGuide::Register() {
    MainScreenEntries::AddArrivalPopup(kArrivalOrder, &TryStoryOrGuide);
    MainScreenEntries::SetGuide(ScreenGuide());
}

bool HomeArrivalGuide::TryStoryOrGuide() {
    UserDataManager* store = UserDataManager::Instance();
    // A missing store reads as 0 finished parts and so leads to the first story.
    const int parts = store ? store->GetStatInt(StatKey::PartFinish, 0, false, StoreCategory::Statistics) : 0;
    const PlayerData* data = PlayerAccess::Data();
    if (parts == 0) {
        ShowStory(1); // the chain goes on
        return false;
    }
    if (parts == 2) {
        // The fourth story needs exactly two open sets; otherwise the chain goes on, and the later
        // table is not tried.
        if (!data || data->openSets.size() != 2) return false;
        ShowStory(4);
        return true;
    }
    if (parts == 1 && !GuideDone(3)) {
        ShowStory(3);
        return true;
    }
    // Reached with one part once guide 3 is finished, and with three parts or more.
    return TryLaterStoryOrGuide();
}

bool HomeArrivalGuide::TryLaterStoryOrGuide() {
    // Row order is priority. With Theme and Task open, guide 11 finished and guide 15 not, the
    // first row is skipped and the second shows story 11.
    const LaterStep steps[] = {
        {ModuleOpen(ModuleId::Theme), 11, 6},      {ModuleOpen(ModuleId::Task), 15, 11},
        {ModuleOpen(ModuleId::SetSale), 16, 12},   {ModuleOpen(ModuleId::Ranking), 19, 0},
        {EntryShown("SeasonBpBtn"), 22, 0},        {ModuleOpen(ModuleId::Vip), 28, 0},
        {ModuleOpen(ModuleId::DailyAdSet), 33, 0},
    };
    for (const LaterStep& step : steps) {
        if (!step.due || GuideDone(step.guide)) continue;
        if (step.story > 0)
            ShowStory(step.story);
        else
            ShowGuide(step.guide);
        return true;
    }
    return false;
}

bool HomeArrivalGuide::HoldsStartUp() {
    StoryDialogueMgr* stories = StoryDialogueMgr::Instance();
    // A running story settles the answer before the guide is looked up or logged.
    if (stories && !stories->IsIdle()) return true;
    // Both -1, for no manager, and 0 leave the start-up free.
    const int guideId = GuideMgr::Instance() ? GuideMgr::Instance()->CurrentGuideId : -1;
    engine::Debug::Log("CheckShowGiftPackUi guideId:" + std::to_string(guideId));
    return guideId > 0;
}

} // namespace Game
