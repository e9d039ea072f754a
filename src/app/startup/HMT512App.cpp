#include "app/startup/HMT512App.h"

#include "app/frames/ChildFrame.h"
#include "app/frames/MainFrame.h"
#include "app/frames/SplashWnd.h"
#include "app/startup/AboutDlg.h"
#include "app/startup/StartupLanguage.h"
#include "app/view/HMT512View.h"
#include "app/view/ViewPageFactory.h"
#include "model/document/HMT512Doc.h"
#include "model/filters/ValueTables.h"
#include "model/image/InitData.h"
#include "platform/AppTitle.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/Locale.h"
#include "platform/Settings.h"
#include "platform/ui/AppMessageBox.h"
#include "platform/ui/QtFileDialogService.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "res/MenuTables.h"

#include <QApplication>
#include <QIcon>
#include <QtDebug>

#include <chrono>

CHMT512App theApp;

namespace {

constexpr UINT kIconBits = 0xF0;

} // namespace

CHMT512App::CHMT512App(platform::SettingsStore* store) : m_pStore(store)
{
}

CHMT512App::~CHMT512App() = default;

BOOL CHMT512App::InitInstance(const QStringList& arguments)
{
    // Every box from here on, also those asked for by code without widgets, is the skinned box.
    m_messageBoxHook = std::make_unique<platform::ui::MessageBoxHook>();
    // Likewise every file dialog, also those of the preset files and the firmware update.
    m_fileDialogService = std::make_unique<platform::ui::QtFileDialogService>();

    // Only the splash flag of the command line has an effect, and no splash is ever shown.
    ParseCommandLine(m_cmdInfo, arguments);
    CSplashWnd::EnableSplashScreen(m_cmdInfo.m_bShowSplash);
    // No control container to enable, and POSIX sockets need no start-up.
    if (!InitATL(CommandLineText(arguments)))
        return FALSE;
    // Laid out for 96 dots per inch: the process runs without high-DPI scaling, with fonts and geometry in
    // pixels.

    m_profile = std::make_unique<CAppProfile>(m_pStore ? *m_pStore : platform::CurrentUserSettings(), g_strAppTitle);
    m_profile->SetRegistryKey(kRegistryKey);
    m_profile->LoadStdProfileSettings(kRecentFileCount);

    using Clock = std::chrono::steady_clock;
    g_liPerfFreq = std::int64_t(Clock::period::den / Clock::period::num);
    ClearGroupTables();
    InitData();
    InitDelayStep();
    CreateSharedDrawingObjects(); // the ten fonts and the dialog brush
    g_lcidSystem = platform::SystemLocaleId();
    g_nLanguage = LanguageOfLocale(g_lcidSystem);
    g_menuSpeakerType = platform::ui::LoadMenu(res::kMenuSpeakerTypeZh);

    m_pMainWnd = new CMainFrame;
    m_pMainWnd->setWindowIcon(QIcon(platform::ui::LoadSkin(kMainIconId)));
    OpenNewDocument();
    // The frame has no menu bar to remove.
    m_pMainWnd->show();
    if (CChildFrame* child = m_pMainWnd->GetActiveFrame())
        child->show();
    return TRUE;
}

CChildFrame* CHMT512App::OpenNewDocument()
{
    m_pDocument = std::make_unique<CHMT512Doc>();
    m_pDocument->OnNewDocument();
    CChildFrame* frame = m_pMainWnd->CreateChildFrame();
    CHMT512View::Services services;
    services.settings = m_pStore;
    services.pages = MakeViewPages();
    auto* view = new CHMT512View(*m_pDocument, std::move(services));
    frame->SetActiveView(view);
    view->OnInitialUpdate(CHMT512View::HiddenPages::AfterFirstPaint);
    return frame;
}

CMainFrame* CHMT512App::GetMainWnd() const
{
    return m_pMainWnd;
}

int CHMT512App::Run()
{
    m_nExitCode = QApplication::exec();
    return m_nExitCode;
}

int CHMT512App::ExitInstance()
{
    m_bATLInited = 0;
    delete m_pMainWnd.data();
    m_pDocument.reset();
    g_menuSpeakerType.reset();
    m_fileDialogService.reset();
    m_messageBoxHook.reset();
    return m_nExitCode;
}

BOOL CHMT512App::InitATL(const QString& commandLine)
{
    m_bATLInited = 1;
    if (FindRegistrationToken(commandLine) != RegistrationToken::None) {
        // Nothing is registered in this program: the token only ends start-up.
        m_bATLInited = 0;
        return FALSE;
    }
    return TRUE;
}

int CHMT512App::DoMessageBox(const QString& text, UINT type, int code)
{
    if ((type & kIconBits) == 0)
        qDebug("Warning: no icon specified for message box.");
    return platform::ui::DoMessageBox(text, type, code);
}

void CHMT512App::OnAppAbout()
{
    CAboutDlg about(m_pMainWnd);
    about.DoModal();
}
