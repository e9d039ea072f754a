/*
 * Holds the single update-file parser state and resets it to zeros.
 */
#include "model/image/HexParserState.h"

CHexParserState g_HexParserState{};

void ResetHexParser()
{
    g_HexParserState = CHexParserState{};
}
