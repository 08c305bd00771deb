/*
 * Drives the profile screens the way a player does: from the home screen's player button to the
 * avatar menu and its profile page, then to the icon choice and the name window. Choices change
 * the player's data at once, but the upload waits until the profile closes and is skipped if
 * nothing changed. The name window checks the text while it is typed and again when OK is pressed.
 * The last tests cover the experience bar of the home screen and the experience a level needs.
 */
#include "game/core/LocalizationMgr.h"
#include "game/core/words/SensitiveWordFilter.h"
#include "game/profile/AvatarMenuUI.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/PlayerInfoUI.h"
#include "game/profile/PlayerNameUI.h"
#include "game/profile/ProfileWindows.h"
#include "tests/game/ui/HomeFixture.h"
#include "tests/game/ui/WindowLint.h"

#include <vector>

namespace Game::UI {
namespace {

// Registers the window templates and loads the word filter before a test opens anything, and
// offers helpers that return the opened window, or null when it did not appear.
class ProfileScreensTest : public Testing::HomeFixture {
protected:
    ProfileScreensTest() {
        ProfileWindows::RegisterTemplates();
        words.Init();
    }
    MainUI& Home() {
        EnterHome(1);
        return *Main();
    }
    PlayerInfoUI* OpenProfile() {
        Home().OnPlayerBtnClick();
        Frames(1);
        return ui.FindWindow<PlayerInfoUI>();
    }
    PlayerNameUI* OpenNameWindow() { return static_cast<PlayerNameUI*>(ui.Open("PlayerNameUI")); }
    // Counts the log lines that carry both the send mark and the address of the profile update.
    // The count covers the whole log, so tests compare it with a count taken earlier.
    int Uploads() {
        int count = 0;
        for (const engine::LogEntry& entry : engine.log().entries())
            if (entry.message.find("[NetWork] Send:") != std::string::npos &&
                entry.message.find("user/updateInfo") != std::string::npos)
                ++count;
        return count;
    }
    // Adds to what the player already has: the default icon is owned without being listed here.
    void OwnIcons(std::initializer_list<int> ids) {
        for (int id : ids) player->AddAvatarItem(AvatarPartType::Icon, id, false);
    }

