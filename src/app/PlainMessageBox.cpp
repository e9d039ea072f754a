/*
 * Maps a platform message-box request onto a modal QMessageBox. The request's type bits choose the
 * standard buttons, and the clicked button is turned back into the platform's ID value.
 */
#include "app/PlainMessageBox.h"

#include <QMessageBox>

int PlainMessageBox::Show(const platform::MessageBoxRequest& request)
{
    using namespace platform;
    struct Buttons {
        unsigned type;
        QMessageBox::StandardButtons buttons;
    };
    // The type is masked with MB_TYPEMASK and then looked up here. A type that is not in this
    // table keeps the single Ok button set just below.
    static const Buttons kButtons[] = {
        {MB_OK, QMessageBox::Ok},
        {MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel},
        {MB_ABORTRETRYIGNORE, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore},
        {MB_YESNOCANCEL, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {MB_YESNO, QMessageBox::Yes | QMessageBox::No},
        {MB_RETRYCANCEL, QMessageBox::Retry | QMessageBox::Cancel},
    };
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    for (const Buttons& b : kButtons)
        if (b.type == (request.type & MB_TYPEMASK))
            buttons = b.buttons;
    // The box always has no icon, whatever icon bits the request carries.
    QMessageBox box(QMessageBox::NoIcon, request.caption, request.text, buttons);
    switch (box.exec()) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    // Ok, and any result that is not listed above, comes back as IDOK.
    default: return IDOK;
    }
}
