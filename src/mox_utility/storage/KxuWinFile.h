// A KxuFile over an operating-system file handle. Opened by name it is a
// private scratch file: created anew, held exclusively and removed when the
// handle closes.
#ifndef KXU_WIN_FILE_H
#define KXU_WIN_FILE_H

#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFile.h"

#include <string>

namespace mox {

class KxuWinFile : public KxuFile {
public:
    using Handle = int;
    static constexpr Handle INVALID_HANDLE_VALUE = -1;

    KxuWinFile();
    // Takes over hFile; acFileName may be null.
    KxuWinFile(Handle hFile, const char* acFileName);
    // Open(acFileName); a failure raises KxuFileException cause 1.
    explicit KxuWinFile(const char* acFileName);
    ~KxuWinFile() override;

    // Closes, then creates acFileName (current character-set mode) as a
    // scratch file. False when the system refuses.
    bool Open(const char* acFileName);
    // OnClose, then the handle is closed (a scratch file is removed).
    void Close();
    void AttachFile(Handle hFile, const char* acFileName);
    // Hands the open handle back without closing it.
    Handle DetachFile();
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

    std::string OnGetFilePath() override;
    uint64_t OnRead(void* pBuf, uint64_t nCount) override;
    void OnWrite(const void* pBuf, uint64_t nCount) override;
    int64_t OnSeek(int64_t iOffset, int32_t nFrom) override;
    int64_t OnGetPosition() override;
    void OnFlush() override;
    int64_t OnGetLength() override;

protected:
    // Called by Close before the handle goes, even when already closed.
    virtual void OnClose();

    Handle GetHandle() const { return m_hFile; }

private:
    void ForgetHandle();

    Handle m_hFile;
    KxuString m_strFileName;
    // The system name of a scratch file this object created; empty for
    // handles taken over, which are closed but not removed.
    std::string m_strScratchPath;
};

} // namespace mox

#endif
