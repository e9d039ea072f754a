// The current output and what the strips, the output page, the mixing page and the master-level strip report
// about it: selection with its link group marked, speaker positions, gains spread over a link group, the mix
// levels mirrored on the strips' routing toggles and the master level.
#include "app/view/HMT512View.h"

void CHMT512View::ApplyDefaultMix(int output, int code)
{
    if (m_pages.mixing)
        m_pages.mixing->ApplyDefaultMix(output, code);
}
