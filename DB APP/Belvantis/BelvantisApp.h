// The Belvantis application: start-up, the about box and Print Setup.
#pragma once

#include "platform/ui/WinApp.h"

namespace belvantis {

class CBelvantisApp : public platform::ui::CWinApp {
public:
    CBelvantisApp(int& argc, char** argv);

    bool InitInstance() override;
    void ShowAboutBox();
    void OnPrintSetup();
    // The user confirmed Print Setup since the program started: printing then keeps the printer's orientation.
    bool IsPrinterChosen() const { return m_printerChosen; }

private:
    bool m_printerChosen{false};
};

} // namespace belvantis
