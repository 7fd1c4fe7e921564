// The grid of the test specification dialog.
#pragma once

#include "platform/grid/UGCtrl.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"

#include <memory>

namespace yqres {

class CSpecification;

// The dialog attaches it to its placeholder and fills it with tables; the grid
// keeps a copy of the shown test and knows its dialog (not owned).
class CSpecificationGrid : public platform::grid::CUGCtrl {
public:
    // Column positions of the tables.
    static constexpr int kDescriptionCol = 0;
    static constexpr int kCodeCol = 1;
    static constexpr int kValueCol = 2;
    static constexpr int kDefinitionCol = 3;

    CSpecificationGrid() = default;

    // Each keeps the test and makes its kind the grid's (4, 16, 256); the other two stay.
    void SetBioTest(std::shared_ptr<yq::CBioTest> test);
    void SetComTest(std::shared_ptr<yq::CComTest> test);
    void SetVehicleTest(std::shared_ptr<yq::CVehicleTest> test);
    void SetSpecification(CSpecification* specification) { m_specification = specification; }

    // 0 until a test is given.
    int GetKind() const { return m_kind; }
    CSpecification* GetSpecification() const { return m_specification; }
    std::shared_ptr<yq::CBioTest> GetBioTest() const { return m_bioTest; }
    std::shared_ptr<yq::CComTest> GetComTest() const { return m_comTest; }
    std::shared_ptr<yq::CVehicleTest> GetVehicleTest() const { return m_vehicleTest; }

private:
    CSpecification* m_specification{nullptr};
    int m_kind{0};
    std::shared_ptr<yq::CBioTest> m_bioTest;
    std::shared_ptr<yq::CComTest> m_comTest;
    std::shared_ptr<yq::CVehicleTest> m_vehicleTest;
};

} // namespace yqres
