#pragma once

#include <string>
#include <vector>

// `brickyard-tools minibuild`: the block-drag mini-build's scene; reports the stage and the blocks filled.
int RunMiniBuild(const std::vector<std::string>& args);
