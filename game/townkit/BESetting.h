#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"

namespace BE {

// The kit's settings kept in the preferences ("MusicVolume", "SoundVolume", "StageRunCount",
// "ShowInstruction"); a volume of 0 is off, any other value on.
class BESetting : public engine::MonoBehaviour {
public:
    static inline BESetting* instance = nullptr;
    static inline int MusicVolume = 100;
    static inline int SoundVolume = 100;
    static inline bool bFirstRun = false; // this run wrote the defaults
    static inline int StageRunCount = 0;
    static inline int ShowInstruction = 100;

    // Reads the settings; without any stored, stores the defaults and marks the first run.
    static void Load();
    // Stores the four settings.
    static void Save();
    // Moves a screen-space element back inside the screen by the overshoot of its first corner
    // outside it; false when no corner is outside.
    static bool MakeUIInsideScreen(engine::RectTransform* rect);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace BE
