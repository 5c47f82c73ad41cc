// Compresses whole members of a package on worker threads. A member's bytes
// (a file opened for it or a copy in memory) pass through the same chain as
// in the builder (scrambling with the
// package seed when asked, then a zlib stream at the default level), so its
// stored data are the same bytes whichever thread made them. The builder
// hands members over and takes them back in its own order; only its thread
// calls these functions. The workers touch nothing but the member they hold.
#ifndef QV_MEMBER_COMPRESSOR_H
#define QV_MEMBER_COMPRESSOR_H

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QvZlibWorkArea;

namespace QvFilePackageUtil {
class QvFile;
}

class QvMemberCompressor {
public:
    struct Member {
        Member();
        ~Member();
        // In: the unpacked bytes, from the open file when there is one, else
        // from vecBytes (both released once compressed).
        std::unique_ptr<QvFilePackageUtil::QvFile> pSourceFile;
        uint64_t nSourceSize = 0;
        std::vector<unsigned char> vecBytes;
        bool bEncryption = false;
        uint16_t usSeed = 0;
        // Out: the stored data, or the code and text of the failure.
        std::vector<unsigned char> vecStored;
        int32_t iCode = 0;
        std::string strText;
        // Set by the worker under the compressor's lock.
        bool bDone = false;
    };
    using MemberPtr = std::shared_ptr<Member>;

    // At least one worker.
    explicit QvMemberCompressor(unsigned nThreads);
    QvMemberCompressor(const QvMemberCompressor&) = delete;
    QvMemberCompressor& operator=(const QvMemberCompressor&) = delete;
    // Members not begun are dropped; the running ones are finished first.
    ~QvMemberCompressor();

    // Queues the member; the caller keeps its hands off it until Wait.
    void Submit(const MemberPtr& pMember);
    // Whether the member is compressed (or failed).
    bool IsDone(const MemberPtr& pMember);
    // Blocks until the member is compressed (or failed).
    void Wait(const MemberPtr& pMember);

    // The stored data of a member, made on the calling thread; zlib works
    // in the area when one is given.
    static void Compress(Member& zMember, QvZlibWorkArea* pArea = nullptr);
    // Room for the stored data of nSize bytes as members usually give
    // them, so that a worker seldom allocates.
    static void ReserveStored(Member& zMember, uint64_t nSize);

private:
    void Work(QvZlibWorkArea* pArea);

    std::mutex m_zMutex;
    std::condition_variable m_zQueued;
    std::condition_variable m_zDone;
    std::deque<MemberPtr> m_dequeQueue;
    bool m_bStopping = false;
    // One a worker, allocated here, so that the workers allocate (almost)
    // nothing themselves: their memory is what the builder's thread has
    // free, not heaps of their own.
    std::vector<std::unique_ptr<QvZlibWorkArea>> m_vecAreas;
    std::vector<std::thread> m_vecWorkers;
};

#endif
