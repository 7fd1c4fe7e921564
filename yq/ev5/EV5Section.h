// One section of an EV5 file: its marker, its line forms, where its records live, and how it is read and written.
#pragma once

#include "yq/ev5/EV5.h"
#include "yq/ev5/LineCursor.h"
#include "yq/ev5/LineLayout.h"
#include "yq/model/Column.h"
#include "yq/model/PipeText.h"
#include "yq/model/TestType.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace yq {

// What the reading of one text carries from line to line.
struct SReadState {
    // The number given to every record created; 0 for none.
    int testNumber{0};
    bool extension{false};
    // The fields of the line being read: views into the text.
    std::vector<std::string_view> fields;
};

// A section as the file classes see it, whatever its record class.
template <class Test>
class CSectionBase {
public:
    virtual ~CSectionBase() = default;
    virtual std::string_view GetMarker() const = 0;
    // Whether the file of that form reads the section; a section it does not
    // read is passed over with its lines.
    virtual bool IsReadIn(bool extension) const = 0;
    // Reads the section's lines from the cursor, which stands after the
    // marker's line end, into the aggregate.
    virtual void Read(CLineCursor& cursor, SReadState& state, Test& test) const = 0;
    // Appends the marker line and one line per record of the aggregate;
    // nothing when the aggregate holds none.
    virtual void Append(std::string& out, const Test& test, bool extension) const = 0;
};

// The description of a section of records R in the aggregate Test. The
// members are in the order of designated initializers; those from
// extensionPipeLabel on are optional.
template <class Test, class R>
struct SSectionSpec {
    std::string_view marker;
    // A line with another pipe count fails with: label, the count found,
    // " and not ", the accepted counts and ".".
    std::string_view pipeLabel;
    // The plain reader puts this before the message of a field that fails:
    // the table, then the key's label and value and a blank ("Vehicle: Vehicle
    // Table: ", "Vehicle Number: ", VEHNO), or the table alone without a key.
    std::string_view table;
    std::string_view keyLabel{};
    std::string_view keyCode{};
    // The accepted forms of a line in each file form; the first is written
    // unless writeForm chooses another.
    std::vector<CLineLayout<R>> plain;
    std::vector<CLineLayout<R>> extension;
    // A single-record section names the aggregate's getter of the record, a
    // list section the getter of the list; handOver stores a record read.
    std::shared_ptr<R> (Test::*single)() const {nullptr};
    const CTestType::List<R>& (Test::*list)() const {nullptr};
    void (Test::*handOver)(const std::shared_ptr<R>&){nullptr};

    // The label of the Extension lines, when it differs.
    std::string_view extensionPipeLabel{};
    bool readInExtension{true};
    // Without its record the section is not written, or, with this text, the
    // writing fails with it.
    std::string_view missingText{};
    // Whether the section is written at all, and which of the forms of the
    // file form (extension or not) is written.
    bool (*writeWhen)(const Test&){nullptr};
    std::size_t (*writeForm)(const Test&, bool extension){nullptr};
    // Prepares a new record before its fields are read; by default it gets
    // the test number of the read, when there is one.
    void (*prepare)(const SReadState&, Test&, R&){nullptr};
};

template <class Test, class R>
class CSection final : public CSectionBase<Test> {
public:
    // Throws std::invalid_argument for a description that cannot work.
    explicit CSection(SSectionSpec<Test, R> spec) : m_spec(std::move(spec)), m_testNumberColumn(FindColumn<R>("TSTNO"))
    {
        if (m_spec.plain.empty() || m_spec.extension.empty() || !m_spec.handOver || !m_spec.single == !m_spec.list)
            throw std::invalid_argument("Incomplete description of the section " + std::string(m_spec.marker));
        if (!m_spec.keyCode.empty()) {
            m_key = &GetColumn<R>(m_spec.keyCode);
            if (m_key->GetType() != EColumnType::Int)
                throw std::invalid_argument("The key of the section " + std::string(m_spec.marker) + " is no number");
        }
        m_plainClosing = Closing(m_spec.plain);
        m_extensionClosing = Closing(m_spec.extension);
        m_plainPipes = MostPipes(m_spec.plain);
        m_extensionPipes = MostPipes(m_spec.extension);
    }

    std::string_view GetMarker() const override { return m_spec.marker; }
    bool IsReadIn(bool extension) const override { return !extension || m_spec.readInExtension; }

    // A single-record section takes exactly the next line, whatever it holds,
    // and leaves the cursor at its line end; a list section takes lines up to
    // the end of the text or a line that begins with "-" or "#".
    void Read(CLineCursor& cursor, SReadState& state, Test& test) const override
    {
        if (m_spec.single) {
            ReadLine(cursor.TakeLine(), state, test);
            return;
        }
        while (!cursor.AtEnd() && !CEV5::IsSectionEnd(cursor.Peek())) {
            ReadLine(cursor.TakeLine(), state, test);
            cursor.StepOverLineEnd();
        }
    }

