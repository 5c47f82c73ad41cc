// An output file of the record writers that appears under its name only
// when it is complete: the text goes into a new file beside the target
// (same directory, the target's name with ".<process id>.tmp" appended),
// which Commit closes and renames onto the target. A holder that is not
// committed removes its file, so a failed write never leaves a partial file
// under the target name, and an old file there stays as it was.
#ifndef AX_RECORD_OUTPUT_FILE_H
#define AX_RECORD_OUTPUT_FILE_H

#include <cstdio>
#include <string>

class KelRecordOutputFile {
public:
    KelRecordOutputFile() = default;
    KelRecordOutputFile(const KelRecordOutputFile&) = delete;
    KelRecordOutputFile& operator=(const KelRecordOutputFile&) = delete;
    ~KelRecordOutputFile();

    // acTarget is a path in the current character-set mode. The file beside
    // it is created anew (never through a symbolic link, never over an
    // existing entry). 0; 1 empty or null target; 2 the file cannot be made.
    int Open(const char* acTarget);
    // The same for a target already in the system's form (UTF-8).
    int OpenBeside(const std::string& strSystemTarget);
    // A scratch file that is never renamed (for text that is copied
    // elsewhere once complete): in the system temporary directory,
    // removed when the holder goes. 0; 2 it cannot be made.
    int OpenScratch();

    FILE* File() const { return m_pzFile; }
    bool IsScratch() const { return m_bScratch; }
    // The path of the file being written (UTF-8).
    const std::string& TempPath() const { return m_strTemp; }

    // Flushes, syncs and closes the file and renames it onto the target;
    // every step is checked. 0; 1 nothing open or a scratch file; 2 a
    // flush, sync or close failed; 3 the rename failed. The file is removed
    // on failure.
    int Commit();
    // Closes and removes the file (also what the destructor does).
    void Discard();

private:
    FILE* m_pzFile = nullptr;
    std::string m_strTemp;
    std::string m_strTarget;
    bool m_bScratch = false;
};

// Opens *pzOut for the text of the model's output stream pzStream, named
// acTarget (current mode; may be empty). Beside a name, for Commit to
// rename onto it: for a prepared stream (ax_OpenOutputStream) beside the
// name it was opened for, whatever acTarget says; for the regular file of
// acTarget itself beside acTarget. Else (a device, a stream of another
// file) a scratch file whose complete text the caller copies into the
// stream, as also when the directory of a file opened itself takes no new
// file. 0; 2 the file cannot be made.
int ax_OpenOutputFor(FILE* pzStream, const char* acTarget, KelRecordOutputFile* pzOut);

// Copies a file, from its start, to the end of an open stream with checked
// reads and writes. 0; 1 null arguments; 2 a read failed; 3 a write failed.
int ax_CopyRecordFile(FILE* pzFrom, FILE* pzTo);

#endif
