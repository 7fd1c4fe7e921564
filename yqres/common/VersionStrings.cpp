// Version strings of a module's version record; the record of this build from the project's version.
#include "yqres/common/VersionStrings.h"

#include <cstdio>
#include <string>

namespace {

std::string FourParts(const unsigned (&parts)[4])
{
    // Four 32-bit numbers of up to 10 digits, three commas and the final null need 44 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%u,%u,%u,%u", parts[0], parts[1], parts[2], parts[3]);
    return text;
}

} // namespace

const CModuleVersion* ProgramModule()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // pointer and must not delete it.
    static const CModuleVersion program = [] {
        CModuleVersion version;
        const unsigned parts[4] = {YQ_VERSION_MAJOR, YQ_VERSION_MINOR, YQ_VERSION_PATCH, YQ_VERSION_TWEAK};
        for (int i = 0; i < 4; ++i)
            version.fileVersion[i] = version.productVersion[i] = parts[i];
        version.strings["040904b0\\ProductVersion"] = std::to_string(parts[0]) + "." + std::to_string(parts[1]) +
                                                      "." + std::to_string(parts[2]) + "." + std::to_string(parts[3]);
        return version;
    }();
    return &program;
}

CModuleVersion ProductModuleVersion(const std::string& product, const std::array<unsigned, 4>& version)
{
    CModuleVersion module;
    for (std::size_t i = 0; i < 4; ++i)
        module.fileVersion[i] = module.productVersion[i] = version[i];
    const std::string text = std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
                             std::to_string(version[2]) + "." + std::to_string(version[3]);
    const std::string block = "040904b0\\";
    module.strings[block + "ProductName"] = product;
    module.strings[block + "CompanyName"] = "ZORVA Vazuderizuzuroz Research";
    module.strings[block + "FileVersion"] = text;
    module.strings[block + "ProductVersion"] = text;
    module.strings[block + "InternalName"] = product + ".exe";
    module.strings[block + "OriginalFilename"] = product + ".exe";
    return module;
}

void VersionStrings::ReadFromModule(const CModuleVersion* module, const std::string& languageBlock,
                                    const std::string& valueName)
{
    if (module == nullptr)
        return;
    // The numeric versions are taken over before the lookup, so they change even when the named
    // string is not found.
    m_productVersion = FourParts(module->productVersion);
    m_fileVersion = FourParts(module->fileVersion);
    // Two empty names mean that no string is wanted. Otherwise they are joined to the table's key,
    // such as "040904b0\ProductVersion".
    if (!languageBlock.empty() || !valueName.empty()) {
        const auto found = module->strings.find(languageBlock + "\\" + valueName);
        if (found != module->strings.end())
            m_value = found->second;
    }
}
