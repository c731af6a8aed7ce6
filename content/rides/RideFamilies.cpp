#include "content/rides/RideFamily.h"

namespace content {

// Each has a file in families/.
void BuildBigWheel(Ride& ride);
void BuildCarousel(Ride& ride);
void BuildFlume(Ride& ride);
void BuildRocker(Ride& ride);
void BuildSlideTower(Ride& ride);

void RegisterRideFamilies() {
    using enum RideSize;
    RegisterRideFamily({"BigWheel", RideKind::Lift, Large, BuildBigWheel});
    RegisterRideFamily({"Carousel", RideKind::Group, Medium, BuildCarousel, 9});
    RegisterRideFamily({"Flume", RideKind::Lift, Large, BuildFlume});
    RegisterRideFamily({"Rocker", RideKind::Seat, Small, BuildRocker, 6});
    RegisterRideFamily({"SlideTower", RideKind::Path, Large, BuildSlideTower});
}

} // namespace content
