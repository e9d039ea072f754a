/*
 * Holds the program's fixed user-facing texts as constant QStrings built once at start-up, most of
 * them as Chinese and English twins. Chinese texts come from UTF-8 literals through
 * QString::fromUtf8, English ones from QStringLiteral. Several carry %1 or %2 placeholders for
 * QString::arg, and some contain a newline that splits the message into two lines.
 */
#include "model/text/ProgramTexts.h"

// Machine type and model name share one value.
const QString g_strMachineType = QStringLiteral("VRQA730");
const QString g_strModelName = QStringLiteral("VRQA730");
const QString g_strPanelPassword = QStringLiteral("mh4072");
// Connection state labels, one twin for not connected and one for connected.
const QString g_strNotConnectedZh = QString::fromUtf8("未连接设备");
const QString g_strNotConnectedEn = QStringLiteral("Not connected devices");
const QString g_strConnectedZh = QString::fromUtf8("已连接设备");
const QString g_strConnectedEn = QStringLiteral("Connected device");
// The Chinese failure texts name the unplugged cable or missing WIFI link and another program
// holding the device, over two lines. The English twins say only that connecting failed.
const QString g_strUsbFailZh = QString::fromUtf8("连接失败  请检查USB线缆是否插好或\n该设备已经连接上了另一软件!");
const QString g_strUsbFailEn = QStringLiteral("Connection failure!");
const QString g_strWifiFailZh = QString::fromUtf8("连接失败  请检查WIFI是否已连接到设备或\n该设备已经连接上了另一软件!");
const QString g_strWifiFailEn = QStringLiteral("Connection failure!");
// %1 opens the sentence and %2 follows it; the Chinese twins use a full-width comma where the
// English use a colon.
const QString g_strTransferInterruptedZh = QString::fromUtf8("%1被中断，%2");
const QString g_strTransferInterruptedEn = QStringLiteral("%1 was interrupted: %2");
const QString g_strTransferStoppedZh = QString::fromUtf8("%1已停止，%2");
const QString g_strTransferStoppedEn = QStringLiteral("%1 was stopped: %2");
const QString g_strPresetsPartlyWrittenZh = QString::fromUtf8("设备中的预置可能只写入了一部分。");
const QString g_strPresetsPartlyWrittenEn = QStringLiteral("the device's presets may be partly written.");
// %1 names the preset.
const QString g_strPresetPartlyRecalledZh = QString::fromUtf8("预置%1可能只调用了一部分。");
const QString g_strPresetPartlyRecalledEn = QStringLiteral("preset %1 may be only partly recalled.");
// Two texts tell that the device stays muted until a later connect, the second limiting that to
// this run and pointing to the MUTE key otherwise.
const QString g_strMutedUntilConnectZh = QString::fromUtf8("设备将保持静音，直到下次连接时恢复原来的声音设置。");
const QString g_strMutedUntilConnectEn =
    QStringLiteral("The device stays muted until the next connect, which switches its sound back as it was.");
const QString g_strMutedThisRunZh =
    QString::fromUtf8("设备将保持静音，直到本程序运行期间的下次连接时恢复原来的声音设置；如果先关闭程序，请按MUTE恢复声音。");
const QString g_strMutedThisRunEn = QStringLiteral(
    "The device stays muted until the next connect while this program runs; if the program is closed first, press "
    "MUTE to switch its sound back.");
const QString g_strSoundBackZh = QString::fromUtf8("设备已恢复原来的声音设置。");
const QString g_strSoundBackEn = QStringLiteral("The device's sound is switched back as it was.");
// %1 names the interrupted transfer, and the newline puts the restored-sound news on its own line.
const QString g_strMuteLiftedZh = QString::fromUtf8("%1曾被中断，设备因此保持静音。\n现已恢复原来的声音设置。");
const QString g_strMuteLiftedEn =
    QStringLiteral("%1 had been interrupted and left the device muted.\nIts sound is now switched back as it was.");
// These texts cover settings that cannot be written, so the interruption note stays stored and the
// program leaves the device's sound alone.
const QString g_strMarkKeptZh = QString::fromUtf8(
    "设置无法写入，其中仍记录着这次中断：在设置无法写入期间，以后启动本程序时不改变设备的声音设置；届时如果设备处于静音状态，请按MUTE恢复声音。");
