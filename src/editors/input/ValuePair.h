#pragma once
// A numeric edit with its buddy spin on a settings dialog: both take their template items' places and are set up
// for one value.
#include "platform/WinTypes.h"

class CNumEdit;
class CNumSpin;
class QFont;
class QWidget;

struct ValuePairSpec {
    UINT edit;
    UINT spin;
    int min, max;
    double scale, offset;
    int type;
    const char* unit;
    int textLimit;
};

void BindValuePair(QWidget& dialog, CNumEdit& edit, CNumSpin& spin, const ValuePairSpec& spec, const QFont& font);
