// How the file stores and stored files open files on disk. Nothing is opened
// through a symbolic link: a link where a file is expected is refused, never
// followed. A file is made anew only with exclusive creation, so that nobody
// can have planted it. Paths are in the current character-set mode. The
// openers give null on failure with errno set; MogThrowStoreFileError turns
// that into a KxuFileException naming the path.
#ifndef KXM_STORE_FILE_OPEN_H
#define KXM_STORE_FILE_OPEN_H

#include <memory>
#include <string>

namespace mox {

class KxuStdioFile;

// An existing regular file, for reading ("rb") or, with bWrite, for reading
// and writing ("rb+").
std::unique_ptr<KxuStdioFile> MogOpenStoreFile(const std::string& strPath, bool bWrite);

// A new empty file for writing ("wb") with mode 0600. A regular file at the
// path is removed first; a link, a directory or anything else is refused.
std::unique_ptr<KxuStdioFile> MogCreateStoreFile(const std::string& strPath);

// The KxuFileException of the last failed open (cause from errno).
[[noreturn]] void MogThrowStoreFileError(const std::string& strPath);

// An output file at a path the caller names: written under a new temporary
// name beside it and renamed into place by Commit, so that a failed copy
// leaves what was there. A link at the path is refused.
class KxmStoreOutputFile {
public:
    KxmStoreOutputFile() = default;
    KxmStoreOutputFile(const KxmStoreOutputFile&) = delete;
    KxmStoreOutputFile& operator=(const KxmStoreOutputFile&) = delete;
    // Without Commit the temporary file goes.
    ~KxmStoreOutputFile();

    // False with errno set when the file cannot be made.
    bool Open(const std::string& strPath);
    KxuStdioFile* GetFile() const { return m_pzFile.get(); }
    // Closes the file (a failed write-out throws) and renames it into place;
    // a failed rename throws KxuFileException.
    void Commit();

private:
    void Discard();

    std::string m_strSystemPath;
    std::string m_strTempPath;
    std::unique_ptr<KxuStdioFile> m_pzFile;
};

} // namespace mox

#endif
