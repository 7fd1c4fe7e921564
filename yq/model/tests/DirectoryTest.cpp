// The archive folder layout: folders of a few tests in both forms, roots, and paths through the drive map.
#include "yq/model/Directory.h"

#include "platform/base/DriveFolder.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/SystemCalls.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

enum class EFolder { Evdata, Uds, Photos, Reports, Videos };

const std::string& Folder(yq::CDirectory& directory, EFolder folder)
{
    switch (folder) {
    case EFolder::Evdata: return directory.GetEvdataFolder();
    case EFolder::Uds: return directory.GetUdsFolder();
    case EFolder::Photos: return directory.GetPhotosFolder();
    case EFolder::Reports: return directory.GetReportsFolder();
    case EFolder::Videos: break;
    }
    return directory.GetVideosFolder();
}

TEST(DirectoryTest, FoldersOfTestsInBothForms)
{
    const struct {
        int mode;
        const char* root; // nullptr: not set
        int database;     // 0: not set
        int test;         // 0: not set
        EFolder folder;
        const char* path;
    } cases[] = {
        {1, nullptr, 0, 0, EFolder::Evdata, "Q:\\evdata\\vehdb\\v\\v\\v\\"},
        {1, nullptr, 4, 0, EFolder::Uds, "Q:\\uds\\biodb\\b\\b\\b\\"},
        {1, nullptr, 4, 12345, EFolder::Evdata, "Q:\\evdata\\biodb\\b10000\\b12300\\b12345\\"},
        {1, nullptr, 4, 12345, EFolder::Uds, "Q:\\uds\\biodb\\b10000\\b12300\\b12345\\"},
        {1, nullptr, 4, 12345, EFolder::Photos, "Q:\\photos\\biodb\\b10000\\b12300\\"},
        {1, nullptr, 16, 42, EFolder::Uds, "Q:\\uds\\comdb\\c00000\\c00000\\c00042\\"},
        {1, nullptr, 16, 42, EFolder::Reports, "Q:\\reports\\comdb\\c00000\\c00000\\"},
        {1, nullptr, 256, 99999, EFolder::Evdata, "Q:\\evdata\\vehdb\\v90000\\v99900\\v99999\\"},
        {1, nullptr, 4, 100, EFolder::Uds, "Q:\\uds\\biodb\\b00000\\b00100\\b00100\\"},
        {1, nullptr, 65536, 7, EFolder::Videos, "Q:\\videos\\tcadb\\t00000\\t00000\\"},
        {1, nullptr, 12, 7, EFolder::Uds, "Q:\\uds\\vehdb\\v00000\\v00000\\v00007\\"},
        {0, "e", 256, 5, EFolder::Uds, "e:\\uds\\vehdb\\v00000\\v00000\\v00005\\"},
        {1, "D:\\data", 256, 5, EFolder::Photos, "D:\\photos\\vehdb\\v00000\\v00000\\"},
        {2, nullptr, 4, 12345, EFolder::Evdata, "/array/data/evdata/biodb/b10000/b12300/b12345"},
        {2, "D", 4, 12345, EFolder::Videos, "/array/data/videos/biodb/b10000/b12300"},
        {2, nullptr, 16, 0, EFolder::Uds, "/array/data/uds/comdb/c/c/c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        yq::CDirectory directory;
        directory.SetMode(c.mode);
        if (c.root)
            directory.SetRoot(c.root);
        if (c.database)
            directory.SetDatabase(c.database);
        if (c.test)
            directory.SetTestNumber(c.test);
        EXPECT_EQ(Folder(directory, c.folder), c.path);
        EXPECT_EQ(directory.GetPath(), c.path);
    }
}

TEST(DirectoryTest, RootsAndSettings)
{
    yq::CDirectory directory;
    EXPECT_EQ(directory.GetRoot(), "Q:\\");
    EXPECT_EQ(directory.GetPath(), "Q:\\");
    directory.SetRoot("");
    EXPECT_EQ(directory.GetRoot(), "Q:\\");
    directory.SetRoot("D");
    EXPECT_EQ(directory.GetPath(), "D:\\");
    directory.SetMode(1);
    EXPECT_EQ(directory.GetRoot(), "Q:\\");
    directory.SetMode(2);
    directory.SetRoot("5");
    EXPECT_EQ(directory.GetRoot(), "/array/data");

    directory.SetMode(1);
    EXPECT_THAT([&] { directory.SetRoot("5"); },
                ThrowsMessage<std::logic_error>(StrEq("No alphabet letter dir root.")));
    EXPECT_EQ(directory.GetRoot(), "");
    EXPECT_EQ(directory.GetPath(), "");
    EXPECT_THAT([&] { directory.GetUdsPath(); },
                ThrowsMessage<std::logic_error>(StrEq("No alphabet letter dir root.")));
    directory.SetRoot("q");
    EXPECT_EQ(directory.GetRoot(), "q:\\");

    directory.SetDatabaseName("BIODB");
    EXPECT_EQ(directory.GetDatabase().GetDatabase(), 4);
    EXPECT_THROW(directory.SetDatabaseName("xdb"), std::invalid_argument);
    EXPECT_EQ(directory.GetDatabase().GetDatabase(), 256);
    directory.SetTestNumber(42);
    EXPECT_EQ(directory.GetTestNumberPadded(), "00042");
    EXPECT_THROW(directory.SetTestNumber(100000), std::out_of_range);
    EXPECT_EQ(directory.GetTestNumberPadded(), "");

    // Each call rebuilds the one path that the references show.
    const std::string& first = directory.GetEvdataFolder();
    directory.GetUdsFolder();
    EXPECT_EQ(first, "q:\\uds\\vehdb\\v\\v\\v\\");
}

TEST(DirectoryTest, PathsOfThisMachine)
{
    platform::CDriveMap drives;
    drives.SetFolder('Q', "/srv/archive");
    yq::CDirectory directory;
    directory.SetDriveMap(drives);
    directory.SetDatabase(4);
    directory.SetTestNumber(12345);
    EXPECT_EQ(directory.GetUdsPath(), fs::path("/srv/archive/uds/biodb/b10000/b12300/b12345"));
    EXPECT_EQ(directory.GetPhotosPath(), fs::path("/srv/archive/photos/biodb/b10000/b12300"));
    EXPECT_EQ(directory.GetPath(), "Q:\\photos\\biodb\\b10000\\b12300\\");

    directory.SetRoot("R");
    EXPECT_THAT([&] { directory.GetEvdataPath(); },
                ThrowsMessage<std::logic_error>(StrEq("The archive drive R: has no folder in the [Drives] settings.")));

    // A link in the drive's folder that leads out of it names no folder of the archive.
    const platform::test::STempDir archive("archive");
    fs::create_directory(archive.path / "q");
    fs::create_symlink(archive.path, archive.path / "q" / "uds");
    drives.SetFolder('R', archive.path / "q");
    directory.SetDriveMap(drives);
    EXPECT_EQ(directory.GetEvdataPath(), archive.path / "q" / "evdata" / "biodb" / "b10000" / "b12300" / "b12345");
    EXPECT_THAT([&] { directory.GetUdsPath(); },
                ThrowsMessage<std::logic_error>(StrEq("The folder R:\\uds\\biodb\\b10000\\b12300\\b12345\\ leads "
                                                      "out of the folder of the archive drive R: through a link.")));

    directory.SetMode(2);
    EXPECT_EQ(directory.GetEvdataPath(), fs::path("/array/data/evdata/biodb/b10000/b12300/b12345"));
    EXPECT_EQ(directory.GetReportsPath(), fs::path("/array/data/reports/biodb/b10000/b12300"));
    EXPECT_EQ(directory.GetVideosPath(), fs::path("/array/data/videos/biodb/b10000/b12300"));
}

// The file of a test's UDS folder to hand to another program: found beneath the archive drive, its name as the
// disk spells it; a file that is not there has the folder's path; a file that a link leads out of the drive from,
// and a name that is no file's, are told. The files of one folder cost one listing of it, not one open each, and a
// file that becomes a link leading out is told once the folder is looked up anew.
TEST(DirectoryTest, UdsFilesToHandOnAreFoundBeneathTheDriveFromTheFoldersListing)
{
    const platform::test::STempDir archive("archive");
    const fs::path q = archive.path / "q";
    platform::CDriveMap drives;
    drives.SetFolder('Q', q);
    yq::CDirectory directory;
    directory.SetDriveMap(drives);
    directory.SetDatabase(yq::CDatabase::kVehicle);
    directory.SetTestNumber(101);
    const fs::path folder = directory.GetUdsPath();
    const std::string text = "Q:\\uds\\vehdb\\v00000\\v00100\\v00101\\";
    EXPECT_EQ(directory.GetUdsFolder(), text);
    fs::create_directories(folder / "sub");
    fs::create_directories(q / "store");
    std::vector<std::string> files;
    for (int n = 1; n <= 20; ++n) {
        files.push_back("v00101." + std::to_string(100 + n).substr(1));
        platform::WriteFileAtomic(folder / files.back(), "x");
    }
    platform::WriteFileAtomic(folder / "UPPER.UDS", "x");
    platform::WriteFileAtomic(q / "store" / "kept.uds", "x");
    platform::WriteFileAtomic(archive.path / "outside.uds", "x");
    fs::create_symlink(q / "store" / "kept.uds", folder / "in.uds");
    fs::create_symlink(archive.path / "outside.uds", folder / "out.uds");
    const struct {
        std::string name;
        std::optional<fs::path> path;
        std::string message;
    } cases[] = {
        {"v00101.01", folder / "v00101.01", ""},
        {"upper.uds", folder / "UPPER.UDS", ""},
        {"in.uds", folder / "in.uds", ""},
        {"sub", folder / "sub", ""},
        {"missing.uds", folder / "missing.uds", ""},
        {"out.uds", std::nullopt,
         "The file " + text + "out.uds leads out of the folder of the archive drive Q: through a link."},
        {"OUT.UDS", std::nullopt,
         "The file " + text + "OUT.UDS leads out of the folder of the archive drive Q: through a link."},
        {"..\\x.uds", std::nullopt, "File Name is not the name of a file in the folder: ..\\x.uds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path)
            EXPECT_EQ(directory.GetUdsFilePath(c.name), *c.path);
        else
            EXPECT_THAT([&] { directory.GetUdsFilePath(c.name); }, ThrowsMessage<std::logic_error>(StrEq(c.message)));
    }

    // A drive map of its own, so that nothing is held yet: the folder, its listing, and no open per file.
    yq::CDirectory fresh;
    platform::CDriveMap freshDrives;
    freshDrives.SetFolder('Q', q);
    fresh.SetDriveMap(freshDrives);
    fresh.SetDatabase(yq::CDatabase::kVehicle);
    fresh.SetTestNumber(101);
    const std::optional<platform::test::SCalls> calls = platform::test::SystemCalls([&] {
        for (const std::string& name : files)
            if (fresh.GetUdsFilePath(name) != folder / name)
                throw std::runtime_error(name);
    });
    if (!calls)
        GTEST_SKIP() << "no system calls can be counted here";
    EXPECT_LE(calls->opens, 4) << "for " << files.size() << " files";

    // The folder and its listing held here: a file made since the listing was read is found as the disk spells
    // it, and a link made since that leads out is told.
    EXPECT_EQ(fresh.GetUdsFilePath(files.front()), folder / files.front());
    platform::WriteFileAtomic(folder / "NEW.UDS", "x");
    fs::create_symlink(archive.path / "outside.uds", folder / "newout.uds");
    EXPECT_EQ(fresh.GetUdsFilePath("new.uds"), folder / "NEW.UDS");
    EXPECT_THAT([&] { fresh.GetUdsFilePath("NEWOUT.UDS"); },
                ThrowsMessage<std::logic_error>(testing::HasSubstr("leads out of the folder of the archive drive Q:")));

    // A file that becomes a link leading out is told once the folder is no longer held.
    fs::remove(folder / files.front());
    fs::create_symlink(archive.path / "outside.uds", folder / files.front());
    std::this_thread::sleep_for(platform::CDriveFolder::kHeldFor + std::chrono::milliseconds(100));
    EXPECT_THAT([&] { fresh.GetUdsFilePath(files.front()); },
                ThrowsMessage<std::logic_error>(testing::HasSubstr("leads out of the folder of the archive drive Q:")));
}

} // namespace
