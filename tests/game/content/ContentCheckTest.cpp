/*
 * Gathers resource paths named by tables, templates and code, loads each through the resource
 * manager and reports those that fail. NamedResources turns table rows and fixed names into one
 * flat list, Loads picks the loading call by kind, and Missing joins the failures with what the
 * log reports. The same list is walked with hot update off and on, the latter after packages are
 * built from the content folder. Tables must be loaded and templates registered before the walk,
 * which the fixture's constructor takes care of.
 */
#include "engine/assets/AssetPackage.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "game/build/BrickTemplates.h"
#include "game/build/SceneTown.h"
#include "game/collection/FinishTalkUI.h"
#include "game/collection/SetBoxDisplay.h"
#include "game/collection/ThemeItemUI.h"
#include "game/content/PackageBuilder.h"
#include "game/content/PackageLibrary.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/SetBoxArt.h"
#include "tests/game/content/ContentFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace Game {
namespace {

namespace fs = std::filesystem;

// Decides how a path is read. Sprite, material and template entries hold a full path, the two
// atlas kinds hold just the sprite's name inside the Icon or SetIcon atlas, and a clip is named
// without the Sounds folder, which Loads puts in front.
enum class Kind {
    Sprite,
    IconSprite,
    SetIconSprite,
    Material,
    Template,
    Clip
};

// One resource that a table, a template or the code names, and who names it.
struct Named {
    // Label put before the path in the failure text, so that a missing resource can be traced to
    // the column or code that names it.
    std::string source;
    Kind kind;
    std::string path;
};

// The clips the code plays by name; families of numbered clips are spelled out below.
const char* const kClips[] = {
    "AllDone",         "BoxDisappear", "CardAppear",     "CardInBox",     "Consume _Energy", "DropCardBox",
    "GetReward",       "OpenCardBox",  "RewardFromBox",  "SetAppear",     "UpdateStore",     "add_gem",
    "allCollection",   "brick_appear", "celebrate_boom", "click",         "collectTips",     "collectTipsAppear",
    "complete_appear", "correctpoint", "dianzan",        "dianzan_all",   "get_gem",         "great",
    "icon_appear",     "levelUP",      "mapclose",       "newCollection", "open_UI",         "pack_appear",
    "packbreak",       "packdrop",     "page",           "page_close",    "progress_UP",     "progress_UP1",
    "spin2",           "spin_last",    "turnaround",     "turnpexo"};

// Builds the list afresh from the loaded tables. Duplicates are kept, so a path named by two rows
// is loaded and reported twice, and an empty table adds nothing. The order is fixed by the loops
// below, and the test that removes files relies on it.
std::vector<Named> NamedResources(TableMgr& tables) {
    std::vector<Named> names;
    auto add = [&](const std::string& source, Kind kind, const std::string& path) {
        // An empty cell means that the row names no resource, so it is skipped instead of being
        // reported as missing.
        if (!path.empty()) names.push_back({source, kind, path});
    };
    for (auto* row : tables.materialsTable.Items()) add("Materials.prefab", Kind::Material, row->prefab);
    for (auto* row : tables.bricksTable.Items()) {
        add("Bricks.prefab", Kind::Template, row->prefab);
        add("Bricks sticker", Kind::Material, BrickTemplates::StickerPath(row->id));
    }
    for (auto* row : tables.modelTable.Items()) {
        add("Model.model", Kind::Template, row->model);
        // These paths are asked of the classes that define them instead of being spelled out
        // again, so a change of the naming rule there is followed here.
        add("set box prop", Kind::Template, SetBoxDisplay::BoxPath(row->id));
        add("set box picture", Kind::Sprite, UI::SetBoxArt::UiBoxTexturePath(row->id));
        add("SetIcon atlas", Kind::SetIconSprite, std::to_string(row->id));
    }
    for (auto* row : tables.themeTable.Items()) {
        add("theme icon", Kind::Sprite, UI::ThemeItemUI::IconPath(*row));
        // Two backdrop materials per theme: id 3 gives Mat_Theme3 and Mat_Theme3_1.
        add("theme backdrop", Kind::Material, engine::Format("ThemeSceneBgMaterial/Mat_Theme{0}", row->id));
        add("theme backdrop", Kind::Material, engine::Format("ThemeSceneBgMaterial/Mat_Theme{0}_1", row->id));
        for (const RewardItem& reward : row->rewardList)
            add("series reward icon", Kind::IconSprite, PlayerMgr::GetItemIconName(reward.itemType));
    }
    // Seven tables share one row type, so a single loop covers them and the table's file name
    // tells them apart in the label.
    Table<PlayerImage_TableItem>* avatars[] = {&tables.playerIconTable,       &tables.playerBannerTable,
                                               &tables.playerBackgroundTable, &tables.inGameDrawingTable,
                                               &tables.inGameEffectTable,     &tables.inGameDesktopTable,
                                               &tables.inGameTrayTable};
    for (auto* table : avatars)
        for (auto* row : table->Items()) add(table->FileName() + ".image", Kind::Sprite, row->image);
    // The bound is fixed here: an item type numbered above 37 gets into the list only through a
    // theme's reward list.
    for (int type = 1; type <= 37; ++type)
        add("item icon", Kind::IconSprite, PlayerMgr::GetItemIconName(static_cast<ItemType>(type)));
    for (auto* row : tables.modelTripTable.Items()) {
        add("ModelTrip.pic", Kind::Sprite, row->pic);
        // The zero belongs to the format text and is not padding: token 5 gives UI_Puzzle05, while
        // 12 would give UI_Puzzle012.
        add("ModelTrip token", Kind::IconSprite, engine::Format("UI_Puzzle0{0}", row->token));
    }
    for (auto* row : tables.spinInfoTable.Items()) {
        add("SpinInfo.buttonIcon", Kind::IconSprite, row->buttonIcon);
        for (const std::string& icon : row->rewardIconList) add("SpinInfo.rewardIcon", Kind::Sprite, icon);
    }
    for (auto* row : tables.battlePassInfoTable.Items()) {
        add("BattlePassInfo.coin", Kind::IconSprite, row->coin);
        add("BattlePassInfo.buttonIcon", Kind::IconSprite, row->buttonIcon);
    }
    // For a set reward the count serves as the number in the picture's name, not as an amount:
    // count 1002 asks for UI_DailyAD_1002. Other reward types in this table name no picture.
    for (auto* row : tables.dailyAdSetTable.Items())
        for (const RewardItem& reward : row->rewardList)
            if (reward.itemType == ItemType::SET)
                add("DailyFreeSet picture", Kind::Sprite,
                    engine::Format("Textures/DailyFreeSet/UI_DailyAD_{0}", reward.count));
    for (auto* row : tables.dialogueTable.Items()) add("Dialogue.sound", Kind::Clip, row->sound);
    for (const char* clip : kClips) add("sound", Kind::Clip, clip);
    for (const char* skin : {"Button", "Panel"}) add("window skin", Kind::Sprite, UI::WindowBuilder::SkinPath(skin));
    // Counts from zero, unlike the numbered families below, so the last clip is build_ followed by
    // kLandSounds - 1.
    for (int i = 0; i < BE::SceneTown::kLandSounds; ++i)
        add("landing sound", Kind::Clip, engine::Format("build_{0}", i));
    for (int i = 1; i <= 4; ++i) add("build music", Kind::Clip, engine::Format("game{0}", i));
    for (int i = 1; i <= 2; ++i) add("home music", Kind::Clip, engine::Format("Trip{0}", i));
    for (int i = 1; i <= 3; ++i) add("like sound", Kind::Clip, engine::Format("dianzan_text{0}", i));
    for (int i = 1; i <= UI::FinishTalkUI::kThumbSounds; ++i)
        add("thumb sound", Kind::Clip, engine::Format("dianzan{0}", i));
    for (int i = 1; i <= 7; ++i) add("reward sound", Kind::Clip, engine::Format("item_appear_{0}", i));
    return names;
}

// Checks every named resource through the resource manager, with hot update off or on (the
// game's packages built from the same folder and served as shipped).
class ContentCheckTest : public Testing::ContentFixture {
protected:
    // The content directory is process-wide, so the starting value is kept for the destructor to
    // put back after a test has pointed it elsewhere.
    ContentCheckTest() : shipped(engine::Resources::contentDirectory()) {
        // The tables come first, since both the brick templates and the box templates below are
        // made from their rows.
        tables.LoadTables(tables.GetTableList());
        BrickTemplates::RegisterAll(tables);
        // One box template per model row, matching the box path that NamedResources lists for the
        // same row.
        for (auto* row : tables.modelTable.Items()) SetBoxDisplay::EnsureBoxTemplate(row->id);
    }
    ~ContentCheckTest() override { engine::Resources::SetContentDirectory(shipped); }

