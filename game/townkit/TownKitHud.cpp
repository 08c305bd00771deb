/*
 * Builds the town's screen in code and keeps its counters current. Create registers the label
 * templates, then lays out one canvas with the counter line, a root for building labels, a row of
 * buttons and the dialogs; button presses go on to TownKitActions. Afterwards Update rewrites the
 * counter line from the shared TownResources displays, while ShowBuilding draws both labels of a
 * new building from the templates.
 */
#include "game/townkit/TownKitHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/content/ResourceMgr.h"
#include "game/townkit/BEObjectPool.h"
#include "game/townkit/TownKitActions.h"
#include "game/townkit/TownKitWindows.h"
#include "game/townkit/TownResources.h"
#include "game/townkit/UICollect.h"

#include <functional>

namespace BE {

namespace {

constexpr int kLabelFontSize = 36;

// Turns a bare object into a centred text box. The object must not have a RectTransform yet, since
// one is added here, and the text ignores pointer rays so that the button beneath a caption still
// gets the press.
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
        AddText(root, kLabelFontSize, {400.0f, 60.0f})->color = engine::Color(1, 1, 1, 1);
    });
    engine::Resources::RegisterTemplate(kCollectLabel, [](engine::GameObject& root) {
        AddText(root, kLabelFontSize, {480.0f, 60.0f})->color = engine::Color(1.0f, 0.9f, 0.2f, 1.0f);
        auto* collect = root.AddComponent<UICollect>();
        collect->groupRoot = root.AddComponent<engine::ui::CanvasGroup>();
        collect->Name = root.GetComponent<engine::ui::Text>();
    });
}

TownKitHud* TownKitHud::Create() {
    // Must come first: the pool set up at the end loads the collect label by the name registered
    // here.
    RegisterTemplates();
    engine::GameObject* canvas = engine::GameObject::Create("Hud");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::CanvasScaler>(); // laid out for 1080 x 1920
    auto* hud = canvas->AddComponent<TownKitHud>();
    engine::GameObject* counters = engine::GameObject::Create("Resources", canvas->transform());
    hud->resourceText = AddText(*counters, 44, {1040.0f, 80.0f});
    // AddText has already given the counter object this RectTransform.
    auto* place = counters->GetComponent<engine::RectTransform>();
    place->SetAnchorMin({0.5f, 1.0f});
    place->SetAnchorMax({0.5f, 1.0f});
    place->SetAnchoredPosition({0.0f, -60.0f});
    hud->labels = canvas->AddComponent<UIInGame>();
    hud->labels->InGameUIRoot = engine::GameObject::Create("Labels", canvas->transform())->transform();
    hud->MakeButtons(*canvas->transform());
    TownKitWindows::CreateShop(*canvas->transform());
    TownKitWindows::CreateOptions(*canvas->transform());
    TownKitWindows::CreateMessageBox(*canvas->transform());
    BEObjectPool::Instance()->CreatePool(Game::ResourceMgr::LoadShared<engine::GameObject>(kCollectLabel), 2);
    return hud;
}

// Five handlers hold a reference to the actions, a function static that outlives the buttons; the
// quit handler holds this HUD, which sits on the canvas that parents them.
void TownKitHud::MakeButtons(engine::Transform& canvas) {
    TownKitActions& actions = TownKitActions::Instance();
    struct Entry {
        const char* label;
        std::function<void()> handler;
    } entries[] = {
        {"Shop", [&actions] { actions.OnButtonShop(); }},     {"Gems", [&actions] { actions.OnButtonGemShop(); }},
        {"House", [&actions] { actions.OnButtonHouse(); }},   {"Options", [&actions] { actions.OnButtonOption(); }},
        {"Attack", [&actions] { actions.OnButtonAttack(); }}, {"Quit", [this] { OnButtonQuit(); }}};
    // Six buttons 180 apart run from -450 to 450, centred on the canvas; at 170 wide they leave
    // gaps of 10 and span 1070 of the 1080 units.
    float x = -450.0f;
    for (const Entry& entry : entries) {
        engine::GameObject* object = engine::GameObject::Create(std::string("Button") + entry.label, &canvas);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 0.0f});
        rect->SetSizeDelta({170.0f, 80.0f});
        rect->SetAnchoredPosition({x, 60.0f});
        object->AddComponent<engine::ui::Image>()->color = engine::Color(0.2f, 0.55f, 0.85f, 1.0f);
        auto* button = object->AddComponent<engine::ui::Button>();
        engine::GameObject* label = engine::GameObject::Create("Text", object->transform());
        AddText(*label, 28, {170.0f, 80.0f})->SetText(entry.label);
        button->onClick.AddListener(entry.handler);
        x += 180.0f;
    }
}

void TownKitHud::OnButtonQuit() {
    const std::string title = "Town";
    // The order of the answers matters: MessageBoxResult quits on 0, the place of Quit in this
    // list.
    UIDialogMessage::Show("Leave the town?", "Quit,Stay", &title, nullptr,
                          [](int result) { TownKitActions::Instance().MessageBoxResult(result); });
}

void TownKitHud::ShowBuilding(Building& building, const std::string& name, const std::string& rising) {
    engine::GameObject* label = labels->AddInGameUI(Game::ResourceMgr::LoadShared<engine::GameObject>(kNameLabel),
                                                    building.transform(), engine::Vector3(0.0f));
    if (label) label->GetComponent<engine::ui::Text>()->SetText(name);
    // The far-off position is temporary; Init below hands the label its building and an offset of
    // 1.5 upward.
    engine::GameObject* riser = BEObjectPool::Instance()->Spawn(
        Game::ResourceMgr::LoadShared<engine::GameObject>(kCollectLabel), labels->InGameUIRoot.get(),
        engine::Vector3(1000.0f), engine::QuaternionUtil::identity());
    // Without a pooled label the building still keeps the name label added above.
    if (!riser) return;
    auto* collect = riser->GetComponent<UICollect>();
    collect->Name->SetText(rising);
    collect->Init(building.transform(), engine::Vector3(0.0f, 1.5f, 0.0f));
}

void TownKitHud::Update() {
    // The displays step before the text is built, so the line shows this frame's values.
    for (ProgressValueDisplay* display : {&TownResources::Gold, &TownResources::Elixir, &TownResources::Gem})
        display->Tick();
    if (resourceText)
        resourceText->SetText("Gold " + TownResources::Gold.ToString() + "   Elixir " +
                              TownResources::Elixir.ToString() + "   Gems " + TownResources::Gem.ToString());
}

} // namespace BE
