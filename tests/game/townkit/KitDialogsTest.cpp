/*
 * Opens the town kit's message box, options dialog and shop by their static calls or by the town
 * and HUD button handlers, then steps the engine so that animations and per-frame work run before
 * the widgets are read. The fixture builds a new database, audio manager, HUD and town for each
 * test and connects the town's buttons to the kit. Volumes, time scale, gold and the dialogs'
 * instance pointers are static and outlive a test, so the fixture puts back those the tests
 * change. Clicks are made by invoking a button's event directly.
 */
#include "../LoaderModules.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "game/build/SceneTown.h"
#include "game/townkit/BEAudioManager.h"
#include "game/townkit/BESetting.h"
#include "game/townkit/TBDatabase.h"
#include "game/townkit/TownKitActions.h"
#include "game/townkit/TownKitHud.h"
#include "game/townkit/TownKitWindows.h"
#include "game/townkit/TownResources.h"

#include <gtest/gtest.h>

#include <vector>

namespace BE {
namespace {

// Members are built in the order of their declaration, all before the constructor body runs. The
// engine harness must therefore stay first: the later members create game objects in their
// initialisers, and on teardown the harness goes last.
class KitDialogsTest : public ::testing::Test {
protected:
    KitDialogsTest() {
        BESetting::MusicVolume = BESetting::SoundVolume = 100;
        // All seven slots share one clip, so a sound asked for by any index from 0 to 6 has
        // something to play. The tests count playing sources and can't tell which clip was chosen.
        database->audioClip = std::vector<engine::Ref<engine::AudioClip>>(7, &click);
        SceneTownKit::Install(&TownKitActions::Instance());
    }
    ~KitDialogsTest() override {
        // The installed pointer is shared by all tests, so it is taken out again before this
        // fixture's objects are destroyed.
        SceneTownKit::Install(nullptr);
        BESetting::MusicVolume = BESetting::SoundVolume = 100;
        // The options test ends with its dialog open and game time stopped, so the scale can't be
        // left to UIOption::Hide.
        engine::Time::SetTimeScale(1.0f);
        TownResources::Gold = ProgressValueDisplay();
    }

