// The reading and writing of a whole EV5 file of one database: header, sections by marker, end line.
#pragma once

#include "yq/ev5/EV5.h"
#include "yq/ev5/EV5Section.h"
#include "yq/ev5/EVBase.h"
#include "yq/ev5/LineCursor.h"

#include <memory>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace yq {

// How the file classes of a database are made (EV5Veh.cpp shows it whole):
//  1. Describe each section once, as a CSection<Test, R> built from an
//     SSectionSpec: marker, pipe-count label, the plain reader's message prefix
//     (table, key label and key column), the accepted line forms of each file
//     form as CLineLayout rules over R::Columns() (first form written), the
//     aggregate's getter of the record or list and its setter or adder. The
//     optional members cover what only some sections do: another label on
//     Extension lines, a section the Extension form does not read, a section
//     whose absence fails the writing, a section written only for some tests,
//     the line form chosen by the test, a record prepared in its own way.
//  2. List the sections in write order in a std::array of CSectionBase<Test>*.
//  3. Derive the plain class from CEV5File<Test>, passing false, the
//     "Invalid ... Test" text and the array; the Extension class derives from
//     the plain one and passes true.
//
// Read parses the text into a new aggregate and, only when the whole text was
// read, makes the caller's aggregate (SetTest) a copy of it: a failed read
// leaves it untouched, and a read never mixes the records of two texts.
// Without an aggregate of this database, Read, Write and WriteStream fail with
// the database's "Invalid ... Test".
template <class Test>
class CEV5File : public CEVBase, public CEV5 {
public:
    using TestType = Test;
    using Sections = std::span<const CSectionBase<Test>* const>;

    // The aggregate of this database; empty when none, or one of another database, was set.
    std::shared_ptr<Test> GetTest() const { return std::dynamic_pointer_cast<Test>(CEV5::GetTest()); }

    bool Read(const std::string& text) override
    {
        return Guard([&] {
            const std::shared_ptr<Test> target = RequireTest();
            if (text.empty())
                throw std::logic_error("Source is empty");
            Test fresh;
            ReadSections(text, fresh);
            if (!fresh.GetTest())
                throw std::logic_error("The EV5 file has an invalid TEST section.");
            *target = fresh;
        });
    }

    bool Write(std::string& text) override
    {
        return Guard([&] {
            std::string whole = Text();
            text.swap(whole);
        });
    }

    std::ostream& WriteStream(std::ostream& out) override
    {
        const std::string whole = Text();
        return out.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    }

protected:
    // sections: in the order they are written; they must outlive the file object.
    CEV5File(bool extension, const char* invalidTest, Sections sections)
        : CEV5(extension), m_invalidTest(invalidTest), m_sections(sections)
    {
    }

private:
    std::shared_ptr<Test> RequireTest() const
    {
        std::shared_ptr<Test> test = GetTest();
        if (!test)
            throw std::logic_error(m_invalidTest);
        return test;
    }

    // Lines that are neither the end line nor the marker of a section this
    // form reads are passed over; the end line stops the reading.
    void ReadSections(const std::string& text, Test& test) const
    {
        CLineCursor cursor(text);
        SReadState state{GetTestNumber(), IsExtension(), {}};
        while (!cursor.AtEnd()) {
            const std::string_view line = cursor.TakeLine();
            if (line == kEnd)
                return;
            const CSectionBase<Test>* section = Find(line);
            cursor.StepOverLineEnd();
            // A marker followed at once by another leaves its section empty.
            if (section && (cursor.AtEnd() || cursor.Peek() != '-'))
                section->Read(cursor, state, test);
        }
    }

    const CSectionBase<Test>* Find(std::string_view line) const
    {
        if (line.empty() || line.front() != '-')
            return nullptr;
        for (const CSectionBase<Test>* section : m_sections)
            if (section->GetMarker() == line && section->IsReadIn(IsExtension()))
                return section;
        return nullptr;
    }

    std::string Text() const
    {
        const std::shared_ptr<Test> test = RequireTest();
        std::string out;
        AppendHeader(out);
        for (const CSectionBase<Test>* section : m_sections)
            section->Append(out, *test, IsExtension());
        AppendEnd(out);
        return out;
    }

    const char* m_invalidTest;
    Sections m_sections;
};

} // namespace yq
