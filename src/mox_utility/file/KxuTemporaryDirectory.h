// A private working directory of the process, removed with everything in it
// on Close. Layout: <temp>/qrv-<uid>/Qrv_MOX/<pid>/<n> below the system
// temporary directory, or, when the named environment variable gives a
// writable base directory, <base>/Qrv_MOX_<pid>/<n>. The per-user directory,
// "Qrv_MOX" and the per-process parent have mode 0700, must be real
// directories and must belong to the user; n counts the directories of the
// process. The parent goes with the last directory of the process; the
// per-user directory and "Qrv_MOX" stay. Each object is used by one thread at
// a time; different objects may be opened and closed on different threads.
#ifndef KXU_TEMPORARY_DIRECTORY_H
#define KXU_TEMPORARY_DIRECTORY_H

#include "mox_utility/base/KxuString.h"

#include <string>

class KxuTemporaryDirectory {
public:
    // strVariableName names the environment variable that may give the base
    // directory; empty for none.
    explicit KxuTemporaryDirectory(const KxuString& strVariableName);
    KxuTemporaryDirectory(const KxuTemporaryDirectory&) = delete;
    KxuTemporaryDirectory& operator=(const KxuTemporaryDirectory&) = delete;
    // Closes; never throws.
    ~KxuTemporaryDirectory();

    // Creates the directory; nothing when already opened.
    void Open();
    // Removes the directory and its contents, then the per-process parent
    // when that is empty. Nothing when not opened.
    void Close();
    // The directory exists and the process may write to it.
    bool IsOpened() const;
    // In the current character-set mode.
    std::string GetDirectoryPath() const;

    // For the handler of a signal that ends the process, which may neither
    // lock nor allocate: calls fnVisit(base, below) for every per-process
    // parent prepared so far (it may be gone again), below being its path
    // under base: "qrv-<uid>/Qrv_MOX/<pid>" under the system temporary
    // directory, or "Qrv_MOX_<pid>" under a variable's base. The handler can
    // so remove it without following a link below base. Async-signal-safe.
    static void VisitProcessParents(void (*fnVisit)(const char* acBase, const char* acBelow));

private:
    bool MakeSubDirectory(const std::string& strParentPath);

    KxuString m_strVariableName;
    // The operating system's bytes.
    std::string m_strParentPath;
    std::string m_strDirectoryPath;
};

#endif
