// The mixing page's faces by the input source selected on the device.
#include "editors/input/MixInPutCom.h"

#include "model/document/SessionState.h"

#include <QLabel>

void CMixInPutCom::ApplyFace(const MixSource& s, SourceFace face)
{
    const std::size_t i = std::size_t(s.number - 1);
    // A face that is neither Editable nor Display hides both faces of the source.
    const int editable = face == SourceFace::Editable ? SW_SHOW : SW_HIDE;
    const int display = face == SourceFace::Display ? SW_SHOW : SW_HIDE;
    m_editLevel[i].ShowWindow(editable);
    m_sliderLevel[i].setVisible(editable == SW_SHOW);
    m_btnMute[i].ShowWindow(editable);
    m_btnLamp[i].ShowWindow(display);
    // The value label pointer may be null.
    if (QLabel* label = m_staticLevel[i])
        label->setVisible(display == SW_SHOW);
    m_sliderMeter[i].setVisible(display == SW_SHOW);
}

void CMixInPutCom::LayoutForSource(int source)
{
    // When there is no layout for the source and device variant, the faces stay as they were, but
    // the page is still repainted.
    if (const std::optional<MixLayout> layout = MixLayoutForSource(source, g_nDeviceVariant))
        for (const MixSource& s : kMixSources)
            ApplyFace(s, (*layout)[std::size_t(s.number - 1)]);
    update();
}
