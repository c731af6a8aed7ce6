/*
 * Saves, loads and deletes whole files through the file store, with the name and the text each
 * optionally turned into Base64. The encoded name is the path, so a file has to be loaded, moved
 * aside or deleted with the same useEncodeFileName it was saved with.
 */
#include "services/app/user/FileSaveUtil.h"

#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"

using namespace engine;

namespace Tamberlo::Core::FileSaveUtil {
namespace {

std::string Encoded(const std::string& text, bool encode) {
    return encode ? ExtensionMethod::EncodeToBase64(text) : text;
}

bool CheckName(const std::string& fileName, std::string_view operation) {
    if (fileName.empty()) LogError("[Tamberlo.Core.FileSaveUtil.{}] 파일명이 비어있습니다.", operation);
    return !fileName.empty();
}

bool CheckData(const std::string& data) {
    if (data.empty()) LogWarning("[Tamberlo.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    return !data.empty();
}

void LogFailure(std::string_view operation, std::string_view reason) {
    LogError("[FileSaveUtil - {}] {}\n\n", operation, reason);
}

/// A failure is logged by the file store, once for as long as writes keep failing.
bool Write(const std::string& path, std::string content) {
    return Files().Write(path, std::move(content), Durability::Process, "[FileSaveUtil - Save] ");
}

} // namespace

bool Save(const std::string& fileName, const std::string& data, bool useEncodeFileName, bool useEncodeData) {
    if (!CheckName(fileName, "Save")) return false;
    // Empty text only draws a warning here and is still written, unlike in SaveBytes.
    CheckData(data);
    return Write(Encoded(fileName, useEncodeFileName), Encoded(data, useEncodeData));
}

bool SaveBytes(const std::string& fileName, const std::string& data, bool useEncodeFileName) {
    // The chain stops at the first failure, so empty bytes never overwrite an existing file.
    return CheckName(fileName, "Save") && CheckData(data) && Write(Encoded(fileName, useEncodeFileName), data);
}

std::string Load(const std::string& fileName, bool useEncodeFileName, bool useEncodeData) {
    // A missing or unreadable file counts as empty text from here on.
    const std::string stored = LoadBytes(fileName, useEncodeFileName).value_or("");
    try {
        return useEncodeData ? ExtensionMethod::DecodeFromBase64(stored) : stored;
    } catch (const std::exception& error) {
        // The path is built from the encoded name, so the log shows the file as it is called on
        // disk.
        LogFailure("Load", fmt::format("{}: {}", Files().PathOf(Encoded(fileName, useEncodeFileName)), error.what()));
        MoveAside(fileName, useEncodeFileName);
        return {};
    }
}

std::optional<std::string> LoadBytes(const std::string& fileName, bool useEncodeFileName) {
    if (!CheckName(fileName, "Load")) return std::nullopt;
    const std::string path = Encoded(fileName, useEncodeFileName);
    std::optional<std::string> bytes = Files().Read(path);
    // A missing file is not logged; one that exists but gives no bytes is.
    if (!bytes && Files().Exists(path)) LogFailure("Load", "Cannot read " + Files().PathOf(path));
    return bytes;
}

void MoveAside(const std::string& fileName, bool useEncodeFileName) {
    Files().MoveAside(Encoded(fileName, useEncodeFileName));
}

void Delete(const std::string& fileName, bool useEncodeFileName) {
    if (!CheckName(fileName, "Delete")) return;
    const std::string path = Encoded(fileName, useEncodeFileName);
    Files().Remove(path);
    // Removal is judged by looking for the file afterwards, so deleting a file that was not there
    // logs nothing.
    if (Files().Exists(path)) LogFailure("Delete", "Cannot delete " + Files().PathOf(path));
}

} // namespace Tamberlo::Core::FileSaveUtil
