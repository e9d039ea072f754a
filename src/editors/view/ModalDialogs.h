#pragma once
// The modal dialogs the main view opens from its menus and buttons. Each runner builds its dialog, runs it and
// destroys it before it returns; the view ignores the result. An entry is filled where its dialog joins the
// program (MakeViewPages); an empty entry opens nothing.
#include "platform/WinTypes.h"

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
    // The "L/R Link" dialog of the link button: IDOK or IDCANCEL, which the view reads, and on IDOK the direction
    // chosen (0 left onto right, 1 right onto left).
    std::function<int(int& direction)> lrLink;
    // The joint debug settings of an output strip's link-group menu: create mode (a new group around the output)
    // or join mode, with the strip's joint-state flag and link mask.
    std::function<int(IMainView& view, IOutputStrip& strip, int output, int jointState, int linkMask, BOOL create)>
        jointDebug;
};