    // Reads the button row afresh on each call, because each Show sets up its own buttons. The
    // index follows the comma-separated captions: "Quit,Stay" gives 0 for Quit and 1 for Stay.
    std::vector<engine::ui::Button*> Buttons() const {
        std::vector<engine::ui::Button*> buttons;
        for (engine::Transform* child : UIDialogMessage::instance->trButtons->children())
            buttons.push_back(child->GetComponent<engine::ui::Button>());
        return buttons;
    }
    int PlayingSounds() const {
        int playing = 0;
        for (const auto& source : audio->sources) playing += source->isPlaying() ? 1 : 0;
        return playing;
    }
    // Clears sounds made by earlier steps, so that the next PlayingSounds count covers only the
    // action under test.
    void StopSounds() const {
        for (const auto& source : audio->sources) source->Stop();
    }
    // The argument true includes inactive objects. Only the open tab's content is active, so
    // without it the cells of the other tabs would be missed.
    std::vector<UIShopItem*> Cells(int tab) const {
        return UIShop::instance->contents[static_cast<std::size_t>(tab)]
            ->gameObject()
            ->GetComponentsInChildren<UIShopItem>(true);
    }

    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    engine::AudioClip click{"click", 1, 1000, engine::AudioClip::Samples(1000, 0.5f)};
    TBDatabase* database = engine::GameObject::Create("Database")->AddComponent<TBDatabase>();
    BEAudioManager* audio = engine::GameObject::Create("Audio")->AddComponent<BEAudioManager>();
    TownKitHud* hud = TownKitHud::Create();
    // The build controller's kit buttons reach the kit's dialogs.
    SceneTown* town = engine::GameObject::Create("Town")->AddComponent<SceneTown>();
};

// The static Show calls work through these instance pointers, so they must be set even though the
// dialogs have not been active yet.
TEST_F(KitDialogsTest, DialogsStartHiddenAsTheirClassesInstances) {
    ASSERT_NE(UIDialogMessage::instance, nullptr);
    ASSERT_NE(UIOption::instance, nullptr);
    ASSERT_NE(UIShop::instance, nullptr);
    EXPECT_FALSE(UIDialogMessage::instance->gameObject()->activeSelf());
    EXPECT_FALSE(UIOption::instance->gameObject()->activeSelf());
    EXPECT_FALSE(UIShop::instance->gameObject()->activeSelf());
    EXPECT_FALSE(UIDialogMessage::IsShow());
}

TEST_F(KitDialogsTest, MessageBoxAnswersThePressedButtonOnceOrMinusOneOnTheBackKey) {
    std::vector<int> answers;
    const std::string title = "Town";
    UIDialogMessage::Show("Leave?", "Quit,Stay", &title, nullptr, [&](int result) { answers.push_back(result); });
    // 15 steps of 0.02 s give 0.3 s, enough for the box to pop in.
    harness.Step(15, 0.02f);
    EXPECT_TRUE(UIDialogMessage::IsShow());
    ASSERT_EQ(Buttons().size(), 2u);
    EXPECT_EQ(Buttons()[1]->transform()->Find("Text")->GetComponent<engine::ui::Text>()->text(), "Stay");
    Buttons()[1]->onClick.Invoke();
    Buttons()[0]->onClick.Invoke(); // while it pops out: no second answer
    // Button 0 would have added a 0 to the list, so a lone 1 shows that the second press was
    // dropped.
    EXPECT_EQ(answers, std::vector<int>{1});
    // Half a second lets the pop-out finish; only then is the object switched off.
    harness.Step(25, 0.02f);
    EXPECT_FALSE(UIDialogMessage::instance->gameObject()->activeSelf());

    // A null title hides the whole title bar, and the row of two buttons from the first box must
    // shrink to one.
    UIDialogMessage::Show("Sure?", "OK", nullptr, nullptr, [&](int result) { answers.push_back(result); });
    harness.Step(2, 0.02f);
    EXPECT_EQ(Buttons().size(), 1u);
    EXPECT_FALSE(UIDialogMessage::instance->trTitlebar->gameObject()->activeSelf());
    // The key is held for one step and released in the next, so the box sees a single press.
    engine::Input::KeyDown(engine::KeyCode::Escape);
    harness.Step(1, 0.02f);
    engine::Input::KeyUp(engine::KeyCode::Escape);
    harness.Step(1, 0.02f);
    // Button answers start at 0, so -1 can't be mistaken for one. The list still holds the 1 from
    // the first box.
    EXPECT_EQ(answers, (std::vector<int>{1, -1}));
}

TEST_F(KitDialogsTest, MessageBoxFitsItsHeightToTitleMessageAndButtons) {
    const std::string title = "Town";
    UIDialogMessage::Show("Hello", "OK", &title, nullptr, {});
    harness.Step(1, 0.02f);
    const UIDialogMessage& box = *UIDialogMessage::instance;
    // Three parts are stacked with two spacings between them, and the border adds its top and
    // bottom once. Spacing and border are read from the box, so changing them there does not break
    // this check, while changing a part's height does.
    const float expected = 120.0f + (60.0f + box.Spacing) + (80.0f + box.Spacing) + box.Border.top + box.Border.bottom;
    EXPECT_FLOAT_EQ(box.trDialog->sizeDelta().y, expected);
    EXPECT_FLOAT_EQ(box.trMessages->anchoredPosition().y, 29.0f);
    EXPECT_FLOAT_EQ(box.trMessages->sizeDelta().x, 640.0f - 20.0f); // no icon: the message takes the width
}

TEST_F(KitDialogsTest, OptionsStopGameTimeAndMutingClicksBeforeTheVolumeChanges) {
    town->OnButtonOption();
    // Silences anything that opening the dialog played; otherwise the count of 1 below could
    // include it.
    StopSounds();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    harness.Step(15, 0.02f); // the pop-in runs on real time
    EXPECT_NEAR(UIOption::instance->Dialog->gameObject()->transform()->localScale().x, 1.0f, 1e-4f);
    // On means muted. The click has to start while the volume is still 100, which is why one
    // source is playing although the volume reads 0 right after.
    UIOption::instance->uiSoundToggle->SetIsOn(true);
    EXPECT_EQ(PlayingSounds(), 1);
    EXPECT_EQ(BESetting::SoundVolume, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundVolume"), 0);
    StopSounds();
    UIOption::instance->uiSoundToggle->SetIsOn(false);
    EXPECT_EQ(PlayingSounds(), 0); // unmuting plays nothing
    EXPECT_EQ(BESetting::SoundVolume, 100);
    // Left muted on purpose: the dialog is opened again below and has to show this stored state.
    UIOption::instance->uiMusicToggle->SetIsOn(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicVolume"), 0);
    UIOption::Hide();
    // Game time runs again as soon as Hide is called, while the object stays active until the
    // pop-out has ended.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    harness.Step(20, 0.02f);
    EXPECT_FALSE(UIOption::instance->gameObject()->activeSelf());
    town->OnButtonOption();
    EXPECT_TRUE(UIOption::instance->uiMusicToggle->isOn()); // shows the stored mute
    EXPECT_FALSE(UIOption::instance->uiSoundToggle->isOn());
}

TEST_F(KitDialogsTest, ShopTabsListTheirBuildingTypesOrGemPacks) {
    town->OnButtonShop();
    // Tab index paired with the names its cells must show, in order. The third tab exists but
    // holds nothing.
    const std::vector<std::pair<int, std::vector<std::string>>> expected = {
        {0, {"GoldMine", "ElixirCollector", "GoldStorage", "ElixirStorage"}},
        {1, {"Wall", "Cannon", "ArcherTower"}},
        {2, {}}};
    for (const auto& [tab, names] : expected) {
        std::vector<std::string> shown;
        for (const UIShopItem* cell : Cells(tab)) shown.push_back(cell->Name->text());
        EXPECT_EQ(shown, names) << tab;
    }
    // The content is as wide as its cells: four at 320 make 1280.
    EXPECT_EQ(UIShop::instance->contents[0]->sizeDelta(), engine::Vector2(4 * 320.0f, 440.0f));
    EXPECT_TRUE(UIShop::instance->contents[0]->gameObject()->activeSelf());
    EXPECT_FALSE(UIShop::instance->contents[1]->gameObject()->activeSelf());
    EXPECT_EQ(UIShop::instance->toggleButtons[0]->transform()->Find("Label")->GetComponent<engine::ui::Text>()->text(),
              "Economy");
    EXPECT_EQ(Cells(0)[0]->BuildTime->text(), "10S");
    // 0.6 s lets the dialog slide to its resting place at height 0.
    harness.Step(30, 0.02f);
    EXPECT_NEAR(UIShop::instance->rtDialog->anchoredPosition().y, 0.0f, 1e-3f);

    // Opened over the building shop without hiding it first, so the old cells must be replaced:
    // the first tab goes from four to five and the second from three to none.
    town->OnButtonGemShop();
    ASSERT_EQ(Cells(0).size(), 5u);
    EXPECT_EQ(Cells(0)[0]->Info->text(), "500");
    EXPECT_EQ(Cells(0)[4]->Price->text(), "$99.99");
    EXPECT_TRUE(Cells(1).empty());
    town->OnButtonHouse();
    ASSERT_EQ(Cells(0).size(), 1u);
    EXPECT_EQ(Cells(0)[0]->Name->text(), "Hut");
    // A type without a list of its own must also clear the hut shown just before.
    UIShop::Show(static_cast<ShopType>(7));
    EXPECT_TRUE(Cells(0).empty());
}

TEST_F(KitDialogsTest, ShopPricesTurnRedWhileUnaffordable) {
    // 100 gold is less than the collector's price of 150, while the upper limit of 1e6 leaves room
    // for the 5000 set later.
    TownResources::Gold.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, 1e6, 100);
    town->OnButtonShop();
    harness.Step(1, 0.02f);
    const UIShopItem* collector = Cells(0)[1]; // 150 gold
    EXPECT_FALSE(collector->affordable);
    EXPECT_EQ(collector->Price->color, engine::Color(1, 0, 0, 1));
    TownResources::Gold.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, 1e6, 5000);
    // The shop stays open and is not shown again; one step is enough for the cell to compare its
    // price with the new gold.
    harness.Step(1, 0.02f);
    EXPECT_TRUE(collector->affordable);
    EXPECT_EQ(collector->Price->text(), "150");
}

TEST_F(KitDialogsTest, QuitQuestionQuitsOnItsFirstAnswerOnly) {
    hud->OnButtonQuit();
    harness.Step(2, 0.02f);
    // Button 1 declines. It still uses up this box's answer, so the question has to be asked again
    // before button 0 can quit.
    Buttons()[1]->onClick.Invoke();
    EXPECT_FALSE(engine::Application::quitRequested());
    // Lets the first box finish popping out, so that the second question starts from a hidden
    // dialog.
    harness.Step(25, 0.02f);
    hud->OnButtonQuit();
    harness.Step(2, 0.02f);
    Buttons()[0]->onClick.Invoke();
    EXPECT_TRUE(engine::Application::quitRequested());
}

} // namespace
} // namespace BE
