/*
 * Works out a sound's length from its header fields without decoding samples, and shares one clip
 * among the users of a path. Load keeps a table of paths; on a miss, Examine finds the file and
 * picks a parser by its first four bytes. The samples come later, when LoadAudioData finds a
 * device to decode them.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Assets.h"
#include "engine/storage/FileStore.h"

namespace engine {
namespace {

/// The little-endian 32-bit number at an offset; what lies past the end reads as zero.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) {
        // The cast to unsigned keeps bytes above 127 from spreading their sign into the higher
        // bits. The bytes 44 AC 00 00 (hex) give 44100.
        number |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return number;
}

std::optional<float> Ratio(std::uint32_t amount, std::uint32_t perSecond) {
    // Also the way out for a WAV file whose data chunk comes before any format chunk, as its rate
    // is still zero.
    if (perSecond == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(amount) / perSecond);
}

std::optional<float> WavLength(std::string_view bytes) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kByteRateOffset = kChunkHeader + 8;

    std::uint32_t bytesPerSecond = 0;
    for (std::size_t chunk = kFirstChunk; chunk + kChunkHeader <= bytes.size();) {
        const std::uint32_t size = NumberAt(bytes, chunk + 4);
        if (bytes.substr(chunk, 4) == "fmt ") bytesPerSecond = NumberAt(bytes, chunk + kByteRateOffset);
        if (bytes.substr(chunk, 4) == "data") return Ratio(size, bytesPerSecond);
        // Chunks are padded to an even size that the size field leaves out: a chunk of 5 bytes
        // moves on by 8 + 5 + 1 = 14.
        chunk += kChunkHeader + size + size % 2;
    }
    return std::nullopt;
}

/// The last page counts the samples, and the first packet gives their rate.
std::optional<float> OggLength(std::string_view bytes) {
    constexpr std::size_t kSampleCountOffset = 6;
    constexpr std::size_t kRateOffset = 12;

    const std::size_t firstPacket = bytes.find("\x01vorbis");
    if (firstPacket == std::string_view::npos) return std::nullopt;
    // Examine has seen "OggS" at the start, so rfind always finds a page. With 441000 samples at a
    // rate of 44100, the length is 10 seconds.
    return Ratio(NumberAt(bytes, bytes.rfind("OggS") + kSampleCountOffset), NumberAt(bytes, firstPacket + kRateOffset));
}

// The weak handle lets a clip and its samples go with their last user, while the path and length
// stay for the next Load.
struct KnownClip {
    std::string file;
    float seconds = 0;
    std::weak_ptr<AudioClip> inUse;
};

std::optional<KnownClip> Examine(const std::string& assetPath) {
    const auto file = FindAsset(assetPath);
    const auto bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) return std::nullopt;
    const auto seconds = bytes->starts_with("OggS") ? OggLength(*bytes) : WavLength(*bytes);
    if (!seconds) return std::nullopt;
    return KnownClip{*file, *seconds};
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& assetPath) {
    auto& known = PerRun<std::map<std::string, KnownClip>>();
    if (!known.contains(assetPath)) {
        const auto examined = Examine(assetPath);
        // Failures are not recorded, so a later Load of the same path looks for the file again.
        if (!examined) return nullptr;
        known.emplace(assetPath, *examined);
    }
    KnownClip& entry = known.at(assetPath);
    std::shared_ptr<AudioClip> clip = entry.inUse.lock();
    if (!clip) entry.inUse = clip = std::make_shared<AudioClip>(entry.file, entry.seconds);
    return clip;
}

const std::shared_ptr<AudioData>& AudioClip::LoadAudioData() {
    // Decodes only while `data` is empty, so calls after a successful decode reuse the samples
    // until UnloadAudioData drops them.
    if (auto* device = Find<AudioDevice>(); device && !data) data = device->Decode(file);
    return data;
}

} // namespace engine
