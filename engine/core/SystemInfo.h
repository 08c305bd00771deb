#pragma once

#include <string>

namespace engine {

// Hardware figures of the device. Processors and memory are read from the machine; the
// graphics figures are unknown (0, empty) until a graphics context reports its device.
// Tests and the platform layer may set any of them.
class SystemInfo {
public:
    static int graphicsDeviceVendorID();
    static int processorCount();
    static int graphicsShaderLevel();
    static int graphicsMemorySize(); // megabytes
    static int systemMemorySize();   // megabytes
    static const std::string& graphicsDeviceName();

    static void SetGraphicsDeviceVendorID(int id);
    static void SetProcessorCount(int count);
    static void SetGraphicsShaderLevel(int level);
    static void SetGraphicsMemorySize(int megabytes);
    static void SetSystemMemorySize(int megabytes);
    static void SetGraphicsDeviceName(std::string name);

    // Back to what the machine reports, graphics unknown.
    static void ResetToDefaults();
    // Installed memory of this machine in megabytes, 0 when it cannot be read.
    static int MachineMemoryMegabytes();
};

} // namespace engine
