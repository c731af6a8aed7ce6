#pragma once

namespace platform {

/// Provides a local stand-in for every outside service that the run has none for yet. Nothing leaves the machine.
/// In the data folder:
///
///     events.jsonl          what the services were told, one JSON object a line
///     notifications.json    the scheduled reminders, which are never shown
///     remote_config.json    optional: an object of texts that overrides the remote configuration
///
/// The consent form appears only when the user's settings say "consent_required": "true", or in a developer build.
void ProvideStandIns();

} // namespace platform
