#include "vuq_file/record_file/ax_wrtall2.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/ax_HandleReferenceId.h"
#include "vuq_element/conversion/ax_PrepareV2AttributeInModelAndAssembly.h"
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInModelAndAssembly.h"
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/log/processing/ax_RecordOutputFile.h"
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"
#include "vuq_file/record_file/ax_WriteBodyData.h"
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckFileStatus.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "platform/fs.h"

#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";

enum : int {
    ST_MESSAGE_OPENED = 143,
    ST_MESSAGE_CANNOT_WRITE = 502,
};

std::string st_SystemPath(const char* acPath)
{
    return KxuString(acPath, KxuString::GetCurrentCharSetMode()).GetUTF8String();
}

bool st_Copy260(const std::string& str, char* acOut)
{
    if (str.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
        return false;
    if (acOut != nullptr)
        std::memcpy(acOut, str.c_str(), str.size() + 1);
    return true;
}

// The directory part of a path with its separator ("" for a bare name).
std::string st_Directory(const std::string& strPath)
{
    const size_t i = strPath.find_last_of('/');
    return i == std::string::npos ? std::string() : strPath.substr(0, i + 1);
}

std::string st_FileNamePart(const std::string& strPath)
{
    const size_t i = strPath.find_last_of('/');
    return i == std::string::npos ? strPath : strPath.substr(i + 1);
}

// A single plain file name: no separator, not "." or "..", nothing that
// could end a record line or steer the system.
bool st_IsPlainName(const std::string& strName)
{
    if (strName.empty() || strName == "." || strName == "..")
        return false;
    for (const unsigned char c : strName)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool st_SwitchOn(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue == 1;
}

bool st_Bodies(std::vector<_AX_BODY*>* pv)
{
    return ax_GetModelBodyList(ax_GetModel(), pv);
}

// The body record fields of its own output file. The body accessors offer
// no setter for them yet.
int st_SetBodyOutputFile(_AX_BODY* pzBody, int32_t iType, const std::string& strName)
{
    if (pzBody == nullptr || !st_IsPlainName(strName) || strName.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
        return 1;
    pzBody->iOutputFileType = iType;
    std::memcpy(pzBody->acOutputFileName, strName.c_str(), strName.size() + 1);
    return 0;
}

// ---- Multiple-file preparation ----

int st_PrepareMultipleFileForBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_PrepareMultipleFileForBody";
    int32_t iType = 0;
    if (ax_GetBodyOutputFileType(pzBody, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyOutputFileType");
    if (iType == AX_SEPARATED_FILE) {
        char acName2[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetBodyOutputFileName(pzBody, acName2) == 0 && acName2[0] != '\0')
            return 0;
    }
    int32_t iTemp = 0;
    char acFile[AX_FILE_NAME_SIZE] = {0};
    if (ax_GetBodyTempFileType(pzBody, &iTemp) == 0 && iTemp == AX_TEMP_FILE_RECORD_BODY &&
        ax_GetBodyTempFileName(pzBody, acFile) == 0 && acFile[0] != '\0') {
        // The temporary body file itself becomes the body's file.
        if (st_SetBodyOutputFile(pzBody, AX_SEPARATED_FILE, st_FileNamePart(acFile)) != 0)
            return ax_Fail(acName, 3, "ax_SetBodyOutputFileName");
        return 0;
    }
    int bFromModel = 0;
    if (ax_GenerateQoxNameForBody(pzBody, &bFromModel, acFile, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_GenerateQoxNameForBody");
    if (st_SetBodyOutputFile(pzBody, AX_SEPARATED_FILE, st_FileNamePart(acFile)) != 0)
        return ax_Fail(acName, 3, "ax_SetBodyOutputFileName");
    return 0;
}

int st_PrepareMultipleFile()
{
    std::vector<_AX_BODY*> vBody;
    if (!st_Bodies(&vBody))
        return ax_Fail("st_PrepareMultipleFile", 11, "ax_GetModelAllBody");
    for (_AX_BODY* pzBody : vBody)
        if (st_PrepareMultipleFileForBody(pzBody) != 0)
            ax_Warn("st_PrepareMultipleFile", 12, "st_PrepareMultipleFileForBody");
    return 0;
}

// ---- Body blocks ----

// A temporary body file of this format copied into the open file.
int st_ConcatenateTempFileToFile(_AX_BODY* pzBody, FILE* pzFile)
{
    static const char* const acName = "st_ConcatenateTempFileToFile";
    char acTemp[AX_FILE_NAME_SIZE] = {0};
    if (ax_GetBodyTempFileName(pzBody, acTemp) != 0 || acTemp[0] == '\0')
        return ax_Fail(acName, 11, "ax_GetBodyTempFileName");
    FILE* pzTemp = mog_fopen(acTemp, "r");
    if (pzTemp == nullptr)
        return ax_Fail(acName, 12, "Cannot open the temporary QOX");
    const int iRc = ax_CopyRecordFile(pzTemp, pzFile);
    const bool bClosed = std::fclose(pzTemp) == 0;
    if (iRc != 0 || !bClosed)
        return ax_Fail(acName, 13, iRc == 3 ? ST_FILE_WRITING_ERROR : "reading the temporary QOX");
    return 0;
}

// A body loaded only to be written goes back to empty afterwards: the
// application entities are taken first, then the elements and the lists.
int st_ClearBodyAllElements(_AX_BODY* pzBody)
{
    if (ax_PrepareApplicationLogEntity(pzBody) != 0 || ax_ClearBodyAllElements(pzBody) != 0 ||
        ax_ResetBodyElements(pzBody) != 0)
        return 1;
    return 0;
}

int st_WriteBodyDataToFile(_AX_BODY* pzBody, FILE* pzFile)
{
    static const char* const acName = "st_WriteBodyDataToFile";
    int iLoad = 0;
    if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyLoadF");
    int32_t iTemp = 0;
    if (ax_GetBodyTempFileType(pzBody, &iTemp) != 0)
        return ax_Fail(acName, 11, "ax_GetBodyTempFileType");
    if (iTemp == AX_TEMP_FILE_RECORD_BODY)
        return st_ConcatenateTempFileToFile(pzBody, pzFile) == 0 ? 0 : ax_Fail(acName, 12, "st_ConcatenateTempFileToFile");
    const bool bLoadedHere = iLoad != AX_LOAD_ON;
    if (bLoadedHere && ax_LoadBodyData(pzBody) != 0)
        return ax_Fail(acName, 13, "ax_LoadBodyData");
    if (ax_WriteBodyHeaderAndData(pzBody, pzFile) != 0)
        return ax_Fail(acName, 21, "ax_WriteBodyHeaderAndData");
    if (bLoadedHere && st_ClearBodyAllElements(pzBody) != 0)
        return ax_Fail(acName, 22, "st_ClearBodyAllElements");
    return 0;
}

// Renames, replacing a regular file at the new name when the first try
// fails.
int st_RenameFile(const char* acOld, const char* acNew)
{
    const std::string strOld = st_SystemPath(acOld);
    const std::string strNew = st_SystemPath(acNew);
    if (std::rename(strOld.c_str(), strNew.c_str()) == 0)
        return 0;
    if (st_CheckFileStatus(acOld) == 0 && ::unlink(strNew.c_str()) == 0)
        return std::rename(strOld.c_str(), strNew.c_str()) == 0 ? 0 : 1;
    return 1;
}

int st_RenameTemporaryFile(_AX_BODY* pzBody, const char* acPath)
{
    char acTemp[AX_FILE_NAME_SIZE] = {0};
    if (ax_GetBodyTempFileName(pzBody, acTemp) != 0 || acTemp[0] == '\0' || st_RenameFile(acTemp, acPath) != 0)
        return 1;
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzRep) == 0 && !pzRep.IsNull())
        pzRep->ConfigureNotToDeleteUnloadedBrepData();
    return 0;
}

int st_WriteOneBodyDataOneFile(_AX_BODY* pzBody)
{
    static const char* const acName = "st_WriteOneBodyDataOneFile";
    int iLoad = 0;
    if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyLoadF");
    char acPath[AX_FILE_NAME_SIZE] = {0};
    if (ax_GenerateOutputFileNameForBody(pzBody, nullptr, acPath) != 0)
        return ax_Fail(acName, 2, "ax_GenerateOutputFileNameForBody");
    if (ax_GetDebugLevel() > 0) {
        const char* aacArgument[1] = {acPath};
        ax_ShowMessageById(AX_MESSAGE_INFO, 1, ST_MESSAGE_OPENED, 1, aacArgument);
    }
    int32_t iTemp = 0;
    if (ax_GetBodyTempFileType(pzBody, &iTemp) != 0)
        return ax_Fail(acName, 11, "ax_GetBodyTempFileType");
    if (iTemp == AX_TEMP_FILE_RECORD_BODY)
        return st_RenameTemporaryFile(pzBody, acPath) == 0 ? 0 : ax_Fail(acName, 12, "st_RenameTemporaryFile");
    const bool bLoadedHere = iLoad != AX_LOAD_ON;
    if (bLoadedHere && ax_LoadBodyData(pzBody) != 0)
        return ax_Fail(acName, 13, "ax_LoadBodyData");
    KelRecordOutputFile zOut;
    if (zOut.Open(acPath) != 0) {
        const char* aacArgument[1] = {acPath};
        ax_ShowMessageById(AX_MESSAGE_ERROR, 0, ST_MESSAGE_CANNOT_WRITE, 1, aacArgument);
        return ax_Fail(acName, 21, "Error in File Open");
    }
    if (ax_WriteBodyHeaderAndData(pzBody, zOut.File()) != 0)
        return ax_Fail(acName, 22, "ax_WriteBodyHeaderAndData");
    if (bLoadedHere && st_ClearBodyAllElements(pzBody) != 0)
        return ax_Fail(acName, 22, "st_ClearBodyAllElements");
    if (zOut.Commit() != 0)
        return ax_Fail(acName, 22, ST_FILE_WRITING_ERROR);
    return 0;
}

// Every body's output file type is 2, or there is no body.
int st_IsMultipleFileOutput(const std::vector<_AX_BODY*>& vBody, bool* pbMultiple)
{
    *pbMultiple = true;
    for (_AX_BODY* pzBody : vBody) {
        int32_t iType = 0;
        if (ax_GetBodyOutputFileType(pzBody, &iType) != 0)
            return 1;
        *pbMultiple = *pbMultiple && iType == AX_SEPARATED_FILE;
    }
    return 0;
}

int st_WriteModelSection(FILE* pzFile)
{
    static const char* const acName = "ax_wrtall2";
    KelRecordText zText;
    zText.Format(AX_RECORD_I8 "\n", static_cast<int32_t>(AX_RECORD_FILE_V2));
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
        return ax_Fail(acName, 11, ST_FILE_WRITING_ERROR);
    if (ax_wrthed(pzFile) != 0)
        return ax_Fail(acName, 11, "ax_wrthed");
    zText.Clear();
    zText.GroupEnd();
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
        return ax_Fail(acName, 11, ST_FILE_WRITING_ERROR);
    if (ax_WriteAllAssemblies(pzFile, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "ax_WriteAllAssemblies");
    if (st_SwitchOn(AX_SW_WRITE_ATTRIBUTE) &&
        ax_WriteAllAttributes(ax_GetModel(), pzFile, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_WriteAllAttributes");
    zText.Clear();
    zText.SectionEnd();
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK) {
        ax_ShowMessageById(AX_MESSAGE_ERROR, 0, ST_MESSAGE_CANNOT_WRITE, 0, nullptr);
        return ax_Fail(acName, 41, ST_FILE_WRITING_ERROR);
    }
    if (ax_FlushRecordFile(pzFile) != AX_RECORD_OK) {
        ax_ShowMessageById(AX_MESSAGE_ERROR, 0, ST_MESSAGE_CANNOT_WRITE, 0, nullptr);
        return ax_Fail(acName, 42, ST_FILE_WRITING_ERROR);
    }
    if (ax_WriteAllBodyData(pzFile, nullptr) != 0)
        return ax_Fail(acName, 23, "ax_WriteAllBodyData");
    return 0;
}

} // namespace

int ax_GenerateOutputFileNameForBody(_AX_BODY* pzBody, char* acName, char* acPath)
{
    static const char* const acFunction = "ax_GenerateOutputFileNameForBody";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acFunction, 99, "NULL Pointer");
        std::string strName;
        int32_t iType = 0;
        if (ax_GetBodyOutputFileType(pzBody, &iType) != 0)
            return ax_Fail(acFunction, 99, "ax_GetBodyOutputFileType");
        // The accessor refuses an empty name; a body without one gets the
        // default name.
        if (iType == AX_SEPARATED_FILE && pzBody->acOutputFileName[0] != '\0') {
            char acStored[AX_FILE_NAME_SIZE] = {0};
            if (ax_GetBodyOutputFileName(pzBody, acStored) != 0)
                return ax_Fail(acFunction, 99, "ax_GetBodyOutputFileName");
            strName = acStored;
        }
        if (strName.empty()) {
            int32_t iId = 0;
            if (ax_getidx(pzBody, &iId) != 0)
                return ax_Fail(acFunction, 99, "ax_getidx");
            mog_sprintf(strName, "BODY_%" PRId32, iId);
        }
        if (!st_IsPlainName(strName))
            return ax_Fail(acFunction, 99, "Invalid separated file name");
        char acModel[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetModelFileNameToWrite(ax_GetModel(), acModel) != 0)
            return ax_Fail(acFunction, 99, "ax_GetModelFileNameToWrite");
        const std::string strPath = st_Directory(acModel) + strName;
        if (strName.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE) ||
            strPath.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            return ax_Fail(acFunction, 99, "Too long file name");
        st_Copy260(strName, acName);
        st_Copy260(strPath, acPath);
        return 0;
    });
}

int ax_GenerateQoxNameForBody(_AX_BODY* pzBody, int* pbFromModel, char* acName, char* acPath)
{
    static const char* const acFunction = "ax_GenerateQoxNameForBody";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        if (pzBody == nullptr || pbFromModel == nullptr || acName == nullptr)
            return ax_Fail(acFunction, 1, "NULL pointer");
        char acModel[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetModelFileNameToWrite(ax_GetModel(), acModel) != 0)
            return ax_Fail(acFunction, 11, "ax_GetModelFileNameToWrite");
        if (acModel[0] != '\0') {
            char acExtension[AX_FILE_NAME_SIZE] = {0};
            if (ax_GetFileExtensionForBody(acExtension) != 0)
                return ax_Fail(acFunction, 14, "ax_GetFileExtensionForBody");
            std::string strStem = st_FileNamePart(acModel);
            const size_t iDot = strStem.find_last_of('.');
            if (iDot != std::string::npos && iDot > 0)
                strStem.resize(iDot);
            std::string strName;
            mog_sprintf(strName, "%s%016" PRIXPTR "%s", strStem.c_str(), reinterpret_cast<uintptr_t>(pzBody),
                        acExtension);
            const std::string strPath = st_Directory(acModel) + strName;
            if (!st_Copy260(strName, acName))
                return ax_Fail(acFunction, 20, "The result name is too long.");
            if (strPath.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
                return ax_Fail(acFunction, 20, "The result name is too long.");
            st_Copy260(strPath, acPath);
            *pbFromModel = 1;
            return 0;
        }
        char acTemp[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetTempDirectory(acTemp) != 0)
            return ax_Fail(acFunction, 12, "ax_GetTempDirectory");
        int32_t iId = 0;
        ax_getidx(pzBody, &iId);
        // A kernel without a temporary directory of its own uses the
        // system's, never the directory the process runs in.
        std::string strDirectory = acTemp[0] != '\0' ? std::string(acTemp) : PlatFsGetTempPath();
        if (!strDirectory.empty() && strDirectory.back() != '/')
            strDirectory.push_back('/');
        std::string strPath;
        mog_sprintf(strPath, "%sBODY_%" PRId32 "_%ld", strDirectory.c_str(), iId, static_cast<long>(::getpid()));
        if (strPath.size() >= static_cast<size_t>(AX_FILE_NAME_SIZE))
            return ax_Fail(acFunction, 12, "Too long file name");
        st_Copy260(strPath, acName);
        st_Copy260(strPath, acPath);
        *pbFromModel = 0;
        return 0;
    });
}

int ax_WriteBodyHeaderAndData(_AX_BODY* pzBody, FILE* pzFile)
{
    static const char* const acName = "ax_WriteBodyHeaderAndData";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ax_WriteBodyHeader(pzBody, pzFile) != 0)
            return ax_Fail(acName, 11, "ax_WriteBodyHeader");
        AX_WRITE_COUNT zCount{};
        if (ax_WriteBodyData(pzBody, pzFile, &zCount) != 0)
            return ax_Fail(acName, 12, "ax_WriteBodyData");
        return 0;
    });
}

