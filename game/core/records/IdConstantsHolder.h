#pragma once

#include <array>
#include <cstdint>

namespace Game {

// A static table of 58 identifiers kept with the code base; nothing reads them.
struct IdConstantsHolder {
    static constexpr std::array<std::int32_t, 58> values = {
        1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1015, 1016, 1017, 1018,
        1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033,
        1034, 1035, 1036, 1037, 1038, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058,
        3000, 3030, 3040, 3041, 3042, 3050, 3060, 3061, 3201, 4001, 4002, 4003, 4004};
};

} // namespace Game
