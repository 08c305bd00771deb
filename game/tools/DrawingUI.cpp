/*
 * Renders one picture per filled step, lists the pictures as clickable entries and lets the user
 * pick a step and change its rotation. Init walks the steps in hierarchy order and leaves each
 * rendered step shown, so the next picture contains it too; SetStep then poses the live view
 * through the same FaceStep. Typed angles and drags both end up in the selected step's rot, which
 * TurnModel applies to the model. Init appends to the lists, so Clear has to run before it is
 * repeated. CreateScreen builds the widgets in code and links the screen and the generator to each
 * other.
 */
#include "game/tools/DrawingUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Input.h"
#include "game/build/Building.h"
#include "game/build/ModelSet.h"
#include "game/build/StageRoot.h"
#include "game/build/ViewInputRule.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tools/DrawingIcon.h"
#include "game/tools/GenerateDrawings.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr const char* kStepTemplate = "Prefabs/Buildings/StepRoot";
// Added to a step's stored yaw before it reaches the model. The generator stores the yaw it found
// minus 90, which this undoes: a model yaw of 180 is stored as 90 and shown as 180 again.
constexpr float kYawOffset = 90.0f;
constexpr engine::Color kOutlineColor{1.0f, 0.6f, 0.0f, 1.0f};
constexpr float kOutlineWidth = 0.4f;

std::string NumberText(float value) { return engine::NumberFormatter::Format(value, ""); }

} // namespace

engine::Transform* DrawingUI::CameraRig() const { return uiCamera ? uiCamera->transform()->parent() : nullptr; }

void DrawingUI::TurnModel(const engine::Vector3& rot) {
    if (modelSet_) modelSet_->transform()->SetLocalEulerAngles({rot.x, rot.y + kYawOffset, rot.z});
}

// Writing without notification keeps the fields' callbacks from running OnRotInput while a step is
// only being shown.
void DrawingUI::WriteFields(const engine::Vector3& rot) {
    engine::ui::InputField* fields[] = {inputFieldX.get(), inputFieldY.get(), inputFieldZ.get()};
    for (int axis = 0; axis < 3; ++axis)
        if (fields[axis]) fields[axis]->SetTextWithoutNotify(NumberText(rot[axis]));
}

// Init passes true for refreshData and SetStep false, so picking a step again relies on the
// InitData call made when the list was built. InitPos gets the holder before CenterPos is read;
// keep that order.
void DrawingUI::FaceStep(BE::BuildStage& step, bool refreshData) {
    if (engine::Transform* rig = CameraRig()) rig->SetLocalPosition({0.0f, step.GetHeight() - 1.0f, 0.0f});
    TurnModel(step.rot);
    engine::Transform* holder = modelSet_ ? modelSet_->transform()->parent() : nullptr;
    if (refreshData) step.InitData();
    step.InitPos(holder);
    const engine::Vector3 centre = step.CenterPos();
    // The holder is the model set's parent, and the z of the centre is negated: a centre of (1, 2,
    // 3) puts it at (1, 2, -3).
    if (holder) holder->SetLocalPosition({centre.x, centre.y, -centre.z});
}

// The effect is added on first use, even when `on` is false; later calls just flip its flag.
// Hidden bricks are included, so steps after the selected one lose their outlines as well.
void DrawingUI::SetOutlines(bool on, const engine::Transform* below) const {
    if (!below) return;
    for (BE::Building* brick : below->gameObject()->GetComponentsInChildren<BE::Building>(true)) {
        for (engine::MeshRenderer* renderer : brick->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            auto* outline = renderer->gameObject()->GetComponent<engine::HighlightEffect>();
            if (!outline) {
                outline = renderer->gameObject()->AddComponent<engine::HighlightEffect>();
                outline->outlineColor = kOutlineColor;
                outline->outlineWidth = kOutlineWidth;
            }
            outline->highlighted = on;
        }
    }
}

// Without a camera the blank texture is still returned, so pictures_ keeps one entry per listed
// step.
std::unique_ptr<engine::Texture2D> DrawingUI::RenderPicture() {
    auto picture = std::make_unique<engine::Texture2D>(kPictureSize, kPictureSize);
    if (!uiCamera) return picture;
    engine::RenderTexture target(kPictureSize, kPictureSize, 24);
    uiCamera->targetTexture = &target;
    engine::RenderSystem::backend().RenderCamera(*uiCamera);
    // ReadPixels copies from the active render texture, so the target is made active for the copy
    // and the former one is put back afterwards.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(&target);
    picture->ReadPixels(engine::Rect(0, 0, kPictureSize, kPictureSize), 0, 0);
    engine::RenderTexture::SetActive(previous);
    picture->Apply();
    // The target is a local object and dies on return, so the camera must let go of its address
    // first.
    uiCamera->targetTexture = nullptr;
    return picture;
}

