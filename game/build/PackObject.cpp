/*
 * Plays a brick bag through its two clips and runs the caller's callback when the bag pours.
 * OpenPack flies the bag in and holds the open clip at speed 0; Update then lets the pointer drive
 * that speed until the clip runs on by itself, and FlyOut carries the bag to the drop point.
 * StartDrop skips all this and starts there. Both ways end in PlayOutClip, whose animation event
 * comes back through OnAnimationEvent to DropTiles and onDrop, while the timers of GrowAndHide
 * swell the bag and switch it off.
 */
#include "game/build/PackObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "game/build/BagMesh.h"
#include "game/build/BuildSound.h"
#include "game/save/PlayerMgr.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kFlyInDelay = 1.0f;
constexpr float kFlyTime = 0.5f;
constexpr float kStartX = -30.0f;
constexpr float kHandTravel = 200.0f;
constexpr float kHandPeriod = 1.5f;
constexpr float kDropHeight = 7.0f;
constexpr float kDropBack = -2.0f;
constexpr float kGrowScale = 1.5f;
constexpr float kGrowDelay = 1.5f;
constexpr float kGrowTime = 0.5f;
constexpr float kHideAfterOpen = 4.5f;
constexpr float kHideAfterDrop = 2.0f;
constexpr float kDropPointTime = 0.5f;
// The bag's look: the pouch, and its knot that the open clip pops off the neck.
constexpr const char* kBodyPath = "Body";
constexpr const char* kKnotPath = "Body/Knot";
const engine::Vector3 kKnotScale(0.5f, 0.22f, 0.5f);
constexpr float kKnotRest = BagMesh::kHeight / 2.0f;
constexpr float kKnotLift = 1.2f;
constexpr float kKnotSide = 0.8f;
constexpr float kKnotTurn = -80.0f;
constexpr float kPourTurn = 160.0f;
// The prompt stands just before the pouch; the hand's sweep (+200) runs across it at this scale.
constexpr float kPromptFront = -(BagMesh::kDepth / 2.0f + 0.1f);
constexpr float kHandScale = 1.0f / 100.0f;
const engine::Vector3 kHandStart(-BagMesh::kWidth / 2.0f, -BagMesh::kHeight / 4.0f, kPromptFront);

engine::CurveBinding Curve(const char* path, engine::AnimatedProperty property, engine::AnimationCurve curve) {
    return {path, property, std::move(curve)};
}

engine::AnimationClipPtr Clip(const char* name, float length, void (*addCurves)(engine::AnimationClip&)) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    addCurves(*clip);
    return clip;
}

// Open: the pouch swells and the knot pops up and off to the side. Out: the opened pouch tips over
// the tray, pouring at the drop point, the knot gone.
void AddOpenCurves(engine::AnimationClip& clip) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    // The fixed zero turn and the Active curve undo what the out clip leaves behind, a tipped
    // pouch without its knot. The knot's keys start at 0.6 of this one-second clip, the same point
    // as kAutoOpenTime, so it stays on the neck while the swipe is in control.
    clip.curves = {
        Curve(kBodyPath, AnimatedProperty::LocalEulerZ, AnimationCurve::Constant(0.0f, 1.0f, 0.0f)),
        Curve(kBodyPath, AnimatedProperty::LocalScaleX, AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.1f)),
        Curve(kBodyPath, AnimatedProperty::LocalScaleY, AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.92f)),
        Curve(kKnotPath, AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 1.0f, 1.0f)),
        Curve(kKnotPath, AnimatedProperty::LocalPositionX, AnimationCurve::EaseInOut(0.6f, 0.0f, 1.0f, kKnotSide)),
        Curve(kKnotPath, AnimatedProperty::LocalPositionY,
              AnimationCurve::EaseInOut(0.6f, kKnotRest, 1.0f, kKnotRest + kKnotLift)),
        Curve(kKnotPath, AnimatedProperty::LocalEulerZ, AnimationCurve::EaseInOut(0.6f, 0.0f, 1.0f, kKnotTurn))};
}

