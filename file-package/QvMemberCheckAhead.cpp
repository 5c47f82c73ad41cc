/*
 * Each package gets an entry in m_mapPackages, keyed by device and inode. It goes from PENDING
 * through RUNNING while it is opened to QUEUED, then RUNNING in a worker and DONE, or becomes
 * TAKEN when Ask or Stop claims it first. Submit makes the entry, Feed opens and closes packages,
 * Run and Unpack collect the members that read to their end, and Ask hands these out. States,
 * queues and results are shared under m_zLock; m_zWork wakes workers, m_zDone wakes Ask and Drain.
 * Feed has no thread of its own: pending packages are opened as the owner calls Submit, Ask or
 * Drain.
 */
#include "file-package/QvMemberCheckAhead.h"

#include "file-package/QvFilePackageExtractor.h"
#include "file-package/QvFilePackageStreamBuf.h"

#include <sys/stat.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <streambuf>

namespace {

thread_local QvMemberCheckAhead* t_pCurrent = nullptr;

// As large as the reader's blocks or larger: the member's chunks come the
// same way whatever the block.
const size_t READ_BLOCK = 16384;

} // namespace

bool QvMemberCheckAhead::Stamp(const std::string& strPath, FileStamp* pzStamp)
{
    struct stat zStat {};
    if (::stat(strPath.c_str(), &zStat) != 0 || !S_ISREG(zStat.st_mode))
        return false;
    pzStamp->nDevice = static_cast<uint64_t>(zStat.st_dev);
    pzStamp->nInode = static_cast<uint64_t>(zStat.st_ino);
    pzStamp->nSize = static_cast<uint64_t>(zStat.st_size);
    // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
    pzStamp->nModified = static_cast<int64_t>(zStat.st_mtim.tv_sec) * 1000000000 + zStat.st_mtim.tv_nsec;
    pzStamp->nChanged = static_cast<int64_t>(zStat.st_ctim.tv_sec) * 1000000000 + zStat.st_ctim.tv_nsec;
    return true;
}

QvMemberCheckAhead::Package::Package() = default;

// Defined here, where QvFilePackageExtractor is a complete type, which the unique_ptr needs to
// delete it.
QvMemberCheckAhead::Package::~Package() = default;

QvMemberCheckAhead::QvMemberCheckAhead(unsigned nMaxThreads) : m_nMaxThreads(nMaxThreads) {}

QvMemberCheckAhead::~QvMemberCheckAhead()
{
    Stop();
}

void QvMemberCheckAhead::RemoveFrom(std::deque<Package*>& deq, const Package* p)
{
    for (auto it = deq.begin(); it != deq.end(); ++it) {
        if (*it == p) {
            deq.erase(it);
            return;
        }
    }
}

// The entry goes only when the package is finished, its extractor is closed and no whole member is
// left to answer. Erasing it destroys the package, so p must not be used afterwards.
void QvMemberCheckAhead::Forget(Package* p)
{
    if ((p->eState != DONE && p->eState != TAKEN) || p->pExtractor != nullptr || !p->setWhole.empty())
        return;
    m_mapPackages.erase(Key(p->zStamp.nDevice, p->zStamp.nInode));
}

void QvMemberCheckAhead::Submit(const std::string& strPath)
{
    try {
        FileStamp zStamp;
        if (!Stamp(strPath, &zStamp))
            return;
        {
            const std::lock_guard<std::mutex> zGuard(m_zLock);
            if (m_bStopping)
                return;
            const Key zKey(zStamp.nDevice, zStamp.nInode);
            // A file rewritten in place keeps its inode and so its old entry; its stamp then
            // differs and Ask answers UNKNOWN.
            if (m_mapPackages.count(zKey) != 0)
                return;
            std::unique_ptr<Package> pPackage(new Package);
            pPackage->strPath = strPath;
            pPackage->zStamp = zStamp;
            // The map holds the package by pointer, so this address stays valid while the entry
            // lives and the queues can store it.
            Package* p = pPackage.get();
            m_mapPackages.emplace(zKey, std::move(pPackage));
            m_deqPending.push_back(p);
        }
        Feed();
    } catch (...) {
        // Out of memory: the member is unpacked by the reader.
    }
}

