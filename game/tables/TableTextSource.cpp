#include "game/tables/TableTextSource.h"

#include <fstream>
#include <iterator>

namespace Game {

std::string TableTextSource::Load(const std::string& path) {
    std::ifstream file(std::string(BRICKYARD_CONTENT_DIR) + "/Resources/" + path + ".txt", std::ios::binary);
    if (!file) return {};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace Game
