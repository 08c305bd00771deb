#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Game {

class PatchOperation;

// One status message of a patch operation; it names the operation that sent it, so an answer
// reaches that operation only.
struct PatchStatus {
    enum class Kind {
        InitFailed,
        StepChanged,
        FilesFound,
        DownloadProgress,
        VersionRequestFailed,
        ManifestUpdateFailed,
        FileDownloadFailed
    };
    Kind kind = Kind::StepChanged;
    PatchOperation* operation = nullptr;
    std::string stepText;
    std::int32_t fileCount = 0;
    std::int32_t currentCount = 0;
    std::int64_t totalBytes = 0;
    std::int64_t currentBytes = 0;
    std::string fileName;
    std::string error;
};

// The bus of patch status messages: every listener gets every message, in the order it registered.
class PatchStatusEvents {
public:
    using Listener = std::function<void(const PatchStatus&)>;

    // Adds a listener; the id removes it.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Sends the message to every listener.
    static void Send(const PatchStatus& status);

private:
    static inline std::map<int, Listener> listeners_;
    static inline int nextId_ = 1;
};

} // namespace Game
