// The page margin dialog: four margins in inches or centimetres, kept in the profile, handed on in millimetres.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

namespace yqres {

// The margins of the dialog's controls, the four texts exactly as typed.
struct SPageMargins {
    std::string left;
    std::string right;
    std::string top;
    std::string bottom;
};

// The defaults of a unit (0 inches; any other value centimetres).
SPageMargins DefaultPageMargins(int unit);
// Each text's leading number converted to the new unit (x 2.54 to
// centimetres, / 2.54 to inches), written "%.3f"; a text that does not start
// with a number counts as 0.
SPageMargins ConvertPageMargins(const SPageMargins& margins, int newUnit);
// A margin in whole millimetres: the value times 10 (centimetres) or 25.4
// (inches) plus 0.5, truncated, kept inside the range of int.
int MarginMillimetres(double value, int unit);

// Modal dialog 130. It opens with the texts and unit of the profile section
// "Settings" ("MarginLeft", "MarginRight", "MarginTop", "MarginBottom",
// "MarginUnit"), unless SetCmDefaults ran first; OK writes them back as typed
// and keeps their numbers for GetMarginsMm. There is no Cancel button: Escape
// and the close box leave everything as it was.
class CPageMarginSetup : public platform::ui::CDialog {
public:
    // The ids of a template's controls (other programs lay the dialog out on their own template).
    struct SControls {
        int left;
        int right;
        int top;
        int bottom;
        int unit;
        int defaults;
        int zero;
    };

    explicit CPageMarginSetup(platform::ui::CWnd* parent = nullptr);
    CPageMarginSetup(const platform::ui::DialogTemplate& dialogTemplate, const SControls& controls,
                     platform::ui::CWnd* parent = nullptr);

    // Centimetres and their defaults; the next opening does not read the profile.
    void SetCmDefaults();
    // The margins confirmed by the last OK, in whole millimetres.
    void GetMarginsMm(int& left, int& right, int& top, int& bottom) const;
    int GetUnit() const { return m_unit; }
    const SPageMargins& GetTexts() const { return m_texts; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;

private:
    void OnDefault();
    void OnZeroMargin();
    void OnUnitChanged();

    SControls m_controls;
    SPageMargins m_texts{DefaultPageMargins(1)};
    int m_unit{1};
    double m_left{0.0};
    double m_right{0.0};
    double m_bottom{0.0};
    double m_top{0.0};
    bool m_skipProfile{false};
};

} // namespace yqres
