#pragma once

#include "engine/render/ParticleSystem.h"

namespace engine {
class GameObject;
}

// The particle emitters of the game's effect templates, each added to the effect's object and
// returned for the template to adjust. Sizes are in the units of the object's space: brick
// effects in the build scene's, reward effects in the UI camera's (ten units span the screen).
class EffectEmitters {
public:
    // A one-shot puff of light dust where a brick is pushed into place.
    static engine::ParticleSystem* BrickPush(engine::GameObject& effect);
    // A one-shot ring of sparks rising from a brick that landed on its ghost.
    static engine::ParticleSystem* BrickCorrect(engine::GameObject& effect);
    // A one-shot burst of golden sparks behind a reward, a box or a new set.
    static engine::ParticleSystem* RewardBurst(engine::GameObject& effect);
    // A looping fountain of coloured confetti over a finished model.
    static engine::ParticleSystem* Celebration(engine::GameObject& effect);

private:
    static engine::ParticleSystem* OneShot(engine::GameObject& effect, int count, float lifetime);
};
