#pragma once
// The record tree as the synchronisation sequences see it: the channel records that they copy into the image and
// send whole, and the store of every record into the image. The document's record tree implements it; tests use
// records of their own.
class CKTV_OutData;
class CMusic_InData;

class ISyncRecords {
public:
    virtual ~ISyncRecords() = default;

    virtual CKTV_OutData& OutputRecord(int channel) = 0; // 0-11
    virtual CMusic_InData& MusicInputRecord(int input) = 0; // 0-3
    // Every record writes itself into g_PresetImage.
    virtual void StoreAllToImage() = 0;
};
