#include "vuq_qox3/xml/DummyWriterFileStorage.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFilePath.h"
#include "vuq_qox3/xml/KelPlainFileName.h"
#include "vuq_utility/ax_FileUtil.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace vuq {

namespace {

// A file buffer that gathers writes of every size in its block: the
// standard one hands each write of a kilobyte or more to the system, and
// the sub files are written in pieces of a few kilobytes.
class st_BlockFileBuf : public std::filebuf {
public:
    st_BlockFileBuf() : m_vBlock(65536) { setbuf(m_vBlock.data(), static_cast<std::streamsize>(m_vBlock.size())); }
    // The block goes before the base's destructor would write it out.
    ~st_BlockFileBuf() override { close(); }

protected:
    std::streamsize xsputn(const char* pc, std::streamsize n) override
    {
        std::streamsize nDone = 0;
        while (nDone < n) {
            const std::streamsize nRoom = epptr() - pptr();
            if (nRoom <= 0) {
                // Writes the block out (and sets it up at first).
                if (traits_type::eq_int_type(overflow(traits_type::to_int_type(pc[nDone])), traits_type::eof()))
                    return nDone;
                ++nDone;
                continue;
            }
            const std::streamsize nTake = std::min(nRoom, n - nDone);
            std::memcpy(pptr(), pc + nDone, static_cast<size_t>(nTake));
            pbump(static_cast<int>(nTake));
            nDone += nTake;
        }
        return nDone;
    }

private:
    std::vector<char> m_vBlock;
};

} // namespace

DummyWriterFileStorage::~DummyWriterFileStorage() = default;

std::string DummyWriterFileStorage::GetFilePath(const std::string& strFileId) const
{
    // An id comes from a document or a caller; it must not lead out of the directory.
    KelCheckPlainFileName(strFileId);
    if (m_strDirectory.empty())
        return strFileId;
    const char cLast = m_strDirectory.back();
    return m_strDirectory + (cLast == '/' || cLast == '\\' ? "" : "/") + strFileId;
}

void DummyWriterFileStorage::AddFile(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile)
{
    KXU_GUARD("DummyWriterFileStorage::AddFile", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!pzSrcFile.IsNull());
        pzSrcFile->CopyTo(GetFilePath(strFileId));
    });
}

void DummyWriterFileStorage::AddFile(const std::string& strFileId, const std::string& strAddFilePath)
{
    KXU_GUARD("DummyWriterFileStorage::AddFile", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!strAddFilePath.empty());
        const std::string strDestination = GetFilePath(strFileId);
        if (std::string(KxuFilePath(strDestination)) == std::string(KxuFilePath(strAddFilePath)))
            return;
        if (ax_CopyFile(strAddFilePath.c_str(), strDestination.c_str()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CopyFile", __FILE__, __LINE__);
    });
}

std::streambuf* DummyWriterFileStorage::OpenStreamBuf(const std::string& strFileId)
{
    return KXU_GUARD("DummyWriterFileStorage::OpenStreamBuf", [&] {
        KXU_ASSERT(!strFileId.empty());
        const std::string strPath = GetFilePath(strFileId);
        const std::string strSystemPath = KxuString(strPath, KxuString::GetCurrentCharSetMode()).GetUTF8String();
        auto pzBuf = std::make_unique<st_BlockFileBuf>();
        if (pzBuf->open(strSystemPath, std::ios::out | std::ios::binary | std::ios::trunc) == nullptr)
            throw KxuRuntimeErrorWithMsg("failed to open filebuf.", __FILE__, __LINE__);
        return static_cast<std::streambuf*>(pzBuf.release());
    });
}

} // namespace vuq
