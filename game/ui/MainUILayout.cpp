/*
 * Builds the home screen's object tree in code and stores the parts that MainUI needs in its
 * fields. Build prepares the root, adds the MainUI component and then runs one builder per screen
 * area, each taking the window to fill and the transform to build under. Positions are offsets
 * from the parent's centre with y upwards, on a 1080 by 1920 layout. The column of feature buttons
 * is not fixed here: it comes from the registered main screen entries, and the window's fields are
 * then looked up by entry name. Parts that belong to a temporary state are built at once but start
 * inactive, so showing them later is only a matter of switching objects.
 */
#include "game/ui/MainUILayout.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PowerInfo.h"
#include "game/save/UnLimitPowerInfo.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/MainUI.h"
#include "game/ui/ModuleEntrance.h"
#include "game/ui/PlayerPanel.h"
#include "game/ui/RedTipsUI.h"

namespace Game::UI {

using engine::Color;
using engine::Vector2;
using Text = engine::ui::Text;

namespace {

const Color kBar(0.12f, 0.16f, 0.28f, 0.85f);
const Color kPanel(1.0f, 1.0f, 1.0f, 0.9f);
const Color kStart(0.98f, 0.72f, 0.12f, 1.0f);
const Color kNext(0.3f, 0.75f, 0.35f, 1.0f);
// Serves both as the text colour of the labels and as the panel colour under icon sprites, so
// changing it affects both.
const Color kLight(1.0f, 1.0f, 1.0f, 1.0f);

// The text defaults to empty for labels whose content is only known at run time. A caller that
// wants another colour sets it on the returned label, as the cost label does.
Text* WhiteLabel(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size, int fontSize,
                 const std::string& text = "") {
    Text* label = WindowBuilder::Label(name, parent, position, size, fontSize, text);
    label->color = kLight;
    return label;
}

// A bare rectangle without a graphic of its own, used to move or switch several parts together.
// With size zero it only marks a position.
engine::GameObject* Group(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
    return WindowBuilder::Rect(name, parent, position, size)->gameObject();
}

// The colour goes both to the face image and to the button's normalColor, so that the button's
// normal state agrees with the face. The Image must sit on the button's own object, because it is
// used without a check.
engine::ui::Button* ColouredButton(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                                   const std::string& label, const Color& colour) {
    engine::ui::Button* button = WindowBuilder::TextButton(name, parent, position, size, label);
    auto* face = button->gameObject()->GetComponent<engine::ui::Image>();
    face->color = colour;
    button->normalColor = colour;
    return button;
}

// A registered entry's button of the left column: an entrance opening its feature, or the
// feature's own components.
engine::ui::Button* EntryButton(const MainScreenEntry& entry, engine::Transform* parent) {
    // The position is left at zero because the column's layout group places the button.
    engine::ui::Button* button = MainUILayout::IconButton(entry.name, parent, {0, 0}, 130, entry.icon, entry.label);
    // The button is 130 high, so its bottom edge is at -65. This label is 36 high around -86 and
    // ends at -104, which is 39 below the edge and just fits the column's spacing of 40.
    Text* leftTime = entry.countdown ? WhiteLabel("LeftTime", button->transform(), {0, -86}, {200, 36}, 26) : nullptr;
    // A decorator replaces the standard entrance completely: such a button gets no ModuleEntrance.
    // Decorators must accept a null label, which they receive when the entry has no countdown.
    if (entry.decorate) {
        entry.decorate(*button->gameObject(), leftTime);
    } else {
        auto* entrance = button->gameObject()->AddComponent<ModuleEntrance>();
        entrance->entranceType = entry.type;
        entrance->entryName = entry.name;
        // Relies on IconButton naming its picture child "Icon"; renaming it there breaks this
        // lookup, whose result is used directly.
        entrance->iconImg = button->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::Image>();
        entrance->LeftTimeText = leftTime;
    }
    // Applies to decorated buttons and standard entrances alike.
    if (!entry.tips.empty()) RedTipsUI::AddTo(*button->gameObject(), entry.tips);
    return button;
}

// Keeps a part the layout built for a registered entry and lets its feature put its own components on it.
void AddFeaturePart(MainUI& window, const char* name, engine::GameObject& part) {
    // For parts that the layout shapes itself instead of taking them from the column. The part is
    // registered even when no entry of that name exists or the entry has no decorator; the
    // decorator gets no countdown label.
    window.AddEntryPart(name, &part);
    if (const MainScreenEntry* entry = MainScreenEntries::Find(name); entry && entry->decorate)
        entry->decorate(part, nullptr);
}

} // namespace

engine::ui::Image* MainUILayout::Icon(const std::string& name, engine::Transform* parent, Vector2 position,
                                      Vector2 size, const std::string& icon) {
    engine::ui::Image* image = WindowBuilder::Panel(name, parent, position, size, kLight);
    image->sprite = IconAtlas::Icon(icon);
    image->preserveAspect = true;
    // Keeps the picture from catching taps meant for the button behind it. An icon that is itself
    // a button has to turn this on again, as the avatar does.
    image->raycastTarget = false;
    return image;
}

// Everything scales from the size except the caption's height and font. For size 130 the picture
// is 91 square and raised by 10, and the caption is centred at -49.4 and 170 wide, so it may stick
// out 20 on each side.
engine::ui::Button* MainUILayout::IconButton(const std::string& name, engine::Transform* parent, Vector2 position,
                                             float size, const std::string& icon, const std::string& label) {
    engine::ui::Image* face = WindowBuilder::Panel(name, parent, position, {size, size}, kPanel);
    WindowBuilder::Skin(*face, "Button");
    auto* button = face->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    button->normalColor = kPanel;
    Icon("Icon", face->transform(), {0, 10}, {size * 0.7f, size * 0.7f}, icon);
    Text* caption = WindowBuilder::Label("Label", face->transform(), {0, -size * 0.38f}, {size + 40, 34}, 26, label);
    caption->color = Color(0.15f, 0.15f, 0.2f, 1.0f);
    return button;
}

void MainUILayout::Build(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 10, false);
    auto* window = root.AddComponent<MainUI>();
    // Parts under this group can be hidden together while the top bar, the set info and the
    // overlays, which hang on the root, stay. It must exist before the builders that take its
    // transform.
    engine::GameObject* buttons = Group("BtnRoot", root.transform(), {0, 0}, {1080, 1920});
    window->btnRoot = buttons;
    BuildTopBar(*window, root.transform());
    BuildFeatureButtons(*window, buttons->transform());
    BuildSetInfo(*window, root.transform());
    BuildStartButtons(*window, buttons->transform());
    BuildMenuBar(*window, buttons->transform());
    BuildOverlays(*window, root.transform());
}

