// Test support (header only, for test binaries): a full disk and the
// file-size limit on demand, so that tests can show that writers report them
// as errors.
#ifndef PLATFORM_DISK_LIMIT_TEST_SUPPORT_H
#define PLATFORM_DISK_LIMIT_TEST_SUPPORT_H

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// While alive, no file of the process may grow past nLimit bytes, and a write
// that would fails with EFBIG instead of raising SIGXFSZ. The limit and the
// signal's disposition come back afterwards. The limit holds for the whole
// process: keep the scope short and write nothing else meanwhile.
class PlatFileSizeLimitScope {
public:
    explicit PlatFileSizeLimitScope(uint64_t nLimit)
    {
        struct sigaction zIgnore = {};
        zIgnore.sa_handler = SIG_IGN;
        sigemptyset(&zIgnore.sa_mask);
        m_bSignal = sigaction(SIGXFSZ, &zIgnore, &m_zSavedAction) == 0;
        if (getrlimit(RLIMIT_FSIZE, &m_zSavedLimit) != 0)
            return;
        struct rlimit zLimit = m_zSavedLimit;
        zLimit.rlim_cur = static_cast<rlim_t>(nLimit);
        if (m_zSavedLimit.rlim_max != RLIM_INFINITY && zLimit.rlim_cur > m_zSavedLimit.rlim_max)
            zLimit.rlim_cur = m_zSavedLimit.rlim_max;
        m_bLimit = setrlimit(RLIMIT_FSIZE, &zLimit) == 0;
    }
    ~PlatFileSizeLimitScope()
    {
        if (m_bLimit)
            setrlimit(RLIMIT_FSIZE, &m_zSavedLimit);
        if (m_bSignal)
            sigaction(SIGXFSZ, &m_zSavedAction, nullptr);
    }
    PlatFileSizeLimitScope(const PlatFileSizeLimitScope&) = delete;
    PlatFileSizeLimitScope& operator=(const PlatFileSizeLimitScope&) = delete;

    bool Ok() const { return m_bLimit && m_bSignal; }

private:
    struct rlimit m_zSavedLimit = {};
    struct sigaction m_zSavedAction = {};
    bool m_bLimit = false;
    bool m_bSignal = false;
};

// What PlatRunOnFullDisk reports.
enum : int {
    PLAT_FULL_DISK_UNAVAILABLE = -1, // no private file system could be mounted
    PLAT_FULL_DISK_KILLED = -2       // the child died of a signal (SIGBUS: a write met the full disk)
};

namespace platform_test_detail {

inline bool WriteText(const char* acPath, const std::string& str)
{
    const int iFd = open(acPath, O_WRONLY | O_CLOEXEC);
    if (iFd < 0)
        return false;
    const bool bOk = write(iFd, str.data(), str.size()) == static_cast<ssize_t>(str.size());
    return close(iFd) == 0 && bOk;
}

// A mount namespace of the child's own, as root or through a user namespace.
inline bool EnterPrivateMountNamespace()
{
    if (unshare(CLONE_NEWNS) == 0)
        return true;
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    WriteText("/proc/self/setgroups", "deny");
    return WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") &&
           WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n");
}

} // namespace platform_test_detail

// Runs fn in a child process with a file system of nBytes mounted at acDir
// (an existing empty directory), which only the child sees; fn gets acDir and
// returns the child's exit code (0 to 125). Returns that code,
// PLAT_FULL_DISK_KILLED, or PLAT_FULL_DISK_UNAVAILABLE when the system allows
// no private mount (the test should then be skipped). Call it while the
// process runs no other threads.
inline int PlatRunOnFullDisk(const char* acDir, uint64_t nBytes, const std::function<int(const char*)>& fn)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return PLAT_FULL_DISK_UNAVAILABLE;
    if (pid == 0) {
        if (!platform_test_detail::EnterPrivateMountNamespace() ||
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            _exit(126);
        const std::string strOptions = "size=" + std::to_string(nBytes) + ",mode=0700";
        if (mount("qrv_full_disk", acDir, "tmpfs", 0, strOptions.c_str()) != 0)
            _exit(126);
        _exit(fn(acDir));
    }
    int iStatus = 0;
    while (waitpid(pid, &iStatus, 0) < 0) {
        if (errno != EINTR)
            return PLAT_FULL_DISK_UNAVAILABLE;
    }
    if (WIFSIGNALED(iStatus))
        return PLAT_FULL_DISK_KILLED;
    if (!WIFEXITED(iStatus) || WEXITSTATUS(iStatus) == 126)
        return PLAT_FULL_DISK_UNAVAILABLE;
    return WEXITSTATUS(iStatus);
}

#endif
