/*
 * Forwards each ISyncRecords call to a CKTV_Data tree held by reference, which must outlive this
 * adapter; the record getters dereference the pointers the tree returns.
 */
#pragma once
// The document's record tree as the synchronisation sequences see it.
#include "device/sync/SyncRecords.h"
#include "model/records/KTV_Data.h"

class TreeSyncRecords final : public ISyncRecords {
public:
    explicit TreeSyncRecords(CKTV_Data& tree) : m_tree(tree) {}

    CKTV_OutData& OutputRecord(int channel) override { return *m_tree.GetOutData(channel); }
    CMusic_InData& MusicInputRecord(int input) override { return *m_tree.GetMusicInData(input); }
    void StoreAllToImage() override { m_tree.StoreAllToImage(); }

private:
    CKTV_Data& m_tree;
};
