/*
 * Turns names from the command line into exhibits, photographs each in a headless run and pastes
 * the pictures into one PNG sheet. The options are written straight into a `Request` and the run's
 * options, which `Show` then works from. The runtime, device, graphics and wiring must be in place
 * before names are looked up, and the screen size must be settled before the first picture,
 * because it is also the size of a cell on the sheet.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "launcher/CommandLine.h"
#include "launcher/Launcher.h"
#include "platform/desktop/Graphics.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/TemporaryFolder.h"
#include "tools/gallery/Exhibit.h"

using namespace engine;

namespace {

struct Request {
    std::vector<std::string> paths;
    std::string match;
    std::string file = "gallery.png";
    // Zero leaves the choice to `Show`, as it does for the columns.
    Vec2 size{0};
    int columns = 0;
    int frames = 1;
    bool list = false;
    gallery::Setup setup;
};

// Hides whether a scene, template or sprite is behind the name. The function is called once for
// each frame wanted, with a setup of its own.
struct Exhibit {
    std::string name;
    std::function<Bitmap(const gallery::Setup&)> photograph;
};

// The first kind that yields something wins: a scene, a template, a folder of templates, a sprite,
// then a folder of sprites. A folder holding both templates and sprites therefore gives only its
// templates. An unknown path gives an empty list, which `Choose` deals with.
std::vector<Exhibit> ExhibitsAt(const std::string& path) {
    if (CurrentScene().IsRegistered(path)) return {{path, std::bind_front(gallery::PhotographScene, path)}};
    std::vector<Exhibit> exhibits;
    const Template* recipe = PerRun<Templates>().Find(path);
    for (const Template* each : recipe ? std::vector{recipe} : PerRun<Templates>().InFolder(path)) {
        // Keeps a pointer to the template, not a copy, so the exhibit must not outlive it.
        exhibits.push_back({each->name, [each](const auto& setup) { return gallery::Photograph(*each, setup); }});
    }
    if (!exhibits.empty()) return exhibits;
    const Sprite sprite = PerRun<Sprites>().Find(path);
    for (const Sprite& each : sprite ? std::vector{sprite} : PerRun<Sprites>().InFolder(path)) {
        exhibits.push_back({each.Name(), [each](const auto& setup) { return gallery::Photograph(each, setup); }});
    }
    return exhibits;
}

// Keeps the order of the paths, and a path given twice appears twice. The default empty match is
// found in every name, so it filters nothing. Finding no exhibit at all is an error, so callers
// can count on at least one.
std::vector<Exhibit> Choose(const Request& request) {
    std::vector<Exhibit> chosen;
    for (const std::string& path : request.paths) {
        for (Exhibit& exhibit : ExhibitsAt(path)) {
            if (exhibit.name.find(request.match) != std::string::npos) chosen.push_back(std::move(exhibit));
        }
    }
    if (chosen.empty()) throw std::runtime_error("There is no such scene, template or sprite");
    return chosen;
}

// Copies row by row without clipping, so the picture must fit within the sheet at this position.
void Paste(const Bitmap& picture, Bitmap& sheet, int left, int top) {
    for (int y = 0; y < picture.height; ++y) std::copy_n(&picture.At(0, y), picture.width, &sheet.At(left, top + y));
}

int Show(const Request& request, RunOptions options) {
    constexpr int kSheetWidth = 1600;
    constexpr int kLargestCell = 720;
    // Declared before the runtime so that the folder outlasts it. The run saves here and leaves
    // the usual data folder alone.
    const platform::TemporaryFolder saves;
    options.dataFolder = saves.Path();
    Runtime runtime(options);
    launcher::EchoLog(true);
    const auto device = std::make_shared<platform::HeadlessDevice>();
    Provide<Device>(device);
    platform::ProvideOffscreenGraphics();
    launcher::Wire();

    const std::vector<Exhibit> exhibits = Choose(request);
    if (request.list) {
        for (const Exhibit& exhibit : exhibits) fmt::print("{}\n", exhibit.name);
        return 0;
    }

    const int count = static_cast<int>(exhibits.size()) * request.frames;
    // The factor makes the sheet have somewhat more columns than rows. Ten pictures give the root
    // of 13, about 3.6, so 4 columns and, rounding up, 3 rows. A single picture gives 2 columns,
    // which is why the sheet's width below uses the smaller of columns and count.
    const int columns = request.columns > 0 ? request.columns : Truncate(std::ceil(std::sqrt(count * 1.3)));
    // A size that was asked for wins. Otherwise, if the first path is a scene, the device keeps
    // its own screen size, and if not the cells are square: 4 columns give 1600 / 4 = 400 pixels,
    // and 2 columns give 800, cut to 720.
    if (request.size != Vec2{0}) {
        device->screenSize = request.size;
    } else if (!CurrentScene().IsRegistered(request.paths.front())) {
        device->screenSize = Vec2(std::min(kSheetWidth / columns, kLargestCell));
    }
    const glm::ivec2 cell = device->screenSize;
    Bitmap sheet(cell.x * std::min(columns, count), cell.y * ((count + columns - 1) / columns), ToPixel(kWhite));
    for (int i = 0; i < count; ++i) {
        const Exhibit& exhibit = exhibits[i / request.frames];
        gallery::Setup setup = request.setup;
        // Spreads the frames evenly and ends on the full time: 3 seconds in 3 frames are taken at
        // 1, 2 and 3 seconds. Each frame sets its exhibit up afresh and runs it from the start.
        setup.seconds *= static_cast<float>(i % request.frames + 1) / static_cast<float>(request.frames);
        Guarded([&] { Paste(exhibit.photograph(setup), sheet, i % columns * cell.x, i / columns * cell.y); });
        const DrawCounts counts = PerRun<Renderer>().Counts();
        fmt::print("row {} column {}: {} ({} triangles in {} calls, shadows included)\n", i / columns + 1,
                   i % columns + 1, exhibit.name, counts.triangles, counts.drawCalls);
    }
    Use<ImageCodec>().SavePng(sheet, request.file);
    // An error logged during the run makes the result 1, although the sheet has been saved by
    // then.
    return PerRun<Logbook>().errorCount == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    RunOptions options = launcher::DefaultOptions();
    Request request;
    // A reference into the request, so options bound to it fill the same object that `Show`
    // receives.
    gallery::Setup& setup = request.setup;

    CLI::App app("Photographs scenes, templates and sprites; several make a contact sheet.", "gallery");
    app.add_option("paths", request.paths, "Scene names, or paths or folders of templates or sprites")->required();
    app.add_option("-o,--out", request.file, "The PNG file to write");
    app.add_option("--match", request.match, "Only those whose name contains this");
    app.add_flag("--list", request.list, "Only print the names");
    app.add_option("--assets", options.assetFolder, "Where the game's data is");
    launcher::AddSizeOption(app, request.size, "The size of each picture; a screen is 540x960");
    app.add_option("--columns", request.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--seconds", setup.seconds, "How long it runs first");
    app.add_option("--frames", request.frames, "Pictures of each, spread over that time")->check(CLI::PositiveNumber);
    app.add_option("--camera", setup.cameraSize, "The orthographic size; the game's is 5.5 (default: fit the model)");
    app.add_option("--zoom", setup.zoom, "Magnification")->check(CLI::PositiveNumber);
    app.add_option("--pitch", setup.pitch, "Of the camera");
    app.add_option("--yaw", setup.yaw, "Of the camera");
    app.add_option("--turn", setup.turn, "Turns the model; 225 makes a character face the camera");
    // The point has two numbers or is left empty, and the gallery relies on that when it reads the
    // second one: `3,-4` means x 3 and z -4.
    app.add_option("--at", setup.at, "The point of the ground to look at")
        ->expected(2)
        ->delimiter(',')
        ->type_name("X,Z");
    app.add_option_function<std::string>(
           "--ground", [&setup](const std::string& hex) { setup.ground = Rgb(std::stoul(hex, nullptr, 16)); },
           "The lawn's colour")
        ->type_name("RRGGBB");
    app.add_option("--state", setup.state, "An animator state to play");
    app.add_option("--param", setup.parameters, "An animator parameter")->type_name("NAME VALUE");
    app.add_option("--show", setup.show, "Nodes to switch on")->delimiter(',');
    app.add_option("--hide", setup.hide, "Nodes to switch off")->delimiter(',');
    app.add_flag("--alive", setup.alive, "Keep a template's game behaviours");
    // Captures by reference, so `Show` gets the values as they stand when it is called, not the
    // defaults from above.
    return launcher::RunProgram(app, argc, argv, [&] { return Show(request, options); });
}
