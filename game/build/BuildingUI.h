#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/build/IBuildingHud.h"
#include "game/core/types/AdShowResult.h"
#include "game/save/AvatarPartType.h"

#include <functional>

namespace BE {
class SceneTown;
}

namespace Game {

class CameraController;
class RotateOnSwipe;
class PlayerImage_TableItem;
namespace UI {
class DrawingLogic;
class EffectLogic;
} // namespace UI

// The build scene's heads-up display: auto-place with tip items or a rewarded video, view and
// book buttons, exit, settings and skins, the four in-game skins and the two picture cameras
// that render the model into "UI/ModelTexture" for the book.
class BuildingUI : public engine::MonoBehaviour, public IBuildingHud {
public:
    static constexpr const char* kModelTexture = "UI/ModelTexture";
    static constexpr int kModelTextureSize = 512;
    static constexpr int kTipsVideoPlacement = 3;
    static constexpr float kCooldown = 0.5f;
    static constexpr float kFlyDelay = 1.0f;
    static constexpr float kFlyTime = 0.3f;
    static constexpr int kInitialPackageItem = 9999;

    engine::Ref<engine::GameObject> optRoot;
    engine::Ref<engine::GameObject> tileRoot;
    engine::Ref<engine::GameObject> finishBtn;
    engine::Ref<engine::GameObject> exitBtn;
    engine::Ref<engine::GameObject> resetRotButton;
    engine::Ref<engine::GameObject> testBtn;
    engine::Ref<engine::Camera> cameraRoot1;
    engine::Ref<engine::Camera> cameraRoot2;
    engine::Ref<engine::Transform> drawingRoot;
    engine::Ref<engine::Transform> effectRoot;
    engine::Ref<engine::Transform> tableRoot;
    engine::Ref<engine::Transform> trayRoot;
    engine::Ref<CameraController> cameraController;
    engine::Ref<RotateOnSwipe> rotateOnSwipe;
    engine::Ref<BE::SceneTown> sceneTown;
    engine::Ref<engine::ui::Text> autoTxt;
    engine::Ref<engine::ui::Button> autoBtn;
    engine::Ref<engine::GameObject> autoFlyObj;
    engine::Ref<engine::Transform> autoFlyRoot;
    engine::Ref<engine::ui::Image> cdImg;
    engine::Ref<UI::DrawingLogic> drawingLogic;
    engine::Ref<UI::EffectLogic> effectLogic;
    bool optShown = false;
    bool tipFromAd = false;
    engine::Ref<engine::GameObject> drawingSkin;
    engine::Ref<engine::GameObject> desktopSkin;
    engine::Ref<engine::GameObject> effectSkin;
    engine::Ref<engine::GameObject> traySkin;

    // The shared render texture of the picture cameras and the book (made on first use).
    static engine::RenderTexture* ModelTexture();
    // Whether the development buttons (finish and pass the part) work: debug builds only.
    static bool HasDevelopmentButtons();

    // Puts on the player's four current skins.
    void Init();
    // Replace one skin by the owned avatar item of that id (the tray keeps its old one on failure).
    void ChangeDrawing(int itemId);
    void ChangeDesktop(int itemId);
    void ChangeEffect(int itemId);
    void ChangeTray(int itemId);
    // Camera 1 (with the tray-side objects) or camera 2 becomes the picture camera and renders once.
    void ChangeCamera(bool useCamera1);
    void ShowOpt(bool show);
    void ShowTile(bool) {}
    void RefreshAutoLabel();

    // What the build play asks of the HUD.
    void SetExitButtonVisible(bool visible) override;
    void CameraRender() override;
    void ShowStep() override;
    void SetStage(int page, int pageCount) override;
    void FlipBook() override;

    void OnAutoClick();
    void OnLeftClick();
    void OnRightClick();
    void OnResetRotClick();
    void OnLeftBookClick();
    void OnRightBookClick();
    void OnExitClick();
    void OnSettingBtnClick();
    void OnAvatarBtnClick();
    void OnFinishClick();
    void OnTestBtnClick();
    void OnPushClick();
    void OnDelClick();
    void OnTipsRewardVideoResult(AdShowResult result, int code);

protected:
    void Start() override;

private:
    // How one skin is found, where it goes and what it is kept in.
    struct Skin {
        AvatarPartType kind;
        const char* tableName;
        engine::Transform* parent;
        engine::Ref<engine::GameObject>* instance;
        std::function<void(engine::GameObject&, engine::Texture2D*)> bind;
        bool keepOnFailure;
    };
    void ChangeSkin(const Skin& skin, int itemId);
    void LoadSkinAsync(const Skin& skin, const std::string& assetName, bool fromInitialPackage);
    void BindDrawing(engine::GameObject& instance, engine::Texture2D* texture);
    void BindEffect(engine::GameObject& instance, engine::Texture2D*);
    void ShowTipsRewardVideoAd();
    void StartCooldown();
    void FlyTipIcon();

    bool flying_ = false;
};

} // namespace Game
