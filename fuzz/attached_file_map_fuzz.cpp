// Feeds outside bytes to the attached-file map reader. File ids read here
// become file names in the temporary-directory store, so the store is the
// temporary one whenever the first byte asks for it: nothing may land outside
// its directory.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmAttachedFileMap.h"
#include "mox_model/archive/KxmMemFileController.h"
#include "mox_model/archive/KxmTempFileController.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const bool bTemp = (pData[0] & 1) != 0;
    try {
        mox::KxuMemFile zFile(1024, nullptr);
        if (nSize > 1)
            zFile.OnWrite(pData + 1, nSize - 1);
        zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
        mox::KxmArchive ar(&zFile, mox::KxmArchive::MODE_LOAD, 4096);
        ar.SetCompactMode(true);
        mox::KxmFileStoragePtr pzStore(bTemp ? static_cast<mox::KxmFileStorage*>(new mox::KxmTempFileController)
                                             : new mox::KxmMemFileController);
        mox::KxmAttachedFileMap zMap(pzStore);
        ar >> zMap;
        std::vector<KxuString> vecId;
        zMap.CollectAllAttachedFileId(vecId);
        for (const KxuString& strId : vecId)
            zMap.GetAttachedFile(strId.GetUTF8String());
    } catch (const KxuException&) {
        // Refused input is the expected answer.
    }
    return 0;
}
