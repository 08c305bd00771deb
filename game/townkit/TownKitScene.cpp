/*
 * Sets up a playable demo town from code and runs it. Create registers the templates first, then
 * adds the services, resource stocks, HUD, level file, ground, hero, camera and light, with later
 * steps using earlier ones. Each frame Update adds production, handles a click on the ground and,
 * at a fixed frame interval, places a building by itself. Both ways of placing end in Place, which
 * picks the type, checks the price, sets the building down, marks its tiles for path finding,
 * assigns a worker, pays and saves.
 */
#include "game/townkit/TownKitScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/content/BrickMeshBuilder.h"
#include "game/content/ResourceMgr.h"
#include "game/townkit/BEAudioManager.h"
#include "game/townkit/BESetting.h"
#include "game/townkit/BETime.h"
#include "game/townkit/BEWorkerManager.h"
#include "game/townkit/KitXml.h"
#include "game/townkit/TBDatabase.h"
#include "game/townkit/TownLevelFile.h"
#include "game/townkit/TownResources.h"

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace BE {

namespace {

// Scales a brick mesh so that one stud pitch becomes one world unit, the size of a ground tile.
constexpr float kStudsPerTile = 1.0f / Game::BrickMeshBuilder::kPitch;
constexpr const char* kWorkerTemplate = "TownKit/Worker";
constexpr int kTownHallLevel = 1; // the demo town stays at its first level
constexpr int kSoundPlaced = 0;
constexpr int kSoundClick = 6;
// Indexed by the PayType value in PriceText, so the order must follow that enum.
constexpr const char* kPayNames[] = {"Gold", "Elixir", "Gems"};

// Text of the label rising from a new building: a price of 150 gold gives "-150 Gold", and no
// price gives "Free".
std::string PriceText(const BuildingDef& definition) {
    const auto [type, price] = definition.FirstPrice();
    if (type == PayType::None) return "Free";
    return "-" + std::to_string(price) + " " + kPayNames[static_cast<int>(type)];
}

// Nine colours picked by type number modulo nine, so type 9 looks like type 0 again.
constexpr engine::Color kTypeColours[] = {
    {0.8f, 0.15f, 0.15f}, {0.85f, 0.55f, 0.25f}, {0.6f, 0.6f, 0.6f},  {0.95f, 0.8f, 0.1f}, {0.7f, 0.2f, 0.8f},
    {0.9f, 0.9f, 0.5f},   {0.5f, 0.2f, 0.6f},    {0.2f, 0.2f, 0.25f}, {0.4f, 0.3f, 0.2f},
};

// The footprint and level count of each building type the catalogue resource lists.
struct CatalogueEntry {
    std::string name;
    int type;
    int columns;
    int rows;
    int levels;
};

// Parses the catalogue on its own because the templates are registered before Create adds the
// TBDatabase. A missing or unparsable resource gives an empty list; a faulty entry ends the read
// and keeps those before it.
std::vector<CatalogueEntry> ReadCatalogue() {
    std::vector<CatalogueEntry> entries;
    const engine::TextAsset* text = Game::ResourceMgr::LoadShared<engine::TextAsset>("Database");
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->text.data(), text->text.size())) return entries;
    try {
        for (const pugi::xml_node& type : document.child("Database").child("Building").children("BuildingType")) {
            const auto levels = std::distance(type.children("BuildingDef").begin(), type.children("BuildingDef").end());
            // The type number is the count of entries already held, so it starts at 0 and has no
            // gaps. It has to agree with the index in TBDatabase::Buildings.
            entries.push_back({KitXml::Text(type, "Name"), static_cast<int>(entries.size()), KitXml::Int(type, "TileX"),
                               KitXml::Int(type, "TileZ"), static_cast<int>(levels)});
        }
    } catch (const KitFileError&) {
        // the catalogue itself reports the fault when it loads
    }
    return entries;
}

