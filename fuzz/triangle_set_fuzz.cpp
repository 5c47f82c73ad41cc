// Feeds outside bytes to the triangle readers. The first byte chooses:
// 0 the column store's byte form, 1 the triangle-set archive (compact),
// 2 the triangle-set archive (not compact).
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmTriangleSet.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const uint8_t byChoice = static_cast<uint8_t>(pData[0] % 3);
    const uint8_t* pBody = pData + 1;
    const size_t nBody = nSize - 1;
    if (byChoice == 0) {
        mox::KxmEpAdditionalData zStore;
        if (zStore.Read(pBody, nBody))
            zStore.IsValid();
        return 0;
    }
    mox::KxmTriangleSet zSet(1);
    try {
        mox::KxuMemFile zFile(1024, nullptr);
        if (nBody > 0)
            zFile.OnWrite(pBody, nBody);
        zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
        mox::KxmArchive ar(&zFile, mox::KxmArchive::MODE_LOAD, 4096);
        ar.SetCompactMode(byChoice == 1);
        zSet.Serialize(ar, true);
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
    zSet.IsValid();
    return 0;
}
