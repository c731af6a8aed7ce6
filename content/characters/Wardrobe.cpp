/*
 * Builds the parts that figures are put together from: heads, bodies, limbs, hair, hats and things
 * to wear. Person and Costume return a Look of head, body, one arm and one leg, and add the
 * caller's extras to the head or body as they come. Extras must therefore already sit in the space
 * of that part: head pieces are measured from the centre of the skull, body pieces from the same
 * origin as the torso. Transforms apply in the order written, so swapping two of them usually
 * moves the piece. The functions keep no state between calls.
 */
#include "content/characters/Wardrobe.h"

#include <cmath>

#include "content/kit/Theme.h"

using namespace engine;

namespace content::wardrobe {

namespace {

constexpr int kHeadSides = 12;
constexpr int kBodySides = 8;
constexpr int kLimbSides = 7;
/// How far the front of the chest is from the spine.
constexpr float kChest = 0.155f;

// A unit sphere stretched to the given radii, which are half the final size.
Model Blob(Vec3 radii, Color color) { return Sphere(1, color, 6).Scaled(radii); }

/// A shell over the head whose rim runs `tilt` degrees above the nose.
Model Scalp(Color color, float tilt, float radius = 0.315f) {
    // The negative pitch lifts the front of the rim off the forehead and lowers the back towards
    // the nape.
    return Lathe({{0.85f, -0.2f}, {1, -0.08f}, {0.93f, 0.38f}, {0.6f, 0.82f}, {0, 1}}, color, kHeadSides)
        .Scaled(radius)
        .Pitch(-tilt);
}

Model Lock(Color color, float round, float up, float roll, float width = 0.13f) {
    // The roll comes first, so it turns the lock within the surface of the head before OnFace
    // carries it to its place.
    return OnFace(Blob({width, 0.08f, 0.055f}, color).Roll(roll), round, up);
}

// Two unequal locks make a parting, which is why they are placed singly and not mirrored.
Model Fringe(Color color) { return Lock(color, -17, 35, -14, 0.16f) + Lock(color, 30, 33, 28); }

Model SideLocks(Color color) {
    return Blob({0.08f, 0.19f, 0.17f}, color).Roll(6).At(0.26f, -0.05f, -0.07f).MirroredX();
}

Model Torso(const Outfit& outfit) {
    const Color top = outfit.top;
    const Color low = outfit.bottom;
    // Six colours for seven profile points: a band fills the gap between two neighbouring points,
    // counted from the bottom up. Adding a point to the profile means adding a colour to every
    // caller.
    const auto shaped = [](float hem, std::vector<Color> rings) {
        const Outline profile{{0.1f, -0.05f}, {0.175f, hem},   {0.178f, 0.07f}, {0.17f, 0.13f},
                              {0.16f, 0.19f}, {0.145f, 0.26f}, {0.07f, 0.34f}};
        // Making the body a tenth shallower brings the 0.17 ring to 0.153, close to kChest, where
        // buttons and badges are placed.
        return Lathe(profile, Bands(std::move(rings)), kBodySides).Scaled(1, 1, 0.9f);
    };
    // A wide hem with a trim border 0.05 high. The second and third points follow the hem, while
    // those from 0.17 up stay put.
    const auto skirted = [&](float hem, float width) {
        const Outline profile{{0.1f, hem},    {width, hem},   {width - 0.015f, hem + 0.05f},
                              {0.15f, 0.17f}, {0.14f, 0.26f}, {0.07f, 0.34f}};
        return Lathe(profile, Bands({low, outfit.trim, low, top, top}), 10).Scaled(1, 1, 0.9f);
    };
    const auto buttons = [&](float x, float y) { return Spot(0.035f, 0.035f, outfit.trim, 6).At(x, y, kChest); };
    switch (outfit.cut) {
        // The two lower bands are trousers, so the shirt starts at a height of 0.07.
        case Cut::Tee: return shaped(-0.02f, {low, low, top, top, top, top});
        case Cut::Stripes: return shaped(-0.02f, {low, low, top, outfit.trim, top, outfit.trim});
        case Cut::Dress: return skirted(-0.09f, 0.25f);
        case Cut::Robe: return skirted(-0.17f, 0.23f);
        case Cut::Dungarees:
            return shaped(-0.02f, {low, low, low, top, top, top}) +
                   Box({0.18f, 0.15f, 0.05f}, low, 0).At(0, 0.11f, 0.127f) + buttons(0.055f, 0.225f).MirroredX();
        case Cut::Coat:
            // Only the underside takes the lower colour: the coat hangs over the trousers down to
            // the hem.
            return shaped(-0.02f, {low, top, top, top, top, top}) +
                   (buttons(0.045f, 0.08f) + buttons(0.045f, 0.16f)).MirroredX();
        case Cut::Suit: return shaped(-0.02f, {top, top, outfit.trim, top, top, top});
    }
    return {};
}

// The arm hangs from the origin, with the shoulder just above it and the hand at -0.285. The
// sleeve colour ends at -0.1 and the forearm at -0.19.
Model Arm(Color sleeve, Color forearm, Color hand) {
    return Lathe({{0, -0.285f}, {0.056f, -0.255f}, {0.054f, -0.19f}, {0.056f, -0.1f}, {0.058f, 0}, {0, 0.045f}},
                 Bands({hand, hand, forearm, sleeve, sleeve}), kLimbSides);
}

Model Leg(Color thigh, Color shin, Color shoe) {
    return Lathe({{0.056f, -0.22f}, {0.064f, -0.11f}, {0.075f, 0.02f}}, Bands({shin, thigh}), kLimbSides) +
           Dome(1, shoe, kLimbSides).Scaled(0.078f, 0.1f, 0.115f).At(0, -0.27f, 0.025f) +
           Patch(CircleOutline(1, kLimbSides), Darker(shoe)).Scaled(0.078f, -1, 0.115f).At(0, -0.27f, 0.025f);
}

// The ear is sunk 0.03 into the skull to leave no gap. Lifting before rolling swings it round the
// centre of the head, so its foot stays on the surface at any splay.
Model Ears(const Model& ear, float splay) { return ear.Up(kHeadRadius - 0.03f).Roll(-splay).MirroredX(); }

} // namespace

Look Person(Color skin, const Outfit& outfit, const Model& onHead, const Model& onBody) {
    // Covered cuts have long sleeves and full-length legs. Dungarees cover the legs but leave the
    // forearms bare, a dress shows the whole leg, and a tee or stripes go with shorts, whose shins
    // are skin. A suit also has gloves in its trim colour.
    const bool covered = outfit.cut == Cut::Coat || outfit.cut == Cut::Robe || outfit.cut == Cut::Suit;
    const Color thigh = outfit.cut == Cut::Dress ? skin : outfit.bottom;
    const Color shin = covered || outfit.cut == Cut::Dungarees ? outfit.bottom : skin;
    return {.head = Skull(skin) + Face(skin) + onHead,
            .body = Torso(outfit) + onBody,
            .arm = Arm(outfit.top, covered ? outfit.top : skin, outfit.cut == Cut::Suit ? outfit.trim : skin),
            .leg = Leg(thigh, shin, outfit.shoes)};
}

// Unlike Person, this adds no skull or face: the head must come complete. Limbs grow thicker by a
// quarter but not longer, so the soles stay at the same height as a person's.
Look Costume(Color fur, Color belly, const Model& head, const Model& onBody) {
    return {.head = head,
            .body = Sphere(1, fur).Scaled(0.225f, 0.25f, 0.21f).Up(0.12f) +
                    Sphere(1, belly, 8).Scaled(0.15f, 0.17f, 0.1f).At(0, 0.1f, 0.125f) + onBody,
            .arm = Arm(fur, fur, belly).Scaled(1.25f, 1, 1.25f),
            .leg = Leg(fur, fur, belly).Scaled(1.25f, 1, 1.25f)};
}

// The pitch stands the flat patch up to face +z but leaves the outline upside down; the negative
// height turns it upright again.
Model Decal(const Outline& outline, Color color) { return Patch(outline, color).Pitch(90).Scaled(1, -1, 1); }

// Takes the full width and height, as the circle has radius 0.5, whereas Blob takes radii.
Model Spot(float width, float height, Color color, int sides) {
    return Decal(CircleOutline(0.5f, sides), color).Scaled(width, height, 1);
}

// Places a feature that was built round the origin and faces +z. Pitching before yawing makes up
// act as a latitude and round as a longitude, both in degrees, and keeps the feature flat against
// the head.
Model OnFace(const Model& feature, float round, float up, float radius) {
    return feature.At(0, 0, radius).Pitch(-up).Yaw(round);
}

// The glow keeps a face bright under the brim of a hat.
Model Skull(Color color) { return Sphere(kHeadRadius, color, kHeadSides).Glowing(0.35f); }

Model Eyes(float size) {
    // The highlight stands 0.004 in front of the pupil so that the two surfaces do not flicker;
    // scaling leaves z at 1 to keep that gap at any size.
    const Model eye = Spot(0.072f, 0.105f, kInk) + Spot(0.03f, 0.034f, kWhite, 5).Glowing().At(0.01f, 0.022f, 0.004f);
    // The eyes are placed one by one, since mirroring would put the highlights on opposite sides.
    return OnFace(eye.Scaled(size, size, 1), -22, 1) + OnFace(eye.Scaled(size, size, 1), 22, 1);
}

Model Smile(float size) {
    const Outline mouth{{-0.048f, 0.012f}, {0.048f, 0.012f}, {0.036f, -0.02f}, {0, -0.036f}, {-0.036f, -0.02f}};
    return OnFace(Decal(mouth, Rgb(0xb03048)).Scaled(size, size, 1), 0, -17);
}

Model Face(Color skin) {
    // The cheeks are mixed from the skin itself, 65 percent of the way to the blush, so they suit
    // any skin tone.
    return Eyes() + Smile() + OnFace(Spot(0.075f, 0.048f, Lerp(skin, kBlush, 0.65f), 6), 38, -14).MirroredX();
}

Model Hair(Hairdo style, Color color) {
    const Model scalp = Scalp(color, 42);
    switch (style) {
        case Hairdo::Crop: return scalp + Fringe(color);
        case Hairdo::Quiff:
            return scalp + Blob({0.17f, 0.1f, 0.15f}, color).Pitch(-20).Roll(12).At(0.02f, 0.27f, 0.15f);
        case Hairdo::Bob: return scalp + Fringe(color) + SideLocks(color);
        case Hairdo::Pigtails:
            return scalp + Fringe(color) + Blob({0.09f, 0.15f, 0.09f}, color).Roll(28).At(0.35f, 0, -0.09f).MirroredX();
        case Hairdo::Ponytail:
            return scalp + Fringe(color) + Blob({0.1f, 0.2f, 0.1f}, color).Pitch(25).At(0, 0.03f, -0.37f);
        case Hairdo::Bun: return scalp + Fringe(color) + Sphere(0.125f, color, 7).At(0, 0.33f, -0.13f);
        case Hairdo::Curls:
            // Curls need a slightly larger shell of their own. The balls are spread 72 degrees
            // apart round the vertical axis first, and then the whole ring is tipped back off the
            // face.
            return Scalp(color, 42, 0.33f) + Sphere(0.15f, color, 7).At(0, 0.2f, 0.2f).Around(5).Pitch(-28);
        case Hairdo::Spikes:
            return scalp + Lock(color, 0, 37, 0, 0.19f) +
                   Cone(0.11f, 0.17f, color, 5).Up(0.27f).Pitch(28).Around(5).Pitch(-8);
    }
    return {};
}

// The shell is a little tighter than the 0.315 of uncovered hair, to stay inside a hat.
Model HairUnderHat(Color color, bool isLong) {
    return Scalp(color, 38, 0.306f) + (isLong ? SideLocks(color) : Model{});
}

// Seats a hat and tips it back off the eyes. The height runs along the tilted axis: 0.33 ends up
// about 0.317 above and 0.091 behind the centre of the head.
Model Worn(const Model& hat, float height) { return hat.Up(height).Pitch(-16); }

Model Cap(Color crown, Color peak) {
    return Worn(Dome(0.33f, crown, kHeadSides).Scaled(1, 0.82f, 1) +
                    Cylinder(0.22f, 0.03f, peak, 10, 0.01f).At(0, 0.01f, 0.28f) + Dome(0.04f, peak, 5).Up(0.26f),
                0.12f);
}

Model Beanie(Color wool, Color bobble) {
    return Worn(Lathe({{0.27f, 0}, {0.315f, 0.02f}, {0.305f, 0.1f}, {0.2f, 0.23f}, {0, 0.28f}},
                      Bands({bobble, bobble, wool, wool}), kHeadSides) +
                    Sphere(0.075f, bobble, 6).Up(0.32f),
                0.08f);
}

Model SunHat(Color straw, Color band) {
    // This pitch turns the hat about its own base before Worn adds 16 degrees, which makes 22 in
    // all.
    return Worn(Lathe({{0.2f, 0}, {0.41f, -0.02f}, {0.25f, 0.03f}, {0.24f, 0.09f}, {0.19f, 0.18f}, {0, 0.21f}},
                      Bands({straw, straw, band, straw, straw}), kHeadSides)
                    .Pitch(-6));
}

Model TopHat(Color felt, Color band) {
    return Worn(
        Lathe(
            {{0.15f, 0}, {0.32f, 0.02f}, {0.31f, 0.045f}, {0.19f, 0.04f}, {0.195f, 0.13f}, {0.225f, 0.33f}, {0, 0.34f}},
            Bands({felt, band, felt, band, felt, felt}), kHeadSides)
            .Roll(-5),
        0.2f);
}

Model PointedHat(Color felt, Color band, float height) {
    const Model brim =
        Lathe({{0.2f, 0}, {0.4f, -0.01f}, {0.25f, 0.035f}, {0.215f, 0.11f}}, Bands({felt, felt, band}), kHeadSides);
    // The bends sit at fractions of the height: with 0.42 they come at 0.231 and 0.357. The height
    // must stay above about 0.19, or the second point drops below the first at 0.1.
    const Line peak{{0, 0.1f, 0}, {0, height * 0.55f, -0.01f}, {0.03f, height * 0.85f, -0.05f}, {0.13f, height, -0.1f}};
    return Worn((brim + Tube(peak, 0.22f, felt, 10, 0.05f)).Pitch(-6));
}

Model CowboyHat(Color felt, Color band) {
    Model brim = Lathe({{0.2f, 0}, {0.44f, 0}, {0.33f, 0.02f}, {0.22f, 0.03f}}, felt, kHeadSides).Scaled(1, 1, 0.88f);
    // Curls up the sides of the brim and leaves front and back low: a vertex at x = 0.44 rises by
    // about 0.136, one at x = 0 not at all. This happens before the crown is joined on, which
    // would bend too.
    for (Vertex& vertex : brim.vertices) vertex.position.y += 0.7f * vertex.position.x * vertex.position.x;
    const Model crown =
        Lathe({{0.235f, 0.02f}, {0.225f, 0.1f}, {0.17f, 0.26f}, {0, 0.22f}}, Bands({band, felt, felt}), 10);
    return Worn((brim + crown).Pitch(-6));
}

Model PeakedCap(Color crown, Color band) {
    return Worn(Lathe({{0.295f, 0}, {0.285f, 0.08f}, {0.34f, 0.14f}, {0.27f, 0.2f}, {0, 0.23f}},
                      Bands({band, crown, crown, crown}), kHeadSides) +
                    Cylinder(0.2f, 0.025f, Darker(band, 0.15f), 10, 0.01f).At(0, 0, 0.21f) +
                    Spot(0.08f, 0.08f, kGold, 6).At(0, 0.075f, 0.305f),
                0.14f);
}

Model Helmet(Color shell, Color rim) {
    return Worn(Lathe({{0.25f, 0}, {0.375f, -0.01f}, {0.32f, 0.04f}, {0.305f, 0.09f}, {0.2f, 0.22f}, {0, 0.27f}},
                      Bands({shell, shell, rim, shell, shell}), kHeadSides) +
                    Blob({0.05f, 0.14f, 0.24f}, shell).Up(0.165f),
                0.11f)
        .Glossy(0.5f);
}

Model Toque(Color band) {
    return Worn(Lathe({{0.24f, 0}, {0.235f, 0.07f}, {0.22f, 0.2f}}, Bands({band, kSnow}), 10) +
                Sphere(0.16f, kSnow, 7).At(0, 0.29f, 0.13f).Around(4));
}

Model Crown(Color jewel) {
    const Model point = Cone(0.065f, 0.15f, kGold, 4).At(0, 0.07f, 0.15f);
    return Worn((Lathe({{0.17f, 0}, {0.2f, 0.09f}, {0.14f, 0.09f}, {0, 0.15f}}, Bands({kGold, kGold, jewel}), 10) +
                 point.Around(5))
                        .Glossy()
                        .Glowing(0.3f) +
                    Spot(0.07f, 0.07f, jewel, 4).At(0, 0.05f, 0.2f),
                0.26f);
}

Model Hood(Color color) {
    // Pitching by almost a right angle turns the open underside of the shell to the front, where
    // its rim frames the face, and the closed top to the back of the head.
    return Lathe({{0.68f, -0.48f}, {0.93f, -0.48f}, {1.02f, 0}, {0.9f, 0.48f}, {0.55f, 0.86f}, {0, 1}}, color,
                 kHeadSides)
        .Scaled(0.33f)
        .Pitch(-86);
}

Model FlowerCrown(Color petals, Color otherPetals) {
    // The number of flowers must be even, or two of the same colour would meet where the ring
    // closes.
    return Worn(Around(6,
                       [&](int i) {
                           const Model flower =
                               Decal(StarOutline(0.095f, 5, 0.72f), i % 2 == 0 ? petals : otherPetals) +
                               Spot(0.06f, 0.06f, kGold, 5).At(0, 0, 0.005f);
                           // The radius of 0.345 clears the hair shells, the largest of which has
                           // 0.33.
                           return OnFace(flower, 0, 46, 0.345f);
                       }),
                0);
}

Model Bow(Color color) {
    return Worn((Blob({0.1f, 0.075f, 0.05f}, color).Roll(15).At(0.09f, 0, 0).MirroredX()).Roll(-20).At(0.13f, 0, 0.08f),
                0.33f);
}

Model PointedEars(Color fur, Color inside) {
    return Ears(Cone(0.125f, 0.23f, fur, 4).Scaled(1, 1, 0.6f) +
                    Decal({{-0.05f, 0.06f}, {0.05f, 0.06f}, {0, 0.18f}}, inside).Pitch(-18).At(0, 0, 0.08f),
                33);
}

Model LongEars(Color fur, Color inside) {
    return Ears(
        (Sphere(1, fur, 8).Scaled(0.085f, 0.23f, 0.05f) + Spot(0.075f, 0.28f, inside).At(0, 0, 0.05f)).Up(0.21f), 17);
}

Model Horns(Color color) {
    return Ears(Tube({kZero, {0.015f, 0.12f, 0}, {-0.04f, 0.21f, 0}}, 0.07f, color, 5, 0.1f), 35);
}

Model Antennae(Color stalk, Color tip) {
    return Ears(Rod(kZero, {0, 0.22f, 0}, 0.018f, stalk, 4) + Sphere(0.06f, tip, 6).Glowing(0.7f).Up(0.25f), 22);
}

Model Crest(Color color) {
    Model crest;
    // Four spikes 33 degrees apart, running from above the forehead down the back of the head.
    for (const float pitch : {25.0f, -8.0f, -41.0f, -74.0f})
        crest += Cone(0.09f, 0.16f, color, 4).Scaled(0.55f, 1, 1).Up(0.3f).Pitch(pitch);
    return crest;
}

Model Glasses(Color frame) { return OnFace(Torus(0.085f, 0.014f, frame, 8, 3).Pitch(90), 20, 1, 0.3f).MirroredX(); }

Model Sunglasses(Color frame) {
    const Model lens = Decal(RoundedRectOutline({0.2f, 0.15f}, 0.06f, 2), frame) +
                       Decal(RoundedRectOutline({0.155f, 0.11f}, 0.045f, 2), kInk).Glossy().At(0, 0, 0.004f);
    return OnFace(lens, 19, 2, 0.3f).MirroredX();
}

Model Moustache(Color color) { return OnFace(Blob({0.07f, 0.03f, 0.025f}, color).Roll(-12), 11, -12).MirroredX(); }

Model Scarf(Color color) {
    return Torus(0.125f, 0.045f, color, 8, 4).Up(0.29f) +
           Decal({{-0.09f, 0.27f}, {0.09f, 0.27f}, {0, 0.14f}}, color).At(0, 0, kChest + 0.01f);
}

// The cones lie on their sides, and being 0.085 long from x = 0.08 their tips just overlap in the
// middle.
Model BowTie(Color color) { return Cone(0.05f, 0.085f, color, 4).Roll(90).At(0.08f, 0.245f, 0.145f).MirroredX(); }

Model Cape(Color color) {
    // Flattened into a shallow shell, then pitched so that the hem swings out behind the legs
    // while the top leans to the neck.
    return Lathe({{0, -0.14f}, {0.26f, -0.14f}, {0.21f, 0.12f}, {0.15f, 0.31f}}, color, kBodySides)
        .Scaled(1, 1, 0.45f)
        .Pitch(14)
        .At(0, 0, -0.18f);
}

Model Backpack(Color color, Color flap) {
    return Box({0.28f, 0.28f, 0.16f}, color).At(0, 0, -0.22f) +
           Box({0.18f, 0.11f, 0.04f}, flap, 0).At(0, 0.04f, -0.31f);
}

Model Apron(Color color) {
    // The pitch sets the lower edge forward, clear of the clothes, while the top edge at 0.24
    // comes back to a depth of about 0.153, right at the chest.
    return Decal({{-0.13f, -0.07f}, {0.13f, -0.07f}, {0.12f, 0.12f}, {0.07f, 0.24f}, {-0.07f, 0.24f}, {-0.12f, 0.12f}},
                 color)
        .Pitch(-15)
        .At(0, 0, kChest + 0.06f);
}

Model Belt(Color color, Color buckle) {
    // Uses the torso's flattening of 0.9, so that the gap to the clothes stays even all round.
    return Lathe({{0.188f, 0.03f}, {0.186f, 0.09f}, {0.15f, 0.09f}}, color, kBodySides).Scaled(1, 1, 0.9f) +
           Spot(0.09f, 0.09f, buckle, 6).At(0, 0.06f, kChest + 0.018f);
}

Model Badge(const Outline& outline, Color color) { return Decal(outline, color).Pitch(-8).At(0, 0.17f, kChest); }

Model Wings(Color color) {
    // Shifting the blob by its own radius puts its inner end at the origin, so the rolls below
    // turn each wing about its root.
    const Model wing = Blob({0.2f, 0.11f, 0.02f}, color).At(0.2f, 0, 0);
    return (wing.Roll(32) + wing.Scaled(0.75f).Roll(-25)).Yaw(22).At(0, 0.2f, -0.16f).MirroredX().Glowing(0.4f);
}

Model Tail(Color color) {
    return Tube({{0, 0.05f, -0.1f}, {0, -0.04f, -0.3f}, {0, 0.03f, -0.48f}}, 0.12f, color, 7, 0.12f);
}

// The inside of the ring, at 0.22 - 0.07 = 0.15, lies within the torso, so no gap shows at the
// waist.
Model SwimRing(Color color) { return Torus(0.22f, 0.07f, Stripes({color, kSnow}, 2), 8, 5).Glossy().Up(0.02f); }

} // namespace content::wardrobe
