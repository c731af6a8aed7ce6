/*
 * Makes the handles to pictures, one factory for each kind of source, and reads only the start of
 * a file to learn its size and border. FromFile tells a PNG by its signature and takes anything
 * else for an SVG, whose attributes are all read through SvgNumbers. Copies of a sprite share one
 * Data, so an edit through one shows in the others.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

/// Enough of a file for a PNG's header or an SVG's root element.
std::string ReadStart(const std::string& path) {
    std::string start(4096, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    // A file that cannot be opened leaves nothing here, so no size is found and FromFile throws.
    start.resize(static_cast<std::size_t>(file.gcount()));
    return start;
}

Vec2 PngSize(const std::string& start) {
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    if (start.size() < kHeightOffset + 4) return {};
    const auto bigEndian = [&start](std::size_t offset) {
        float value = 0;
        // The bytes 0, 0, 1, 0 give 256. The cast keeps bytes above 127 from turning negative
        // where char is signed.
        for (const char byte : start.substr(offset, 4))
            value = value * 256 + static_cast<float>(static_cast<unsigned char>(byte));
        return value;
    };
    return {bigEndian(kWidthOffset), bigEndian(kHeightOffset)};
}

/// The numbers in an attribute of the root element.
std::vector<float> SvgNumbers(const std::string& start, const std::string& attribute) {
    const std::size_t open = start.find("<svg");
    if (open == std::string::npos) return {};
    std::string element = start.substr(open, start.find('>', open) - open);
    for (char& c : element) {
        if (c == '\n' || c == '\t' || c == ',') c = ' ';
    }
    // The leading space keeps width from being found inside stroke-width, which is why line breaks
    // and tabs were turned into spaces first.
    const std::size_t at = element.find(' ' + attribute + '=');
    if (at == std::string::npos) return {};
    std::istringstream text(element.substr(at + attribute.size() + 2));
    // Skips the opening quote. The loop below ends at the closing one, which is no number.
    text.ignore();
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

Vec2 SvgSize(const std::string& start) {
    const std::vector<float> width = SvgNumbers(start, "width");
    const std::vector<float> height = SvgNumbers(start, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const std::vector<float> box = SvgNumbers(start, "viewBox");
    // A viewBox of 0 0 64 32 gives 64 by 32.
    return box.size() == 4 ? Vec2{box[2], box[3]} : Vec2{};
}

SpriteBorder SvgBorder(const std::string& start) {
    const std::vector<float> n = SvgNumbers(start, "data-border");
    if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
    return n.size() == 4 ? SpriteBorder{n[0], n[1], n[2], n[3]} : SpriteBorder{};
}

} // namespace

Sprite Sprite::FromFile(const std::string& path) {
    const std::string start = ReadStart(path);
    const Vec2 size = start.starts_with("\x89PNG") ? PngSize(start) : SvgSize(start);
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("Cannot read the picture " + path);
    return Sprite({std::filesystem::path(path).stem(), size, SvgBorder(start), File{path}});
}

Sprite Sprite::FromBitmap(std::string name, Bitmap bitmap) {
    const Vec2 size{bitmap.width, bitmap.height};
    return Sprite({std::move(name), size, {}, std::move(bitmap)});
}

Sprite Sprite::Portrait(std::string name, std::function<void(Node&)> build, Framing framing) {
    return Sprite({std::move(name), framing.size, {}, Sitting{std::move(build), framing}});
}

Sprite Sprite::Target(std::string name, Vec2 size, bool shownOnScreen) {
    return Sprite({std::move(name), size, {}, CameraTarget{shownOnScreen}});
}

Bitmap& Sprite::Edit() const {
    Bitmap* bitmap = data ? std::get_if<Bitmap>(&data->source) : nullptr;
    if (!bitmap) throw std::logic_error("The sprite \"" + Name() + "\" has no bitmap to edit");
    // Rises before the caller has written anything, so ask for the bitmap again for each later
    // change rather than keep the reference.
    ++data->revision;
    return *bitmap;
}

} // namespace engine