    // Tells whether the loading call for this kind gave anything back. A template is instantiated
    // instead of loaded, and the copy is destroyed at once so that copies do not pile up while the
    // list is walked.
    bool Loads(const Named& name) {
        switch (name.kind) {
        case Kind::Sprite:
            return resources.LoadAsset<engine::Sprite>(name.path) != nullptr;
        case Kind::IconSprite:
            return resources.GetAtlasSprite("Icon", name.path) != nullptr;
        case Kind::SetIconSprite:
            return resources.GetAtlasSprite("SetIcon", name.path) != nullptr;
        case Kind::Material:
            return resources.LoadAsset<engine::Material>(name.path) != nullptr;
        case Kind::Clip:
            return resources.LoadAsset<engine::AudioClip>("Sounds/" + name.path) != nullptr;
        case Kind::Template:
            if (engine::GameObject* copy = resources.InstantiateUnder(name.path, nullptr)) {
                resources.DestroyInstance(copy, true);
                return true;
            }
            return false;
        }
        // Reached only with a value outside the enumeration, since each case above returns.
        return false;
    }
    // "source: path" of every named resource that does not load, and every load the log reports missing.
    std::vector<std::string> Missing() {
        // Capture has to start before the first load. A template may come back as an object
        // although a part it asks for is absent, and such a gap can reach the result only through
        // the log.
        engine::Debug::LogCapture log;
        std::vector<std::string> missing;
        for (const Named& name : NamedResources(tables))
            if (!Loads(name)) missing.push_back(name.source + ": " + name.path);
        for (const auto& entry : log.entries())
            if (entry.message.find("Load Not Exist Resource File") != std::string::npos)
                missing.push_back(entry.message);
        return missing;
    }
    // Packs the content folder's resources and serves every package as shipped, as offline play does.
    void HotUpdateOn() {
        // The packages are written under the test engine's data path, away from the content folder
        // they are built from.
        const std::string out = engine.dataPath() + "/Packages";
        // A result above zero is required, so a build that packs nothing stops here instead of
        // leaving an empty set of packages to be served.
        ASSERT_GT(PackageBuilder(tables).Build(engine::Resources::contentDirectory() + "/Resources", out), 0);
        // Each entry in the built CommonRes folder is taken as one package and gives the package
        // its name.
        for (const auto& entry :
             fs::directory_iterator(out + "/PC/" + HotUpdateConfig::GetResVersion() + "/CommonRes")) {
            const std::string name = entry.path().filename().string();
            engine::AssetPackage& package = engine::AssetPackage::FindOrCreate(name);
            engine::AssetPackage::InitParameters params;
            params.shippedFolder = HotUpdateConfig::GetPackageFolder(out, name, true);
            ASSERT_TRUE(package.Initialize(params)->Succeeded()) << name;
            auto version = package.RequestPackageVersion(60.0f);
            // The manifest update needs the text of the version request, so && keeps it from
            // running when that request failed.
            ASSERT_TRUE(version->Succeeded() && package.UpdatePackageManifest(version->Text(), 60.0f)->Succeeded());
        }
        // Takes the place of the fake library that the base fixture installed. The flag goes up
        // last, once the packages have their manifests and one is selected.
        IAssetPackageLibrary::Install(std::make_shared<PackageLibrary>());
        packages.UseTemplatePackage();
        HotUpdateConfig::hotUpdate = true;
    }

