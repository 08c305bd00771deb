#pragma once

#include <string>

namespace BE {

// Where and how a kit level file is kept: its name under the persistent data folder, whether it
// is enciphered, the configuration version it carries and how the last load went.
class LevelFileFields {
public:
    bool encipherLevelFile = false;
    bool firstRun = true; // the last load found no file and wrote a new one
    std::string levelFileName = "/Config.dat";
    int configVersion = 1;
    bool InLoading = false;

    // Inside the build scene the file is "/Level{0}.dat" with the build's model id; elsewhere
    // the name stays.
    void NameAfterCurrentBuild();
};

} // namespace BE
