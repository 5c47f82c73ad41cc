#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_StringUtil.h"

#include <cstring>
#include <string>

namespace {

using NameField = char (_AX_MODEL::*)[AX_FILE_NAME_SIZE];

int st_SetExtension(const char* acName, const char* acExtension, NameField pField)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (acExtension == nullptr) {
            ax_ErrorPush(acName, 10, "NULL Input", __FILE__, __LINE__);
            return 10;
        }
        _AX_MODEL* pzModel = ax_GetModel();
        KXU_ASSERT(pzModel != 0);
        const std::string strAcp = KxuString(acExtension, KxuString::GetCurrentCharSetMode()).GetAcpString();
        if (strAcp.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE)) {
            ax_ErrorPush(acName, 1, "Extention is too long", __FILE__, __LINE__);
            return 1;
        }
        std::memcpy((pzModel->*pField), strAcp.c_str(), strAcp.size() + 1);
        return 0;
    });
}

// acCheck: the assertion text a null name fails with.
int st_SetName(const char* acFunction, const char* acName, NameField pField, const char* acCheck)
{
    return KXU_GUARD_RC(acFunction, 99, [&] {
        if (acName == nullptr)
            AX_RAISE(acCheck);
        _AX_MODEL* pzModel = ax_GetModel();
        KXU_ASSERT(pzModel != 0);
        st_access::StoreFileName(acName, pzModel->*pField);
        return 0;
    });
}

// The stored ANSI text in the current mode, bounded by the buffer.
int st_GetName(const char* acFunction, char* acOut, NameField pField, int iNullResult)
{
    if (acOut == nullptr) {
        ax_ErrorPush(acFunction, iNullResult, "NULL pointer", __FILE__, __LINE__);
        return iNullResult;
    }
    return KXU_GUARD_RC(acFunction, 99, [&] {
        const _AX_MODEL* pzModel = ax_GetModel();
        KXU_ASSERT(pzModel != 0);
        KxuString strName = st_access::StoredFileName(pzModel->*pField);
        const std::string& strOut = strName.GetString();
        if (strOut.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            AX_RAISE("Too long file name");
        std::memcpy(acOut, strOut.c_str(), strOut.size() + 1);
        return 0;
    });
}

} // namespace

int ax_SetFileExtension(const char* acExtension)
{
    return st_SetExtension("ax_SetFileExtension", acExtension, &_AX_MODEL::acFileExtension);
}

int ax_SetFileExtensionForBody(const char* acExtension)
{
    return st_SetExtension("ax_SetFileExtensionForBody", acExtension, &_AX_MODEL::acFileExtensionForBody);
}

int ax_GetFileExtension(char* acExtension)
{
    return st_GetName("ax_GetFileExtension", acExtension, &_AX_MODEL::acFileExtension, 1);
}

int ax_GetFileExtensionForBody(char* acExtension)
{
    return st_GetName("ax_GetFileExtensionForBody", acExtension, &_AX_MODEL::acFileExtensionForBody, 1);
}

int ax_SetParamFileName(const char* acName)
{
    return st_SetName("ax_SetParamFileName", acName, &_AX_MODEL::acParamFileName, "acFileName != 0");
}

int ax_SetTempDirectory(const char* acName)
{
    return st_SetName("ax_SetTempDirectory", acName, &_AX_MODEL::acTempDirectory, "acName != 0");
}

int ax_GetParamFileName(char* acName)
{
    return st_GetName("ax_GetParamFileName", acName, &_AX_MODEL::acParamFileName, 99);
}

int ax_GetTempDirectory(char* acName)
{
    return st_GetName("ax_GetTempDirectory", acName, &_AX_MODEL::acTempDirectory, 99);
}

int ax_SetModelWarningMessageCallback(_AX_MODEL* pzModel, AX_WARNING_MESSAGE_CALLBACK pfCallback, void* pUserData)
{
    return KXU_GUARD_RC("ax_SetModelWarningMessageCallback", 99, [&] {
        if (!st_access::IsRecord(pzModel) || pzModel->pzWarningCallback == nullptr)
            AX_RAISE("NULL pointer");
        pzModel->pzWarningCallback->pfCallback = pfCallback;
        pzModel->pzWarningCallback->pUserData = pUserData;
        return 0;
    });
}

int ax_GetModelWarningMessageCallback(const _AX_MODEL* pzModel, AX_WARNING_MESSAGE_CALLBACK* ppfCallback,
                                      void** ppUserData)
{
    return KXU_GUARD_RC("ax_GetModelWarningMessageCallback", 99, [&] {
        if (!st_access::IsRecord(pzModel) || pzModel->pzWarningCallback == nullptr)
            AX_RAISE("NULL pointer");
        if (ppfCallback != nullptr)
            *ppfCallback = pzModel->pzWarningCallback->pfCallback;
        if (ppUserData != nullptr)
            *ppUserData = pzModel->pzWarningCallback->pUserData;
        return 0;
    });
}

int ax_TerminateModelAttrIndex(_AX_MODEL* pzModel)
{
    AX_INDEX_TABLE* pzTable = nullptr;
    const int iRc = ax_GetModelAttrIndex(pzModel, &pzTable);
    if (iRc != 0)
        return iRc;
    return ax_TerminateIndexTable(pzTable);
}

int ax_GetTolByIndex(int iIndex, double* pdTol)
{
    return ax_GetModelTolerance(ax_GetModel(), iIndex, pdTol);
}