// Meshes and materials of the kit's code-built templates, kept for the whole run.
class KitAssets {
public:
    // Returns one shared mesh per size, built on first request under a key such as "2x3x4". The
    // cache owns it, and its address stays the same as the map grows.
    static engine::Mesh* Brick(int columns, int rows, int plates) {
        auto& mesh = Meshes()[std::to_string(columns) + "x" + std::to_string(rows) + "x" + std::to_string(plates)];
        if (!mesh) mesh = Game::BrickMeshBuilder::Build({columns, rows, plates, true});
        return mesh.get();
    }
    // Shared in the same way, so changing a returned material recolours each object that uses it.
    // The key leaves out alpha: colours that differ just there get the material made first.
    static engine::Material* Colour(const engine::Color& colour) {
        auto& material =
            Materials()[std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b)];
        if (!material) {
            material = std::make_unique<engine::Material>("Standard");
            material->color = colour;
        }
        return material.get();
    }

private:
    static std::map<std::string, std::unique_ptr<engine::Mesh>>& Meshes() {
        static std::map<std::string, std::unique_ptr<engine::Mesh>> meshes;
        return meshes;
    }
    static std::map<std::string, std::unique_ptr<engine::Material>>& Materials() {
        static std::map<std::string, std::unique_ptr<engine::Material>> materials;
        return materials;
    }
};

// A brick of columns x rows tiles standing on the object's origin.
engine::GameObject* AddBrickLook(engine::GameObject& object, int columns, int rows, int plates,
                                 const engine::Color& colour) {
    engine::GameObject* look = engine::GameObject::Create("Look", object.transform());
    // The scale sits on the child, so the root and whatever else is attached to it stay unscaled.
    look->transform()->SetLocalScale(engine::Vector3(kStudsPerTile));
    look->AddComponent<engine::MeshFilter>()->sharedMesh = KitAssets::Brick(columns, rows, plates);
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(KitAssets::Colour(colour));
    return look;
}

} // namespace

void TownKitScene::RegisterTemplates() {
    engine::Resources::RegisterTemplate(kWorkerTemplate, [](engine::GameObject& root) {
        AddBrickLook(root, 1, 1, 2, engine::Color(0.1f, 0.4f, 0.9f));
        root.AddComponent<BEWorker>();
    });
    for (const TBDatabase::ArmyName& army : TBDatabase::kArmies) {
        for (int level = 1; level <= army.levels; ++level) {
            engine::Resources::RegisterTemplate(
                std::string("Prefabs/Army/") + army.name + "_" + std::to_string(level),
                [](engine::GameObject& root) { AddBrickLook(root, 1, 1, 2, engine::Color(0.5f, 0.3f, 0.1f)); });
        }
    }
    for (const CatalogueEntry& entry : ReadCatalogue()) {
        for (int level = 1; level <= entry.levels; ++level) {
            const std::string path = "Prefabs/Building/" + entry.name + "_" + std::to_string(level);
            // The entry and level are captured by value, so the builder does not depend on the
            // loop or its temporary list.
            engine::Resources::RegisterTemplate(path, [entry, level](engine::GameObject& root) {
                const engine::Color colour =
                    kTypeColours[static_cast<std::size_t>(entry.type) % std::size(kTypeColours)];
                // Height shows the level: level 1 is 3 plates tall, level 2 is 4.
                engine::GameObject* look = AddBrickLook(root, entry.columns, entry.rows, 2 + level, colour);
                auto* shape = look->AddComponent<engine::MeshCollider>();
                shape->sharedMesh = look->GetComponent<engine::MeshFilter>()->sharedMesh;
                shape->convex = true;
                auto* building = root.AddComponent<Building>();
                building->BricksID = entry.name;
                building->Type = entry.type;
                building->Level = level;
                building->tileSize = engine::Vector2(static_cast<float>(entry.columns), static_cast<float>(entry.rows));
            });
        }
    }
}

void TownKitScene::LoadLevel() {
    if (!levelFile->Load()) return;
    const std::string& name = levelFile->levelFileName;
    if (levelFile->firstRun) {
        engine::Debug::Log("level " + name + ": first run");
        return;
    }
    engine::Debug::Log("level " + name + ": " + std::to_string(levelFile->stepCount) + " steps done, " +
                       std::to_string(static_cast<long long>(BETime::timeAfterLastRun)) + " s away");
}

