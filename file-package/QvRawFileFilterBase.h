// A filter the owner of a package file installs on it: it sees, and may
// transform in place, every byte at its file offset, the package header
// included. The filter belongs to the caller; the file only points to it.
#ifndef QV_RAW_FILE_FILTER_BASE_H
#define QV_RAW_FILE_FILTER_BASE_H

#include <cstdint>

namespace QvFilePackageUtil {

class QvRawFileFilterBase {
public:
    virtual ~QvRawFileFilterBase();

    // After every read: the offset of the first byte, the count and the bytes
    // as they are on disk. False fails the read ("RawFileFilter").
    virtual bool ReadCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pbyBytes) = 0;
    // Before every write of a chunk: its offset, length and the bytes as they
    // will be on disk (a private copy). False fails the write ("RawFileFilter").
    virtual bool WriteCheck(uint64_t nPosition, uint64_t nLength, unsigned char* pbyBytes) = 0;
};

} // namespace QvFilePackageUtil

#endif