void MainUILayout::BuildTopBar(MainUI& window, engine::Transform* root) {
    // Spans y 800 to 960, up to the top edge of the 1920-high layout.
    WindowBuilder::Panel("TopBar", root, {0, 880}, {1080, 160}, kBar)->raycastTarget = false;
    BuildPlayerPanel(window, root);
    BuildCounters(window, root);
}

void MainUILayout::BuildPlayerPanel(MainUI& window, engine::Transform* root) {
    engine::GameObject* panel = Group("PlayerRoot", root, {-330, 880}, {400, 150});
    window.playerRoot = panel;
    engine::ui::Image* icon = Icon("Avatar", panel->transform(), {-130, 0}, {120, 120}, "UI_Avatar_Playericon");
    // Icon switched this off, but here the picture is the button's own target graphic and has to
    // receive the taps.
    icon->raycastTarget = true;
    window.playerBtn = icon->gameObject()->AddComponent<engine::ui::Button>();
    window.playerBtn->targetGraphic = icon;
    RedTipsUI::AddTo(*icon->gameObject(),
                     {RedTipType::NewName, RedTipType::NewIcon, RedTipType::NewBanner, RedTipType::NewBackground});
    WhiteLabel("Name", panel->transform(), {70, 35}, {260, 50}, 38);
    WhiteLabel("Level", panel->transform(), {70, -10}, {260, 40}, 30);
    WindowBuilder::Panel("ExpBg", panel->transform(), {70, -50}, {240, 24}, Color(0, 0, 0, 0.5f));
    // Background, pale bar, bright bar and number share one rectangle and are created in that
    // order. Both bars are Filled, so their visible length follows a fill amount while the
    // rectangle keeps its size.
    engine::ui::Image* back =
        WindowBuilder::Panel("ExpBack", panel->transform(), {70, -50}, {240, 24}, Color(0.75f, 0.95f, 1.0f, 1.0f));
    back->type = engine::ui::ImageType::Filled;
    back->fillMethod = engine::ui::FillMethod::Horizontal;
    back->raycastTarget = false;
    engine::ui::Image* fill =
        WindowBuilder::Panel("ExpFill", panel->transform(), {70, -50}, {240, 24}, Color(0.4f, 0.85f, 1.0f, 1.0f));
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    fill->raycastTarget = false;
    WhiteLabel("Exp", panel->transform(), {70, -50}, {240, 24}, 20);
    // Has to come before the next line: nothing here adds a PlayerPanel, so playerInfo can only
    // find one that the entry's decorator has put on the panel.
    AddFeaturePart(window, "PlayerRoot", *panel);
    window.playerInfo = panel->GetComponent<PlayerPanel>();
}

