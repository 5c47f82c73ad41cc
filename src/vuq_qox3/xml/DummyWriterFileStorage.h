// The sub-file storage of a loose document: sub files go into a directory,
// each under its id, which must be a single plain file name.
#ifndef DUMMY_WRITER_FILE_STORAGE_H
#define DUMMY_WRITER_FILE_STORAGE_H

#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <string>

namespace vuq {

class DummyWriterFileStorage : public KelQox3XmlWriter::FileStorage {
public:
    // The directory in the current character-set mode; empty for the
    // current directory.
    explicit DummyWriterFileStorage(const std::string& strDirectory) : m_strDirectory(strDirectory) {}
    ~DummyWriterFileStorage() override;

    // Copies the stored file to directory/id. "!strFileId.empty()", "!pzSrcFile.IsNull()".
    void AddFile(const std::string& strFileId, const mox::KxmAbstractStoredFilePtr& pzSrcFile) override;
    // Copies the file to directory/id unless it is there already ("ax_CopyFile").
    // "!strFileId.empty()", "!strAddFilePath.empty()".
    void AddFile(const std::string& strFileId, const std::string& strAddFilePath) override;
    // directory/id created or truncated. "failed to open filebuf.".
    std::streambuf* OpenStreamBuf(const std::string& strFileId) override;

    // directory/id in the current mode; the id must be a plain name.
    std::string GetFilePath(const std::string& strFileId) const;

private:
    std::string m_strDirectory;
};

} // namespace vuq

#endif
