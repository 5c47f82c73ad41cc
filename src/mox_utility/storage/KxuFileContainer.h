// Many files kept inside one or two KxuFiles. AddFile stores the rest of a
// source file and returns its index; the open operations hand a stored file
// out as a window over the container, which stays locked until the caller
// deletes that window; RemoveFile releases the space for reuse.
#ifndef KXU_FILE_CONTAINER_H
#define KXU_FILE_CONTAINER_H

#include <cstdint>

namespace mox {

class KxuFile;

namespace mox_private_mox_utility_KxuFileContainer {
class SingleFileFileContainer;
}

class KxuFileContainer {
public:
    enum OpenMode : int32_t {
        MODE_READ = 0,
        MODE_WRITE = 1,
        MODE_READ_WRITE = 2
    };
    // Real indices are never 0.
    static constexpr uint64_t NULL_FILE_INDEX = 0;

    KxuFileContainer() = default;
    KxuFileContainer(const KxuFileContainer&) = delete;
    KxuFileContainer& operator=(const KxuFileContainer&) = delete;
    virtual ~KxuFileContainer();

    // Stores the bytes from the file's current position to its end.
    uint64_t AddFile(KxuFile* pzFile);
    // The caller deletes the returned file; until then the container is locked.
    KxuFile* OpenFileToRead(uint64_t iFile);
    KxuFile* OpenFileToWrite(uint64_t iFile);
    KxuFile* OpenFileToReadWrite(uint64_t iFile);
    void RemoveFile(uint64_t iFile);

    // Writes the container header at the file's current position and returns
    // a new container over it; the caller owns it, not the file.
    static mox_private_mox_utility_KxuFileContainer::SingleFileFileContainer* CreateSingleFileContainer(
        KxuFile* pzFile);

    virtual uint64_t OnAddFile(KxuFile* pzSource) = 0;
    // Null for a removed file.
    virtual KxuFile* OnOpenFile(uint64_t iFile, OpenMode eMode) = 0;
    virtual void OnRemoveFile(uint64_t iFile) = 0;
    // Never throws.
    virtual bool OnIsValidStructure();

private:
    KxuFile* OpenFile(uint64_t iFile, OpenMode eMode);
};

} // namespace mox

#endif
