// The identity of one test database: schema names, title, letter, index and test-type code.
#pragma once

#include <string>

namespace yq {

// One of the four test databases; a new object is the vehicle database.
// Set throws std::invalid_argument with the text the user sees; the object is
// unchanged on failure. Copies are independent values.
class CDatabase {
public:
    // Test-type codes: single bits, added together where several databases are allowed.
    static constexpr int kBiomechanics = 4;
    static constexpr int kComponent = 16;
    static constexpr int kVehicle = 256;
    static constexpr int kCrashAvoidance = 65536;

    CDatabase();
    virtual ~CDatabase() = default;

    // Selects the database by the first character of the value, in either case:
    // B biomechanics, C component, T crash avoidance, V vehicle.
    void Set(const std::string& value);
    // 4, 16, 256 or 65536; any other code leaves the object as it is.
    void SetByCode(int code);

    std::string GetSchema() const;
    int GetDatabase() const;
    const std::string& GetName() const;
    const std::string& GetTitle() const;
    const std::string& GetLetter() const;
    const std::string& GetShortName() const;
    int GetIndex() const;

private:
    struct SRow;
    static const SRow* Row(int i);

    const SRow* m_row;
};

} // namespace yq
