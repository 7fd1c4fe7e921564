// The descriptor of a channel record: the instrumentation columns that make channels of different tests the same signal.
#pragma once

#include "yq/model/bio/Instrumentation.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/veh/Instrumentation.h"

#include <memory>
#include <type_traits>

namespace gilvarro {

// One column of a descriptor: its getter and setter. Integers compare
// numerically; texts byte by byte as unsigned characters, a prefix first
// (std::string::compare), with case and blanks counting.
template <auto Get, auto Set>
struct SDescriptorColumn {
    template <class Record>
    static int Compare(const Record& a, const Record& b)
    {
        const auto& x = (a.*Get)();
        const auto& y = (b.*Get)();
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(x)>>)
            return x < y ? -1 : y < x ? 1 : 0;
        else
            return x.compare(y) < 0 ? -1 : y.compare(x) < 0 ? 1 : 0;
    }
    template <class Record>
    static void Copy(const Record& from, Record& to)
    {
        (to.*Set)((from.*Get)());
    }
};

// The descriptor columns in the order of comparison.
template <class... Columns>
struct SDescriptor {
    template <class Record>
    static int Compare(const Record& a, const Record& b)
    {
        int result = 0;
        (void)(((result = Columns::Compare(a, b)) != 0) || ...);
        return result;
    }
    template <class Record>
    static void Copy(const Record& from, Record& to)
    {
        (Columns::Copy(from, to), ...);
    }
};

// The sensor columns that end every database's descriptor.
#define GILVARRO_SENSOR_COLUMNS(R)                                                                     \
    SDescriptorColumn<&R::GetSENATT, &R::SetSENATT>, SDescriptorColumn<&R::GetSENTYP, &R::SetSENTYP>,  \
        SDescriptorColumn<&R::GetYUNITS, &R::SetYUNITS>, SDescriptorColumn<&R::GetAXIS, &R::SetAXIS>,  \
        SDescriptorColumn<&R::GetCHSTAT, &R::SetCHSTAT>, SDescriptorColumn<&R::GetDASTAT, &R::SetDASTAT>, \
        SDescriptorColumn<&R::GetXUNITS, &R::SetXUNITS>

template <class Record>
struct SDescriptorOf;
template <>
struct SDescriptorOf<yq::bio::CInstrumentation> {
    using R = yq::bio::CInstrumentation;
    using Type = SDescriptor<GILVARRO_SENSOR_COLUMNS(R)>;
};
template <>
struct SDescriptorOf<yq::com::CInstrumentation> {
    using R = yq::com::CInstrumentation;
    using Type = SDescriptor<SDescriptorColumn<&R::GetCMPNO, &R::SetCMPNO>, SDescriptorColumn<&R::GetCNFNO, &R::SetCNFNO>,
                             GILVARRO_SENSOR_COLUMNS(R)>;
};
template <>
struct SDescriptorOf<yq::veh::CInstrumentation> {
    using R = yq::veh::CInstrumentation;
    using Type = SDescriptor<SDescriptorColumn<&R::GetVEHNO, &R::SetVEHNO>, SDescriptorColumn<&R::GetSENLOC, &R::SetSENLOC>,
                             GILVARRO_SENSOR_COLUMNS(R)>;
};

#undef GILVARRO_SENSOR_COLUMNS

// Below 0, 0 or above 0 as a's descriptor comes before, equals or follows b's.
template <class Record>
int CompareSignals(const Record& a, const Record& b)
{
    return SDescriptorOf<Record>::Type::Compare(a, b);
}

// A new record of the class that holds only the descriptor columns of the record.
template <class Record>
std::shared_ptr<Record> DescriptorOf(const Record& record)
{
    auto descriptor = std::make_shared<Record>();
    SDescriptorOf<Record>::Type::Copy(record, *descriptor);
    return descriptor;
}

// Equality and strict weak order of the descriptors, one pair per database.
inline bool IsBioSignalEqual(const yq::bio::CInstrumentation& a, const yq::bio::CInstrumentation& b)
{
    return CompareSignals(a, b) == 0;
}
inline bool IsComSignalEqual(const yq::com::CInstrumentation& a, const yq::com::CInstrumentation& b)
{
    return CompareSignals(a, b) == 0;
}
inline bool IsVehSignalEqual(const yq::veh::CInstrumentation& a, const yq::veh::CInstrumentation& b)
{
    return CompareSignals(a, b) == 0;
}
inline bool IsBioSignalLess(const yq::bio::CInstrumentation& a, const yq::bio::CInstrumentation& b)
{
    return CompareSignals(a, b) < 0;
}
inline bool IsComSignalLess(const yq::com::CInstrumentation& a, const yq::com::CInstrumentation& b)
{
    return CompareSignals(a, b) < 0;
}
inline bool IsVehSignalLess(const yq::veh::CInstrumentation& a, const yq::veh::CInstrumentation& b)
{
    return CompareSignals(a, b) < 0;
}

} // namespace gilvarro
