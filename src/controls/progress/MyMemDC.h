#pragma once
// An off-screen picture over a painter: drawing goes to an image of the target's clip box, in the target's
// coordinates, and the finished picture is copied to the target in one piece when the object goes. A printer's
// painter is drawn on directly.
#include <QImage>
#include <QPainter>
#include <QRect>

class CMyMemDC {
public:
    explicit CMyMemDC(QPainter& target);
    ~CMyMemDC();
    CMyMemDC(const CMyMemDC&) = delete;
    CMyMemDC& operator=(const CMyMemDC&) = delete;

    QPainter* operator->() { return m_pDraw; }
    QPainter& Painter() { return *m_pDraw; }
    bool IsOffScreen() const { return m_bOffScreen; }
    QRect Rect() const { return m_rect; }

private:
    QPainter& m_target;
    QRect m_rect;
    bool m_bOffScreen;
    QImage m_image;
    QPainter m_offScreen;
    QPainter* m_pDraw;
};
