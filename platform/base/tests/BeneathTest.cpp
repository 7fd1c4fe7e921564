// Files opened beneath a folder, by the kernel's check and by the check of the descriptor's path, and through the drive map.
#include "platform/base/Beneath.h"
#include "platform/base/DriveMap.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folder q with a file in uds and links in evdata: out of q (absolute, relative, to a folder), back into q
// (absolute, relative, through r, a link to q itself) and to nothing. Beside q lies the folder outside.
struct SLinkedFolder {
    platform::test::STempDir temp{"beneath"};
    fs::path q = temp.path / "q";
    fs::path r = temp.path / "r";
    fs::path outside = temp.path / "outside";

    SLinkedFolder()
    {
        fs::create_directories(q / "uds");
        fs::create_directories(q / "evdata");
        fs::create_directories(outside);
        platform::WriteFileAtomic(outside / "secret.txt", std::string("secret"));
        platform::WriteFileAtomic(q / "uds" / "b.uds", std::string("inside"));
        fs::create_symlink(q, r);
        fs::create_symlink(outside / "secret.txt", q / "evdata" / "secret.txt");
        fs::create_symlink("../../outside", q / "evdata" / "up");
        fs::create_symlink(outside, q / "evdata" / "out");
        fs::create_symlink(q / "uds" / "b.uds", q / "evdata" / "b.uds");
        fs::create_symlink("../uds", q / "evdata" / "uds");
        fs::create_symlink(r / "uds" / "b.uds", q / "evdata" / "via");
        fs::create_symlink(outside / "gone", q / "evdata" / "dangling");
    }
};

std::string ReadAll(int fd)
{
    std::string text(64, '\0');
    const ssize_t n = ::read(fd, text.data(), text.size());
    text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return text;
}

using OpenWay = std::function<platform::CFileHandle(int, const fs::path&, const fs::path&, int, std::error_code&)>;

TEST(BeneathTest, OnlyWhatLiesBeneathTheFolderOpensByEitherCheck)
{
    const SLinkedFolder f;
    const struct {
        const char* relative;
        std::optional<std::string> text; // the file's bytes, or nullopt where it names nothing
        std::errc error;
    } cases[] = {
        {"uds/b.uds", "inside", {}},
        {"evdata/b.uds", "inside", {}},
        {"evdata/uds/b.uds", "inside", {}},
        {"evdata/via", "inside", {}},
        {"evdata/secret.txt", std::nullopt, std::errc::cross_device_link},
        {"evdata/up/secret.txt", std::nullopt, std::errc::cross_device_link},
        {"evdata/out/secret.txt", std::nullopt, std::errc::cross_device_link},
        {"../outside/secret.txt", std::nullopt, std::errc::cross_device_link},
        {"evdata/dangling", std::nullopt, std::errc::no_such_file_or_directory},
        {"uds/missing.uds", std::nullopt, std::errc::no_such_file_or_directory},
    };
    const struct {
        const char* name;
        OpenWay open;
    } ways[] = {{"kernel", platform::OpenBeneath}, {"descriptor path", platform::OpenCheckedBeneath}};
    // The folder as itself and through a link to it.
    for (const fs::path& folder : {f.q, f.r}) {
        const platform::CFileHandle root(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(root);
        const std::optional<fs::path> canonical = platform::PathOfDescriptor(root.Get());
        ASSERT_EQ(canonical, fs::canonical(f.q));
        for (const auto& way : ways) {
            for (const auto& c : cases) {
                SCOPED_TRACE(folder.string() + " " + way.name + " " + c.relative);
                std::error_code error;
                const platform::CFileHandle file = way.open(root.Get(), *canonical, c.relative, O_RDONLY, error);
                if (c.text) {
                    ASSERT_TRUE(file) << error.message();
                    EXPECT_EQ(ReadAll(file.Get()), *c.text);
                } else {
                    EXPECT_FALSE(file);
                    EXPECT_EQ(error, c.error);
                }
            }
            // Only looking: the folder itself and a file, without reading them.
            std::error_code error;
            EXPECT_TRUE(way.open(root.Get(), *canonical, "", O_PATH | O_DIRECTORY, error)) << way.name;
            EXPECT_TRUE(way.open(root.Get(), *canonical, "evdata/b.uds", O_PATH, error)) << way.name;
            EXPECT_FALSE(way.open(root.Get(), *canonical, "evdata/secret.txt", O_PATH, error)) << way.name;
        }
    }
}

TEST(BeneathTest, TheDriveMapOpensAndListsWhatIsOnTheDriveOnly)
{
    const SLinkedFolder f;
    platform::CDriveMap drives;
    drives.SetFolder('Q', f.q);
    drives.SetFolder('R', f.r);
    const struct {
        const char* text;
        std::optional<fs::path> path; // as the drive map names what it opened, or nullopt
        std::errc error;
    } cases[] = {
        {"Q:\\uds\\b.uds", f.q / "uds" / "b.uds", {}},
        {"q:/UDS/B.UDS", f.q / "uds" / "b.uds", {}},
        {"Q:\\EVDATA\\UDS\\B.uds", f.q / "evdata" / "uds" / "b.uds", {}},
        {"R:\\evdata\\b.uds", f.r / "evdata" / "b.uds", {}},
        {"Q:\\", f.q, {}},
        {"Q:\\evdata\\secret.txt", std::nullopt, std::errc::cross_device_link},
        {"Q:\\EVDATA\\SECRET.TXT", std::nullopt, std::errc::cross_device_link},
        {"Q:\\Evdata\\Out\\Secret.txt", std::nullopt, std::errc::cross_device_link},
        {"R:\\evdata\\up\\secret.txt", std::nullopt, std::errc::cross_device_link},
        {"Q:\\..\\outside\\secret.txt", std::nullopt, std::errc::cross_device_link},
        {"Q:\\evdata\\dangling", std::nullopt, std::errc::no_such_file_or_directory},
        {"S:\\uds\\b.uds", std::nullopt, std::errc::no_such_file_or_directory},
        {"1:\\uds\\b.uds", std::nullopt, std::errc::no_such_file_or_directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::error_code error;
        const std::optional<platform::SOpenedPath> opened = drives.Open(c.text, O_PATH, error);
        EXPECT_EQ(opened ? std::optional<fs::path>(opened->path) : std::nullopt, c.path);
        if (!c.path) {
            EXPECT_EQ(error, c.error);
        }
    }

    // A listing of the drive leaves out the links that lead out of it.
    using Kind = platform::SFolderEntry::EKind;
    std::vector<std::pair<std::string, Kind>> listed;
    for (const platform::SFolderEntry& entry : drives.ListFolder("Q:\\EVDATA")) {
        listed.emplace_back(entry.name, entry.kind);
        EXPECT_EQ(entry.path, f.q / "evdata" / entry.name);
    }
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, Kind>>{
                          {"b.uds", Kind::File}, {"dangling", Kind::Unknown}, {"uds", Kind::Folder}, {"via", Kind::File}}));
    EXPECT_THROW(drives.ListFolder("Q:\\evdata\\out"), platform::CFileError);
    EXPECT_THROW(drives.ListFolder(":\\evdata"), platform::CFileError);
}

