#pragma once
// The fader a filter keeps in step: a band's gain fader or a crossover half's frequency fader. The bitmap fader
// implements it; the model only holds a pointer, so it links and is tested without widgets.

class FilterSlider {
public:
    virtual ~FilterSlider() = default;
    // A crossover half's fader follows the frequency the user set.
    virtual void SetFrequency(int hz) = 0;
    // A band's gain fader follows a graph drag; the position is the gain index.
    virtual void SetPos(int pos) = 0;
};
