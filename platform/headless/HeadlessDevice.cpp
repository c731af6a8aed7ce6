#include "platform/headless/HeadlessDevice.h"

namespace platform {

bool HeadlessDevice::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://")) return false;
    openedUrls.push_back(url);
    return true;
}

} // namespace platform
