// Feeds outside bytes to the package extractor as a package file: opening,
// the member list, the attributes and every way of extracting a member must
// work or fail with a result code, never crash or write out of bounds.
#include "file-package/QvFilePackageExtractor.h"
#include "file-package/QvFilePackageStreamBuf.h"

#include <cstdint>
#include <cstdio>
#include <istream>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Members are read into memory only up to this size.
constexpr uint64_t MAX_BUFFER = 1 << 20;

void Exercise(const char* acPath)
{
    QvFilePackageExtractor zExtractor(acPath);
    const QvFilePackageExtractorOption zOption;
    if (zExtractor.Open(&zOption) != 0)
        return;
    zExtractor.GetMainFileId();
    for (size_t i = 0; i <= zExtractor.GetAttributeNum(); ++i)
        zExtractor.GetAttributeValue(zExtractor.GetAttributeKey(i));
    for (size_t i = 0; i <= zExtractor.GetFileInfoNum(); ++i) {
        const std::string strId = zExtractor.GetFileId(i);
        const uint64_t nSize = zExtractor.GetExtractedSize(strId.c_str());
        if (nSize <= MAX_BUFFER) {
            std::vector<char> vec(static_cast<size_t>(nSize) + 1);
            zExtractor.ExtractFileToBuffer(strId.c_str(), vec.data(), nSize);
        }
        zExtractor.ExtractFile(strId.c_str(), "/dev/null");
        QvFilePackageStreamBuf* pStream = nullptr;
        if (zExtractor.GetStreamBuf(strId.c_str(), &pStream) == 0) {
            {
                std::istream is(pStream);
                char ac[4096];
                uint64_t nRead = 0;
                while (nRead <= MAX_BUFFER && (is.read(ac, sizeof(ac)) || is.gcount() > 0))
                    nRead += static_cast<uint64_t>(is.gcount());
            }
            delete pStream;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // The extractor reads a path: an anonymous memory file keeps the disk out.
    const int iFd = memfd_create("package", MFD_CLOEXEC);
    if (iFd < 0)
        return 0;
    size_t nDone = 0;
    while (nDone < nSize) {
        const ssize_t n = write(iFd, pData + nDone, nSize - nDone);
        if (n <= 0)
            break;
        nDone += static_cast<size_t>(n);
    }
    if (nDone == nSize) {
        char acPath[64];
        std::snprintf(acPath, sizeof(acPath), "/proc/self/fd/%d", iFd);
        Exercise(acPath);
    }
    close(iFd);
    return 0;
}