DrawingIcon* DrawingUI::AddEntry(const std::string& stepName, int place) {
    if (!imagePrefab || !imagePanel) return nullptr;
    engine::GameObject* entry = engine::Instantiate(imagePrefab.get(), imagePanel.get());
    entry->SetActive(true);
    entry->name = "ChildImage_" + stepName;
    auto* icon = entry->GetComponent<DrawingIcon>();
    if (!icon) return nullptr;
    if (auto* button = entry->GetComponent<engine::ui::Button>()) {
        engine::Ref<DrawingIcon> clicked = icon;
        button->onClick.AddListener([clicked] {
            if (clicked) clicked->OnClick();
        });
    }
    // With three icons listed, places 0 to 3 are accepted, 3 being the end. The insertion into
    // icons_ clamps its position to the same range, so it cannot run past the end of the list.
    if (place >= 0 && place < static_cast<int>(icons_.size()) + 1) entry->transform()->SetSiblingIndex(place);
    icons_.insert(icons_.begin() + std::min<std::size_t>(static_cast<std::size_t>(std::max(place, 0)), icons_.size()),
                  icon);
    return icon;
}

void DrawingUI::Init() {
    if (!targetNode) return;
    modelSet_ = targetNode->gameObject()->GetComponentInChildren<ModelSet>(true);
    const auto all = targetNode->gameObject()->GetComponentsInChildren<BE::BuildStage>(true);
    // Everything is hidden before the first picture; otherwise steps that were visible on entry
    // would appear in the pictures of earlier steps.
    for (BE::BuildStage* step : all) step->gameObject()->SetActive(false);
    for (BE::BuildStage* step : all) {
        // Empty steps stay hidden and unlisted, so a list index is not a sibling index: with A, an
        // empty B and C, the list has A at 0 and C at 1.
        if (step->transform()->childCount() == 0) continue;
        step->gameObject()->SetActive(true);
        steps_.push_back(step);
        FaceStep(*step, true);
        pictures_.push_back(RenderPicture());
        // The sprite refers to the texture by address. The texture is held through a unique_ptr,
        // so it stays in place when pictures_ grows.
        sprites_.push_back(std::make_unique<engine::Sprite>(
            pictures_.back().get(), engine::Rect(0, 0, kPictureSize, kPictureSize), engine::Vector2(0.5f, 0.5f)));
        const int number = static_cast<int>(icons_.size());
        if (DrawingIcon* icon = AddEntry(step->gameObject()->name, number)) {
            icon->Init(number, this);
            if (icon->iconImage) icon->iconImage->sprite = sprites_.back().get();
        }
    }
    SetOutlines(false, targetNode.get());
    SetStep(0);
}

void DrawingUI::SetStep(int index) {
    if (index < 0 || index >= static_cast<int>(steps_.size()) || !steps_[static_cast<std::size_t>(index)]) return;
    selected_ = index;
    // The whole model is cleared first, because the previously selected bricks can be in another
    // step than the new ones.
    SetOutlines(false, targetNode.get());
    BE::BuildStage& step = *steps_[static_cast<std::size_t>(index)];
    FaceStep(step, false);
    WriteFields(step.rot);
    SetOutlines(true, step.transform());
    // Index 2 of five steps shows steps 0, 1 and 2 and hides 3 and 4.
    for (std::size_t i = 0; i < steps_.size(); ++i)
        if (steps_[i]) steps_[i]->gameObject()->SetActive(static_cast<int>(i) <= index);
    // The selected entry's frame goes off too, so a frame that is to be seen has to be switched on
    // after this call.
    for (const auto& icon : icons_)
        if (icon && icon->frameImage) icon->frameImage->gameObject()->SetActive(false);
}

