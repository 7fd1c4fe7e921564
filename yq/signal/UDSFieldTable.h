// How each stored UDS-1992 header field is reached in a CUDSFields: its kind and its accessors.
#pragma once

#include "yq/signal/UDS1992.h"
#include "yq/signal/UDSFields.h"

#include <array>
#include <cstddef>
#include <string>

namespace yq::uds {

struct SFieldBinding {
    enum class EKind { Text, Int, Real };

    EUDSField field;
    EKind kind;
    const std::string& (CUDSFields::*getText)() const = nullptr;
    void (CUDSFields::*setText)(const std::string&) = nullptr;
    int (CUDSFields::*getInt)() const = nullptr;
    void (CUDSFields::*setInt)(int) = nullptr;
    float (CUDSFields::*getReal)() const = nullptr;
    void (CUDSFields::*setReal)(float) = nullptr;
};

// One binding per stored field, in the order of EUDSField.
const std::array<SFieldBinding, CUDS1992::kFieldCount>& FieldBindings();

// Calls visit(binding, position, length) for each stored field of a record
// (0 file, 1 second-component, 2 curve) whose first byte is at start.
template <class Visit>
void ForEachField(int record, std::size_t start, Visit&& visit)
{
    for (const SFieldBinding& b : FieldBindings())
        if (CUDS1992::GetFieldRecord(b.field) == record)
            visit(b, start + static_cast<std::size_t>(CUDS1992::GetFieldPosition(b.field)),
                  static_cast<std::size_t>(CUDS1992::GetFieldLength(b.field)));
}

} // namespace yq::uds
