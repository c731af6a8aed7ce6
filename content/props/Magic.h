#pragma once

#include "content/props/Prop.h"

// Wizardly pieces for props and rides. They stand on the origin and face -z, unless it says otherwise.
namespace content {

/// Curved over towards +x, the more the higher, until its top has moved that far.
Model Drooping(Model model, float by);
/// A shingled cone with a drooping tip.
Model CrookedRoof(float radius, float height, engine::Color color);
/// A round tower with lit windows under a crooked roof, which comes on top of its height.
Model Turret(float radius, float height, engine::Color wall, engine::Color roof, const Theme& theme);
Model LitWindow(float width, const Theme& theme);
/// Upright and centred.
Model GoldStar(float radius, const Theme& theme);
/// About 1 across and 1 high.
Model WizardHat(engine::Color felt, const Theme& theme);
Model Crystal(float height, engine::Color color);
/// A tall crystal among three leaning ones.
Model CrystalCluster(float height, engine::Color color);
Model Toadstool(float radius, float height, engine::Color cap, const Theme& theme);
/// About 0.7 high.
Model Owl(engine::Color feathers, const Theme& theme);
/// 1.6 long, flying towards +z, with the top of its stick at the origin.
Model Broomstick(engine::Color binding, const Theme& theme);
/// 1 wide, with its spine along z and its pages up.
Model OpenBook(engine::Color cover, const Theme& theme);
/// 1 across and 0.6 high, filled to 0.4.
Model Cauldron(engine::Color iron, engine::Color brew);
/// About 0.5 high.
Model Potion(engine::Color brew, const Theme& theme);

/// Specks that drift up from around a point: sparks, bubbles or wisps.
void AddMotes(engine::Node& parent, engine::Vec3 position, float radius, engine::Color color);

} // namespace content
