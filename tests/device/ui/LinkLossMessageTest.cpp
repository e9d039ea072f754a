// The lost link's report of what it cut short, in the program's box in English, simplified and traditional
// Chinese: the whole text shows above the button. The pictures are saved for a reader.
#include "DialogTestSupport.h"

#include "device/sync/DeviceSync.h"
#include "platform/Locale.h"
#include "platform/ui/MessageBox.h"
#include "support/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <QLabel>

using platform::ui::CMessageBox;

TEST(LinkLossMessage, ACutTransferAndUnsentEditsShowWholeInEveryLanguage)
{
    struct Language {
        int language;
        int locale;
        const char* name;
    };
    constexpr Language kLanguages[] = {{0, platform::kLocaleEnglishUS, "en"},
                                       {1, platform::kLocaleChineseSimplified, "zh"},
                                       {2, platform::kLocaleChineseTaiwan, "zh-tw"}};
    struct Report {
        CDeviceSync::LinkLoss loss;
        const char* name;
    };
    const Report reports[] = {
        {{2, CDeviceSync::MutedTransfer{CDeviceSync::Transfer::AllPresets}, true}, "transfer"},
        {{2, std::nullopt, true}, "edits"},
    };
    for (const Language& l : kLanguages) {
        dialog_test::LanguageScope language(l.language);
        platform::OverrideSystemLocaleId(l.locale);
        for (const Report& r : reports) {
            SCOPED_TRACE(std::string(l.name) + " " + r.name);
            testing_support::RecordingMessageBox boxes;
            CDeviceSync::ShowLinkLoss(r.loss);
            ASSERT_EQ(boxes.Requests().size(), 1u);
            const platform::MessageBoxRequest request = boxes.Requests().front();
            EXPECT_LT(request.timeoutMs, 0) << "a caption code: the box stays until it is read";

            CMessageBox box(request.text, request.type, request.caption, request.timeoutMs);
            ASSERT_TRUE(box.Create());
            box.show();
            dialog_test::SaveShot(box, QStringLiteral("link-loss-%1-%2.png").arg(r.name, l.name));
            auto* text = qobject_cast<QLabel*>(box.GetDlgItem(CMessageBox::kTextId));
            ASSERT_NE(text, nullptr);
            EXPECT_GE(text->height(), text->heightForWidth(text->width()));
            EXPECT_GE(box.GetDlgItem(platform::IDOK)->y(), text->geometry().bottom());
            box.hide();
        }
    }
    platform::OverrideSystemLocaleId(std::nullopt);
}
