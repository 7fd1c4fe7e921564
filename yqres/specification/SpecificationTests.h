// The tests of one database that the specification dialog steps through, and the one it shows.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace yqres {

// A single test is a list of one. Empty pointers hold nothing to show and are
// left out; a list without tests has no current test.
template <class T>
class CSpecificationTests {
public:
    using Test = std::shared_ptr<T>;

    void Assign(const Test& test) { Assign(std::vector<Test>{test}); }
    void Assign(const std::vector<Test>& tests)
    {
        m_tests.clear();
        for (const Test& test : tests)
            if (test)
                m_tests.push_back(test);
        m_index = 0;
    }
    // The test shown; an empty pointer without tests.
    Test Current() const { return m_tests.empty() ? Test{} : m_tests[m_index]; }
    std::size_t GetCount() const { return m_tests.size(); }
    std::size_t GetIndex() const { return m_index; }
    const std::vector<Test>& GetTests() const { return m_tests; }
    // False, and the current test kept, for an index outside the list.
    bool Select(std::size_t index)
    {
        if (index >= m_tests.size())
            return false;
        m_index = index;
        return true;
    }

private:
    std::vector<Test> m_tests;
    std::size_t m_index{0};
};

} // namespace yqres