void AddOutCurves(engine::AnimationClip& clip) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    // The scales hold the values the open clip ends on, 1.1 and 0.92, so the pouch keeps its shape
    // when one clip follows the other. The turn ends at kDropPointTime, the moment the tiles are
    // let go.
    clip.curves = {Curve(kBodyPath, AnimatedProperty::LocalEulerZ,
                         AnimationCurve::EaseInOut(0.0f, 0.0f, kDropPointTime, kPourTurn)),
                   Curve(kBodyPath, AnimatedProperty::LocalScaleX, AnimationCurve::Constant(0.0f, 1.0f, 1.1f)),
                   Curve(kBodyPath, AnimatedProperty::LocalScaleY, AnimationCurve::Constant(0.0f, 1.0f, 0.92f)),
                   Curve(kKnotPath, AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 1.0f, 0.0f))};
}

engine::AnimatorControllerPtr BagController() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "pexobagG";
        built->parameters[PackObject::kSpeedParameter] = 0.0f;
        engine::AnimatorState open;
        open.name = PackObject::kOpenState;
        open.clip = Clip(PackObject::kOpenState, 1.0f, &AddOpenCurves);
        // Ties the clip's speed to the parameter, which is how Update and Swipe hold it at 0, run
        // it forward or rewind it; the out state has no such tie.
        open.speedParameter = PackObject::kSpeedParameter;
        engine::AnimatorState out;
        out.name = PackObject::kOutState;
        out.clip = Clip(PackObject::kOutState, 1.0f, &AddOutCurves);
        engine::AnimationEvent drop;
        drop.time = kDropPointTime;
        drop.functionName = "DropTiles";
        std::const_pointer_cast<engine::AnimationClip>(out.clip)->events.push_back(drop);
        built->states = {open, out};
        return built;
    }();
    return controller;
}

engine::GameObject* Label(const char* name, const char* text, engine::Transform* parent) {
    engine::GameObject* label = engine::GameObject::Create(name, parent);
    auto* mesh = label->AddComponent<engine::TextMesh>();
    mesh->text = text;
    // Cancels the parent's scale: under HandTrack, scaled to 0.01, the character size is divided
    // by 0.01 and so grows a hundredfold. It reads x alone, so the parent's scale has to be
    // uniform.
    mesh->characterSize /= parent->localScale().x;
    mesh->anchor = engine::TextMeshAnchor::MiddleCenter; // centred on the bag, so the bag's place shows it whole
    label->SetActive(false);
    return label;
}

// The pouch under a pivot the clips turn, and the knot on its neck.
void AddModel(engine::GameObject& root) {
    engine::GameObject* body = engine::GameObject::Create(kBodyPath, root.transform());
    BagMesh::AddTo(*body);
    engine::GameObject* knot = engine::GameObject::Create("Knot", body->transform());
    knot->transform()->SetLocalPosition({0.0f, kKnotRest, 0.0f});
    knot->transform()->SetLocalScale(kKnotScale);
    BagMesh::AddTo(*knot);
}

} // namespace

void PackObject::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        auto* bag = root.AddComponent<PackObject>();
        auto* animator = root.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = BagController();
        bag->anim = animator;
        AddModel(root);
        bag->uiRoot = Label("uiRoot", "Swipe to open", root.transform());
        bag->uiRoot->transform()->SetLocalPosition({0.0f, 0.0f, kPromptFront});
        engine::Transform* track = engine::GameObject::Create("HandTrack", root.transform())->transform();
        track->SetLocalPosition(kHandStart);
        track->SetLocalScale(engine::Vector3(kHandScale));
        bag->handRoot = Label("handRoot", "->", track);
    });
}

engine::Vector3 PackObject::DropPoint() const {
    // The height is fixed, so the target's own y has no effect: a target at (3, 2, 5) gives (3, 7,
    // 3). Without a target the world origin stands in.
    const engine::Vector3 at = target ? target->position() : engine::Vector3(0.0f);
    return {at.x, kDropHeight, at.z + kDropBack};
}

void PackObject::OpenPack(std::function<void()> callback) {
    onDrop = std::move(callback);
    transform()->SetLocalPosition({kStartX, 0.0f, 0.0f});
    if (uiRoot) uiRoot->SetActive(false);
    auto flyIn = engine::tween::LocalMove(transform(), engine::Vector3(0.0f), kFlyTime);
    flyIn->SetDelay(kFlyInDelay);
    // Comes after the move to kStartX so the bag does not flash up at its old place, and clears
    // timers of an earlier drop that would hide it again.
    Show();
    if (anim) {
        anim->Play(kOpenState, 0, 0.0f);
        anim->SetFloat(kSpeedParameter, 0.0f);
    }
    // The tween may outlive the bag, so the callback holds a Ref and checks it instead of using
    // this.
    flyIn->OnComplete([self = engine::Ref<PackObject>(this)] {
        if (!self) return;
        BuildSound::Play("pack_appear");
        self->isOpening = true;
        if (self->uiRoot) self->uiRoot->SetActive(true);
        PlayerMgr* player = PlayerMgr::Instance();
        // The hand is a hint for players with no finished stage. Its sweep loops without end (-1),
        // so FlyOut has to kill the tween.
        if (!self->handRoot || !player || player->CountFinishedStages() != 0) return;
        self->handRoot->SetActive(true);
        engine::Transform* hand = self->handRoot->transform();
        auto sweep = engine::tween::LocalMove(hand, hand->localPosition() + engine::Vector3(kHandTravel, 0.0f, 0.0f),
                                              kHandPeriod);
        sweep->SetEase(engine::tween::Ease::Linear).SetLoops(-1);
    });
}

