/*
 * Keeps the copied text in process-wide storage and forwards each new text to the installed sink.
 */
#include "engine/core/Clipboard.h"

#include <utility>

namespace engine {

std::string& Clipboard::Stored() {
    static std::string text;
    return text;
}

Clipboard::Sink& Clipboard::InstalledSink() {
    static Sink sink;
    return sink;
}

void Clipboard::SetText(const std::string& text) {
    Stored() = text;
    // Calling an empty std::function throws, hence the test.
    if (InstalledSink()) InstalledSink()(text);
}

const std::string& Clipboard::GetText() { return Stored(); }

void Clipboard::SetSink(Sink sink) { InstalledSink() = std::move(sink); }

} // namespace engine
