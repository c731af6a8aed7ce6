/*
 * Ships small SVG files into a temporary asset folder and asks the sprite library about them. One
 * test reads sizes, borders and folder listings without a picture being drawn; the other watches
 * through weak pointers which pictures survive an unload. Files must be shipped before the library
 * is asked for them.
 */
#include <filesystem>
#include <fstream>

#include "engine/render/Sprites.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SpriteLibrary : public EngineTest {
protected:
    // Members are constructed before this body runs, so the temporary folder already has its path.
    SpriteLibrary() { options.assetFolder = assets.Path(); }

    void Ship(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = assets.Path() + "/" + path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    platform::TemporaryFolder assets;
};

TEST_F(SpriteLibrary, KnowsTheSizesAndBordersOfShippedFilesWithoutDrawingThem) {
    // The size must come from the width of the svg element itself: stroke-width stands before it,
    // a line break precedes it, and the rect inside has a width of its own.
    Ship("Stage1/Panel.svg",
         "<svg stroke-width='3'\nwidth='96' height='64' data-border='1 2 3 4'><rect width='5'/></svg>");
    Ship("Stage1/Icon.svg", R"(<?xml version="1.0"?><svg viewBox="0 0 30 20"></svg>)");
    // Its folder begins with the same letters as Stage1, so a listing by bare prefix would take it
    // in.
    Ship("Stage10/Broken.svg", "noise");
    Sprites& sprites = PerRun<Sprites>();
    sprites.AddPortrait("Stage1/Ride", [](Node&) { FAIL() << "Nobody looks at it"; });

    std::vector<std::string> names;
    for (const Sprite& sprite : sprites.InFolder("Stage1")) names.push_back(sprite.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Icon", "Panel", "Ride"}));
    EXPECT_EQ(sprites.At("Stage1/Panel").Size(), Vec2(96, 64));
    EXPECT_EQ(sprites.At("Stage1/Panel").Border().right, 3);
    // Without a width or height, the last two numbers of the viewBox give the size.
    EXPECT_EQ(sprites.At("Stage1/Icon").Size(), Vec2(30, 20));
    EXPECT_FALSE(sprites.Find("Stage1/Missing"));
    EXPECT_THROW(sprites.Find("Stage10/Broken"), std::runtime_error);
}

TEST_F(SpriteLibrary, LetsGoOfAPictureFromAFileOnlyWhenNothingHoldsIt) {
    Ship("Icon.svg", "<svg width='8' height='4'></svg>");
    Sprites& sprites = PerRun<Sprites>();
    sprites.Add("Made", Sprite::FromBitmap("Made", Bitmap(2, 2)));

    Sprite held = sprites.At("Icon");
    const std::weak_ptr<Sprite::Data> made = sprites.At("Made").Shared();
    UnloadUnusedAssets();
    EXPECT_EQ(sprites.At("Icon").Shared(), held.Shared());

    // The exchange empties the held sprite, and the temporary it returns is gone at the end of
    // this statement, so only the weak pointer remains.
    const std::weak_ptr<Sprite::Data> opened = std::exchange(held, {}).Shared();
    UnloadUnusedAssets();
    EXPECT_TRUE(opened.expired());
    EXPECT_FALSE(made.expired()) << "what was made in code cannot be read again";
    // Asking again reads the file anew, which is why letting go of it was harmless.
    EXPECT_EQ(sprites.At("Icon").Size(), Vec2(8, 4));
}

} // namespace