    std::string shipped;
    TableMgr tables;
};

TEST_F(ContentCheckTest, EveryNamedResourceLoadsWithHotUpdateOff) {
    const std::vector<std::string> missing = Missing();
    // Adds one failure per path instead of stopping at the first, so a single run names them all.
    for (const std::string& name : missing) ADD_FAILURE() << name;
}

TEST_F(ContentCheckTest, EveryNamedResourceLoadsWithHotUpdateOn) {
    HotUpdateOn();
    const std::vector<std::string> missing = Missing();
    for (const std::string& name : missing) ADD_FAILURE() << name;
}

// Fails when two different clip names hold identical bytes. If page and spin2 had equal files and
// no dialogue row named either, page would be stored first, as it stands earlier in kClips, and
// spin2 would be reported as sounding as page.
TEST_F(ContentCheckTest, EveryNamedClipSoundsItsOwn) {
    std::map<std::string, std::string> clipOf; // file bytes -> the first clip name with them
    for (const Named& name : NamedResources(tables)) {
        if (name.kind != Kind::Clip) continue;
        // A stream that could not be opened yields no bytes, so the assertion below catches an
        // absent file as well as an empty one.
        std::ifstream file(engine::Resources::FindFile("Sounds/" + name.path), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        ASSERT_FALSE(bytes.empty()) << name.path;
        const auto [first, fresh] = clipOf.emplace(bytes, name.path);
        // A name may come up twice, say from a dialogue row and from kClips. It then finds its own
        // entry and passes.
        EXPECT_TRUE(fresh || first->second == name.path) << name.path << " sounds as " << first->second;
    }
}

// The side borders must leave a middle column to stretch. With a width of 40, borders of 12 and 12
// leave 16 and pass, while 20 and 20 leave none and fail the strict comparison.
TEST_F(ContentCheckTest, TheWindowSkinsAreNineSliced) {
    for (const char* skin : {"Button", "Panel"}) {
        const auto* sprite = engine::Resources::Load<engine::Sprite>(UI::WindowBuilder::SkinPath(skin));
        ASSERT_NE(sprite, nullptr) << skin;
        EXPECT_GT(sprite->border().x, 0) << skin;
        EXPECT_LT(sprite->border().x + sprite->border().z, sprite->rect().width) << skin;
    }
}

// Shows that the check can fail at all, by thinning out a copy of the content so that the real
// folder is left as it was.
TEST_F(ContentCheckTest, AResourceRemovedFromTheContentIsListed) {
    const fs::path copy = engine.dataPath() + "/content";
    fs::create_directories(copy);
    fs::copy(shipped + "/Resources", copy / "Resources", fs::copy_options::recursive);
    // One clip and one atlas picture go, so both LoadAsset and GetAtlasSprite are seen to report a
    // gap.
    fs::remove(copy / "Resources/Sounds/build_4.wav");
    fs::remove(copy / "Resources/Atlas/SetIcon/1002.png");
    engine::Resources::SetContentDirectory(copy.string());
    const std::vector<std::string> missing = Missing();
    // The comparison is exact, so nothing else may be missing. Model rows are listed before
    // landing sounds, which puts the atlas picture first although its file was removed second.
    EXPECT_EQ(missing, (std::vector<std::string>{"SetIcon atlas: 1002", "landing sound: build_4"}));
}

} // namespace
} // namespace Game
