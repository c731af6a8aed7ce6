#pragma once

namespace content {

/// The level-up popup, the variant chooser, the office, the pickups' offer and the flying star.
void RegisterProgressionPopups();

} // namespace content
