// Version numbers and one string value of a module's version record, and the record of this build.
#pragma once

#include <array>
#include <map>
#include <string>

// What a module carries as its version resource: the fixed file and product
// versions (major, minor, build, revision) and its string values by
// "<language block>\<value name>" ("040904b0\ProductVersion").
struct CModuleVersion {
    unsigned fileVersion[4]{};
    unsigned productVersion[4]{};
    std::map<std::string, std::string> strings;
};

// The version record of the running program: the suite's build version, from the project's version.
const CModuleVersion* ProgramModule();

// The version record a program of the suite carries in its resources: both
// fixed versions, and in the US English block "040904b0" its ProductName,
// CompanyName ("ZORVA Vazuderizuzuroz Research"), FileVersion and
// ProductVersion ("a.b.c.d"), InternalName and OriginalFilename ("<product>.exe").
CModuleVersion ProductModuleVersion(const std::string& product, const std::array<unsigned, 4>& version);

// One string value and the two fixed versions of a module, as "%u,%u,%u,%u".
struct VersionStrings {
    std::string m_value;
    std::string m_fileVersion;
    std::string m_productVersion;

    // A null module changes nothing; a value not in the record leaves m_value as it was.
    void ReadFromModule(const CModuleVersion* module, const std::string& languageBlock, const std::string& valueName);
};
