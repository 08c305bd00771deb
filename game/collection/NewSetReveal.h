#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/UIObject.h"

#include <string>
#include <vector>

namespace Game {
class Model_TableItem;
class Set_TableItem;
class Theme_TableItem;
} // namespace Game

namespace Game::UI {

class HomeSceneRoot;
class ThemeSceneRoot;

// What both new-set reveal windows share: the reveal camera stacked on the scene's camera while
// the window exists, the set's box loaded and spun once shown (a drag turns it), the names, and
// the fly of the box to the library button when the window closes.
class NewSetReveal : public UIObject {
public:
    static constexpr int kStorySetCount = 3;
    static constexpr int kGuideSetCount = 4;
    static constexpr float kSpinSeconds = 20.0f;

    engine::Ref<engine::Camera> NewSetCamera;
    engine::Ref<engine::Animator> BgRootAnimator;
    engine::Ref<engine::Transform> setBoxRoot, boxRoot, nameRoot;
    engine::Ref<engine::ui::Button> closeBtn, skipBtn;
    engine::Ref<engine::ui::Text> nameTxt, themeTxt;
    std::vector<engine::Ref<engine::GameObject>> boxEffList, qualityList;
    engine::Ref<engine::PlayableDirector> timeline;
    float rotateSpeed = 100.0f;

    // Box shown: the box spins, a drag turns it. Called by the timeline.
    void BoxShowFinish();
    // The set's box arrived: it replaces the one before on the reveal's layer.
    void OnBoxLoaded(engine::GameObject* box);

    const NewSetPopupArgs& args() const { return args_; }
    engine::GameObject* boxObject() const { return box_.get(); }
    bool boxShown() const { return boxShown_; }
    bool dragging() const { return dragging_; }

protected:
    // Keeps the args, finds the scene roots and stacks the reveal camera.
    void BeginReveal(const std::any& param);
    // The Set and Model rows of the args, or none.
    const Model_TableItem* RevealedModel() const;
    // Loads the set's box under `setBoxRoot` on `layer`.
    void LoadSetBox(const std::string& layer);
    // The theme and model names; false without the Theme row.
    bool ShowNames(const Model_TableItem& model);
    // Shows entry `index` of each list that has one.
    static void ShowEntry(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
    // Box and box root back to their resting angles.
    void ResetAngles();
    // The main screen's buttons again, when the main screen is open.
    static void ShowMainButtons();
    // Where the set came from takes over: the shop's menu bar (with the story or guide of the
    // third or fourth set when `withStory`), the theme scene told of the purchase, or the main
    // screen's buttons; theme scene, spin and battle-pass reveals close.
    void ReturnBySource(bool withStory);
    // Hides the box and the names.
    void HideReveal();
    static int OwnedSets();
    // Flies the box to the library button through "FlyBoxUI"; false without a box or window.
    bool FlyBox();
    void OnUpdate() override;
    void OnUIDestroy() override;

    engine::Ref<HomeSceneRoot> homeRoot_;
    engine::Ref<ThemeSceneRoot> themeRoot_;

private:
    NewSetPopupArgs args_;
    engine::Ref<engine::GameObject> box_;
    engine::Vector3 lastPointer_{0.0f};
    bool dragging_ = false;
    bool boxShown_ = false;
};

} // namespace Game::UI
