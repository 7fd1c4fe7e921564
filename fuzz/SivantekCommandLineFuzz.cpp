// Sivantek's command line on any arguments (the input split at its zero bytes): the fields they set, the listing
// the fields ask for, and that listing on the code database tool's sample tables, as an SQLite file and as a Jet
// file, which must list the same rows.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"
#include "CONVERSION/Sivantek/codedb/CodeParameter.h"
#include "CONVERSION/Sivantek/codedb/JetFileReader.h"
#include "tools/codedb/CodeDatabaseWriter.h"

#include "platform/base/FileIO.h"
#include "platform/base/TempFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The sample code tables in both forms; the Jet file, the tool's own, is read in this process.
struct SSamples {
    platform::CTempFolder folder{platform::PrivateTempFolder() / "sivantek-command-line-fuzz"};
    std::unique_ptr<sivantek::CCodeDatabase> sqlite;
    std::vector<std::uint8_t> jetBytes;
    std::unique_ptr<sivantek::CJetFileReader> jet;

    SSamples()
    {
        const std::vector<yq::tools::SCodeTable> tables = yq::tools::SampleCodeTables();
        yq::tools::WriteSqliteCodeDatabase(folder.GetPath() / "zcodes.sqlite", tables);
        yq::tools::WriteJetCodeDatabase(folder.GetPath() / "zcodes.mdb", tables);
        sqlite = sivantek::OpenSqliteCodeDatabase(folder.GetPath() / "zcodes.sqlite");
        jetBytes = platform::ReadFileBytes(folder.GetPath() / "zcodes.mdb");
        jet = std::make_unique<sivantek::CJetFileReader>(jetBytes);
    }
};

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SSamples samples;
    sivantek::SCodeParameter fields;
    std::string_view arguments(reinterpret_cast<const char*>(data), size);
    for (;;) {
        const std::size_t end = arguments.find('\0');
        sivantek::SplitCodeParameter(std::string(arguments.substr(0, end)), fields);
        if (end == std::string_view::npos)
            break;
        arguments.remove_prefix(end + 1);
    }
    for (const std::string* field : {&fields.reference, &fields.codeTable, &fields.filterColumn, &fields.filterValue})
        if (field->find('|') != std::string::npos)
            std::abort();

    std::optional<sivantek::CCodeStatement> listing;
    try {
        listing = sivantek::ParameterListing(fields);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (!listing)
        return 0;
    // Only plain names reach the statement's text; the values are bound.
    if (!sivantek::IsPlainName(listing->table) ||
        (!listing->filterColumn.empty() && !sivantek::IsPlainName(listing->filterColumn)))
        std::abort();
    std::optional<std::vector<sivantek::CCodeRecord>> fromSqlite;
    std::optional<std::vector<sivantek::CCodeRecord>> fromJet;
    try {
        fromSqlite = samples.sqlite->Run(*listing);
    } catch (const sivantek::CCodeDatabaseError&) {
    }
    try {
        fromJet = samples.jet->Run(*listing);
    } catch (const sivantek::CCodeDatabaseError&) {
    }
    // SQLite's LIKE reads UTF-8 and the Jet reader's Windows-1252: they agree on ASCII patterns.
    if (fromSqlite && fromJet && IsAscii(listing->reference) && IsAscii(listing->filterValue) && *fromSqlite != *fromJet)
        std::abort();
    return 0;
}
