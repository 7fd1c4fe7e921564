// The list of filter classes that a data agent reads once and hands to the callers that ask.
#pragma once

#include "yq/model/zorvadb/FilterClass.h"

#include <memory>
#include <vector>

namespace yq::zorvadb {

class CValues {
public:
    using List = std::vector<std::shared_ptr<CFilterClass>>;

    CValues() = default;
    virtual ~CValues() = default;

    // Replaces the list by a copy of the given one (the rows are shared).
    void SetValues(const List& values) { m_values = values; }
    const List& GetValues() const { return m_values; }

private:
    List m_values;
};

} // namespace yq::zorvadb
