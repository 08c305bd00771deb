#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::UI {

// One comment bubble of the finish show: an admirer's name, head picture and comment on a coloured
// background, with the thumb sound of its slot.
class FinishTalkUI : public engine::MonoBehaviour {
public:
    static constexpr float kThumbDelay = 0.1f;
    static constexpr int kThumbSounds = 9;

    engine::Ref<engine::ui::Text> NameText;
    engine::Ref<engine::ui::Image> HeadImage;
    engine::Ref<engine::ui::Image> BgImage;
    engine::Ref<engine::ui::Text> SaluteText;
    int slotNumber = 1;

    // Fills the texts, the background colour and the head picture named by the path's last segment.
    void InitTalkInfo(const std::string& name, const std::string& headPath, const engine::Color& colour,
                      const std::string& comment);
    // Keeps the slot number; 0.1 s later slots 1 to 9 play "dianzan{n}".
    void PlayThumbEffect(int slot);

    // The bubble template "UI/FinishTalkUI".
    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game::UI
