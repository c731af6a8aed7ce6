/*
 * Drives the file store over disks that die, fill up or note what they are asked, and checks what
 * a relaunch then finds. The disks override single operations of Disk, and Provide puts one
 * beneath the store. A group goes through staged copies, then a journal, then renames, so several
 * tests stop it at a chosen point on that path and compare memory, folder and log. Files().Read
 * gives what the game sees and ReadFile what has landed; the two differ while a failed write
 * waits. Disk().Write plants files past the store.
 */
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Does so many operations, then half of the next, then nothing more: what a killed process leaves behind.
class DyingDisk : public Disk {
public:
    explicit DyingDisk(int operations) : left(operations) {}

    // Below zero only after an operation was refused; exactly zero means that the last one allowed
    // still went through.
    bool Died() const { return left < 0; }

    void Write(const std::string& path, std::string_view content, Durability durability) override {
        // With nothing left, half of the content reaches the file before Spend throws: of a text
        // of three letters, one. Later calls find a negative count and write nothing.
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
    // Called before the real operation, so a refused rename or removal leaves no trace. With one
    // operation allowed, the first call brings the count to 0 and passes, the second brings it to
    // -1 and throws.
    void Spend() {
        if (--left < 0) throw std::runtime_error("cut short");
    }

    int left;
};

/// Has room for files up to a size, or for none.
class FullDisk : public Disk {
public:
    // Zero refuses whatever holds at least one byte; no value at all lifts the limit.
    std::optional<std::size_t> room = 0;

    void Write(const std::string& path, std::string_view content, Durability durability) override {
        Refuse(path, content);
        Disk::Write(path, content, durability);
    }
    void Append(const std::string& path, std::string_view line) override {
        Refuse(path, line);
        Disk::Append(path, line);
    }

private:
    // The size of a single write counts, not what the disk already holds: with room for 4, four
    // bytes pass and five do not. The path becomes part of the exception's text, which a test
    // later looks for in the log.
    void Refuse(const std::string& path, std::string_view content) const {
        if (room && content.size() > *room) throw std::system_error(ENOSPC, std::generic_category(), path);
    }
};

/// Writes what it is asked and keeps the order of it, by file name. A flush may be held until the test lets it go.
class ListeningDisk : public Disk {
public:
    // Guarded by the mutex once flushes run on another thread, so the tests read it through Heard.
    std::vector<std::string> heard;
    /// While set, a flush waits, at most a few seconds, for it to be cleared.
    bool holdFlushes = false;

    void Write(const std::string& path, std::string_view content, Durability durability) override {
        Hear(fmt::format("write {}{}", Name(path), durability == Durability::Device ? " flushed" : ""));
        Disk::Write(path, content, durability);
    }
    void Rename(const std::string& from, const std::string& to, Durability durability) override {
        Hear(fmt::format("rename {}{}", Name(to), durability == Durability::Device ? " flushed" : ""));
        Disk::Rename(from, to, durability);
    }
    void FlushFiles(std::span<const std::string> paths) override {
        // Waits before it is noted, so a flush being held is not in the list yet.
        Hold();
        Hear(fmt::format("flush {} files{}", paths.size(), Elsewhere()));
        Disk::FlushFiles(paths);
    }
    void FlushFolders(std::span<const std::string> paths) override {
        // A set, so that each folder comes once and in sorted order, however the paths are
        // arranged.
        std::set<std::string> folders;
        for (const std::string& path : paths) folders.insert(fs::path(path).parent_path().filename());
        Hear(fmt::format("flush folders {}{}", fmt::join(folders, " "), Elsewhere()));
        Disk::FlushFolders(paths);
    }
    void Remove(const std::string& path) override {
        Hear("remove " + Name(path));
        Disk::Remove(path);
    }
    void LetFlushesGo() {
        {
            // Cleared under the mutex, or a flush about to wait could see the old flag, miss the
            // notification and sleep until its time runs out.
            const std::scoped_lock lock(mutex);
            holdFlushes = false;
        }
        released.notify_all();
    }
    std::vector<std::string> Heard() {
        const std::scoped_lock lock(mutex);
        return heard;
    }

private:
    static std::string Name(const std::string& path) { return fs::path(path).filename(); }
    // Compares with the thread that built the disk, which is the test's own.
    std::string Elsewhere() const { return std::this_thread::get_id() == made ? "" : " elsewhere"; }
    void Hear(std::string what) {
        const std::scoped_lock lock(mutex);
        heard.push_back(std::move(what));
    }
    void Hold() {
        std::unique_lock lock(mutex);
        // After three seconds it goes on even if still held, so a failing test ends instead of
        // hanging.
        released.wait_for(lock, std::chrono::seconds(3), [this] { return !holdFlushes; });
    }

