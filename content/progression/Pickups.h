#pragma once

namespace content {

/// The rewarded pickup with its pictures, and the guide arrow.
void RegisterPickups();

} // namespace content
