/*
 * Holds the one shared parser state, which ResetHexParser replaces with a value-initialised
 * CHexParserState.
 */
#include "model/HexParserState.h"

CHexParserState g_HexParserState{};

void ResetHexParser()
{
    g_HexParserState = CHexParserState{};
}
