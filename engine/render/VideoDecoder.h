#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

// Owns the demuxer, decoder and scaler of one video file (an H.264 MP4 or any other file the
// system's libavformat reads) and decodes its frames in order into RGBA textures, starting again
// from the first frame after the last.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens `path` and closes what was open; false with `error()` set when it holds no video stream.
    bool Open(const std::string& path);
    bool isOpen() const;
    int width() const;
    int height() const;
    // Frames a second the file gives (25 when it gives none).
    double frameRate() const;
    // Frames the file declares, 0 when it does not say.
    int frameCount() const;
    // The frame decoded last, counted from 0 in the current loop; -1 before the first.
    int frameIndex() const;

    // Decodes the next frame into `texture` (resized to the video, row 0 at the bottom) and applies
    // it. False with `error()` set on damaged data or a file cut short: the texture keeps its last frame.
    bool NextFrame(Texture2D& texture);
    const std::string& error() const;

private:
    struct Streams;
    bool Fail(const std::string& message);
    bool Receive(Texture2D& texture, bool& got);
    bool Feed();
    bool Rewind();
    void Convert(Texture2D& texture);

    std::unique_ptr<Streams> streams_;
    std::string error_;
    int frameIndex_ = -1;
    bool draining_ = false;
};

} // namespace engine
