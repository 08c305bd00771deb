#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "game/build/BrickKind.h"

#include <memory>

namespace Game {

class BoxRoot;

// A sorting box: counts the matching bricks dropped into it and leaves once it is full; a brick
// of another kind is thrown back onto the pour point.
class TileBox : public engine::MonoBehaviour {
public:
    static constexpr float kLeaveDelay = 1.0f;
    static constexpr float kLeaveTime = 1.0f;
    static constexpr float kLeaveHeight = 20.0f;
    static constexpr float kReturnDelay = 0.5f;

    int size = 1; // slots it takes
    int pos = 0;  // first slot
    engine::Ref<engine::Transform> tileRoot;
    engine::Ref<engine::TextMesh> countTxt;
    BrickKind keyName; // the kind of brick it takes
    engine::Ref<BoxRoot> boxRoot;
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::Material> emptyMat;
    int count = 0;
    int maxCount = 0;

    // One more brick belongs here.
    void AddMaxCount();
    // One more brick arrived; a full box rises out after a second and leaves its slots.
    void AddCount();
    // The empty look (emptyMat, no counter) or its own.
    void SetEmpty(bool empty);
    bool isLeaving() const { return leaving_; }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void ShowCount();
    engine::Routine ThrowBack(engine::Ref<engine::GameObject> brick);

    std::shared_ptr<engine::Material> ownMaterial_; // its own copy, made when it wakes
    bool leaving_ = false;
};

} // namespace Game
