#pragma once
// The program's one document: it owns the record tree of the working preset for its whole life. Preset files go
// through the JSON preset codec; the four byte-format files below (complete bank, single preset, mode table row,
// output map) are readers and writers that nothing in the program opens.
#include "model/records/KTV_Data.h"

#include <QString>

class CArchive;

class CHMT512Doc {
public:
    static constexpr char kBankMagic[] = "HMT5120_ALLFile_2.0";
    static constexpr char kSingleMagic[] = "HMT5120_File_2.0";
    static constexpr char kModeMagic[] = "Mode_File";
    static constexpr char kMapMagic[] = "HMT5120_Map";

    CHMT512Doc() = default;
    CHMT512Doc(const CHMT512Doc&) = delete;
    CHMT512Doc& operator=(const CHMT512Doc&) = delete;

    // A new, untitled document.
    BOOL OnNewDocument();
    const QString& GetTitle() const { return m_strTitle; }

    CKTV_Data& GetKTVData() { return m_KTVData; }

    // Each writes its file into a storing archive, or reads it from a loading one. A read returns 0 and changes
    // nothing unless the whole file was read and accepted.
    int SerializeBank(CArchive& ar);
    int SerializeSingle(CArchive& ar);
    int SerializeMode(CArchive& ar);
    int SerializeMap(CArchive& ar);

private:
    QString m_strTitle;
    CKTV_Data m_KTVData;
};
