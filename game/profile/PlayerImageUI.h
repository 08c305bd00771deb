#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/save/AvatarPartType.h"
#include "game/tables/PlayerImage_TableItem.h"
#include "game/tables/Table.h"

#include <cstdint>

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace Game {

namespace UI {
class SocialDataUI;
}

class IconVideoPlayer;
struct GetSocialUserData;

// Shows one avatar item from its table row: the row's sprite in `image`, and in choice mode
// the chosen and new-item marks.
class PlayerImageUI : public engine::MonoBehaviour {
public:
    AvatarPartType type = AvatarPartType::Undefine;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::RawImage> videoImage;
    engine::Ref<engine::GameObject> chooseObj;
    engine::Ref<engine::GameObject> redPointObj;
    const PlayerImage_TableItem* resItem = nullptr;
    std::function<void(int)> OnClickAction;

    // Keeps the row, loads its sprite and starts its shared video (downloaded once to "MP4/{0}.mp4");
    // with choice mode on also sets the marks.
    void Init(const PlayerImage_TableItem& row, bool choiceMode);
    // Whether a table's video name is a plain file base name (letters, digits, "_", "-", "."; no "..").
    static bool IsPlainVideoName(const std::string& name);
    // The new-item mark while the owned item is unused; the chosen mark on the current item.
    void UpdateChoose();
    // Marks the item used, reports the choice (and once per device "brick_avatar_1"), then runs OnClickAction.
    void OnClick();

    static constexpr const char* kChangeAvatarKey = "ReportChangeAvatarKey";
    // The analytics code of an avatar kind (Icon 2 ... Tray 14), 0 for Undefine.
    static int ReportCode(AvatarPartType kind);
    // Sets the sprite of the built-in resources at the full path; with hot update on, the texture package's
    // sprite of the lower-cased asset name once it has loaded (nothing without an update manager).
    static void LoadPlayerTexture(engine::ui::Image* target, const std::string& assetName, const std::string& fullPath);

    // A tracked copy of the row's item template (made in code on first use) under `parent`, shown with the row.
    static PlayerImageUI* InstantiateRow(const PlayerImage_TableItem& row, AvatarPartType kind,
                                         engine::Transform* parent);
    // The same for a fixed template path, as the in-game item previews use.
    static PlayerImageUI* InstantiateRow(const PlayerImage_TableItem& row, AvatarPartType kind,
                                         const std::string& templatePath, engine::Transform* parent);
    // The item template: a picture with this component.
    static void BuildTemplate(engine::GameObject& root, AvatarPartType kind);

    // The item table of a kind (none for Undefine).
    static Table<PlayerImage_TableItem>* TableOf(AvatarPartType kind);
    // The row of an item, none when the kind's table lacks it.
    static const PlayerImage_TableItem* RowOf(AvatarPartType kind, std::int32_t id);
    // The player's current item of a kind, 0 without player data.
    static std::int32_t CurrentItem(AvatarPartType kind);
    // Loads the sprite of the player's current item of the kind into `target` (nothing without a row).
    static void ShowCurrentSprite(engine::ui::Image* target, AvatarPartType kind);
    // Replaces the copy under `slot` by the current item's template of the kind; none without a row.
    static PlayerImageUI* ShowCurrentItem(engine::Transform* slot, AvatarPartType kind);
    // Shows a save's icon and banner items and its background picture in a data-choice panel;
    // logs the background's file name when asked.
    static void ShowAccountPictures(UI::SocialDataUI& panel, const GetSocialUserData& figures, bool logBackground);
    // The part of a path after its last "/".
    static std::string FileName(const std::string& path);

protected:
    void Awake() override;

private:
    void ShowVideo(const PlayerImage_TableItem& row);
    static void StartVideoDownload(IconVideoPlayer& player, const std::string& video);
};

} // namespace Game
