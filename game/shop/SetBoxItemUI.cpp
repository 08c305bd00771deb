/*
 * Builds and runs one shop cell that sells a set for diamonds. Init comes first: it stores the set
 * id and cost that SetCostInfo and OnClick read later, and starts an asynchronous load that ends
 * in OnBoxLoaded. SetSoldOutInfo can grey only a box that has already arrived, so the grey look
 * depends on that load having finished. Ownership is read afresh from the player's open sets each
 * time, so the cell keeps no owned flag of its own.
 */
#include "game/shop/SetBoxItemUI.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MenuUI.h"
#include "game/ui/SetBoxArt.h"
#include "game/ui/UIGrayUtil.h"

#include <algorithm>
#include <string>

namespace Game::UI {

namespace {

constexpr int kPiecesPerDiamond = 10;

// Missing player data counts as not owned, so a cell drawn without it looks for sale; OnClick
// makes its own check for the player.
bool IsOwned(int setId) {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return data && std::find(data->openSets.begin(), data->openSets.end(), setId) != data->openSets.end();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void SetBoxItemUI::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({260, 340});
    root.layer = SetBoxArt::kUiLayer;
    auto* cell = root.AddComponent<SetBoxItemUI>();
    cell->boxRoot = WindowBuilder::Rect("BoxRoot", root.transform(), {0, 40}, {220, 220});
    cell->loadingIcon =
        WindowBuilder::Label("LoadingIcon", root.transform(), {0, 40}, {220, 60}, 40, "...")->gameObject();
    cell->loadingIcon->SetActive(false);
    cell->nameText = WindowBuilder::Label("NameText", root.transform(), {0, -110}, {260, 60}, 34);
    cell->buyBtn = WindowBuilder::TextButton("BuyBtn", root.transform(), {0, -150}, {200, 50}, "");
    // The cost object is the buy button itself and the cost text is the button's label, so hiding
    // either one hides the price too.
    cell->costObj = cell->buyBtn->gameObject();
    cell->costText = cell->buyBtn->GetComponentInChildren<engine::ui::Text>(true);
    cell->soldOutObj =
        WindowBuilder::Label("SoldOut", root.transform(), {0, 40}, {260, 60}, 40, "Sold out")->gameObject();
    cell->soldOutObj->SetActive(false);
    cell->grayMaterial = UIGrayUtil::GrayMaterial();
}

void SetBoxItemUI::Awake() {
    if (buyBtn) buyBtn->onClick.AddListener([this] { OnClick(); });
}

void SetBoxItemUI::Init(const Model_TableItem& model, int set) {
    setId = set;
    if (nameText) nameText->SetText(LocalizationMgr::GetNameText(model.tid_name));
    ResourceMgr* resources = ResourceMgr::Instance();
    // A cell can be initialised again, so the previous box goes back through the manager that
    // created it before the reference is dropped.
    if (boxObj && resources) resources->DestroyInstance(boxObj.get());
    boxObj = nullptr;
    if (boxRoot)
        for (int i = boxRoot->childCount() - 1; i >= 0; --i) engine::Destroy(boxRoot->GetChild(i)->gameObject());
    SetShown(loadingIcon, false);
    // Integer division drops the remainder: 1234 pieces cost 123 diamonds, and 9 pieces cost 0.
    cost = model.count / kPiecesPerDiamond;
    if (costText) costText->SetText(std::to_string(cost));
    // Name and cost are already shown here, so a cell whose box art can't be provided still reads
    // correctly, with the loading icon left off.
    if (!resources || !boxRoot || !SetBoxArt::EnsureUiBox(model.id)) return;
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseModelPackage(model.id);
    SetShown(loadingIcon, true);
    // The load may finish after the cell is gone, so the callback holds a checked reference
    // instead of a bare this. A box that arrives too late is destroyed there, since no cell is
    // left to keep it.
    engine::Ref<SetBoxItemUI> self(this);
    resources->InstantiateModelAsync(SetBoxArt::UiBoxPath(model.id), boxRoot.get(), [self](engine::GameObject* box) {
        if (!box) return;
        if (!self) {
            engine::Destroy(box);
            return;
        }
        self->OnBoxLoaded(box);
    });
}

void SetBoxItemUI::OnBoxLoaded(engine::GameObject* box) {
    boxObj = box;
    SetBoxArt::SetLayerRecursively(*box, SetBoxArt::kUiLayer);
    box->transform()->SetLocalEulerAngles({90.0f, 0.0f, -90.0f});
    SetShown(loadingIcon, false);
}

// The index has no effect; the turn is the same for each object and differs from the angles
// OnBoxLoaded uses.
void SetBoxItemUI::SetupBoxObject(engine::GameObject& object, int) {
    SetBoxArt::SetLayerRecursively(object, SetBoxArt::kUiLayer);
    object.transform()->SetLocalEulerAngles({90.0f, 90.0f, 0.0f});
}

void SetBoxItemUI::SetCostInfo() {
    const bool forSale = !IsOwned(setId);
    SetShown(costObj, forSale);
    if (buyBtn) {
        buyBtn->gameObject()->SetActive(forSale);
        buyBtn->SetInteractable(forSale);
    }
    if (nameText) nameText->gameObject()->SetActive(forSale);
}

// Works from the id passed in, not from the stored setId. Without an owned set, a loaded box and a
// grey material, the box keeps its own material.
void SetBoxItemUI::SetSoldOutInfo(int set) {
    const bool owned = IsOwned(set);
    SetShown(soldOutObj, owned);
    if (buyBtn) buyBtn->SetInteractable(!owned);
    auto* renderer = owned && boxObj && grayMaterial ? boxObj->GetComponentInChildren<engine::Renderer>() : nullptr;
    engine::Material* current = renderer ? renderer->sharedMaterial() : nullptr;
    if (!current) return;
    // Some materials have no main texture set, so the texture named "_Main_Texture" is the second
    // choice.
    engine::Texture2D* texture = current->mainTexture() ? current->mainTexture() : current->GetTexture("_Main_Texture");
    // The texture is set on a copy because grayMaterial is shared; writing to it would put this
    // box's texture on its other users. The member keeps the copy alive, as the renderer is handed
    // only a raw pointer.
    grayCopy_ = std::make_shared<engine::Material>(*grayMaterial);
    grayCopy_->SetMainTexture(texture);
    renderer->SetMaterial(grayCopy_.get());
}

void SetBoxItemUI::OnClick() {
    PlayerMgr* player = PlayerMgr::Instance();
    UIMgr* windows = UIMgr::Instance();
    if (!player || !windows || IsOwned(setId)) return; // an owned set is not sold again
    if (player->GetDiamonds() < cost) {
        windows->Open("GameTipsUI", LocalizationMgr::GetText("Purchase_diamond_tips"));
        return;
    }
    TableMgr* tables = TableMgr::Instance();
    const Set_TableItem* set = tables ? tables->setTable.GetItemByID(setId) : nullptr;
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    // The table lookups come before the spending, so a set without a usable model row costs the
    // player nothing.
    if (!model || model->model.empty()) return;
    player->SpendCurrency(CurrencyType::DIAMOND, cost, true);
    player->AddReward(ItemType::SET, setId, RewardSource::Undefine, false);
    if (auto* menu = windows->FindWindow<MenuUI>()) menu->SetMenuUiActive(false);
    windows->Open("GetNewSetUI", NewSetPopupArgs{setId, model->tag, NewSetSource::BuyLimitedSale});
}

} // namespace Game::UI
