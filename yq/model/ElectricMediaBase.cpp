// The media record base.
#include "yq/model/ElectricMediaBase.h"

namespace yq {

void CElectricMediaBase::SetTestNumber(int n)
{
    // Reset first, so that when the next line throws the record holds the unset number and not the
    // previous test's.
    m_testNumber = CTestNumber();
    m_testNumber.SetTestNumber(n);
}

void CElectricMediaBase::Clear()
{
    ReplaceDatabase(CDatabase::kVehicle);
    m_testNumber = CTestNumber();
    m_SequenceNumber = 0;
    m_FILESIZE = 0;
    m_ORIG_FILENAME.clear();
    m_ORIG_CDLABEL.clear();
    m_FILENAME.clear();
    m_MIMETYPE.clear();
    SetSECURITY({});
}

} // namespace yq