const QString g_strMarkKeptEn = QStringLiteral(
    "The settings cannot be written, so they still note the interruption: while they cannot be written, a later "
    "start of the program leaves the device's sound as it is; if the device is muted then, press MUTE to switch its "
    "sound back.");
const QString g_strMuteLeftZh = QString::fromUtf8(
    "设置中仍记录着%1曾被中断并使设备保持静音。设置无法写入，该记录无法清除，因此本程序不改变设备的声音设置。\n设备处于静音状态：请按MUTE恢复声音。");
const QString g_strMuteLeftEn = QStringLiteral(
    "The settings still note that %1 had been interrupted and left the device muted. They cannot be written, so the "
    "note cannot be cleared, and the program leaves the device's sound as it is.\nThe device is muted: press MUTE "
    "to switch its sound back.");
// Progress titles of the transfers; the recall title takes the preset in %1.
const QString g_strSendingAllPresetsZh = QString::fromUtf8("发送所有预置");
const QString g_strSendingAllPresetsEn = QStringLiteral("Sending all presets");
const QString g_strSendingPresetZh = QString::fromUtf8("发送当前预置");
const QString g_strSendingPresetEn = QStringLiteral("Sending the current preset");
const QString g_strRecallingPresetZh = QString::fromUtf8("调用预置%1");
const QString g_strRecallingPresetEn = QStringLiteral("Recalling preset %1");
const QString g_strSendingChannelZh = QString::fromUtf8("发送整个通道");
const QString g_strSendingChannelEn = QStringLiteral("Sending a whole channel");
// Warns that unsent edits are replaced by the device's values at the next connect.
const QString g_strUnsentEditsZh = QString::fromUtf8("最后的修改未送达设备，下次连接时将被设备中的数值取代。");
const QString g_strUnsentEditsEn =
    QStringLiteral("The last changes did not reach the device: at the next connect they are replaced by the device's values.");
// Outcome of the WIFI factory reset, success and failure.
const QString g_strWifiResetOkZh = QString::fromUtf8("恢复WIFI出厂设置成功");
const QString g_strWifiResetOkEn = QStringLiteral("Load WIFI factory default success");
const QString g_strWifiResetFailZh = QString::fromUtf8("恢复WIFI出厂设置失败");
const QString g_strWifiResetFailEn = QStringLiteral("Load WIFI factory default failure");
// Confirmation questions for the EQ-wide actions: restore, bypass, reset, and switching between
// parametric and graphic EQ modes.
const QString g_strAskRestoreEqZh = QString::fromUtf8("是否恢复所有均衡?");
const QString g_strAskRestoreEqEn = QStringLiteral("Whether Restore All EQ?");
const QString g_strAskBypassEqZh = QString::fromUtf8("是否直通所有均衡?");
const QString g_strAskBypassEqEn = QStringLiteral("Whether ByPass All EQ?");
const QString g_strAskResetEqZh = QString::fromUtf8("是否重置所有均衡?");
const QString g_strAskResetEqEn = QStringLiteral("Whether the reset All EQ?");
const QString g_strAskPeqToGeqZh = QString::fromUtf8("是否把参量均衡模式转换为图示均衡模式?");
const QString g_strAskPeqToGeqEn = QStringLiteral("Whether the P.EQ Mode convert to G.EQ Mode?");
const QString g_strAskGeqToPeqZh = QString::fromUtf8("是否把图示均衡模式转换为参量均衡模式?");
const QString g_strAskGeqToPeqEn = QStringLiteral("Whether the G.EQ Mode convert to P.EQ Mode?");
// From here on each text stands alone, without a Chinese twin.
const QString g_strWifiText = QStringLiteral("WIFI");
// Two version texts holding the same value.
const QString g_strSoftwareVersion1 = QStringLiteral("DURE-ZU1.02");
const QString g_strSoftwareVersion2 = QStringLiteral("DURE-ZU1.02");
const QString g_strCustomName = QStringLiteral("Custom");
