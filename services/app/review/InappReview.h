#pragma once

namespace Tamberlo::Core {

struct InappReview {
    /// Asks the store for its rating dialog. Whether one appears is the store's decision, and nobody is told.
    static void Show();
};

} // namespace Tamberlo::Core

namespace Tamberlo {
using Core::InappReview;
}
