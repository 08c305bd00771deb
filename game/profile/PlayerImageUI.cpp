/*
 * Shows avatar items of all kinds as pictures, some with a video over them, and handles clicks on
 * them. A kind and an id lead through TableOf and RowOf to a table row, InstantiateRow makes an
 * item from the row's template, and Init puts the row on it. Init loads the picture and hands a
 * video name to ShowVideo, which shares one IconVideoPlayer per item and starts its download on
 * first use. The kind is set when the template is built, before Init, because the video, the click
 * and the choice marks all depend on it.
 */
#include "game/profile/PlayerImageUI.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/MultiFileDownloadManager.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/reports/AttributionReports.h"
#include "game/net/GetSocialUserData.h"
#include "game/net/ServerUrls.h"
#include "game/net/SocialDataUI.h"
#include "game/net/UserDataManager.h"
#include "game/profile/AvatarReports.h"
#include "game/profile/IconVideoPlayer.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Game {

namespace {

constexpr int kUiLayer = 5;
// Used for the item and for its video child, so the video covers the picture exactly.
constexpr float kItemSize = 140.0f;

} // namespace

// "icons/set1/cat.png" gives "cat.png", a path without a slash comes back whole, and one that ends
// in a slash gives an empty name.
std::string PlayerImageUI::FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// All seven tables share one row type, which lets the rest of the class treat the kinds alike.
// Null without a table manager or for Undefine; RowOf turns that into a null row.
Table<PlayerImage_TableItem>* PlayerImageUI::TableOf(AvatarPartType kind) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return nullptr;
    switch (kind) {
    case AvatarPartType::Icon:
        return &tables->playerIconTable;
    case AvatarPartType::Banner:
        return &tables->playerBannerTable;
    case AvatarPartType::Background:
        return &tables->playerBackgroundTable;
    case AvatarPartType::Drawing:
        return &tables->inGameDrawingTable;
    case AvatarPartType::Effect:
        return &tables->inGameEffectTable;
    case AvatarPartType::Desktop:
        return &tables->inGameDesktopTable;
    case AvatarPartType::Tray:
        return &tables->inGameTrayTable;
    case AvatarPartType::Undefine:
        break;
    }
    return nullptr;
}

const PlayerImage_TableItem* PlayerImageUI::RowOf(AvatarPartType kind, std::int32_t id) {
    Table<PlayerImage_TableItem>* table = TableOf(kind);
    return table ? table->GetItemByID(id) : nullptr;
}

// Shows the items of the given account figures, not those of the local player. A missing root or
// unknown id skips just that item. New items are added under the roots without clearing them,
// unlike in ShowCurrentItem.
void PlayerImageUI::ShowAccountPictures(UI::SocialDataUI& panel, const GetSocialUserData& figures, bool logBackground) {
    const auto showItem = [](AvatarPartType kind, std::int32_t id, engine::Transform* root) {
        if (const PlayerImage_TableItem* row = root ? RowOf(kind, id) : nullptr) InstantiateRow(*row, kind, root);
    };
    showItem(AvatarPartType::Icon, figures.playerIcon, panel.playerIconRoot.get());
    showItem(AvatarPartType::Banner, figures.playerBanner, panel.playerBannerRoot.get());
    // The background is drawn into an existing image of the panel, so no item is instantiated for
    // it.
    const PlayerImage_TableItem* row = RowOf(AvatarPartType::Background, figures.playerBackground);
    if (!row) return;
    const std::string file = FileName(row->image);
    if (logBackground) engine::Debug::Log("res.image = " + file);
    if (panel.playerBackground) LoadPlayerTexture(panel.playerBackground.get(), file, row->image);
}

// Returns 0 when there is no player, no data or no entry for the kind, so callers can pass the
// result straight to RowOf or compare it with an id.
std::int32_t PlayerImageUI::CurrentItem(AvatarPartType kind) {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    const std::int32_t* inUse = data ? data->playerInfo.ItemInUse(kind) : nullptr;
    return inUse ? *inUse : 0;
}

// For places that need just the picture: no item is made, so there is no video and no click
// handling.
void PlayerImageUI::ShowCurrentSprite(engine::ui::Image* target, AvatarPartType kind) {
    const PlayerImage_TableItem* row = RowOf(kind, CurrentItem(kind));
    if (target && row && !row->image.empty()) LoadPlayerTexture(target, FileName(row->image), row->image);
}

