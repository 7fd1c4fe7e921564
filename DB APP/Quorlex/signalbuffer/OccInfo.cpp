// Occupant, restraint, barrier and intrusion records: their field tables, clearing and copying.
#include "DB APP/Quorlex/signalbuffer/OccInfo.h"

namespace quorlex {

// Gives the occupant, restraint and barrier records their operations from their field lists, and
// writes out those of the intrusion record, whose plain members have no field table.
QX_RECORD_OPERATIONS(COccInfo, QX_OCC_FIELDS)
QX_RECORD_OPERATIONS(CRestInfo, QX_REST_FIELDS)
QX_RECORD_OPERATIONS(CBarInfo, QX_BAR_FIELDS)

CIntrInfo& CIntrInfo::operator=(const CIntrInfo& other)
{
    if (&other != this)
        CIntrInfo::Copy(other);
    return *this;
}

void CIntrInfo::Clear()
{
    TSTNO = VEHNO = IPNO = BIX = BIY = BIZ = AIX = AIY = AIZ = 0;
    IPLOC.clear();
    IPCOM.clear();
    TSTREF.clear();
}

// No list drives this, so a new member has to be added here and in Clear by hand.
void CIntrInfo::Copy(const CIntrInfo& other)
{
    TSTNO = other.TSTNO;
    VEHNO = other.VEHNO;
    IPNO = other.IPNO;
    IPLOC = other.IPLOC;
    IPCOM = other.IPCOM;
    BIX = other.BIX;
    BIY = other.BIY;
    BIZ = other.BIZ;
    AIX = other.AIX;
    AIY = other.AIY;
    AIZ = other.AIZ;
    TSTREF = other.TSTREF;
}

} // namespace quorlex
