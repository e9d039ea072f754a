#pragma once
// The application object: builds everything that lives for the whole process before any window exists, creates
// the frameless main frame with its one child frame, routes every message box of the process to the skinned box,
// and keeps the link-group slots of the output editors.
#include "app/startup/AppProfile.h"
#include "app/startup/CommandLine.h"
#include "model/records/LinkGroupSlots.h"
#include "platform/WinTypes.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class CChildFrame;
class CHMT512Doc;
class CMainFrame;

namespace platform {
class SettingsStore;
}
namespace platform::ui {
class MessageBoxHook;
class QtFileDialogService;
}

class CHMT512App : public CLinkGroupSlots {
public:
    static inline const QString kRegistryKey = QStringLiteral("Local AppWizard-Generated Applications");
    static constexpr int kRecentFileCount = 4;
    static constexpr UINT kMainIconId = 273;

    // store: where the application's profile lives; null for the current user's settings.
    explicit CHMT512App(platform::SettingsStore* store = nullptr);
    ~CHMT512App();
    CHMT512App(const CHMT512App&) = delete;
    CHMT512App& operator=(const CHMT512App&) = delete;

    // The start-up, given the arguments after the program name; needs the QApplication. FALSE ends the process
    // without a message loop.
    BOOL InitInstance(const QStringList& arguments);
    // The message loop; its result becomes the exit code.
    int Run();
    // Releases what start-up made, while the QApplication still exists; returns the exit code.
    int ExitInstance();

    // FALSE when the command line asks to register or unregister the component layer: there is nothing to
    // register, so start-up just ends.
    BOOL InitATL(const QString& commandLine);

    // Every message box of the process: the skinned box with the application title; returns the button that
    // closed it. code is the box's time-out or caption code.
    int DoMessageBox(const QString& text, UINT type, int code);

    // The framework's About command: the About box, modal.
    void OnAppAbout();

    CMainFrame* GetMainWnd() const;
    CHMT512Doc* GetDocument() const { return m_pDocument.get(); }
    const CCommandLineInfo& GetCommandLineInfo() const { return m_cmdInfo; }
    // The application's profile; null before start-up reached it.
    const CAppProfile* GetProfile() const { return m_profile.get(); }

    int m_bATLInited = 0;

private:
    // A new, empty document with the child frame that shows it.
    CChildFrame* OpenNewDocument();

    platform::SettingsStore* m_pStore;
    CCommandLineInfo m_cmdInfo;
    std::unique_ptr<CAppProfile> m_profile;
    std::unique_ptr<platform::ui::MessageBoxHook> m_messageBoxHook;
    std::unique_ptr<platform::ui::QtFileDialogService> m_fileDialogService;
    std::unique_ptr<CHMT512Doc> m_pDocument;
    QPointer<CMainFrame> m_pMainWnd;
    int m_nExitCode = 0;
};

// The one application object of the program.
extern CHMT512App theApp;
