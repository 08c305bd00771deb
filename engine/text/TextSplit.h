#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text splitting and trimming for key lists, paths and table cells.

// The parts between separators, empty ones kept: "" gives one empty part, "a,,b" three.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator);
// The parts between separators, empty ones dropped: "" and "/" give none.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator);
// SplitKeepingEmpty with each part copied.
std::vector<std::string> SplitToStrings(std::string_view text, char separator);
// The text without leading and trailing white space (space, tab, line breaks, form feed).
std::string_view Trim(std::string_view text);

} // namespace engine
