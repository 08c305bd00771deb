#pragma once

#include <functional>
#include <string>

namespace engine {

// The system copy buffer: the last text copied, handed to the windowing system when a window
// installs its sink (without one it stays inside the process).
class Clipboard {
public:
    using Sink = std::function<void(const std::string&)>;

    // Stores the text and passes it to the installed sink.
    static void SetText(const std::string& text);
    static const std::string& GetText();
    // Installs (or, with an empty sink, removes) where copied texts go besides the store.
    static void SetSink(Sink sink);

private:
    static std::string& Stored();
    static Sink& InstalledSink();
};

} // namespace engine
