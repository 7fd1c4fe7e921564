// The base of the test aggregates: the aggregate's database, its last error text and the mechanics the aggregates share.
#pragma once

#include "yq/model/Database.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace yq {

// A copy shares the database object with its source (both then name the same
// loaded test); the message is copied.
class CTestType {
public:
    // The record lists of an aggregate, in the order the records were added.
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    CTestType();
    virtual ~CTestType() = default;
    CTestType(const CTestType&) = default;
    CTestType& operator=(const CTestType&) = default;

    // The database (shared) and the message of the other test become this
    // test's. Throws std::invalid_argument for an empty pointer.
    void Assign(const std::shared_ptr<CTestType>& other);

    // Selects the aggregate's database by test-type code; never throws: a failure
    // becomes the message.
    void SetTestType(int code);
    void SetMessage(const std::string& message) { m_message = message; }

    std::shared_ptr<CDatabase> GetDatabase() const { return m_database; }
    // The text of the last failure; a success never clears it.
    const std::string& GetMessage() const { return m_message; }

protected:
    // A second reference to the test an Assign copies from, held while it
    // copies; std::invalid_argument for an empty pointer.
    template <class T>
    static std::shared_ptr<T> AssignSource(const std::shared_ptr<T>& source)
    {
        if (!source)
            throw std::invalid_argument("No test to assign from.");
        return source;
    }

    // The first entry of the list that holds a record for which match is true,
    // or the end of the list.
    template <class T, class Match>
    static typename List<T>::const_iterator FindEntry(const List<T>& list, Match match)
    {
        return std::find_if(list.begin(), list.end(),
                            [&](const std::shared_ptr<T>& record) { return record && match(*record); });
    }

    // The first record of the list for which match is true, or an empty pointer.
    // Entries that hold no record are passed over.
    template <class T, class Match>
    static std::shared_ptr<T> FindFirst(const List<T>& list, Match match)
    {
        const auto found = FindEntry(list, match);
        return found != list.end() ? *found : std::shared_ptr<T>();
    }

    // As FindFirst, but without a match it throws Error with the text that
    // describe() builds. The aggregates differ in the Error they throw.
    template <class Error, class T, class Match, class Describe>
    static std::shared_ptr<T> FindRequired(const List<T>& list, Match match, Describe describe)
    {
        if (auto found = FindFirst(list, match))
            return found;
        throw Error(describe());
    }

    // The match of a channel row (an instrumentation row or a chest-band gauge) by its CURNO.
    struct CurveNumberIs {
        int curveNumber;
        template <class T>
        bool operator()(const T& record) const
        {
            return record.GetCURNO() == curveNumber;
        }
    };

    // "Curve Number: 7 was not found", the text of the biomechanics and component finders.
    static std::string CurveNotFound(int curveNumber);

    // The record, or std::logic_error with missingText when there is none; the
    // forwarders of the test record's columns go through it.
    template <class T>
    static T& Require(const std::shared_ptr<T>& record, const char* missingText)
    {
        if (!record)
            throw std::logic_error(missingText);
        return *record;
    }

    // Sets the number of the test record, dropping a number out of range: the
    // record then keeps its number. The biomechanics and component aggregates
    // behave so; the vehicle aggregate reports the failure instead.
    template <class T>
    static void SetTestNumberOrKeep(T& record, int n)
    {
        try {
            record.SetTestNumber(n);
        } catch (const std::out_of_range&) {
        }
    }

    // The length of a list as the int that the counts of a test record hold.
    template <class T>
    static int Count(const List<T>& list)
    {
        return static_cast<int>(list.size());
    }

private:
    std::shared_ptr<CDatabase> m_database;
    std::string m_message;
};

} // namespace yq
