// The device's stored presets through the main view against the device emulator: the Call and Save buttons open
// the six-slot dialog, whose slots load a preset, save the current one under a name (with its name rules) or
// delete one; and all of it refused while no device is online.
#include "LinkedViewFixture.h"
#include "OutputBlocks.h"

#include "app/view/ViewIds.h"
#include "app/view/ViewPageFactory.h"
#include "controls/ControlTestSupport.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "platform/AppTitle.h"
#include "platform/ui/ControlId.h"
#include "controls/edits/ChEnEdit.h"
#include "presets/ui/LoadSaveDlg.h"
#include "presets/ui/SaveDlg.h"
#include "support/WindowPicture.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <mutex>

using namespace view_test;
using emulator::Bytes;

namespace {

Bytes NameField(const char* name)
{
    // The name's bytes go at the start of a kPresetNameSize field with zeros after them. The name
    // must fit in the field.
    Bytes field(kPresetNameSize, 0);
    std::memcpy(field.data(), name, std::strlen(name));
    return field;
}
// The first kPresetNameSize bytes of an image, taken from a byte vector or from a raw image.
Bytes NameOf(const Bytes& image) { return Bytes(image.begin(), image.begin() + kPresetNameSize); }
Bytes NameOf(const std::uint8_t* image) { return Bytes(image, image + kPresetNameSize); }

// The fifth name is 14 bytes. "Concert Hall5" and "Concert Hall5Z" match its first 13 bytes and
// are refused as used, while "Concert Hall" (12 bytes, then a zero) is not.
const char* const kSlotNames[] = {"Slot one", "Slot two", "Slot three", "Slot four", "Concert Hall55", "Slot six"};

// Steps a user takes in the modal dialogs that open: each step waits until the active modal dialog is the one it
// wants, then acts on it. A step may open a nested dialog.
class ModalScript {
public:
    struct Step {
        std::function<bool(QWidget&)> ready;
        std::function<void(QWidget&)> act;
    };
    explicit ModalScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            // Nothing happens while no modal dialog is active, after the last step, or while the
            // active dialog is not the one the next step wants.
            if (!dialog || m_next >= m_steps.size() || !m_steps[m_next].ready(*dialog))
                return;
            // Acted on from a timer of its own: a timer is never run again inside its own handler, and a step's
            // nested dialog needs this one.
            QTimer::singleShot(0, dialog, [act = m_steps[m_next++].act, dialog] { act(*dialog); });
        });
        m_timer.start();
    }
    // True once every step has been scheduled. A script left waiting on a dialog that never opened
    // stays false.
    bool Done() const { return m_next == m_steps.size(); }

private:
    std::vector<Step> m_steps;
    // The index of the next step. It moves on as soon as a step is scheduled, so the same dialog
    // is never acted on twice.
    std::size_t m_next = 0;
    QTimer m_timer;
};

template <class Dialog>
bool Is(QWidget& w)
{
    return dynamic_cast<Dialog*>(&w) != nullptr;
}

void RightClick(QWidget& button)
{
    const QPointF at = button.rect().center();
    // The press and release are sent directly and handled before sendEvent returns. The release
    // carries no buttons still held.
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

class ViewDevicePresetsTest : public LinkedViewFixture {
protected:
    // The device's six slots named and filled with outputs of their own; slot `current` is its current preset. Then
    // the view connects and reads the names.
    bool ConnectToNamedSlots(int current, int locale = platform::kLocaleEnglishUS)
    {
        GiveTheDeviceNamedSlots(kSlotNames);
        // The emulator receives a frame carrying `current` in its first payload byte before the
        // view starts. The view then finds that slot current when it connects.
        emulator::WireFrame select{0xA1, 1, 0, 9, 52, 0, 0, Bytes(kItemSize, 0)};
        select.payload[0] = std::uint8_t(current);
        device.Receive(emulator::EncodeFrame(select));
        StartView(locale);
        // True only when the watchdog connect succeeds and the last slot's name has been read back
        // as "Slot six", which shows that the slot names arrived.
        return ConnectThroughWatchdog() && NameOf(PresetBankSlot(kPresetSlotCount)) == NameField("Slot six");
    }
};

} // namespace