void MainUILayout::BuildCounters(MainUI& window, engine::Transform* root) {
    engine::GameObject* diamonds = Group("DiamondRoot", root, {100, 880}, {260, 90});
    Icon("DiamondIcon", diamonds->transform(), {-95, 0}, {70, 70}, "ui_diamond");
    window.diamondTxt = WhiteLabel("DiamondText", diamonds->transform(), {10, 0}, {150, 70}, 44);
    window.diamondShopBtn = WindowBuilder::TextButton("AddDiamond", diamonds->transform(), {110, 0}, {60, 60}, "+");

    engine::GameObject* power = Group("PowerRoot", root, {390, 880}, {280, 130});
    window.powerRoot = power;
    Icon("PowerIcon", power->transform(), {-105, 10}, {70, 70}, "ui_power");
    auto* counter = power->AddComponent<PowerInfo>();
    // Room for three-digit energy over its maximum ("129/90").
    counter->powerHaveTxt = WhiteLabel("PowerText", power->transform(), {5, 10}, {150, 70}, 36);
    counter->powerRecoverTimeTxt = WhiteLabel("RecoverTime", power->transform(), {5, -45}, {150, 34}, 26);
    window.powerInfo = counter;
    window.powerShopBtn = WindowBuilder::TextButton("AddPower", power->transform(), {115, 10}, {60, 60}, "+");
    // A second copy of the energy icon at exactly the same place, kept as its own object so it can
    // be animated while the first one stays. Move both together, along with the PowerIconRoot
    // marker.
    window.powerAni = Icon("PowerAni", power->transform(), {-105, 10}, {70, 70}, "ui_power")->gameObject();
    window.powerIconRoot = Group("PowerIconRoot", power->transform(), {-105, 10}, {0, 0});

    // Takes the same rectangle as PowerRoot, so only one of the two should be visible; the normal
    // counter is the one shown at first.
    engine::GameObject* unlimited = Group("UnLimitPowerRoot", root, {390, 880}, {280, 130});
    window.unLimitPowerRoot = unlimited;
    Icon("UnLimitIcon", unlimited->transform(), {-105, 10}, {70, 70}, "ui_powerunlimited2");
    auto* countdown = unlimited->AddComponent<UnLimitPowerInfo>();
    countdown->unLimitPowerLeftTimeTxt = WhiteLabel("LeftTime", unlimited->transform(), {30, 10}, {200, 60}, 36);
    window.unLimitPowerInfo = countdown;
    // The countdown component and the window share this one label, so a text written through
    // either replaces the other's.
    window.unLimitPowerTimeText = countdown->unLimitPowerLeftTimeTxt;
    unlimited->SetActive(false);
}

