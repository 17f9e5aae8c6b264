/*
 * Turns the bytes of an Ogg file into pictures. `PacketReader` cuts the bytes into pages and the
 * pages into packets, `Stream` feeds the first three packets to libtheora as headers, and
 * `NextFrame` decodes one of the rest at a time. `DrawInto` then scales the decoded planes and
 * converts them to RGB. The input is only viewed, not copied whole, and is read forwards once, so
 * starting over takes a new decoder.
 */
#include "engine/video/TheoraDecoder.h"

#include "engine/base/DataError.h"
#include "engine/base/Math.h"

#include <fmt/format.h>
#include <theora/theoradec.h>

namespace engine {
namespace {

constexpr std::size_t READ_SIZE = 4096;
// Bounds the frame size a header may ask for, and with it the memory the decoder takes.
constexpr unsigned MAX_SIDE = 4096;
constexpr int HEADER_PACKETS = 3;

/// By the rules for standard-definition video, which Theora follows.
Rgba8 ToRgb(float luma, float blue, float red) {
    // Luma runs from 16 for black to 235 for white, and colour is neutral at 128. With neutral
    // colour, 16 gives 0 and 235 gives 1.164 * 219, about 254.9, which ends as 255.
    const Vec3 rgb = 1.164f * (luma - 16) + Vec3(0, -0.392f, 2.017f) * (blue - 128) + Vec3(1.596f, -0.813f, 0) * (red - 128);
    return {glm::clamp(rgb + 0.5f, 0.0f, 255.0f), 255};
}

/// Takes the packets of the Theora stream out of an Ogg file, and passes over any other stream.
class PacketReader {
public:
    explicit PacketReader(std::string_view bytes) : _unread(bytes) { ogg_sync_init(&_sync); }
    // A copy would free the same libogg buffers a second time.
    PacketReader(const PacketReader&) = delete;

    ~PacketReader() {
        // The stream state starts zeroed, so there is nothing to free if no Theora stream was
        // found.
        ogg_stream_clear(&_stream);
        ogg_sync_clear(&_sync);
    }

    // The packet points into libogg's own memory and holds only until the next call.
    bool Next(ogg_packet& packet) {
        // Anything but 1 means no whole packet is ready, or that data was lost; either way another
        // page is fed in.
        while (!_hasStream || ogg_stream_packetout(&_stream, &packet) != 1) {
            ogg_page page;
            if (!NextPage(page)) return false;
            // The first page that opens with a Theora identification header settles which stream
            // is followed.
            if (!_hasStream && std::string_view(reinterpret_cast<char*>(page.body), page.body_len).starts_with("\x80theora"))
                _hasStream = ogg_stream_init(&_stream, ogg_page_serialno(&page)) == 0;
            // libogg refuses pages with another serial number, which is how sound and other
            // streams drop out.
            if (_hasStream) ogg_stream_pagein(&_stream, &page);
        }
        return true;
    }

private:
    bool NextPage(ogg_page& page) {
        for (int result; (result = ogg_sync_pageout(&_sync, &page)) != 1;) {
            // A negative result means bytes were skipped to find a page start; the buffer may
            // still hold a page, so it is tried again before more is read.
            if (result < 0) continue;
            if (_unread.empty()) return false;
            const std::size_t count = _unread.copy(ogg_sync_buffer(&_sync, READ_SIZE), READ_SIZE);
            ogg_sync_wrote(&_sync, static_cast<long>(count));
            _unread.remove_prefix(count);
        }
        return true;
    }

    std::string_view _unread;
    ogg_sync_state _sync{};
    ogg_stream_state _stream{};
    bool _hasStream = false;
};

} // namespace

struct TheoraDecoder::Stream {
    explicit Stream(std::string_view bytes) : packets(bytes) {
        th_info_init(&info);
        th_comment_init(&comment);
    }

    ~Stream() {
        // libtheora accepts null here, which is what the decoder is when the headers failed.
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    bool ReadHeaders() {
        ogg_packet packet;
        // A result of 0 means video data came before the headers were complete, so it counts as a
        // failure like the negative ones.
        for (int i = 0; i < HEADER_PACKETS; ++i)
            if (!packets.Next(packet) || th_decode_headerin(&info, &comment, &setup, &packet) <= 0) return false;
        // An empty picture would make `DrawInto` divide by zero.
        if (info.pic_width == 0 || info.pic_height == 0 || std::max(info.frame_width, info.frame_height) > MAX_SIDE) return false;
        decoder = th_decode_alloc(&info, setup);
        return decoder != nullptr;
    }

    PacketReader packets;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
};

TheoraDecoder::TheoraDecoder(std::string_view bytes, std::string_view source) : _stream(std::make_unique<Stream>(bytes)) {
    // `_stream` is already built, so it is freed even though the destructor does not run after a
    // throw.
    if (!_stream->ReadHeaders()) throw DataError(fmt::format("{}: not an Ogg Theora video that can be played", source));
}

TheoraDecoder::~TheoraDecoder() = default;

float TheoraDecoder::secondsPerFrame() const {
    // The header holds frames per second as a fraction: 25/1 gives 0.04.
    return static_cast<float>(_stream->info.fps_denominator) / static_cast<float>(_stream->info.fps_numerator);
}

bool TheoraDecoder::NextFrame() {
    for (ogg_packet packet; _stream->packets.Next(packet);)
        if (th_decode_packetin(_stream->decoder, &packet, nullptr) >= 0) return true;
    return false;
}

void TheoraDecoder::DrawInto(Image& picture) const {
    th_ycbcr_buffer planes;
    // This only fills in pointers to the decoder's own planes, which the next decoded packet may
    // change.
    th_decode_ycbcr_out(_stream->decoder, planes);
    const auto sample = [&planes](int index, IVec2 at) -> float {
        const th_img_plane& plane = planes[index];
        // The colour planes may be smaller than the luma plane. With 320 columns of luma and 160
        // of colour, column 101 reads colour column 50.
        const int row = at.y * plane.height / planes[0].height, column = at.x * plane.width / planes[0].width;
        return plane.data[row * plane.stride + column];
    };

    const th_info& info = _stream->info;
    const IVec2 video(info.pic_width, info.pic_height), room(picture.width, picture.height);
    // The smaller ratio makes the whole video fit. For 1280 by 720 in 512 by 512 the ratios are
    // 0.4 and 0.71, so the size is 512 by 288 and the corner 0, 112.
    const Vec2 fit = Vec2(room) / Vec2(video);
    const IVec2 size = glm::round(Vec2(video) * std::min(fit.x, fit.y));
    const IVec2 corner = (room - size) / 2;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Each target pixel picks one source pixel, offset to the visible part of the coded
            // frame. Multiplying before dividing matters, as `video / size` in whole numbers would
            // lose the fraction.
            const IVec2 at = IVec2(info.pic_x, info.pic_y) + IVec2(x, y) * video / size;
            picture.At(corner.x + x, corner.y + y) = ToRgb(sample(0, at), sample(1, at), sample(2, at));
        }
    }
}

} // namespace engine