// Closes finished packages, then opens pending ones one by one up to the limit. The lock is held
// only to choose a package and to publish the outcome, so workers go on while a file is opened.
void QvMemberCheckAhead::Feed()
{
    // Closed here, outside the lock: only this thread opens and closes.
    std::vector<std::unique_ptr<QvFilePackageExtractor>> vecClosed;
    Package* pNext = nullptr;
    {
        const std::lock_guard<std::mutex> zGuard(m_zLock);
        for (auto it = m_vecOpen.begin(); it != m_vecOpen.end();) {
            if ((*it)->eState == DONE || (*it)->eState == TAKEN) {
                Package* p = *it;
                vecClosed.push_back(std::move(p->pExtractor));
                it = m_vecOpen.erase(it);
                Forget(p);
            } else {
                ++it;
            }
        }
        // Open packages count whether queued, running or done: with 3 workers a seventh stays
        // pending until one of the six is closed.
        if (!m_bStopping && m_nMaxThreads > 0 && m_vecOpen.size() < 2 * m_nMaxThreads && !m_deqPending.empty()) {
            pNext = m_deqPending.front();
            m_deqPending.pop_front();
            // Neither pending nor queued: Ask waits for it like a running one.
            pNext->eState = RUNNING;
        }
    }
    vecClosed.clear();
    while (pNext != nullptr) {
        std::unique_ptr<QvFilePackageExtractor> pExtractor;
        std::vector<std::string> vecIds;
        try {
            FileStamp zNow;
            if (Stamp(pNext->strPath, &zNow) && zNow == pNext->zStamp) {
                pExtractor.reset(new QvFilePackageExtractor(pNext->strPath.c_str()));
                const QvFilePackageExtractorOption zOption;
                if (pExtractor->Open(&zOption) == 0) {
                    const std::string strMain = pExtractor->GetMainFileId();
                    const size_t nMembers = pExtractor->GetFileInfoNum();
                    for (size_t i = 0; i < nMembers; ++i) {
                        const std::string strId = pExtractor->GetFileId(i);
                        if (!strId.empty() && strId != strMain)
                            vecIds.push_back(strId);
                    }
                } else {
                    pExtractor.reset();
                }
            }
        } catch (...) {
            pExtractor.reset();
            vecIds.clear();
        }
        Package* p = pNext;
        pNext = nullptr;
        bool bNotify = false;
        {
            const std::lock_guard<std::mutex> zGuard(m_zLock);
            if (pExtractor == nullptr || vecIds.empty() || m_bStopping) {
                p->eState = DONE;
            } else {
                // Closed with the package on this thread, whatever happens here.
                p->pExtractor = std::move(pExtractor);
                p->vecIds.swap(vecIds);
                // Set before the two insertions, which may throw: a package left RUNNING would
                // keep Ask waiting for ever. QUEUED follows only once it is in both lists.
                p->eState = DONE;
                try {
                    m_vecOpen.push_back(p);
                    m_deqQueue.push_back(p);
                    p->eState = QUEUED;
                } catch (...) {
                    RemoveFrom(m_deqQueue, p);
                }
                bNotify = p->eState == QUEUED;
                // No worker at all only means that every member is unpacked
                // by the reader: Ask takes a queued package back.
                if (m_vecThreads.size() < m_nMaxThreads && m_vecThreads.size() < m_deqQueue.size()) {
                    // One more worker is started only while the queue is longer than the number of
                    // workers. The first package starts one (0 < 1); a second starts another if
                    // the first is still queued (1 < 2), but not if it was already taken (1 < 1
                    // fails).
                    try {
                        m_vecThreads.emplace_back(&QvMemberCheckAhead::Run, this);
                    } catch (...) {
                    }
                }
            }
            if (!m_bStopping && m_vecOpen.size() < 2 * m_nMaxThreads && !m_deqPending.empty()) {
                pNext = m_deqPending.front();
                m_deqPending.pop_front();
                pNext->eState = RUNNING;
            }
        }
        // A package given up above was never open: nothing to close.
        pExtractor.reset();
        if (bNotify)
            m_zWork.notify_one();
        m_zDone.notify_all();
    }
}

namespace {

// The name is appended to a directory, so separators and dot names are refused. Entities are not
// decoded here: a name with an ampersand would be looked up as it is written in the XML.
bool st_IsPlainSiblingName(const std::string& strName)
{
    return !strName.empty() && strName != "." && strName != ".." &&
           strName.find_first_of("/\\:&") == std::string::npos;
}

} // namespace

