// Feeds outside bytes to the record containers: a small container is built,
// its file contents are replaced by the input, and every operation must then
// work or raise a kernel exception.
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/storage/KxuFastFileContainer.h"
#include "mox_utility/storage/SingleFileFileContainer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

uint64_t AddBytes(mox::KxuFileContainer& zContainer, uint64_t n, unsigned char b)
{
    mox::KxuMemFile zSource(1024, nullptr);
    const std::vector<unsigned char> ab(static_cast<size_t>(n), b);
    if (!ab.empty())
        zSource.OnWrite(ab.data(), ab.size());
    zSource.OnSeek(0, 0);
    return zContainer.AddFile(&zSource);
}

void Overwrite(mox::KxuFile& zFile, const uint8_t* pData, size_t nSize)
{
    const uint64_t nLength = static_cast<uint64_t>(zFile.OnGetLength());
    zFile.OnSeek(0, 0);
    zFile.OnWrite(pData, nSize < nLength ? nSize : nLength);
}

void Exercise(mox::KxuFileContainer& zContainer, const std::vector<uint64_t>& vecFiles)
{
    zContainer.OnIsValidStructure();
    for (uint64_t iFile : vecFiles) {
        try {
            std::unique_ptr<mox::KxuFile> pzFile(zContainer.OpenFileToRead(iFile));
            unsigned char ab[512];
            while (pzFile->OnRead(ab, sizeof(ab)) == sizeof(ab)) {
            }
        } catch (KxuException&) {
        }
        try {
            zContainer.RemoveFile(iFile);
        } catch (KxuException&) {
        }
        try {
            AddBytes(zContainer, 40, 1);
        } catch (KxuException&) {
        }
    }
    zContainer.OnIsValidStructure();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 1)
        return 0;
    const bool bFast = (pData[0] & 1) != 0;
    ++pData;
    --nSize;
    try {
        if (!bFast) {
            mox::KxuMemFile zFile(1024, nullptr);
            std::unique_ptr<mox::KxuFileContainer> pzContainer(
                mox::KxuFileContainer::CreateSingleFileContainer(&zFile));
            std::vector<uint64_t> vec;
            for (uint64_t n : {10, 300, 50, 0, 120, 30})
                vec.push_back(AddBytes(*pzContainer, n, static_cast<unsigned char>(n)));
            pzContainer->RemoveFile(vec[1]);
            pzContainer->RemoveFile(vec[4]);
            Overwrite(zFile, pData, nSize);
            Exercise(*pzContainer, vec);
        } else {
            mox::KxuMemFile zData(1024, nullptr);
            mox::KxuMemFile zIndex(1024, nullptr);
            mox::KxuFastFileContainer zContainer(&zData, &zIndex, 4);
            std::vector<uint64_t> vec;
            for (uint64_t n = 0; n < 12; ++n)
                vec.push_back(AddBytes(zContainer, 10 + 13 * n, static_cast<unsigned char>(n)));
            for (size_t i = 0; i < vec.size(); i += 2)
                zContainer.RemoveFile(vec[i]);
            // The first half of the input damages the data file, the rest the index.
            Overwrite(zData, pData, nSize / 2);
            Overwrite(zIndex, pData + nSize / 2, nSize - nSize / 2);
            Exercise(zContainer, vec);
        }
    } catch (KxuException&) {
    }
    return 0;
}
