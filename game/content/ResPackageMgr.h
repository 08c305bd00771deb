#pragma once

#include "game/core/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace Game {

class IAssetPackage;
class TableMgr;

// Names of the asset packages, which one is current, and on-demand downloads of a theme's or model's files.
class ResPackageMgr : public Singleton<ResPackageMgr> {
public:
    using DownloadCallback = std::function<void()>;

    static std::string GetTemplatePackageName() { return "GamePrefabs"; }
    static std::string GetTexturePackageName() { return "GameTextures"; }
    static std::string GetChapterPackageName(int chapter);
    // The texture package's name of an image: its file name (after the last "/"), lower-cased.
    static std::string TextureAssetName(const std::string& path);
    // Sets the image's sprite: from the built-in resources by `fullPath` with hot update off, else
    // `assetName`'s sprite from the texture package when it arrives.
    static void LoadTextureSprite(engine::ui::Image* target, const std::string& assetName, const std::string& fullPath);
    // "Chapter{n}" for a chapter theme, "ActivityRes" for an activity theme, else "".
    static std::string GetThemePackageName(int themeId);
    // The same for a theme of the given tables; "" without a Theme row.
    static std::string GetThemePackageName(TableMgr& tables, int themeId);
    // The package of the model's theme, "" without a Model row.
    static std::string GetModelPackageName(int modelId);

    // Each makes its package current.
    void UseTablePackage() { currentPackageName = "InitialResTable"; }
    void UseScenePackage() { currentPackageName = "InitialResScene"; }
    void UseTemplatePackage() { currentPackageName = GetTemplatePackageName(); }
    void UseThemePackage(int themeId) { currentPackageName = GetThemePackageName(themeId); }
    void UseModelPackage(int modelId) { currentPackageName = GetModelPackageName(modelId); }
    // The library's package of the current name, or none.
    IAssetPackage* GetCurrentPackage() const;

    // Downloads the theme's scene, model roots and brick templates still missing, then calls back.
    void DownloadThemeRes(int themeId, DownloadCallback callback = {});
    // Downloads the model's root and brick templates still missing, then calls back.
    void DownloadModelRes(int modelId, DownloadCallback callback = {});

    // Locations of the theme (or model) whose files must still be downloaded from the package.
    static std::vector<std::string> ThemeLocationsToDownload(int themeId, const std::string& packageName);
    static std::vector<std::string> ModelLocationsToDownload(int modelId, const std::string& packageName);

    std::string currentPackageName;

private:
    static void DownloadList(std::vector<std::string> locations, std::string packageName, DownloadCallback callback);
    static void ShowRetryHint(std::vector<std::string> locations, std::string packageName, DownloadCallback callback);
};

} // namespace Game
