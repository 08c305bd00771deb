/*
 * Checks that objects in a scene get their texts and pictures in the current language. A
 * TextAppend component holds the key, and either its own start or a call to LocalizeTree on a root
 * object applies it. Texts take the table text itself, while images use it as the name of a
 * picture to load for the language. The fixture supplies the engine, a few language rows and a
 * test loader for sprites, and sets the language back to EN afterwards.
 */
#include "../LoaderModules.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/TextAppend.h"
#include "game/tables/TableMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Game::LocalizationMgr;
using Game::TextAppend;

namespace {

// Language pictures that exist: "Language/<code>/banner" in every language, 64 x 32 pixels.
std::unique_ptr<engine::Sprite> LoadTestPicture(const std::string& path) {
    // Other paths give no sprite, which is how the missing picture case arises: its EN cell names
    // a picture called nothing.
    if (!path.starts_with("Language/") || !path.ends_with("/banner")) return nullptr;
    return std::make_unique<engine::Sprite>(nullptr, engine::Rect(0.0f, 0.0f, 64.0f, 32.0f));
}

class LocalizeTree : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string header = "TID\tCN\tID\tEN\tJP\tTW\tKR\tDE\n"
                                   "string\tstring\tstring\tstring\tstring\tstring\tstring\tstring\n"
                                   "key\tcn\tid\ten\tjp\ttw\tkr\tde\n";
        // The pic row has the same picture name under EN and KR, so only the language folder in
        // the path tells the two sprites apart.
        ASSERT_TRUE(tables.languageTable.ReadFromString("Table/Language",
                                                        header + "title\tx\tx\tTwo\\nlines\tx\tx\t제목\tx\n"
                                                                 "pic\tx\tx\tbanner\tx\tx\tbanner\tx\n"
                                                                 "missingpic\tx\tx\tnothing\tx\tx\tx\tx\n",
                                                        false));
        engine::Resources::RegisterLoader<engine::Sprite>(&LoadTestPicture);
    }
    void TearDown() override { LocalizationMgr::SetLanguage("EN"); }

    template <class Element>
    static Element* MakeElement(const std::string& name, engine::Transform* parent, const std::string& key) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->AddComponent<engine::RectTransform>();
        auto* element = object->AddComponent<Element>();
        // Without a key the element gets no TextAppend at all, so it stands for an object that
        // localisation must leave alone.
        if (!key.empty()) object->AddComponent<TextAppend>()->SetKeyString(key);
        return element;
    }

    // Members are destroyed in reverse order, so the tables go first and the engine outlives
    // everything that was built on it.
    engine::testing::TestEngine engine;
    Game::Testing::LoaderModules loaders;
    Game::TableMgr tables;
};

} // namespace

TEST_F(LocalizeTree, TextAppendFillsItsTextWhenItStarts) {
    auto* text = MakeElement<engine::ui::Text>("Title", nullptr, "title");
    auto* blank = MakeElement<engine::ui::Text>("Blank", nullptr, "");
    // This component has no key, so the text already on the object must survive its start.
    blank->gameObject()->AddComponent<TextAppend>();
    blank->SetText("as placed");
    // A TextAppend with a key but no text beside it must start without harm.
    engine::GameObject::Create("NoText")->AddComponent<TextAppend>()->SetKeyString("title");
    text->SetText("before");
    EXPECT_EQ(text->text(), "before");
    // The text is still the old one until this step runs the start of the components.
    engine.Step();
    EXPECT_EQ(text->text(), "Two\nlines");
    EXPECT_EQ(blank->text(), "as placed");
}

TEST_F(LocalizeTree, RelocalisesTextsOfTheWholeTreeInactiveOnesToo) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* title = MakeElement<engine::ui::Text>("Title", screen->transform(), "title");
    auto* hidden = MakeElement<engine::ui::Text>("Hidden", title->transform(), "title");
    hidden->gameObject()->SetActive(false);
    auto* plain = MakeElement<engine::ui::Text>("Plain", screen->transform(), "");
    auto* unknown = MakeElement<engine::ui::Text>("Unknown", screen->transform(), "nokey");
    plain->SetText("plain");

    // No engine step runs in this test, so the new texts can only come from LocalizeTree and not
    // from a component starting.
    LocalizationMgr::SetLanguage("KR");
    LocalizationMgr::LocalizeTree(screen);
    EXPECT_EQ(title->text(), "제목");
    EXPECT_EQ(hidden->text(), "제목");
    EXPECT_EQ(plain->text(), "plain");
    EXPECT_EQ(unknown->text(), "[NoDefine]nokey");

    // The second pass works from the stored key, not from the text on show, so the Korean text can
    // turn back into English.
    LocalizationMgr::SetLanguage("EN");
    LocalizationMgr::LocalizeTree(screen);
    EXPECT_EQ(hidden->text(), "Two\nlines");
}

TEST_F(LocalizeTree, ImagesTakeTheLanguagePictureAtItsNativeSize) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* banner = MakeElement<engine::ui::Image>("Banner", screen->transform(), "pic");
    auto* hidden = MakeElement<engine::ui::Image>("Hidden", screen->transform(), "pic");
    hidden->gameObject()->SetActive(false);
    auto* missing = MakeElement<engine::ui::Image>("Missing", screen->transform(), "missingpic");
    auto* plain = MakeElement<engine::ui::Image>("Plain", screen->transform(), "");
    auto* missingRect = static_cast<engine::RectTransform*>(missing->transform());
    // A size different from the 64 by 32 of the test picture makes it visible if a failed load
    // were to resize the object.
    missingRect->SetSizeDelta({10.0f, 10.0f});

    LocalizationMgr::LocalizeTree(screen);
    ASSERT_TRUE(banner->sprite);
    // Comparing pointers works because loading the same path again gives the same sprite object.
    EXPECT_EQ(banner->sprite.get(), engine::Resources::Load<engine::Sprite>("Language/EN/banner"));
    const auto* bannerRect = static_cast<engine::RectTransform*>(banner->transform());
    EXPECT_EQ(bannerRect->sizeDelta(), engine::Vector2(64.0f, 32.0f));
    EXPECT_TRUE(hidden->sprite);
    EXPECT_FALSE(missing->sprite);
    EXPECT_EQ(missingRect->sizeDelta(), engine::Vector2(10.0f, 10.0f));
    EXPECT_FALSE(plain->sprite);

    LocalizationMgr::SetLanguage("KR");
    LocalizationMgr::LocalizeTree(screen);
    EXPECT_EQ(banner->sprite.get(), engine::Resources::Load<engine::Sprite>("Language/KR/banner"));
}

// A null root must neither touch objects that exist in the scene nor log anything.
TEST_F(LocalizeTree, NoObjectDoesNothing) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* label = MakeElement<engine::ui::Text>("Label", screen->transform(), "title");
    label->SetText("as placed");
    engine::Debug::LogCapture log;
    LocalizationMgr::LocalizeTree(nullptr);
    EXPECT_EQ(label->text(), "as placed");
    EXPECT_TRUE(log.entries().empty());
}
