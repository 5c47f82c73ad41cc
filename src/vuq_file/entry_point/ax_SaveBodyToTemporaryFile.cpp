/*
 * Moves the data of a body out of memory, either through its comp rep into a temporary file or as
 * records into the body's own output file, and empties bodies and comp reps. The wanted file
 * version comes from two global switches. Helpers raise on failure, and the guard around each
 * public function turns that into 99. In the direct save the order matters: type, version and name
 * are settled first, then the file is written, and the elements are deleted only after the file is
 * complete.
 */
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"

#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"
#include "vuq_file/log/processing/ax_RecordOutputFile.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_file/record_file/ax_wrtall2.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetBodyOutputFileName.h"
#include "vuq_access/element_access/body_model/ax_SetBodyOutputFileType.h"
#include "vuq_element/conversion/ax_CleanAttribute.h"
#include "vuq_element/conversion/ax_SortAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

namespace {

// The version that switches 200 and 203 ask for (200 of 0: 3.4.0.0).
KutVersionInfo st_SwitchVersion()
{
    int iMajor = 0;
    int iMinor = 0;
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &iMajor);
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, &iMinor);
    return iMajor == 0 ? KutVersionInfo(3, 4, 0, 0) : KutVersionInfo(iMajor, iMinor, 0, 0);
}

// Raises instead of returning a code, so it has to be called inside a guard, as
// ax_SaveBodyToTemporaryFile does.
mox::KxmSmartPtr<mox::KxmCompRep> st_CompRepOf(_AX_BODY* pzBody)
{
    mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0)
        AX_RAISE("ax_GetBodyQox3CompRep");
    AX_CHECK(!pzCompRep.IsNull());
    return pzCompRep;
}

// The body's stored output file name, or a generated one (its short form
// stored); the full path.
int st_SetOutputFileName(_AX_BODY* pzBody, std::string* pstrPath)
{
    static const char* const acName = "st_SetOutputFileName";
    int32_t iType = 0;
    if (ax_GetBodyOutputFileType(pzBody, &iType) != 0)
        return ax_Fail(acName, 12, "ax_GetBodyOutputFileName");
    // A stored name counts only for a body whose type is already AX_SEPARATED_FILE; in the other
    // cases a new name is generated below and stored over the old one.
    if (iType == AX_SEPARATED_FILE && pzBody->acOutputFileName[0] != '\0') {
        char acPath[AX_FILE_NAME_SIZE] = {0};
        if (ax_GenerateOutputFileNameForBody(pzBody, nullptr, acPath) != 0)
            return ax_Fail(acName, 12, "ax_GetBodyOutputFileName");
        *pstrPath = acPath;
        return 0;
    }
    int bFromModel = 0;
    char acShort[AX_FILE_NAME_SIZE] = {0};
    char acPath[AX_FILE_NAME_SIZE] = {0};
    if (ax_GenerateQoxNameForBody(pzBody, &bFromModel, acShort, acPath) != 0)
        return ax_Fail(acName, 13, "ax_GenerateQoxNameForBody");
    std::string strShort = acShort;
    // Only the part after the last slash is stored on the body: "out/part_1" is stored as
    // "part_1", while the caller still gets the full path.
    const size_t iSep = strShort.find_last_of('/');
    if (iSep != std::string::npos)
        strShort = strShort.substr(iSep + 1);
    if (ax_SetBodyOutputFileName(pzBody, strShort.c_str()) != 0)
        return ax_Fail(acName, 22, "ax_SetBodyOutputFileName");
    *pstrPath = acPath;
    return 0;
}

} // namespace

int ax_WriteBodyDataToTemporaryFile(const char* acFileName, _AX_BODY* pzBody)
{
    static const char* const acName = "ax_WriteBodyDataToTemporaryFile";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(acFileName != 0);
        AX_CHECK(pzBody != 0);
        // The records go to a new file beside the name, which replaces the
        // file only when complete: a full disk never leaves half a body.
        KelRecordOutputFile zOut;
        if (zOut.Open(acFileName) != 0)
            return ax_Fail(acName, 13, "fopen");
        // Commit is reached only when all records were written; a failure of either gives 14.
        if (ax_WriteBodyHeaderAndData(pzBody, zOut.File()) != 0 || zOut.Commit() != 0)
            return ax_Fail(acName, 14, "ax_WriteBodyHeaderAndData");
        return 0;
    });
}

