#pragma once
// The program's message box: template 115, a centred text, one or two buttons whose captions follow the
// language and the button set, a caption chosen by a caption code, and a self-closing time-out.
//
// The time-out argument: a positive value closes the box that many milliseconds after its text is first drawn
// (2000 and 2001 also give the prompt and the warning title of the current language); -2 to -5 are caption codes
// (Chinese prompt, English prompt, Chinese warning, English warning) and never close the box; 0 is neither.
#include "platform/ui/SkinnedDialog.h"

#include <QString>

class QLabel;

namespace platform::ui {

class CMessageBox : public SkinnedDialog {
public:
    static constexpr std::uintptr_t kTimeoutTimer = 300;
    static constexpr UINT kTextId = 1001;

    // A box without parent, ready to run. The text and caption are copied.
    CMessageBox(const QString& text, UINT type, const QString& caption, int timeout);
    // A box with a parent and no content: SetMessage must follow.
    explicit CMessageBox(QWidget* parent);

    // The caption argument is ignored: such a box takes the application title.
    void SetMessage(const QString& text, UINT type, const QString& caption, int timeout);

    // The button code the box answers: 1 OK, 2 Cancel, 6 Yes, 7 No.
    int GetResult() const { return m_nResult; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(std::uintptr_t id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitText(QLabel& text);
    void SetButtonTexts();
    void ArrangeButtons();
    void CentreButton(UINT id);
    int ButtonSet() const;

    static constexpr int kUnbounded = 1 << 16;

    QString m_strText;
    UINT m_nType = 0;
    int m_nTimeout = 0;
    QString m_strCaption;
    int m_nResult = 0;
};

// The title that a time-out or caption code gives the box, or the caption itself when the code gives none.
QString MessageBoxCaption(int timeout, const QString& caption);

} // namespace platform::ui
