/*
 * Loads four shared static settings from the preferences when the component awakes, and writes
 * them back together on Save. The key MusicVolume alone decides whether settings exist, so Save
 * must keep writing it. MakeUIInsideScreen is independent of them and corrects an element's
 * position.
 */
#include "game/townkit/BESetting.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Screen.h"

#include <array>

namespace BE {

void BESetting::Awake() {
    instance = this;
    Load();
}

void BESetting::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BESetting::Load() {
    if (!engine::PlayerPrefs::HasKey("MusicVolume")) {
        MusicVolume = SoundVolume = ShowInstruction = 100;
        StageRunCount = 0;
        Save();
        // The next run finds the key stored by Save and takes the other path, leaving this flag
        // false.
        bFirstRun = true;
        return;
    }
    MusicVolume = engine::PlayerPrefs::GetInt("MusicVolume");
    SoundVolume = engine::PlayerPrefs::GetInt("SoundVolume");
    StageRunCount = engine::PlayerPrefs::GetInt("StageRunCount");
    ShowInstruction = engine::PlayerPrefs::GetInt("ShowInstruction");
}

void BESetting::Save() {
    engine::PlayerPrefs::SetInt("MusicVolume", MusicVolume);
    engine::PlayerPrefs::SetInt("SoundVolume", SoundVolume);
    engine::PlayerPrefs::SetInt("StageRunCount", StageRunCount);
    engine::PlayerPrefs::SetInt("ShowInstruction", ShowInstruction);
}

bool BESetting::MakeUIInsideScreen(engine::RectTransform* rect) {
    if (!rect) return false;
    const engine::Rect local = rect->rect();
    // The comparison below takes these points as screen pixels. Their order matters: the first one
    // outside decides the move.
    const std::array<engine::Vector3, 4> corners = {rect->TransformPoint({local.xMin(), local.yMin(), 0.0f}),
                                                    rect->TransformPoint({local.xMin(), local.yMax(), 0.0f}),
                                                    rect->TransformPoint({local.xMax(), local.yMax(), 0.0f}),
                                                    rect->TransformPoint({local.xMax(), local.yMin(), 0.0f})};
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    engine::Vector3 offset(0.0f);
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 before = offset;
        if (corner.x < 0.0f && offset.x < -corner.x) offset.x = -corner.x;
        if (corner.x > width && offset.x > width - corner.x) offset.x = width - corner.x;
        if (corner.y < 0.0f && offset.y < -corner.y) offset.y = -corner.y;
        if (corner.y > height && offset.y > height - corner.y) offset.y = height - corner.y;
        // The offset is still zero on reaching each corner, because a change ends the loop. On a
        // screen 1920 wide, a corner at x 2000 gives 1920 - 2000 = -80 and the element moves 80 to
        // the left.
        if (offset != before) {
            rect->SetPosition(rect->position() + offset);
            return true;
        }
    }
    return false;
}

} // namespace BE