int ax_WriteAllBodyData(FILE* pzFile, int* pnBody)
{
    static const char* const acName = "ax_WriteAllBodyData";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnBody != nullptr)
            *pnBody = 0;
        std::vector<_AX_BODY*> vBody;
        if (!st_Bodies(&vBody))
            return ax_Fail(acName, 2, "ax_GetModelAllBody");
        bool bMultiple = false;
        if (st_IsMultipleFileOutput(vBody, &bMultiple) != 0)
            return ax_Fail(acName, 1, "st_CheckFileType");
        const int nTotal = static_cast<int>(vBody.size());
        int nWritten = 0;
        ax_ShowProgress(0);
        if (bMultiple) {
            // The body files are written while the caller's numeric locale is
            // in force for the per-body writer's own messages.
            KxuTempRollbackLocale zRollback;
            // A body that fails does not stop the others, but the write as
            // a whole is not reported as a success.
            int nFailed = 0;
            for (_AX_BODY* pzBody : vBody) {
                if (st_WriteOneBodyDataOneFile(pzBody) != 0) {
                    ax_Warn(acName, 11, "fpWriteBody");
                    ++nFailed;
                }
                ++nWritten;
                ax_ShowProgress(nWritten * 100 / (nTotal > 0 ? nTotal : 1));
            }
            if (pnBody != nullptr)
                *pnBody = nWritten;
            if (nFailed > 0) {
                ax_ShowProgress(100);
                return ax_Fail(acName, 11, "a body file could not be written");
            }
        } else {
            for (_AX_BODY* pzBody : vBody) {
                if (st_WriteBodyDataToFile(pzBody, pzFile) != 0)
                    return ax_Fail(acName, 11, "st_WriteAllBodyDataOneFile");
                ++nWritten;
                ax_ShowProgress(nWritten * 100 / nTotal);
            }
        }
        ax_ShowProgress(100);
        return 0;
    });
}