    void Append(std::string& out, const Test& test, bool extension) const override
    {
        if (m_spec.writeWhen && !m_spec.writeWhen(test))
            return;
        const std::vector<CLineLayout<R>>& forms = extension ? m_spec.extension : m_spec.plain;
        const std::size_t form = m_spec.writeForm ? m_spec.writeForm(test, extension) : 0;
        if (form >= forms.size())
            throw std::logic_error("No line form " + std::to_string(form) + " in " + std::string(m_spec.marker));
        if (m_spec.single) {
            const std::shared_ptr<R> record = (test.*m_spec.single)();
            if (record)
                AppendLines(out, forms[form], &record, &record + 1);
            else if (!m_spec.missingText.empty())
                throw std::logic_error(std::string(m_spec.missingText));
            return;
        }
        const CTestType::List<R>& list = (test.*m_spec.list)();
        AppendLines(out, forms[form], list.data(), list.data() + list.size());
    }

private:
    static std::size_t MostPipes(const std::vector<CLineLayout<R>>& forms)
    {
        std::size_t most = 0;
        for (const CLineLayout<R>& form : forms)
            most = std::max(most, form.GetPipes());
        return most;
    }

    static std::string Closing(const std::vector<CLineLayout<R>>& forms)
    {
        std::set<std::size_t> pipes;
        for (const CLineLayout<R>& form : forms)
            pipes.insert(form.GetPipes());
        std::string text = " and not ";
        for (const std::size_t count : pipes)
            text += (count == *pipes.begin() ? "" : " or ") + std::to_string(count);
        return text + ".";
    }

    // A line of more pipes than any of its forms has is refused with its count,
    // its fields never cut out.
    void ReadLine(std::string_view line, SReadState& state, Test& test) const
    {
        state.fields.clear();
        const std::size_t pipes =
            SplitPipeFields(line, state.fields, state.extension ? m_extensionPipes : m_plainPipes);
        if (state.fields.empty())
            state.fields.emplace_back(); // an empty line is one empty field
        const std::vector<CLineLayout<R>>& forms = state.extension ? m_spec.extension : m_spec.plain;
        const auto layout = std::find_if(forms.begin(), forms.end(),
                                         [&](const CLineLayout<R>& form) { return form.GetPipes() == pipes; });
        if (layout == forms.end()) {
            const bool own = state.extension && !m_spec.extensionPipeLabel.empty();
            throw std::logic_error(std::string(own ? m_spec.extensionPipeLabel : m_spec.pipeLabel) +
                                   std::to_string(pipes) + (state.extension ? m_extensionClosing : m_plainClosing));
        }
        const auto record = std::make_shared<R>();
        if (m_spec.prepare)
            m_spec.prepare(state, test, *record);
        else if (state.testNumber != 0 && m_testNumberColumn)
            m_testNumberColumn->SetInt(*record, state.testNumber);
        try {
            StoreFields(*layout, state, *record);
        } catch (const std::exception& e) {
            if (state.extension)
                throw;
            throw std::logic_error(Prefix(*record) + e.what());
        }
        (test.*m_spec.handOver)(record);
    }

    static void StoreFields(const CLineLayout<R>& layout, SReadState& state, R& record)
    {
        static constexpr SFieldConversions kConversions{&CEV5::ToIntColumn, &CEV5::ToDouble, &CEV5::CheckDate};
        const auto& fields = layout.GetFields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            switch (fields[i].role) {
            case CLineLayout<R>::ERole::Gap:
            case CLineLayout<R>::ERole::WrittenOnly: break;
            case CLineLayout<R>::ERole::TestNumber:
                ReadTestNumber(*fields[i].column, state.fields[i], state, record);
                break;
            case CLineLayout<R>::ERole::Column:
                CLineLayout<R>::StoreValue(fields[i], state.fields[i], record, kConversions);
                break;
            }
        }
    }

    // The test number on a line counts when the caller gave the read none; the
    // records read after it then get it too. 0, an empty field or a text that is
    // no number (the field may hold anything) gives none.
    static void ReadTestNumber(const CColumn<R>& column, std::string_view text, SReadState& state, R& record)
    {
        if (state.testNumber != 0)
            return;
        if (const std::optional<int> n = CEV5::TryToInt(text); n && *n != 0) {
            column.SetInt(record, *n);
            state.testNumber = *n;
        }
    }

    std::string Prefix(const R& record) const
    {
        std::string prefix(m_spec.table);
        if (m_key) {
            prefix += m_spec.keyLabel;
            prefix += std::to_string(m_key->GetInt(record));
            prefix += ' ';
        }
        return prefix;
    }

    void AppendLines(std::string& out, const CLineLayout<R>& layout, const std::shared_ptr<R>* first,
                     const std::shared_ptr<R>* last) const
    {
        if (std::none_of(first, last, [](const std::shared_ptr<R>& r) { return r != nullptr; }))
            return;
        AppendLine(out, {m_spec.marker});
        for (; first != last; ++first) {
            if (*first) {
                layout.AppendLine(out, **first, m_spec.table);
                out += CEV5::kLineEnd;
            }
        }
    }

    SSectionSpec<Test, R> m_spec;
    const CColumn<R>* m_testNumberColumn;
    const CColumn<R>* m_key{nullptr};
    std::string m_plainClosing;
    std::string m_extensionClosing;
    std::size_t m_plainPipes{0};
    std::size_t m_extensionPipes{0};
};

} // namespace yq
