#include <filesystem>
#include <set>

#include "engine/storage/FileStore.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// Does so many operations, then half of the next, then nothing more: what a killed process leaves behind.
class DyingDisk : public Disk {
public:
    explicit DyingDisk(int operations) : left(operations) {}

    bool Died() const { return left < 0; }

    void Write(const std::string& path, std::string_view content, Durability durability) override {
        if (left == 0) Disk::Write(path, content.substr(0, content.size() / 2), durability);
        Spend();
        Disk::Write(path, content, durability);
    }
    void Rename(const std::string& from, const std::string& to, Durability durability) override {
        Spend();
        Disk::Rename(from, to, durability);
    }
    void Remove(const std::string& path) override {
        Spend();
        Disk::Remove(path);
    }

private:
    void Spend() {
        if (--left < 0) throw std::runtime_error("cut short");
    }

    int left;
};

class FileStoreTest : public EngineTest {
protected:
    static void SaveAll(const std::string& state) {
        const SaveGroup group;
        for (const char* file : {"saves/a", "saves/b", "c"}) Files().Write(file, state);
    }
    static std::string States() {
        return Files().Read("saves/a").value() + Files().Read("saves/b").value() + Files().Read("c").value();
    }
    static std::shared_ptr<DyingDisk> DieAfter(int operations) {
        auto disk = std::make_shared<DyingDisk>(operations);
        Provide<Disk>(disk);
        return disk;
    }
};

TEST_F(FileStoreTest, GroupCutShortAnywhereLeavesTheOldStateOrTheNew) {
    std::set<std::string> outcomes;
    bool died = true;
    for (int operations = 0; died; ++operations) {
        SaveAll("old");
        const auto disk = DieAfter(operations);
        SaveAll("new");
        died = disk->Died();
        EXPECT_EQ(TakeErrors().empty(), !died);

        Relaunch();
        outcomes.insert(States());
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"oldoldold", "newnewnew"}));
}

TEST_F(FileStoreTest, GroupThatTheDiskRefusedLandsWithTheNextSave) {
    SaveAll("old");
    DieAfter(1);
    SaveAll("new");
    EXPECT_EQ(TakeErrors().size(), 1U);

    Provide(std::make_shared<Disk>());
    EXPECT_TRUE(Files().Write("c", "LATER"));
    Relaunch();
    EXPECT_EQ(States(), "newnewLATER");
}

TEST_F(FileStoreTest, GroupThatFailedHalfWayNeverOverwritesALaterSave) {
    constexpr int kUpToTheFirstRename = 6;
    SaveAll("old");
    DieAfter(kUpToTheFirstRename);
    SaveAll("new");
    EXPECT_EQ(TakeErrors().size(), 1U);

    Provide(std::make_shared<Disk>());
    Files().Write("saves/b", "LATER");
    Relaunch();
    EXPECT_EQ(States(), "newLATERnew");
}

TEST_F(FileStoreTest, FailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    Files().Write("file", "the old content");
    DieAfter(0);
    EXPECT_FALSE(Files().Write("file", "the new content"));
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Files().Read("file"), "the old content");
}

TEST_F(FileStoreTest, NestedGroupsLandWithTheOutermostButAreReadableAtOnce) {
    {
        const SaveGroup outer(Durability::Process);
        SaveAll("1");
        EXPECT_EQ(States(), "111");
        EXPECT_FALSE(ReadFile(Files().PathOf("c")));
    }
    EXPECT_EQ(ReadFile(Files().PathOf("c")), "1");
}

TEST_F(FileStoreTest, MovingAsideNeverReplacesAnEarlierRescue) {
    for (const char* content : {"first", "second"}) {
        Files().Write("file", content);
        Files().MoveAside("file");
    }
    EXPECT_FALSE(Files().Exists("file"));
    EXPECT_EQ(Files().Read("file.damaged"), "first");
    EXPECT_EQ(Files().Read("file.damaged2"), "second");
}

TEST_F(FileStoreTest, JournalCannotReachOutsideTheDataFolder) {
    const platform::TemporaryFolder elsewhere;
    const std::string victim = elsewhere.Path() + "/victim";
    Disk().Write(victim + ".staged", "planted", Durability::Process);
    Files().Write("save.journal", victim + '\n' + std::filesystem::relative(victim, dataFolder.Path()).string());

    Relaunch();
    EXPECT_FALSE(Files().Exists("save.journal"));
    EXPECT_FALSE(ReadFile(victim));
}

} // namespace
