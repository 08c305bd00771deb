/*
 * Fills the instruction book and switches between its two views. Init has to store the HUD before
 * a click can change the camera; without one the model roots still swap. FlipBook and
 * ReturnToFirstView both finish after their call has returned, so the book and the HUD are checked
 * again at that later point.
 */
#include "game/build/DrawingLogic.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/build/BuildingUI.h"
#include "game/core/audio/SoundEffectManager.h"

namespace Game::UI {

namespace {

void PlaySound(const char* clip) {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

void ShowTexture(engine::Transform* root, const char* path, engine::Texture2D* texture) {
    engine::Transform* found = root->Find(path);
    // A path or image the skin does not have is passed over.
    auto* image = found ? found->GetComponent<engine::ui::RawImage>() : nullptr;
    if (image) image->texture = texture;
}

} // namespace

// The reference is kept as the base type; the cast gives null while no HUD is set.
BuildingUI* DrawingLogic::hud() const { return dynamic_cast<BuildingUI*>(hud_.get()); }

void DrawingLogic::Init(BuildingUI* hud, engine::Texture2D* texture) {
    hud_ = hud;
    if (!texture) return;
    ShowTexture(transform(), kBackImagePath, texture);
    ShowTexture(transform(), kFrontImagePath, texture);
}

void DrawingLogic::SetStage(int shown, int count) {
    const std::string text = engine::Format("{0}/{1}", shown, count);
    if (stageTxt) stageTxt->SetText(text);
    if (stageTxt2) stageTxt2->SetText(text);
}

void DrawingLogic::FlipBook() {
    if (bookPro) {
        // The callback captures its own reference to the book rather than this object, and tests
        // it because the book may be gone when the turn ends.
        engine::Ref<BookFlipView> book = bookPro;
        bookPro->TurnPage(PageFlipTime, [book] {
            if (book) book->SetCurrentPaper(0);
        });
    }
    PlaySound("page");
}

void DrawingLogic::Awake() {
    if (camera1Btn) camera1Btn->onClick.AddListener([this] { OnCamera1Click(); });
    if (camera2Btn) camera2Btn->onClick.AddListener([this] { OnCamera2Click(); });
}

void DrawingLogic::OnCamera1Click() {
    if (modelRoot2) modelRoot2->SetActive(true);
    if (modelRoot1) modelRoot1->SetActive(false);
    if (BuildingUI* owner = hud()) owner->ChangeCamera(false);
}

void DrawingLogic::OnCamera2Click() { StartCoroutine(ReturnToFirstView()); }

engine::Routine DrawingLogic::ReturnToFirstView() {
    if (pageAnim) pageAnim->Play("mapclose");
    PlaySound("page_close");
    // Gives the closing animation half a second before the camera and the model roots change.
    co_await engine::WaitForSeconds(0.5);
    if (BuildingUI* owner = hud()) owner->ChangeCamera(true);
    if (modelRoot2) modelRoot2->SetActive(false);
    if (modelRoot1) modelRoot1->SetActive(true);
}

} // namespace Game::UI
