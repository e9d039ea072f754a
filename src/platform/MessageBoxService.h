#pragma once
// How code without widgets asks for a message box. The user-interface layer installs the service that shows the
// program's boxes; tests install a recorder. Boxes are shown only on the GUI thread: a request from any other
// thread is handed over and the caller goes on at once.
#include <QString>

namespace platform {

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
    QString text;
    QString caption;
    unsigned type = MB_OK;
    int timeoutMs = 0; // above 0: the box closes itself after that long; -2 to -5: caption codes (never closes)
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Called on the GUI thread only; returns the button pressed.
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// Installs the service (nullptr removes it) and returns the one it replaced.
MessageBoxService* SetMessageBoxService(MessageBoxService* service);

// On the GUI thread: shows the box and returns its result. Elsewhere: hands the request to the GUI thread and
// returns 0 at once. Without a service the request is only logged and IDOK returned.
int RequestMessageBox(const QString& text, const QString& caption = {}, unsigned type = MB_OK, int timeoutMs = 0);

} // namespace platform
