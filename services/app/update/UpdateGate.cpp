/*
 * Reads a minimum version and the store page from RemoteConfig and sends the player there through
 * the update popup. Construction takes a snapshot, so later overrides of the rows do not reach an
 * existing gate.
 */
#include "services/app/update/UpdateGate.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "services/app/settings/AppVersion.h"
#include "services/app/statics/RemoteConfig.h"
#include "services/app/update/AppUpdateNotifyManager.h"

using namespace engine;
using Tamberlo::Core::AppUpdateNotify::AppUpdateNotifyManager;

namespace Tamberlo::Core {

UpdateGate::UpdateGate(const std::string& versionKey) : storePage(RemoteConfigToString(RemoteConfig::USPATH_A)) {
    const auto isSet = [](const std::string& value) { return !value.empty() && value != "0"; };
    const std::string version = RemoteConfigToString(versionKey);
    // The gate is on only when both are set: "1.4.0" gives three parts, while "0", an empty value
    // or a missing store page leaves minimum empty.
    if (isSet(version) && isSet(storePage)) minimum = text::Split(version, ".");
}

bool UpdateGate::IsComparable() const { return minimum.size() == AppVersionParts().size(); }

void UpdateGate::AskToUpdate(std::function<void()> then) const {
    // The lambda holds its own copy of the address, so the gate may be gone when the player
    // answers. The function in then must not be empty, since calling it would throw.
    AppUpdateNotifyManager::ShowPopup(
        [url = storePage, then = std::move(then)](AppUpdateNotifyManager::EResult result) {
            // The address comes from afar; the device opens nothing but https.
            if (result == AppUpdateNotifyManager::EResult::Update && !Use<Device>().OpenUrl(url)) {
                LogWarning("The store page cannot be opened: {}", url);
            }
            then();
        });
}

} // namespace Tamberlo::Core
