#pragma once
// State of the Intel-HEX record reader of update files. The update-file loader clears it before each file.
#include <cstdint>

struct CHexParserState {
    int m_nRecordCount;
    std::uint8_t m_byExtAddress[2];
    std::uint8_t m_byWork[6];
    char m_szIdentity[11];
};

extern CHexParserState g_HexParserState;

void ResetHexParser();
