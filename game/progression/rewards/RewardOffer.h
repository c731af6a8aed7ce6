#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"
#include "game/core/Enums.h"
#include "services/app/ads/AdsHelper.h"

// The two ways to pay for a reward: watching a video, or pass tickets.
namespace VELMODEV::RewardOffer {

using Placement = Tamberlo::ERewardedPlacement;

/// Shows a rewarded video and tells `done` whether it was watched to the end, unless `owner` is gone by then. When no
/// video is ready, a toast says so and `done` hears false at once. `detail` is added to the placement in reports.
void ShowVideo(const engine::Object& owner, Placement placement, std::function<void(bool)> done,
               const std::string& detail = {});

int TicketPrice(PassTicketCostType type);
bool CanPayTickets(int price);
/// Takes the tickets and rings the till. The caller has asked CanPayTickets.
void PayTickets(int price);
/// Writes the price on a ticket button, and makes it purple or grey by whether the player can pay.
void DressTicketButton(int price, engine::ui::Label& label, engine::ui::Image& background, engine::ui::Image& icon);

} // namespace VELMODEV::RewardOffer
