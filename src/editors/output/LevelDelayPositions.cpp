#include "editors/output/LevelDelayPositions.h"

namespace level_delay {

const std::array<SpeakerPosition, kCodeCount> kPositions = {{
    {0, {0, 0, 0}, -1},
    {6040, {7100, 7101, 7102}, 0},  // front left tweeter
    {6041, {7103, 7104, 7105}, 1},  // front left midrange
    {6042, {7106, 7107, 7108}, 2},  // front left woofer
    {6043, {7103, 7104, 7105}, 1},  // front left midrange and tweeter
    {6044, {7103, 7104, 7105}, 1},  // front left midrange and woofer
    {6045, {7103, 7104, 7105}, 1},  // front left full range
    {6046, {7110, 7111, 7112}, 3},  // front right tweeter
    {6047, {7113, 7114, 7115}, 4},  // front right midrange
    {6048, {7116, 7117, 7118}, 5},  // front right woofer
    {6049, {7113, 7114, 7115}, 4},  // front right midrange and tweeter
    {6050, {7113, 7114, 7115}, 4},  // front right midrange and woofer
    {6051, {7113, 7114, 7115}, 4},  // front right full range
    {6055, {7100, 7101, 7102}, 8},  // rear left tweeter
    {6056, {7106, 7107, 7108}, 9},  // rear left woofer
    {6057, {7106, 7107, 7108}, 9},  // rear left full range
    {6058, {7110, 7111, 7112}, 10}, // rear right tweeter
    {6059, {7116, 7117, 7118}, 11}, // rear right woofer
    {6060, {7116, 7117, 7118}, 11}, // rear right full range
    {6052, {7120, 7121, 7122}, 6},  // centre tweeter
    {6053, {7123, 7124, 7125}, 7},  // centre woofer
    {6054, {7123, 7124, 7125}, 7},  // centre full range
    {6061, {585, 586, 587}, 12},    // left subwoofer
    {6062, {588, 589, 590}, 13},    // right subwoofer
    {6063, {582, 583, 584}, 14},    // subwoofer
}};

Group GroupOfCode(int code)
{
    if (code >= 1 && code <= 5)
        return Group::FrontLeft;
    if (code >= 7 && code <= 11)
        return Group::FrontRight;
    if (code == 13 || code == 14)
        return Group::RearLeft;
    if (code == 16 || code == 17)
        return Group::RearRight;
    if (code == 19 || code == 20)
        return Group::Centre;
    if (code == 22 || code == 23)
        return Group::Subwoofers;
    return Group::None;
}

} // namespace level_delay
