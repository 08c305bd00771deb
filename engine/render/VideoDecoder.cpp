/*
 * Decodes a video file with the FFmpeg libraries, one picture per call, and loops at the end. Open
 * builds the demuxer and decoder; NextFrame then asks the codec for a picture, calls Feed while
 * the codec wants input and Rewind once it is drained, and has Convert write the picture into the
 * texture. Failures return false and leave their message in error_.
 */
#include "engine/render/VideoDecoder.h"

#include <climits>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {
constexpr double kDefaultRate = 25.0;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}
} // namespace

// Owns the FFmpeg objects of one open file. The release functions accept null pointers, so a
// partly filled instance from a failed Open cleans up after itself.
struct VideoDecoder::Streams {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    std::vector<Color32> rgba;

    ~Streams() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
    const AVStream& video() const { return *format->streams[stream]; }
};

VideoDecoder::VideoDecoder() = default;
// Defined here because unique_ptr needs the complete Streams type to delete it.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::string& path) {
    // Closing comes first, so a failed Open leaves no video open; streams_ is set again only after
    // every check has passed.
    streams_.reset();
    error_.clear();
    frameIndex_ = -1;
    av_log_set_level(AV_LOG_QUIET); // failures come back through error()
    auto opened = std::make_unique<Streams>();
    int code = avformat_open_input(&opened->format, path.c_str(), nullptr, nullptr);
    if (code >= 0) code = avformat_find_stream_info(opened->format, nullptr);
    if (code < 0) return Fail(path + ": " + AvError(code));
    const AVCodec* codec = nullptr;
    opened->stream = av_find_best_stream(opened->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (opened->stream < 0 || !codec) return Fail(path + ": no video stream this system decodes");
    opened->codec = avcodec_alloc_context3(codec);
    code = avcodec_parameters_to_context(opened->codec, opened->video().codecpar);
    opened->codec->err_recognition |= AV_EF_EXPLODE; // damaged data fails instead of being patched over
    opened->codec->thread_count = 1;                 // frames come out the same on every machine
    if (code >= 0) code = avcodec_open2(opened->codec, codec, nullptr);
    if (code < 0) return Fail(path + ": " + AvError(code));
    opened->packet = av_packet_alloc();
    opened->frame = av_frame_alloc();
    streams_ = std::move(opened);
    return true;
}

bool VideoDecoder::isOpen() const { return streams_ != nullptr; }
int VideoDecoder::width() const { return streams_ ? streams_->codec->width : 0; }
int VideoDecoder::height() const { return streams_ ? streams_->codec->height : 0; }
int VideoDecoder::frameIndex() const { return frameIndex_; }
const std::string& VideoDecoder::error() const { return error_; }

double VideoDecoder::frameRate() const {
    if (!streams_) return kDefaultRate;
    const AVRational rate = av_guess_frame_rate(streams_->format, streams_->format->streams[streams_->stream], nullptr);
    // An unknown rate comes as 0/1 and falls back to the default; 30000/1001 gives about 29.97.
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kDefaultRate;
}

int VideoDecoder::frameCount() const { return streams_ ? static_cast<int>(streams_->video().nb_frames) : 0; }

bool VideoDecoder::Fail(const std::string& message) {
    error_ = message;
    return false;
}

bool VideoDecoder::NextFrame(Texture2D& texture) {
    if (!streams_) return Fail("no video open");
    // A packet may yield no picture yet or several, so the codec is asked first and gets more
    // input only when it answers EAGAIN.
    for (;;) {
        const int code = avcodec_receive_frame(streams_->codec, streams_->frame);
        if (code == 0) {
            Convert(texture);
            ++frameIndex_;
            return true;
        }
        if (code == AVERROR_EOF) {
            if (!Rewind()) return false;
            continue;
        }
        if (code != AVERROR(EAGAIN)) return Fail("damaged frame: " + AvError(code));
        if (!Feed()) return false;
    }
}

// Sends the decoder the next packet of the video stream, or the end of the stream.
bool VideoDecoder::Feed() {
    Streams& s = *streams_;
    for (;;) {
        int code = av_read_frame(s.format, s.packet);
        if (code == AVERROR_EOF) {
            // A null packet starts draining: the codec hands out the pictures it still holds and
            // then reports the end. EOF here means that draining had already begun, which is no
            // failure.
            code = avcodec_send_packet(s.codec, nullptr);
            return code == 0 || code == AVERROR_EOF || Fail("damaged end: " + AvError(code));
        }
        if (code < 0) return Fail("damaged file: " + AvError(code));
        if (s.packet->stream_index == s.stream) code = avcodec_send_packet(s.codec, s.packet);
        // Read before the unref, which resets the packet's fields. Packets of other streams, such
        // as sound, are released and the loop reads on.
        const bool sent = s.packet->stream_index == s.stream;
        av_packet_unref(s.packet);
        if (code < 0) return Fail("damaged frame: " + AvError(code));
        if (sent) return true;
    }
}

// Back to the first frame once every declared frame came out.
bool VideoDecoder::Rewind() {
    const int decoded = frameIndex_ + 1;
    // Without this check a file that yields no picture would be rewound and read again without
    // end.
    if (decoded == 0) return Fail("the file holds no frame");
    // A file that declares no count gives 0 here and passes.
    if (frameCount() > decoded)
        return Fail("the file ends after " + std::to_string(decoded) + " of its " + std::to_string(frameCount()) +
                    " frames");
    Streams& s = *streams_;
    const int code = av_seek_frame(s.format, s.stream, INT64_MIN, AVSEEK_FLAG_BACKWARD);
    if (code < 0) return Fail("cannot go back to the start: " + AvError(code));
    // Ends the draining state; otherwise the codec would keep reporting the end after the seek.
    avcodec_flush_buffers(s.codec);
    frameIndex_ = -1;
    return true;
}

// The decoded frame as RGBA rows, the bottom row first.
void VideoDecoder::Convert(Texture2D& texture) {
    Streams& s = *streams_;
    const AVFrame& frame = *s.frame;
    // Reuses the scaler while size and pixel format stay the same, and replaces it when they
    // change.
    s.scaler =
        sws_getCachedContext(s.scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
                             frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    static_assert(sizeof(Color32) == 4);
    const int stride = frame.width * 4;
    s.rgba.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    auto* bytes = reinterpret_cast<std::uint8_t*>(s.rgba.data());
    // Starting at the last row with a negative stride flips the picture: for a 4 by 3 frame the
    // rows go to bytes 32, 16 and 0.
    std::uint8_t* planes[4] = {bytes + static_cast<std::ptrdiff_t>(stride) * (frame.height - 1)};
    const int strides[4] = {-stride};
    sws_scale(s.scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
    // SetPixels32 accepts only a matching pixel count, so the size has to be right first.
    if (texture.width() != frame.width || texture.height() != frame.height)
        texture.Reinitialize(frame.width, frame.height);
    texture.SetPixels32(s.rgba);
    texture.Apply();
}

} // namespace engine