    std::thread::id made = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable released;
};

class FileStoreTest : public EngineTest {
protected:
    static void SaveAll(const std::string& state) {
        // The three writes land together when this goes out of scope, or with the outer group if
        // one is open.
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
    /// Every file in the data folder, by its path within it.
    std::set<std::string> FilesThere() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
            if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), dataFolder.Path()));
        }
        return files;
    }
    std::vector<std::string> LinesWith(std::string_view part) const {
        std::vector<std::string> lines;
        std::ranges::copy_if(logLines, std::back_inserter(lines),
                             [part](const std::string& line) { return line.find(part) != std::string::npos; });
        return lines;
    }
};

TEST_F(FileStoreTest, GroupCutShortAnywhereLeavesTheOldStateOrTheNew) {
    std::set<std::string> outcomes;
    bool died = true;
    // Each round lets one more operation through, until a whole group fits and the disk survives.
    // By the order that the next test hears, the fifth operation puts the journal in place:
    // stopped before it, a relaunch finds the old state; stopped after it, the new.
    for (int operations = 0; died; ++operations) {
        SaveAll("old");
        const auto disk = DieAfter(operations);
        SaveAll("new");
        died = disk->Died();
        // A death is logged, and a group that went through logs nothing.
        EXPECT_EQ(TakeErrors().empty(), !died);

        Relaunch();
        outcomes.insert(States());
    }
    // Both states must turn up, and no mixture of the two.
    EXPECT_EQ(outcomes, (std::set<std::string>{"oldoldold", "newnewnew"}));
}

// A group that must outlast a power cut lands before the call returns, as any other, so that a game killed right after
// keeps it; then, on a thread of the store's own, the device takes its files and the folders renamed into, once each,
// while the game goes on.
TEST_F(FileStoreTest, GroupMadeToOutlastAPowerCutLandsAtOnceAndReachesTheDeviceOnAThreadOfItsOwn) {
    SaveAll("old");
    // Lets the first save reach the device, so that the new disk hears only the second.
    Files().Settle();
    const auto disk = std::make_shared<ListeningDisk>();
    // Set before the disk is provided, while no other thread can see it, so it needs no lock.
    disk->holdFlushes = true;
    Provide<Disk>(disk);
    const auto start = std::chrono::steady_clock::now();
    SaveAll("new");
    // A held flush waits up to three seconds, so a save that waited for one would exceed this
    // second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "The save waited for the device";
    EXPECT_EQ(ReadFile(Files().PathOf("saves/b")), "new") << "A kill now would take the save back";
    const std::string folder = fs::path(Files().PathOf("")).parent_path().filename();
    // The journal follows the staged copies it names and goes last, after the renames. From the
    // moment it is in place, a relaunch can finish what is missing. The files come sorted by path,
    // not in the order written.
    const std::vector<std::string> landed{
        "write c.staged", "write a.staged", "write b.staged", "write save.journal.staged", "rename save.journal",
        "rename c",       "rename a",       "rename b",       "remove save.journal"};
    EXPECT_EQ(disk->Heard(), landed);

    disk->LetFlushesGo();
    Files().Settle();
    std::vector<std::string> flushed = landed;
    // The folder names were sorted, so this text needs the data folder's name to come before
    // saves.
    flushed.insert(flushed.end(), {"flush 3 files elsewhere", "flush folders " + folder + " saves elsewhere"});
    EXPECT_EQ(disk->Heard(), flushed);
    Relaunch();
    EXPECT_EQ(States(), "newnewnew");
}

