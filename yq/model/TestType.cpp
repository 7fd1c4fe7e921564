// The aggregate base: database and message.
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

} // namespace yq
