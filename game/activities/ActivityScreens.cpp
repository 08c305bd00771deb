/*
 * Connects the activities to the window manager, the player data, the statistics store and the
 * sounds. Each call looks its singleton up afresh and, when there is none, does nothing or returns
 * 0, so callers need no check of their own.
 */
#include "game/activities/ActivityScreens.h"

#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/UIMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"

namespace Game {

void ActivityScreens::RefreshMainScreen(EntranceType entrance) {
    if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::MAIN_SCREEN_REFRESH, entrance);
}

void ActivityScreens::CloseWindow(const std::string& name) {
    // Close is called only for a name that the window manager has an entry for.
    if (UIMgr* windows = UIMgr::Instance(); windows && windows->FindEntry(name)) windows->Close(name);
}

void ActivityScreens::MarkDirty(SyncDataKind kind) {
    if (PlayerMgr* player = PlayerMgr::Instance()) player->MarkDirty(kind);
}

// The value is read back after adding, so a stored 4 gives 5.
std::int32_t ActivityScreens::AddStat(StatKey key) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return 0;
    store->AddStatInt(key, 1, false, StoreCategory::Statistics);
    return GetStat(key);
}

std::int32_t ActivityScreens::GetStat(StatKey key) {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetStatInt(key, 0, false, StoreCategory::Statistics) : 0;
}

void ActivityScreens::SetStat(StatKey key, std::int32_t value) {
    if (UserDataManager* store = UserDataManager::Instance()) store->SetStatInt(key, value, StoreCategory::Statistics);
}

void ActivityScreens::PlaySound(const std::string& clip) {
    if (Audio::SoundEffectManager* sounds = Audio::SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

} // namespace Game