TEST_F(FileStoreTest, GroupThatTheDiskRefusedLandsWithTheNextSave) {
    SaveAll("old");
    // The first staged write passes and the second is cut, so there is no journal and nothing of
    // the group has landed.
    DieAfter(1);
    SaveAll("new");
    EXPECT_EQ(TakeErrors().size(), 1U);

    Provide(std::make_shared<Disk>());
    // Takes the waiting group along, with c in its newer content, so a and b become new though
    // only c is written here.
    EXPECT_TRUE(Files().Write("c", "LATER"));
    Relaunch();
    EXPECT_EQ(States(), "newnewLATER");
}

TEST_F(FileStoreTest, GroupThatFailedHalfWayNeverOverwritesALaterSave) {
    // Four staged writes, the journal's rename and the rename of c: the group stops with c landed
    // and the other two waiting.
    constexpr int kUpToTheFirstRename = 6;
    SaveAll("old");
    DieAfter(kUpToTheFirstRename);
    SaveAll("new");
    EXPECT_EQ(TakeErrors().size(), 1U);

    Provide(std::make_shared<Disk>());
    // The journal left on the disk still names b, and replaying it with the group's own staged
    // copy would undo this write.
    Files().Write("saves/b", "LATER");
    Relaunch();
    EXPECT_EQ(States(), "newLATERnew");
}

TEST_F(FileStoreTest, FailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    Files().Write("file", "the old content");
    // The write that is cut goes to the staged copy, so the half content never stands under the
    // file's own name.
    DieAfter(0);
    EXPECT_FALSE(Files().Write("file", "the new content"));
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(ReadFile(Files().PathOf("file")), "the old content");
    EXPECT_EQ(Files().Read("file"), "the new content") << "It waits for the next write.";
}

TEST_F(FileStoreTest, NestedGroupsLandWithTheOutermostButAreReadableAtOnce) {
    {
        const SaveGroup outer(Durability::Process);
        // Its own group ends inside the outer one, so nothing reaches the disk yet, though States
        // can read it.
        SaveAll("1");
        EXPECT_EQ(States(), "111");
        EXPECT_FALSE(ReadFile(Files().PathOf("c")));
    }
    EXPECT_EQ(ReadFile(Files().PathOf("c")), "1");
}

TEST_F(FileStoreTest, MovingAsideNeverReplacesAnEarlierRescue) {
    for (const char* content : {"first", "second"}) {
        Files().Write("file", content);
        // The second round finds file.damaged taken and has to choose the next free name.
        Files().MoveAside("file");
    }
    EXPECT_FALSE(Files().Exists("file"));
    EXPECT_EQ(Files().Read("file.damaged"), "first");
    EXPECT_EQ(Files().Read("file.damaged2"), "second");
}

TEST_F(FileStoreTest, JournalCannotReachOutsideTheDataFolder) {
    const platform::TemporaryFolder elsewhere;
    const std::string victim = elsewhere.Path() + "/victim";
    // Planted where a replay would look for the staged copy: a store that followed either line of
    // the journal below would rename it to victim.
    Disk().Write(victim + ".staged", "planted", Durability::Process);
    // One line gives the whole path, the other climbs out of the data folder by a relative one.
    Files().Write("save.journal", victim + '\n' + std::filesystem::relative(victim, dataFolder.Path()).string());

    Relaunch();
    EXPECT_FALSE(Files().Exists("save.journal"));
    EXPECT_FALSE(ReadFile(victim));
}

// A damaged journal may hold a line with a nul in it, which the system would take as the name of the file before it.
TEST_F(FileStoreTest, JournalLineThatNamesNoFileIsPassedOver) {
    Disk().Write(Files().PathOf("c") + ".staged", "staged", Durability::Process);
    // The length is given because a plain literal would end at its first nul. Cut there, the
    // second line would name c again, whose staged copy has already been renamed, and that failure
    // would be logged.
    Files().Write("save.journal", std::string("c\nc\0\0c\n", 7));

    Relaunch();
    EXPECT_EQ(Files().Read("c"), "staged");
    EXPECT_FALSE(Files().Exists("save.journal"));
    EXPECT_THAT(LinesWith("Could not"), IsEmpty());
}