void MainUILayout::BuildFeatureButtons(MainUI& window, engine::Transform* buttons) {
    // Seven buttons of 130 with gaps of 40 take 1150 of the 1300 units of height.
    engine::GameObject* grid = Group("GridBtnRoot", buttons, {-450, 140}, {160, 1300});
    auto* column = grid->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 40.0f;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->childAlignment = engine::ui::TextAnchor::UpperCenter;
    window.gridBtnRoot = grid;
    for (const MainScreenEntry* entry : MainScreenEntries::Column())
        window.AddEntryPart(entry->name, EntryButton(*entry, grid->transform())->gameObject());
    // Gives null for a name without a registered part, so a field below stays null when its entry
    // is not in the column. Users of these fields must allow for that.
    const auto button = [&window](const char* name) {
        engine::GameObject* part = window.EntryPart(name);
        return part ? part->GetComponent<engine::ui::Button>() : nullptr;
    };
    // The lookups must follow the loop, which registers the parts they search for.
    window.taskBtn = button("TaskBtn");
    window.mailBtn = button("MailBtn");
    window.rankingBtn = button("RankingBtn");
    window.vipBtn = button("VipBtn");
    window.seasonBpButton = button("SeasonBpBtn");
    window.seasonSpinButton = button("SeasonSpinBtn");
    window.bpButton = button("BpBtn");
    window.brickCarnivalButton = button("BrickCarnivalBtn");
    window.modelTripButton = button("ModelTripBtn");
    window.sevenDayButton = button("SevenDayBtn");
    window.dailyAdSetButton = button("DailyAdSetBtn");
    window.dailyGiftBtnObj = window.EntryPart("DailyGiftBtn");
    window.newGiftBtnObj = window.EntryPart("NewGiftBtn");
    window.masterPathBtnObj = window.EntryPart("MasterPathBtn");
    window.noAdsBtn = button("NoAdsBtn");
}

void MainUILayout::BuildSetInfo(MainUI& window, engine::Transform* root) {
    engine::GameObject* info = Group("SetInfo", root, {60, 560}, {760, 300});
    window.themeTxt = WhiteLabel("ThemeText", info->transform(), {0, 100}, {700, 56}, 40);
    window.nameTxt = WhiteLabel("NameText", info->transform(), {0, 35}, {700, 80}, 64);
    window.rarityImg = WindowBuilder::Panel("RarityImg", info->transform(), {0, -40}, {220, 56}, kNext);
    window.rarityImg->raycastTarget = false;
    // A child of the rarity image, so it moves and hides with it.
    window.rarityTxt = WhiteLabel("RarityText", window.rarityImg->transform(), {0, 0}, {220, 56}, 34);
    window.partTxt = WhiteLabel("PartText", info->transform(), {0, -110}, {500, 60}, 44);
    engine::GameObject* round = Group("RoundIcon", info->transform(), {300, 35}, {90, 90});
    window.roundIcon = round;
    Icon("Round", round->transform(), {0, 0}, {90, 90}, "ui_Exp");
    window.roundTxt = WhiteLabel("RoundText", round->transform(), {0, 0}, {90, 90}, 40);
    round->SetActive(false);
    // Hangs on the root and not on the set info, so hiding that block leaves it alone.
    window.dailyActiveProgressUI = Group("DailyActiveProgress", root, {300, 300}, {300, 60});
    WindowBuilder::Panel("Bar", window.dailyActiveProgressUI->transform(), {0, 0}, {300, 40}, kBar);
    // The scale also covers the children: the 300 by 40 bar appears as 135 by 18.
    window.dailyActiveProgressUI->transform()->SetLocalScale({0.45f, 0.45f, 1.0f});
    // The feature puts its components on while the part is still active; the part is hidden
    // afterwards.
    AddFeaturePart(window, "DailyActiveProgress", *window.dailyActiveProgressUI);
    window.dailyActiveProgressUI->SetActive(false);
}

void MainUILayout::BuildStartButtons(MainUI& window, engine::Transform* buttons) {
    engine::GameObject* start = Group("StartRoot", buttons, {0, -560}, {600, 220});
    window.startRoot = start;
    // The three start buttons fill the same 560 by 180 rectangle, so exactly one should be active
    // at a time. The one with the energy cost starts visible and the other two hidden.
    window.startBtn = ColouredButton("StartBtn", start->transform(), {0, 0}, {560, 180}, "Start", kStart);
    Icon("CostIcon", window.startBtn->transform(), {170, 0}, {60, 60}, "ui_power");
    window.powerTxt = WhiteLabel("PowerCost", window.startBtn->transform(), {230, 0}, {80, 60}, 40);
    window.unLimitStartBtn = ColouredButton("UnLimitStartBtn", start->transform(), {0, 0}, {560, 180}, "Start", kStart);
    Icon("UnLimitIcon", window.unLimitStartBtn->transform(), {200, 0}, {70, 70}, "ui_powerunlimited2");
    window.unLimitStartBtn->gameObject()->SetActive(false);
    window.noPowerStartBtn = ColouredButton("NoPowerStartBtn", start->transform(), {0, 0}, {560, 180}, "Start", kStart);
    window.noPowerStartBtn->gameObject()->SetActive(false);

    // Lies exactly over StartRoot, so the two groups are meant to be swapped as a whole.
    engine::GameObject* next = Group("NextRoot", buttons, {0, -560}, {600, 220});
    window.nextRoot = next;
    window.nextBtn = ColouredButton("NextBtn", next->transform(), {0, 0}, {560, 180}, "Next set", kNext);
    next->SetActive(false);

    // Sits beside the start groups and not inside them, so it stays in place when StartRoot and
    // NextRoot are swapped.
    window.replayBtn = IconButton("ReplayBtn", buttons, {400, -560}, 130, "ui_Exp", "Replay");
    window.showBoxBtn = IconButton("ShowBoxBtn", buttons, {400, 200}, 150, "ui_Modelbox", "Box");
}

