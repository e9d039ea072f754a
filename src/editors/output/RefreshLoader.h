#pragma once
// Loading the page's spins from a record: after the first refused value the rest is loaded clamped into range
// without asking again, so one question covers the whole load and no control keeps an old value.
#include "controls/edits/NumSpin.h"

#include <algorithm>

class RefreshLoader {
public:
    void Load(CNumSpin& spin, int value)
    {
        if (m_bRefused) {
            int lo = 0, hi = 0;
            spin.GetRange32(lo, hi);
            value = std::clamp(value, lo, std::max(lo, hi));
        }
        if (!spin.SetPos(value))
            m_bRefused = true;
    }
    bool Refused() const { return m_bRefused; }

private:
    bool m_bRefused = false;
};
