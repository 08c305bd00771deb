/*
 * Drives toggles in a shared group through clicks and direct calls, then checks their states and
 * the log their listeners write. The fixture's constructor builds the group and its tabs, all off,
 * so every test starts with an empty log and no tab on. Because the log keeps call order, it shows
 * which toggle was told first as well as which values changed. The last test builds a separate
 * group from a template to check that a clone refers to its own objects.
 */
#include "UiFixture.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

// Three tabs side by side in one group; each logs its value changes as "<name> on|off".
class ToggleGroupTest : public UiFixture {
protected:
    ToggleGroupTest() {
        group = root->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) tabs.push_back(MakeTab("Tab" + std::to_string(i), i, false));
    }
    Toggle* MakeTab(const std::string& name, int column, bool on) {
        Image* box = MakeImage(name, root, {-300.0f + 300.0f * column, 0}, {200, 100});
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        // The order matters: the value is set before joining, because a group without
        // allowSwitchOff refuses to turn off its last active toggle. The listener comes last, so
        // the setup leaves nothing in the log.
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(
            [this, name](bool value) { log.push_back(name + (value ? " on" : " off")); });
        return toggle;
    }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* tab : tabs) states.push_back(tab->isOn());
        return states;
    }
    // The path starts with the name the base fixture gives the canvas object. A true result does
    // not mean that a value changed: clicking the tab that is already on also returns true.
    bool Click(const std::string& name) { return EventSystem::current().ClickPath("Canvas/" + name); }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffAndTheOnOneStaysOn) {
    tabs[0]->SetIsOn(true);
    ASSERT_TRUE(Click("Tab2"));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old tab reports off before the new one reports on, so a listener on the new tab already
    // sees the others off.
    EXPECT_EQ(log, (std::vector<std::string>{"Tab0 on", "Tab0 off", "Tab2 on"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), tabs[2]);

    log.clear();
    ASSERT_TRUE(Click("Tab2")); // without allowSwitchOff a click cannot turn it off
    tabs[2]->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(log.empty());

    group->allowSwitchOff = true;
    ASSERT_TRUE(Click("Tab2"));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"Tab2 off"}));
}

TEST_F(ToggleGroupTest, SilentChangesAndSwitchingAllOff) {
    tabs[1]->SetIsOn(true);
    log.clear();
    // The group rule applies to silent changes too: Tab1 goes off as Tab0 goes on, and neither is
    // logged.
    tabs[0]->SetIsOnWithoutNotify(true); // silent: values change, no listener runs
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.empty());
    tabs[0]->SetIsOnWithoutNotify(false); // the last one on stays on
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.empty());
    // Turns off even the last active toggle while allowSwitchOff is false, leaves that flag as it
    // was, and does notify listeners.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff);
    EXPECT_EQ(log, (std::vector<std::string>{"Tab0 off"}));
}

TEST_F(ToggleGroupTest, ValidStateAndDisabledToggles) {
    group->EnsureValidState(); // none on: the first turns on
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    // A disabled toggle is outside the group until it is enabled again.
    tabs[2]->gameObject()->SetActive(false);
    tabs[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    tabs[2]->gameObject()->SetActive(true); // joins while on: the others go off
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // Leaving the group frees Tab1 from its rule, so Tab1 and Tab2 can both be on, and
    // ActiveToggles then lists only the remaining member.
    tabs[1]->SetGroup(nullptr);
    tabs[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[2]}));
}

TEST_F(ToggleGroupTest, ClonedTogglesJoinTheClonedGroup) {
    Resources::RegisterTemplate("UI/Tabs", [](GameObject& r) {
        r.AddComponent<RectTransform>();
        auto* tabGroup = r.AddComponent<ToggleGroup>();
        for (const char* name : {"A", "B"}) {
            auto* toggle = GameObject::Create(name, r.transform())->AddComponent<Toggle>();
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetGroup(tabGroup);
        }
    });
    GameObject* copy = Instantiate(Resources::Load<GameObject>("UI/Tabs"), root);
    auto* copyGroup = copy->GetComponent<ToggleGroup>();
    auto copies = copy->GetComponentsInChildren<Toggle>();
    ASSERT_EQ(copies.size(), 2u);
    // The toggle was linked to the template's group, so cloning has to redirect that reference to
    // the group inside the copy.
    EXPECT_EQ(copies[0]->group(), copyGroup);
    copies[1]->SetIsOn(true);
    // Turning on A after B proves the link works both ways: the copied group must know its toggles
    // to switch B off.
    copies[0]->SetIsOn(true);
    EXPECT_FALSE(copies[1]->isOn());
    EXPECT_EQ(copyGroup->ActiveToggles(), (std::vector<Toggle*>{copies[0]}));
    EXPECT_TRUE(tabs[0]->isOn() == false && tabs[1]->isOn() == false); // the scene's group is untouched
}

} // namespace
} // namespace uitest
