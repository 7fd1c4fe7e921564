// The sample-data tools in each form that their tests run, one table for every test that runs them all.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace yq::tools::test {

// A tool in one of its forms, as a run on one target of its: a folder that it fills, or a file in a folder.
struct STool {
    const char* name;    // the form's name, which names its test cases
    const char* program; // the tool that it runs
    // Its arguments for the target; dir, a folder of the user who runs it, for what else it makes.
    std::function<std::vector<std::string>(const std::filesystem::path& dir, const std::filesystem::path& target)>
        arguments;
    const char* input;    // what it reads on its standard input
    const char* file;     // the file that it makes in the folder; nullptr: the folder is its target
    const char* entry;    // one of the entries it adds to the folder
    const char* besides;  // what else it makes, below dir, where it stands; nullptr: nothing
    const char* fullSize; // a tmpfs's size option that is too small for its run
    const char* fullSays; // what it says when its place is full
    int placingRename;    // of its renames, one during the placing into an empty folder
    const char* writes;   // a system call of its writing in the staging folder: its first file's fsync, SQLite's pwrite64
};

inline const STool kTools[] = {
    {"MakeSampleArchive", "MakeSampleArchive",
     [](const std::filesystem::path&, const std::filesystem::path& target) {
         return std::vector<std::string>{target.string()};
     },
     "", nullptr, "uds", nullptr, "size=4m", "No space left on device", 2, "fsync"},
    {"MakeSampleDatabase", "MakeSampleDatabase",
     [](const std::filesystem::path&, const std::filesystem::path& target) {
         return std::vector<std::string>{"--folder", target.string(), "--user", "demo"};
     },
     "Demo-pw12\n", nullptr, "VEHDB.sqlite", nullptr, "size=512k", "database or disk is full", 4, "pwrite64"},
    // Two places, the new folder db in dir and the target, whose archive it fills.
    {"MakeSampleDatabaseArchive", "MakeSampleDatabase",
     [](const std::filesystem::path& dir, const std::filesystem::path& target) {
         return std::vector<std::string>{"--folder", (dir / "db").string(), "--user", "demo", "--archive",
                                         target.string()};
     },
     "Demo-pw12\n", nullptr, "uds", "db/catalog.sqlite", "size=4m", "No space left on device", 3, "fsync"},
    {"MakeCodeDatabase", "MakeCodeDatabase",
     [](const std::filesystem::path&, const std::filesystem::path& target) {
         return std::vector<std::string>{"--sample", "--out", target.string()};
     },
     "", "zcodes.mdb", "zcodes.mdb", nullptr, "size=16k", "database or disk is full", 1, "pwrite64"},
};

inline void PrintTo(const STool& form, std::ostream* out)
{
    *out << form.name;
}

// A test case's name for the form.
inline std::string FormName(const testing::TestParamInfo<STool>& info)
{
    return info.param.name;
}

} // namespace yq::tools::test
