#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

// A data folder seen from outside the game, while no game runs on it.
namespace survival {

using Path = std::filesystem::path;

/// The file of a record, such as "User" or "Stage2_Trigger", within a data folder.
Path FileOfRecord(const std::string& key);
/// The JSON text of a record. Raises an exception when its file is missing or is not Base64.
std::string ReadRecord(const Path& folder, const std::string& key);
void WriteRecord(const Path& folder, const std::string& key, const engine::Json& record);

void WriteBytes(const Path& file, std::string_view bytes);
/// Replaces `to`.
void CopyFolder(const Path& from, const Path& to);
/// Replaces the folder by that of a player who has just come to a stage, from 1 to 7. For the first it is a new game.
void ArriveAt(int stage, const Path& folder);

} // namespace survival
