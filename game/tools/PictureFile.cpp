/*
 * Encodes a texture as PNG and replaces the file at a path with it.
 */
#include "game/tools/PictureFile.h"

#include "engine/core/Debug.h"

#include <filesystem>
#include <fstream>

namespace Game {

bool PictureFile::Write(const std::string& path, const engine::Texture2D& picture) {
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    std::error_code error;
    // The error is not looked at: a bare file name has no parent folder to make, and the stream's
    // state decides the result.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::filesystem::remove(path, error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (file) return true;
    engine::Debug::LogError("cannot write " + path);
    return false;
}

} // namespace Game
