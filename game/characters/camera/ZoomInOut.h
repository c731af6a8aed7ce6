#pragma once

#include "engine/scene/Component.h"
#include "game/characters/Fwd.h"

namespace VELMODEV {

/// The camera's zooms, for a scene to bind to its buttons.
class ZoomInOut : public engine::Component {
public:
    float waittime = 0.5f;
    float movetime = 4;
    bool isTicketOffice = false;

    /// In close, or back to normal.
    void Zoom(bool isZoomIn) { StartZoom(isZoomIn, false); }
    /// Out to the wide view.
    void ZoomOut() { StartZoom(true, true); }
    void ZoomRollBack() { StartZoom(false, true); }

private:
    void OnStart() override;

    void StartZoom(bool isZoomIn, bool isButton) const;
};

} // namespace VELMODEV
