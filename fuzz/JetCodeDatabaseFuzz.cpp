// Sivantek's Jet code database reader on any bytes: its checks, then libmdb's catalogue and a listing; an error, never a crash.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        sivantek::CheckJetFile(data, size);
        const auto db = sivantek::OpenJetCodeDatabase(std::vector<std::uint8_t>(data, data + size));
        db->Run(sivantek::CodeTableStatement("MAKE", "VEHDB"));
        db->Run(sivantek::ModelStatement("MODEL", "MAKE", "05", ""));
    } catch (const sivantek::CCodeDatabaseError&) {
    }
    return 0;
}
