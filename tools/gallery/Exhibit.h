#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {
struct Template;
}

namespace gallery {

/// How exhibits are posed and photographed.
struct Setup {
    float seconds = 0;
    /// The camera's orthographic size; zero frames the model.
    float cameraSize = 0;
    float zoom = 1;
    float pitch = 40;
    float yaw = 45;
    /// The point of the ground to look at, x then z, if any.
    std::vector<float> at;
    /// Added to the model's own yaw.
    float turn = 0;
    engine::Color ground = engine::Rgb(0x9BDB7A);
    /// For every animator of the exhibit.
    std::string state;
    std::map<std::string, float> parameters;
    /// Names of nodes to switch on or off.
    std::vector<std::string> show;
    std::vector<std::string> hide;
    /// Whether the exhibit's own behaviours run. Most need a park around them.
    bool alive = false;
};

/// A template on a lawn; one with a canvas of its own shows as it does on screen.
engine::Bitmap Photograph(const engine::Template& recipe, const Setup& setup);
engine::Bitmap Photograph(const engine::Sprite& sprite, const Setup& setup);
/// A scene, through its own camera unless the setup says where to look.
engine::Bitmap PhotographScene(const std::string& name, const Setup& setup);

} // namespace gallery
