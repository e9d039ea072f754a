#pragma once
// Which face, and which caption style, a bitmap button shows for its flags.

enum class BitFace { Normal, Hover, Down, Highlight, CheckedNormal, CheckedHover, CheckedDown, CheckedHighlight,
                     Disabled, CheckedDisabled };

// The caption's font and colour come in seven styles.
enum class BitCaption { Normal, Hover, Down, CheckedNormal, CheckedHover, CheckedDown, Disabled };

struct BitButtonFlags {
    bool enabled = true;
    bool checked = false;
    bool pointerOver = false;
    bool leftDown = false;
    bool highlighted = false;
};

struct BitButtonLook {
    BitFace face;
    BitCaption caption;
    bool operator==(const BitButtonLook&) const = default;
};

// The down face needs both the pointer over the button and the left button held; without the pointer the
// button shows its resting face (the highlight face while highlighted).
constexpr BitButtonLook LookOf(const BitButtonFlags& f)
{
    if (!f.enabled)
        return {f.checked ? BitFace::CheckedDisabled : BitFace::Disabled, BitCaption::Disabled};
    if (!f.checked) {
        if (!f.pointerOver)
            return {f.highlighted ? BitFace::Highlight : BitFace::Normal, BitCaption::Normal};
        return f.leftDown ? BitButtonLook{BitFace::Down, BitCaption::Down} : BitButtonLook{BitFace::Hover, BitCaption::Hover};
    }
    if (!f.pointerOver)
        return {f.highlighted ? BitFace::CheckedHighlight : BitFace::CheckedNormal, BitCaption::CheckedNormal};
    return f.leftDown ? BitButtonLook{BitFace::CheckedDown, BitCaption::CheckedDown}
                      : BitButtonLook{BitFace::CheckedHover, BitCaption::CheckedHover};
}
