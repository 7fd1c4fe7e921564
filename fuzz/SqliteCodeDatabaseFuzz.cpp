// Sivantek's SQLite code database reader on any file: opened read-only with its defensive settings, then the
// listings of a code table and of the model table; an error, never a crash.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include "platform/base/TempFile.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const platform::CTempFolder folder(platform::PrivateTempFolder() / "sivantek-sqlite-fuzz");
    const std::filesystem::path file = folder.GetPath() / "zcodes.mdb";
    // SQLite's side files of an earlier input would be read with this one.
    std::error_code ec;
    for (const char* side : {"-journal", "-wal", "-shm"})
        std::filesystem::remove(file.string() + side, ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const std::unique_ptr<sivantek::CCodeDatabase> db = sivantek::OpenSqliteCodeDatabase(file);
        db->Run(sivantek::CodeTableStatement("MAKE", "VEHDB"));
        db->Run(sivantek::ModelStatement("MODEL", "MAKE", "05", ""));
    } catch (const sivantek::CCodeDatabaseError&) {
    }
    return 0;
}
