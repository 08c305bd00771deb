#pragma once

#include <string>
#include <vector>

// `brickyard-tools adtest`: drives the three ad test screens over the local mediation SDK and
// prints their log: the ad facade's panel and the wrapper's screen press every button, then the
// native test screen's commands arrive as the maker SDK's screen would send them.
int RunAdTest(const std::vector<std::string>& args);
