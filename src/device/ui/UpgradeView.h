#pragma once
// What the firmware update dialog needs of the main view: the update file, and the link services that close the
// link and reopen it in firmware-update mode. All of it runs on the GUI thread.
#include "device/firmware/UpData_Thread.h"

#include <QString>

class IUpgradeView : public IUpdateReconnect {
public:
    // The open-file dialog for the update file (kept in g_strUpgradeFile); 1 when a ".bin" file was chosen.
    virtual int ChooseUpdateFile() = 0;
    // Reads g_strUpgradeFile; 1 when it holds an image to send.
    virtual int LoadUpdateFile() = 0;
    // Stops the worker and closes the link when one is connected.
    virtual int CloseLinkForUpdate() = 0;
    // Lists the processor's present HID devices into g_arrHidPaths; returns their number.
    virtual int EnumHidDevices() = 0;
    // The link watchdog found the device's network reachable.
    virtual int IsNetReachable() const = 0;
    // Reopen the link in firmware-update mode: the queue emptied, g_bFirmwareMode set, the worker started.
    virtual int ConnectUsbForUpdate(const QString& path) = 0;
    virtual int ConnectNetForUpdate() = 0;
    // Closes the link, leaves firmware-update mode and reports the update as failed.
    virtual void CloseLinkOnUpdateCancel() = 0;
    // The update goes on under the exit question: an end it reaches meanwhile, success or failure, is held rather
    // than told under the question, and told once the question has closed. TellHeldUpdateEnd stops holding; true
    // when it told one.
    virtual void HoldUpdateEnd() = 0;
    virtual bool TellHeldUpdateEnd() = 0;
};
