#pragma once
// One of the twelve output strips above the page frame, as the main view drives it.
#include "editors/view/HostedWindow.h"

class CKTV_OutData;
class IMainView;

class IOutputStrip : public IHostedWindow {
public:
    // Its channel index, output record, view and link bit mask (1 shifted left by the channel index).
    virtual void SetChannel(int channel) = 0;
    virtual int GetChannel() const = 0;
    virtual void SetOutput(CKTV_OutData* output) = 0;
    virtual void SetView(IMainView* view) = 0;
    virtual void SetLinkMask(int mask) = 0;
    virtual int GetLinkMask() const = 0;

    // The background bitmap; the three further ids are ignored.
    virtual void SetBackground(UINT bitmap, UINT unused1 = 0, UINT unused2 = 0, UINT unused3 = 0) = 0;
    virtual void SetChannelButtonBitmaps(UINT normal, UINT hover, UINT down) = 0;
    virtual void SetChannelCheck(BOOL check) = 0;
    virtual BOOL GetChannelCheck() const = 0;
    // The highlighted skin of its speaker-type button.
    virtual void SetHighlight(BOOL highlight) = 0;
    // The speaker-type button's caption from the output's speaker code.
    virtual void ShowSpeakerType() = 0;
    // The speaker-type button takes clicks (disabled while left/right link mode is on).
    virtual void EnableSpeakerButton(BOOL enable) = 0;
    // The unit of its delay display (0 ms, 1 cm, 2 inch).
    virtual void SetDelayUnit(int unit) = 0;
    virtual void SetLanguageFlag(BOOL chinese) = 0;
    // Routing toggle k (1-16): its state and bitmaps.
    virtual void SetRoute(int k, int on) = 0;
    // The output's gain as its record reports it (0 while muted), kept by the strip.
    virtual void SetGain(WORD gain) = 0;
    // The output's delay, on/off byte and polarity, handed over with its gain by the link operations.
    virtual void ShowDelay(WORD delay) = 0;
    virtual void ShowOnOff(BYTE on) = 0;
    virtual void ShowPolarity(BYTE polarity) = 0;
    // The link button: its face for every state and its checked face.
    virtual void SetLinkButtonBitmaps(UINT face, UINT checkedFace) = 0;
    // The strip's own face of a link group (link value 1-12) in Chinese or English; 0 for any other value.
    virtual UINT GroupBitmap(int linkValue, BOOL chinese) const = 0;
    // The link button's check (checked: the output is in a link-button group) and its checked face.
    virtual void SetLinkCheck(BOOL check) = 0;
    virtual BOOL GetLinkCheck() const = 0;
    virtual void SetLinkCheckedBitmap(UINT face) = 0;
};
