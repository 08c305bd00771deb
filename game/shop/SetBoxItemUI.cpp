#include "game/shop/SetBoxItemUI.h"

#include "engine/core/RectTransform.h"
#include "game/collection/SetPurchase.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/SetBoxArt.h"
#include "game/ui/WindowBuilder.h"

#include <string>

namespace Game::UI {

void SetBoxItemUI::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({260, 340});
    root.layer = SetBoxArt::kUiLayer;
    auto* cell = root.AddComponent<SetBoxItemUI>();
    cell->boxRoot = WindowBuilder::Rect("BoxRoot", root.transform(), {0, 40}, {220, 220});
    cell->nameText = WindowBuilder::Label("NameText", root.transform(), {0, -110}, {260, 60}, 34);
    cell->costText = WindowBuilder::Label("CostText", root.transform(), {0, -150}, {260, 40}, 30);
}

void SetBoxItemUI::Init(const Model_TableItem& model, int setId) {
    setId_ = setId;
    if (nameText) nameText->SetText(LocalizationMgr::GetNameText(model.tid_name));
    if (costText) costText->SetText(std::to_string(SetPurchase::PriceOf(model)));
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!resources || !boxRoot || !SetBoxArt::EnsureUiBox(model.id)) return;
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseModelPackage(model.id);
    engine::Ref<SetBoxItemUI> self(this);
    resources->InstantiateModelAsync(SetBoxArt::UiBoxPath(model.id), boxRoot.get(), [self](engine::GameObject* box) {
        if (!box) return;
        if (!self) {
            engine::Destroy(box);
            return;
        }
        SetBoxArt::SetLayerRecursively(*box, SetBoxArt::kUiLayer);
        self->boxObj = box;
    });
}

} // namespace Game::UI
