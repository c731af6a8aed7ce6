/*
 * Hands the list of ride families to the registry in RideFamily.cpp, pairing each name with the
 * function that builds it. The builders are declared here by hand, so a name spelt wrong surfaces
 * when linking. Registering stores the pointer and adds gallery templates without building a ride,
 * so a family that breaks a rule is refused later, when DescribeRides runs. A second registration
 * of a name throws, so the list can run once per registry.
 */
#include "content/rides/RideFamily.h"

namespace content {

// Each has a file in families/.
void BuildBigWheel(Ride& ride);
void BuildBroomFlight(Ride& ride);
void BuildBumperBoats(Ride& ride);
void BuildCarousel(Ride& ride);
void BuildCauldrons(Ride& ride);
void BuildDinoSlide(Ride& ride);
void BuildDropTower(Ride& ride);
void BuildEggSpin(Ride& ride);
void BuildFlume(Ride& ride);
void BuildGhostHouse(Ride& ride);
void BuildGyro(Ride& ride);
void BuildHatDance(Ride& ride);
void BuildMineCoaster(Ride& ride);
void BuildOctopus(Ride& ride);
void BuildPirateShip(Ride& ride);
void BuildPterodactyls(Ride& ride);
void BuildRocker(Ride& ride);
void BuildRockets(Ride& ride);
void BuildRodeoBull(Ride& ride);
void BuildSlideTower(Ride& ride);
void BuildSpellbooks(Ride& ride);
void BuildSpider(Ride& ride);
void BuildStarCoaster(Ride& ride);
void BuildSwings(Ride& ride);
void BuildTeacups(Ride& ride);
void BuildTrain(Ride& ride);
void BuildWheel(Ride& ride);
void BuildWizardMaze(Ride& ride);

// The last two values may be left out: a run then takes 8 seconds and the gallery uses the default
// stage. They go by position, so a family with a home stage must give its seconds too, even where
// they equal the default.
void RegisterRideFamilies() {
    using enum RideSize;
    using enum VELMODEV::Enums::Stage;
    RegisterRideFamily({"BigWheel", RideKind::Lift, Large, BuildBigWheel});
    RegisterRideFamily({"BroomFlight", RideKind::Group, Medium, BuildBroomFlight, 9, Stage2});
    RegisterRideFamily({"BumperBoats", RideKind::Seat, Large, BuildBumperBoats, 8, Stage4});
    RegisterRideFamily({"Carousel", RideKind::Group, Medium, BuildCarousel, 9});
    RegisterRideFamily({"Cauldrons", RideKind::Seat, Medium, BuildCauldrons, 7, Stage6});
    RegisterRideFamily({"DinoSlide", RideKind::Path, Large, BuildDinoSlide, 8, Stage5});
    RegisterRideFamily({"DropTower", RideKind::Seat, Medium, BuildDropTower, 8});
    RegisterRideFamily({"EggSpin", RideKind::Seat, Medium, BuildEggSpin, 8, Stage5});
    RegisterRideFamily({"Flume", RideKind::Lift, Large, BuildFlume});
    RegisterRideFamily({"GhostHouse", RideKind::Path, Large, BuildGhostHouse, 8, Stage6});
    RegisterRideFamily({"Gyro", RideKind::Seat, Medium, BuildGyro, 8, Stage7});
    RegisterRideFamily({"HatDance", RideKind::Group, Medium, BuildHatDance, 9, Stage3});
    // As a lift, it takes its lap from the timetable; the 8 is there to reach the stage after it.
    RegisterRideFamily({"MineCoaster", RideKind::Lift, Large, BuildMineCoaster, 8, Stage3});
    RegisterRideFamily({"Octopus", RideKind::Group, Large, BuildOctopus, 9, Stage4});
    RegisterRideFamily({"PirateShip", RideKind::Group, Medium, BuildPirateShip, 9});
    RegisterRideFamily({"Pterodactyls", RideKind::Group, Medium, BuildPterodactyls, 9, Stage5});
    // Small is open to this one because it is a Seat ride; Lift and Group rides of that size are
    // refused.
    RegisterRideFamily({"Rocker", RideKind::Seat, Small, BuildRocker, 6});
    RegisterRideFamily({"Rockets", RideKind::Group, Medium, BuildRockets, 9, Stage7});
    RegisterRideFamily({"RodeoBull", RideKind::Seat, Medium, BuildRodeoBull, 7, Stage3});
    RegisterRideFamily({"SlideTower", RideKind::Path, Large, BuildSlideTower});
    RegisterRideFamily({"Spellbooks", RideKind::Seat, Small, BuildSpellbooks, 6, Stage2});
    RegisterRideFamily({"Spider", RideKind::Group, Medium, BuildSpider, 9, Stage6});
    RegisterRideFamily({"StarCoaster", RideKind::Lift, Large, BuildStarCoaster, 8, Stage7});
    RegisterRideFamily({"Swings", RideKind::Group, Medium, BuildSwings, 9});
    RegisterRideFamily({"Teacups", RideKind::Group, Medium, BuildTeacups, 8});
    RegisterRideFamily({"Train", RideKind::Lift, Large, BuildTrain});
    RegisterRideFamily({"Wheel", RideKind::Seat, Large, BuildWheel, 10});
    RegisterRideFamily({"WizardMaze", RideKind::Path, Large, BuildWizardMaze, 8, Stage2});
}

} // namespace content
