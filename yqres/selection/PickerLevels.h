// The cascading levels of a test-number picker: one level table per kind of test list, the choices and the entries of each level.
#pragma once

#include "yq/signal/StringToInt.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace yqres {

// One level of a picker: the combo that shows it and the row field it lists.
// A text level reads text, a number level (year, test number) reads number.
// A level's entries come from the rows whose fields equal the choices of the
// levels firstFilter .. level - 1 (0: every level above).
template <class Row>
struct SPickerLevel {
    int combo{0};
    bool waitOnChange{true}; // a selection change shows the wait cursor
    const std::string& (*text)(const Row&){nullptr};
    int (*number)(const Row&){nullptr};
    // A number level's choice counts as made from this value on (a year from 1900, a test number from 1).
    int chosenFrom{1};
    std::size_t firstFilter{0};
};

// What the picker dialog needs of its levels, whatever the rows.
class CPickerLevelsBase {
public:
    virtual ~CPickerLevelsBase() = default;

    virtual std::size_t GetLevelCount() const = 0;
    virtual int GetCombo(std::size_t level) const = 0;
    virtual bool IsWaitOnChange(std::size_t level) const = 0;
    // Rebuilds the level's entries: one pass over the rows, ascending (texts
    // byte-wise, numbers numerically), each once.
    virtual void Build(std::size_t level) = 0;
    // The entries as the combo takes them, in entry order.
    virtual std::vector<std::string> GetEntryTexts(std::size_t level) const = 0;
    virtual bool IsChosen(std::size_t level) const = 0;
    virtual std::string GetChoiceText(std::size_t level) const = 0;
    // An entry's text becomes the choice; a number level takes 0 for a text that is no number.
    virtual void Choose(std::size_t level, const std::string& text) = 0;
    // Starts a showing from the remembered test number (the last level): the
    // levels above take the choices of the first row with that number; without
    // such a row the number becomes 0 and, when clearChoices, the choices above are emptied.
    virtual void StartFromTestNumber(bool clearChoices) = 0;
    virtual int GetTestNumber() const = 0;
};

template <class Row>
class CPickerLevels : public CPickerLevelsBase {
public:
    using Rows = std::vector<std::shared_ptr<Row>>;

    explicit CPickerLevels(std::vector<SPickerLevel<Row>> levels)
        : m_levels(std::move(levels)), m_texts(m_levels.size()), m_numbers(m_levels.size()),
          m_choiceTexts(m_levels.size()), m_choiceNumbers(m_levels.size(), 0)
    {
    }

    void SetRows(Rows rows) { m_rows = std::move(rows); }
    const Rows& GetRows() const { return m_rows; }
    void ClearRows() { m_rows.clear(); }

    std::size_t GetLevelCount() const override { return m_levels.size(); }
    int GetCombo(std::size_t level) const override { return m_levels[level].combo; }
    bool IsWaitOnChange(std::size_t level) const override { return m_levels[level].waitOnChange; }

    void Build(std::size_t level) override
    {
        const SPickerLevel<Row>& l = m_levels[level];
        if (l.number != nullptr) {
            std::vector<int>& entries = m_numbers[level];
            entries.clear();
            for (const auto& row : m_rows)
                if (Matches(*row, level))
                    entries.push_back(l.number(*row));
            std::sort(entries.begin(), entries.end());
            entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        } else {
            std::vector<std::string>& entries = m_texts[level];
            entries.clear();
            for (const auto& row : m_rows)
                if (Matches(*row, level))
                    entries.push_back(l.text(*row));
            std::sort(entries.begin(), entries.end());
            entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        }
    }

    std::vector<std::string> GetEntryTexts(std::size_t level) const override
    {
        if (m_levels[level].number == nullptr)
            return m_texts[level];
        std::vector<std::string> texts;
        texts.reserve(m_numbers[level].size());
        for (int n : m_numbers[level])
            texts.push_back(std::to_string(n));
        return texts;
    }

    bool IsChosen(std::size_t level) const override
    {
        const SPickerLevel<Row>& l = m_levels[level];
        return l.number != nullptr ? m_choiceNumbers[level] >= l.chosenFrom : !m_choiceTexts[level].empty();
    }

    std::string GetChoiceText(std::size_t level) const override
    {
        return m_levels[level].number != nullptr ? std::to_string(m_choiceNumbers[level]) : m_choiceTexts[level];
    }

    void Choose(std::size_t level, const std::string& text) override
    {
        if (m_levels[level].number != nullptr)
            m_choiceNumbers[level] = yq::StringToInt(text);
        else
            m_choiceTexts[level] = text;
    }

    void StartFromTestNumber(bool clearChoices) override
    {
        const std::size_t last = m_levels.size() - 1;
        if (m_choiceNumbers[last] <= 0)
            return;
        if (const Row* row = FindTest(m_choiceNumbers[last])) {
            for (std::size_t level = 0; level < last; ++level) {
                const SPickerLevel<Row>& l = m_levels[level];
                if (l.number != nullptr)
                    m_choiceNumbers[level] = l.number(*row);
                else
                    m_choiceTexts[level] = l.text(*row);
            }
            return;
        }
        m_choiceNumbers[last] = 0;
        if (clearChoices)
            for (std::size_t level = 0; level < last; ++level) {
                m_choiceTexts[level].clear();
                m_choiceNumbers[level] = 0;
            }
    }

    int GetTestNumber() const override { return m_choiceNumbers.back(); }

    // The first row of the test; nullptr when the list has none.
    const Row* FindTest(int testNumber) const
    {
        for (const auto& row : m_rows)
            if (row->GetTestNumber() == testNumber)
                return row.get();
        return nullptr;
    }

    const std::vector<std::string>& GetTexts(std::size_t level) const { return m_texts[level]; }
    const std::vector<int>& GetNumbers(std::size_t level) const { return m_numbers[level]; }
    const std::string& GetChosenText(std::size_t level) const { return m_choiceTexts[level]; }
    int GetChosenNumber(std::size_t level) const { return m_choiceNumbers[level]; }

private:
    bool Matches(const Row& row, std::size_t level) const
    {
        for (std::size_t above = m_levels[level].firstFilter; above < level; ++above) {
            const SPickerLevel<Row>& l = m_levels[above];
            if (l.number != nullptr ? l.number(row) != m_choiceNumbers[above] : l.text(row) != m_choiceTexts[above])
                return false;
        }
        return true;
    }

    std::vector<SPickerLevel<Row>> m_levels;
    Rows m_rows;
    std::vector<std::vector<std::string>> m_texts;
    std::vector<std::vector<int>> m_numbers;
    std::vector<std::string> m_choiceTexts;
    std::vector<int> m_choiceNumbers;
};

} // namespace yqres
