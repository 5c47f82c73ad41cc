#include "file-package/QvMemberCompressor.h"

#include "file-package/QvBufferChain.h"
#include "file-package/QvFile.h"
#include "file-package/QvFilePackageUtilError.h"

#include <zlib.h>

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <new>

using namespace QvFilePackageUtil;

QvMemberCompressor::Member::Member() = default;

QvMemberCompressor::Member::~Member() = default;

namespace {

// Enough for deflate at the default level (window, hash chains and pending
// buffer, 64 KiB each, and its state).
const size_t DEFLATE_WORK_AREA = 320 * 1024;

} // namespace

QvMemberCompressor::QvMemberCompressor(unsigned nThreads)
{
    // The workers' areas and the members waiting come on top of what the
    // process holds: the heap's free pages (left by the model's work) go
    // back first, so that the peak stays what the model needs.
    (void)malloc_trim(0);
    const unsigned n = nThreads > 0 ? nThreads : 1;
    for (unsigned i = 0; i < n; ++i)
        m_vecAreas.emplace_back(new QvZlibWorkArea(DEFLATE_WORK_AREA));
    m_vecWorkers.reserve(n);
    try {
        for (unsigned i = 0; i < n; ++i) {
            QvZlibWorkArea* pArea = m_vecAreas[i].get();
            m_vecWorkers.emplace_back([this, pArea] { Work(pArea); });
        }
    } catch (...) {
        // Fewer workers than asked still do the work; none at all cannot.
        if (m_vecWorkers.empty())
            throw;
    }
}

QvMemberCompressor::~QvMemberCompressor()
{
    {
        const std::lock_guard<std::mutex> zLock(m_zMutex);
        m_bStopping = true;
        m_dequeQueue.clear();
    }
    m_zQueued.notify_all();
    for (std::thread& z : m_vecWorkers)
        z.join();
}

void QvMemberCompressor::Submit(const MemberPtr& pMember)
{
    {
        const std::lock_guard<std::mutex> zLock(m_zMutex);
        m_dequeQueue.push_back(pMember);
    }
    m_zQueued.notify_one();
}

bool QvMemberCompressor::IsDone(const MemberPtr& pMember)
{
    const std::lock_guard<std::mutex> zLock(m_zMutex);
    return pMember->bDone;
}

void QvMemberCompressor::Wait(const MemberPtr& pMember)
{
    std::unique_lock<std::mutex> zLock(m_zMutex);
    m_zDone.wait(zLock, [&] { return pMember->bDone; });
}

void QvMemberCompressor::Work(QvZlibWorkArea* pArea)
{
    for (;;) {
        MemberPtr pMember;
        {
            std::unique_lock<std::mutex> zLock(m_zMutex);
            m_zQueued.wait(zLock, [&] { return m_bStopping || !m_dequeQueue.empty(); });
            if (m_bStopping)
                return;
            pMember = m_dequeQueue.front();
            m_dequeQueue.pop_front();
        }
        Compress(*pMember, pArea);
        {
            const std::lock_guard<std::mutex> zLock(m_zMutex);
            pMember->bDone = true;
        }
        m_zDone.notify_all();
    }
}

void QvMemberCompressor::ReserveStored(Member& zMember, uint64_t nSize)
{
    // Room for what members usually give (half their bytes and a little).
    // Deflate's bound would be touched in full over time, as later members
    // reuse the blocks; stored data that outgrow the room grow on the
    // worker.
    const uint64_t nRoom = std::min<uint64_t>(compressBound(static_cast<uLong>(nSize)), nSize / 2 + 16384);
    if (zMember.vecStored.capacity() < nRoom)
        zMember.vecStored.reserve(static_cast<size_t>(nRoom));
}

void QvMemberCompressor::Compress(Member& zMember, QvZlibWorkArea* pArea)
{
    try {
        QvPlainBufferChainElement zPlainSource;
        QvFileBufferChainElement zFileSource;
        QvBufferChainElement* pTop = &zPlainSource;
        uint64_t nSize = zMember.vecBytes.size();
        if (zMember.pSourceFile != nullptr) {
            zFileSource.SetFile(zMember.pSourceFile.get(), zMember.nSourceSize);
            pTop = &zFileSource;
            nSize = zMember.nSourceSize;
        } else {
            zPlainSource.SetBuffer(zMember.vecBytes.data(), zMember.vecBytes.size());
        }
        QvEncodingBufferChainElement zEncoding(zMember.usSeed);
        if (zMember.bEncryption) {
            zEncoding.SetSource(pTop);
            pTop = &zEncoding;
        }
        QvCompressionBufferChainElement zCompression;
        zCompression.SetSource(pTop);
        zCompression.SetWorkArea(pArea);
        zCompression.Initialize();
        ReserveStored(zMember, nSize);
        while (!zCompression.IsEnd()) {
            const QvBufferInfo zChunk = zCompression.GetBufferInfo();
            zMember.vecStored.insert(zMember.vecStored.end(), zChunk.m_pbyData, zChunk.m_pbyData + zChunk.m_nLength);
        }
        zCompression.Terminate();
    } catch (const QvFilePackageUtilError& e) {
        zMember.iCode = e.GetErrorCode();
        zMember.strText = e.what();
    } catch (const std::exception& e) {
        zMember.iCode = QVFP_RC_FOREIGN;
        zMember.strText = e.what();
    } catch (...) {
        zMember.iCode = QVFP_RC_FOREIGN;
        zMember.strText = "unknown exception";
    }
    if (zMember.iCode != 0)
        zMember.vecStored.clear();
    // The unpacked bytes are no longer needed; the file closes (a failure
    // to close a file only read changes nothing).
    std::vector<unsigned char>().swap(zMember.vecBytes);
    zMember.pSourceFile.reset();
}
