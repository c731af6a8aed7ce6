/*
 * Turns a signal into the bytes of a WAV or an Ogg Vorbis file, in memory. A WAV is put together
 * from nested chunks of text. An Ogg goes through an encoder that writes its headers when made,
 * takes the samples piece by piece and gathers finished pages in one string, which is complete
 * only after the closing call.
 */
#include "tools/soundbuilder/AudioFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace soundbuilder {
namespace {

// Lowest byte first: 44100, which is 0xAC44, becomes 44 AC 00 00 in four bytes. Higher bytes are
// dropped, which is also how a negative sample that was cast to an unsigned number comes out as
// two's complement: -1 gives FF FF.
std::string LittleEndian(std::size_t number, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> (8 * i) & 0xFFU);
    return text;
}

// The size counts the body alone, without the tag and the size itself. RIFF wants a padding byte
// after an odd body, but the bodies made here are even.
std::string Chunk(const char* tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

// The library's structures point to one another once they are set up, so the encoder can't be
// copied, and they are cleared in the reverse order.
class VorbisEncoder {
public:
    explicit VorbisEncoder(int channels) {
        constexpr float kQuality = 0.5f;
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses the format");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);

        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&state, &comment, &headers.at(0), &headers.at(1), &headers.at(2));
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Vorbis wants its three headers ahead of the sound, which has to begin on a fresh page;
        // the flush ends the page they are on.
        TakePages(ogg_stream_flush);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
    ~VorbisEncoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // Needs at least one frame, since a count of zero tells the library that the sound is over. In
    // stereo, sample 5 goes to channel 1, frame 2.
    void Write(const float* interleaved, int frames) {
        float** channels = vorbis_analysis_buffer(&state, frames);
        for (int i = 0; i < frames * info.channels; ++i)
            channels[i % info.channels][i / info.channels] = interleaved[i];
        Encode(frames);
    }

    // To be called once, after the last samples. The zero marks the end of the stream, and the
    // flush then brings out the last page though it isn't full.
    std::string Finish() {
        Encode(0);
        TakePages(ogg_stream_flush);
        return bytes;
    }

private:
    void Encode(int frames) {
        vorbis_analysis_wrote(&state, frames);
        // The library cuts blocks of its own length, so one call may yield several blocks or none.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet{}; vorbis_bitrate_flushpacket(&state, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
        }
        TakePages(ogg_stream_pageout);
    }

    // Takes either ogg_stream_pageout, which waits until a page is full, or ogg_stream_flush,
    // which doesn't. A page points into the stream's own memory, so its bytes are copied before
    // the next one is asked for.
    void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page{}; nextPage(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

} // namespace

std::string EncodeWav(const Signal& signal) {
    constexpr std::size_t kPcm = 1;
    constexpr std::size_t kSampleBytes = 2;
    constexpr float kFullScale = 32767;
    const auto channels = static_cast<std::size_t>(signal.channels);
    const std::size_t frameBytes = channels * kSampleBytes;
    // In stereo the last three are 176400 bytes a second, 4 bytes a frame and 16 bits a sample.
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(channels, 2) + LittleEndian(kSampleRate, 4) +
                               LittleEndian(kSampleRate * frameBytes, 4) + LittleEndian(frameBytes, 2) +
                               LittleEndian(8 * kSampleBytes, 2);
    std::string data;
    // Samples have to lie between -1 and 1, as nothing here clamps them; 1 becomes 32767.
    for (const float sample : signal.samples)
        data += LittleEndian(static_cast<std::size_t>(std::lround(sample * kFullScale)), kSampleBytes);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

std::string EncodeOgg(const Signal& signal) {
    constexpr std::size_t kFramesAtOnce = 4096;
    VorbisEncoder encoder(signal.channels);
    // 10000 frames go in as 4096, 4096 and 1808. An empty signal skips the loop, so the encoder
    // isn't told of the end twice.
    for (std::size_t frame = 0; frame < signal.Frames(); frame += kFramesAtOnce) {
        encoder.Write(&signal.samples[frame * static_cast<std::size_t>(signal.channels)],
                      static_cast<int>(std::min(kFramesAtOnce, signal.Frames() - frame)));
    }
    return encoder.Finish();
}

} // namespace soundbuilder
