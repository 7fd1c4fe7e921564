// The vehicle INST row.
#include "yq/model/veh/Instrumentation.h"

namespace yq {

veh::CInstrumentation::CInstrumentation()
{
    SetSENTYP("AC");
    SetSENATT("HDCG");
    SetAXIS("XL");
    SetXUNITS("SEC");
    SetYUNITS("G'S");
    SetDELT(0.0001);
    SetDASTAT("AM");
    SetCHSTAT("P");
    SetDatabaseCode(CDatabase::kVehicle);
}

YQ_DEFINE_COLUMNS(veh::CInstrumentation, YQ_VEH_INSTRUMENTATION_COLUMNS)

} // namespace yq
