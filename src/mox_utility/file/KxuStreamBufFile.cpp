/*
 * Reads, writes and seeks through a std::streambuf and keeps the position in m_iPosition, which
 * grows by the counts the buffer reports and is replaced by the result of each successful seek.
 * Attaching another buffer first goes through Close, which flushes and deletes the old one.
 * Reading, writing, seeking and flushing run inside PassOn and raise when no buffer is attached.
 * Moving the buffer from outside while it is attached leaves m_iPosition out of step.
 */
#include "mox_utility/file/KxuStreamBufFile.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <fstream>
#include <ios>
#include <limits>
#include <streambuf>

namespace mox {

namespace {

// Seeks move the read and the write position together, since the class keeps just one. A buffer
// that cannot do both at once fails the seek.
constexpr std::ios_base::openmode kInOut = std::ios_base::in | std::ios_base::out;

// Kernel exceptions reach the caller as plain KxuException copies with the
// same id; nothing is logged at this level.
template <class F>
decltype(auto) PassOn(F&& body)
{
    try {
        return body();
    } catch (const KxuException& e) {
        // Creates an object of the base type, so a derived type is lost here: callers have to
        // catch KxuException itself.
        throw KxuException(e);
    }
}

std::streamsize ToStreamSize(uint64_t n)
{
    // A count above the maximum would turn negative in the cast, so it is capped. OnWrite sends
    // the rest in further rounds; OnRead returns a short count.
    return static_cast<std::streamsize>(
        std::min<uint64_t>(n, static_cast<uint64_t>(std::numeric_limits<std::streamsize>::max())));
}

} // namespace

KxuStreamBufFile::KxuStreamBufFile() : m_pzBuf(nullptr), m_iPosition(0) {}

KxuStreamBufFile::KxuStreamBufFile(std::streambuf* pzBuf) : m_pzBuf(nullptr), m_iPosition(0)
{
    AttachStreamBuf(pzBuf);
}

KxuStreamBufFile::~KxuStreamBufFile()
{
    // An exception that left the destructor would end the program, so a failed flush is only
    // logged here. Callers that must know of lost bytes call Close themselves.
    try {
        Close();
    } catch (const KxuException& e) {
        KxuErrorLog::ErrorClear("KxuStreamBufFile::~KxuStreamBufFile", e.GetErrorCode(),
                                "ignoring unexpected exception", __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorClear("KxuStreamBufFile::~KxuStreamBufFile", 0, "ignoring unexpected exception", __FILE__,
                                __LINE__);
    }
}

void KxuStreamBufFile::AttachStreamBuf(std::streambuf* pzBuf)
{
    KXU_GUARD("KxuStreamBufFile::AttachStreamBuf", [&] {
        KXU_ASSERT(pzBuf != NULL);
        // Re-attaching the buffer already owned must not delete it.
        if (pzBuf == m_pzBuf)
            m_pzBuf = nullptr;
        else
            Close();
        // Not reached when Close raises: the old buffer is then gone, m_pzBuf is null and the new
        // buffer still belongs to the caller.
        m_pzBuf = pzBuf;
        m_iPosition = 0;
        // An offset of zero only asks where the buffer stands. A file buffer moved to 3 starts at
        // 3; one that cannot answer returns -1 and is counted from 0.
        const std::streampos pos = m_pzBuf->pubseekoff(0, std::ios_base::cur, kInOut);
        if (pos != std::streampos(std::streamoff(-1)))
            m_iPosition = static_cast<int64_t>(std::streamoff(pos));
    });
}

void KxuStreamBufFile::Close()
{
    KXU_GUARD("KxuStreamBufFile::Close", [&] {
        if (m_pzBuf == nullptr)
            return;
        // Its destructor runs on a normal return and on a throw alike. It holds a reference, so
        // the member itself becomes null and a second Close finds nothing to do.
        struct Release {
            std::streambuf*& pzBuf;
            ~Release()
            {
                delete pzBuf;
                pzBuf = nullptr;
            }
        } release{m_pzBuf};
        // When this raises, the explicit close below is skipped and the deletion closes the file.
        OnFlush();
        // A file buffer's close writes what is left and releases the file;
        // deleting it would drop a failure of either.
        if (auto* pzFileBuf = dynamic_cast<std::filebuf*>(m_pzBuf)) {
            // close also returns null for a file buffer that is not open, which is no failure
            // here.
            if (pzFileBuf->is_open() && pzFileBuf->close() == nullptr)
                KXU_THROW("failed to close the file buffer");
        }
    });
}

std::streambuf* KxuStreamBufFile::DetachStreamBuf()
{
    // m_iPosition keeps its last value until the next attach sets it.
    std::streambuf* pzBuf = m_pzBuf;
    m_pzBuf = nullptr;
    return pzBuf;
}

uint64_t KxuStreamBufFile::OnRead(void* pBuf, uint64_t nCount)
{
    return PassOn([&]() -> uint64_t {
        if (m_pzBuf == nullptr)
            KXU_THROW("null access");
        const std::streamsize nGot = m_pzBuf->sgetn(static_cast<char*>(pBuf), ToStreamSize(nCount));
        // Nothing read counts as the end, not as an error, and leaves the position alone.
        if (nGot <= 0)
            return 0;
        m_iPosition += nGot;
        return static_cast<uint64_t>(nGot);
    });
}

void KxuStreamBufFile::OnWrite(const void* pBuf, uint64_t nCount)
{
    PassOn([&] {
        if (m_pzBuf == nullptr)
            KXU_THROW("null access");
        const char* pc = static_cast<const char*>(pBuf);
        uint64_t nRest = nCount;
        // sputn may take only a part: 8 bytes at 3 per call go out as 3, 3 and 2. A call that
        // takes nothing raises instead of looping forever, and the bytes taken before it stay
        // counted in the position.
        while (nRest > 0) {
            const std::streamsize nPut = m_pzBuf->sputn(pc, ToStreamSize(nRest));
            if (nPut <= 0)
                KXU_THROW("failed to write all buffer");
            pc += nPut;
            nRest -= static_cast<uint64_t>(nPut);
            m_iPosition += nPut;
        }
    });
}

int64_t KxuStreamBufFile::OnSeek(int64_t iOffset, int32_t nFrom)
{
    return PassOn([&]() -> int64_t {
        if (m_pzBuf == nullptr)
            KXU_THROW("null access");
        std::ios_base::seekdir eDir = std::ios_base::cur;
        if (nFrom == FROM_BEGIN)
            eDir = std::ios_base::beg;
        else if (nFrom == FROM_END)
            eDir = std::ios_base::end;
        const std::streampos pos = m_pzBuf->pubseekoff(iOffset, eDir, kInOut);
        if (pos == std::streampos(std::streamoff(-1)))
            KXU_THROW("pubseekoff was failed.");
        // Set only after success, so a failed seek leaves the old position.
        m_iPosition = static_cast<int64_t>(std::streamoff(pos));
        return m_iPosition;
    });
}

int64_t KxuStreamBufFile::OnGetPosition()
{
    return m_iPosition;
}

void KxuStreamBufFile::OnFlush()
{
    PassOn([&] {
        if (m_pzBuf == nullptr)
            KXU_THROW("null access");
        // The bytes the buffer holds could not be written out.
        if (m_pzBuf->pubsync() == -1)
            KXU_THROW("pubsync was failed.");
    });
}

int64_t KxuStreamBufFile::OnGetLength()
{
    // The return type is spelled out because the body has no return statement to deduce it from.
    return PassOn([&]() -> int64_t { KXU_THROW("false"); });
}

} // namespace mox
