#include "vuq_env/environment/ax_PrepareTempDirectory.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The access test is made on the operating system's form of the name.
bool st_IsWritableDirectory(const std::string& strAcpPath)
{
    const std::string strOsPath = KxuString(strAcpPath, KXU_CHARSET_ACP).GetUTF8String();
    struct stat zStat;
    if (::stat(strOsPath.c_str(), &zStat) != 0 || !S_ISDIR(zStat.st_mode))
        return false;
    return ::access(strOsPath.c_str(), W_OK) == 0;
}

// HOMEDRIVE and HOMEPATH joined; HOME where the platform has no drive.
std::string st_HomeDirectory()
{
    const char* acDrive = std::getenv("HOMEDRIVE");
    if (acDrive == nullptr) {
        const char* acHome = std::getenv("HOME");
        return acHome != nullptr ? std::string(acHome) : std::string();
    }
    std::string strJoin = acDrive;
    if (const char* acPath = std::getenv("HOMEPATH"))
        strJoin += acPath;
    return strJoin;
}

} // namespace

bool st_SetTempDirectoryWithAcpString(const char* acPath)
{
    return KXU_GUARD_RC("st_SetTempDirectoryWithAcpString", false, [&] {
        if (acPath == nullptr || !st_IsWritableDirectory(acPath))
            return false;
        KxuA2K zCurrent;
        zCurrent.SetValue(acPath);
        return ax_SetTempDirectory(zCurrent.GetValue()) == 0;
    });
}

int ax_PrepareTempDirectory(const char* acDirectory)
{
    return KXU_GUARD_RC("ax_PrepareTempDirectory", 99, [&] {
        if (acDirectory != nullptr) {
            KxuK2A zAcp;
            zAcp.SetValue(acDirectory);
            if (st_SetTempDirectoryWithAcpString(zAcp.GetValue()))
                return 0;
        }
        for (const char* acVariable : {"DF_VUQ_TEMP_DIR", "TEMP", "TMP", "TMPDIR"}) {
            const char* acValue = std::getenv(acVariable);
            if (acValue != nullptr && st_SetTempDirectoryWithAcpString(acValue))
                return 0;
        }

        // The directory of the output file, when it is one the process may
        // write to. The name is cut at its last separator only: a double
        // quote is a character of the name, and a cut there would name
        // another directory.
        char acFileName[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetModelFileNameToWrite(ax_GetModel(), acFileName) != 0)
            AX_RAISE("ax_GetModelFileNameToWrite");
        if (const char* acCut = ax_StrRChr(acFileName, '/')) {
            // A file in the root keeps the root.
            acFileName[acCut == acFileName ? 1 : acCut - acFileName] = '\0';
            // A name that does not convert is passed over like one that
            // cannot be written to.
            const bool bTaken = KXU_GUARD_RC("ax_PrepareTempDirectory", false, [&] {
                KxuK2A zAcp;
                zAcp.SetValue(acFileName);
                return st_SetTempDirectoryWithAcpString(zAcp.GetValue());
            });
            if (bTaken)
                return 0;
        }

        // A join that does not fit a path buffer is passed over.
        const std::string strHome = st_HomeDirectory();
        if (!strHome.empty() && strHome.size() < static_cast<size_t>(AX_FILE_NAME_SIZE) &&
            st_SetTempDirectoryWithAcpString(strHome.c_str()))
            return 0;

        if (ax_SetTempDirectory("") != 0)
            AX_RAISE("ax_SetTempDirectory");
        return 0;
    });
}
