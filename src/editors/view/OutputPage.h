#pragma once
// The output page as the main view drives it: a child of the view's page frame showing the current output.
#include "editors/view/HostedWindow.h"
#include "model/image/PresetImage.h"

#include <array>

class CKTV_Data;
class CKTV_OutData;
class IMainView;
class IOutputStrip;

class IOutputPage : public IHostedWindow {
public:
    virtual void SetView(IMainView* view) = 0;
    virtual void SetRecordTree(CKTV_Data* data) = 0;
    // The twelve output records.
    virtual void AttachData(const std::array<CKTV_OutData*, kOutputCount>& outputs) = 0;

    // Reloads the whole page; FALSE stops the view's full refresh.
    virtual BOOL RefreshAll() = 0;
    // Every control from the current output; the 31 bands with their mode buttons and curve; the crossover.
    virtual void RefreshChannel() = 0;
    virtual void RefreshBands() = 0;
    virtual void RefreshCrossover() = 0;
    virtual void ApplyLanguage() = 0;
    virtual void FocusFirstEdit() = 0;

    // Speaker-position buttons by speaker code.
    virtual void CheckSpeakerButton(int code, BOOL check) = 0;
    virtual void HideSpeakerButton(int code) = 0;
    virtual void ShowSpeakerButton(int code, BOOL check, int output) = 0;
    // Every button hidden, then each output's shown again (checked for the current output).
    virtual void ShowAllSpeakerButtons() = 0;

    // The output's on/off and polarity bytes, set when they differ.
    virtual void SetChannelOnOff(int channel, int on) = 0;
    virtual void SetChannelPolarity(int channel, int polarity) = 0;
    // Every enabled left/right pair reads the on/off byte of its source side (direction 0 left to right).
    virtual void ReadLRPairSources(int direction) = 0;
    // After a preset file or the default data was loaded: the left/right link mode made to agree with the
    // speaker codes.
    virtual void CheckLRLink() = 0;

    // The gain the page last showed for each output (600 = 0 dB); the view spreads a gain change over a link
    // group against it.
    virtual int StoredGain(int output) const = 0;
    virtual void SetStoredGain(int output, int gain) = 0;
    // The on/off button 1001's check (checked: the output is off).
    virtual void SetMuteCheck(BOOL muted) = 0;
    // The response graph redrawn whole, every output's curve included.
    virtual void RefreshGraph() = 0;

    // Linking: the page's own strips (window-less; they carry the joint-debug link masks), the members of
    // source's group switched off (mute) and back on around a copy, and source's values shown on the view's
    // strips of the outputs in mask.
    virtual IOutputStrip* PageStrip(int output) = 0;
    virtual void MuteGroupForCopy(int source, BOOL mute) = 0;
    virtual void ShowGroupOnStrips(int source, int mask) = 0;
};
