#include "engine/core/SystemInfo.h"

#include <thread>

namespace engine {

namespace {

struct Figures {
    int vendorId = 0;
    int processors = static_cast<int>(std::thread::hardware_concurrency());
    int shaderLevel = 50;
    int graphicsMemory = 2048;
    int systemMemory = 8192;
};

Figures& figures() {
    static Figures value;
    return value;
}

} // namespace

int SystemInfo::graphicsDeviceVendorID() { return figures().vendorId; }
int SystemInfo::processorCount() { return figures().processors; }
int SystemInfo::graphicsShaderLevel() { return figures().shaderLevel; }
int SystemInfo::graphicsMemorySize() { return figures().graphicsMemory; }
int SystemInfo::systemMemorySize() { return figures().systemMemory; }

void SystemInfo::SetGraphicsDeviceVendorID(int id) { figures().vendorId = id; }
void SystemInfo::SetProcessorCount(int count) { figures().processors = count; }
void SystemInfo::SetGraphicsShaderLevel(int level) { figures().shaderLevel = level; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { figures().graphicsMemory = megabytes; }
void SystemInfo::SetSystemMemorySize(int megabytes) { figures().systemMemory = megabytes; }

void SystemInfo::ResetToDefaults() { figures() = Figures{}; }

} // namespace engine
