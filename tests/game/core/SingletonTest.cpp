/*
 * Checks how singletons gain and lose their instance: by construction, by destruction, through
 * ModuleRegistry::ClearAll, and on first use for the lazy kind. The two module types log their
 * names into a shared vector when cleared, which makes the clearing order visible.
 */
#include "game/core/Singleton.h"
#include "game/core/LazySingleton.h"
#include "game/core/ModuleRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Testing {

namespace {

std::vector<std::string> clearOrder;

// Notes its name first and then hands over to the base, so the bookkeeping in Singleton still
// takes place.
class AlphaModule : public Singleton<AlphaModule> {
public:
    void ClearSingleton() override {
        clearOrder.push_back("Alpha");
        Singleton::ClearSingleton();
    }
};

class BetaModule : public Singleton<BetaModule> {
public:
    void ClearSingleton() override {
        clearOrder.push_back("Beta");
        Singleton::ClearSingleton();
    }
};

class LazyThing : public LazySingleton<LazyThing> {
public:
    int createdCalls = 0;
    void OnSingletonCreated() override { ++createdCalls; }
};

} // namespace

// A second construction logs an error but is not refused: Instance moves to the newer object.
// ClearAll must leave no instance behind even with two of one type registered.
TEST(SingletonTest, SecondConstructionLogsRepeatWithFullNameAndWins) {
    engine::Debug::LogCapture log;
    ModuleRegistry registry;
    AlphaModule& first = registry.Register<AlphaModule>();
    EXPECT_EQ(AlphaModule::Instance(), &first);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    AlphaModule& second = registry.Register<AlphaModule>();
    EXPECT_EQ(AlphaModule::Instance(), &second);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Game.Testing.(anonymous namespace).AlphaModule repeat s_singleton error!"));
    registry.ClearAll();
    EXPECT_EQ(AlphaModule::Instance(), nullptr);
}

TEST(SingletonTest, DestroyedInstanceIsForgotten) {
    {
        BetaModule beta;
        EXPECT_EQ(BetaModule::Instance(), &beta);
    }
    EXPECT_EQ(BetaModule::Instance(), nullptr);
}

TEST(ModuleRegistryTest, ClearAllPopsNewestFirstAndClearsEverySingleton) {
    // The vector outlives single tests, and an earlier ClearAll may already have added names to
    // it.
    clearOrder.clear();
    ModuleRegistry registry;
    registry.Register<AlphaModule>();
    registry.Register<BetaModule>();
    EXPECT_EQ(registry.Count(), 2u);
    EXPECT_EQ(ModuleRegistry::Instance(), &registry);

    registry.ClearAll();
    EXPECT_EQ(clearOrder, (std::vector<std::string>{"Beta", "Alpha"}));
    EXPECT_EQ(AlphaModule::Instance(), nullptr);
    EXPECT_EQ(BetaModule::Instance(), nullptr);
    EXPECT_EQ(registry.Count(), 0u);
}

// Clearing empties the registry but does not withdraw the registry itself as the current instance.
TEST(ModuleRegistryTest, ClearAllOnEmptyRegistryDoesNothing) {
    ModuleRegistry registry;
    registry.ClearAll();
    EXPECT_EQ(registry.Count(), 0u);
    EXPECT_EQ(ModuleRegistry::Instance(), &registry);
}

// The instance persists between calls, so the hook count stays at 1 however often Instance is
// asked.
TEST(LazySingletonTest, CreatesOnceAndCallsCreatedHookOnce) {
    LazyThing& a = LazyThing::Instance();
    LazyThing& b = LazyThing::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.createdCalls, 1);
}

TEST(TypeNameTest, DottedFullAndSimpleNames) {
    EXPECT_EQ(TypeName::Full<ModuleRegistry>(), "Game.ModuleRegistry");
    EXPECT_EQ(TypeName::Simple<ModuleRegistry>(), "ModuleRegistry");
}

} // namespace Game::Testing