TEST_F(ViewDevicePresetsTest, CallingASlotShowsItsNameBeforeItsDataArrivesAndMakesItTheCurrentPreset)
{
    ASSERT_TRUE(ConnectToNamedSlots(1));
    // Slot 3's outputs must differ from the current ones, or loading them could not be told from
    // doing nothing.
    ASSERT_NE(OutputBlocks(g_PresetImage), OutputBlocks(device.Image(3)));
    QString returned = QStringLiteral("unset"), shownAtOnce;
    int arrivedAtOnce = -1;
    // Stands in for a click in the slot dialog. It records the return value, the name shown and
    // g_bySys98Value right after LoadOrSaveDevicePreset returns, before any reply is handled.
    dialogs.slotClicks = [&](IMainView& v, int mode) {
        returned = v.LoadOrSaveDevicePreset(mode, 3);
        shownAtOnce = view->m_btnPresetName.GetWindowText();
        arrivedAtOnce = g_bySys98Value;
    };
    controls_test::Click(view->m_btnMemoryCall);
    // The Call button opens the slots in mode 1 (load). The Save test below shows Save opening
    // them in mode 0.
    EXPECT_EQ(dialogs.calls.back(), "presetSlots(1)");
    EXPECT_EQ(returned, QString());
    EXPECT_EQ(shownAtOnce, QStringLiteral("Slot three"));
    EXPECT_NE(arrivedAtOnce, 3) << "the name shows before the preset's notice";

    ASSERT_TRUE(WaitUntil([] { return g_bySys98Value == 3 && g_bTransferring == 0; }));
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(OutputBlocks(g_PresetImage), OutputBlocks(device.Image(3)));
    EXPECT_EQ(NameOf(g_PresetImage), NameField("Slot three"));
    // g_SystemBlock[kSysItem52] follows the device's current slot, here 3 after the load.
    EXPECT_EQ(g_SystemBlock[kSysItem52], 3);
    EXPECT_EQ(NameOf(device.Image(0)), NameField("Slot three")) << "the device's current data takes the name";
}

TEST_F(ViewDevicePresetsTest, SavingASlotStoresTheCurrentDataUnderTheTypedNameInTheDevicesSlot)
{
    ASSERT_TRUE(ConnectToNamedSlots(1));
    dialogs.nameAnswers.push_back({platform::IDOK, QStringLiteral("Stage")});
    QString returned;
    dialogs.slotClicks = [&](IMainView& v, int mode) { returned = v.LoadOrSaveDevicePreset(mode, 2); };
    controls_test::Click(view->m_btnMemorySave);
    // Saving opens the name entry for the clicked slot, 2, after the slots dialog.
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"presetSlots(0)", "presetName(2)"}));
    EXPECT_EQ(returned, QStringLiteral("Stage"));
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), QStringLiteral("Stage"));
    EXPECT_EQ(NameOf(PresetBankSlot(2)), NameField("Stage"));
    EXPECT_EQ(NameOf(g_PresetImage), NameField("Stage"));

    ASSERT_TRUE(WaitUntil([] { return g_bTransferring == 0; }));
    ASSERT_TRUE(Quiet());
    const Bytes slot2 = device.Image(2);
    EXPECT_EQ(NameOf(slot2), NameField("Stage"));
    EXPECT_EQ(OutputBlocks(slot2), OutputBlocks(g_PresetImage));
    // Slot 1 was the current preset at connect, yet slot 2 must not simply copy its outputs. It
    // gets the image's own data.
    EXPECT_NE(OutputBlocks(slot2), OutputBlocks(device.Image(1)));
}

