#pragma once
// A stored preset file read apart from the program's codec: its bytes unscrambled by their offsets, then the
// blocks of one element's array (element 0 the working image, 1-6 a slot of an all-presets file).
#include <QFile>
#include <QString>

#include <cjson/cJSON.h>

#include <memory>
#include <vector>

namespace view_test {

// The entries of each block of the element's array ("music", "output"), in order; none when the file or the array
// cannot be read.
inline std::vector<std::vector<int>> StoredBlocks(const QString& path, bool allPresets, int element,
                                                  const char* array)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = char(std::uint8_t(text[i]) ^ std::uint8_t(i % 256));
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(text.constData()), cJSON_Delete);
    const cJSON* data = cJSON_GetObjectItemCaseSensitive(root.get(), "data");
    if (allPresets)
        data = cJSON_GetArrayItem(data, element);
    const cJSON* blocks = cJSON_GetObjectItemCaseSensitive(cJSON_GetObjectItemCaseSensitive(data, array), array);
    std::vector<std::vector<int>> found;
    for (const cJSON* block = blocks ? blocks->child : nullptr; block; block = block->next) {
        found.emplace_back();
        for (const cJSON* entry = block->child; entry; entry = entry->next)
            found.back().push_back(entry->valueint);
    }
    return found;
}

} // namespace view_test