PlayerImageUI* PlayerImageUI::ShowCurrentItem(engine::Transform* slot, AvatarPartType kind) {
    const PlayerImage_TableItem* row = RowOf(kind, CurrentItem(kind));
    // Tested before the slot is emptied, so an unknown item leaves the old content in place.
    if (!slot || !row) return nullptr;
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the slot at
    // once: with three children it removes 2, 1 and then 0.
    for (int i = slot->childCount() - 1; i >= 0; --i) engine::Object::Destroy(slot->GetChild(i)->gameObject());
    return InstantiateRow(*row, kind, slot);
}

void PlayerImageUI::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

// The action code for a click on an item of the kind. Zero means there is nothing to report, and
// OnClick relies on that for Undefine.
int PlayerImageUI::ReportCode(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon:
        return 2;
    case AvatarPartType::Banner:
        return 3;
    case AvatarPartType::Background:
        return 4;
    case AvatarPartType::Drawing:
        return 11;
    case AvatarPartType::Effect:
        return 12;
    case AvatarPartType::Desktop:
        return 13;
    case AvatarPartType::Tray:
        return 14;
    case AvatarPartType::Undefine:
        break;
    }
    return 0;
}

void PlayerImageUI::OnClick() {
    // An item that was never initialised has no row, so a click on it does nothing.
    if (!resItem) return;
    const std::int32_t id = resItem->id;
    if (PlayerMgr* player = PlayerMgr::Instance()) player->SetAvatarItemUsed(type, id);
    if (const int code = ReportCode(type)) AvatarReports::AvatarAction(code, id);
    UserDataManager* store = UserDataManager::Instance();
    // The stored flag goes from 0 to 1 on the first click, so later clicks skip the event, also
    // after a restart if the value was saved. Without a store the event is not sent, since nothing
    // could record it.
    if (store && store->GetInt(kChangeAvatarKey, 0, true, StoreCategory::Currencies) == 0) {
        if (AttributionReports* attribution = AttributionReports::Get())
            attribution->ReportEvent("brick_avatar_1", "1");
        store->SetInt(kChangeAvatarKey, 1, true, StoreCategory::Currencies);
    }
    // Runs last, so the listener sees the item already marked as used and the reports already
    // made.
    if (OnClickAction) OnClickAction(id);
}

// Keeps a pointer to the row, not a copy, so the row must outlive the item; table rows are passed
// here. The choice marks are updated only in choice mode, and plain previews leave them as they
// are.
void PlayerImageUI::Init(const PlayerImage_TableItem& row, bool choiceMode) {
    resItem = &row;
    if (image && !row.image.empty()) LoadPlayerTexture(image.get(), FileName(row.image), row.image);
    if (!row.video.empty()) ShowVideo(row);
    if (choiceMode) UpdateChoose();
}

// The name becomes part of both a download URL and a local path, so it must not be able to leave
// the MP4 folder. "wave_01.v2" passes; an empty name, "a/b" and "a..b" do not.
bool PlayerImageUI::IsPlainVideoName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.';
    });
}

// A rejected name costs only the video; the still picture loaded by Init remains.
void PlayerImageUI::ShowVideo(const PlayerImage_TableItem& row) {
    if (!IsPlainVideoName(row.video)) {
        engine::Debug::LogWarning("PlayerImageUI: the video name \"" + row.video + "\" of item " +
                                  std::to_string(row.id) + " is no plain file name; the video is skipped");
        return;
    }
    IconVideoPlayer* player = IconVideoPlayer::FindOrCreate(type, row.id);
    if (!player) return;
    // For an Icon or Banner the target marks a player that was set up before. The first item to
    // show it creates the target and starts the download; a later one restarts the shared player,
    // so every picture using it begins again together.
    if (!player->targetTexture) {
        player->CreateTarget(type);
        StartVideoDownload(*player, row.video);
    } else {
        player->Restart();
    }
    // The texture is attached before the file has arrived, and frames appear in it once the
    // download restarts the player. The image holds a plain pointer, and the texture itself
    // belongs to the player.
    if (videoImage) videoImage->texture = player->targetTexture.get();
}

