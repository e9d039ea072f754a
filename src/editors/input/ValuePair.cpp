/*
 * Moves the edit and the spin onto their template items' places, makes the edit the spin's buddy,
 * then sets scale, offset, value type with unit, range, text limit and font from the spec.
 */
#include "editors/input/ValuePair.h"

#include "controls/common/DlgItemPlace.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"

void BindValuePair(QWidget& dialog, CNumEdit& edit, CNumSpin& spin, const ValuePairSpec& spec, const QFont& font)
{
    TakeDlgItemPlace(&edit, &dialog, spec.edit);
    TakeDlgItemPlace(&spin, &dialog, spec.spin);
    spin.SetBuddy(&edit);
    edit.SetScale(spec.scale);
    edit.SetOffset(spec.offset);
    edit.SetValueType(spec.type, QString::fromUtf8(spec.unit));
    spin.SetRange32(spec.min, spec.max);
    edit.LimitText(spec.textLimit);
    edit.setFont(font);
}
