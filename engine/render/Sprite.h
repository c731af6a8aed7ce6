#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Node;

/// The margins of a nine-slice sprite that keep their size, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// How a model sits for its portrait. It is framed to fill the picture, on a transparent background.
struct Framing {
    Vec2 size{256, 256};
    /// The camera's angles in degrees. The default is the park's view; yaw 180 looks a character in the face.
    float pitch = 30;
    float yaw = 45;
    /// The part of the model's height to frame, from the top: 0.6 gives head and shoulders.
    float topPart = 1;
    /// Empty room on each side, as a fraction of the picture.
    float margin = 0.04f;
};

/// A shared handle to a picture, or none. Only its size is known until it is first drawn.
class Sprite {
public:
    struct File {
        std::string path;
    };
    struct Sitting {
        std::function<void(Node&)> build;
        Framing framing;
    };
    struct CameraTarget {
        /// Drawn at the screen's scale, like a picture, rather than to the pixel.
        bool shownOnScreen = false;
    };
    struct Data {
        std::string name;
        Vec2 size;
        SpriteBorder border;
        std::variant<Bitmap, File, Sitting, CameraTarget> source;
        /// Rises with every edit of the bitmap.
        unsigned revision = 0;
    };

    Sprite() = default;

    /// An SVG or PNG file, named after its stem. An SVG's root element gives the size (width and height, or viewBox)
    /// and may give a border: data-border="left bottom right top", or one number for all. Raises an exception when
    /// the file cannot be read.
    static Sprite FromFile(const std::string& path);
    static Sprite FromBitmap(std::string name, Bitmap bitmap);
    /// A picture of the meshes that `build` puts on a node. That node is outside the scene and is never active.
    static Sprite Portrait(std::string name, std::function<void(Node&)> build, Framing framing = {});
    /// What a camera draws into: see Camera::target. One that is only shown on the screen, in the interface, may be
    /// drawn at the screen's scale, as pictures are; otherwise it has exactly `size` pixels, to be read.
    static Sprite Target(std::string name, Vec2 size, bool shownOnScreen = false);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty, or zero, for none.
    std::string Name() const { return data ? data->name : std::string(); }
    Vec2 Size() const { return data ? data->size : Vec2{0}; }
    SpriteBorder Border() const { return data ? data->border : SpriteBorder{}; }

    /// The pixels of a sprite made by FromBitmap, to be changed (not resized); they are uploaded again when next drawn.
    Bitmap& Edit() const;
    const std::shared_ptr<Data>& Shared() const { return data; }

private:
    explicit Sprite(Data contents) : data(std::make_shared<Data>(std::move(contents))) {}

    std::shared_ptr<Data> data;
};

} // namespace engine