TEST_F(ViewDevicePresetsTest, NamesThatAreEmptyBlankOrUsedInTheirFirst13BytesAreRefusedWithTheirMessages)
{
    struct Case {
        const char* typed;
        int result;
        int language;
        bool saved;
        const char* message;
        int caption; // the box's time-out or caption code
    };
    // The caption field holds 2000 for the empty-name box and -3 or -2 for English or Chinese
    // otherwise. The empty-name message is Chinese in both languages.
    const Case cases[] = {
        {"Stage", platform::IDCANCEL, 0, false, nullptr, 0},
        {"", platform::IDOK, 0, false, "请输入场景名!", 2000},
        {"", platform::IDOK, 1, false, "请输入场景名!", 2000},
        {"   ", platform::IDOK, 0, false, "The machine preset name can not be all spaces!", -3},
        {"   ", platform::IDOK, 1, false, "机器预置场景名不能全为空格!", -2},
        {"Concert Hall5", platform::IDOK, 0, false, "Have been the same machine preset name!", -3},
        {"Concert Hall5Z", platform::IDOK, 1, false, "已有相同的机器预置场景名!", -2},
        {"Concert Hall", platform::IDOK, 0, true, nullptr, 0},
        {"Slot two", platform::IDOK, 0, true, nullptr, 0},
    };
    ASSERT_TRUE(ConnectToNamedSlots(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.typed << "\" language " << c.language);
        {
            std::scoped_lock lock(g_csQueue);
            // Slot 2's name and the current name are put back every case, since a saved case
            // changes both.
            std::memcpy(PresetBankSlot(2), NameField("Slot two").data(), kPresetNameSize);
            std::memcpy(g_PresetImage, NameField("Current").data(), kPresetNameSize);
        }
        ASSERT_TRUE(Quiet());
        // The language is set only around the call and put back to 0 straight after, so a failed
        // check cannot leave it changed.
        g_nLanguage = c.language;
        const std::size_t framesBefore = device.ReceivedFrames().size();
        const std::size_t boxesBefore = boxes.Requests().size();
        dialogs.nameAnswers.push_back({c.result, QString::fromUtf8(c.typed)});

        const QString returned = view->LoadOrSaveDevicePreset(FALSE, 2);
        g_nLanguage = 0;
        EXPECT_EQ(returned, c.saved ? QString::fromUtf8(c.typed) : QString());
        const auto requests = boxes.Requests();
        ASSERT_EQ(requests.size() - boxesBefore, c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(requests.back().text, QString::fromUtf8(c.message));
            EXPECT_EQ(requests.back().timeoutMs, c.caption);
        }
        // A refused case must leave slot 2 named "Slot two" and the current name "Current". A
        // saved case must leave both as typed.
        const char* bankName = c.saved ? c.typed : "Slot two";
        EXPECT_EQ(NameOf(PresetBankSlot(2)), NameField(bankName));
        EXPECT_EQ(NameOf(g_PresetImage), NameField(c.saved ? c.typed : "Current"));
        ASSERT_TRUE(WaitUntil([] { return g_bTransferring == 0; }));
        ASSERT_TRUE(Quiet());
        if (c.saved)
            EXPECT_EQ(NameOf(device.Image(2)), NameField(c.typed));
        else
            EXPECT_EQ(WritesSince(framesBefore), 0);
    }
}

TEST_F(ViewDevicePresetsTest, DeletingAskedAndConfirmedBlanksTheSlotAndTheCurrentOneAlsoEndsTheCurrentPreset)
{
    struct Case {
        int slot;
        int answer;
        int language;
        BOOL returned;
        int currentAfter;
        const char* question;
    };
    // Slot 3 is declined. Slot 5, not the current slot, is deleted and 4 stays current. Deleting
    // 4, the current slot, sets current to 0 and marks the preset edited.
    const Case cases[] = {
        {3, platform::IDNO, 0, FALSE, 4, "Are you delete No.3 preset?"},
        {5, platform::IDYES, 1, TRUE, 4, "是否删除第5组场景?"},
        {4, platform::IDYES, 0, TRUE, 0, "Are you delete No.4 preset?"},
    };
    ASSERT_TRUE(ConnectToNamedSlots(4));
    ASSERT_EQ(g_SystemBlock[kSysItem52], 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        // Cleared each case, so only a deletion that ends the current preset sets it.
        g_bPresetEdited = 0;
        boxes.answer = c.answer;
        g_nLanguage = c.language;
        BOOL returned = -1;
        dialogs.slotClicks = [&](IMainView& v, int) { returned = v.DeleteDevicePreset(QString(), c.slot); };
        controls_test::Click(view->m_btnMemoryCall);
        g_nLanguage = 0;
        EXPECT_EQ(returned, c.returned);
        const auto question = boxes.Requests().back();
        EXPECT_EQ(question.text, QString::fromUtf8(c.question));
        EXPECT_EQ(question.type, platform::MB_YESNO);
        // The question box's caption code is -2 in Chinese and -3 in English, as in the name
        // checks.
        EXPECT_EQ(question.timeoutMs, c.language ? -2 : -3);

        ASSERT_TRUE(Quiet());
        const Bytes name = c.returned ? NameField("") : NameField(kSlotNames[c.slot - 1]);
        EXPECT_EQ(NameOf(PresetBankSlot(c.slot)), name);
        EXPECT_EQ(NameOf(device.Image(c.slot)), name);
        EXPECT_EQ(device.CurrentPreset(), c.currentAfter);
        EXPECT_EQ(g_SystemBlock[kSysItem52], c.currentAfter);
        EXPECT_EQ(g_bPresetEdited, c.currentAfter == 0 ? 1 : 0);
    }
}

