// Masked edits: a one-line edit that takes characters only where its mask lets them stand.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>

namespace platform::ui {

// A masked edit as MFC's CMFCMaskedEdit. The mask gives, per position, what
// may be typed there: D a digit, d a digit or blank, + "+", "-" or blank, C a
// letter, c a letter or blank, A a letter or digit, a a letter, digit or
// blank, * any printable character; a blank in the mask makes the position a
// fixed character of the input template. The template, as long as the mask,
// shows the fixed characters and the placeholder where nothing is typed yet
// (such as mask "DD/DD/DDDD", template "__/__/____"). Without a mask it is a
// plain edit.
class CMaskedEdit : public CEdit {
public:
    using CEdit::CEdit;

    // false when the mask and the template differ in length.
    bool EnableMask(const std::string& mask, const std::string& inputTemplate, char placeholder = '_',
                    const std::string& validChars = {});
    void DisableMask();
    // Characters other than these are refused at the mask's places; empty: any the mask allows.
    void SetValidChars(const std::string& validChars);
    // GetWindowText gives only the characters at the mask's places (the
    // default), or the whole text with the template's fixed characters.
    void EnableGetMaskedCharsOnly(bool maskedOnly = true);

    // With a mask: the characters at the mask's places in order, a blank for
    // each not typed (with the fixed ones when EnableGetMaskedCharsOnly(false)).
    std::string GetWindowText() const override;
    // With a mask: the characters fill the mask's places in order; a text as
    // long as the template gives the fixed characters too.
    void SetWindowText(const std::string& text) override;
};

} // namespace platform::ui
