#pragma once

#include "game/core/types/NewSetSource.h"
#include "game/core/types/RewardItem.h"
#include "game/save/AvatarPartType.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Transform;
namespace ui {
class Image;
}
} // namespace engine

namespace Game {

class PlayerImage_TableItem;

// What the reward widgets ask of the features that own the pictures and screens a reward leads to:
// the avatar item's picture, what a set landing from a source does, the box a collected reward opens.
// The features fill it when they start; without them each lookup does nothing.
class RewardHooks {
public:
    using AvatarPicture = std::function<engine::ui::Image*(const PlayerImage_TableItem& row, AvatarPartType kind,
                                                           const std::string& templatePath, engine::Transform* parent)>;
    using BoxOpener = std::function<void(const std::vector<RewardItem>& rewards)>;

    // Replaces how an avatar item's picture is made.
    static void SetAvatarPicture(AvatarPicture make);
    // Puts the row's item picture (the copy of templatePath) under parent; its image, or none.
    static engine::ui::Image* MakeAvatarPicture(const PlayerImage_TableItem& row, AvatarPartType kind,
                                                const std::string& templatePath, engine::Transform* parent);
    // Replaces what a set landing from that source does.
    static void SetSetArrived(NewSetSource source, std::function<void()> arrived);
    // Runs what a set landing from that source does.
    static void SetArrived(NewSetSource source);
    // Replaces how a collected box is granted and opened.
    static void SetBoxOpener(BoxOpener open);
    // Grants the box's rewards and shows them opening.
    static void OpenBox(const std::vector<RewardItem>& rewards);

private:
    static AvatarPicture& Pictures();
    static std::map<NewSetSource, std::function<void()>>& Arrivals();
    static BoxOpener& Boxes();
};

} // namespace Game
