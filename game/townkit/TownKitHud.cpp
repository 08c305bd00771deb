#include "game/townkit/TownKitHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/ResourceMgr.h"
#include "game/townkit/BEObjectPool.h"
#include "game/townkit/TownResources.h"
#include "game/townkit/UICollect.h"

namespace BE {

namespace {

constexpr int kLabelFontSize = 22;

engine::ui::Text* AddText(engine::GameObject& object, int size, const engine::Vector2& box) {
    object.AddComponent<engine::RectTransform>()->SetSizeDelta(box);
    auto* text = object.AddComponent<engine::ui::Text>();
    text->fontSize = size;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

} // namespace

void TownKitHud::RegisterTemplates() {
    engine::Resources::RegisterTemplate(kNameLabel, [](engine::GameObject& root) {
        AddText(root, kLabelFontSize, {240.0f, 40.0f})->color = engine::Color(1, 1, 1, 1);
    });
    engine::Resources::RegisterTemplate(kCollectLabel, [](engine::GameObject& root) {
        AddText(root, kLabelFontSize, {320.0f, 40.0f})->color = engine::Color(1.0f, 0.9f, 0.2f, 1.0f);
        auto* collect = root.AddComponent<UICollect>();
        collect->groupRoot = root.AddComponent<engine::ui::CanvasGroup>();
        collect->Name = root.GetComponent<engine::ui::Text>();
    });
}

TownKitHud* TownKitHud::Create() {
    RegisterTemplates();
    engine::GameObject* canvas = engine::GameObject::Create("Hud");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    auto* hud = canvas->AddComponent<TownKitHud>();
    engine::GameObject* counters = engine::GameObject::Create("Resources", canvas->transform());
    hud->resourceText = AddText(*counters, 28, {520.0f, 50.0f});
    auto* place = counters->GetComponent<engine::RectTransform>();
    place->SetAnchorMin({0.5f, 1.0f});
    place->SetAnchorMax({0.5f, 1.0f});
    place->SetAnchoredPosition({0.0f, -40.0f});
    hud->labels = canvas->AddComponent<UIInGame>();
    hud->labels->InGameUIRoot = engine::GameObject::Create("Labels", canvas->transform())->transform();
    BEObjectPool::Instance()->CreatePool(Game::ResourceMgr::LoadShared<engine::GameObject>(kCollectLabel), 2);
    return hud;
}

void TownKitHud::ShowBuilding(Building& building, const std::string& name, const std::string& rising) {
    engine::GameObject* label = labels->AddInGameUI(Game::ResourceMgr::LoadShared<engine::GameObject>(kNameLabel),
                                                    building.transform(), engine::Vector3(0.0f));
    if (label) label->GetComponent<engine::ui::Text>()->SetText(name);
    engine::GameObject* riser = BEObjectPool::Instance()->Spawn(
        Game::ResourceMgr::LoadShared<engine::GameObject>(kCollectLabel), labels->InGameUIRoot.get(),
        engine::Vector3(1000.0f), engine::QuaternionUtil::identity());
    if (!riser) return;
    auto* collect = riser->GetComponent<UICollect>();
    collect->Name->SetText(rising);
    collect->Init(building.transform(), engine::Vector3(0.0f, 1.5f, 0.0f));
}

void TownKitHud::Update() {
    for (ProgressValueDisplay* display : {&TownResources::Gold, &TownResources::Elixir, &TownResources::Gem})
        display->Tick();
    if (resourceText)
        resourceText->SetText("Gold " + TownResources::Gold.ToString() + "   Elixir " +
                              TownResources::Elixir.ToString() + "   Gems " + TownResources::Gem.ToString());
}

} // namespace BE
