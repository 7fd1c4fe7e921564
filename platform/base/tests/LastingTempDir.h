// A temporary folder for objects that outlive every test of a test program (an application object and its
// profile), removed when the program's tests have all run.
#pragma once

#include "platform/base/tests/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace platform::test {

namespace detail {

// The lasting folders by stem, and the test environment that removes them after the last test.
class CLastingTempDirs : public testing::Environment {
public:
    static CLastingTempDirs& Get()
    {
        static CLastingTempDirs* dirs = [] {
            auto* made = new CLastingTempDirs;
            testing::AddGlobalTestEnvironment(made); // owned by the test framework from here on
            return made;
        }();
        return *dirs;
    }
    STempDir& Folder(const std::string& stem)
    {
        std::unique_ptr<STempDir>& folder = m_folders[stem];
        if (!folder)
            folder = std::make_unique<STempDir>(stem.c_str());
        return *folder;
    }
    void TearDown() override { m_folders.clear(); }

private:
    std::map<std::string, std::unique_ptr<STempDir>> m_folders;
};

} // namespace detail

// The one folder of that stem for the whole test program: made at the first call, removed when the tests end
// (the environment's tear-down runs after the last test, also for a filtered run of one test).
inline STempDir& LastingTempDir(const std::string& stem)
{
    return detail::CLastingTempDirs::Get().Folder(stem);
}

} // namespace platform::test
