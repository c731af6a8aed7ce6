#pragma once

namespace content {

/// The templates that the service layer asks for: both update popups and the ad-test panel.
void RegisterServiceViews();

} // namespace content
