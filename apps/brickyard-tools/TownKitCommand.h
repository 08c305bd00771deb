#pragma once

#include <string>
#include <vector>

// `brickyard-tools townkit`: runs the town-builder kit's demo scene headless for a number of
// frames, or in a window, and reports how the workers and buildings did.
int RunTownKit(const std::vector<std::string>& args);
