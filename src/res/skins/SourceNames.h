#pragma once
// The names of the inputs and sources 0-6 (6 is OFF) on the faces of the source buttons, English and Chinese.

namespace res {

inline constexpr const char* kSourceNameEn[] = {"S/PDIF", "Hi.Level", "Phone", "AUX1", "AUX2", "AUX3", "OFF"};
inline constexpr const char* kSourceNameZh[] = {"数字", "高电平", "蓝牙", "AUX1", "AUX2", "AUX3", "关闭"};

} // namespace res
