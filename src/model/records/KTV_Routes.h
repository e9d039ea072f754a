#pragma once
// The three routes of the record tree: the microphone (one record), the music inputs (four) and the outputs
// (twelve). Each route creates its records with their defaults, owns them for its whole life and hands out
// record i; the whole-route operations below are what the tree runs over all of them.
#include "model/image/PresetImage.h"
#include "model/records/KTV_OutData.h"
#include "model/records/MIC_InData.h"
#include "model/records/Music_InData.h"

#include <array>
#include <memory>

class ArchiveTable;

template <class Record, int N>
class CKTV_Route {
public:
    CKTV_Route()
    {
        for (auto& record : m_records)
            record = std::make_unique<Record>();
    }
    CKTV_Route(const CKTV_Route&) = delete;
    CKTV_Route& operator=(const CKTV_Route&) = delete;

    static constexpr int GetSize() { return N; }
    Record* GetAt(int i) const { return m_records[std::size_t(i)].get(); }

    void LoadFromImage(int i, const BYTE* area) { GetAt(i)->LoadFromImage(area); }
    void SetAllDirty(int v)
    {
        for (auto& record : m_records)
            record->SetAllDirty(v);
    }
    // The records in index order, with no count and no class tag: a reader relies on the fixed count.
    void AddToArchive(ArchiveTable& table)
    {
        for (auto& record : m_records)
            record->AddToArchive(table);
    }

private:
    std::array<std::unique_ptr<Record>, N> m_records;
};

class CKTV_MicRoute : public CKTV_Route<CMIC_InData, 1> {
public:
    CKTV_MicRoute();
};

class CKTV_MusicRoute : public CKTV_Route<CMusic_InData, kMusicCount> {
public:
    CKTV_MusicRoute();
};

class CKTV_OutRoute : public CKTV_Route<CKTV_OutData, kOutputCount> {
public:
    CKTV_OutRoute();
};
