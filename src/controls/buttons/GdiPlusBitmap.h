#pragma once
// A picture with transparency loaded from the program's own images by resource id, for the picture buttons.
#include "platform/WinTypes.h"

#include <QImage>

class CGdiPlusBitmap {
public:
    virtual ~CGdiPlusBitmap() = default;
    void Empty() { m_image = QImage(); }
    // The picture, or nullptr when none is loaded.
    const QImage* GetBitmap() const { return m_image.isNull() ? nullptr : &m_image; }

protected:
    QImage m_image;
};

class CGdiPlusBitmapResource : public CGdiPlusBitmap {
public:
    // Loads the image of the id; false, and empty, when the program has no such image.
    bool Load(UINT id);
};
