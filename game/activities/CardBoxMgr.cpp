#include "game/activities/CardBoxMgr.h"

#include "game/activities/OpenBoxUI.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/UIMgr.h"

namespace Game {

void CardBoxMgr::AddThemeSets(std::int32_t themeId) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return;
    std::vector<std::int32_t>& sets = themeSetIds[themeId];
    for (const Set_TableItem* set : tables->setTable.Items()) {
        const Model_TableItem* model = tables->modelTable.GetItemByID(set->model);
        if (model && model->theme == themeId) sets.push_back(set->id);
    }
}

bool CardBoxMgr::IsThemeAllSetsFinished(std::int32_t themeId) const {
    const std::vector<std::int32_t>* sets = GetThemeSetIds(themeId);
    PlayerMgr* player = PlayerMgr::Instance();
    if (!sets || !player) return false;
    for (std::int32_t setId : *sets)
        if (!player->IsSetFinished(setId)) return false;
    return true;
}

bool CardBoxMgr::IsSetInChapterTheme(std::int32_t setId) const {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return false;
    const Set_TableItem* set = tables->setTable.GetItemByID(setId);
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    const Theme_TableItem* theme = model ? tables->themeTable.GetItemByID(model->theme) : nullptr;
    return theme && theme->chapter > 0;
}

void CardBoxMgr::GrantAndShowOpenBox(const std::vector<RewardItem>& rewards, std::function<void()> onClose) {
    if (PlayerMgr* player = PlayerMgr::Instance())
        for (const RewardItem& reward : rewards)
            player->AddReward(reward.itemType, reward.count, RewardSource::OpenBox, false);
    OpenBoxUI::RegisterTemplate();
    UIMgr* windows = UIMgr::Instance();
    if (auto* box = windows ? dynamic_cast<OpenBoxUI*>(windows->Open("OpenBoxUI", rewards)) : nullptr)
        box->OnBoxUiCloseAction = std::move(onClose);
}

} // namespace Game
