// A one-direction buffer in front of another file, which it does not own.
// The first OnRead or OnWrite fixes the direction for the file's whole life.
#ifndef KXU_BUFFER_FILE_H
#define KXU_BUFFER_FILE_H

#include "mox_utility/file/KxuFile.h"

namespace mox {

class KxuBufferFile : public KxuFile {
public:
    KxuBufferFile(KxuFile* pzInner, int32_t nBufferSize);
    // Writes out or gives back the buffer; never throws.
    ~KxuBufferFile() override;

    bool IsLoading() const { return m_bLoading; }
    bool IsStoring() const { return !m_bLoading; }

    std::string OnGetFilePath() override;
    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    void OnFlush() override;
    int64_t OnGetLength() override;
    void* OnGetDirectBuffer(bool bForReading, uint64_t nPosition, uint64_t nCount) override;
    void OnReleaseDirectBuffer() override;

private:
    void CreateBuffer(bool bLoading);

    bool m_bLoading;
    int32_t m_nBufferSize;
    KxuFile* m_pzInner;
    unsigned char* m_pCurrent;
    unsigned char* m_pEnd;
    unsigned char* m_pBuffer;
};

} // namespace mox

#endif
