// Fuzz target: one text parsed as a vehicle, component and biomechanics test list.
#include "yq/model/bio/LoadSelection.h"
#include "yq/model/com/LoadSelection.h"
#include "yq/model/veh/LoadSelection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <class Reader>
void Check(const std::string& text)
{
    Reader reader;
    reader.SetText(text);
    const std::size_t skipped = reader.Parse();
    const std::size_t rows = reader.GetRows().size();
    // Every line is at most one row or one skipped row.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                std::count(text.begin(), text.end(), '\r')) + 1;
    if (rows + skipped > lines)
        __builtin_trap();
    for (const auto& row : reader.GetRows())
        if (!row || row->GetTestNumber() < 1 || row->GetTestNumber() > 99999)
            __builtin_trap();
    // A second parse of the same text appends the same rows again.
    if (reader.Parse() != skipped || reader.GetRows().size() != 2 * rows)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check<yq::veh::CLoadSelection>(text);
    Check<yq::com::CLoadSelection>(text);
    Check<yq::bio::CLoadSelection>(text);
    return 0;
}
