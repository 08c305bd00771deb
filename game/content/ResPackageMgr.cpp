/*
 * Maps themes and models to package names through the game tables and fetches the files still
 * missing for them. A download request first resolves the package, then LocationList gathers the
 * locations the package reports as needing a download, and DownloadList passes them to the
 * HotUpdateMgr it finds. A failure opens a hint window whose click sends the same list again. An
 * empty list means there is nothing to fetch, and the callback runs at once.
 */
#include "game/content/ResPackageMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/content/PackageResLoader.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/save/ThemeSetIndex.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

namespace Game {

namespace {

// Collects the locations that the package still has to download.
class LocationList {
public:
    explicit LocationList(const std::string& packageName) {
        IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
        // Without a library package_ stays null; Add then collects nothing and Take returns an
        // empty list.
        package_ = library ? library->GetPackage(packageName) : nullptr;
    }

    void Add(const std::string& location) {
        if (package_ && package_->IsNeedDownloadFromRemote(location)) locations_.push_back(location);
    }

    // "ModelRoot{id}" and the template file of every brick of the model's part list.
    void AddModel(int modelId) {
        Add(engine::Format("ModelRoot{0}", modelId));
        TableMgr* tables = TableMgr::Instance();
        const ModelStageBricksCfg_TableItem* parts =
            tables ? tables->modelStageBricksCfgTable.GetItemByID(modelId) : nullptr;
        // A row found here also proves that `tables` is set, which the loop below relies on.
        if (!parts || parts->bricks.empty()) return;
        std::istringstream pieces(parts->bricks);
        // The part list is split at commas: "12,40" looks up the brick rows "12" and "40". An id
        // without a row is skipped.
        for (std::string brickId; std::getline(pieces, brickId, ',');)
            if (const Bricks_TableItem* brick = tables->bricksTable.GetItemByID(brickId))
                Add(PackageResLoader::LocationName(brick->prefab));
    }

    std::vector<std::string> Take() { return std::move(locations_); }

private:
    IAssetPackage* package_ = nullptr;
    std::vector<std::string> locations_;
};

} // namespace

std::string ResPackageMgr::GetChapterPackageName(int chapter) { return engine::Format("Chapter{0}", chapter); }

std::string ResPackageMgr::TextureAssetName(const std::string& path) {
    std::string name = PackageResLoader::LocationName(path);
    // The character is taken as unsigned char because std::tolower is undefined for most negative
    // values. "Icons/Star" becomes "star".
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void ResPackageMgr::LoadTextureSprite(engine::ui::Image* target, const std::string& assetName,
                                      const std::string& fullPath) {
    if (!target) return;
    if (!HotUpdateConfig::hotUpdate) {
        target->sprite = engine::Resources::Load<engine::Sprite>(fullPath);
        return;
    }
    HotUpdateMgr* updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
    if (!updater) return;
    // The sprite may arrive after the image is gone, so the callback holds a Ref and tests it
    // instead of keeping the raw pointer.
    engine::Ref<engine::ui::Image> image = target;
    updater->LoadSpriteAsset(GetTexturePackageName(), TextureAssetName(assetName), [image](engine::Sprite* sprite) {
        if (image) image->sprite = sprite;
    });
}

std::string ResPackageMgr::GetThemePackageName(int themeId) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? GetThemePackageName(*tables, themeId) : "";
}

std::string ResPackageMgr::GetThemePackageName(TableMgr& tables, int themeId) {
    const Theme_TableItem* theme = tables.themeTable.GetItemByID(themeId);
    if (!theme) return "";
    // The chapter is tested first: chapter 3 gives "Chapter3" whatever the themeType, while
    // chapter 0 with themeType 1 gives "ActivityRes".
    if (theme->chapter > 0) return GetChapterPackageName(theme->chapter);
    return theme->themeType > 0 ? "ActivityRes" : "";
}

std::string ResPackageMgr::GetModelPackageName(int modelId) {
    TableMgr* tables = TableMgr::Instance();
    const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(modelId) : nullptr;
    return model ? GetThemePackageName(model->theme) : "";
}

IAssetPackage* ResPackageMgr::GetCurrentPackage() const {
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    return library ? library->GetPackage(currentPackageName) : nullptr;
}

std::vector<std::string> ResPackageMgr::ThemeLocationsToDownload(int themeId, const std::string& packageName) {
    LocationList list(packageName);
    list.Add(engine::Format("ThemeScene{0}", themeId));
    const ThemeSetIndex* index = ThemeSetIndex::Get();
    // Set ids are used as model ids: theme 5 with set 8 checks "ThemeScene5", "ModelRoot8" and the
    // bricks of model 8.
    if (const std::vector<std::int32_t>* sets = index ? index->GetThemeSetIds(themeId) : nullptr)
        for (std::int32_t setId : *sets) list.AddModel(setId);
    return list.Take();
}

std::vector<std::string> ResPackageMgr::ModelLocationsToDownload(int modelId, const std::string& packageName) {
    LocationList list(packageName);
    list.AddModel(modelId);
    return list.Take();
}

void ResPackageMgr::DownloadThemeRes(int themeId, DownloadCallback callback) {
    const std::string packageName = GetThemePackageName(themeId);
    DownloadList(ThemeLocationsToDownload(themeId, packageName), packageName, std::move(callback));
}

void ResPackageMgr::DownloadModelRes(int modelId, DownloadCallback callback) {
    const std::string packageName = GetModelPackageName(modelId);
    DownloadList(ModelLocationsToDownload(modelId, packageName), packageName, std::move(callback));
}

void ResPackageMgr::DownloadList(std::vector<std::string> locations, std::string packageName,
                                 DownloadCallback callback) {
    if (locations.empty()) {
        // The callback runs here before DownloadThemeRes or DownloadModelRes returns to its
        // caller.
        if (callback) callback();
        return;
    }
    HotUpdateMgr* updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
    if (!updater) return;
    // The copy is needed because the failure handler moves `locations` away in the same call, and
    // the order in which arguments are evaluated is not fixed.
    const std::vector<std::string> listed = locations;
    // The failure handler gives its captures away, so it can serve one failure; a retry goes
    // through DownloadList again and builds new handlers.
    updater->DownLoadAssetListByName(
        listed, packageName, true,
        [callback] {
            if (callback) callback();
        },
        [locations = std::move(locations), packageName, callback]() mutable {
            ShowRetryHint(std::move(locations), std::move(packageName), std::move(callback));
        });
}

void ResPackageMgr::ShowRetryHint(std::vector<std::string> locations, std::string packageName,
                                  DownloadCallback callback) {
    UIMgr* windows = UIMgr::Instance();
    UIObject* opened = windows ? windows->Open("GameHintUI", LocalizationMgr::GetText("net_failed")) : nullptr;
    // The cast gives null both for a window that did not open and for one of another type. The
    // click handler copies its captures into DownloadList, so it still has them for a further
    // click.
    if (auto* hint = dynamic_cast<UI::GameHintUI*>(opened))
        hint->OnClick = [locations = std::move(locations), packageName = std::move(packageName),
                         callback = std::move(callback)] { DownloadList(locations, packageName, callback); };
}

} // namespace Game
