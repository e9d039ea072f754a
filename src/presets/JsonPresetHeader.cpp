/*
 * Holds the header as one Value per field, index for index with the static field tables of its
 * three blocks. The constructor fills the defaults, and AddTo writes the tables' keys in table
 * order. ReadFrom works on a copy and replaces the values only when all three blocks are present,
 * so a failed read changes nothing. Keys are found by a linear search of a block's table, and an
 * unknown key yields null, so getters return empty or 0 and SetText does nothing.
 */
#include "presets/JsonPresetHeader.h"

#include "model/text/ProgramTexts.h"
#include "platform/CodePage.h"

#include <cjson/cJSON.h>

#include <span>

namespace {

enum class Kind { Text, Flag, Number };

struct Field {
    const char* key;
    Kind kind;
    const char* value; // the default: a text (UTF-8 source, stored as code page 936) or a number
};

constexpr Field kCompanyFields[] = {
    {"company_brand", Kind::Text, "WUV"},
    {"company_briefing_en", Kind::Text, "Digital signal processors for car and karaoke sound"},
    {"company_briefing_zh", Kind::Text, "汽车与卡拉OK音响数字信号处理器"},
    {"company_contacts", Kind::Text, "Service desk"},
    {"company_name", Kind::Text, "WUV Audio"},
    {"company_qq", Kind::Text, "10000"},
    {"company_tel", Kind::Text, "000-00000000"},
    {"company_web", Kind::Text, "www.wuv-audio.example"},
    {"company_weixin", Kind::Text, "wuv-audio"},
};

constexpr Field kClientFields[] = {
    {"company_brand", Kind::Text, "17"},
    {"company_briefing_en", Kind::Text, "Client company"},
    {"company_briefing_zh", Kind::Text, "客户公司"},
    {"company_contacts", Kind::Text, "Contact"},
    {"company_name", Kind::Text, "Client"},
    {"company_qq", Kind::Text, "0"},
    {"company_tel", Kind::Text, "0"},
    {"company_web", Kind::Text, "-"},
    {"company_weixin", Kind::Text, "-"},
};

constexpr const char* kMachineTypeKey = "data_machine_type";

constexpr Field kDataInfoFields[] = {
    {"data_android_version", Kind::Text, "ZAVE-AV1.01"},
    {"data_car_brand", Kind::Text, "2016-02-30"},
    {"data_car_type", Kind::Text, "Car model"},
    {"data_eff_briefing", Kind::Text, "木吉他"},
    {"data_encryption_bool", Kind::Flag, "0"},
    {"data_encryption_byte", Kind::Number, "0"},
    {"data_group_name", Kind::Text, "Share"},
    {"data_group_num", Kind::Number, "0"},
    {"data_head_data", Kind::Number, "94"},
    {"data_ios_version", Kind::Text, "IOS-KD-V1.00"},
    {"data_json_version", Kind::Text, "WUV-JSON_V1.00"},
    {kMachineTypeKey, Kind::Text, nullptr},
    {"data_mcu_version", Kind::Text, "KD916-V1.00"},
    {"data_pc_version", Kind::Text, "GX375-V1.01"},
    {"data_upload_time", Kind::Text, ""},
    {"data_user_info", Kind::Text, "RZ"},
    {"data_user_mailbox", Kind::Text, ""},
    {"data_user_name", Kind::Text, "User name"},
    {"data_user_tel", Kind::Text, "000-00000000"},
};

struct BlockSpec {
    const char* key;
    std::span<const Field> fields;
};

constexpr BlockSpec kBlocks[CPresetFileHeader::kBlockCount] = {
    {"wuv", kCompanyFields},
    {"client", kClientFields},
    {"data_info", kDataInfoFields},
};

// The result is the position in the block's table and therefore the index into m_blocks[block]; -1
// when the key is not listed.
int FieldIndex(CPresetFileHeader::Block block, std::string_view key)
{
    const auto fields = kBlocks[block].fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (key == fields[i].key)
            return int(i);
    return -1;
}

} // namespace

CPresetFileHeader::CPresetFileHeader()
{
    for (int b = 0; b < kBlockCount; ++b)
        for (const Field& f : kBlocks[b].fields) {
            Value v;
            // Text defaults are converted once from UTF-8 to code page 936. A null default means
            // data_machine_type, which takes g_strMachineType at the time of construction.
            if (f.kind == Kind::Text)
                v.text = f.value ? platform::EncodeText(QString::fromUtf8(f.value), platform::kCodePageGbk)
                                 : g_strMachineType.toStdString();
            else
                v.number = std::stoi(f.value);
            m_blocks[std::size_t(b)].push_back(std::move(v));
        }
}

CPresetFileHeader::Value* CPresetFileHeader::Find(Block block, std::string_view key)
{
    const int i = FieldIndex(block, key);
    // The pointer points into m_blocks and stays valid until m_blocks is replaced, as ReadFrom
    // does on success.
    return i < 0 ? nullptr : &m_blocks[block][std::size_t(i)];
}

const CPresetFileHeader::Value* CPresetFileHeader::Find(Block block, std::string_view key) const
{
    const int i = FieldIndex(block, key);
    return i < 0 ? nullptr : &m_blocks[block][std::size_t(i)];
}

std::string CPresetFileHeader::Text(Block block, std::string_view key) const
{
    const Value* v = Find(block, key);
    return v ? v->text : std::string();
}

int CPresetFileHeader::Number(Block block, std::string_view key) const
{
    const Value* v = Find(block, key);
    return v ? v->number : 0;
}

void CPresetFileHeader::SetText(Block block, std::string_view key, std::string text)
{
    if (Value* v = Find(block, key))
        v->text = std::move(text);
}

void CPresetFileHeader::AddTo(cJSON* root) const
{
    for (int b = 0; b < kBlockCount; ++b) {
        cJSON* object = cJSON_CreateObject();
        const auto fields = kBlocks[b].fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Value& v = m_blocks[std::size_t(b)][i];
            // Texts are written as the stored bytes with no conversion; numbers use the stored
            // int.
            cJSON* item = fields[i].kind == Kind::Text   ? cJSON_CreateString(v.text.c_str())
                          : fields[i].kind == Kind::Flag ? cJSON_CreateFalse()
                                                         : cJSON_CreateNumber(v.number);
            cJSON_AddItemToObject(object, fields[i].key, item);
        }
        cJSON_AddItemToObject(root, kBlocks[b].key, object);
    }
}

bool CPresetFileHeader::ReadFrom(const cJSON* root)
{
    // Changes go into this copy, so a block missing midway returns false with m_blocks untouched.
    auto blocks = m_blocks;
    for (int b = 0; b < kBlockCount; ++b) {
        const cJSON* object = cJSON_GetObjectItem(root, kBlocks[b].key);
        // Only a missing block fails; missing or mistyped fields inside a block keep their current
        // values.
        if (!object)
            return false;
        const auto fields = kBlocks[b].fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const cJSON* item = cJSON_GetObjectItem(object, fields[i].key);
            Value& v = blocks[std::size_t(b)][i];
            switch (fields[i].kind) {
            case Kind::Text:
                if (cJSON_IsString(item))
                    v.text = item->valuestring;
                break;
            case Kind::Flag:
                if (cJSON_IsBool(item))
                    v.number = cJSON_IsTrue(item) ? 1 : 0;
                break;
            case Kind::Number:
                if (cJSON_IsNumber(item))
                    v.number = item->valueint;
                break;
            }
        }
    }
    m_blocks = std::move(blocks);
    return true;
}
