// How each stored UDS-1992 header field is reached in a CUDSFields: its kind and its accessors.
#pragma once

#include "yq/signal/UDS1992.h"
#include "yq/signal/UDSFields.h"

#include <array>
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

} // namespace yq::uds
