#pragma once
// The PC preset file: JSON text printed by cJSON from a fixed header and arrays of preset bytes, one number per
// byte, stored with every byte XOR the low byte of its offset. A one-preset file ("single") carries the working
// image and the system bytes; an all-presets file ("complete") the working image, the six bank slots and the
// system bytes. While the device lock is on, the working image's output bytes in the file are scrambled as in
// frames.
//
// A read is all or nothing: the file is parsed and checked into a stage, and device memory, g_bDataLocked and the
// header change only when every step passed. A write snapshots device memory under g_csQueue and stores the file
// through a save file, so a failed write leaves the old file whole. User-interface thread only.
#include "presets/JsonPresetHeader.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <string>

struct cJSON;
struct CPresetFileStage;

class CJsonPresetFile {
public:
    // A file larger than this is refused unread (an all-presets file is about 120 KB).
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;
    static constexpr const char* kFileTypeSingle = "single";
    static constexpr const char* kFileTypeComplete = "complete";

    CJsonPresetFile();

    // ---- Files ----
    BOOL WriteSingleFile(const QString& path);
    BOOL ReadSingleFile(const QString& path);
    BOOL WriteCompleteFile(const QString& path);
    BOOL ReadCompleteFile(const QString& path);

    // ---- The same on stored bytes ----
    // The stored bytes of a file of the working image (and bank), with the lock handling applied to the image.
    QByteArray MakeSingleFile();
    QByteArray MakeCompleteFile();
    BOOL ReadSingleData(QByteArrayView stored);
    BOOL ReadCompleteData(QByteArrayView stored);

    // An element of the working image with the lock handling, appended to a `data` array; and the reverse,
    // which also reads a `system` object inside the element (`system_play_type` optional).
    void AddImageElement(cJSON* dataArray);
    BOOL ParseImageElement(const cJSON* dataArray, int index);

    // Stored bytes <-> text: byte i XOR (i & 0xFF), both ways.
    static QByteArray Scramble(QByteArrayView bytes);

    const CPresetFileHeader& Header() const { return m_header; }
    const std::string& FileType() const { return m_strFileType; }

private:
    struct Snapshot;
    Snapshot TakeSnapshot(bool withBank);
    QByteArray Print(cJSON* root);
    BOOL Read(QByteArrayView stored, const char* fileType);
    BOOL ReadFile(const QString& path, const char* fileType);
    static BOOL WriteFile(const QString& path, const QByteArray& stored);

    void BuildSingle(cJSON* root, const Snapshot& snapshot);
    void BuildComplete(cJSON* root, const Snapshot& snapshot);
    void AddPresetElement(cJSON* dataArray, int index, const Snapshot& snapshot) const;
    void AddSystem(cJSON* parent, const Snapshot& snapshot) const;
    void StampUploadTime();

    static BOOL ParseSingle(const cJSON* root, CPresetFileStage& stage);
    static BOOL ParseComplete(const cJSON* root, CPresetFileStage& stage);
    static BOOL ParsePresetElement(const cJSON* dataArray, int index, CPresetFileStage& stage);
    // The system arrays of a `system` object; false when one that the file must carry is missing.
    static BOOL ParseSystem(const cJSON* system, CPresetFileStage& stage);
    // Header blocks and the three checks: client brand, machine type, file type.
    BOOL ParseHeader(const cJSON* root, const char* fileType, CPresetFileHeader& header, std::string& type) const;

    CPresetFileHeader m_header;
    std::string m_strFileType = kFileTypeSingle;
    std::array<int, 16> m_aEffGroupName{};
    std::array<int, 16> m_aOutLed{};
    std::array<int, 16> m_aSystemGroupName{};
    const std::string m_strBrandCode = "17";
};
