// The validating edit: a number kind, a range or a text length, and a yellow background while the text fails them.
#pragma once

#include "platform/ui/Wnd.h"

#include <cstdint>
#include <string>

namespace yqres {

// Integer text: not empty, a digit or "-" first, digits after it (a lone "-" passes).
bool IsIntegerText(const std::string& text);
// Real-number text: digits with at most one ".", an optional "-" first, and
// an exponent letter only with a sign after it, followed by digits alone
// ("1.5e-3" and "1e+" pass, "1e5", "+1" and "." fail).
bool IsRealNumberText(const std::string& text);

// What the edit checks its text against; the modes exclude each other.
struct CNEditRule {
    enum class Mode { None, Real, Long, Int, Length };

    Mode mode{Mode::None};
    bool allowEmpty{false};
    int intMinimum{0};
    int intMaximum{0};
    std::int32_t longMinimum{0};
    std::int32_t longMaximum{0};
    double realMinimum{0.0};
    double realMaximum{0.0};
    std::uint32_t minLength{0};
    std::uint32_t maxLength{0};

    // Whether the text (already trimmed) is acceptable. A number outside the
    // range of its kind is not; in length mode an empty text always is.
    bool Accepts(const std::string& text) const;
};

// An edit of a dialog that checks its text on every change and shows the
// outcome by its background: white while the text is acceptable, yellow while
// it is not. It never refuses a keystroke and never shows a message; the
// dialog decides on OK. Bind it with DDX_Control; mode, bounds and stored text
// may be set before it has a window. The change notification goes on to the
// dialog; getting the focus selects the whole text.
class CNEdit : public platform::ui::CEdit {
public:
    static constexpr platform::ui::COLORREF kValidBackground = platform::RGB(255, 255, 255);
    static constexpr platform::ui::COLORREF kInvalidBackground = platform::RGB(255, 255, 0);

    CNEdit() = default;

    void SetIntMode();
    void SetIntBounds(int minimum, int maximum);
    void SetIntRange(int minimum, int maximum, bool allowEmpty);
    void SetLongMode();
    void SetLongBounds(std::int32_t minimum, std::int32_t maximum);
    void SetLongRange(std::int32_t minimum, std::int32_t maximum, bool allowEmpty);
    void SetDoubleMode();
    void SetDoubleBounds(double minimum, double maximum);
    void SetDoubleRange(double minimum, double maximum, bool allowEmpty);
    // Length mode: a non-empty text shorter than the minimum or longer than the maximum fails.
    void SetLengthMode();
    void SetLengthBounds(std::uint32_t minimum, std::uint32_t maximum);
    void SetLengthRange(std::uint32_t minimum, std::uint32_t maximum);
    void SetAllowEmpty(bool allowEmpty) { m_rule.allowEmpty = allowEmpty; }
    const CNEditRule& GetRule() const { return m_rule; }

    // The text as last read from the window (or set), blanks trimmed at both ends.
    std::string GetText() const { return m_text; }
    // Stores the text trimmed; shows it when it differs from the stored one and the window exists.
    void SetText(const std::string& text);
    // Stores the text trimmed and shows it, also when unchanged. The edit has
    // no input mask, so the text is taken as it is.
    void SetMaskedText(const std::string& text);
    // "%.2lf" of the number, stored and shown (also when unchanged).
    void SetDouble(const double& value);
    // The number in decimal, zero-filled to the minimum length when that is
    // above 0; shown only when the stored text changes.
    void SetInt(const int& value);
    // The stored text as atol reads it (leading blanks, a sign, the digits up
    // to the first other character), limited to the int range; 0 for none.
    int GetInt() const;

    // The outcome of the last check; true before the first.
    bool IsValid() const { return m_valid; }
    platform::ui::COLORREF GetBackgroundColour() const { return m_background; }
    // Whether the edit paints its own colours (from the first change on).
    bool HasOwnColours() const { return m_ownColours; }

protected:
    void PreSubclassWindow() override;
    bool OnChildNotify(platform::ui::CNotification& notification) override;

private:
    void OnChange();
    void SetColours(platform::ui::COLORREF text, platform::ui::COLORREF background);

    CNEditRule m_rule;
    std::string m_text;
    bool m_valid{true};
    platform::ui::COLORREF m_textColour{platform::RGB(0, 0, 0)};
    platform::ui::COLORREF m_background{kValidBackground};
    bool m_ownColours{false};
};

} // namespace yqres
