/*
 * Rates the machine as low, mid or high from its hardware figures and turns that tier into render
 * settings. ApplyForDevice writes a preset's individual values, while SelectLevel switches the
 * engine to one of three levels given by the caller. Both detect the tier anew on each call.
 */
#include "game/core/quality/QualityLevelSelector.h"

#include "engine/core/QualitySettings.h"
#include "engine/core/SystemInfo.h"

namespace Game {

namespace {

constexpr int kIntelVendorId = 0x8086;

} // namespace

const char* DevicePerformanceLevelName(DevicePerformanceLevel level) {
    switch (level) {
    case DevicePerformanceLevel::Low:
        return "Low";
    case DevicePerformanceLevel::Mid:
        return "Mid";
    case DevicePerformanceLevel::High:
        return "High";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

QualityLevelSelector::DeviceFigures QualityLevelSelector::CurrentDevice() {
    return DeviceFigures{engine::SystemInfo::graphicsDeviceVendorID(), engine::SystemInfo::processorCount(),
                         engine::SystemInfo::graphicsShaderLevel(), engine::SystemInfo::graphicsMemorySize(),
                         engine::SystemInfo::systemMemorySize()};
}

DevicePerformanceLevel QualityLevelSelector::DetectTier() { return DetectTier(CurrentDevice()); }

// Works on the given figures alone, so a tier can be computed for any device without querying the
// engine.
DevicePerformanceLevel QualityLevelSelector::DetectTier(const DeviceFigures& device) {
    // Any one of these conditions forces the low tier, however much memory there is.
    if (device.graphicsDeviceVendorID == kIntelVendorId || device.processorCount <= 4 ||
        device.graphicsShaderLevel < 50)
        return DevicePerformanceLevel::Low;
    const int graphics = device.graphicsMemoryMB;
    const int system = device.systemMemoryMB;
    // High needs both 6000 MB of graphics and 8000 MB of system memory. 8000 with 6000 gives Mid,
    // and so does 4000 with 16000; less than 4000 MB of system memory gives Low in either branch.
    if (graphics >= 6000) {
        if (system >= 8000) return DevicePerformanceLevel::High;
        return system >= 4000 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
    }
    return graphics < 2000 || system < 4000 ? DevicePerformanceLevel::Low : DevicePerformanceLevel::Mid;
}

void QualityLevelSelector::ApplyPreset(QualityPreset preset) {
    // A reference to the engine's current values, so the assignments below change them directly.
    engine::QualitySettings::Values& settings = engine::QualitySettings::current();
    switch (preset) {
    case QualityPreset::Low:
        settings.pixelLightCount = 2;
        settings.globalTextureMipmapLimit = 1;
        settings.antiAliasing = 0;
        settings.softParticles = false;
        settings.realtimeReflectionProbes = false;
        settings.billboardsFaceCameraPosition = false;
        settings.shadows = engine::ShadowQuality::Disable;
        settings.vSyncCount = 0;
        return;
    case QualityPreset::Mid:
        settings.pixelLightCount = 4;
        settings.antiAliasing = 2;
        settings.softParticles = false;
        settings.realtimeReflectionProbes = true;
        settings.billboardsFaceCameraPosition = true;
        settings.shadows = engine::ShadowQuality::HardOnly;
        settings.vSyncCount = 2;
        return;
    case QualityPreset::High:
        settings.pixelLightCount = 4;
        settings.antiAliasing = 8;
        settings.softParticles = true;
        settings.realtimeReflectionProbes = true;
        settings.billboardsFaceCameraPosition = true;
        settings.shadows = engine::ShadowQuality::All;
        settings.vSyncCount = 2;
        return;
    }
}

// The cast relies on both enumerations using the same numbers for the same tier.
void QualityLevelSelector::ApplyForDevice() { ApplyPreset(static_cast<QualityPreset>(static_cast<int>(DetectTier()))); }

void QualityLevelSelector::SelectLevel(int lowLevel, int midLevel, int highLevel) {
    // Indexed by the tier's number, so the order must stay low, mid, high.
    const int levels[] = {lowLevel, midLevel, highLevel};
    engine::QualitySettings::SetQualityLevel(levels[static_cast<int>(DetectTier())], true);
}

} // namespace Game
