#pragma once
// The one view of the program: the form that fills the child frame. It owns every control of the window, hosts
// the pages, strips and dialogs, owns the device link with its transports and sequences, keeps the settings, and
// switches the language. Everything here runs on the user-interface thread; the link's worker reports by posted
// messages.
#include "app/settings/RegistrySettings.h"
#include "controls/buttons/BitButton.h"
#include "controls/buttons/XPButton.h"
#include "controls/combo/ComBoxBtn.h"
#include "controls/progress/GradientProgressCtrl.h"
#include "controls/statics/FontStatic.h"
#include "controls/statics/Show_Link.h"
#include "controls/tabs/EnTabCtrl.h"
#include "device/firmware/FirmwareUpdate.h"
#include "device/link/DeviceLink.h"
#include "device/serial/SerialLink.h"
#include "device/sync/DeviceSync.h"
#include "device/sync/SyncView.h"
#include "device/sync/TreeSyncRecords.h"
#include "device/ui/UpgradeView.h"
#include "device/usb/UsbLink.h"
#include "editors/view/MainView.h"
#include "editors/view/ViewPages.h"
#include "platform/Rect.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SkinnedWindow.h"
#include "presets/JsonPresetFile.h"
#include "presets/PresetFileView.h"
#include "presets/PresetFiles.h"

#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class CHMT512Doc;
class IHidBackend;
class QKeyEvent;

namespace platform {
class SettingsStore;
}

