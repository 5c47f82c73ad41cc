// Unpacks the members of packages that a reader is about to open, on worker
// threads, and keeps only whether each unpacked whole. The packages are
// opened and closed on the owner's thread (their footers use the XML
// platform, whose count is not guarded), a few ahead at a time; a worker
// only reads through the one it holds. A reader that must find a member
// whole before it goes on asks here first: a member found whole in the
// same file (same device, inode, size and change times before and after
// the unpacking) needs no second unpacking on the reader's thread.
// Anything else (not asked for, failed, changed, an encoded package) gets
// the answer "unknown", and the reader unpacks the member itself, so that
// a failure is always the reader's own, raised where and as it is without
// this. Only the owner's thread calls the functions; the workers touch
// nothing but the package they hold and, under the lock, its entry.
#ifndef QV_MEMBER_CHECK_AHEAD_H
#define QV_MEMBER_CHECK_AHEAD_H

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QvFilePackageExtractor;

class QvMemberCheckAhead {
public:
    // What the package file was when looked at.
    struct FileStamp {
        uint64_t nDevice = 0;
        uint64_t nInode = 0;
        uint64_t nSize = 0;
        int64_t nModified = 0;
        int64_t nChanged = 0;
        bool operator==(const FileStamp& z) const
        {
            return nDevice == z.nDevice && nInode == z.nInode && nSize == z.nSize && nModified == z.nModified &&
                   nChanged == z.nChanged;
        }
    };
    // False when the path names no regular file.
    static bool Stamp(const std::string& strPath, FileStamp* pzStamp);

    enum Answer { UNKNOWN, WHOLE };

    // Workers are started with the first package, at most this many; twice
    // as many packages are open for them at a time.
    explicit QvMemberCheckAhead(unsigned nMaxThreads);
    QvMemberCheckAhead(const QvMemberCheckAhead&) = delete;
    QvMemberCheckAhead& operator=(const QvMemberCheckAhead&) = delete;
    // Stop.
    ~QvMemberCheckAhead();

    // Queues every member but the main one of the package (path in the
    // system's form, a plain package without a byte filter). A path that
    // names no file, or a file queued before, is left out. Never throws.
    void Submit(const std::string& strPath);
    // Submits the files beside the directory (its path with the final
    // separator) that the component references of the XML text name
    // (<ComponentRef ... file="name" ...>); names with a directory or an
    // escaped character are left out. Read in blocks of the size given, so
    // a large text costs no memory. Never throws.
    void SubmitReferenced(std::istream& zText, const std::string& strDirectory, size_t nBlock = 65536);
    // Whether the member (its id as in the package) of the package at the
    // path was found whole in the file as it is now; asked again, it is
    // unknown. A package still queued is taken back and answers unknown;
    // one being unpacked is waited for. Never throws.
    Answer Ask(const std::string& strPath, const std::string& strMemberId);
    // Opens what waits and blocks until the workers have nothing queued or
    // running (at once when there are none).
    void Drain();
    // Drops what is queued, lets the running packages finish and joins the
    // workers; Submit queues nothing afterwards.
    void Stop() noexcept;

    // The one of the thread's outermost package read, null outside one.
    static QvMemberCheckAhead* Current();
    // Makes one current on this thread for its lifetime, unless one is
    // already; the one it made is stopped when it goes.
    class Scope {
    public:
        Scope(unsigned nMaxThreads, bool bWanted);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        std::unique_ptr<QvMemberCheckAhead> m_pOwned;
    };

private:
    // PENDING: waits to be opened; QUEUED: open, waits for a worker.
    enum State { PENDING, QUEUED, RUNNING, DONE, TAKEN };
    struct Package {
        Package();
        ~Package();
        std::string strPath;
        FileStamp zStamp;
        State eState = PENDING;
        // Opened and closed on the owner's thread, read by one worker.
        std::unique_ptr<QvFilePackageExtractor> pExtractor;
        std::vector<std::string> vecIds;
        // Filled by the worker; kept only when the file stayed the same.
        std::set<std::string> setWhole;
    };
    using Key = std::pair<uint64_t, uint64_t>;

    // The owner's side: closes the packages done, opens the next ones.
    void Feed();
    void Run();
    static void Unpack(Package& zPackage, std::set<std::string>* psetWhole);
    static void RemoveFrom(std::deque<Package*>& deq, const Package* p);
    // Drops the entry of a package closed with nothing left to answer
    // (under the lock).
    void Forget(Package* p);

    std::mutex m_zLock;
    std::condition_variable m_zWork;
    std::condition_variable m_zDone;
    std::map<Key, std::unique_ptr<Package>> m_mapPackages;
    std::deque<Package*> m_deqPending;
    std::deque<Package*> m_deqQueue;
    // Open and not yet closed by Feed.
    std::vector<Package*> m_vecOpen;
    std::vector<std::thread> m_vecThreads;
    unsigned m_nMaxThreads;
    bool m_bStopping = false;
};

#endif
