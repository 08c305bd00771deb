#pragma once

namespace engine {

enum class ShadowQuality {
    Disable = 0,
    HardOnly = 1,
    All = 2
};

// Rendering quality state read by the render backend.
class QualitySettings {
public:
    struct Values {
        int pixelLightCount = 4;
        int globalTextureMipmapLimit = 0;
        int antiAliasing = 0;
        bool softParticles = false;
        bool realtimeReflectionProbes = true;
        bool billboardsFaceCameraPosition = true;
        ShadowQuality shadows = ShadowQuality::All;
        int vSyncCount = 1;
    };

    // The settings in force; written directly.
    static Values& current();

    static int GetQualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

    static void ResetToDefaults();
};

} // namespace engine
