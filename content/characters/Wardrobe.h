#pragma once

#include "content/kit/Shapes.h"

// The pieces that every character is put together from. Characters face +z. Pieces for the head are centred on the
// head; pieces for the body stand on the hips.
namespace content::wardrobe {

using engine::Color;

inline constexpr float kHeadRadius = 0.29f;
inline constexpr Color kInk = engine::Rgb(0x35254f);
inline constexpr Color kSnow = engine::Rgb(0xfffaf2);
inline constexpr Color kGold = engine::Rgb(0xffc933);
inline constexpr Color kBlush = engine::Rgb(0xff8f9c);

/// A character's four meshes. Limbs hang from their origin, and serve for both sides.
struct Look {
    Model head;
    Model body;
    Model arm;
    Model leg;
};

enum class Cut { Tee, Stripes, Dress, Dungarees, Coat, Robe, Suit };

struct Outfit {
    Cut cut = Cut::Tee;
    Color top;
    Color bottom;
    /// Stripes, hems, buttons and belts.
    Color trim = kSnow;
    Color shoes = kSnow;
};

/// Somebody in an outfit, with a face, and whatever else they wear on head and body.
Look Person(Color skin, const Outfit& outfit, const Model& onHead, const Model& onBody = {});
/// A plump costume of one colour with a belly of another; `head` is the whole head.
Look Costume(Color fur, Color belly, const Model& head, const Model& onBody = {});

/// A flat figure that faces +z.
Model Decal(const Outline& outline, Color color);
Model Spot(float width, float height, Color color, int sides = 8);
/// Moves something that faces +z onto the head, that many degrees round and up from the nose.
Model OnFace(const Model& feature, float round, float up, float radius = kHeadRadius);
Model Skull(Color color);
Model Eyes(float size = 1);
Model Smile(float size = 1);
/// Eyes, smile and cheeks.
Model Face(Color skin);

enum class Hairdo { Crop, Quiff, Bob, Pigtails, Ponytail, Bun, Curls, Spikes };
Model Hair(Hairdo style, Color color);
/// What shows of it under a hat.
Model HairUnderHat(Color color, bool isLong = false);

/// Sets something that stands on the origin on top of the head, pushed back to clear the face.
Model Worn(const Model& hat, float height = 0.17f);
Model Cap(Color crown, Color peak);
Model Beanie(Color wool, Color bobble);
Model SunHat(Color straw, Color band);
Model TopHat(Color felt, Color band);
Model PointedHat(Color felt, Color band, float height = 0.5f);
Model CowboyHat(Color felt, Color band);
Model PeakedCap(Color crown, Color band);
Model Helmet(Color shell, Color rim);
Model Toque(Color band);
Model Crown(Color jewel);
/// Covers all but the face.
Model Hood(Color color);
Model FlowerCrown(Color petals, Color otherPetals);
Model Bow(Color color);
Model PointedEars(Color fur, Color inside);
Model LongEars(Color fur, Color inside);
Model Horns(Color color);
Model Antennae(Color stalk, Color tip);
/// A row of plates from the brow to the nape.
Model Crest(Color color);
Model Glasses(Color frame);
Model Sunglasses(Color frame);
Model Moustache(Color color);

Model Scarf(Color color);
Model BowTie(Color color);
Model Cape(Color color);
Model Backpack(Color color, Color flap);
Model Apron(Color color);
Model Belt(Color color, Color buckle = kGold);
Model Badge(const Outline& outline, Color color);
Model Wings(Color color);
Model Tail(Color color);
Model SwimRing(Color color);

} // namespace content::wardrobe
