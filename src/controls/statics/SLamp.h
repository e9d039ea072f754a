#pragma once
// A twelve-segment level lamp: nine green segments that light from the left, then a yellow, an orange and a red
// one, each switched by a bit of the level. It draws only when a segment changes.
#include "controls/common/ControlWnd.h"

#include <array>

class CSLamp : public CControlWnd {
public:
    static constexpr int kSegments = 12;
    static constexpr int kGreenSegments = 9;

    explicit CSLamp(QWidget* parent = nullptr, UINT id = 0);

    // Takes the segment size from the client area; call once the window has its size.
    void InitLayout();
    // Low nibble n: 0-9 light the first n green segments and darken the rest, 10-15 leave them as they are;
    // 0x40 yellow, 0x20 orange, 0x10 red.
    void SetLevel(UINT nLevel);
    // Darkens every segment and draws.
    void ClearLevel();

    bool IsLit(int segment) const { return m_byDrawn[segment] != 0; }
    QRect SegmentRect(int segment) const;

protected:
    // Puts the drawn segments on the screen.
    virtual void Draw();
    void paintEvent(QPaintEvent* event) override;

private:
    // geometry
    QSize m_segment;

    // state: what the level asks for, what is on the screen, whether they parted since the last draw
    std::array<BYTE, kSegments> m_byLit;
    std::array<BYTE, kSegments> m_byDrawn;
    int m_bChanged = 1;
};
