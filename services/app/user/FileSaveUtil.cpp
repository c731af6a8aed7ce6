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

bool Write(const std::string& path, std::string content) {
    const bool written = Files().Write(path, std::move(content));
    if (!written) LogError("[FileSaveUtil - Save] Cannot write {}\n\n", path);
    return written;
}

} // namespace

bool Save(const std::string& fileName, const std::string& data, bool useEncodeFileName, bool useEncodeData) {
    if (!CheckName(fileName, "Save")) return false;
    CheckData(data);
    return Write(Encoded(fileName, useEncodeFileName), Encoded(data, useEncodeData));
}

bool SaveBytes(const std::string& fileName, const std::string& data, bool useEncodeFileName) {
    return CheckName(fileName, "Save") && CheckData(data) && Write(Encoded(fileName, useEncodeFileName), data);
}

std::string Load(const std::string& fileName, bool useEncodeFileName, bool useEncodeData) {
    const std::string stored = LoadBytes(fileName, useEncodeFileName).value_or("");
    try {
        return useEncodeData ? ExtensionMethod::DecodeFromBase64(stored) : stored;
    } catch (const std::exception& error) {
        LogError("[FileSaveUtil - Load] {}\n\n", error.what());
        return {};
    }
}

std::optional<std::string> LoadBytes(const std::string& fileName, bool useEncodeFileName) {
    return CheckName(fileName, "Load") ? Files().Read(Encoded(fileName, useEncodeFileName)) : std::nullopt;
}

void Delete(const std::string& fileName, bool useEncodeFileName) {
    if (CheckName(fileName, "Delete")) Files().Remove(Encoded(fileName, useEncodeFileName));
}

} // namespace Tamberlo::Core::FileSaveUtil