TEST_F(ViewDevicePresetsTest, OfflineLoadSaveAndDeleteShowTheNotConnectedBoxChangeNothingAndDeleteAnswers0)
{
    StartView();
    ASSERT_EQ(g_bRecordChanges, 0);
    std::memcpy(PresetBankSlot(4), NameField("Kept").data(), kPresetNameSize);
    const Bytes image(g_PresetImage, g_PresetImage + kPresetImageSize);
    // The command queue's length is taken before the offline calls, to show that none of them
    // queues anything.
    const int queued = view->Link().m_Command.GetCount();
    const struct {
        const char* name;
        int language;
        std::function<bool()> act; // true when the command answered as refused
    } cases[] = {
        {"load", 0, [&] { return view->LoadOrSaveDevicePreset(TRUE, 4).isEmpty(); }},
        {"save", 1, [&] { return view->LoadOrSaveDevicePreset(FALSE, 4).isEmpty(); }},
        {"delete", 0, [&] { return view->DeleteDevicePreset(QStringLiteral("Kept"), 4) == FALSE; }},
    };
    dialogs.nameAnswers.push_back({platform::IDOK, QStringLiteral("Stage")});
    // Yes is ready as the answer, so that a delete reaching its question would go ahead. The
    // not-connected box must stop it first.
    boxes.answer = platform::IDYES;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_nLanguage = c.language;
        const std::size_t boxesBefore = boxes.Requests().size();
        EXPECT_TRUE(c.act());
        g_nLanguage = 0;
        const auto requests = boxes.Requests();
        ASSERT_EQ(requests.size(), boxesBefore + 1);
        EXPECT_EQ(requests.back().text, c.language ? QStringLiteral("未连接设备!") : QStringLiteral("Not connected to device!"));
        EXPECT_EQ(requests.back().caption, g_strAppTitle);
        EXPECT_EQ(NameOf(PresetBankSlot(4)), NameField("Kept"));
        EXPECT_EQ(Bytes(g_PresetImage, g_PresetImage + kPresetImageSize), image);
    }
    EXPECT_EQ(dialogs.nameAnswers.size(), 1u) << "the name entry never opened";
    EXPECT_EQ(view->Link().m_Command.GetCount(), queued) << "nothing queued";
}

TEST_F(ViewDevicePresetsTest, TheCallButtonsNoticeCodeOpensNoDialog)
{
    StartView();
    // A notice code other than BN_CLICKED on the Call button's command must not open the slots
    // dialog.
    platform::SendMessage(view->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(view_id::kMemoryCall, 1), 0);
    EXPECT_TRUE(dialogs.calls.empty());
    platform::SendMessage(view->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(view_id::kMemoryCall, BN_CLICKED), 0);
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"presetSlots(1)"}));
}

