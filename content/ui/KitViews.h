#pragma once

namespace content {

/// The templates of the service layer's utility kit: loading overlay, toast and currency particle.
void RegisterKitViews();

} // namespace content
