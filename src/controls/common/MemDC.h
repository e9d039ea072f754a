#pragma once
// An off-screen drawing context: the caller draws into a picture of one rectangle of the target, in the target's
// own coordinates, and the picture goes to the target in one transfer when the object is destroyed. When the
// target is a printer the object draws straight to it.
#include <QImage>
#include <QPainter>
#include <QRect>

#include <optional>

class CMemDC {
public:
    // rect in the target's coordinates; nullptr takes the target's clip box (the whole device when unclipped).
    // With copyBackground the picture starts as what the target already shows there, else as the target's
    // background colour.
    explicit CMemDC(QPainter& target, const QRect* rect = nullptr, bool copyBackground = false);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    QPainter& Painter() { return m_bMemDC ? *m_painter : m_target; }
    QPainter* operator->() { return &Painter(); }
    bool IsOffScreen() const { return m_bMemDC; }
    QRect Rect() const { return m_rect; }

private:
    void StartFromTarget();

    QImage m_bitmap;
    QPainter& m_target;
    QRect m_rect;       // in the target's coordinates
    QRect m_deviceRect; // the same on the device
    bool m_bMemDC;
    std::optional<QPainter> m_painter;
};
