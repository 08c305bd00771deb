/*
 * Builds the patch window from its code template and checks what it shows, what its buttons do and
 * how its opening ends. The tests call the window's methods or press a button by its path, then
 * read the labels and the visibility of its parts. Only the opening needs time to pass; the other
 * effects are there as soon as the call returns.
 */
#include "game/content/PatchWindow.h"

#include "engine/core/Clipboard.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class PatchWindowTest : public ::testing::Test {
protected:
    PatchWindowTest() {
        engine::GameObject* view = engine::GameObject::Create("PatchWindow");
        // The template is built on an inactive object, so the window first becomes active when all
        // its parts are in place.
        view->SetActive(false);
        PatchWindow::BuildTemplate(*view);
        view->SetActive(true);
        window = view->GetComponent<PatchWindow>();
    }
    // Invokes the click event directly, without any pointer input. The path is relative to the
    // window. A failed ASSERT in here leaves only this helper, not the calling test.
    void Press(const char* path) const {
        engine::Transform* button = window->transform()->Find(path);
        ASSERT_NE(button, nullptr) << path;
        button->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }

    engine::testing::TestEngine engine;
    PatchWindow* window = nullptr;
};

TEST_F(PatchWindowTest, TheScreenShowsVersionDeviceCodeAndTheBarOverEveryPackage) {
    EXPECT_EQ(PatchWindow::TextOf(window->_tips), "Loading");
    EXPECT_EQ(PatchWindow::TextOf(window->_deviceText), PatchWindow::DeviceCode());
    EXPECT_FALSE(PatchWindow::TextOf(window->_versionText).empty());
    EXPECT_FALSE(PatchWindow::Shown(window->progressObj));
    window->SetTotalDownloadPackageCount(4);
    ASSERT_TRUE(PatchWindow::Shown(window->progressObj));
    EXPECT_EQ(PatchWindow::TextOf(window->progressText), "0%");
    window->DownloadCompletePackage();
    // One of four packages is complete: 1 / 4 fills 0.25 of the bar and reads 25%.
    EXPECT_FLOAT_EQ(window->progressImg->fillAmount(), 0.25f);
    EXPECT_EQ(PatchWindow::TextOf(window->progressText), "25%");
}

TEST_F(PatchWindowTest, TheErrorBoxRetriesOnConfirmAndTheCopyButtonCopiesTheDeviceCode) {
    int retries = 0;
    // The callback belongs to the confirm button: pressing it runs the retry once and also closes
    // the box.
    window->ShowNetWorkErrorInfo([&] { ++retries; });
    ASSERT_TRUE(PatchWindow::Shown(window->netErrorObj));
    EXPECT_EQ(PatchWindow::TextOf(window->netErrorBtnOkText), "Confirm");
    Press("NetErrorObj/NetErrorOkBtn");
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(PatchWindow::Shown(window->netErrorObj));

    Press("LoginRootObj/CopyBtn");
    EXPECT_EQ(engine::Clipboard::GetText(), PatchWindow::DeviceCode());
}

TEST_F(PatchWindowTest, TheOpeningFadesTheScreenOutAndHidesIt) {
    window->PlayOpenAnim();
    engine.StepSeconds(PatchWindow::kOpenLength / 2);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    // Half a length plus a full one makes 1.5 lengths, well past the end of the fade.
    engine.StepSeconds(PatchWindow::kOpenLength);
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

} // namespace
} // namespace Game