int ax_DischargeBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_DischargeBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != 0);
        // The log entity is prepared while the elements still exist, since the next step deletes
        // them. If it fails, the body keeps its elements.
        if (ax_LogIsOpen() && ax_PrepareApplicationLogEntity(pzBody) != 0)
            AX_RAISE("ax_PrepareApplicationLogEntity");
        if (ax_ClearBodyAllElements(pzBody) != 0)
            AX_RAISE("ax_ClearBodyAllElements");
        return 0;
    });
}

int q3_DischargeCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    static const char* const acName = "q3_DischargeCompRep";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(!pzCompRep.IsNull());
        // A polygon comp rep is emptied directly and returns early, without asking for a body.
        // Other types are emptied through their body, and a null body fails the check in
        // ax_DischargeBody and ends as 99 here.
        if (pzCompRep->GetCompRepType() == mox::KxmCompRep::POLYGON_REP_TYPE) {
            pzCompRep->ClearScope();
            return 0;
        }
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(pzCompRep->GetBodyForVuqInternalUse());
        if (ax_DischargeBody(pzBody) != 0)
            AX_RAISE("ax_DischargeBody");
        return 0;
    });
}

int ax_SaveBodyToTemporaryFile(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_SaveBodyToTemporaryFile";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != 0);
        const mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep = st_CompRepOf(pzBody);
        if (ax_UnloadToTemporaryFileImpl(pzCompRep, st_SwitchVersion()) != 0)
            AX_RAISE("q3_UnloadToTemporaryFileImpl");
        return 0;
    });
}

int ax_SaveBodyToQox(_AX_BODY* pzBody, int bViaCompRep)
{
    static const char* const acName = "ax_SaveBodyToQox";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != 0);
        const KutVersionInfo zVersion = st_SwitchVersion();
        // Refused before anything on the body or the model has changed. With the major switch at 0
        // the version is 3.4, so this save needs that switch set to 2.
        if (zVersion.GetMajor() != 2)
            AX_RAISE("invalid QOX version (only QOX2 is supported)");
        if (bViaCompRep != 0) {
            if (ax_SaveBodyToTemporaryFile(pzBody) != 0)
                AX_RAISE("ax_SaveBodyToTemporaryFile");
            return 0;
        }
        if (ax_CleanAttribute() != 0)
            AX_RAISE("ax_CleanAttribute");
        // Unsorted attributes do not stop the save; a failed cleaning above does.
        if (ax_SortAttribute() != 0)
            ax_Warn(acName, 0, "ax_SortAttribute");
        int32_t iType = 0;
        if (ax_GetBodyOutputFileType(pzBody, &iType) != 0)
            AX_RAISE("ax_GetBodyOutputFileType");
        // The type has to be set before st_SetOutputFileName, which uses a stored name only for a
        // body of this type.
        if (iType != AX_SEPARATED_FILE && ax_SetBodyOutputFileType(pzBody, AX_SEPARATED_FILE) != 0)
            AX_RAISE("ax_SetBodyOutputFileType");
        // Set before the records are written; the model keeps this output version after the call.
        if (ax_SetModelOutputNutFileVer(ax_GetModel(), 2, zVersion.GetMinor(), 0, 0) != 0)
            AX_RAISE("ax_SetModelOutputNutFileVer");
        std::string strPath;
        if (st_SetOutputFileName(pzBody, &strPath) != 0)
            AX_RAISE("st_SetOutputFileName");
        if (ax_WriteBodyDataToTemporaryFile(strPath.c_str(), pzBody) != 0)
            AX_RAISE("ax_WriteBodyDataToTemporaryFile");
        // Reached only when the file is complete. A failed write raises above, and the body then
        // still has its elements in memory.
        if (ax_DischargeBody(pzBody) != 0)
            AX_RAISE("ax_DischargeBody");
        // Done last, so the flag says "not loaded" only once the elements are gone and the file
        // holds them.
        if (ax_SetBodyLoadF(pzBody, 0) != 0)
            AX_RAISE("ax_SetBodyLoadF");
        return 0;
    });
}
