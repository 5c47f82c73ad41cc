#include "vuq_env/environment/ax_SetSourceSystem.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int st_Fail(const char* acName, int iCode, const char* acComment)
{
    ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    return iCode;
}

// Stores one id of the pair and the product id that the pair makes.
int st_SetSystem(const char* acName, int32_t iCadId, bool bSource)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if ((bSource ? ax_SetModelOrgCadId(pzModel, iCadId) : ax_SetModelDstCadId(pzModel, iCadId)) != 0)
            return st_Fail(acName, 11, bSource ? "ax_SetModelOrgCadId" : "ax_SetModelDstCadId");
        int32_t iOther = 0;
        if ((bSource ? ax_GetModelDstCadId(pzModel, &iOther) : ax_GetModelOrgCadId(pzModel, &iOther)) != 0)
            return st_Fail(acName, 12, bSource ? "ax_GetModelDstCadId" : "ax_GetModelOrgCadId");
        if (!ax_IsValidCadId(iOther))
            return st_Fail(acName, 13, bSource ? "invalid target CADID" : "invalid original CADID");
        const int32_t iProductId = bSource ? ax_MakeProductID(iCadId, iOther) : ax_MakeProductID(iOther, iCadId);
        if (ax_SetModelProductId(pzModel, iProductId) != 0)
            return st_Fail(acName, 14, "ax_SetModelProductId");
        return 0;
    });
}

// An output prepared for a name (ax_OpenOutputStream): the stream, the
// nameless file behind it (so that a stream closed since, and another one
// at the same address, is not taken for it) and the name. The converter's
// output stays known while another write prepares its own.
struct st_PreparedOutput {
    FILE* pzStream = nullptr;
    dev_t uDevice = 0;
    ino_t uInode = 0;
    std::string strSystemPath;
};

std::vector<st_PreparedOutput>& st_Prepared()
{
    static std::vector<st_PreparedOutput> s_vPrepared;
    return s_vPrepared;
}

void st_Forget(FILE* pzStream)
{
    std::vector<st_PreparedOutput>& v = st_Prepared();
    v.erase(std::remove_if(v.begin(), v.end(), [&](const st_PreparedOutput& z) { return z.pzStream == pzStream; }),
            v.end());
}

const st_PreparedOutput* st_FindPrepared(FILE* pzStream)
{
    struct stat zStat = {};
    if (pzStream == nullptr || ::fstat(::fileno(pzStream), &zStat) != 0 || zStat.st_nlink != 0)
        return nullptr;
    for (const st_PreparedOutput& z : st_Prepared())
        if (z.pzStream == pzStream && z.uDevice == zStat.st_dev && z.uInode == zStat.st_ino)
            return &z;
    return nullptr;
}

FILE* st_StreamOf(int fd)
{
    if (fd < 0)
        return nullptr;
    FILE* pzFile = ::fdopen(fd, "w");
    if (pzFile == nullptr)
        ::close(fd);
    return pzFile;
}

// A device or pipe named as the output is written through: it has nothing
// to truncate and cannot be replaced by a renamed file. A pipe without a
// reader fails at once instead of hanging.
FILE* st_OpenDevice(const std::string& strSystemPath)
{
    const int fd = ::open(strSystemPath.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat zStat = {};
    const int iFlags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &zStat) != 0 || S_ISREG(zStat.st_mode) || S_ISDIR(zStat.st_mode) || iFlags < 0 ||
        ::fcntl(fd, F_SETFL, iFlags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    return st_StreamOf(fd);
}

// A nameless file beside the output: making it shows that the directory
// takes a new file, and nothing stays behind it, whatever becomes of the
// process.
FILE* st_OpenPrepared(const std::string& strSystemPath)
{
    const std::string strBase = strSystemPath + "." + std::to_string(static_cast<long long>(::getpid())) + ".";
    int fd = -1;
    for (int i = 0; i < 100 && fd < 0; ++i) {
        const std::string strProbe = strBase + std::to_string(i) + ".open";
        fd = ::open(strProbe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 && ::unlink(strProbe.c_str()) != 0) {
            ::close(fd);
            return nullptr;
        }
        if (fd < 0 && errno != EEXIST)
            return nullptr;
    }
    struct stat zStat = {};
    if (fd < 0 || ::fstat(fd, &zStat) != 0) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    FILE* pzFile = st_StreamOf(fd);
    if (pzFile != nullptr) {
        st_Forget(pzFile);
        st_Prepared().push_back({pzFile, zStat.st_dev, zStat.st_ino, strSystemPath});
    }
    return pzFile;
}

// Nothing is opened or made under the output's name: the writers write the
// output beside it and rename it into place when it is complete, so an old
// file there (and every other name of it) stays as it was when a write
// fails or the process dies. What the open would have refused is refused:
// a symbolic link as the last component, a directory, a file that may not
// be written, a directory that takes no new file.
FILE* st_OpenForWriting(const std::string& strSystemPath)
{
    struct stat zStat = {};
    if (::lstat(strSystemPath.c_str(), &zStat) == 0) {
        if (S_ISLNK(zStat.st_mode) || S_ISDIR(zStat.st_mode))
            return nullptr;
        if (!S_ISREG(zStat.st_mode))
            return st_OpenDevice(strSystemPath);
        if (::access(strSystemPath.c_str(), W_OK) != 0)
            return nullptr;
    } else if (errno != ENOENT) {
        return nullptr;
    }
    return st_OpenPrepared(strSystemPath);
}

int st_OpenFileToWrite(const char* acPath)
{
    _AX_MODEL* pzModel = ax_GetModel();
    char acStored[AX_FILE_NAME_SIZE] = {0};
    const bool bStored = ax_SetModelFileNameToWrite(pzModel, acPath) == 0 &&
                         ax_GetModelFileNameToWrite(pzModel, acStored) == 0;
    const char* acShown = bStored ? acStored : acPath;
    FILE* pzFile = nullptr;
    if (bStored) {
        pzFile = ax_OpenOutputStream(acStored);
    }
    if (pzFile == nullptr) {
        const char* aacArgument[1] = {acShown};
        ax_ShowMessageById(AX_MESSAGE_ERROR, 0, 502, 1, aacArgument);
        return 1;
    }
    if (ax_GetDebugLevel() >= 1) {
        std::string strText = "*** Success to open file to write (";
        strText += acShown;
        strText += ")\n";
        ax_ShowMessageString(AX_MESSAGE_INFO, 1, strText.c_str());
    }
    ax_SetModelFilePtrToWrite(pzModel, pzFile);
    return 0;
}

} // namespace

