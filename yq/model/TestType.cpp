// The aggregate base: database, message and the texts the aggregates share.
#include "yq/model/TestType.h"

#include <exception>

namespace yq {

CTestType::CTestType() : m_database(std::make_shared<CDatabase>()) {}

void CTestType::SetTestType(int code)
{
    try {
        m_database->SetByCode(code);
    } catch (const std::exception& e) {
        m_message = e.what();
    }
}

void CTestType::Assign(const std::shared_ptr<CTestType>& other)
{
    const auto source = AssignSource(other);
    CTestType::operator=(*source);
}

std::string CTestType::CurveNotFound(int curveNumber)
{
    return "Curve Number: " + std::to_string(curveNumber) + " was not found";
}

} // namespace yq
