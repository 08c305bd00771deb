#pragma once

#include <string>
#include <vector>

// `brickyard-tools minibuild`: the block-drag mini-build's scene; reports the stage and the blocks filled.
int RunMiniBuild(const std::vector<std::string>& args);
// `brickyard-tools sorting`: the sorting variant of the build scene for a new player on a temporary data
// folder; reports the view shown, the bricks poured and the boxes still standing.
int RunSorting(const std::vector<std::string>& args);