TownKitScene* TownKitScene::Create(int workerCount, bool encipherLevel) {
    RegisterTemplates();
    engine::GameObject* root = engine::GameObject::Create("TownKit");
    root->AddComponent<BETime>();
    root->AddComponent<BESetting>();
    auto* database = root->AddComponent<TBDatabase>();
    // Sound ids are indexes into this list, so it must reach the highest id used; the slots
    // between the two filled here stay empty.
    database->audioClip.resize(kSoundClick + 1);
    database->audioClip[kSoundPlaced] = Game::ResourceMgr::LoadShared<engine::AudioClip>("Sounds/item_appear_1");
    database->audioClip[kSoundClick] = Game::ResourceMgr::LoadShared<engine::AudioClip>("Sounds/open_UI");
    auto* audio = root->AddComponent<BEAudioManager>();
    audio->AudioSourceBGM = engine::GameObject::Create("Music", root->transform())->AddComponent<engine::AudioSource>();
    audio->AudioSourceBGM->clip = Game::ResourceMgr::LoadShared<engine::AudioClip>("Sounds/game1");
    audio->AudioSourceBGM->loop = true;
    audio->AudioSourceBGM->playOnAwake = false;
    TownResources::Gold.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, kStockMax, kStartGold);
    TownResources::Elixir.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, kStockMax, kStartGold);
    TownResources::Gem.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, kStockMax, kStartGems);
    auto* scene = root->AddComponent<TownKitScene>();
    scene->hud = TownKitHud::Create();
    scene->levelFile = root->AddComponent<TownLevelFile>();
    for (int type = 0; type < TBDatabase::GetBuildingTypeCount(); ++type) scene->buildingTypes.push_back(type);
    // Set before LoadLevel so that the setting is in place when the file is read.
    scene->levelFile->encipherLevelFile = encipherLevel;
    scene->LoadLevel();
    scene->MakeGround(workerCount);
    scene->MakeHero();

    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    auto* camera = view->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.45f, 0.65f, 0.9f);
    view->transform()->SetPosition(engine::Vector3(0.0f, 18.0f, -15.0f));
    view->transform()->LookAt(engine::Vector3(0.0f));
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetEulerAngles(
        engine::Vector3(50.0f, -30.0f, 0.0f));
    return scene;
}

void TownKitScene::MakeHero() {
    // The patrol square lies 2 units inside the grid's edge: a side of 20 would put the corners at
    // 8 and -8.
    const float corner = static_cast<float>(kGridSide) * 0.5f - 2.0f;
    const engine::Vector3 corners[] = {
        {-corner, 0.0f, -corner}, {corner, 0.0f, -corner}, {corner, 0.0f, corner}, {-corner, 0.0f, corner}};
    std::vector<engine::Ref<HeroPathPoint>> markers;
    for (const engine::Vector3& at : corners) {
        engine::GameObject* marker = engine::GameObject::Create("HeroPoint");
        marker->transform()->SetPosition(at);
        marker->AddComponent<engine::BoxCollider>()->isTrigger = true;
        markers.emplace_back(marker->AddComponent<HeroPathPoint>());
    }
    // Needs the finished marker list, hence a second loop. The corners are stored in order round
    // the square, so the links follow its sides and not its diagonals. For corner 0 they are 1 and
    // (0 + 4 - 1) % 4 = 3; adding the size first keeps the unsigned index from wrapping below
    // zero.
    for (std::size_t i = 0; i < markers.size(); ++i) // each corner leads to its two neighbours
        markers[i]->pointList = {markers[(i + 1) % markers.size()], markers[(i + markers.size() - 1) % markers.size()]};

    engine::GameObject* object = engine::GameObject::Create("Hero");
    AddBrickLook(*object, 1, 1, 5, engine::Color(0.9f, 0.1f, 0.1f));
    object->AddComponent<engine::SphereCollider>()->center = engine::Vector3(0.0f, 0.5f, 0.0f);
    auto* body = object->AddComponent<engine::Rigidbody>();
    // AddBrickLook gives the floor no collider, so with gravity on nothing made here would hold
    // the hero up.
    body->useGravity = false;
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    hero = object->AddComponent<Game::HeroBehavior>();
    hero->pathList = markers;
    hero->SetPathPoint(0, 0.0f);
}

