#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/build/Bricks.h"
#include "game/build/BuildStage.h"
#include "game/build/GroupRoot.h"
#include "game/build/ModelSet.h"
#include "game/build/StageRoot.h"

#include <string>
#include <vector>

namespace Game::testmodels {

// One placeholder: design id, material id and its bottom centre in model space.
struct Piece {
    const char* design;
    int matId;
    engine::Vector3 at;
};

constexpr float kOnPlate = 0.4f; // top of a plate
constexpr float kOnBrick = 1.2f; // height of a brick

inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent.transform());
}

inline void AddStep(engine::GameObject& stage, const std::string& name, const std::vector<Piece>& pieces) {
    engine::GameObject* step = Child(stage, name);
    step->AddComponent<BE::BuildStage>();
    for (const Piece& piece : pieces) {
        engine::GameObject* placeholder = Child(*step, piece.design);
        placeholder->transform()->SetLocalPosition(piece.at);
        placeholder->AddComponent<Bricks>()->matID = piece.matId;
    }
}

// A model root, its model set, one group and one part holding a step per list.
inline engine::GameObject* MakeModel(const std::vector<std::vector<Piece>>& steps) {
    engine::GameObject* model = engine::GameObject::Create("Model");
    engine::GameObject* set = Child(*model, "ModelSet");
    set->AddComponent<ModelSet>();
    engine::GameObject* group = Child(*set, "Group0");
    group->AddComponent<GroupRoot>();
    engine::GameObject* stage = Child(*group, "Stage1");
    stage->AddComponent<StageRoot>()->stageID = 1;
    for (std::size_t i = 0; i < steps.size(); ++i) AddStep(*stage, "Step" + std::to_string(i), steps[i]);
    return model;
}

} // namespace Game::testmodels
