#pragma once
// The program's fixed texts: model and machine names, the link and EQ questions in both languages.
#include <QString>

extern const QString g_strMachineType;
extern const QString g_strModelName;
extern const QString g_strPanelPassword;
extern const QString g_strNotConnectedZh, g_strNotConnectedEn;
extern const QString g_strConnectedZh, g_strConnectedEn;
extern const QString g_strUsbFailZh, g_strUsbFailEn;
extern const QString g_strWifiFailZh, g_strWifiFailEn;
// What a link's end cut short: a muted transfer (its name in %1, what it may have left in %2, then the device's
// sound) and edits the device did not acknowledge; and the next connect's notice that the sound is back.
extern const QString g_strTransferInterruptedZh, g_strTransferInterruptedEn;
extern const QString g_strTransferStoppedZh, g_strTransferStoppedEn;
extern const QString g_strPresetsPartlyWrittenZh, g_strPresetsPartlyWrittenEn;
extern const QString g_strPresetPartlyRecalledZh, g_strPresetPartlyRecalledEn; // %1 the slot
extern const QString g_strMutedUntilConnectZh, g_strMutedUntilConnectEn;
// The same when the settings could not keep the mute's mark: only this run's next connect gives the sound back.
extern const QString g_strMutedThisRunZh, g_strMutedThisRunEn;
extern const QString g_strSoundBackZh, g_strSoundBackEn;
extern const QString g_strMuteLiftedZh, g_strMuteLiftedEn; // %1 the transfer
// Added to that notice when the settings cannot remove the transfer's mark.
extern const QString g_strMarkKeptZh, g_strMarkKeptEn;
// A connect that finds a mark the settings cannot remove, with the device muted: it leaves the sound to the user.
extern const QString g_strMuteLeftZh, g_strMuteLeftEn; // %1 the transfer
extern const QString g_strSendingAllPresetsZh, g_strSendingAllPresetsEn;
extern const QString g_strSendingPresetZh, g_strSendingPresetEn;
extern const QString g_strRecallingPresetZh, g_strRecallingPresetEn; // %1 the slot
extern const QString g_strSendingChannelZh, g_strSendingChannelEn;
extern const QString g_strUnsentEditsZh, g_strUnsentEditsEn;
extern const QString g_strWifiResetOkZh, g_strWifiResetOkEn;
extern const QString g_strWifiResetFailZh, g_strWifiResetFailEn;
extern const QString g_strAskRestoreEqZh, g_strAskRestoreEqEn;
extern const QString g_strAskBypassEqZh, g_strAskBypassEqEn;
extern const QString g_strAskResetEqZh, g_strAskResetEqEn;
extern const QString g_strAskPeqToGeqZh, g_strAskPeqToGeqEn;
extern const QString g_strAskGeqToPeqZh, g_strAskGeqToPeqEn;
extern const QString g_strWifiText;
extern const QString g_strSoftwareVersion1, g_strSoftwareVersion2;
extern const QString g_strCustomName;
