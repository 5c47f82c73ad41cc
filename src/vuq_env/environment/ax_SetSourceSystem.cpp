#include "vuq_env/environment/ax_SetSourceSystem.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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

// The output is the caller's choice of path, but a symbolic link in its
// last component is not followed and the descriptor does not leak into
// programs the kernel starts.
FILE* st_OpenForWriting(const char* acPath)
{
    const int fd = ::open(acPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return nullptr;
    FILE* pzFile = ::fdopen(fd, "w");
    if (pzFile == nullptr)
        ::close(fd);
    return pzFile;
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
        // Names reach the operating system in UTF-8.
        const std::string strPath = KxuString(acStored, KxuString::GetCurrentCharSetMode()).GetUTF8String();
        pzFile = st_OpenForWriting(strPath.c_str());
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

void ax_ReopenStatusFile()
{
    ax_CloseStatusFile();
    ax_OpenStatusFile();
    if (ax_GetDebugLevel() > 0)
        erPrintString("", 1);
}
