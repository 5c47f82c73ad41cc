/*
 * Lists a folder by turning its path from the current character set into UTF-8 for the platform
 * call and the returned names back, and copies between two open files through a small stack buffer
 * until a read returns 0.
 */
#include "mox_utility/file/MogFileUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFile.h"
#include "platform/fs.h"

void MogGetFileListInFolder(const char* acFolder, std::vector<std::string>* pvecFileList)
{
    KXU_ASSERT(pvecFileList != NULL);
    if (acFolder == nullptr)
        return;
    // The system speaks UTF-8.
    const std::string strFolder = KxuString(acFolder, KxuString::GetCurrentCharSetMode()).GetUTF8String();
    std::vector<std::string> vecNames;
    if (!PlatFsListDirectory(strFolder.c_str(), &vecNames))
        return;
    pvecFileList->reserve(pvecFileList->size() + vecNames.size());
    for (const std::string& strName : vecNames) {
        KxuString str(strName, KXU_CHARSET_UTF8);
        pvecFileList->push_back(str.GetString());
    }
}

int32_t MogCopyFile(mox::KxuFile* pzSource, mox::KxuFile* pzDestination)
{
    return KXU_GUARD("MogCopyFile", [&] {
        KXU_ASSERT(pzSource != NULL);
        KXU_ASSERT(pzDestination != NULL);
        unsigned char ac[1024];
        for (;;) {
            // A short read does not end the copy: 2900 remaining bytes may come as 1024, 1024 and
            // 852, then 0.
            const uint64_t n = pzSource->OnRead(ac, sizeof(ac));
            if (n == 0)
                break;
            // A larger count would make OnWrite read past ac.
            KXU_ASSERT(n <= sizeof(ac));
            pzDestination->OnWrite(ac, n);
        }
        return int32_t(0);
    });
}