TEST_F(FileStoreTest, NothingIsWrittenOrAppendedThroughALink) {
    const platform::TemporaryFolder elsewhere;
    const std::string victim = elsewhere.Path() + "/victim";
    Disk().Write(victim, "untouched", Durability::Process);
    for (const char* planted : {"SaveData/User_SaveData.json.staged", "preferences.json.staged", "saves/a.staged",
                                "save.journal.staged", "events.jsonl"}) {
        fs::create_directories(fs::path(Files().PathOf(planted)).parent_path());
        fs::create_symlink(victim, Files().PathOf(planted));
    }

    EXPECT_TRUE(Files().Write("SaveData/User_SaveData.json", "saved"));
    Prefs().SetInt("volume", 3);
    SaveAll("grouped");
    // An append has no staged copy: the link stands at the file's own name and has to be moved
    // aside, as checked below.
    EXPECT_TRUE(Files().Append("events.jsonl", "line\n"));

    EXPECT_EQ(ReadFile(victim), "untouched");
    EXPECT_EQ(Files().Read("SaveData/User_SaveData.json"), "saved");
    EXPECT_EQ(States(), "groupedgroupedgrouped");
    EXPECT_EQ(Files().Read("events.jsonl"), "line\n");
    EXPECT_TRUE(fs::is_symlink(Files().PathOf("events.jsonl.damaged")));
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("volume"), 3);
}

TEST_F(FileStoreTest, WhatStandsInTheWayIsKeptAsideWithOneLineAndSavingGoesOn) {
    // The inner folder keeps the outer one from being empty, so a plain remove could not clear it
    // away.
    const auto folderWithin = [](const std::string& path) { fs::create_directories(Files().PathOf(path) + "/inner"); };
    struct Case {
        const char* name;
        std::function<void()> plant;
        /// What is moved aside, and where the saves go.
        const char* inTheWay;
        std::vector<const char*> written;
    };
    const std::vector<Case> cases{
        {"a file where a folder belongs",
         [] { Disk().Write(Files().PathOf("saves"), "x", Durability::Process); },
         "saves",
         {"saves/a"}},
        {"a folder where a file belongs", [&] { folderWithin("saves/a"); }, "saves/a", {"saves/a"}},
        {"a folder at a staging name", [&] { folderWithin("saves/a.staged"); }, "saves/a.staged", {"saves/a"}},
        {"a folder for a journal", [&] { folderWithin("save.journal"); }, "save.journal", {"saves/a", "c"}},
        {"a folder where a line belongs", [&] { folderWithin("events.jsonl"); }, "events.jsonl", {"events.jsonl"}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        // Each case starts from an empty folder and a new run. The log is cleared after the
        // relaunch, so only lines from this case count.
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry);
        Relaunch();
        logLines.clear();
        tried.plant();

        // Three saves but one line expected: the first moves the obstacle aside, and the others
        // find the way free.
        for (int save = 0; save < 3; ++save) {
            const SaveGroup group;
            for (const char* file : tried.written) {
                EXPECT_TRUE(file == std::string("events.jsonl") ? Files().Append(file, "line\n")
                                                                : Files().Write(file, "new"));
            }
        }
        const std::string aside = Files().PathOf(tried.inTheWay) + ".damaged";
        // The space after the path tells saves from saves/a.
        EXPECT_THAT(logLines, ElementsAre(AllOf(HasSubstr(Files().PathOf(tried.inTheWay) + " "), EndsWith(aside))));
        EXPECT_TRUE(fs::exists(aside));
        Relaunch();
        for (const char* file : tried.written) {
            // Only the start is compared, because three appends leave three lines.
            EXPECT_THAT(Files().Read(file),
                        Optional(StartsWith(file == std::string("events.jsonl") ? "line\n" : "new")));
        }
    }
}