// With no download manager in the scene the player keeps its empty url and shows no frames.
void PlayerImageUI::StartVideoDownload(IconVideoPlayer& player, const std::string& video) {
    auto* downloads = engine::Object::FindObjectOfType<MultiFileDownloadManager>();
    if (!downloads) return;
    // The video name has no extension in the table: "wave" is fetched as "wave.mp4" and stored
    // under that name in the MP4 folder.
    const std::string file = engine::Format("{0}.mp4", video);
    MultiFileDownloadManager::DownloadRequest request;
    request.url = ServerUrls::GetMp4Url(file);
    request.localFilePath = (std::filesystem::path(engine::Application::persistentDataPath()) / "MP4" / file).string();
    // The callback can run much later, so it holds copies of both paths and a Ref that can be
    // tested, rather than the player reference passed in.
    request.onCompleted = [target = engine::Ref<IconVideoPlayer>(&player), url = request.url,
                           local = request.localFilePath](bool succeeded, const std::string& message) {
        if (!succeeded) {
            engine::Debug::LogError("Download " + url + " failed: " + message);
            return;
        }
        engine::Debug::Log("Download " + url + " completed: " + message);
        // The player may have been destroyed during the download; the file stays on disk either
        // way.
        if (!target) return;
        // Has to be set before the restart, because OnEnable returns at once on an empty url.
        target->url = "file://" + local;
        target->Restart();
    };
    downloads->AddDownloadRequest(std::move(request));
}

void PlayerImageUI::LoadPlayerTexture(engine::ui::Image* target, const std::string& assetName,
                                      const std::string& fullPath) {
    ResPackageMgr::LoadTextureSprite(target, assetName, fullPath);
}

// The red point marks an item that is owned but has not been flagged as used, while the choice
// mark goes to the one currently in use. An item that is not owned gets no red point.
void PlayerImageUI::UpdateChoose() {
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!resItem || !data) return;
    const AvatarData* owned = player->GetAvatarItem(type, resItem->id);
    if (redPointObj) redPointObj->SetActive(owned && !owned->isUse);
    if (chooseObj) chooseObj->SetActive(CurrentItem(type) == resItem->id);
}

// The usual case, with the template named by the row; the overload below lets the caller pick
// another one for the same row.
PlayerImageUI* PlayerImageUI::InstantiateRow(const PlayerImage_TableItem& row, AvatarPartType kind,
                                             engine::Transform* parent) {
    return InstantiateRow(row, kind, row.prefab, parent);
}

PlayerImageUI* PlayerImageUI::InstantiateRow(const PlayerImage_TableItem& row, AvatarPartType kind,
                                             const std::string& templatePath, engine::Transform* parent) {
    ResourceMgr* resources = ResourceMgr::Instance();
    if (!resources || templatePath.empty()) return nullptr;
    // An existing template wins. Otherwise one is registered with this kind fixed in it, and later
    // calls with the same path reuse it, so a path must serve one kind only.
    if (!engine::Resources::HasTemplate(templatePath))
        engine::Resources::RegisterTemplate(templatePath,
                                            [kind](engine::GameObject& root) { BuildTemplate(root, kind); });
    engine::GameObject* copy = resources->InstantiateUnder(templatePath, parent);
    auto* item = copy ? copy->GetComponent<PlayerImageUI>() : nullptr;
    // The copy already has its kind from the template, so Init can look up the video player right
    // away.
    if (item) item->Init(row, false);
    return item;
}

void PlayerImageUI::BuildTemplate(engine::GameObject& root, AvatarPartType kind) {
    root.layer = kUiLayer;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({kItemSize, kItemSize});
    auto* item = root.AddComponent<PlayerImageUI>();
    item->type = kind;
    item->image = root.AddComponent<engine::ui::Image>();
    auto* button = root.AddComponent<engine::ui::Button>();
    button->targetGraphic = item->image.get();
    // These are the two kinds for which IconVideoPlayer::CreateTarget makes a target. For the
    // others videoImage stays null, and ShowVideo tests for that.
    if (kind != AvatarPartType::Icon && kind != AvatarPartType::Banner) return;
    auto* video = engine::GameObject::Create("Video", root.transform());
    video->layer = kUiLayer;
    video->AddComponent<engine::RectTransform>()->SetSizeDelta({kItemSize, kItemSize});
    item->videoImage = video->AddComponent<engine::ui::RawImage>();
    // The video lies over the picture and would otherwise catch the clicks meant for the button.
    item->videoImage->raycastTarget = false;
}

} // namespace Game
