/*
 * A new document clears only its title and leaves the records as they are.
 */
#include "model/document/HMT512Doc.h"

BOOL CHMT512Doc::OnNewDocument()
{
    m_strTitle.clear();
    return TRUE;
}
