// The security level of a record: 1 "PUBLIC" or 2 "PRIVATE".
#pragma once

#include <string>

namespace yq {

class CSecurity {
public:
    static constexpr int kPublic = 1;
    static constexpr int kPrivate = 2;

    CSecurity();
    virtual ~CSecurity() = default;

    // Exactly "PUBLIC" gives level 1; any other text, "public" and "PUBLIC "
    // included, gives level 2. The stored text is always one of the two constants.
    void Set(const std::string& value);

    int GetLevel() const { return m_level; }
    const std::string& GetText() const { return *m_text; }

private:
    int m_level;
    const std::string* m_text;
};

} // namespace yq