// Searches the raw text instead of parsing it, and carries an unfinished tag over to the next
// block. A name picked up by mistake costs only an unneeded unpacking.
void QvMemberCheckAhead::SubmitReferenced(std::istream& zText, const std::string& strDirectory, size_t nBlock)
{
    static const char TAG[] = "<ComponentRef ";
    static const char FILE_ATTRIBUTE[] = " file=\"";
    const size_t nTag = sizeof(TAG) - 1;
    try {
        if (nBlock == 0)
            return;
        std::unique_ptr<char[]> pBlock(new char[nBlock]);
        std::string strText;
        while (zText) {
            zText.read(pBlock.get(), static_cast<std::streamsize>(nBlock));
            const std::streamsize nRead = zText.gcount();
            if (nRead <= 0)
                break;
            strText.append(pBlock.get(), static_cast<size_t>(nRead));
            // Past the last tag taken, only what may begin a tag is kept.
            size_t nKeep = strText.size() > nTag ? strText.size() - nTag : 0;
            for (size_t nAt = strText.find(TAG); nAt != std::string::npos; nAt = strText.find(TAG, nAt + 1)) {
                const size_t nEnd = strText.find('>', nAt);
                if (nEnd == std::string::npos) {
                    // The rest of the tag comes with the next block.
                    nKeep = nAt;
                    break;
                }
                // The start of the kept text is only ever moved forward here, so a finished tag is
                // not found again with the next block. With 100 characters it begins at 86; a tag
                // whose closing bracket is at 95 moves it to 96.
                if (nEnd + 1 > nKeep)
                    nKeep = nEnd + 1;
                // Searched from the start of the tag, not from behind TAG: the space that ends TAG
                // is the one that begins FILE_ATTRIBUTE when file comes first.
                const size_t nFile = strText.find(FILE_ATTRIBUTE, nAt);
                if (nFile == std::string::npos || nFile > nEnd)
                    continue;
                const size_t nValue = nFile + sizeof(FILE_ATTRIBUTE) - 1;
                const size_t nQuote = strText.find('"', nValue);
                if (nQuote == std::string::npos || nQuote > nEnd)
                    continue;
                const std::string strName = strText.substr(nValue, nQuote - nValue);
                if (st_IsPlainSiblingName(strName))
                    Submit(strDirectory + strName);
            }
            strText.erase(0, nKeep);
            // No reference is that long: a tag left open this far is none.
            if (strText.size() > nBlock + 65536)
                strText.clear();
        }
    } catch (...) {
        // Out of memory: the members are unpacked by the reader.
    }
}

QvMemberCheckAhead::Answer QvMemberCheckAhead::Ask(const std::string& strPath, const std::string& strMemberId)
{
    try {
        Feed();
        FileStamp zStamp;
        if (!Stamp(strPath, &zStamp))
            return UNKNOWN;
        std::unique_ptr<QvFilePackageExtractor> pClosed;
        Answer eAnswer = UNKNOWN;
        {
            std::unique_lock<std::mutex> zGuard(m_zLock);
            const auto it = m_mapPackages.find(Key(zStamp.nDevice, zStamp.nInode));
            if (it == m_mapPackages.end())
                return UNKNOWN;
            Package& zPackage = *it->second;
            if (zPackage.eState == PENDING || zPackage.eState == QUEUED) {
                // Unpacking it here costs no more than waiting for a worker.
                RemoveFrom(m_deqPending, &zPackage);
                RemoveFrom(m_deqQueue, &zPackage);
                // The package is not queued again, so its other members are answered UNKNOWN too.
                // One that was queued is still in m_vecOpen, and the next Feed closes it.
                zPackage.eState = TAKEN;
                return UNKNOWN;
            }
            // The wait releases the lock, which the worker needs to store its result. zPackage
            // stays valid meanwhile, as entries are erased only on the owner's thread.
            m_zDone.wait(zGuard, [&] { return zPackage.eState != RUNNING; });
            // The file as it is now, after the unpacking. A member is
            // answered once: the reader checks it once per read.
            if (zPackage.eState == DONE && Stamp(strPath, &zStamp) && zStamp == zPackage.zStamp &&
                zPackage.setWhole.erase(strMemberId) != 0)
                eAnswer = WHOLE;
            if (std::find(m_vecOpen.begin(), m_vecOpen.end(), &zPackage) == m_vecOpen.end())
                Forget(&zPackage);
        }
        Feed();
        return eAnswer;
    } catch (...) {
        return UNKNOWN;
    }
}

// Works in rounds: Feed opens what the limit allows, the wait lasts until that is finished, and
// the next Feed closes it and opens more. With 2 workers at most 4 packages are open in a round.
void QvMemberCheckAhead::Drain()
{
    for (;;) {
        Feed();
        std::unique_lock<std::mutex> zGuard(m_zLock);
        m_zDone.wait(zGuard, [&] {
            // Without a worker nothing would empty the queue, and the wait would not end.
            if (m_vecThreads.empty())
                return true;
            if (!m_deqQueue.empty())
                return false;
            for (const auto& z : m_mapPackages) {
                if (z.second->eState == RUNNING)
                    return false;
            }
            return true;
        });
        if (m_vecThreads.empty() || m_deqPending.empty() || m_bStopping)
            return;
    }
}

