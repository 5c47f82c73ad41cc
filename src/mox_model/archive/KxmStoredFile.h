// Handles on stored file content: bytes kept in memory or a path on disk.
// Both copy their content to an open file or to a path.
#ifndef KXM_STORED_FILE_H
#define KXM_STORED_FILE_H

#include "mox_utility/base/KxuRefCount.h"
#include "mox_utility/base/KxuString.h"

#include <memory>
#include <string>

namespace mox {

class KxuFile;
class KxuMemFile;
class KxmAbstractStoredFile;
class KxmMemoryStoredFile;
class KxmFullPathStoredFile;

using KxmAbstractStoredFilePtr = KxuRefCountPtr<KxmAbstractStoredFile>;
using KxmMemoryStoredFilePtr = KxuRefCountPtr<KxmMemoryStoredFile>;

class KxmAbstractStoredFile : public KxuRefCountPointeeBase {
public:
    ~KxmAbstractStoredFile() override;

    virtual bool IsAvailable() const = 0;
    // Copies the whole content to the destination's current position.
    virtual void CopyTo(KxuFile* pzDestinationFile) = 0;
    // Writes the content as the file at the path (current mode).
    virtual void CopyTo(const std::string& strDestinationPath) = 0;
};

class KxmMemoryStoredFile : public KxmAbstractStoredFile {
public:
    // An empty memory file.
    KxmMemoryStoredFile();
    ~KxmMemoryStoredFile() override;

    // A copy of the source from its current position.
    static KxmMemoryStoredFilePtr Create(KxuFile* pzSource);
    // A copy of another stored file's content; the reference is released.
    static KxmMemoryStoredFilePtr Create(KxmAbstractStoredFilePtr pzSource);

    bool IsAvailable() const override;
    void CopyTo(KxuFile* pzDestinationFile) override;
    void CopyTo(const std::string& strDestinationPath) override;

    // The bytes; null when not available.
    KxuMemFile* GetMemFile() const { return m_pzMemFile.get(); }

private:
    std::unique_ptr<KxuMemFile> m_pzMemFile;
};

class KxmFullPathStoredFile : public KxmAbstractStoredFile {
public:
    // The path in the current mode.
    static KxuRefCountPtr<KxmFullPathStoredFile> Create(const std::string& strPath);
    ~KxmFullPathStoredFile() override;

    // The path is not empty.
    bool IsAvailable() const override;
    void CopyTo(KxuFile* pzDestinationFile) override;
    // Onto its own path: nothing is done.
    void CopyTo(const std::string& strDestinationPath) override;

    const KxuString& GetPath() const { return m_strPath; }

private:
    explicit KxmFullPathStoredFile(const std::string& strPath);

    KxuString m_strPath;
};

} // namespace mox

#endif
