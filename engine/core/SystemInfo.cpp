#include "engine/core/SystemInfo.h"

#include <thread>

#include <unistd.h>

namespace engine {

namespace {

struct Figures {
    int vendorId = 0;
    int processors = static_cast<int>(std::thread::hardware_concurrency());
    int shaderLevel = 0;
    int graphicsMemory = 0;
    int systemMemory = SystemInfo::MachineMemoryMegabytes();
    std::string deviceName;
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
const std::string& SystemInfo::graphicsDeviceName() { return figures().deviceName; }

void SystemInfo::SetGraphicsDeviceVendorID(int id) { figures().vendorId = id; }
void SystemInfo::SetProcessorCount(int count) { figures().processors = count; }
void SystemInfo::SetGraphicsShaderLevel(int level) { figures().shaderLevel = level; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { figures().graphicsMemory = megabytes; }
void SystemInfo::SetSystemMemorySize(int megabytes) { figures().systemMemory = megabytes; }
void SystemInfo::SetGraphicsDeviceName(std::string name) { figures().deviceName = std::move(name); }

void SystemInfo::ResetToDefaults() { figures() = Figures{}; }

int SystemInfo::MachineMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

} // namespace engine
