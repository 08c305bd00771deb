/*
 * Registers a template for each brick row and for the model hierarchy, and builds a brick's object
 * tree from its shape in studs and plates. RegisterAll passes each row to RegisterBrick, which
 * stores the shape and binds the row's path to BuildBrick. BuildBrick then assembles mesh, contact
 * box, effects, body and animator, and hands the parts to the BE::Building component on the root,
 * through which other code reaches them.
 */
#include "game/build/BrickTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/build/Bricks.h"
#include "game/build/BuildStage.h"
#include "game/build/Building.h"
#include "game/build/BuildingBox.h"
#include "game/build/GroupRoot.h"
#include "game/build/ModelTemplateTypes.h"
#include "game/build/PackObject.h"
#include "game/build/StageRoot.h"
#include "game/build/TilesIcon.h"
#include "game/content/BrickShapes.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/effects/EffectEmitters.h"
#include "game/tables/TableMgr.h"

#include <algorithm>

namespace Game {

namespace {

constexpr const char* kDefaultMaterial = "Materials/Color_194";
constexpr const char* kLandState = "correctpoint";

BrickShape ShapeOf(const Bricks_TableItem& row) { return {row.width, row.length, row.height, row.studs != 0}; }

// Turns studs and plates into model units. A shape 2 studs wide, 4 long and 3 plates high gives
// (2, 1.2, 4).
engine::Vector3 SizeOf(const BrickShape& shape) {
    return {shape.widthStuds * BrickTemplates::kStudSize, shape.heightPlates * BrickTemplates::kPlateSize,
            shape.lengthStuds * BrickTemplates::kStudSize};
}

// A short press of the brick into place, back to full size.
engine::AnimatorControllerPtr LandController() {
    // Built on the first call and shared by every brick after that, so a change to the controller
    // reaches them all.
    static const engine::AnimatorControllerPtr controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = kLandState;
        clip->length = 0.3f;
        for (auto axis : {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleY,
                          engine::AnimatedProperty::LocalScaleZ}) {
            engine::AnimationCurve curve;
            // The scale dips from 1 to 0.92 at 0.1 s and is back at 1 by 0.3 s, the clip's length.
            // The last key has to be 1, or the brick would stay shrunken after landing.
            curve.AddKey(0.0f, 1.0f);
            curve.AddKey(0.1f, 0.92f);
            curve.AddKey(0.3f, 1.0f);
            clip->curves.push_back({"", axis, curve});
        }
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "Brick";
        engine::AnimatorState state;
        state.name = kLandState;
        state.clip = clip;
        built->states.push_back(state);
        return built;
    }();
    return controller;
}

engine::GameObject* Child(engine::GameObject& parent, const char* name, const engine::Vector3& position) {
    engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
    child->transform()->SetLocalPosition(position);
    return child;
}

engine::GameObject* Effect(engine::GameObject& parent, const char* name, const engine::Vector3& position,
                           engine::ParticleSystem* (*emitter)(engine::GameObject&)) {
    engine::GameObject* effect = Child(parent, name, position);
    emitter(*effect);
    // The emitter is set up first and the object then switched off, so the effect stays hidden
    // until its brick activates it.
    effect->SetActive(false);
    return effect;
}

void RegisterBrick(const Bricks_TableItem& row) {
    const BrickShape shape = ShapeOf(row);
    // The shape is stored before the early return, so it is known even for a row with no path or
    // with a path that already has a template. When two rows share a path, the first one
    // registered supplies the template. The id and shape are copied into the callback, which
    // therefore does not depend on the row.
    BrickShapes::Register(row.id, shape);
    if (row.prefab.empty() || engine::Resources::HasTemplate(row.prefab)) return;
    engine::Resources::RegisterTemplate(
        row.prefab, [id = row.id, shape](engine::GameObject& root) { BrickTemplates::BuildBrick(root, id, shape); });
}

template <class T>
void RegisterMarker(const char* path) {
    // A path that already has a template keeps it. The template made here is a bare object with
    // the one component T.
    if (!engine::Resources::HasTemplate(path))
        engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) { root.AddComponent<T>(); });
}

} // namespace

