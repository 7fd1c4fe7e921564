// Sivantek's Jet code database reader on any bytes, in this process: its checks, then libmdb's reading of the catalogue,
// the check of its code tables and two listings; and the same bytes as a reading process's answer. An error, never a
// crash or a read outside a page.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"
#include "CONVERSION/Sivantek/codedb/JetFileReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YQ_JET_FUZZ_CHECKS_READS 1
#endif
#endif

#ifdef YQ_JET_FUZZ_CHECKS_READS
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <mdbtools.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>

// libmdb is built without AddressSanitizer, so its reads go unchecked. It reads its numbers through these
// exported functions, and the definitions here take the place of its own: each read is checked by
// AddressSanitizer, and one from a page buffer of an open handle must lie inside the page.
namespace {

void CheckPageRead(const void* buffer, int offset, std::size_t size)
{
    void* region = nullptr;
    std::size_t regionSize = 0;
    char name[1];
    const char* kind = __asan_locate_address(const_cast<void*>(buffer), name, sizeof name, &region, &regionSize);
    if (std::strcmp(kind, "heap") != 0 || regionSize != sizeof(MdbHandle))
        return;
    const auto* handle = static_cast<const MdbHandle*>(region);
    const auto* at = static_cast<const unsigned char*>(buffer);
    for (const unsigned char* page : {handle->pg_buf, handle->alt_pg_buf}) {
        if (handle->fmt == nullptr || at < page || at >= page + MDB_PGSIZE)
            continue;
        const long start = (at - page) + offset;
        if (start < 0 || start + static_cast<long>(size) > handle->fmt->pg_size) {
            std::fprintf(stderr, "libmdb reads %zu bytes at %ld of a page of %zd bytes\n", size, start,
                         handle->fmt->pg_size);
            __sanitizer_print_stack_trace();
            std::abort();
        }
    }
}

} // namespace

extern "C" unsigned char mdb_get_byte(void* buf, int offset)
{
    CheckPageRead(buf, offset, 1);
    return static_cast<const unsigned char*>(buf)[offset];
}

extern "C" int mdb_get_int16(void* buf, int offset)
{
    CheckPageRead(buf, offset, 2);
    const auto* b = static_cast<const unsigned char*>(buf) + offset;
    return b[0] | b[1] << 8;
}

extern "C" long mdb_get_int32(void* buf, int offset)
{
    CheckPageRead(buf, offset, 4);
    const auto* b = static_cast<const unsigned char*>(buf) + offset;
    return static_cast<long>(static_cast<unsigned long>(b[0]) | static_cast<unsigned long>(b[1]) << 8 |
                             static_cast<unsigned long>(b[2]) << 16 | static_cast<unsigned long>(b[3]) << 24);
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!text.empty() && (text[0] == 'R' || text[0] == 'E')) {
        try {
            sivantek::DecodeJetAnswer(text);
        } catch (const sivantek::CCodeDatabaseError&) {
        }
        return 0;
    }
    try {
        sivantek::CJetFileReader reader(std::span<const std::uint8_t>(data, size));
        try {
            reader.CheckCodeTables();
        } catch (const sivantek::CCodeDatabaseError&) {
        }
        reader.Run(sivantek::CodeTableStatement("MAKE", "VEHDB"));
        reader.Run(sivantek::ModelStatement("MODEL", "MAKE", "05", ""));
    } catch (const sivantek::CCodeDatabaseError&) {
    }
    return 0;
}