// A second call, as from the destructor, finds the lists empty. Entries stay in m_mapPackages, so
// members found whole before the stop can still be asked for.
void QvMemberCheckAhead::Stop() noexcept
{
    std::vector<std::thread> vecThreads;
    {
        const std::lock_guard<std::mutex> zGuard(m_zLock);
        m_bStopping = true;
        for (Package* p : m_deqPending)
            p->eState = TAKEN;
        for (Package* p : m_deqQueue)
            p->eState = TAKEN;
        m_deqPending.clear();
        m_deqQueue.clear();
        // Taken out to be joined without the lock: a worker still unpacking needs it to store its
        // result, and joining under it would deadlock.
        vecThreads.swap(m_vecThreads);
    }
    const bool bStarted = !vecThreads.empty();
    m_zWork.notify_all();
    for (std::thread& zThread : vecThreads)
        zThread.join();
    // Every worker is gone: the packages are closed here, on this thread.
    std::vector<std::unique_ptr<QvFilePackageExtractor>> vecClosed;
    {
        const std::lock_guard<std::mutex> zGuard(m_zLock);
        for (Package* p : m_vecOpen)
            vecClosed.push_back(std::move(p->pExtractor));
        m_vecOpen.clear();
    }
    vecClosed.clear();
#if defined(__GLIBC__)
    // Each worker had a heap of its own, left with the free pages of its
    // unpacking (too few to be trimmed by themselves), which the large
    // blocks of later threads do not take: they go back now.
    if (bStarted)
        malloc_trim(0);
#endif
}

void QvMemberCheckAhead::Run()
{
    for (;;) {
        Package* p = nullptr;
        {
            std::unique_lock<std::mutex> zGuard(m_zLock);
            m_zWork.wait(zGuard, [&] { return m_bStopping || !m_deqQueue.empty(); });
            // Stopping comes before queued work. It is tested only between packages, so one
            // already begun is finished.
            if (m_bStopping)
                return;
            p = m_deqQueue.front();
            m_deqQueue.pop_front();
            // Done under the same lock as the removal; otherwise Drain could find the queue empty
            // and nothing running while this package is still to be unpacked.
            p->eState = RUNNING;
        }
        // Only this worker touches the package until it is marked done.
        std::set<std::string> setWhole;
        Unpack(*p, &setWhole);
        {
            const std::lock_guard<std::mutex> zGuard(m_zLock);
            // Result and state change together, so whoever sees DONE sees the full set. p is not
            // used once the lock is released, as the owner may then erase it.
            p->setWhole.swap(setWhole);
            p->eState = DONE;
        }
        m_zDone.notify_all();
    }
}

// The bytes are read and dropped; a member is whole when reading ends without an exception. An
// empty one, where the first sgetn gives 0, counts too. The set is passed on for the unchanged
// file or not at all.
void QvMemberCheckAhead::Unpack(Package& zPackage, std::set<std::string>* psetWhole)
{
    try {
        std::set<std::string> setWhole;
        char acBlock[READ_BLOCK];
        for (const std::string& strId : zPackage.vecIds) {
            QvFilePackageStreamBuf* pBuf = nullptr;
            if (zPackage.pExtractor->GetStreamBuf(strId.c_str(), &pBuf) != 0 || pBuf == nullptr)
                continue;
            const std::unique_ptr<std::streambuf> pStream(pBuf);
            try {
                while (pStream->sgetn(acBlock, sizeof(acBlock)) > 0) {
                }
                setWhole.insert(strId);
            } catch (...) {
                // Not whole: the reader finds out itself.
            }
        }
        // A file changed meanwhile may have been read half old, half new.
        FileStamp zAfter;
        if (Stamp(zPackage.strPath, &zAfter) && zAfter == zPackage.zStamp)
            psetWhole->swap(setWhole);
    } catch (...) {
        psetWhole->clear();
    }
}

QvMemberCheckAhead* QvMemberCheckAhead::Current()
{
    return t_pCurrent;
}

// A nested, unwanted or zero-thread scope leaves m_pOwned null, and its destructor then does
// nothing. So only the scope that made the object clears t_pCurrent.
QvMemberCheckAhead::Scope::Scope(unsigned nMaxThreads, bool bWanted)
{
    if (t_pCurrent != nullptr || !bWanted || nMaxThreads == 0)
        return;
    try {
        m_pOwned.reset(new QvMemberCheckAhead(nMaxThreads));
        t_pCurrent = m_pOwned.get();
    } catch (...) {
        m_pOwned.reset();
    }
}

QvMemberCheckAhead::Scope::~Scope()
{
    if (m_pOwned != nullptr) {
        t_pCurrent = nullptr;
        m_pOwned->Stop();
    }
}
