// An output file written without a name of its own and linked in under its
// final name when complete, so that a failed or killed write never leaves a
// partial file under the final name nor a temporary name beside it.
//
// The file is an unnamed file in the final directory (O_TMPFILE), written
// through /proc/self/fd and linked in when committed: straight to the final
// name when none is there, else to a temporary name renamed over it. Where
// the file system has no unnamed files, it is a temporary file beside the
// final name, renamed into place; such names are listed for
// RemovePendingFiles. An existing final path that is no regular file (a
// device such as /dev/null) or a file without a name (another output's
// unnamed file) is written directly.
#ifndef QV_REPLACING_OUTPUT_H
#define QV_REPLACING_OUTPUT_H

#include <string>

class QvReplacingOutput {
public:
    QvReplacingOutput() = default;
    QvReplacingOutput(const QvReplacingOutput&) = delete;
    QvReplacingOutput& operator=(const QvReplacingOutput&) = delete;
    // Gives up an output that was not committed.
    ~QvReplacingOutput();

    // acPath in the ANSI code page. Creates the file to write (empty); false
    // when it cannot be made.
    bool Begin(const char* acPath);
    // The path to open for writing, in the ANSI code page.
    const std::string& GetWritePath() const { return m_strWritePath; }
    // Puts the written file under the final name; false when that fails
    // (the file is then given up).
    bool Commit();
    // Gives up the file: nothing of it stays.
    void Abandon();

    // Removes the temporary names of the outputs not yet committed. Safe in
    // a signal handler: for the handlers of the signals that end a program.
    static void RemovePendingFiles();

private:
    bool BeginNamed(const std::string& strDirectory);
    bool LinkUnnamed();

    std::string m_strFinalPath;  // ANSI code page
    std::string m_strWritePath;  // ANSI code page
    int m_iUnnamedFd = -1;       // the unnamed file, open until committed
    bool m_bTemporary = false;   // a named temporary file at the write path
    int m_iPendingSlot = -1;     // its entry for RemovePendingFiles
};

#endif
