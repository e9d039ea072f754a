#pragma once
// Shared pieces of the preset dialog tests: the bank's names set for one test and put back, typing text as key
// presses, and the device dialog tests' clicks, languages and screenshots.
#include "device/ui/DialogTestSupport.h"
#include "model/image/PresetImage.h"
#include "model/text/TextFields.h"

#include <QKeyEvent>
#include <QStringList>

#include <array>
#include <cstring>

namespace preset_ui_test {

// Keeps the bank and the system bytes as they were before the test.
class BankScope {
public:
    BankScope()
    {
        std::memcpy(m_bank.data(), g_PresetBank, m_bank.size());
        std::memcpy(m_system.data(), g_SystemBlock, m_system.size());
    }
    ~BankScope()
    {
        std::memcpy(g_PresetBank, m_bank.data(), m_bank.size());
        std::memcpy(g_SystemBlock, m_system.data(), m_system.size());
    }
    BankScope(const BankScope&) = delete;
    BankScope& operator=(const BankScope&) = delete;

    // Slot k takes names[k - 1].
    static void SetNames(const QStringList& names)
    {
        for (int slot = 1; slot <= kPresetSlotCount; ++slot)
            SetName(slot, names.value(slot - 1));
    }
    static void SetName(int slot, const QString& name)
    {
        std::memset(PresetBankSlot(slot), 0, kPresetNameSize);
        StringToBytes(PresetBankSlot(slot), kPresetNameSize, name);
    }
    static QString Name(int slot) { return BytesToString(PresetBankSlot(slot), kPresetNameSize); }

private:
    std::array<std::uint8_t, kPresetBankSize> m_bank{};
    std::array<std::uint8_t, kSystemBlockSize> m_system{};
};

// Each character as one key press carrying it as text, as a keyboard or an input method delivers it.
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

inline void Key(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace preset_ui_test
