/*
 * Opens the account windows from their templates, clicks and types in them as a player would, and
 * checks texts, markers, stored data and which window is open afterwards. The fixture puts a local
 * account library behind KeepAccountUtils and gives the player the id 12345, which the deletion
 * tests type in or deliberately miss. Windows change over frames, so the tests advance frames
 * between a click and the state it leads to.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/core/LocalizationMgr.h"
#include "game/net/AccountConfirmDeleteUI.h"
#include "game/net/AccountDataChoiceUI.h"
#include "game/net/AccountDeleteUI.h"
#include "game/net/AccountPostUI.h"
#include "game/net/AccountSwitchUI.h"
#include "game/net/LoginUI.h"
#include "game/net/ServerUrls.h"
#include "game/profile/PlayerImageUI.h"
#include "game/profile/ProfileWindows.h"
#include "game/save/LocalSave.h"
#include "game/ui/GameTipsUI.h"
#include "platform/account/LocalAccountLibrary.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

class AccountScreensTest : public Testing::ScreenFixture {
protected:
    AccountScreensTest() {
        library = std::make_shared<platform::LocalAccountLibrary>();
        // LibraryCalls counts from this record, so recording is switched on before a test can open
        // a window.
        library->SetRecordCalls(true);
        KeepAccountUtils::SetLibrary(library);
        ProfileWindows::RegisterTemplates();
        Data().playerInfo.playerUserID = 12345;
    }
    // Clicks the id field and types into it, as the player does.
    void TypeId(const std::string& text) {
        // The click comes first so that the field is the selected one. A failed ASSERT here leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(Click("AccountDeleteUI(Clone)/Panel/UserIDField"));
        auto* window = ui.FindWindow<AccountDeleteUI>();
        // Empties the field first, because the typed text would otherwise follow what an earlier
        // round left in it.
        window->userIDField->SetText("");
        window->userIDField->ProcessTyping(text);
    }
    int LibraryCalls(const std::string& function) const {
        int count = 0;
        // Counts exact matches of the function name, so a call that was made twice shows up as 2.
        for (const auto& call : library->calls()) count += call.function == function ? 1 : 0;
        return count;
    }
    std::shared_ptr<platform::LocalAccountLibrary> library;
};

TEST_F(AccountScreensTest, TheLoginKindShowsOnlyItsOwnMarker) {
    struct Case {
        AccountLoginType kind;
        bool facebook, google, apple;
    };
    // None, Device and Phone have no marker of their own, so all three objects stay hidden for
    // them.
    const Case cases[] = {
        {AccountLoginType::None, false, false, false},    {AccountLoginType::Device, false, false, false},
        {AccountLoginType::FaceBook, true, false, false}, {AccountLoginType::GooglePlay, false, true, false},
        {AccountLoginType::AppleId, false, false, true},  {AccountLoginType::Phone, false, false, false}};
    for (const Case& c : cases) {
        // The kind is stored before the window opens, so that the window finds it when it sets its
        // markers.
        store->SetLastLoginType(c.kind);
        auto* window = static_cast<AccountSwitchUI*>(ui.Open("AccountSwitchUI"));
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(window->fbLoginObj->activeSelf(), c.facebook);
        EXPECT_EQ(window->googleLoginObj->activeSelf(), c.google);
        EXPECT_EQ(window->appleLoginObj->activeSelf(), c.apple);
        // The two login buttons do not depend on the kind: in every case the Apple button is
        // hidden and the Google button is shown.
        EXPECT_FALSE(window->appleBtn->gameObject()->activeSelf());
        EXPECT_TRUE(window->googleBtn->gameObject()->activeSelf());
        window->Close();
        // Gives the closed window a frame to go away before the next case opens the same one.
        Frames(1);
    }
}

TEST_F(AccountScreensTest, TheDeleteButtonWaitsFiveSecondsThenLeadsToTheIdCheck) {
    auto* confirm = static_cast<AccountConfirmDeleteUI*>(ui.Open("AccountConfirmDeleteUI"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->secondTxt->text(), "5s");
    EXPECT_FALSE(confirm->deleteButton->interactable());
    // 120 frames take the countdown from 5s to 3s, which is 60 frames for a second.
    Frames(120);
    EXPECT_EQ(confirm->secondTxt->text(), "3s");
    // The result of this click is not asserted, since only its lack of effect matters: the confirm
    // window stays and no deletion window appears.
    Click("AccountConfirmDeleteUI(Clone)/Panel/DeleteButton");
    EXPECT_TRUE(IsOpen("AccountConfirmDeleteUI")); // not yet usable
    EXPECT_FALSE(IsOpen("AccountDeleteUI"));
    // Together with the 120 frames before, this makes 305, just past the 300 that five seconds
    // take. The label then changes from the countdown to the localized button text.
    Frames(185);
    EXPECT_TRUE(confirm->deleteButton->interactable());
    EXPECT_EQ(confirm->secondTxt->text(), LocalizationMgr::GetText("delete_acc1_btn"));
    ASSERT_TRUE(Click("AccountConfirmDeleteUI(Clone)/Panel/DeleteButton"));
    EXPECT_FALSE(IsOpen("AccountConfirmDeleteUI"));
    auto* deletion = ui.FindWindow<AccountDeleteUI>();
    ASSERT_NE(deletion, nullptr);
    EXPECT_EQ(deletion->userIDTxt->text(), "ID: 12345");
}

TEST_F(AccountScreensTest, DeletionRefusesAWrongOrNonNumericId) {
    engine::PlayerPrefs::SetInt("Music", 0);
    ui.Open("AccountDeleteUI");
    // The inputs are a number one below the right id, letters, nothing at all, and the right id
    // followed by a letter. The last one shows that the whole text has to match and not just its
    // leading digits.
    for (const char* typed : {"12344", "abc", "", "12345x"}) {
        TypeId(typed);
        ASSERT_TRUE(Click("AccountDeleteUI(Clone)/Panel/DeleteButton"));
        auto* tip = ui.FindWindow<GameTipsUI>();
        ASSERT_NE(tip, nullptr) << typed;
        EXPECT_EQ(tip->tipsTxt->text(), LocalizationMgr::GetText("delete_acc2_text2"));
        EXPECT_TRUE(IsOpen("AccountDeleteUI"));
        // The tip has to be gone before the next round, or FindWindow could return the old tip and
        // the check would pass without a new refusal.
        RunUntil([&] { return !IsOpen("GameTipsUI"); }, 3.0);
        Frames(1);
    }
    // A refusal must leave everything alone: no library call, preferences and data folder still
    // there, and no request to quit.
    EXPECT_EQ(LibraryCalls("deleteUserData"), 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Music"));
    EXPECT_TRUE(std::filesystem::exists(engine::Application::persistentDataPath()));
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(AccountScreensTest, TheRightIdDeletesTheAccountAndItsDataAndQuits) {
    engine::PlayerPrefs::SetInt("Music", 0);
    // The marker lies in the persistent data folder, so its absence later proves that the folder's
    // content was removed. Its stream is closed before the window opens.
    const std::string marker = engine::Application::persistentDataPath() + "/marker.txt";
    { std::ofstream(marker) << "x"; }
    ui.Open("AccountDeleteUI");
    TypeId("12345");
    ASSERT_TRUE(Click("AccountDeleteUI(Clone)/Panel/DeleteButton"));
    EXPECT_EQ(LibraryCalls("deleteUserData"), 1);
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Music"));
    // Quitting is only noted as a request here, so the test can go on and check the state that the
    // deletion left behind.
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_FALSE(IsOpen("AccountDeleteUI"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "ClearPersistent!"));
}

TEST_F(AccountScreensTest, TheIdZeroOfAPlayerNotYetLoggedInIsAccepted) {
    // Replaces the 12345 of the constructor. Zero is compared like an ordinary id and not taken to
    // mean that there is none.
    Data().playerInfo.playerUserID = 0;
    ui.Open("AccountDeleteUI");
    TypeId("0");
    ASSERT_TRUE(Click("AccountDeleteUI(Clone)/Panel/DeleteButton"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(AccountScreensTest, ThePolicyNoticeOpensThePolicyAndAcceptsIt) {
    ui.Open("AccountPostUI");
    ASSERT_TRUE(Click("AccountPostUI(Clone)/Panel/PrivacyButton"));
    EXPECT_EQ(engine::Application::lastOpenedURL(), ServerUrls::GetPrivacyPolicyUrl());
    ASSERT_TRUE(Click("AccountPostUI(Clone)/Panel/OkButton"));
    EXPECT_TRUE(store->IsPolicyAccepted());
    EXPECT_FALSE(IsOpen("AccountPostUI"));
}

TEST_F(AccountScreensTest, TheDataChoiceComparesTheSocialRecordWithThePlayersOwnData) {
    // The save time is shown in the player's own time zone, so the zone is fixed to make the
    // expected text independent of the machine.
    engine.SetTimeZone("Europe/Berlin");
    player->SetCurrency(CurrencyType::COIN, 321, false);
    player->SetCurrency(CurrencyType::DIAMOND, 12, false);
    GetSocialUserData social;
    social.nickName = "Builder";
    social.lv = 7;
    social.coinCount = 900;
    social.diamondCount = 40;
    social.totalLikeCount = 1500;
    social.getSetCount = 9;
    social.completeSetCount = 4;
    social.completeThemeCount = 1;
    social.updateTimeStamp = "2025-06-30T22:15:09.120-04:00"; // 02:15:09 UTC, summer time in Berlin
    auto* window = static_cast<AccountDataChoiceUI*>(ui.Open("AccountDataChoiceUI", social));
    ASSERT_NE(window, nullptr);
    const SocialDataUI& theirs = *window->socialDataUI;
    EXPECT_EQ(theirs.playerNameTxt->text(), "Builder");
    EXPECT_EQ(theirs.playerLevelTxt->text(), "7");
    EXPECT_EQ(theirs.goldTxt->text(), "900");
    EXPECT_EQ(theirs.allLikeTxt->text(), "1500");
    EXPECT_EQ(theirs.finishThemeTxt->text(), "1");
    // Two hours are added to the UTC time, which gives 04:15:09 on the following day, and the
    // fraction .120 is dropped.
    EXPECT_EQ(theirs.lastSaveTimeTxt->text(), "2025-07-01 04:15:09");
    const SocialDataUI& mine = *window->myDataUI;
    // The own side is filled from the running player's data and currencies, so the expected values
    // are read from there or were set above.
    EXPECT_EQ(mine.playerNameTxt->text(), Data().playerInfo.playerName);
    EXPECT_EQ(mine.goldTxt->text(), "321");
    EXPECT_EQ(mine.diamondTxt->text(), "12");
    EXPECT_EQ(mine.openSetTxt->text(), std::to_string(Data().openSets.size()));
    EXPECT_EQ(mine.lastSaveTimeTxt->text(), ""); // not written for the own side
    // A stamp without the T and the UTC offset gives an empty text instead of a guessed time.
    EXPECT_EQ(AccountDataChoiceUI::LocalSaveTime("2025-06-30 22:15:09"), "");
}

TEST_F(AccountScreensTest, TheDataChoiceShowsIconBannerAndBackgroundOfBothSides) {
    Data().playerInfo.playerIcon = 1002;
    // The sprite names end in the id. This unusual id must come through as Banner_9999 and not be
    // replaced by another banner.
    Data().playerInfo.playerBanner = 9999;
    Data().playerInfo.playerBackground = 1003;
    GetSocialUserData social;
    social.playerIcon = 1001;
    social.playerBanner = 1002;
    social.playerBackground = 1001;
    // The capture starts before the window opens, because the background line is logged while the
    // window is being filled.
    engine::Debug::LogCapture log;
    auto* window = static_cast<AccountDataChoiceUI*>(ui.Open("AccountDataChoiceUI", social));
    ASSERT_NE(window, nullptr);
    // Returns "none" when the component or its sprite is missing, so such a failure shows as a
    // wrong name and not as a crash.
    const auto picture = [](engine::Transform* root) {
        auto* item = root->gameObject()->GetComponentInChildren<PlayerImageUI>();
        return item && item->image->sprite ? item->image->sprite->name : std::string("none");
    };
    const SocialDataUI& theirs = *window->socialDataUI;
    EXPECT_EQ(picture(theirs.playerIconRoot), "Icon_1001");
    EXPECT_EQ(picture(theirs.playerBannerRoot), "Banner_1002");
    EXPECT_EQ(theirs.playerBackground->sprite->name, "Background_1001");
    const SocialDataUI& mine = *window->myDataUI;
    EXPECT_EQ(picture(mine.playerIconRoot), "Icon_1002");
    EXPECT_EQ(picture(mine.playerBannerRoot), "Banner_9999");
    EXPECT_EQ(mine.playerBackground->sprite->name, "Background_1003");
    // The background name is logged for the social side only; the player's own background 1003
    // must not appear in the log.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "res.image = Background_1001"));
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "res.image = Background_1003"));
}

TEST_F(AccountScreensTest, TheDebugLoginClearsTheLocalSaveAndEnterCloses) {
    // The template may already be registered by the time this test runs, so it is added only when
    // it is absent.
    if (!engine::Resources::HasTemplate("UI/LoginUI"))
        engine::Resources::RegisterTemplate("UI/LoginUI", &LoginUI::BuildTemplate);
    // Puts a file at both paths so that the clear has something to remove. Each stream closes
    // within its own round of the loop.
    for (const std::string& path : {LocalSave::GetSavePath(), LocalSave::GetBackupPath()}) std::ofstream(path) << "x";
    ASSERT_NE(ui.Open("LoginUI"), nullptr);
    ASSERT_TRUE(Click("LoginUI(Clone)/Panel/ClearButton"));
    EXPECT_FALSE(std::filesystem::exists(LocalSave::GetSavePath()));
    EXPECT_FALSE(std::filesystem::exists(LocalSave::GetBackupPath()));
    // Clearing removes the files, yet the player must still have a data object, because the open
    // window and the game go on using it.
    EXPECT_NE(player->GetPlayerData(), nullptr);
    EXPECT_TRUE(IsOpen("LoginUI"));
    ASSERT_TRUE(Click("LoginUI(Clone)/Panel/EnterButton"));
    EXPECT_FALSE(IsOpen("LoginUI"));
}

} // namespace
} // namespace Game::UI