    SensitiveWordFilter words;
};

TEST_F(ProfileScreensTest, ThePlayerButtonOpensTheAvatarMenuOnTheProfilePage) {
    Data().playerInfo.playerName = "Ann";
    PlayerInfoUI* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    auto* menu = ui.FindWindow<AvatarMenuUI>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_EQ(profile->nameTxt->text(), "Ann");
    EXPECT_EQ(profile->userIdTxt->text(), "ID: " + std::to_string(Data().playerInfo.playerUserID));
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_player number=1"), 1);
    // The lint returns a list of findings, and an empty list means that both windows pass.
    EXPECT_EQ(Testing::WindowLint::Check({menu->gameObject(), profile->gameObject()}), std::vector<std::string>{});

    menu->ShowPageUI(0, true); // the tab already shown: nothing reopens
    EXPECT_EQ(ui.FindWindow<PlayerInfoUI>(), profile);
    // Closing the menu must take the profile page down with it.
    menu->Close();
    Frames(1);
    EXPECT_EQ(ui.FindWindow<PlayerInfoUI>(), nullptr);
}

TEST_F(ProfileScreensTest, ChoosingIconsUploadsOnceWhenTheWindowCloses) {
    OwnIcons({1001, 1002, 1003});
    PlayerInfoUI* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    profile->OnTypeBtnClick(0);
    EXPECT_EQ(profile->choice.pages[0].cells.size(), 4u); // the default icon and three more
    const int before = Uploads();
    profile->OnIconClick(Data().playerInfo.playerIcon); // the icon in use: no change
    EXPECT_FALSE(profile->changed);
    // Three changes in a row are applied to the player's data straight away, and the last one
    // wins. They must still end in one upload and not three.
    for (int id : {1001, 1002, 1003}) profile->OnIconClick(id);
    EXPECT_EQ(Data().playerInfo.playerIcon, 1003);
    // Closing the profile is what triggers the upload, and it closes the avatar menu too.
    profile->OnCloseBtnClick();
    Frames(2);
    EXPECT_EQ(Uploads(), before + 1);
    EXPECT_EQ(ui.FindWindow<AvatarMenuUI>(), nullptr);
}

TEST_F(ProfileScreensTest, TheWindowsButtonsOpenAndCloseTheChoicePanel) {
    PlayerInfoUI* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    Frames(1);
    // Clicks go by the path of object names in the running scene, so renaming an object in the
    // window's template breaks these lines.
    ASSERT_TRUE(Click("PlayerInfoUI(Clone)/Panel/TypeBtn1"));
    EXPECT_TRUE(profile->chooseRootObj->activeSelf());
    EXPECT_EQ(profile->currentPage, 1);
    // The menu's lower bar is hidden while the choice panel is open and comes back when the panel
    // closes.
    EXPECT_FALSE(ui.FindWindow<AvatarMenuUI>()->DownNodeObj->activeSelf());
    ASSERT_TRUE(Click("PlayerInfoUI(Clone)/Choose/Tab2"));
    EXPECT_EQ(profile->currentPage, 2);
    EXPECT_TRUE(profile->choice.pageObjList[2]->activeSelf());
    EXPECT_FALSE(profile->choice.pageObjList[1]->activeSelf());
    ASSERT_TRUE(Click("PlayerInfoUI(Clone)/Choose/CloseChooseBtn"));
    EXPECT_FALSE(profile->chooseRootObj->activeSelf());
    EXPECT_TRUE(ui.FindWindow<AvatarMenuUI>()->DownNodeObj->activeSelf());
}

TEST_F(ProfileScreensTest, ClosingWithoutAChangeSendsNoUpload) {
    PlayerInfoUI* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    profile->OnTypeBtnClick(0);
    // Tapping the icon in use is no change, so there is nothing to upload on closing.
    profile->OnIconClick(Data().playerInfo.playerIcon);
    const int before = Uploads();
    profile->OnCloseBtnClick();
    Frames(2);
    EXPECT_EQ(Uploads(), before);
}

TEST_F(ProfileScreensTest, TheFirstTapOnAnyItemSendsTheAvatarEventOncePerDevice) {
    OwnIcons({1001, 1002});
    PlayerInfoUI* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    profile->OnTypeBtnClick(0);
    ASSERT_GE(profile->choice.pages[0].cells.size(), 3u);
    // Cell 0 is the default icon, so cells 1 and 2 are the icons 1001 and 1002. The attribution
    // event goes out for the first tap alone, while the avatar action is reported for the second
    // item too.
    profile->choice.pages[0].cells[1]->OnClick();
    profile->choice.pages[0].cells[2]->OnClick();
    EXPECT_EQ(CountCalls("AttributionMgr.ReportEvent brick_avatar_1=1"), 1);
    // The stored 1 is what holds back further events.
    EXPECT_EQ(store->GetInt(PlayerImageUI::kChangeAvatarKey, 0, true, StoreCategory::Currencies), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportAvatarAction(2,1002)"), 1);
    EXPECT_EQ(Data().playerInfo.playerIcon, 1002); // the tapped cell's choice went to the window

    ui.CloseAll();
    Frames(1);
    // The restart and the new player show that the event is bound to the device's stored data and
    // not to the running game or the player's items. The new player owns the default icon, so cell
    // 0 is tapped this time.
    Restart();
    NewPlayer(); // starts a new record of calls
    ui.Open("AvatarMenuUI", 0);
    profile = ui.FindWindow<PlayerInfoUI>();
    ASSERT_NE(profile, nullptr);
    profile->OnTypeBtnClick(0);
    ASSERT_FALSE(profile->choice.pages[0].cells.empty());
    profile->choice.pages[0].cells[0]->OnClick();
    // The record of calls began anew with the new player, so 0 speaks for this tap alone. The
    // avatar action for icon 9999 still has to appear, which proves that the tap arrived.
    EXPECT_EQ(CountCalls("AttributionMgr.ReportEvent brick_avatar_1=1"), 0);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportAvatarAction(2,9999)"), 1);
}

TEST_F(ProfileScreensTest, NameRules) {
    const std::string eight = "一二三四五六七八";
    struct Case {
        const char* why;
        std::vector<std::string> typed; // texts the field holds one after another
        std::string field;              // the field afterwards
        std::string accepted;           // the last accepted name
    };
    // The limit is a weight of 16, where a common CJK character weighs 2 and a letter 1. Nine CJK
    // characters weigh 18 and are refused. The last case is 15 letters plus one character just
    // past U+9FA5: it fits because that character weighs 1, and at 2 the sum would be 17.
    const Case cases[] = {
        {"eight CJK characters weigh 16", {eight}, eight, eight},
        {"a ninth CJK character puts the previous name back", {eight, eight + "九"}, eight, eight},
        {"sixteen letters weigh 16", {"abcdefghijklmnop"}, "abcdefghijklmnop", "abcdefghijklmnop"},
        {"a seventeenth letter is refused",
         {"abcdefghijklmnop", "abcdefghijklmnopq"},
         "abcdefghijklmnop",
         "abcdefghijklmnop"},
        {"emoji do not count and are not kept", {"Bo😀b"}, "Bo😀b", "Bob"},
        {"CJK beyond U+9FA5 counts 1", {"abcdefghijklmno龦"}, "abcdefghijklmno龦", "abcdefghijklmno龦"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.why);
        PlayerNameUI* window = OpenNameWindow();
        ASSERT_NE(window, nullptr);
        // Both the field and the last accepted name are emptied without running the check, so that
        // no case starts from the name shown on opening.
        window->nameField->SetTextWithoutNotify("");
        window->lastName.clear();
        // Unlike the silent call above, this runs the window's change handler, which either
        // accepts the text or puts the previous name back.
        for (const std::string& text : test.typed) window->nameField->SetText(text);
        EXPECT_EQ(window->nameField->text(), test.field);
        EXPECT_EQ(window->lastName, test.accepted);
        window->Close();
        Frames(1);
    }
}

TEST_F(ProfileScreensTest, OkStoresTheNameOrSaysWhyNot) {
    struct Case {
        const char* why;
        std::string text;
        bool stays;
        std::string error;
        std::string stored;
    };
    const std::string wrong = LocalizationMgr::GetText("SetPage_wrong_name");
    const Case cases[] = {
        {"a good name is stored", "Brick Fan", false, "", "Brick Fan"},
        {"an empty field closes without a change", "", false, "", "Old"},
        {"a listed word is refused with a message", "my badword", true, wrong, "Old"},
        {"seventeen UTF-16 units are refused silently", "abcdefghijklmno😀", true, "", "Old"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.why);
        Data().playerInfo.playerName = "Old";
        PlayerNameUI* window = OpenNameWindow();
        ASSERT_NE(window, nullptr);
        // The text is set without the typing check, so that the check behind the OK button is
        // tested by itself. The last case would be 15 letters and an emoji, which takes two UTF-16
        // units: 17 in all.
        window->nameField->SetTextWithoutNotify(test.text);
        window->OnOkBtnClick();
        Frames(1);
        EXPECT_EQ(ui.FindWindow<PlayerNameUI>() != nullptr, test.stays);
        EXPECT_EQ(Data().playerInfo.playerName, test.stored);
        // The window may be read only if it stayed open. After a successful OK it is gone and the
        // pointer no longer valid.
        if (test.stays) {
            EXPECT_EQ(window->errorText->text(), test.error);
            window->Close();
        }
        Frames(1);
    }
}

TEST_F(ProfileScreensTest, TheFieldRefusesEmojiAndBlanksOnlyWhileItOpens) {
    PlayerNameUI* window = OpenNameWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->nameField->onValidateInput);
    // The validator gets the text, the position and the typed character. Returning 0 drops the
    // character, and returning the character itself lets it in.
    EXPECT_EQ(window->nameField->onValidateInput("", 0, U'😀'), 0u);
    EXPECT_EQ(window->nameField->onValidateInput("", 0, U' '), 0u);
    EXPECT_EQ(window->nameField->onValidateInput("", 0, U'a'), U'a');
    Frames(40); // over half a second
    // With the validator gone, blanks can be typed, which names such as "Brick Fan" need.
    EXPECT_FALSE(window->nameField->onValidateInput);
}

TEST_F(ProfileScreensTest, ThePanelAnimatesTheExperienceAcrossALevelUp) {
    MainUI& main = Home();
    auto& panel = dynamic_cast<PlayerInfo&>(*main.playerInfo);
    const int previousNeed = PlayerInfoUI::GetLevelExp(1);
    // The bar starts 6 below the need of level 1, so a need above 10 keeps that start well over
    // zero.
    ASSERT_GT(previousNeed, 10);
    Data().playerInfo.playerLevel = 2;
    Data().playerInfo.playerExp = 4;
    FinishSessionState& state = player->GetFinishSessionState();
    state.levelUp = true;
    state.expGained = 10; // 6 of level 1's experience were missing, 4 went into level 2

    // The player's data is already at level 2, but the panel has to begin at the old level, with
    // the background bar full.
    panel.InitPlayerExp();
    EXPECT_EQ(panel.levelTxt->text(), "Lv.1");
    EXPECT_FLOAT_EQ(panel.expBgImg->fillAmount(), 1.0f);
    panel.UpdateExpBgPercent(10);
    EXPECT_TRUE(panel.levelUpMode);
    EXPECT_FLOAT_EQ(panel.showExp, static_cast<float>(previousNeed - 6));
    // The bar starts at the need minus 6. The first step of 5 ends 1 short, so the label stays at
    // level 1. The second step passes the limit by 4 and switches to level 2, with 4 experience
    // shown.
    panel.DoExpAni(5);
    EXPECT_EQ(panel.levelTxt->text(), "Lv.1");
    panel.DoExpAni(5);
    EXPECT_EQ(panel.levelTxt->text(), "Lv.2");
    const float share = 4.0f / static_cast<float>(PlayerInfoUI::GetLevelExp(2));
    EXPECT_FLOAT_EQ(panel.expBgImg->fillAmount(), share);
    // The front bar moves towards its target over several frames, so it is compared with a
    // tolerance after they have run.
    Frames(12);
    EXPECT_NEAR(panel.expImg->fillAmount(), share, 1e-4);
    // The percentage is cut off and not rounded, so 4.9 would show as 4%.
    EXPECT_EQ(panel.expTxt->text(), std::to_string(static_cast<int>(share * 100)) + "%");
}

TEST_F(ProfileScreensTest, ALevelWithoutARowNeedsTheDefaultRowsExperience) {
    // Level 100000 has no row of its own and takes the experience from the row that the value
    // table names as default. Level 1 has a row and must use it.
    const Player_TableItem* fallback = tables->playerTable.GetItemByID(tables->valueTable.player_lvup_default);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(PlayerInfoUI::GetLevelExp(100000), fallback->exp);
    EXPECT_EQ(PlayerInfoUI::GetLevelExp(1), tables->playerTable.GetItemByID(1)->exp);
}

} // namespace
} // namespace Game::UI
