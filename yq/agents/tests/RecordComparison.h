// Checks that a test read through the database agent holds the records of another, column by column.
#pragma once

#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/tests/ColumnChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace yq::test {

// Every row of the reference has a row read with the same columns (in any
// order: not every statement orders its rows); SECURITY as the argument says.
template <class R>
void ExpectSameRows(const std::vector<std::shared_ptr<R>>& reference, const std::vector<std::shared_ptr<R>>& read,
                    ESecurity security, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(read.size(), reference.size());
    for (const auto& row : reference) {
        const bool found = std::any_of(read.begin(), read.end(), [&](const std::shared_ptr<R>& r) {
            return Differences(*row, *r, security).empty();
        });
        EXPECT_TRUE(found) << "no row read like the reference's; the first differs in"
                           << Differences(*row, *read[0], security);
    }
}

template <class R>
void ExpectSameRecord(const std::shared_ptr<R>& reference, const std::shared_ptr<R>& read, ESecurity security,
                      const char* what)
{
    ASSERT_EQ(bool(read), bool(reference)) << what;
    if (read) {
        EXPECT_EQ(Differences(*reference, *read, security), "") << what;
    }
}

// Tables read in both modes select SECURITY.
inline ESecurity Always(ESecurity security)
{
    return security == ESecurity::Ignored ? security : ESecurity::Compared;
}

// The records of a test but its track and media.
inline void ExpectSameRecords(const CVehicleTest& reference, const CVehicleTest& read, ESecurity security)
{
    ExpectSameRecord(reference.GetTest(), read.GetTest(), security, "TEST");
    ExpectSameRecord(reference.GetBarrier(), read.GetBarrier(), security, "BAR");
    ExpectSameRows(reference.GetInstrumentationList(), read.GetInstrumentationList(), security, "INST");
    ExpectSameRows(reference.GetIntrusions(), read.GetIntrusions(), Always(security), "INTRUSION");
    ExpectSameRows(reference.GetOccupants(), read.GetOccupants(), security, "OCC");
    ExpectSameRows(reference.GetRestraints(), read.GetRestraints(), security, "REST");
    ExpectSameRows(reference.GetVehicles(), read.GetVehicles(), security, "VEH");
}

inline void ExpectSameRecords(const CBioTest& reference, const CBioTest& read, ESecurity security)
{
    ExpectSameRecord(reference.GetTest(), read.GetTest(), security, "TEST");
    ExpectSameRecord(reference.GetAnthropometric(), read.GetAnthropometric(), security, "ANTH");
    ExpectSameRecord(reference.GetBiologicalOccupant(), read.GetBiologicalOccupant(), security, "BOCC");
    ExpectSameRecord(reference.GetDummyOccupant(), read.GetDummyOccupant(), security, "DOCC");
    ExpectSameRows(reference.GetChestBandGauges(), read.GetChestBandGauges(), security, "GAGE");
    ExpectSameRows(reference.GetChestBandOccupants(), read.GetChestBandOccupants(), security, "CHBD");
    ExpectSameRows(reference.GetInstrumentationList(), read.GetInstrumentationList(), security, "INST");
    ExpectSameRows(reference.GetOccupantInjuries(), read.GetOccupantInjuries(), security, "OCCI");
    ExpectSameRows(reference.GetRestraints(), read.GetRestraints(), security, "REST");
    ExpectSameRows(reference.GetRibBendings(), read.GetRibBendings(), security, "RIB");
}

// No COMDB statement selects SECURITY, and the database agent reads no rollover.
inline void ExpectSameRecords(const CComTest& reference, const CComTest& read, ESecurity security)
{
    security = security == ESecurity::Ignored ? security : ESecurity::Private;
    ExpectSameRecord(reference.GetTest(), read.GetTest(), security, "TEST");
    ExpectSameRows(reference.GetComponents(), read.GetComponents(), security, "COMP");
    ExpectSameRows(reference.GetConfigurations(), read.GetConfigurations(), security, "CONF");
    ExpectSameRows(reference.GetInstrumentationList(), read.GetInstrumentationList(), security, "INST");
    ExpectSameRows(reference.GetVehicles(), read.GetVehicles(), security, "VEH");
    EXPECT_FALSE(read.GetRollover());
}

} // namespace yq::test