// Ending the edit of one field reads all three; `text` is merely logged. The angles are gathered
// in a local vector and stored after the last one has parsed, so with "10", "abc" and "5" the step
// keeps its old rotation in full.
void DrawingUI::OnRotInput(const std::string& text) {
    engine::Debug::Log("OnRotInput:" + text);
    if (selected_ >= static_cast<int>(steps_.size()) || !steps_[static_cast<std::size_t>(selected_)]) return;
    engine::ui::InputField* fields[] = {inputFieldX.get(), inputFieldY.get(), inputFieldZ.get()};
    engine::Vector3 rot(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        int value = 0;
        if (!fields[axis] || !engine::TryParseInt(fields[axis]->text(), value)) {
            engine::Debug::LogError("OnRotInput: \"" + (fields[axis] ? fields[axis]->text() : std::string()) +
                                    "\" is not a whole number");
            return;
        }
        rot[axis] = static_cast<float>(value);
    }
    steps_[static_cast<std::size_t>(selected_)]->rot = rot;
    TurnModel(rot);
}

// Measures the distance between content and entry in the scroll view's own space and divides it by
// the room left to scroll. Content 1000 high in a viewport of 400 leaves 600: an offset of 300
// gives 0.5, and 900 is clamped to 1. An axis without room gets 0, which avoids dividing by zero.
void DrawingUI::ScrollToElement(const engine::RectTransform& entry) {
    if (!scrollRect || !scrollRect->content) return;
    const engine::Transform& view = *scrollRect->transform();
    const engine::Vector3 offset =
        view.InverseTransformPoint(scrollRect->content->position()) - view.InverseTransformPoint(entry.position());
    const engine::RectTransform* viewport = scrollRect->viewRect();
    const engine::Vector2 room(scrollRect->content->rect().width - (viewport ? viewport->rect().width : 0.0f),
                               scrollRect->content->rect().height - (viewport ? viewport->rect().height : 0.0f));
    engine::Vector2 position(0.0f);
    for (int axis = 0; axis < 2; ++axis)
        position[axis] = room[axis] != 0.0f ? std::clamp(offset[axis] / room[axis], 0.0f, 1.0f) : 0.0f;
    scrollRect->SetNormalizedPosition(position);
}

// Goes from user to owner: icons show sprites and sprites refer to textures, so they are released
// in that order. selected_ keeps its value, which is why the input methods check it against the
// size of steps_.
void DrawingUI::Clear() {
    steps_.clear();
    for (const auto& icon : icons_)
        if (icon) engine::Object::DestroyImmediate(icon->gameObject());
    icons_.clear();
    sprites_.clear();
    pictures_.clear();
    SetOutlines(false, targetNode.get());
}

void DrawingUI::OnRefreshClick() {
    Clear();
    Init();
}

// Init is not called here, since grouping runs over many frames. The list stays empty meanwhile,
// and also afterwards if grouping fails.
void DrawingUI::OnRebuildClick() {
    Clear();
    if (generateDrawings) generateDrawings->ResetGenerate();
}

void DrawingUI::OnAddClick() {
    auto* stage = targetNode ? targetNode->gameObject()->GetComponentInChildren<StageRoot>(true) : nullptr;
    if (!stage) return;
    engine::GameObject* step = ResourceMgr::InstantiateShared(kStepTemplate, stage->transform());
    const bool chosen = selected_ < static_cast<int>(steps_.size()) && steps_[static_cast<std::size_t>(selected_)];
    if (!step || !chosen) return;
    const BE::BuildStage& after = *steps_[static_cast<std::size_t>(selected_)];
    // Sibling indices count within one parent, so the place after the selected step has a meaning
    // just when both hang under the same stage root.
    if (after.transform()->parent() == stage->transform())
        step->transform()->SetSiblingIndex(after.transform()->GetSiblingIndex() + 1);
    AddEntry(after.gameObject()->name, selected_ + 1);
}

void DrawingUI::Update() {
    if (!modelSet_ || !ViewInputRule::AcceptsPointer()) return;
    DragInput();
    KeyInput();
}