TEST_F(ViewDevicePresetsTest, TheProgramsSlotAndNameDialogsSaveLoadAndDeleteOnTheDeviceByMouseAndKeys)
{
    const struct {
        int locale;
        const char* suffix;
    } cases[] = {{platform::kLocaleEnglishUS, "en"}, {platform::kLocaleChineseSimplified, "zh"}};
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    const auto save = [](QWidget& w, const QString& shot) {
        EXPECT_TRUE(testing_support::WindowPicture(w).save(QString(VRQA_ARTIFACT_DIR) + "/" + shot));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // the language comes from the locale
        ASSERT_TRUE(ConnectToNamedSlots(1, c.locale));
        // The program's real slot and name dialogs replace the scripted ones, and ModalScript
        // drives them as real modal dialogs.
        const ModalDialogs program = MakeModalDialogs();
        view->m_pages.dialogs.presetSlots = program.presetSlots;
        view->m_pages.dialogs.presetName = program.presetName;
        boxes.answer = platform::IDYES;
        const QString suffix = QString::fromLatin1(c.suffix);

        // Save: slot 2 clicked, "Stage" typed into the name entry and confirmed; slot 5 deleted with a right click.
        QStringList captions;
        {
            ModalScript script({
                {Is<CLoadSaveDlg>,
                 [&](QWidget& w) {
                     save(w, "device_slots_save_" + suffix + ".png");
                     controls_test::Click(dynamic_cast<CLoadSaveDlg&>(w).SlotButton(2));
                 }},
                {Is<CSaveDlg>,
                 [&](QWidget& w) {
                     auto& entry = dynamic_cast<CSaveDlg&>(w);
                     QTest::keyClicks(entry.NameEdit(), QStringLiteral("Stage"));
                     save(w, "device_slot_name_" + suffix + ".png");
                     controls_test::Click(*platform::ui::FindControl(&w, platform::IDOK));
                 }},
                {Is<CLoadSaveDlg>,
                 [&](QWidget& w) {
                     auto& dialog = dynamic_cast<CLoadSaveDlg&>(w);
                     // The right click on slot 5 deletes it, confirmed by the Yes answer set
                     // above. Events are then handled so that the labels read below are up to
                     // date.
                     RightClick(dialog.SlotButton(5));
                     QCoreApplication::processEvents();
                     for (int slot = 1; slot <= kPresetSlotCount; ++slot)
                         captions << dialog.SlotButton(slot).GetWindowText();
                     save(w, "device_slots_after_save_" + suffix + ".png");
                     controls_test::Click(dialog.m_btnClose);
                 }},
            });
            controls_test::Click(view->m_btnMemorySave);
            EXPECT_TRUE(script.Done());
        }
        // captions holds slots 1 to kPresetSlotCount in order, so index 1 is slot 2 and index 4 is
        // slot 5.
        EXPECT_EQ(captions.value(1), QStringLiteral("Stage"));
        EXPECT_NE(captions.value(4), QString::fromLatin1(kSlotNames[4])) << "the deleted slot's own label";
        ASSERT_TRUE(WaitUntil([] { return g_bTransferring == 0; }));
        ASSERT_TRUE(Quiet());
        EXPECT_EQ(NameOf(device.Image(2)), NameField("Stage"));
        EXPECT_EQ(OutputBlocks(device.Image(2)), OutputBlocks(g_PresetImage));
        EXPECT_EQ(NameOf(device.Image(5)), NameField(""));

        // Load: slot 3 clicked.
        {
            ModalScript script({{Is<CLoadSaveDlg>, [&](QWidget& w) {
                                     auto& dialog = dynamic_cast<CLoadSaveDlg&>(w);
                                     controls_test::Click(dialog.SlotButton(3));
                                     save(w, "device_slots_load_" + suffix + ".png");
                                     controls_test::Click(dialog.m_btnClose);
                                 }}});
            controls_test::Click(view->m_btnMemoryCall);
            EXPECT_TRUE(script.Done());
        }
        ASSERT_TRUE(WaitUntil([] { return g_bySys98Value == 3 && g_bTransferring == 0; }));
        EXPECT_EQ(OutputBlocks(g_PresetImage), OutputBlocks(device.Image(3)));
        // Link threads are stopped first, then the view is dropped and the link globals reset, so
        // the next locale connects from the start.
        StopLinkThreads();
        view.reset();
        ResetLinkGlobals();
    }
}
