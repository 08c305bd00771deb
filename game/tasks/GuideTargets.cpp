/*
 * Keeps two name tables shared by the whole program, one of functions that look up a transform and
 * one of functions that run a step. Each request calls the stored function anew, so a result is
 * never cached.
 */
#include "game/tasks/GuideTargets.h"

#include <map>
#include <utility>

namespace Game {

namespace {

// Created on the first call, so a registration made during static initialisation finds a ready
// map.
std::map<std::string, GuideTargets::Finder>& Finders() {
    static std::map<std::string, GuideTargets::Finder> finders;
    return finders;
}

std::map<std::string, GuideTargets::Step>& Steps() {
    static std::map<std::string, GuideTargets::Step> steps;
    return steps;
}

} // namespace

void GuideTargets::Add(const std::string& name, Finder find) { Finders()[name] = std::move(find); }

void GuideTargets::AddStep(const std::string& name, Step step) { Steps()[name] = std::move(step); }

engine::Transform* GuideTargets::Find(const std::string& name) {
    const auto found = Finders().find(name);
    // An empty function counts as not registered, because calling it would throw.
    return found != Finders().end() && found->second ? found->second() : nullptr;
}

bool GuideTargets::Run(const std::string& name) {
    const auto found = Steps().find(name);
    return found != Steps().end() && found->second && found->second();
}

} // namespace Game