class CHMT512View : public platform::ui::SkinnedWindow,
                    public IMainView,
                    public ISyncView,
                    public IUsbLinkOwner,
                    public IFirmwareView,
                    public IUpgradeView,
                    public IPresetFileView {
public:
    // What the view is built on; tests give their own. Null entries take the process's: hidapi and the current
    // user's settings.
    struct Services {
        IHidBackend* hid = nullptr;
        platform::SettingsStore* settings = nullptr;
        ViewPages pages;
    };

    CHMT512View(CHMT512Doc& document, Services services, QWidget* parent = nullptr);
    ~CHMT512View() override;

    // ---- Construction ----
    // The mixing page starts hidden: the start-up sets it up with everything else (Now), or leaves it for
    // FinishStartup once the window has first been painted, so that the window appears sooner.
    enum class HiddenPages { Now, AfterFirstPaint };
    void OnInitialUpdate(HiddenPages hidden = HiddenPages::Now);
    // Sets up what the start-up left: after the first paint, or at once when an input or a timer reaches the view
    // before then. Nothing the second time.
    void FinishStartup();
    void InitControls();
    void BindDocument();
    CHMT512Doc* GetDocument() const { return &m_document; }

    // ---- Language ----
    void ToggleLanguage(BOOL bToggle);
    void ApplyLanguage() override;

    // ---- Pages, painting, keys, preset name ----
    void SelectPage(int nPage, BOOL bSwitch);
    void RefreshPages() override;
    void RefreshGainStrip();
    // Returns TRUE when the key was handled here and goes no further (never a dialog's default button).
    BOOL PreTranslateMessage(QKeyEvent* event);
    void SetPresetName(const QString& name) override;
    void OnShowPresetName();
    void ShowPresetName() override;
    void ShowReceivedPresetName();
    // The first USB attempt: the USB opening, else only the network watchdog. Returns the watchdog start's result.
    int OnStartUsbLink();
    // The opening every USB connect uses: the device, an empty queue, the handshake and identity reads, the
    // worker and the watchdog. 1 when the device opened.
    int OpenUsbLink();
    void ApplyEditMode();
    void OnSettingChange(UINT flag);
    void OnSelchangeTabPages() {}

    // ---- Routines shared by the view's source files (start-up and the language step call them) ----
    // Every output gives up its speaker code in the allocation and on the output page.
    void ResetSpeakerButtons();
    // The records were loaded anew: a value of theirs outside a control's range may be asked about once.
    void UpdateAfterLoad() override;
    void UpdateSwitchControls() override {}
    void NotifySourceChanged() override {}

    // ---- Menus: the preset and settings popups and their items (each choice runs its handler once) ----
    void OnPresetMenuButton();
    void OnSettingsMenuButton();
    void OnLoadPcPresetFile();
    void OnSavePcPresetFile();
    void OnLoadAllPresets();
    void OnSaveAllPresets();
    void OnLanguageItem();
    void OnAdvancedSettings();
    void OnFirmwareUpdate();
    void OnSourceVolumes();
    void OnFactorySettings();
    void OnHelp();
    void OnAbout();
    // Items the view removes from its popups; nothing reaches their handlers.
    void OnLoadMachinePreset();
    void OnSaveMachinePreset();
    void OnDeleteMachinePreset();
    void OnPlayerVolume();
    void OnBootSource();

    // ---- Window chrome: preset groups, pages, the mixer/EQ toggles, minimise, close, the window drag ----
    // Without change: clears the current group's button; with change to another group: makes it current.
    void SetPresetGroup(int group, BOOL change);
    // The group buttons (hidden): selects the group and sends the whole group table.
    void OnPresetGroup(int group);
    // The page buttons (hidden): selects the page unless it is current.
    void OnPageButton(int page);
    void OnShowPage2();
    // The lock overlay while the lock button is checked, else the mixing page (mixer) or the output page.
    void ShowMixerOrPage(int unused, BOOL mixer);
    void OnMixerEqButton();
    // The hidden toggle: switches the two pages without regard to the lock.
    void OnMixToggle();
    void OnSystemButton();
    // The parameter table; nothing calls it.
    void OpenDataView();
    void OnMinimize();
    // The main window closes, which ends the link first (closeEvent).
    void OnCloseButton();
    // The teardown and the watchdog's stop, when the view goes.
    void OnDestroy();

    // ---- Device link ----
    int ConnectUsb() { return m_usb.ConnectUsb(); }
    int StartIoThread(int unused = 0);
    int StopIoThread(BOOL bFull);
    void ReadSystemData(int full) { m_sync.ReadSystemData(full); }
    void RegisterHidNotification() { m_usb.RegisterHidNotification(); }
    void ResetUsbRegistryKey() { m_usb.ResetUsbRegistryKey(); }
    void DeleteUsbPathValue() { m_usb.DeleteUsbPathValue(); }
    void CreateUsbRegistryKey() { m_usb.CreateUsbRegistryKey(); }
    CDeviceLink& Link() { return m_link; }
    CDeviceSync& Sync() { return m_sync; }
    CUsbLink& Usb() { return m_usb; }

    // ---- Connection management: opening and closing the link on the user's and the worker's reports ----
    void OnConnectButton();
    int ToggleConnection() override;
    void OnSelectUsbDevice(UINT id);
    void OnLinkMenuUsb();
    void OnLinkMenuNetwork();
    int ConnectNet();
    int ReconnectNet();
    int ConnectSerial();
    int ConnectByLinkType();
    int ReopenUsb();
    // Each close runs after a full stop of the worker.
    int CloseUsbLink();
    int CloseNetLink();
    int CloseSerialLink();
    void CloseByLinkType();
    // A connected link closed without the pause CloseLink leaves: the worker stopped, then the transport closed.
    void StopAndCloseLink();
    void ShowConnectionState(BOOL connected);
    void ShowLinkFailure();
    // The program's box with the OK button, closing itself: 2000 prompt caption, 2001 warning caption.
    int TimedMessageBox(const QString& text, int ms);
    // The popup of the connect button while it shows (null otherwise).
    QMenu* ConnectPopup() const { return m_pConnectPopup; }
    void OnLinkLost();
    void OnDevEmptyReply();
    // A link that ended on its own (lost, empty replies): the worker stopped, the link closed and what it cut
    // short told under the headline (empty: the connection failure of the link type, in a box of `ms`).
    void CloseAsLost(const QString& headline, int ms);
    // An update cut short on a connected link: the worker stopped, update mode left, the update dialog's line
    // set to the failure, the link closed. Returns the failure's words.
    QString CloseFailedUpdate();
    // The user's disconnect or close while a transfer holds the device muted: the transfer's frames still queued
    // are dropped, the device gets its closing unmute, the link is closed and the user told. False when no such
    // transfer runs (nothing is done).
    bool StopMutedTransfer();
    void OnNetReachable();
    void OnStopNetWatchdog();
    void OnDevCommandDone();
    void OnDevFirmwareDone(LPARAM code);
    // Tells how the update ended, or holds the telling while the update dialog's exit question is open: a box
    // under the question would go unseen.
    void TellUpdateEnd(std::function<void()> tell);
    void OnFirmwareFailed();
    void OnDevRestartResult(LPARAM result);
    void OnUsbReconnect();
    void OnNetReconnect();

    // ---- Device notifications and the busy guard ----
    void OnPresetReceived(WPARAM preset);
    void OnAllPresetsReceived();
    void OnOutputMapReceived(WPARAM which);
    void OnSystemDataReceived();
    void OnReloadEffect();
    void ApplyLoadedSpeakerTypes(BOOL keepLink) override;
    void ApplySpeakerTypesToRecords();
    // A preset arrived: its lock marker decides the lock; locked output data is unscrambled and its code taken.
    void ReceiveLockRecord();
    // The pages refreshed from a preset the device sent; a refresh that a Yes to the data-exception question
    // stopped is made again, held to the controls' ranges. Nothing is written to the device.
    void RefreshReceivedPreset();
    // After every load of the records and every link change: link groups rebuilt and the left/right link taken
    // from the image's lock record. The two call each other at most once (the mode flag is set first).
    void ApplyLRLinkState() override;
    // Link mode on: the strips' speaker-type buttons disabled and an output with a position selected; off: the
    // buttons enabled and the link state applied.
    void ApplyLinkModeToStrips();

    // ---- Input source selection and system switches ----
    void SelectInputSource(int code, BOOL send) override;
    void ShowMixerSource(int code, BOOL unused = FALSE);
    void OnDropListSelect(UINT id);
    void OnPlayTypeButton();
    void OnBridgeButton();

    // ---- Settings ----
    int LoadPcFilePath(int kind) { return m_settings.LoadPcFilePath(kind); }
    int SavePcFilePath(int kind) { return m_settings.SavePcFilePath(kind); }
    int LoadDspMcuSettings() { return m_settings.LoadDspMcuSettings(); }
    int SaveDspMcuSettings() override { return m_settings.SaveDspMcuSettings(); }
    int LoadLineSet() { return m_settings.LoadLineSet(); }
    int SaveLineSet() override { return m_settings.SaveLineSet(); }
    CRegistrySettings& Settings() { return m_settings; }

    // ---- Preset files: one-preset and all-presets files, the default data, the output map ----
    // The first three and ChooseAllPresetsFile forward to the Do... bodies of m_PresetFiles.
    BOOL SavePresetFile();
    BOOL LoadPresetFile();
    BOOL LoadAllPresetsFile();
    // Writes the all-presets file chosen before the device's slots were read, once they have arrived.
    BOOL WriteAllPresetsFile();
    void ShowLoadedPresetName();
    void LoadDefaultData();
    void WriteDefaultDataFile();
    BOOL SaveOutputMapFile();
    BOOL LoadOutputMapFile();
    // IPresetFileView
    QString PcFileFolder(int kind) override;
    void RememberPcFileFolder(int kind, const QString& folder) override;
    void CheckLRLink() override;
    void ShowPresetNameButton(const QString& text, BOOL checked) override;

    // ---- IMainView ----
    platform::Hwnd ViewHwnd() const override { return GetSafeHwnd(); }
    CKTV_Data* RecordTree() const override { return m_pData; }
    void ReadPreset(int slot) override { m_sync.ReadPreset(slot); }
    void SendPreset(int slot, BOOL fromDocument) override { m_sync.SendPreset(slot, fromDocument); }
    void SendCurrentPresetDeleted(int slot) override { m_sync.SendCurrentPresetDeleted(slot); }
    void SetPresetBankDialog(QWidget* dialog) override;
    void SetAdvancedSettingDialog(QWidget* dialog) override;
    BOOL IsConnected() const override { return m_link.IsConnected(); }
    void HideProgress() override
    {
        if (m_pages.progress)
            m_pages.progress->HideProgress();
    }
    void SyncLinkButtons(int channel, int group) override;
    void CopyOutputChannel(int from, int to) override;
    void PasteOutputChannel(int from, int to) override;
    void ApplyDefaultMix(int output, int code) override;
    IOutputStrip* OutputStrip(int output) const override;
    IOutputPage* OutputPage() const override { return m_pages.output.get(); }
    IMixingPage* MixingPage() const override { return m_pages.mixing.get(); }
    CLinkGroupSlots& LinkGroupSlots() override;
    void RedrawStripArea() override;
    void OpenJointDebugDialog(IOutputStrip& strip, int output, int jointState, int linkMask, BOOL create) override;
    void ResetOutputEQFrequencies() override;
    void ResetOutputEQ(int channel) override;
    void ResetInputEQFrequencies(int input) override;
    void NotifyParamEdited() override;
    void SetSystemDataPending(BOOL pending) override;
    void SetSourceSetPending(BOOL pending) override;
    void SendSystemCommand(int subCommand, int argument) override;
    void SendMusicInput(int input) override { m_sync.SendMusicInput(input); }
    void DrainViewMessages() override;
    void FocusOutputPageEdit(UINT id) override;
    void SendOutputChannel(int output) override { m_sync.SendOutputChannel(output); }
    void SendOutputChannelNoLock(int output) override { m_sync.SendOutputChannelNoLock(output); }
    void SendSpeakerTypes(int output, int mode) override { m_sync.SendSpeakerTypes(output, mode); }
    void QueueRequestedFrame(const FrameRequest& request) override;

    // ---- Output selection and the strips' notices ----
    void OnSelectOutChannel(int output);
    void OnMixSelectChannel(int output);
    void OnSetSpeakerType(int output, int code);
    void OnOutGainChanged(int output, int gain);
    void OnOutGroupMute(int output, int on);
    void OnOutPolarity(int output, int polarity);
    // A routing toggle of a strip changed: the mix levels stay as the mixing page set them.
    void OnRouteToggle(int toggle, int output, int state);
    // `notice` packs {output, source} as MixLevelNotice does.
    void OnMixLevelChanged(WPARAM notice, int level);
    void OnGainStepChanged();
    void OnApplyDefaultMix(int output, int code);
    // The delay unit (0 ms, 1 cm, 2 inch) on the twelve strips; the first two arguments are not read.
    void SetStripsDelayUnit(int unused1, int unused2, int unit);

    // ---- Linking: link groups marked on the strips, left/right pairs ----
    void OnLinkButton();
    // Every enabled left/right pair joins its source's link group and takes its equaliser (direction 0: left
    // onto right). TRUE when any pair was applied.
    BOOL LinkLRPairs(int direction);
    // The other members of the output's link group checked (or no longer) on the strips and speaker buttons.
    void MarkLinkedOutputs(int output);
    void UnmarkLinkedOutputs(int output);
    // The current output's link group reset to ISO band frequencies under one hold of g_csQueue.
    void DoResetOutputEQFrequencies();

    // ---- Device lock: set and removed with a code, locked outputs reset, the state of received data ----
    // The hidden lock button: locks when it is unchecked, else unlocks.
    void OnLockButton();
    void LockOrUnlock(BOOL bLock);
    // After a preset file was loaded: the overlay or the pages by g_bDataLocked.
    void OnShowLockState();

    // ---- Device presets: the six stored slots loaded, saved under a name and deleted ----
    void OnMemoryCall();
    void OnMemorySave();
    void OnMemoryCallNotice();
    QString LoadOrSaveDevicePreset(BOOL bLoad, int nSlot) override;
    BOOL DeleteDevicePreset(const QString& name, int nSlot) override;

    // ---- Output-map reset ----
    // Asks whether to empty the speaker map or restore the default one, applies it and ends left/right linking.
    void OnResetMap();

    // ---- ISyncView ----
    void SetViewProgressRange(int upper) override;
    void StartBusyTimer() override;
    void SetDataProgressRange(int upper) override;
    void SetProgressFactoryMode() override;
    void ShowProgress(int fromDialog) override;
    void CloseLink() override;
    void LayoutMixingForSource(int source) override;
    int ChooseAllPresetsFile() override;

    // ---- IUsbLinkOwner ----
    int ConnectUsbPath(const QString& path) override;
    void CloseLinkForRemoval() override;
    void ShowUsbLinkFailure() override;
    bool UpdateRunning() const override;
    int CurrentUpdateCode() const override;
    void ClearNetReconnects() override;

    // ---- IFirmwareView ----
    QString FirmwareFolder() const override { return m_settings.m_szHexPath; }
    void SetFirmwareFolder(const QString& folder) override { m_settings.m_szHexPath = folder; }

    // ---- IUpgradeView: the update dialog's link services ----
    int ChooseUpdateFile() override { return m_firmware.ChooseUpdateFile(); }
    int LoadUpdateFile() override { return m_firmware.LoadUpdateFile(); }
    int CloseLinkForUpdate() override;
    int EnumHidDevices() override;
    int IsNetReachable() const override { return m_link.m_NetSocket.IsReachable(); }
    int ConnectUsbForUpdate(const QString& path) override;
    int ConnectNetForUpdate() override;
    int UpdateReconnectStep(BOOL bKeepTrying) override;
    void CloseLinkOnUpdateCancel() override;
    void HoldUpdateEnd() override { m_bHoldUpdateEnd = true; }
    bool TellHeldUpdateEnd() override;
    CFirmwareUpdate& Firmware() { return m_firmware; }

    // ---- Members ----
    CBitButton m_btnPlayType;
    CComBoxBtn m_cbMixerSource;
    CBitButton m_btnMemorySave;
    CBitButton m_btnMemoryCall;
    CBitButton m_btnLock;
    CBitButton m_btnMixToggle;
    CShow_Link m_stcLinkStatus;
    CBitButton m_btnMinimize;
    CBitButton m_btnClose;
    CBitButton m_btnPresetName;
    CBitButton m_btnPageOutput;
    CBitButton m_btnPageInput;
    CBitButton m_btnPageVolume;
    CXPButton m_btnGroup3, m_btnGroup2, m_btnGroup1, m_btnGroup0;
    QLineEdit* m_editPresetName = nullptr;
    CXPButton m_btnPresetMenu;
    CXPButton m_btnSystem;
    CXPButton m_btnReport;
    CXPButton m_btnSettingsMenu;
    CXPButton m_btnConnect;
    CGradientProgressCtrl m_progress;
    CEnTabCtrl m_tabPages;
    CComBoxBtn m_cbInputSource;
    CBitButton m_btnMixerEq;
    CBitButton m_btnResetMap;
    CBitButton m_btnLink;
    CBitButton m_btnBridge;

    std::unique_ptr<QMenu> m_menuPreset, m_menuSettings, m_menuLink;
    std::array<CRect, kOutputCount> m_rcStrip;
    CRect m_rcStripArea;
    CRect m_rcClient;
    int m_bDragging = 0;
    bool m_bHoldUpdateEnd = false; // the update dialog's exit question is open
    std::function<void()> m_heldUpdateEnd;
    QPoint m_ptDragStart;
    QFont m_fontName;
    platform::ui::CMsgBox m_MsgBox;
    CKTV_Data* m_pData = nullptr;
    QString m_szCurDir;

    // Hosted pages, strips and dialogs; a null entry has no window yet.
    ViewPages m_pages;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(std::uintptr_t id);
    void paintEvent(QPaintEvent* event) override; // OnPaint; nothing is erased first
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window closing, by whatever means: a transfer holding the device muted is stopped and the sound given
    // back, then the teardown.
    void closeEvent(QCloseEvent* event) override;

private:
    // A control of a page another page covers, or of a hidden strip: it takes no key and gives any focus it is
    // handed to the view.
    bool IsOutOfSight(const QWidget* w) const;
    void TakeFocusFromOutOfSight();

    void BindControls();
    void CreatePages();
    void CreateHostedPage(IHostedWindow& page);
    void SetUpMixingPage();
    void SetUpGainStrip();
    void CreateStrips();
    void LoadMenus();
    void ApplyDefaultSpeakerTypes();
    void ApplyMenuTexts(int language, int locale);
    void ApplyStripLanguage(int language);
    QPixmap Background() const;

    // Message and command routing of the connection, notification and source handlers; true when handled.
    bool OnLinkMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool OnLinkCommand(UINT id);
    bool OnSourceMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnMenuCommand(UINT id);
    bool OnWindowCommand(UINT id);
    bool OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnPresetSlotCommand(UINT id, WORD code);
    // The popup at the button's left edge, 2 pixels below it; the view gets the chosen command.
    void TrackViewPopup(QMenu& menu, QWidget& button);
    void RunPresetBank(int mode);
    CXPButton* GroupButton(int group);
    // The worker stopped first (its replies drive the progress bar), then the link dialogs deleted and the USB
    // path value removed.
    void TearDown();
    void DeleteTransferDialogs();
    bool OnChannelMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnBusyTimers(std::uintptr_t id);
    // The output's record stored into the image and queued whole; the caller holds g_csQueue.
    void QueueWholeOutputRecord(int output);
    // The twelve strips' speaker-type buttons enabled or not; each strip's channel check and highlight.
    void EnableSpeakerButtons(BOOL enable);
    void MarkStrip(int output, BOOL mark);
    // Only the current output's strip marked.
    void UnmarkOtherStrips();
    // The empty or the default speaker map applied to every output, its pages and strips, and queued.
    void ApplySpeakerMap(bool useDefaults);
    // The left/right flag of output 0's lock record in the image; the record marked changed so the change pump
    // sends it.
    static void SetImageLRLinkFlag(int linked);
    void MarkLockRecordChanged();
    // Left/right linking off after the map changed: flag, mode, button, link groups and strips.
    void EndLRLinking();
    void ShowConnectMenu(QMenu& menu);
    void OpenUsbLinkSteps();
    // Makes a path not held by another program the current one and opens it.
    bool OpenFreeUsbPath(const QString& path);
    // The code entry in lock (0) or unlock (1) mode; IDCANCEL when the program has none.
    int RunLockCodeEntry(int mode, QString& code, BOOL& reset);
    void SetLock(const QString& code);
    // False, with the mismatch box shown, when the code is not the lock code.
    bool RemoveLock(const QString& code);
    // The twelve outputs back to the factory blocks, unlocked, and sent.
    void ResetLockedOutputs();
    // A box with the prompt title: the Chinese text (localised) in Chinese, else the English one.
    int PromptBox(const QString& zh, const QString& en, unsigned type = 0);
    // Pages by the lock state: the overlay when locked, else one of the output and mixing pages by the toggle.
    void ShowPagesByLockState();
    // The text in the firmware update's status line, when one is open.
    static void ShowInUpdateStatus(const QString& text);

    // Pages' refusals of out-of-range values (a Yes to the data-exception question), counted.
    int m_nRangeRefusals = 0;
    // The mixing page held back until FinishStartup; the view sees no mixing page until then.
    std::unique_ptr<IMixingPage> m_pendingMixing;
    QMenu* m_pConnectPopup = nullptr;
    // The open preset bank dialog, covered by the progress dialog during transfers, and the open advanced
    // setting dialog, covered in its factory mode.
    QPointer<QWidget> m_pProgramDlg;
    QPointer<QWidget> m_pAdvSetDlg;
    void UpdateCoveredWindows();

    CHMT512Doc& m_document;
    TreeSyncRecords m_syncRecords;
    IHidBackend& m_hid;
    platform::SettingsStore& m_store;
    CRegistrySettings m_settings;

    // The device link, its sequences and transports. The worker is stopped before any of them goes.
    CDeviceLink m_link;
    CDeviceSync m_sync;
    CUsbLink m_usb;
    CSerialLink m_serial;
    CFirmwareUpdate m_firmware;

    // The preset-file codec and commands; they send through m_sync, so they come after it.
    CJsonPresetFile m_JsonFile;
    CPresetFiles m_PresetFiles{*this, m_JsonFile, m_document, m_sync};
};
