// The grid of the test specification dialog: the test it shows and its dialog.
#include "yqres/specification/SpecificationGrid.h"

#include "yq/model/Database.h"

#include <utility>

namespace yqres {

void CSpecificationGrid::SetBioTest(std::shared_ptr<yq::CBioTest> test)
{
    m_bioTest = std::move(test);
    m_kind = yq::CDatabase::kBiomechanics;
}

void CSpecificationGrid::SetComTest(std::shared_ptr<yq::CComTest> test)
{
    m_comTest = std::move(test);
    m_kind = yq::CDatabase::kComponent;
}

void CSpecificationGrid::SetVehicleTest(std::shared_ptr<yq::CVehicleTest> test)
{
    m_vehicleTest = std::move(test);
    m_kind = yq::CDatabase::kVehicle;
}

} // namespace yqres
