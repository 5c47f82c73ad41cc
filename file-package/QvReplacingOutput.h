// An output file written under a fresh name beside its final name and
// renamed into place when complete, so that a failed write never leaves a
// partial file under the final name. An existing final path that is no
// regular file (a device such as /dev/null) is written directly.
#ifndef QV_REPLACING_OUTPUT_H
#define QV_REPLACING_OUTPUT_H

#include <string>

class QvReplacingOutput {
public:
    QvReplacingOutput() = default;
    QvReplacingOutput(const QvReplacingOutput&) = delete;
    QvReplacingOutput& operator=(const QvReplacingOutput&) = delete;
    // Removes a temporary file that was not committed.
    ~QvReplacingOutput();

    // acPath in the ANSI code page. Creates the temporary file (empty);
    // false when it cannot be made.
    bool Begin(const char* acPath);
    // The path to open for writing, in the ANSI code page.
    const std::string& GetWritePath() const { return m_strWritePath; }
    // Renames the written file to the final name; false when that fails (the
    // temporary file is then removed).
    bool Commit();
    // Removes the temporary file.
    void Abandon();

private:
    std::string m_strFinalPath;  // ANSI code page
    std::string m_strWritePath;  // ANSI code page
    bool m_bTemporary = false;
};

#endif
