/*
 * Assembles a small playable block-building scene entirely from code. For each layout entry it
 * makes an inactive block template, a cube group template and a bar icon, then an authored shape
 * that refers to the block template. The build root stays inactive until all of these are wired;
 * activating it turns the shapes into blocks, and only then can the blocks be linked to the ones
 * they need.
 */
#include "game/build/MiniBuildScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "game/build/BlockDrag.h"
#include "game/build/BuildBlock.h"
#include "game/build/BuildRoot.h"
#include "game/build/CreateAndDragObject.h"
#include "game/build/CreateBlock.h"
#include "game/build/CubeGroup.h"
#include "game/build/PropLook.h"
#include "game/build/RotateOnSwipe.h"
#include "game/core/window/WindowBuilder.h"

#include <map>
#include <string>

namespace Game {

namespace {

using UI::WindowBuilder;

// Smaller than the one-unit cell, so the triggers of neighbouring cells leave a gap of 0.2 and a
// cell does not touch the block beside its own.
constexpr float kCellTrigger = 0.8f;
constexpr int kIgnoreRaycast = 2; // the pointer's ground ray passes through blocks and cells
constexpr float kIconSize = 180.0f;
constexpr float kIconGap = 220.0f;
constexpr float kBarY = -820.0f;
const engine::Vector3 kCameraPosition(0.0f, 13.0f, -11.0f);
const engine::Vector3 kCameraAngles(50.0f, 0.0f, 0.0f);
const engine::Vector3 kGroundSize(60.0f, 1.0f, 60.0f);
const engine::Color kGroundColour(0.55f, 0.75f, 0.45f, 1.0f);
const engine::Color kGhostColour(1.0f, 1.0f, 1.0f, 0.35f);
const engine::Color kBlockColours[] = {
    {0.9f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.45f, 0.9f, 1.0f}, {0.95f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.75f, 0.35f, 1.0f}};

void AddCameraAndGround() {
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    view->transform()->SetPosition(kCameraPosition);
    view->transform()->SetEulerAngles(kCameraAngles);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.75f, 0.85f, 0.95f, 1.0f);
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetEulerAngles(
        {50.0f, -30.0f, 0.0f});
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The plate's origin is its underside: lowered by its height of 1, with the collider centred
    // half a unit up, it spans y from -1 to 0. Its top therefore lies at y = 0, the level of the
    // layout's corners.
    ground->transform()->SetPosition({0.0f, -kGroundSize.y, 0.0f});
    PropLook::Box("Look", ground->transform(), kGroundSize, PropLook::Colour(kGroundColour));
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->center = {0.0f, kGroundSize.y / 2.0f, 0.0f};
    box->size = kGroundSize;
}

// One cube cell of a group: a trigger that finds the block below it.
engine::GameObject* CellTemplate(engine::Transform* templates, const engine::Color& colour) {
    engine::GameObject* cell = engine::GameObject::Create("Cell", templates);
    cell->layer = kIgnoreRaycast;
    PropLook::Box("Cube", cell->transform(), engine::Vector3(1.0f), PropLook::Colour(colour));
    auto* box = cell->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Raised by half a cell because the cell's origin is at its base; the trigger spans y from 0.1
    // to 0.9.
    box->center = {0.0f, 0.5f, 0.0f};
    box->size = engine::Vector3(kCellTrigger);
    // Kinematic, so the cell stays where its transform is put instead of falling under gravity.
    cell->AddComponent<engine::Rigidbody>()->isKinematic = true;
    cell->AddComponent<BlockDrag>()->box = box;
    return cell;
}

// Makes the cube group that an icon hands out. It shares its id and size with the block of the
// same layout entry, which is how the two are matched.
engine::GameObject* GroupTemplate(engine::Transform* templates, const MiniBuildScene::BlockLayout& layout,
                                  const engine::Color& colour) {
    engine::GameObject* group = engine::GameObject::Create("Group" + std::to_string(layout.id), templates);
    auto* cubes = group->AddComponent<CubeGroup>();
    cubes->blockID = layout.id;
    cubes->size = layout.size;
    // The cell is a sibling of the group under the templates, not its child, so a copy of the
    // group does not bring a stray cell along.
    cubes->cellTemplate = CellTemplate(templates, colour);
    cubes->modelRoot = engine::GameObject::Create("ModelRoot", group->transform())->transform();
    return group;
}

// The outlined block a cube group of its id fills, kept as a template.
BuildBlock* BlockTemplate(engine::Transform* templates, const MiniBuildScene::BlockLayout& layout) {
    engine::GameObject* object = engine::GameObject::Create("Block" + std::to_string(layout.id), templates);
    object->tag = "Block";
    object->layer = kIgnoreRaycast;
    const float side = static_cast<float>(layout.size);
    // No material is given here; the see-through ghost material is handed to the block through
    // transparentMat instead.
    engine::GameObject* look = PropLook::Box("Look", object->transform(), {side, 1.0f, side}, nullptr);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = {0.0f, 0.5f, 0.0f};
    auto* block = object->AddComponent<BuildBlock>();
    block->stage = layout.stage;
    block->box = box;
    block->transparentMat = PropLook::Colour(kGhostColour, "Transparent/Diffuse");
    auto* outline = look->AddComponent<engine::HighlightEffect>();
    outline->highlighted = true;
    // The highlight is already set up but its component is off, so enabling the component is
    // enough to show the outline.
    outline->SetEnabled(false);
    block->outline = outline;
    return block;
}

// The authored shape of the block, which its CreateBlock turns into a copy of the template.
void AuthoredBlock(BuildRoot& root, const MiniBuildScene::BlockLayout& layout, BuildBlock& blockTemplate) {
    engine::GameObject* creator =
        engine::GameObject::Create("CreateBlock" + std::to_string(layout.id), root.transform());
    auto* create = creator->AddComponent<CreateBlock>();
    create->blockID = layout.id;
    create->blockTemplate = &blockTemplate;
    // The corner is the centre of the corner cell, so the middle of the block lies (size - 1) / 2
    // further along x and z. Block 2, with 2 cells per side and its corner at (-3, 0, -2), is
    // centred at (-2.5, 0, -1.5); a block of one cell is not shifted.
    const float half = (static_cast<float>(layout.size) - 1.0f) / 2.0f;
    const float side = static_cast<float>(layout.size);
    engine::GameObject* shape =
        PropLook::Box("Shape", creator->transform(), {side, 1.0f, side}, PropLook::Colour(kGhostColour));
    shape->transform()->SetLocalPosition(layout.corner + engine::Vector3(half, 0.0f, half));
}

// The made blocks by id, each given the blocks it needs.
void LinkPrerequisites(BuildRoot& root, const std::vector<MiniBuildScene::BlockLayout>& layout) {
    std::map<int, BuildBlock*> byId;
    // Inactive children are searched too, so a block that is still hidden can be linked. If two
    // blocks shared an id, the later one found would take the entry.
    for (BuildBlock* block : root.gameObject()->GetComponentsInChildren<BuildBlock>(true)) byId[block->blockID] = block;
    // Both lookups throw when an id has no made block, so every id in the layout, including those
    // in the needs lists, must exist under the root.
    for (const auto& entry : layout)
        for (int need : entry.needs) byId.at(entry.id)->blocks.emplace_back(byId.at(need));
}

void AddIcon(BuildBlock& block, engine::Transform* bar, engine::GameObject* groupTemplate, int index, int count,
             const engine::Color& colour) {
    // Spreads the icons evenly around the middle of the bar. With 4 icons at a gap of 220 they
    // stand at x = -330, -110, 110 and 330.
    const float x = (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) / 2.0f) * kIconGap;
    engine::ui::Image* image =
        WindowBuilder::Panel("Icon" + std::to_string(index + 1), bar, {x, 0.0f}, {kIconSize, kIconSize}, colour);
    auto* icon = image->gameObject()->AddComponent<CreateAndDragObject>();
    icon->groupTemplate = groupTemplate;
    icon->image = image;
    // Icons start hidden; the block keeps the reference through which its icon can be shown later.
    image->gameObject()->SetActive(false);
    block.icon = icon;
}

} // namespace

