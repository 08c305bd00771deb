#pragma once

#include <array>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/NewSetSource.h"

namespace Game {

class UIMgr;

// One flying reward icon: bursts out to a point near its start, then flies along a
// curve to its target and credits the counter there.
class RewardItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> likeObj, diamondObj, expObj, keyObj, powerObj, tipObj, coinObj;
    engine::Ref<engine::ui::Image> iconImg;
    std::vector<engine::Ref<engine::GameObject>> itemList;

    engine::Vector3 targetPosition{0.0f};
    ItemType kind = ItemType::Undefine;
    float amount = 0.0f;
    bool closeFlyWindow = false;
    NewSetSource source = NewSetSource::None;

    void Init(ItemType type, float count, const engine::Vector3& burstPoint, engine::Transform* target, bool closeFlyUI,
              NewSetSource setSource);
    // The landing: a set closes the reveal windows and shows the new-set red dot again, experience
    // counts up the main screen's player panel, anything else counts up its collect counter.
    void OnArrive();

    static engine::Vector3 Bezier2(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                   float t);
    static engine::Vector3 Bezier3(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                   const engine::Vector3& p3, float t);
    static std::array<engine::Vector3, 10> Bezier2Path(const engine::Vector3& p0, const engine::Vector3& p1,
                                                       const engine::Vector3& p2);

    static void BuildTemplate(engine::GameObject& root);

private:
    void ShowIcon();
    void FlyToTarget(const engine::Vector3& burstPoint);
    void ArriveWithSet(UIMgr& windows) const;
    void ArriveAtPlayerPanel(UIMgr& windows) const;
    void ArriveAtCounter(UIMgr& windows);
};

} // namespace Game
