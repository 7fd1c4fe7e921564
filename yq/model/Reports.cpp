// The REPORTS row.
#include "yq/model/Reports.h"

namespace yq {

CReports::CReports() { SetMIMETYPE("application/pdf"); }

void CReports::Clear()
{
    CElectricMediaBase::Clear();
    m_TOTALPAGES = 0;
}

YQ_DEFINE_COLUMNS(CReports, YQ_REPORTS_COLUMNS)

} // namespace yq