const std::vector<MiniBuildScene::BlockLayout>& MiniBuildScene::Layout() {
    // Each row reads id, stage, cells per side, corner, needed ids. Blocks 1 and 2 form stage 1
    // and blocks 3 and 4 stage 2; in each stage the larger block needs the smaller one.
    static const std::vector<BlockLayout> layout = {{1, 1, 1, {2.0f, 0.0f, 1.0f}, {}},
                                                    {2, 1, 2, {-3.0f, 0.0f, -2.0f}, {1}},
                                                    {3, 2, 1, {0.0f, 0.0f, 3.0f}, {}},
                                                    {4, 2, 2, {2.0f, 0.0f, -3.0f}, {3}}};
    return layout;
}

BuildRoot* MiniBuildScene::Create() {
    AddCameraAndGround();
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    // Keeps the templates out of the scene: whatever is created below this object stays inactive
    // while it remains here.
    templates->SetActive(false);
    engine::GameObject* canvas = engine::GameObject::Create("MiniBuildUI");
    WindowBuilder::MakeWindowRoot(*canvas, 0, false);
    engine::Transform* bar = WindowBuilder::Rect("IconBar", canvas->transform(), {0.0f, kBarY}, {1000.0f, 220.0f});

    engine::GameObject* holder = engine::GameObject::Create("BuildRoot");
    // Must be inactive before the components are added, so that the root and its shapes do not
    // start with their fields half filled.
    holder->SetActive(false);
    auto* root = holder->AddComponent<BuildRoot>();
    root->uiRoot = bar->gameObject();
    root->rotateOnSwipe = holder->AddComponent<RotateOnSwipe>();
    const auto& layout = Layout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        // The palette repeats when there are more blocks than colours: a fifth block would get the
        // first colour again.
        const engine::Color& colour = kBlockColours[i % std::size(kBlockColours)];
        BuildBlock* blockTemplate = BlockTemplate(templates->transform(), layout[i]);
        // The icon has to be attached to the template before the holder is activated, since the
        // blocks are copied from it at that moment.
        AddIcon(*blockTemplate, bar, GroupTemplate(templates->transform(), layout[i], colour), static_cast<int>(i),
                static_cast<int>(layout.size()), colour);
        AuthoredBlock(*root, layout[i], *blockTemplate);
    }
    holder->SetActive(true); // the authored shapes become blocks
    // Has to follow the activation, because before it the root holds only authored shapes and the
    // lookups by id would find no blocks.
    LinkPrerequisites(*root, layout);
    return root;
}

} // namespace Game