void DrawingUI::DragInput() {
    if (selected_ >= static_cast<int>(steps_.size()) || !steps_[static_cast<std::size_t>(selected_)]) return;
    BE::BuildStage& step = *steps_[static_cast<std::size_t>(selected_)];
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        dragging_ = true;
        lastPointer_ = pointer;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        dragging_ = false;
        // Dragging leaves fractions, while the fields accept whole numbers, so the release cuts
        // towards zero: 37.8 becomes 37 and -12.6 becomes -12.
        step.rot = engine::Vector3(std::trunc(step.rot.x), std::trunc(step.rot.y), std::trunc(step.rot.z));
        TurnModel(step.rot);
        WriteFields(step.rot);
    } else if (dragging_ && engine::Input::GetMouseButton(0)) {
        // 50 pixels to the right add 5 degrees. The fields are not updated until the button is
        // released.
        step.rot.y += (pointer.x - lastPointer_.x) * kDragDegreesPerPixel;
        TurnModel(step.rot);
        lastPointer_ = pointer;
    }
}

void DrawingUI::KeyInput() {
    // An empty list gives -1 here, and the check on `last` below returns before anything is
    // indexed. If both keys go down in one frame, S wins because it is tested second.
    const int last = static_cast<int>(steps_.size()) - 1;
    int wanted = selected_;
    if (engine::Input::GetKeyDown(engine::KeyCode::W)) wanted = std::max(0, selected_ - 1);
    if (engine::Input::GetKeyDown(engine::KeyCode::S)) wanted = std::min(last, selected_ + 1);
    const bool pressed = engine::Input::GetKeyDown(engine::KeyCode::W) || engine::Input::GetKeyDown(engine::KeyCode::S);
    if (!pressed || last < 0 || wanted >= static_cast<int>(icons_.size())) return;
    if (icons_[static_cast<std::size_t>(wanted)]) icons_[static_cast<std::size_t>(wanted)]->OnClick();
    const int mirrored = static_cast<int>(icons_.size()) - 1 - selected_;
    if (mirrored >= 0 && icons_[static_cast<std::size_t>(mirrored)])
        if (auto* rect =
                dynamic_cast<const engine::RectTransform*>(icons_[static_cast<std::size_t>(mirrored)]->transform()))
            ScrollToElement(*rect);
}

DrawingUI* DrawingUI::CreateScreen(GenerateDrawings& generator, engine::Camera& camera, engine::Transform& targetNode) {
    engine::GameObject* root = engine::GameObject::Create("DrawingUI");
    UI::WindowBuilder::MakeWindowRoot(*root, 10, false);
    auto* screen = root->AddComponent<DrawingUI>();
    const engine::Ref<DrawingUI> self = screen;
    screen->generateDrawings = &generator;
    generator.drawingUI = screen;
    screen->uiCamera = &camera;
    screen->targetNode = &targetNode;
    engine::RectTransform* view = UI::WindowBuilder::Rect("PictureList", root->transform(), {-400, 0}, {220, 1800});
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* content = UI::WindowBuilder::Rect("Content", view, {0, 0}, {200, 1800});
    content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    scroll->content = content;
    screen->scrollRect = scroll;
    screen->imagePanel = content;
    screen->imagePrefab = DrawingIcon::BuildTemplate(root->transform());
    // The slots follow the axis order of rot, so index 0 is X in the name, the field and the
    // vector alike.
    engine::Ref<engine::ui::InputField>* slots[] = {&screen->inputFieldX, &screen->inputFieldY, &screen->inputFieldZ};
    for (int axis = 0; axis < 3; ++axis) {
        const std::string name = std::string("InputField") + static_cast<char>('X' + axis);
        auto* back =
            UI::WindowBuilder::Panel(name, root->transform(), {360, 800.0f - 130.0f * static_cast<float>(axis)},
                                     {300, 110}, engine::Color(0.93f, 0.93f, 0.93f, 1));
        auto* field = back->gameObject()->AddComponent<engine::ui::InputField>();
        field->textComponent = UI::WindowBuilder::Label("Text", back->transform(), {0, 0}, {280, 100}, 48);
        field->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->OnRotInput(text);
        });
        *slots[axis] = field;
    }
    const std::pair<const char*, void (DrawingUI::*)()> buttons[] = {{"Refresh", &DrawingUI::OnRefreshClick},
                                                                     {"Rebuild", &DrawingUI::OnRebuildClick},
                                                                     {"Add", &DrawingUI::OnAddClick}};
    float y = 300.0f;
    for (const auto& entry : buttons) {
        auto* button = UI::WindowBuilder::TextButton(std::string(entry.first) + "Button", root->transform(), {360, y},
                                                     {300, 110}, entry.first);
        const auto action = entry.second;
        button->onClick.AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
        y -= 130.0f;
    }
    return screen;
}

} // namespace Game
