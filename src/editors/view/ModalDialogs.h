#pragma once
// The modal dialogs the main view opens from its menus and buttons. Each runner builds its dialog, runs it and
// destroys it before it returns; the view ignores the result. An entry is filled where its dialog joins the
// program (MakeViewPages); an empty entry opens nothing.
#include "platform/WinTypes.h"

#include <QString>

#include <functional>

class IMainView;
class IOutputStrip;

struct ModalDialogs {
    using Runner = std::function<int(IMainView& view)>;

    // Settings menu: the advanced input settings (given the view and its record tree) and the source volumes.
    Runner advancedInput;
    Runner sourceVolume;
    // The boot default source; no menu item offers it.
    Runner bootSource;
    // The device preset bank in mode 0 (load), 1 (save as) or 2 (delete), told whether a device is connected; no
    // menu item offers it.
    std::function<int(IMainView& view, BOOL connected, int mode)> presetBank;
    // The limiter and compressor dialog of the hidden system button, with the record tree.
    Runner limiter;
    // The parameter table, which nothing opens.
    Runner dataView;
    // The lock code entry in lock mode (0) or unlock mode (1): IDOK with the six characters typed in code; any
    // other end with reset raised when the user asked for the reset of the locked outputs.
    std::function<int(int mode, QString& code, BOOL& reset)> lockCode;
    // The six device preset slots in save mode (0) or load mode (1); its slot buttons call the view's preset
    // commands.
    std::function<int(IMainView& view, int mode)> presetSlots;
    // The name of device slot `slot` (1-6): IDOK with the name typed.
    std::function<int(int slot, QString& name)> presetName;
    // The "L/R Link" dialog of the link button: IDOK or IDCANCEL, which the view reads, and on IDOK the direction
    // chosen (0 left onto right, 1 right onto left).
    std::function<int(int& direction)> lrLink;
    // The joint debug settings of an output strip's link-group menu: create mode (a new group around the output)
    // or join mode, with the strip's joint-state flag and link mask.
    std::function<int(IMainView& view, IOutputStrip& strip, int output, int jointState, int linkMask, BOOL create)>
        jointDebug;
};