// Without /proc the kernel's check alone tells what lies on a drive: what openat2 opens is read, what it refuses
// (an absolute link back in among them) names nothing and is left out of a listing; where openat2 is missing as
// well, no path on the drive can be checked, and the error says so.
TEST(BeneathTest, WithoutProcOnlyTheKernelsCheckOpensAndOtherwiseTheErrorSaysWhatIsMissing)
{
    for (const bool openat2 : {true, false}) {
        SCOPED_TRACE(openat2 ? "openat2" : "no openat2");
        const std::string failures = platform::test::InChild([openat2] {
            const SLinkedFolder f;
            if (!platform::test::WithoutProc() || (!openat2 && !platform::test::WithoutOpenat2()))
                return std::string(platform::test::kCannotHere) + "no private mount namespace without /proc";
            platform::CDriveMap drives;
            drives.SetFolder('Q', f.q);
            std::string failures;
            const auto expect = [&](const char* text, bool opens, std::error_code cause) {
                std::error_code error;
                const bool opened = drives.Open(text, O_RDONLY, error).has_value();
                if (opened != opens || (!opens && error != cause))
                    failures += std::string(text) + (opened ? " opened" : ": " + error.message()) + "\n";
            };
            const std::error_code out = std::make_error_code(std::errc::cross_device_link);
            const std::error_code unchecked = platform::UncheckedError();
            expect("Q:\\uds\\b.uds", openat2, unchecked);
            expect("Q:\\EVDATA\\UDS\\B.UDS", openat2, unchecked);
            expect("Q:\\evdata\\b.uds", false, openat2 ? out : unchecked);
            expect("Q:\\evdata\\secret.txt", false, openat2 ? out : unchecked);
            std::string listed;
            try {
                for (const platform::SFolderEntry& entry : drives.ListFolder("Q:\\evdata"))
                    listed += entry.name + " ";
            } catch (const platform::CFileError& e) {
                listed = e.what();
            }
            const std::string expected = openat2 ? "dangling uds " : "Cannot list the folder \"Q:\\evdata\": " + unchecked.message();
            if (listed != expected)
                failures += "listed " + listed + "\n";
            return failures;
        });
        if (failures.rfind(platform::test::kCannotHere, 0) == 0)
            GTEST_SKIP() << failures;
        EXPECT_EQ(failures, "");
    }
    EXPECT_EQ(platform::UncheckedError().message(),
              "no path on a drive can be checked here: the kernel offers no openat2 and /proc is not mounted");
}

} // namespace