void TownKitScene::MakeGround(int workerCount) {
    engine::GameObject* object = engine::GameObject::Create("Ground");
    object->SetActive(false); // the cells are made on activation, once the grid size is set
    ground = object->AddComponent<BEGround>();
    ground->GridSize = engine::Vector2(static_cast<float>(kGridSide));
    ground->UnitSize = engine::Vector2(1.0f);
    ground->trDecoRoot = engine::GameObject::Create("Deco", object->transform())->transform();
    ground->AStar = object->AddComponent<BEAStar>();
    ground->AStar->Init(kGridSide, kGridSide, 1.0f);
    object->SetActive(true);

    engine::GameObject* floor = engine::GameObject::Create("Floor", object->transform());
    // The floor brick is one plate thick and stands on its origin; lowering it by that thickness
    // brings its top to the ground's zero height, where buildings stand.
    floor->transform()->SetLocalPosition(
        engine::Vector3(0.0f, -Game::BrickMeshBuilder::kPlateHeight * kStudsPerTile, 0.0f));
    AddBrickLook(*floor, kGridSide, kGridSide, 1, engine::Color(0.3f, 0.65f, 0.3f));

    engine::GameObject* units = engine::GameObject::Create("Units");
    ground->WorkerManager = units->AddComponent<BEWorkerManager>();
    ground->WorkerManager->AStar = ground->AStar;
    ground->WorkerManager->prefWorker = Game::ResourceMgr::LoadShared<engine::GameObject>(kWorkerTemplate);
    ground->WorkerManager->trUnitRoot = units->transform();
    ground->WorkerManager->CreateWorker(workerCount);
}

// Gives each tile under the building the state in the path finder's map. A building at (3, 5) of
// size 2 x 1 covers (3, 5) and (4, 5). Tiles past the far edges are skipped; the near edges are
// not tested, so tilePos must not be negative.
void TownKitScene::SetTiles(const Building& building, int state) {
    for (int row = 0; row < static_cast<int>(building.tileSize.y); ++row) {
        for (int column = 0; column < static_cast<int>(building.tileSize.x); ++column) {
            const int x = static_cast<int>(building.tilePos.x) + column, y = static_cast<int>(building.tilePos.y) + row;
            if (x < ground->AStar->width && y < ground->AStar->height) ground->AStar->SetTileMode(x, y, state);
        }
    }
}

// Takes types in turn, going on after the last one tried, for at most one full round. With three
// types and nextType_ at 4 it tries 1, 2, then 0. A type passes when the level required at its
// present building count is exactly the town hall's. With no match, or no ground, the answer is
// -1.
int TownKitScene::NextAllowedType() {
    for (std::size_t tried = 0; ground && tried < buildingTypes.size(); ++tried) {
        const int type = buildingTypes[nextType_++ % buildingTypes.size()];
        const BuildingType* found = TBDatabase::GetBuildingType(type);
        if (found && found->GetRequiredLevel(ground->GetBuildingCount(type)) == kTownHallLevel) return type;
    }
    return -1;
}

Building* TownKitScene::PlaceBuilding() {
    return Place([this](Building& building) { return ground->MoveToVacantTilePos(building); });
}

// The position is in the ground's local space. An occupied spot fails the placing; no other spot
// is searched for.
Building* TownKitScene::PlaceBuildingAt(const engine::Vector3& position) {
    return Place([this, position](Building& building) {
        const engine::Vector2 tile = ground->GetTilePos(position, building.tileSize);
        if (!ground->IsVacant(tile, building.tileSize)) return false;
        building.tilePos = tile;
        ground->Move(building.gameObject(), tile, building.tileSize);
        return true;
    });
}

