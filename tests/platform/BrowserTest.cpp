/*
 * Checks how a page is handed to the desktop's browser opener by putting a small shell script in
 * its place. Each test writes the script with Opener, calls OpenInDesktopBrowser and looks at the
 * result or at what the script wrote down.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/desktop/Browser.h"
#include "platform/headless/TemporaryFolder.h"

namespace {

/// Puts a stand-in for the desktop's opener, made of the given shell lines, first on the path.
class Browser : public testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        // The folder becomes the whole path, so an opener installed on the machine cannot be found
        // and the first check meets none.
        setenv("PATH", folder.Path().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

    void Opener(const std::string& lines) const {
        const std::filesystem::path script = std::filesystem::path(folder.Path()) / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n" << lines << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    platform::TemporaryFolder folder;
    std::string oldPath;
};

TEST_F(Browser, APageIsOpenedOnlyWhenTheOpenerSaysSoOrIsStillAtWork) {
    EXPECT_FALSE(platform::OpenInDesktopBrowser("https://example.com/")) << "no opener at all";

    const struct {
        // The sleep is called by its full path because the path holds nothing but the folder. The
        // time limit shows that a busy opener is not waited for without end.
        const char* lines;
        bool opened;
    } cases[] = {{"exit 0", true}, {"exit 3", false}, {"kill -9 $$", false}, {"exec /bin/sleep 3", true}};
    for (const auto& [lines, opened] : cases) {
        Opener(lines);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::OpenInDesktopBrowser("https://example.com/"), opened) << lines;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << lines;
    }
}

TEST_F(Browser, TheAddressReachesTheOpenerAsOneArgument) {
    const std::filesystem::path heard = std::filesystem::path(folder.Path()) / "heard";
    Opener("printf '%s|%s' \"$#\" \"$1\" > '" + heard.string() + "'");
    // A shell would split this at the space and the semicolon and expand the variable. The script
    // writes its argument count first, hence the expected "1|".
    const std::string address = "https://example.com/a b;touch $HOME/x";
    ASSERT_TRUE(platform::OpenInDesktopBrowser(address));
    std::string line;
    std::getline(std::ifstream(heard), line);
    EXPECT_EQ(line, "1|" + address);
}

} // namespace
