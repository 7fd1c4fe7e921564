// The order and the searches of list and combo box items: Windows-1252 texts without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// The order of a sorted list or combo box: case never counts; blanks and
// punctuation come before digits and digits before letters, each digit and
// letter by itself, so that "10234" comes before "9876" and "apple" before
// "Banana"; an accented letter comes right after its plain one ("e" < "\xE9"
// < "f"). Answers <0, 0 or >0.
int CompareListText(std::string_view a, std::string_view b);

// The text in capitals (the letters of Windows-1252 that have a capital).
std::string UpperListText(std::string_view text);

// Whether the texts are equal, or the text begins with the prefix, without regard to case.
bool EqualsListText(std::string_view a, std::string_view b);
bool StartsWithListText(std::string_view text, std::string_view prefix);

// The search of FindString and FindStringExact over count items that at(i)
// gives: from the item after startAfter to the end, then from the first item
// up to startAfter itself; the whole list when startAfter is -1 or beyond the
// last. exact: the whole text must be equal, else the item must begin with
// it. Answers the index, or -1.
template <class At>
int FindListText(int count, int startAfter, std::string_view text, bool exact, At&& at)
{
    if (startAfter < -1 || startAfter >= count)
        startAfter = -1;
    for (int n = 1; n <= count; ++n) {
        const int i = (startAfter + n) % count;
        const auto item = at(i);
        if (exact ? EqualsListText(item, text) : StartsWithListText(item, text))
            return i;
    }
    return -1;
}

} // namespace platform::ui
