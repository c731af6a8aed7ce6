#include "content/rides/RideFamily.h"

namespace content {

// Each has a file in families/.
void BuildBigWheel(Ride& ride);
void BuildCarousel(Ride& ride);
void BuildDropTower(Ride& ride);
void BuildFlume(Ride& ride);
void BuildPirateShip(Ride& ride);
void BuildRocker(Ride& ride);
void BuildSlideTower(Ride& ride);
void BuildSwings(Ride& ride);
void BuildTeacups(Ride& ride);
void BuildTrain(Ride& ride);
void BuildWheel(Ride& ride);

void RegisterRideFamilies() {
    using enum RideSize;
    RegisterRideFamily({"BigWheel", RideKind::Lift, Large, BuildBigWheel});
    RegisterRideFamily({"Carousel", RideKind::Group, Medium, BuildCarousel, 9});
    RegisterRideFamily({"DropTower", RideKind::Seat, Medium, BuildDropTower, 8});
    RegisterRideFamily({"Flume", RideKind::Lift, Large, BuildFlume});
    RegisterRideFamily({"PirateShip", RideKind::Group, Medium, BuildPirateShip, 9});
    RegisterRideFamily({"Rocker", RideKind::Seat, Small, BuildRocker, 6});
    RegisterRideFamily({"SlideTower", RideKind::Path, Large, BuildSlideTower});
    RegisterRideFamily({"Swings", RideKind::Group, Medium, BuildSwings, 9});
    RegisterRideFamily({"Teacups", RideKind::Group, Medium, BuildTeacups, 8});
    RegisterRideFamily({"Train", RideKind::Lift, Large, BuildTrain});
    RegisterRideFamily({"Wheel", RideKind::Seat, Large, BuildWheel, 10});
}

} // namespace content