void MainUILayout::BuildMenuBar(MainUI& window, engine::Transform* buttons) {
    WindowBuilder::Panel("MenuBar", buttons, {0, -860}, {1080, 200}, kBar)->raycastTarget = false;
    // The row is a sibling of the bar's background, because the layout group would otherwise
    // arrange the background as one more button. Five buttons of 150 with gaps of 40 take 910 of
    // the 1040 units; a sixth would need 1100.
    engine::GameObject* bar = Group("MenuButtons", buttons, {0, -860}, {1040, 170});
    auto* row = bar->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 40.0f;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    engine::Transform* at = bar->transform();
    window.themeBtn = IconButton("ThemeBtn", at, {0, 0}, 150, "ui_Themeicon", "Themes");
    RedTipsUI::AddTo(*window.themeBtn->gameObject(), {RedTipType::ChapterThemeReward, RedTipType::ActivtyThemeReward});
    window.libraryBtn = IconButton("LibraryBtn", at, {0, 0}, 150, "ui_Modelbox", "Library");
    RedTipsUI::AddTo(*window.libraryBtn->gameObject(), {RedTipType::NewSet});
    window.storeBtn = IconButton("StoreBtn", at, {0, 0}, 150, "ui_gold", "Store");
    RedTipsUI::AddTo(*window.storeBtn->gameObject(), {RedTipType::LimitedSaleRefresh, RedTipType::HaveKey});
    window.ShowModelBtn = IconButton("ShowModelBtn", at, {0, 0}, 150, "ui_Themeicon", "Scene");
    window.settingBtn = IconButton("SettingBtn", at, {0, 0}, 150, "ui_tips", "Settings");
}

void MainUILayout::BuildOverlays(MainUI& window, engine::Transform* root) {
    engine::GameObject* cost = Group("CostPower", root, {0, -430}, {200, 80});
    window.costPowerTxt = WhiteLabel("CostPowerText", cost->transform(), {0, 0}, {200, 80}, 56);
    // Replaces the white that WhiteLabel has set.
    window.costPowerTxt->color = Color(1.0f, 0.35f, 0.25f, 1.0f);
    cost->SetActive(false);
    window.costPowerObj = cost;
    window.rewardRoot = Group("RewardRoot", root, {0, 0}, {0, 0});
    // A sizeless marker at the same spot as ShowBoxBtn, whose parent is centred on the root; move
    // both together.
    window.setBoxRoot = Group("SetBoxRoot", root, {400, 200}, {0, 0});
    window.testBtn = WindowBuilder::TextButton("TestBtn", root, {420, 740}, {180, 70}, "Pass");
    // Without the debug buttons clearBtn is left unset, so code using it has to check first.
    if (MainUI::HasDebugButtons())
        window.clearBtn = WindowBuilder::TextButton("ClearBtn", root, {420, 740}, {180, 70}, "Clear");
    // An input shield: far larger than the layout so that it reaches past the edges, and almost
    // transparent so that the screen stays visible. Unlike the decorative bars it keeps its
    // raycastTarget as Panel set it. It starts inactive, since the screen could not be used
    // beneath it.
    auto* block = WindowBuilder::Panel("BlockObj", root, {0, 0}, {4000, 4000}, Color(0, 0, 0, 0.01f));
    block->gameObject()->SetActive(false);
    window.blockObj = block->gameObject();
}

} // namespace Game::UI
