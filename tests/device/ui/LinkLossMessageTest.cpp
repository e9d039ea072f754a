// The lost link's report of what it cut short, a transfer the user stopped, and the next connect's notice that the
// sound is back or, where the settings cannot remove the transfer's mark, left to the user, in the program's box in English, simplified and traditional Chinese: the whole text shows above
// the button. The pictures are saved for a reader.
#include "DialogTestSupport.h"

#include "device/sync/DeviceSync.h"
#include "model/text/LocalText.h"
#include "platform/Locale.h"
#include "platform/ui/MessageBox.h"
#include "support/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <functional>

using platform::ui::CMessageBox;

// Runs each report through the recording box, then rebuilds the recorded request as a real box.
// For every language it checks that the label is tall enough for its wrapped text and that the OK
// button starts below that label.
TEST(LinkLossMessage, EveryReportOfACutTransferOrUnsentEditsShowsWholeInEveryLanguage)
{
    struct Language {
        int language;
        int locale;
        const char* name;
    };
    // Each language index is paired with a system locale, so the program's language global and any
    // locale-dependent text agree while that language is tested.
    constexpr Language kLanguages[] = {{0, platform::kLocaleEnglishUS, "en"},
                                       {1, platform::kLocaleChineseSimplified, "zh"},
                                       {2, platform::kLocaleChineseTaiwan, "zh-tw"}};
    struct Report {
        std::function<void()> show;
        const char* name;
    };
    // Wraps a LinkLoss value in a deferred call, so the same report can be shown again under each
    // language.
    const auto loss = [](CDeviceSync::LinkLoss l) { return [l] { CDeviceSync::ShowLinkLoss(l); }; };
    const CDeviceSync::MutedTransfer allPresets{CDeviceSync::Transfer::AllPresets};
    const CDeviceSync::MutedTransfer recall{CDeviceSync::Transfer::Recall, 2};
    const Report reports[] = {
        {loss({2, allPresets, true, false, false}), "transfer"},
        {loss({2, allPresets, false, false, false, false}), "transfer-mark-unsaved"},
        {loss({2, std::nullopt, true, false, false}), "edits"},
        {[&] {
             // Outside English, the firmware text goes through GetLocalText, so the current
             // locale's conversion applies to it as it would in the program.
             const QString firmware = g_nLanguage != 0 ? GetLocalText(QString::fromUtf8("设备异常 请更新固件!"))
                                                       : QStringLiteral("Please Update the Firmware!");
             CDeviceSync::ShowLinkLoss({2, recall, false, false, false}, firmware, 2001);
         },
         "recall-empty-replies"},
        {loss({2, allPresets, false, true, true}), "stopped"},
        {[&] { CDeviceSync::ShowSoundNotice({allPresets, true, false}); }, "sound-back"},
        {[&] { CDeviceSync::ShowSoundNotice({allPresets, true, true}); }, "sound-back-mark-kept"},
        {[&] { CDeviceSync::ShowSoundNotice({allPresets, false, true}); }, "sound-left-mark-kept"},
    };
    for (const Language& l : kLanguages) {
        dialog_test::LanguageScope language(l.language);
        platform::OverrideSystemLocaleId(l.locale);
        for (const Report& r : reports) {
            SCOPED_TRACE(std::string(l.name) + " " + r.name);
            testing_support::RecordingMessageBox boxes;
            r.show();
            // Exactly one box per report: a second box or none would mean the report was split or
            // dropped.
            ASSERT_EQ(boxes.Requests().size(), 1u);
            const platform::MessageBoxRequest request = boxes.Requests().front();
            EXPECT_LT(request.timeoutMs, 0) << "a caption code: the box stays until it is read";

            // The box is built from the recorded request alone, so what is drawn and measured is
            // exactly what the report asked for.
            CMessageBox box(request.text, request.type, request.caption, request.timeoutMs);
            ASSERT_TRUE(box.Create());
            box.show();
            dialog_test::SaveShot(box, QStringLiteral("link-loss-%1-%2.png").arg(r.name, l.name));
            auto* text = qobject_cast<QLabel*>(box.GetDlgItem(CMessageBox::kTextId));
            ASSERT_NE(text, nullptr);
            // heightForWidth gives the height the wrapped text needs at the label's actual width.
            // A smaller real height means some lines are cut off.
            EXPECT_GE(text->height(), text->heightForWidth(text->width()));
            // The button's top must not lie above the label's bottom edge, so no part of the text
            // is covered.
            EXPECT_GE(box.GetDlgItem(platform::IDOK)->y(), text->geometry().bottom());
            box.hide();
        }
    }
    // Clears the override, so later tests see the system locale again.
    platform::OverrideSystemLocaleId(std::nullopt);
}
