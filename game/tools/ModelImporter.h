#pragma once

#include <string>
#include <vector>

namespace Game {

// Runs the instruction-file import headless, as its tool scene does (import before the first
// frame, then the conversion to placeholders), and saves the model as a template file.
class ModelImporter {
public:
    struct Options {
        std::vector<int> skipGroups; // group numbers marked isSkip before the conversion
    };

    // Imports `file` and writes "<outFolder>/<file's stem>.json". On any fault one error line is
    // logged and nothing is written.
    static bool Import(const std::string& file, const std::string& outFolder, const Options& options);
    // Regenerates the template of every Model row from "<content>/Models/<name>.lxfml" into
    // "<content>/Resources/<model path>.json", with the options of "<content>/Models/import.json".
    // Returns how many models failed.
    static int ImportAll();
};

} // namespace Game