TEST_F(FileStoreTest, JournalThatNamesAFolderLeavesItAloneAndIsKeptAside) {
    fs::create_directories(Files().PathOf("SaveData/kept"));
    // Both names in the journal have a staged copy, so it is the folder alone that keeps SaveData
    // from landing, and c after it must still land.
    for (const char* staged : {"SaveData.staged", "c.staged"})
        Disk().Write(Files().PathOf(staged), "staged", Durability::Process);
    Disk().Write(Files().PathOf("save.journal"), "SaveData\nc\n", Durability::Process);

    Relaunch();
    EXPECT_TRUE(fs::is_directory(Files().PathOf("SaveData/kept")));
    EXPECT_EQ(Files().Read("c"), "staged");
    EXPECT_THAT(logLines, Contains(AllOf(StartsWith(Files().PathOf("save.journal") + " names a folder"),
                                         EndsWith("save.journal.damaged"))));
    SaveAll("new");
    EXPECT_EQ(States(), "newnewnew");
}

TEST_F(FileStoreTest, AFullDiskIsReportedOnceAndSoIsItsEnd) {
    const auto disk = std::make_shared<FullDisk>();
    Provide<Disk>(disk);
    // As a crash reporter does, which files what it hears.
    PerRun<Logbook>().onLine.Subscribe([](LogLevel level, const std::string&) {
        if (level >= LogLevel::Error) Files().Append("events", "an error was heard\n");
    });
    // Small files still fit, but wait with the large one that failed before them.
    disk->room = 4;
    // A hundred rounds of failures make one spell with one error, worded by the first write that
    // failed.
    for (int step = 0; step < 100; ++step) {
        Files().Write("large", "the large file", Durability::Process, "Failed to save the large file: ");
        Files().Write("small", "tiny");
        SaveAll("many");
        Files().Append("events", "a line that does not fit\n");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to save the large file: " + Files().PathOf("large.staged") +
                                          ": No space left on device"));
    EXPECT_EQ(Files().Read("small"), "tiny");
    EXPECT_THAT(LinesWith("Saving works again"), IsEmpty());

    disk->room.reset();
    // An append lands its own line but does not carry the waiting files along, so the spell is not
    // over.
    Files().Append("events", "a line\n");
    EXPECT_THAT(LinesWith("Saving works again"), IsEmpty()) << "The files that failed have not landed yet.";
    Files().Write("small", "tiny");
    EXPECT_THAT(LinesWith("Saving works again"), ElementsAre("Saving works again."));
    Relaunch();
    EXPECT_EQ(Files().Read("large"), "the large file");
    EXPECT_EQ(States(), "manymanymany");

    Provide<Disk>(disk);
    disk->room = 0;
    for (int step = 0; step < 3; ++step) Files().Write("small", "tiny");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not write small: "))) << "A new failure is reported again.";
}

TEST_F(FileStoreTest, AFileThatFailedLandsWithTheNextWriteThoughItsOwnerNeverWritesItAgain) {
    const auto disk = std::make_shared<FullDisk>();
    Provide<Disk>(disk);
    EXPECT_FALSE(Files().Write("written once", "boot"));
    for (const char* gone : {"removed", "emptied/file"}) EXPECT_FALSE(Files().Write(gone, "stale"));
    // Removing a file or emptying its folder also drops the content that waits for it; otherwise
    // the next write would bring it back.
    Files().Remove("removed");
    Files().EmptyFolder("emptied");
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    disk->room.reset();
    EXPECT_TRUE(Files().Write("later", "play"));
    EXPECT_THAT(LinesWith("Saving works again"), SizeIs(1));
    // After a relaunch the answers come from the disk and no longer from content waiting in
    // memory.
    Relaunch();
    EXPECT_EQ(Files().Read("written once"), "boot");
    EXPECT_FALSE(Files().Exists("removed"));
    EXPECT_FALSE(Files().Exists("emptied/file"));

    Provide<Disk>(disk);
    disk->room = 0;
    EXPECT_FALSE(Files().Write("later", "more play"));
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << "A failure after the end of a spell is reported again.";
}

