#pragma once
// The fader's arithmetic, free of widgets: where a position puts the thumb, which position a pixel means, where
// a dragged pointer may take the thumb, and how a caller's value maps to a position in each value mode.

struct FaderGeometry {
    bool vertical = true;
    int channelWidth = 0;
    int channelHeight = 0;
    int thumbWidth = 0;
    int thumbHeight = 0;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int minimum = 0;
    int maximum = 100;

    // Pixels the thumb centre can travel along the fader.
    int Travel() const;
    // The pixel of the thumb centre along the fader for a position. A zero range puts it at the start.
    int Pos2Pixel(int pos) const;
    // The position a pixel along the fader stands for. A zero travel means the minimum.
    int Pixel2Pos(int pixel) const;
    // The pointer coordinate less the drag offset, kept where the thumb centre can go.
    int ClampPixel(int coordinate, int dragOffset) const;
    // The thumb's top-left corner for a position.
    int ThumbX(int pos) const;
    int ThumbY(int pos) const;
};

// Value modes: 10 puts value v at max - v + 80, 33 at v, 34 at v - 20, any other at max - v.
int FaderValueToPos(int mode, int maximum, int value);
int FaderPosToValue(int mode, int maximum, int pos);
