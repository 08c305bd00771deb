/*
 * Declares the device tiers, the render presets and the selector that leads from one to the other.
 */
#pragma once

namespace Game {

// The numbers serve as array indices in SelectLevel and must stay 0 to 2.
enum class DevicePerformanceLevel {
    Low = 0,
    Mid = 1,
    High = 2
};
// Must match DevicePerformanceLevel number for number, because ApplyForDevice casts between them.
enum class QualityPreset {
    Low = 0,
    Mid = 1,
    High = 2
};

const char* DevicePerformanceLevelName(DevicePerformanceLevel level);

// Classifies the device by its hardware figures and applies matching render settings.
class QualityLevelSelector {
public:
    // Input of DetectTier; memory sizes are in megabytes.
    struct DeviceFigures {
        int graphicsDeviceVendorID = 0;
        int processorCount = 0;
        int graphicsShaderLevel = 0;
        int graphicsMemoryMB = 0;
        int systemMemoryMB = 0;
    };

    static DevicePerformanceLevel DetectTier();
    static DevicePerformanceLevel DetectTier(const DeviceFigures& device);
    static void ApplyPreset(QualityPreset preset);
    static void ApplyForDevice();
    static void SelectLevel(int lowLevel, int midLevel, int highLevel);

private:
    static DeviceFigures CurrentDevice();
};

} // namespace Game
