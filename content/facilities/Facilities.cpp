/*
 * Turns a facility's key into its FacilityKind and leaves to that kind whatever differs between
 * facilities: the ground, the wiring on a stage and the look in pictures and in the gallery.
 * Portraits are registered by path. RegisterPadPortrait also notes some of those paths in two
 * lists that last for the run, and PicturesAnUpgrade and ParkPictured search them to tell what a
 * sprite shows, so the pad portraits have to be registered before either is asked.
 */
#include "content/facilities/Facilities.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "content/characters/Workers.h"
#include "content/facilities/FacilityEffects.h"
#include "content/facilities/FacilityRig.h"
#include "content/rides/RideFamily.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/upkeep/MaintenanceManager.h"
#include "game/facilities/upkeep/TrashManager.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

// All rides share one kind and differ by the plot's family. A key that fits no branch throws, and
// so does whatever here starts from such a key.
FacilityKind KindOf(FacilityKeys key) {
    if (key == FacilityKeys::TicketOffice) return TicketOfficeKind();
    if (IsRideKey(key)) return RideKindOfFacility();
    if (key == FacilityKeys::SnackShop) return SnackShopKind();
    if (key == FacilityKeys::PhotoZone) return PhotoZoneKind();
    if (IsGoodsShopKey(key)) return GoodsShopKind();
    if (key == FacilityKeys::MainPlace) return MainPlaceKind();
    throw std::invalid_argument(fmt::format("{} is not a facility that can be placed", NameOf(key)));
}

void RegisterGallery() {
    using enum FacilityKeys;
    // The plots made below hold nothing but a key, so rides, which also need a family, are not
    // listed.
    for (const FacilityKeys key :
         {TicketOffice, SnackShop, PhotoZone, GoodsShop_01, GoodsShop_02, GoodsShop_03, MainPlace}) {
        const FacilityKind kind = KindOf(key);
        for (int level = 0; level < std::ssize(kind.variants); ++level) {
            // Variants are counts of looks by level: {1, 2} gives the names ending in 00, 10 and
            // 11. The lambda copies kind and counters, which are gone when it runs later.
            for (int variant = 0; variant < kind.variants[level]; ++variant) {
                PerRun<Templates>().Add(fmt::format("Gallery/Facilities/{}{}{}", NameOf(key), level, variant),
                                        [=](Node& node) { kind.look(node, {.key = key}, ThemeOf(0), level, variant); });
            }
        }
    }
}

/// The pictures of upgrades that RegisterPadPortrait has made.
struct UpgradePortraits {
    std::vector<std::string> paths;
};

/// The pictures that RegisterPadPortrait has made of another park's facilities, and the name of that park.
struct OtherParksPortraits {
    std::vector<std::pair<std::string, std::string>> pathsAndParks;
};

} // namespace

std::string SpritePath(const std::string& name, const Theme& theme) {
    return fmt::format("Pools/Sprites/{}/{}", NameOf(theme.stage), name);
}

Rect GroundOf(const FacilityPlot& plot) { return KindOf(plot.key).ground(plot); }

void AddFacilityManagers(Node& parent) {
    parent.AddChild("FacilityManagers", [](Node& node) {
        node.Add<FacilityManager>();
        node.Add<WorkerManager>();
        node.Add<TrashManager>();
        node.Add<MaintenanceManager>();
    });
}

Node& AddFacility(Node& parent, const FacilityPlot& plot, const Theme& theme) {
    return parent.AddChild(NameOf(plot.key), [&](Node& root) {
        // The rig is scaffolding: it goes at the end of this function, while the nodes and
        // components it added stay under the root.
        FacilityRig rig(root, plot, theme);
        KindOf(plot.key).wire(rig);
        // Last, since children take their parent's layer.
        root.layer = LayerNamed("Occluder");
    });
}

void RegisterFacilityPortrait(const std::string& name, const FacilityPlot& plot, const Theme& theme, int level,
                              int variant, const Theme* among) {
    // The picture is drawn in the plot's own theme, but filed under the stage of `among` when
    // there is one. The plot is copied into the lambda and the theme is not, so the theme has to
    // outlive the registration.
    PerRun<Sprites>().AddPortrait(
        SpritePath(name, among ? *among : theme),
        [plot, &theme, level, variant](Node& node) { KindOf(plot.key).look(node, plot, theme, level, variant); },
        {.size = {480, 480}, .yaw = 30});
}

void RegisterPadPortrait(const std::string& name, const FacilityPlot& plot, const std::string& padKey,
                         const Theme& theme, const Theme& among) {
    const std::vector<int> variants = KindOf(plot.key).variants;
    // "Rail01_Lv2" gives 2 and "Rail01_Unlock" 0, as does any other ending. A kind with two levels
    // has looks for 0 and 1, so "_Lv2" throws there.
    const int level = padKey.ends_with("_Lv2") ? 2 : padKey.ends_with("_Lv1") ? 1 : 0;
    if (level >= std::ssize(variants)) throw std::invalid_argument(padKey + " has no look of its own");
    // The grandest look of that level, as its pad's chooser offers last.
    RegisterFacilityPortrait(name, plot, theme, level, variants[level] - 1, &among);
    // The next park's pride is new to the player, whatever its level.
    if (level > 0 && &theme == &among) PerRun<UpgradePortraits>().paths.push_back(SpritePath(name, among));
    // Themes are told apart by address, so a copy of the park's own theme would pass for another
    // park's. An unlock in the park's own theme goes on neither list.
    if (&theme != &among) PerRun<OtherParksPortraits>().pathsAndParks.emplace_back(SpritePath(name, among), theme.name);
}

bool PicturesAnUpgrade(const Sprite& sprite) {
    // Without this an empty sprite would equal any empty result of Find below.
    if (!sprite) return false;
    return std::ranges::any_of(PerRun<UpgradePortraits>().paths,
                               [&sprite](const std::string& path) { return PerRun<Sprites>().Find(path) == sprite; });
}

std::string ParkPictured(const Sprite& sprite) {
    if (!sprite) return {};
    for (const auto& [path, park] : PerRun<OtherParksPortraits>().pathsAndParks) {
        if (PerRun<Sprites>().Find(path) == sprite) return park;
    }
    return {};
}

void RegisterFacilitySprites(const FacilityPlot& plot, const Theme& theme) {
    const std::string key = NameOf(plot.key);
    const std::vector<int> variants = KindOf(plot.key).variants;
    RegisterFacilityPortrait(key + "_Unlock", plot, theme);
    if (variants.size() > 1) RegisterFacilityPortrait(key + "_Upgrade", plot, theme, 1);
    if (plot.key == FacilityKeys::TicketOffice) {
        // Figures face +z while facilities have their front at -z, hence half a turn more than a
        // facility's picture would need: 195 is 180 + 15.
        PerRun<Sprites>().AddPortrait(SpritePath(key + "_Staff", theme),
                                      [&theme](Node& node) { AddStaffFigure(node, theme); },
                                      {.pitch = 10, .yaw = 195, .topPart = 0.75f});
    }
    // Level 0 is what the unlock builds, so the choices start at 1. Variants count from 1 in
    // names: level 1, variant 0 ends in "_Lv01_1".
    for (int level = 1; level < std::ssize(variants); ++level) {
        for (int variant = 0; variant < variants[level]; ++variant) {
            RegisterFacilityPortrait(fmt::format("UpgradeSelect_{}_Lv0{}_{}", key, level, variant + 1), plot, theme,
                                     level, variant);
        }
    }
}

void RegisterFacilities() {
    RegisterFacilityEffects();
    RegisterRideFamilies();
    RegisterGallery();
}

} // namespace content