TEST_F(FileStoreTest, AnAppendCutShortLeavesOnlyWholeLines) {
    // The last line has no newline, as one cut short would have, and the append drops it before
    // adding its own.
    Files().Write("events", "first\nunfinished");
    EXPECT_TRUE(Files().Append("events", "second\n"));
    EXPECT_EQ(Files().Read("events"), "first\nsecond\n");

    // The real thing: the system takes part of the line, then refuses the rest.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Passing the limit raises this signal, which by default ends the process; ignored, it lets
    // the write fail with an error instead.
    const auto ignoring = std::signal(SIGXFSZ, SIG_IGN);
    // Set up before the limit is lowered, since the limit holds for the whole process and would
    // reach later tests.
    const ScopeExit restore{[limit, ignoring] {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, ignoring);
    }};
    rlimit full = limit;
    // The file holds 13 bytes, so 7 of the new line still fit. Only the soft limit changes, which
    // may be raised again up to the hard one.
    full.rlim_cur = 20;
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_FALSE(Files().Append("events", "a line too long for the room that is left\n"));
    EXPECT_EQ(Files().Read("events"), "first\nsecond\n");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not write events: ")));
}

TEST_F(FileStoreTest, AFileKeptAsideIsReportedWhateverTheThreshold) {
    PerRun<Logbook>().threshold = LogLevel::Error;
    Files().Write("file", "damaged");
    Files().MoveAside("file");
    EXPECT_THAT(logLines, ElementsAre(Files().PathOf("file") + " cannot be read and has been kept as " +
                                      Files().PathOf("file.damaged")));
}

// Freeing a file whose content is still on its way to the device waits for the device, so neither the rename by which a
// save lands nor a removal drops the last name of the file that it takes away: the old version is freed after the next
// of them, on a thread of its own.
TEST_F(FileStoreTest, ARenameThatReplacesAFileOrARemovalLeavesFreeingItToAnotherThread) {
    // Counts the names of an open file. It asks the descriptor, since the path may by then lead to
    // another version or to nothing.
    const auto links = [](int file) {
        struct stat facts{};
        fstat(file, &facts);
        return facts.st_nlink;
    };
    const std::string file = Files().PathOf("file");
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "replaced");
        auto disk = std::make_unique<Disk>();
        disk->Write(file, "old", Durability::Process);
        // Kept open, so that the old version can still be asked for its links once its last name
        // is gone.
        const int old = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const ScopeExit closeOld{[old] { close(old); }};
        for (const char* content : {"new", "newer"}) {
            const bool first = content == std::string("new");
            disk->Write(file + ".staged", content, Durability::Process);
            if (removed) {
                disk->Remove(file);
                EXPECT_FALSE(fs::exists(file));
                if (first) EXPECT_EQ(links(old), 1U);
            }
            disk->Rename(file + ".staged", file, Durability::Process);
            EXPECT_EQ(ReadFile(file), content);
            // The old version still has one name, though no longer this one. Only the first round
            // can tell: after the second, another thread may free it at any moment.
            if (first && !removed) EXPECT_EQ(links(old), 1U);
        }
        // Destroying the disk has to finish the freeing still under way, or the check below could
        // find a link left.
        disk.reset();
        EXPECT_EQ(links(old), 0U);
        EXPECT_EQ(FilesThere(), std::set<std::string>{"file"});
    }
}

TEST_F(FileStoreTest, ANewRunRemovesTheOldVersionsThatAKilledOneLeftBehind) {
    SaveAll("saved");
    for (const char* left : {"saves/a.replaced7", "c.replaced12"}) Disk().Write(Files().PathOf(left), "old", {});
    // Names of their own, not old versions.
    for (const char* kept : {"saves/a.replaced", ".replaced1", "c.replaced2b"}) Files().Write(kept, "kept");

    Relaunch();
    EXPECT_EQ(States(), "savedsavedsaved");
    EXPECT_EQ(FilesThere(),
              (std::set<std::string>{"saves/a", "saves/b", "c", "saves/a.replaced", ".replaced1", "c.replaced2b"}));
}

} // namespace
