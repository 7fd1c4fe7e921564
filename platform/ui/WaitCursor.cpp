// The wait cursor as an application-wide override cursor.
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace platform::ui {

CWaitCursor::CWaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_shown = true;
    }
}

CWaitCursor::~CWaitCursor()
{
    if (m_shown && QCoreApplication::instance() != nullptr)
        QApplication::restoreOverrideCursor();
}

} // namespace platform::ui
