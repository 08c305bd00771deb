#pragma once

namespace engine {

// Hardware figures of the device. Defaults describe this machine's class of
// desktop; tests and the platform layer set them.
class SystemInfo {
public:
    static int graphicsDeviceVendorID();
    static int processorCount();
    static int graphicsShaderLevel();
    static int graphicsMemorySize(); // megabytes
    static int systemMemorySize();   // megabytes

    static void SetGraphicsDeviceVendorID(int id);
    static void SetProcessorCount(int count);
    static void SetGraphicsShaderLevel(int level);
    static void SetGraphicsMemorySize(int megabytes);
    static void SetSystemMemorySize(int megabytes);

    static void ResetToDefaults();
};

} // namespace engine
