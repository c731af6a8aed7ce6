#include "platform/headless/HeadlessDevice.h"

namespace platform {

bool HeadlessDevice::OpenInBrowser(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

} // namespace platform