void PackObject::StartDrop(std::function<void()> callback) {
    onDrop = std::move(callback);
    if (uiRoot) uiRoot->SetActive(false);
    Show();
    transform()->SetPosition(DropPoint());
    PlayOutClip();
    GrowAndHide(kHideAfterDrop);
}

void PackObject::PlayOutClip() {
    if (anim) anim->Play(kOutState, 0, 0.0f);
}

void PackObject::Show() {
    CancelInvoke();
    transform()->SetLocalScale(engine::Vector3(1.0f));
    gameObject()->SetActive(true);
}

// Both delays count from this call. After StartDrop the tiles fall at 0.5 seconds and the bag
// hides at 2.0, just as the growth ends (1.5 + 0.5); after FlyOut the flight puts the drop at
// about 1.0, and the bag stays until 4.5.
void PackObject::GrowAndHide(float hideAfter) {
    Invoke("Grow", kGrowDelay, [this] { engine::tween::Scale(transform(), kGrowScale, kGrowTime); });
    Invoke("Hide", hideAfter, [this] { gameObject()->SetActive(false); });
}

void PackObject::FlyOut() {
    if (handRoot) {
        engine::tween::Kill(handRoot->transform());
        handRoot->SetActive(false);
    }
    auto fly = engine::tween::Move(transform(), DropPoint(), kFlyTime);
    fly->OnComplete([self = engine::Ref<PackObject>(this)] {
        if (self) self->PlayOutClip();
    });
    GrowAndHide(kHideAfterOpen);
}

void PackObject::DropTiles() {
    // The callback is moved out and onDrop cleared before the call, so a callback that starts the
    // next drop can store a new one without it being wiped.
    auto callback = std::move(onDrop);
    onDrop = nullptr;
    if (callback) callback();
}

bool PackObject::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "DropTiles") return false;
    DropTiles();
    return true;
}

void PackObject::Swipe(float time) {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        isSwiping = true;
        lastPointer = pointer;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        isSwiping = false;
        // Letting go before 0.6 runs the clip backwards at double speed, so from 0.5 it is shut
        // again in 0.25 seconds; the branch below stops it once its time is under 0.
        anim->SetFloat(kSpeedParameter, kRewindSpeed);
    } else if (time < 0.0f) {
        anim->SetFloat(kSpeedParameter, 0.0f);
    }
    if (!isSwiping) return;
    // Speed follows the pixels moved since the last frame: 25 to the right give 2.5, and 100 or
    // more give the cap of 10. Moving left is clamped to 0, which holds the clip still.
    anim->SetFloat(kSpeedParameter, std::clamp((pointer.x - lastPointer.x) / kSwipeDivisor, 0.0f, kMaxSwipeSpeed));
    lastPointer = pointer;
}

void PackObject::Update() {
    if (!isOpening || !anim) return;
    const float time = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Tested first because a fast swipe can step over the range from 0.6 to 1: at speed 10 a frame
    // of 0.05 seconds adds 0.5.
    if (time >= 1.0f) {
        if (uiRoot) uiRoot->SetActive(false);
        isOpening = false;
        engine::Debug::Log("Animation has finished playing");
        FlyOut();
    } else if (time < kAutoOpenTime) {
        Swipe(time);
    } else if (!isAutoOpened) {
        isAutoOpened = true;
        if (handRoot) handRoot->SetActive(false);
        // From here the pointer no longer counts, and the remaining 0.4 of the clip plays out in
        // about 0.4 seconds.
        anim->SetFloat(kSpeedParameter, 1.0f);
        BuildSound::Play("packbreak");
    }
}

} // namespace Game