FILE* ax_OpenOutputStream(const char* acPath)
{
    if (acPath == nullptr || acPath[0] == '\0')
        return nullptr;
    return st_OpenForWriting(KxuSystemPath(acPath));
}

int ax_CloseOutputStream(FILE* pzStream)
{
    if (pzStream == nullptr)
        return 0;
    st_Forget(pzStream);
    return std::fclose(pzStream);
}

bool ax_IsPreparedOutput(FILE* pzStream, const char* acPath)
{
    const st_PreparedOutput* pz = st_FindPrepared(pzStream);
    return pz != nullptr && acPath != nullptr && KxuSystemPath(acPath) == pz->strSystemPath;
}

bool ax_GetPreparedOutputPath(FILE* pzStream, std::string* pstrSystemPath)
{
    const st_PreparedOutput* pz = st_FindPrepared(pzStream);
    if (pz == nullptr || pstrSystemPath == nullptr)
        return false;
    *pstrSystemPath = pz->strSystemPath;
    return true;
}

int ax_SetSourceSystem(int32_t iCadId)
{
    return st_SetSystem("ax_SetSourceSystem", iCadId, true);
}

int ax_SetTargetSystem(int32_t iCadId)
{
    return st_SetSystem("ax_SetTargetSystem", iCadId, false);
}

int ax_stflwt(const char* acPath, int32_t iSourceCadId, int32_t iExecutionType, int32_t iProductId, int32_t iVer1,
              int32_t iVer2, int32_t iVer3)
{
    return KXU_GUARD_RC("ax_stflwt", 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        FILE* pzOpen = nullptr;
        int iRc = ax_GetModelFilePtrToWrite(pzModel, &pzOpen);
        if (iRc != 0) {
            erPush("ax_stflwt", static_cast<uint32_t>(iRc), "Internal error");
            return iRc;
        }
        if (pzOpen != nullptr)
            return 0;
        ax_SetSourceSystem(iSourceCadId);
        ax_SetModelExecutionType(pzModel, iExecutionType);
        ax_SetModelOutputNutFileVer(pzModel, 3, 4, 0, 0);
        if (ax_IsValidProductID(iProductId)) {
            int32_t iSource = 0;
            int32_t iTarget = 0;
            iRc = ax_ParseProductID(iProductId, &iSource, &iTarget);
            if (iRc != 0) {
                erPush("ax_stflwt", static_cast<uint32_t>(iRc), "ax_ParseProductID");
                return iRc;
            }
            ax_SetTargetSystem(iTarget);
        }
        ax_SetModelProductVer(pzModel, iVer1, iVer2, iVer3, 0);
        if (acPath != nullptr)
            return st_OpenFileToWrite(acPath);
        return 0;
    });
}

int ax_GetCurrentOrgCadId(int32_t* piCadId)
{
    return ax_GetModelOrgCadId(ax_GetModel(), piCadId);
}

int ax_IsOrgCadCatiaV5()
{
    int32_t iCadId = 0;
    if (ax_GetModelOrgCadId(ax_GetModel(), &iCadId) != 0)
        return 0;
    return (iCadId == 117 || iCadId == 179 || iCadId == 195) ? 1 : 0;
}

int ax_IsSourceCad117Family()
{
    return ax_IsOrgCadCatiaV5();
}

void ax_ReopenStatusFile()
{
    ax_CloseStatusFile();
    ax_OpenStatusFile();
    if (ax_GetDebugLevel() > 0)
        erPrintString("", 1);
}