// Runs the checks that can refuse before it pays, so a refusal costs nothing. A type of -1 finds
// no definition and ends here too. The turn taken in NextAllowedType is still used up, so the next
// call goes on to another type.
Building* TownKitScene::Place(const std::function<bool(Building&)>& setDown) {
    const int type = NextAllowedType();
    const BuildingDef* definition = TBDatabase::GetBuildingDef(type, 1);
    if (!definition) return nullptr;
    const auto [payType, price] = definition->FirstPrice();
    if (payType != PayType::None && !definition->ShowPriceAffordable(nullptr)) return nullptr;
    Building* building = ground->BuildingAdd(definition->prefab.get());
    if (!building) return nullptr;
    if (!setDown(*building)) {
        // BuildingAdd has already put the building on the ground, so it must be taken off again
        // before its object is destroyed.
        ground->BuildingRemove(*building);
        engine::Object::Destroy(building->gameObject());
        return nullptr;
    }
    building->Landed = true;
    ground->OccupySet(*building);
    SetTiles(*building, 1);
    // The workers hear of the changed tiles before one is assigned, so the map already includes
    // this building.
    ground->WorkerManager->OnTileInfoChanged();
    ground->WorkerManager->SetWorker(building);
    if (payType != PayType::None) TownResources::Stock(payType).AddToTarget(-price);
    BEAudioManager::SoundPlay(kSoundPlaced);
    hud->ShowBuilding(*building, TBDatabase::GetBuildingName(type), PriceText(*definition));
    ++placedCount;
    // The count must be stored before Save for the file to include this building.
    levelFile->stepCount = placedCount;
    levelFile->Save();
    engine::Debug::Log("placed building " + std::to_string(placedCount) + " (type " + std::to_string(building->Type) +
                       ") at (" + std::to_string(static_cast<int>(building->tilePos.x)) + ", " +
                       std::to_string(static_cast<int>(building->tilePos.y)) + ")");
    return building;
}

// Frees workers that have arrived and are working, so that the placing that follows in Update can
// find an idle one. Workers in other states keep their task.
void TownKitScene::ReleaseWorkers() {
    for (const engine::Ref<BEWorker>& worker : ground->WorkerManager->workers) {
        if (!worker || worker->state != WorkerState::Work) continue;
        worker->SetWork(nullptr);
        worker->SetState(WorkerState::Idle);
    }
}

// Uses the first level's rate for each type, as Place builds just that level. A rate of 2 with
// three such buildings and a frame of 0.5 adds 2 * 0.5 * 3 = 3. Products other than gold and
// elixir add nothing.
void TownKitScene::Produce() {
    for (int type = 0; type < TBDatabase::GetBuildingTypeCount(); ++type) {
        const BuildingDef* definition = TBDatabase::GetBuildingDef(type, 1);
        const int count = ground->GetBuildingCount(type);
        if (!definition || count == 0) continue;
        const float amount = definition->ProductionRate * BETime::deltaTime * static_cast<float>(count);
        if (definition->eProductionType == PayType::Gold) TownResources::Gold.AddToTarget(amount);
        if (definition->eProductionType == PayType::Elixir) TownResources::Elixir.AddToTarget(amount);
    }
}

void TownKitScene::PlaceAtPointer() {
    const engine::Camera* camera = engine::Camera::main();
    // Without the pointer test, pressing a HUD button would also place a building behind it.
    if (!camera || engine::ui::EventSystem::current().IsPointerOverGameObject()) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // This also keeps the division below from meeting a zero slope.
    if (ray.direction.y >= 0.0f) return; // not toward the ground
    // The distance at which the ray reaches world height 0: from height 18 with a slope of -0.6 it
    // is 30.
    const engine::Vector3 floor = ray.GetPoint(-ray.origin.y / ray.direction.y);
    PlaceBuildingAt(ground->transform()->InverseTransformPoint(floor));
}

void TownKitScene::Update() {
    Produce();
    if (engine::Input::GetMouseButtonDown(0)) PlaceAtPointer();
    // With an interval of 60 the automatic placing runs on frames 60, 120 and so on. The interval
    // must not be 0, since it is the divisor.
    if (++frames_ % placeEveryFrames != 0) return;
    ReleaseWorkers();
    PlaceBuilding();
}

} // namespace BE