std::string BrickTemplates::StickerPath(const std::string& designId) {
    // One character outside 0 to 9 is enough: "3068bp01" gives "Materials/Sticker_3068bp01", while
    // "3001" gives an empty path and BuildBrick loads no sticker.
    const bool printed = std::any_of(designId.begin(), designId.end(), [](char c) { return c < '0' || c > '9'; });
    return printed ? "Materials/Sticker_" + designId : std::string();
}

void BrickTemplates::BuildBrick(engine::GameObject& root, const std::string& designId, const BrickShape& shape) {
    const engine::Vector3 size = SizeOf(shape);
    // The root lies at the centre of the brick's underside, so the middle is half the height up:
    // 0.6 for a brick of 3 plates.
    const engine::Vector3 middle(0.0f, size.y / 2.0f, 0.0f);
    auto* brick = root.AddComponent<BE::Building>();
    if (const std::string sticker = StickerPath(designId); !sticker.empty())
        ResLoadMgr::LoadOnce<engine::Material>(sticker,
                                               [brick](engine::Material* print) { brick->stickerMat = print; });

    engine::GameObject* centre = Child(root, "goCenter", {});
    // The mesh is modelled with kPitch units to a stud. This scale brings it to kStudSize, the
    // unit that the contact box and the points below are measured in.
    centre->transform()->SetLocalScale(engine::Vector3(kStudSize / BrickMeshBuilder::kPitch));
    engine::GameObject* mesh = Child(*centre, "mesh", {});
    engine::Mesh* brickMesh = ResourceMgr::LoadShared<engine::Mesh>(BrickShapes::MeshPath(designId));
    mesh->AddComponent<engine::MeshFilter>()->sharedMesh = brickMesh;
    // Every brick starts with this shared material; BrickFactory::ApplyMaterial can put the colour
    // in its place.
    mesh->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        ResourceMgr::LoadShared<engine::Material>(kDefaultMaterial)};
    auto* collider = mesh->AddComponent<engine::MeshCollider>();
    collider->sharedMesh = brickMesh;
    collider->convex = true;

    engine::GameObject* point = Child(root, "modelPoint", middle);
    engine::GameObject* boxes = Child(root, "boxRoot", {});
    engine::GameObject* box = Child(*boxes, "box", middle);
    auto* contact = box->AddComponent<engine::BoxCollider>();
    contact->isTrigger = true;
    // For a brick of 2 by 4 studs and 3 plates, of size (2, 1.2, 4), the box is (1.9, 1.3, 3.9).
    // Bricks stacked on each other overlap by 0.1, while side neighbours keep a gap of 0.1.
    contact->size = engine::Vector3(size.x - kBoxInset, size.y + 2.0f * kBoxOverlap, size.z - kBoxInset);
    // The link back to the brick lets code that meets this box find the brick it belongs to.
    box->AddComponent<BuildingBox>()->building = brick;

    brick->goCenter = centre;
    brick->modelPoint = point;
    brick->boxRoot = boxes;
    brick->pushEff = Effect(root, "pushEff", middle, &EffectEmitters::BrickPush);
    brick->correctEff =
        Effect(root, "correctEff", middle + engine::Vector3(0.0f, 0.5f, 0.0f), &EffectEmitters::BrickCorrect);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = LandController();
    // Left disabled, so the animator does not drive the root's scale until it is switched on to
    // play the landing.
    animator->SetEnabled(false);
    brick->buildAnim = animator;
}

void BrickTemplates::RegisterAll(TableMgr& tables) {
    ModelTemplateTypes::Register();
    for (const Bricks_TableItem* row : tables.bricksTable.Items()) RegisterBrick(*row);
    RegisterMarker<Bricks>("Buildings/Bricks");
    RegisterMarker<GroupRoot>("Prefabs/Buildings/GroupRoot");
    RegisterMarker<StageRoot>("Prefabs/Buildings/StageRoot");
    RegisterMarker<BE::BuildStage>("Prefabs/Buildings/StepRoot");
    BE::TilesIcon::RegisterTemplate();
    PackObject::RegisterTemplate();
}

} // namespace Game
