// Private temporary files: the per-user folder, unique names, owner-only access, removal.
#include "platform/base/TempFile.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class TempFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TMPDIR");
        m_oldTmp = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("TMPDIR", m_dir.c_str(), 1);
    }
    void TearDown() override
    {
        if (m_oldTmp)
            ::setenv("TMPDIR", m_oldTmp->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    static unsigned Mode(const fs::path& p)
    {
        struct stat info {};
        ::stat(p.c_str(), &info);
        return info.st_mode & 0777;
    }

    platform::test::STempDir m_temp{"tempfile"};
    const fs::path m_dir{m_temp.path};
    std::optional<std::string> m_oldTmp;
};

TEST_F(TempFileTest, PrivateFolderIsMadeOnceAndMustStayPrivate)
{
    const fs::path folder = platform::PrivateTempFolder();
    EXPECT_EQ(folder, m_dir / ("zorva-" + std::to_string(::getuid())));
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(platform::PrivateTempFolder(), folder);

    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_THAT([] { platform::PrivateTempFolder(); },
                ThrowsMessage<platform::CFileError>(HasSubstr("is not a folder of this user's alone")));
}

TEST_F(TempFileTest, UniqueOwnerOnlyFilesRemovedAtTheEnd)
{
    fs::path kept;
    {
        platform::CTempFile a(m_dir / "vostrane_temp");
        platform::CTempFile b(m_dir / "vostrane_temp");
        EXPECT_NE(a.GetPath(), b.GetPath());
        EXPECT_THAT(a.GetPath().filename().string(), testing::MatchesRegex("vostrane_temp-......"));
        EXPECT_EQ(Mode(a.GetPath()), 0600u);
        a.Write(std::string("x\0y", 3));
        a.Write("z");
        a.Close();
        EXPECT_EQ(platform::ReadFileText(a.GetPath()), std::string("x\0yz", 4));
        EXPECT_THROW(a.Write("more"), platform::CFileError);
        kept = a.GetPath();
    }
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_TRUE(fs::is_empty(m_dir));

    EXPECT_THAT([&] { platform::CTempFile(m_dir / "missing" / "vostrane_temp"); },
                ThrowsMessage<platform::CFileError>(HasSubstr("Cannot create")));
}

TEST_F(TempFileTest, PrivateFoldersGoWithEverythingInThem)
{
    fs::path kept;
    {
        platform::CTempFolder folder(m_dir / "vostrane_temp");
        EXPECT_THAT(folder.GetPath().filename().string(), testing::MatchesRegex("vostrane_temp-......"));
        EXPECT_EQ(Mode(folder.GetPath()), 0700u);
        platform::WriteFileAtomic(folder.GetPath() / "left", "x");
        fs::create_directory(folder.GetPath() / "inner");
        platform::WriteFileAtomic(folder.GetPath() / "inner" / ".temp", "y");
        kept = folder.GetPath();
    }
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_THAT([&] { platform::CTempFolder(m_dir / "missing" / "vostrane_temp"); },
                ThrowsMessage<platform::CFileError>(HasSubstr("Cannot create")));
}

// A private folder is reached through its descriptor: what is made through it stays in it wherever the folder is
// moved, and at the end it is emptied through it and removed under the name it has then in its folder, never
// through a link: a link or another's folder put at its path, and what a link in it leads to, are left alone.
TEST_F(TempFileTest, APrivateFolderIsEmptiedAndRemovedThroughItsDescriptorAlone)
{
    const fs::path outside = m_dir / "outside";
    const struct {
        const char* name;
        void (*change)(const fs::path& folder, const fs::path& outside); // before the end
        std::vector<std::string> left;                                   // in m_dir, but outside
    } cases[] = {
        {"left as made", [](const fs::path&, const fs::path&) {}, {}},
        {"moved aside and a link put at its path",
         [](const fs::path& folder, const fs::path& outside) {
             fs::rename(folder, folder.string() + ".aside");
             fs::create_symlink(outside, folder);
         },
         {"link"}},
        {"moved aside and another folder put at its path",
         [](const fs::path& folder, const fs::path&) {
             fs::rename(folder, folder.string() + ".aside");
             fs::create_directory(folder);
             platform::WriteFileAtomic(folder / "other", "x");
         },
         {"folder", "folder/other"}},
        {"a link in it to a folder outside",
         [](const fs::path& folder, const fs::path& outside) { fs::create_symlink(outside, folder / "out"); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(outside);
        platform::WriteFileAtomic(outside / "kept", "x");
        fs::path path;
        {
            platform::CFileHandle parent(::open(m_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            platform::CTempFolder folder(std::move(parent), m_dir, "vostrane_temp");
            path = folder.GetPath();
            EXPECT_EQ(path.parent_path(), m_dir);
            EXPECT_THAT(path.filename().string(), testing::MatchesRegex("vostrane_temp-......"));
            EXPECT_EQ(Mode(path), 0700u);
            c.change(path, outside);
            // Made through its descriptor after the change: in the folder made, wherever it is.
            ASSERT_EQ(::mkdirat(folder.GetDescriptor(), "inner", 0700), 0);
            platform::CFileHandle file(::openat(folder.GetDescriptor(), "inner/f", O_WRONLY | O_CREAT | O_EXCL, 0600));
            EXPECT_TRUE(file);
            platform::CTempFile made(folder.Duplicate(), path, "xxx");
        }
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            if (entry.path() == outside)
                continue;
            left.push_back(entry.is_symlink() ? "link" : "folder");
            if (!entry.is_symlink())
                for (const auto& inner : fs::directory_iterator(entry.path()))
                    left.push_back("folder/" + inner.path().filename().string());
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(platform::test::FolderContents(outside), std::vector<std::string>{"kept"});
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    EXPECT_THAT([&] { platform::CTempFolder(platform::CFileHandle(), m_dir / "gone", "vostrane_temp"); },
                ThrowsMessage<platform::CFileError>(
                    HasSubstr("Cannot create \"" + (m_dir / "gone" / "vostrane_temp-XXXXXX").string() + "\": ")));
}

// A file made by its name in a folder's descriptor stays in that folder wherever the folder goes, and only the
// file made is removed at the end: an entry put in its place is left alone.
TEST_F(TempFileTest, AFileMadeInAFoldersDescriptorRemovesOnlyItself)
{
    const fs::path folder = m_dir / "folder";
    const fs::path moved = m_dir / "moved";
    const struct {
        const char* name;
        void (*replace)(const fs::path& file); // what happens to the file's entry before the end
        bool kept;                             // whether an entry of its name is left
    } cases[] = {
        {"left as made", [](const fs::path&) {}, false},
        {"another file in its place",
         [](const fs::path& file) {
             fs::rename(file, file.string() + ".away");
             platform::WriteFileAtomic(file, std::string("other"));
         },
         true},
        {"a link in its place",
         [](const fs::path& file) {
             fs::rename(file, file.string() + ".away");
             fs::create_symlink(file.string() + ".away", file);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(folder);
        platform::CFileHandle handle(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(handle);
        fs::path name;
        {
            platform::CTempFile file(std::move(handle), folder, "xxx");
            EXPECT_THAT(file.GetPath().filename().string(), testing::MatchesRegex("xxx-......"));
            EXPECT_EQ(file.GetPath().parent_path(), folder);
            EXPECT_EQ(Mode(file.GetPath()), 0600u);
            // The folder moved and a link to outside put in its place: the file stays with the folder.
            fs::rename(folder, moved);
            fs::create_symlink(m_dir / "outside", folder);
            name = file.GetPath().filename();
            c.replace(moved / name);
            file.Write("x");
            file.Close();
        }
        EXPECT_EQ(fs::exists(fs::symlink_status(moved / name)), c.kept);
        EXPECT_FALSE(fs::exists(m_dir / "outside"));
        fs::remove(folder);
        fs::remove_all(moved);
    }
    EXPECT_THAT([&] { platform::CTempFile(platform::CFileHandle(), m_dir / "gone", "xxx"); },
                ThrowsMessage<platform::CFileError>(
                    HasSubstr("Cannot create \"" + (m_dir / "gone" / "xxx-XXXXXX").string() + "\": ")));
}

} // namespace
