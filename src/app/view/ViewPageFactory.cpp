#include "app/view/ViewPageFactory.h"

#include "presets/ui/Encryption.h"

ViewPages MakeViewPages()
{
    ViewPages pages;
    pages.lockOverlay = std::make_unique<CEncryption>();
    return pages;
}
