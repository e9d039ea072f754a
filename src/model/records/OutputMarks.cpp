/*
 * Defines the process-wide marks object; Reset clears it in place.
 */
#include "model/records/OutputMarks.h"

COutputMarks g_OutputMarks{};

void COutputMarks::Reset()
{
    m_nHead = -1;
    for (int& mark : m_nMarks)
        mark = 0;
}
