/*
 * Stores callbacks through which reward widgets reach other features without including them. A
 * setter replaces the callback kept before, and the matching call runs it only if it is not empty,
 * so storing an empty function switches a hook off.
 */
#include "game/ui/RewardHooks.h"

namespace Game {

// A function-local static is built on first use, so a setter works even while other static objects
// are still being initialised.
RewardHooks::AvatarPicture& RewardHooks::Pictures() {
    static AvatarPicture make;
    return make;
}

std::map<NewSetSource, std::function<void()>>& RewardHooks::Arrivals() {
    static std::map<NewSetSource, std::function<void()>> arrivals;
    return arrivals;
}

RewardHooks::BoxOpener& RewardHooks::Boxes() {
    static BoxOpener open;
    return open;
}

void RewardHooks::SetAvatarPicture(AvatarPicture make) { Pictures() = std::move(make); }

engine::ui::Image* RewardHooks::MakeAvatarPicture(const PlayerImage_TableItem& row, AvatarPartType kind,
                                                  const std::string& templatePath, engine::Transform* parent) {
    return Pictures() ? Pictures()(row, kind, templatePath, parent) : nullptr;
}

void RewardHooks::SetSetArrived(NewSetSource source, std::function<void()> arrived) {
    Arrivals()[source] = std::move(arrived);
}

void RewardHooks::SetArrived(NewSetSource source) {
    // Uses find because indexing the map would add an empty entry for a source that has no
    // callback.
    const auto found = Arrivals().find(source);
    if (found != Arrivals().end() && found->second) found->second();
}

void RewardHooks::SetBoxOpener(BoxOpener open) { Boxes() = std::move(open); }

void RewardHooks::OpenBox(const std::vector<RewardItem>& rewards) {
    if (Boxes()) Boxes()(rewards);
}

} // namespace Game