int ax_wrtall2()
{
    static const char* const acName = "ax_wrtall2";
    // The attribute preparation ends on every path, also after a failure.
    struct PreparedV2Attributes {
        ~PreparedV2Attributes()
        {
            if (ax_TerminatePreparedV2AttributeInModelAndAssembly() != 0)
                ax_Warn("ax_wrtall2", 0, "ax_TerminatePreparedV2AttributeInModelAndAssembly");
        }
    } zPrepared;
    return KXU_GUARD_RC(acName, 99, [&] {
        // A model of occurrence trees gets its version-2 assemblies first,
        // else the file would have no assembly group.
        if (ax_CnvOccTreeToV2AssemblyAll() != 0)
            return ax_Fail(acName, 1, "ax_CnvOccTreeToV2AssemblyAll");
        if (ax_CnvAttributeV3ToV2All() != 0)
            return ax_Fail(acName, 2, "ax_CnvAttributeV3ToV2All");
        if (ax_PrepareV2AttributeInModelAndAssembly() != 0)
            return ax_Fail(acName, 3, "ax_PrepareV2AttributeInModelAndAssembly");
        // The attribute writer draws the reference ids of referred elements.
        ax_ResetReferenceId();
        _AX_MODEL* pzModel = ax_GetModel();
        if (st_SwitchOn(AX_SW_WRITE_MULTI_FILE))
            st_PrepareMultipleFile();
        FILE* pzTarget = nullptr;
        if (pzModel == nullptr || ax_GetModelFilePtrToWrite(pzModel, &pzTarget) != 0 || pzTarget == nullptr)
            return ax_Fail(acName, 10, "ax_GetModelFilePtrToWrite");
        char acTarget[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetModelFileNameToWrite(pzModel, acTarget) != 0)
            acTarget[0] = '\0';
        // The file appears whole or not at all (ax_OpenOutputFor).
        KelRecordOutputFile zOut;
        if (ax_OpenOutputFor(pzTarget, acTarget, &zOut) != 0)
            return ax_Fail(acName, 10, "the output file cannot be made");
        KxuAutoRestoreLocale zLocale;
        if (const int iRc = st_WriteModelSection(zOut.File()))
            return iRc;
        if (!zOut.IsScratch())
            return zOut.Commit() == 0 ? 0 : ax_Fail(acName, 43, ST_FILE_WRITING_ERROR);
        if (ax_CopyRecordFile(zOut.File(), pzTarget) != 0 || ax_FlushRecordFile(pzTarget) != AX_RECORD_OK)
            return ax_Fail(acName, 43, ST_FILE_WRITING_ERROR);
        return 0;
    });
}
