/*
 * Test doubles for the pages, strips and dialogs the view hosts. RecordingWindow adds a CallLog to
 * any interface and records Create, ShowWindow and MoveWindow. Each recorder either logs a call as
 * a string built by Call or keeps the argument in a public field that tests read back.
 * RecordingOutputPage also builds a real dialog on Create and mirrors show and move onto it.
 * RecordingDialogs hands the view a set of modal runners that log each run and answer code and
 * name prompts from scripted queues.
 */
#pragma once
// Recorders standing in for the pages, strips and dialogs the main view hosts: each logs the calls it gets, and
// the output page hosts a real window with an edit and a default button, so keys can be followed.
#include "device/link/DataProgress.h"
#include "editors/view/ViewPages.h"
#include "platform/MessageBoxService.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace view_test {

// Keeps calls in the order they arrived, so tests can check both how often and in what order the
// view called a recorder.
class CallLog {
public:
    void Log(std::string call) { calls.push_back(std::move(call)); }
    // Counts exact matches only, so "ShowWindow" never matches a logged "ShowWindow(5)".
    int Count(const std::string& call) const
    {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }
    // Index of the first call, or -1.
    int IndexOf(const std::string& call) const
    {
        // Tests compare two indexes to check order; -1 means the call never came.
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == call)
                return int(i);
        return -1;
    }
    std::vector<std::string> calls;
};

