#pragma once

#include <string>
#include <vector>

// brickyard-tools steps MODEL [OUT]: regroups a model's bricks into generated steps and saves the template.
int RunSteps(const std::vector<std::string>& args);
// brickyard-tools outlines [--data DIR]: writes the outline picture of every model of the Model table.
int RunOutlines(const std::vector<std::string>& args);
// brickyard-tools icons OUT: writes the lit picture of every model of the Model table as OUT/<id>.png.
int RunIcons(const std::vector<std::string>& args);
// brickyard-tools drawing MODEL [--out DIR] [--window ...]: the drawing screen over a regrouped model;
// headless it writes the step pictures to DIR.
int RunDrawing(const std::vector<std::string>& args);
