#pragma once

#include "engine/core/SystemRandom.h"
#include "game/build/BrickTemplates.h"
#include "game/build/Building.h"
#include "game/build/StageRoot.h"
#include "game/collection/HomeSceneRoot.h"
#include "tests/game/ui/HomeFixture.h"

#include <algorithm>

namespace Game::Testing {

// The home scene with a new player (set 1003 current: two parts, 1002 owned: three parts), the
// brick templates and a seeded generator for the bags and the bubbles.
class CollectionFixture : public HomeFixture {
protected:
    static constexpr int kSet = 1003;
    static constexpr int kOtherSet = 1002;

    CollectionFixture() {
        BrickTemplates::RegisterAll(*tables);
        int seed = 7;
        engine::SystemRandom::SetSeedSource([seed]() mutable { return seed++; });
    }
    ~CollectionFixture() override { engine::SystemRandom::SetSeedSource({}); }

    UI::HomeSceneRoot& Home() const { return *engine::Object::FindObjectOfType<UI::HomeSceneRoot>(); }
    StageData& Stage(int setId = kSet) { return *player->GetStageData(tables->setTable.GetItemByID(setId)->model); }
    int Parts(int setId = kSet) const { return tables->modelTable.GetItemByID(setId)->stage(); }
    // Marks `parts` parts built, as the build scene leaves them.
    void Build(int parts, int setId = kSet) {
        player->EnterSet(setId, -1);
        for (int part = Stage(setId).stageID + 1; part <= parts; ++part) player->FinishPart(part, 8);
    }
    // Enters home after the given part and waits until the model stands.
    void Arrive(int stage = 0) {
        EnterHome(stage);
        ASSERT_TRUE(RunUntil([&] { return Home().modelInstance() != nullptr; }, 2.0) >= 0) << "no model";
    }
    std::vector<StageRoot*> PartRoots() const {
        return Home().modelInstance()->GetComponentsInChildren<StageRoot>(true);
    }
    static int BrickCount(const StageRoot& part) {
        return static_cast<int>(part.gameObject()->GetComponentsInChildren<BE::Building>(true).size());
    }
    int ActiveBags() const {
        const auto& bags = Home().bagCache();
        return static_cast<int>(std::count_if(
            bags.begin(), bags.end(), [](const auto& entry) { return entry.second && entry.second->activeSelf(); }));
    }
};

} // namespace Game::Testing
