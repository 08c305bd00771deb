#pragma once

#include <string>
#include <vector>

// brickyard-tools steps MODEL [OUT]: regroups a model's bricks into generated steps and saves the template.
int RunSteps(const std::vector<std::string>& args);