// Builds the logged form with no spaces: Call("SetChannelOnOff", 2, 1) gives
// "SetChannelOnOff(2,1)". Expected strings must be built the same way, and TRUE is logged as 1.
inline std::string Call(const char* name, long long a) { return std::string(name) + "(" + std::to_string(a) + ")"; }
inline std::string Call(const char* name, long long a, long long b)
{
    return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

// Window state shared by the recorders.
template <class Interface>
class RecordingWindow : public Interface, public CallLog {
public:
    // Runs in the base destructor, so the log is still readable but a derived recorder's own
    // fields are already destroyed.
    ~RecordingWindow() override
    {
        if (onDelete)
            onDelete();
    }
    BOOL Create(QWidget* parent) override
    {
        // Always succeeds, and keeps the parent so tests can check where the window was placed.
        Log("Create");
        createdParent = parent;
        return TRUE;
    }
    void ShowWindow(int showState) override
    {
        // Every show state except SW_HIDE counts as shown.
        shown = showState != SW_HIDE;
        Log(Call("ShowWindow", showState));
    }
    void MoveWindow(const QRect& r) override
    {
        rect = r;
        Log("MoveWindow");
    }
    QWidget* createdParent = nullptr;
    bool shown = false;
    QRect rect;
    // Run when the view deletes it, to look at the view at that moment.
    std::function<void()> onDelete;
};

class RecordingOutputPage : public RecordingWindow<IOutputPage> {
public:
    BOOL Create(QWidget* parent) override
    {
        RecordingWindow::Create(parent);
        // A real child window, so focus and keys can be followed. The QPointer fields become null
        // if the parent deletes it, which the later checks on window and edit guard against.
        window = new QDialog(parent);
        // Makes the dialog a widget inside the page frame, not a top-level window.
        window->setWindowFlags(Qt::Widget); // a child of the page frame, as a page's template makes it
        edit = new QLineEdit(window);
        defaultButton = new QPushButton(QStringLiteral("OK"), window);
        // The default button is pressed by a Return that reaches the dialog, and defaultPresses
        // counts each press.
        defaultButton->setDefault(true);
        // Moved below the edit, which sits at the origin, so the two do not overlap.
        defaultButton->move(0, 30);
        QObject::connect(defaultButton, &QPushButton::clicked, [this] { ++defaultPresses; });
        // Stays hidden until ShowWindow shows it.
        window->hide();
        return TRUE;
    }
    void ShowWindow(int showState) override
    {
        RecordingWindow::ShowWindow(showState);
        // Follows the shown flag the base has just set.
        if (window)
            window->setVisible(shown);
    }
    void MoveWindow(const QRect& r) override
    {
        RecordingWindow::MoveWindow(r);
        if (window)
            window->setGeometry(r);
    }
    void SetView(IMainView*) override { Log("SetView"); }
    void SetRecordTree(CKTV_Data*) override { Log("SetRecordTree"); }
    void AttachData(const std::array<CKTV_OutData*, kOutputCount>& outputs) override
    {
        attached = outputs;
        Log("AttachData");
    }
    BOOL RefreshAll() override
    {
        Log("RefreshAll");
        return refreshResult;
    }
    void RefreshChannel() override { Log("RefreshChannel"); }
    void RefreshBands() override { Log("RefreshBands"); }
    void RefreshCrossover() override { Log("RefreshCrossover"); }
    void ApplyLanguage() override { Log("ApplyLanguage"); }
    void FocusFirstEdit() override
    {
        Log("FocusFirstEdit");
        // Gives the real edit the focus, so tests can see where typed keys go.
        if (edit)
            edit->setFocus();
    }
    void CheckSpeakerButton(int code, BOOL check) override { Log(Call("CheckSpeakerButton", code, check)); }
    void HideSpeakerButton(int code) override { Log(Call("HideSpeakerButton", code)); }
    void ShowSpeakerButton(int code, BOOL check, int) override { Log(Call("ShowSpeakerButton", code, check)); }
    void ShowAllSpeakerButtons() override { Log("ShowAllSpeakerButtons"); }
    void SetChannelOnOff(int channel, int on) override { Log(Call("SetChannelOnOff", channel, on)); }
    void SetChannelPolarity(int channel, int polarity) override { Log(Call("SetChannelPolarity", channel, polarity)); }
    void ReadLRPairSources(int direction) override { Log(Call("ReadLRPairSources", direction)); }
    void CheckLRLink() override { Log("CheckLRLink"); }
    // Indexes without a check, so the output must be between 0 and kOutputCount-1.
    int StoredGain(int output) const override { return storedGains[std::size_t(output)]; }
    void SetStoredGain(int output, int gain) override { storedGains[std::size_t(output)] = gain; }
    void SetMuteCheck(BOOL muted) override { muteChecked = muted; }
    void RefreshGraph() override { Log("RefreshGraph"); }
    IOutputStrip* PageStrip(int output) override { return pageStrips[std::size_t(output)]; }
    void MuteGroupForCopy(int source, BOOL mute) override { Log(Call("MuteGroupForCopy", source, mute)); }
    void ShowGroupOnStrips(int source, int mask) override { Log(Call("ShowGroupOnStrips", source, mask)); }
    // Filled in by tests; every entry is null until then.
    std::array<IOutputStrip*, kOutputCount> pageStrips{};

    BOOL refreshResult = TRUE;
    std::array<int, kOutputCount> storedGains{};
    // BOOL is an int, so -1 means SetMuteCheck was never called. The other -1 values and the gain
    // of 0xFFFF below mean the same for their setters.
    BOOL muteChecked = -1;
    std::array<CKTV_OutData*, kOutputCount> attached{};
    QPointer<QDialog> window;
    QPointer<QLineEdit> edit;
    QPointer<QPushButton> defaultButton;
    int defaultPresses = 0;
};

class RecordingStrip : public RecordingWindow<IOutputStrip> {
public:
    void SetChannel(int c) override
    {
        channel = c;
        Log(Call("SetChannel", c));
    }
    void SetOutput(CKTV_OutData* o) override { output = o; }
    void SetView(IMainView*) override { Log("SetView"); }
    int GetChannel() const override { return channel; }
    void SetLinkMask(int mask) override { linkMask = mask; }
    int GetLinkMask() const override { return linkMask; }
    void SetBackground(UINT bitmap, UINT, UINT, UINT) override { background = bitmap; }
    void SetChannelButtonBitmaps(UINT n, UINT h, UINT d) override { channelFaces = {n, h, d}; }
    void SetChannelCheck(BOOL c) override { checked = c; }
    // Compared with TRUE, so the unset -1 reads as unchecked.
    BOOL GetChannelCheck() const override { return checked == TRUE; }
    void SetHighlight(BOOL h) override { highlighted = h; }
    void ShowSpeakerType() override { Log("ShowSpeakerType"); }
    void EnableSpeakerButton(BOOL enable) override { speakerEnabled = enable; }
    void SetDelayUnit(int unit) override { delayUnit = unit; }
    void SetLanguageFlag(BOOL chinese) override { languageFlag = chinese; }
    void SetRoute(int k, int on) override { Log(Call("SetRoute", k, on)); }
    void SetGain(WORD g) override { gain = g; }
    void ShowDelay(WORD d) override { Log(Call("ShowDelay", d)); }
    void ShowOnOff(BYTE on) override { Log(Call("ShowOnOff", on)); }
    void ShowPolarity(BYTE p) override { Log(Call("ShowPolarity", p)); }
    void SetLinkButtonBitmaps(UINT face, UINT checkedFace) override { linkFaces = {face, checkedFace}; }
    // Returns a different id for each language and link value: link 2 gives 5002 for Chinese and
    // 6002 otherwise, so a test can tell which one was asked for.
    UINT GroupBitmap(int linkValue, BOOL chinese) const override { return (chinese ? 5000 : 6000) + UINT(linkValue); }
    void SetLinkCheck(BOOL c) override { linkChecked = c; }
    BOOL GetLinkCheck() const override { return linkChecked; }
    // Replaces only the checked face, index 1, and keeps the plain face.
    void SetLinkCheckedBitmap(UINT face) override { linkFaces[1] = face; }

    int channel = -1;
    CKTV_OutData* output = nullptr;
    int linkMask = 0;
    UINT background = 0;
    std::array<UINT, 3> channelFaces{};
    std::array<UINT, 2> linkFaces{};
    BOOL checked = -1, highlighted = -1, languageFlag = -1, speakerEnabled = -1, linkChecked = FALSE;
    int delayUnit = -1;
    WORD gain = 0xFFFF;
};

class RecordingMixingPage : public RecordingWindow<IMixingPage> {
public:
    void SetView(IMainView*) override { Log("SetView"); }
    void SetRecordTree(CKTV_Data*) override { Log("SetRecordTree"); }
    void InitControls() override { Log("InitControls"); }
    BOOL RefreshChannel() override
    {
        Log("RefreshChannel");
        return refreshResult;
    }
    void ApplyLanguage() override { Log("ApplyLanguage"); }
    void LayoutForSource(int source) override { Log(Call("LayoutForSource", source)); }
    void ApplyDefaultMix(int output, int code) override { Log(Call("ApplyDefaultMix", output, code)); }
    void BeginChannelChange(int strip) override { Log(Call("BeginChannelChange", strip)); }
    void EndChannelChange(int strip) override { Log(Call("EndChannelChange", strip)); }
    BOOL refreshResult = TRUE;
};

class RecordingGainStrip : public RecordingWindow<IGainStrip> {
public:
    void SetView(IMainView*) override { Log("SetView"); }
    void SetRecordTree(CKTV_Data*) override { Log("SetRecordTree"); }
    void SetBackground(UINT bitmap) override { background = bitmap; }
    void SetListBitmaps(UINT n, UINT o) override { Log(Call("SetListBitmaps", n, o)); }
    void AddListString(const QString& text) override { listItems << text; }
    void SetListCurSel(int i) override { Log(Call("SetListCurSel", i)); }
    // Logged as "Channel(c,a)" and "Thumb(t,a)" rather than by method name; the other arguments
    // are dropped.
    void SetSliderChannelBitmaps(UINT c, UINT a, BOOL, COLORREF, int, int) override { Log(Call("Channel", c, a)); }
    void SetSliderThumbBitmaps(UINT t, UINT a, BOOL, COLORREF, int, int) override { Log(Call("Thumb", t, a)); }
    void SetSliderRange(int min, int max, BOOL) override { Log(Call("SetSliderRange", min, max)); }
    void SetStep(int s) override
    {
        step = s;
        Log(Call("SetStep", s));
    }
    int GetStep() const override { return step; }
    void SetMuteCheck(BOOL m) override { muted = m; }
    void RefreshEditLanguage() override { Log("RefreshEditLanguage"); }
    void ApplyLanguage() override { Log("ApplyLanguage"); }

    UINT background = 0;
    QStringList listItems;
    int step = -1;
    BOOL muted = -1;
};

class RecordingLockOverlay : public RecordingWindow<ILockOverlay> {};
class RecordingDataMonitor : public RecordingWindow<IDataMonitorDialog> {};

class RecordingBar : public IDataProgress {
public:
    void SetPos(int pos) override { last = pos; }
    // Atomic, so a test thread can read it while another thread sets it without a data race.
    std::atomic<int> last{-1};
};

class RecordingProgressDialog : public RecordingWindow<IProgressDialog> {
public:
    void ShowProgress(BOOL fromDialog) override { Log(Call("ShowProgress", fromDialog)); }
    void HideProgress() override { Log("HideProgress"); }
    void SetFactoryMode() override { Log("SetFactoryMode"); }
    void SetProgressRange(int upper) override { Log(Call("SetProgressRange", upper)); }
    void SetCoveredWindows(QWidget* a, QWidget* p) override { covered = {a, p}; }
    std::pair<QWidget*, QWidget*> covered{};
    // Returns the member bar, which lives as long as this dialog.
    IDataProgress* ProgressBar() override { return &bar; }
    RecordingBar bar;
};

// The modal dialogs the view opens through its runners: each run is logged by the runner's name.
class RecordingDialogs : public CallLog {
public:
    // Every runner captures this, so this object must outlive the returned set. The plain runners
    // always return 1.
    ModalDialogs Runners()
    {
        const auto runner = [this](const char* name) {
            return [this, name](IMainView&) {
                Log(name);
                return 1;
            };
        };
        ModalDialogs d;
        d.advancedInput = runner("advancedInput");
        d.sourceVolume = runner("sourceVolume");
        d.bootSource = runner("bootSource");
        d.limiter = runner("limiter");
        d.dataView = runner("dataView");
        // Logs both the connected flag and the mode.
        d.presetBank = [this](IMainView&, BOOL connected, int mode) {
            Log(Call("presetBank", connected, mode));
            return 1;
        };
        // Writes the next scripted code and reset flag through the references. Once the queue is
        // empty it returns IDCANCEL with an empty code and reset set to FALSE.
        d.lockCode = [this](int mode, QString& code, BOOL& reset) {
            Log(Call("lockCode", mode));
            const CodeAnswer answer = Next(codeAnswers, CodeAnswer{platform::IDCANCEL, {}, FALSE});
            code = answer.code;
            reset = answer.reset;
            return answer.result;
        };
        d.presetSlots = [this](IMainView& view, int mode) {
            Log(Call("presetSlots", mode));
            // Lets a test press slot buttons on the view while the dialog is "open"; the run still
            // ends with IDCANCEL.
            if (slotClicks)
                slotClicks(view, mode);
            return platform::IDCANCEL;
        };
        d.presetName = [this](int slot, QString& name) {
            Log(Call("presetName", slot));
            // Takes the next scripted answer, writes its name back through the reference and
            // returns its result; an empty queue gives IDCANCEL.
            const NameAnswer answer = Next(nameAnswers, NameAnswer{platform::IDCANCEL, {}});
            name = answer.name;
            return answer.result;
        };
        return d;
    }

    // The code and name entries take their scripted answers in turn; none left, they end cancelled.
    struct CodeAnswer {
        int result;
        QString code;
        BOOL reset;
    };
    struct NameAnswer {
        int result;
        QString name;
    };
    std::deque<CodeAnswer> codeAnswers;
    std::deque<NameAnswer> nameAnswers;
    // What the user does in the six-slot dialog: the slot buttons' calls to the view.
    std::function<void(IMainView& view, int mode)> slotClicks;

private:
    // Answers are used first in, first out, and each is removed once used; an empty queue returns
    // the given fallback and changes nothing.
    template <class Answer>
    static Answer Next(std::deque<Answer>& answers, Answer none)
    {
        if (answers.empty())
            return none;
        Answer next = answers.front();
        answers.pop_front();
        return next;
    }
};

} // namespace view_test
