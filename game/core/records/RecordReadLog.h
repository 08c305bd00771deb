#pragma once

namespace Game {

// Where saved records report a member of the wrong kind: the error log.
class RecordReadLog {
public:
    // Logs "Record read error:" with the member's name and the fault.
    static void Report(const char* name, const char* what);
};

} // namespace Game
