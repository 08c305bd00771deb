#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "game/build/BuildStage.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class DrawingIcon;
class GenerateDrawings;
class ModelSet;

// The drawing screen of the step drawing tool: one 512 x 512 picture per step (the model built
// up to it) in a scroll list, the selected step outlined, its view angles typed or dragged into
// the step's rotation, and rebuild, refresh and add-step buttons.
class DrawingUI : public engine::MonoBehaviour {
public:
    static constexpr int kPictureSize = 512;
    static constexpr float kDragDegreesPerPixel = 0.1f;

    DrawingUI() = default;
    DrawingUI(const DrawingUI&) = delete; // owns its pictures
    DrawingUI& operator=(const DrawingUI&) = delete;

    engine::Ref<GenerateDrawings> generateDrawings;
    engine::Ref<engine::Camera> uiCamera; // its parent is the camera rig
    engine::Ref<engine::Transform> targetNode;
    engine::Ref<engine::RectTransform> imagePanel;
    engine::Ref<engine::GameObject> imagePrefab;
    engine::Ref<engine::ui::InputField> inputFieldX;
    engine::Ref<engine::ui::InputField> inputFieldY;
    engine::Ref<engine::ui::InputField> inputFieldZ;
    engine::Ref<engine::ui::ScrollRect> scrollRect;

    // Lists the steps that hold something, renders each one's picture and selects step 0.
    void Init();
    // Selects a step (ignored outside the list): outlines its bricks, shows it and the earlier
    // steps, turns the model to its rotation and writes the rotation into the fields.
    void SetStep(int index);
    // Stores the three fields' whole numbers as the selected step's rotation; an error (the
    // rotation kept) when a field holds no whole number.
    void OnRotInput(const std::string& text);
    // Scrolls the list so that `entry` is in view.
    void ScrollToElement(const engine::RectTransform& entry);
    // Clears the list and builds it again.
    void OnRefreshClick();
    // Clears the list and regroups the hidden steps; the list is built again when that ends.
    void OnRebuildClick();
    // Puts an empty step and an entry without a picture right after the selected ones.
    void OnAddClick();

    int selectedIndex() const { return selected_; }
    const std::vector<engine::Ref<BE::BuildStage>>& steps() const { return steps_; }
    const std::vector<engine::Ref<DrawingIcon>>& icons() const { return icons_; }
    // The pictures of the last Init, in list order.
    const std::vector<std::unique_ptr<engine::Texture2D>>& pictures() const { return pictures_; }

    // The screen over a drawing tool scene: a canvas with the picture list, the three angle
    // fields and the refresh, rebuild and add buttons.
    static DrawingUI* CreateScreen(GenerateDrawings& generator, engine::Camera& camera, engine::Transform& targetNode);

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    void Clear();
    void FaceStep(BE::BuildStage& step, bool refreshData);
    void TurnModel(const engine::Vector3& rot);
    void WriteFields(const engine::Vector3& rot);
    void SetOutlines(bool on, const engine::Transform* below) const;
    std::unique_ptr<engine::Texture2D> RenderPicture();
    DrawingIcon* AddEntry(const std::string& stepName, int place);
    void DragInput();
    void KeyInput();
    engine::Transform* CameraRig() const;

    std::vector<engine::Ref<BE::BuildStage>> steps_;
    std::vector<engine::Ref<DrawingIcon>> icons_;
    std::vector<std::unique_ptr<engine::Texture2D>> pictures_;
    std::vector<std::unique_ptr<engine::Sprite>> sprites_;
    engine::Ref<ModelSet> modelSet_;
    int selected_ = 0;
    engine::Vector2 lastPointer_{0.0f};
    bool dragging_ = false;
};

} // namespace Game
