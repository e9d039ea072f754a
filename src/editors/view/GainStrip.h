#pragma once
// The master-level strip in the view's title area, as the main view drives it.
#include "editors/view/HostedWindow.h"

#include <QString>

class CKTV_Data;
class IMainView;

class IGainStrip : public IHostedWindow {
public:
    virtual void SetView(IMainView* view) = 0;
    virtual void SetRecordTree(CKTV_Data* data) = 0;

    virtual void SetBackground(UINT bitmap) = 0;
    virtual void SetListBitmaps(UINT normal, UINT open) = 0;
    virtual void AddListString(const QString& text) = 0;
    virtual void SetListCurSel(int index) = 0;
    // Key colour 0xFF000000 takes the colour of pixel (x, y).
    virtual void SetSliderChannelBitmaps(UINT channel, UINT active, BOOL transparent, COLORREF key, int x, int y) = 0;
    virtual void SetSliderThumbBitmaps(UINT thumb, UINT active, BOOL transparent, COLORREF key, int x, int y) = 0;
    virtual void SetSliderRange(int min, int max, BOOL redraw) = 0;

    // The step 0-66 into the fader and the edit, posting nothing; the edit's value read back.
    virtual void SetStep(int step) = 0;
    virtual int GetStep() const = 0;
    // The mute button's check state (checked: muted).
    virtual void SetMuteCheck(BOOL muted) = 0;
    // Redisplays the level edit in the current language.
    virtual void RefreshEditLanguage() = 0;
    virtual void ApplyLanguage() = 0;
};
