#include "vuq_file/entry_point/ax_ReadAllBodyData.h"

#include "vuq_file/entry_point/ax_CheckFileType.h"
#include "vuq_file/record_file/ax_ReadPreviewData.h"
#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/ax_insatr.h"
#include "vuq_file/record_file/ax_insedg.h"
#include "vuq_file/record_file/ax_insfac.h"
#include "vuq_file/record_file/ax_inssrf.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetBodyInputFileSeek.h"
#include "vuq_element/conversion/ax_CnvAssemblyFormV1ToV2.h"
#include "vuq_element/conversion/ax_CnvAttributeV1ToV2All.h"
#include "vuq_element/element_ops/brep_records/ax_RecoverOpenLoopInBody.h"
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/file/KxuFilePath.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

enum : int {
    ST_MESSAGE_ELEMENT_NUMBERS = 140,
    ST_MESSAGE_OPENED = 143,
    ST_MESSAGE_CANNOT_OPEN = 501,
};

enum : int32_t { ST_SECTION_END = 99 };

AX_READ_BODY_FUNC s_fpReadBody = st_ReadOneBodyDataFromOneFile;
AX_READ_BODY_FUNC s_fpPostReadBody = nullptr;
int s_iErrorMode = 0;

bool st_IsPartWise()
{
    int iValue = 0;
    ax_GetSwitch(AX_SW_PART_WISE_CNV, &iValue);
    return iValue == 1;
}

// The model's bodies in list order.
bool st_Bodies(std::vector<_AX_BODY*>* pv)
{
    return ax_GetModelBodyList(ax_GetModel(), pv);
}

// A group line: its code and count (0 when the line holds only a code).
// False at the end of the file.
bool st_NextGroupLine(vuq::KelRecordLineReader& zIn, int32_t* piCode, int32_t* pnCount)
{
    if (zIn.Next() != AX_RECORD_OK)
        return false;
    int32_t ai[2] = {0, 0};
    vuq::st_ScanInts(zIn.Text(), 8, 2, ai);
    *piCode = ai[0];
    *pnCount = ai[1];
    return true;
}

// The file stays open only for the read and is closed on every way out.
class StInputFile {
public:
    explicit StInputFile(FILE* pzFile) : m_pzFile(pzFile) {}
    StInputFile(const StInputFile&) = delete;
    StInputFile& operator=(const StInputFile&) = delete;
    ~StInputFile()
    {
        if (m_pzFile != nullptr)
            std::fclose(m_pzFile);
    }
    FILE* File() const { return m_pzFile; }

private:
    FILE* m_pzFile;
};

// ---- Body header ----

int st_StoreOffset(_AX_BODY* pzBody, FILE* pzFile)
{
    const long iPos = std::ftell(pzFile);
    if (iPos < 0 || iPos > INT32_MAX) {
        ax_Warn("st_StoreOffset", 1, "Corrupt file?");
        return 0;
    }
    return ax_SetBodyInputFileSeek(pzBody, static_cast<int32_t>(iPos));
}

// The lines after a 104 group line: the id, the units and tolerances, and
// the group's closing line.
int st_ReadBodyInfo(_AX_BODY* pzBody, FILE* pzFile)
{
    static const char* const acName = "st_ReadBodyInfo";
    int32_t iMajor = 0;
    if (ax_GetModelInputNutFileVer(ax_GetModel(), &iMajor, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 1, "ax_GetModelInputNutFileVer");
    vuq::KelRecordLineReader zIn(pzFile);
    int32_t iId = 0;
    // The body keeps its own id: the line is only checked.
    if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanInts(zIn.Text(), 11, 1, &iId) != 1)
        return ax_Fail(acName, 12, "fgets");
    double adValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    if (zIn.Next() != AX_RECORD_OK || vuq::st_ScanReals(zIn.Text(), 5, adValue) != 5)
        return ax_Fail(acName, 31, "fgets");
    if (iMajor < 3) {
        // The header holds the unit the body was written in: both the
        // body's unit and its original unit are that unit.
        if (ax_SetBodyUnit(pzBody, adValue[0]) != 0 || ax_SetBodyOrgUnit(pzBody, adValue[0]) != 0)
            return ax_Fail(acName, 41, "ax_SetBodyUnit");
        if (ax_SetBodyWeightUnit(pzBody, adValue[1]) != 0)
            return ax_Fail(acName, 42, "ax_SetBodyWeightUnit");
    }
    if (ax_SetBodyTolCoinc(pzBody, adValue[2]) != 0)
        return ax_Fail(acName, 43, "ax_SetBodyTolCoinc");
    if (ax_SetBodyTolFit(pzBody, adValue[3]) != 0)
        return ax_Fail(acName, 44, "ax_SetBodyTolFit");
    if (iMajor < 3 && ax_SetBodyShortestCurve(pzBody, adValue[4]) != 0)
        return ax_Fail(acName, 45, "ax_SetBodyShortestCurve");
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 51, "fgets");
    return 0;
}

// ---- Body data ----

// The trailing attribute groups of files up to version 2.0, after the
// data's 99: model attributes below version 2, the body's for 2.0. A 104
// line there is the next body's header and is given back.
int st_ReadTrailingAttributes(_AX_BODY* pzBody, int bSkip, FILE* pzFile, int32_t iMajor, AX_READ_COUNT* pzCount)
{
    static const char* const acName = "st_ReadBodyData";
    vuq::KelRecordLineReader zIn(pzFile);
    const long iPos = std::ftell(pzFile);
    int32_t iCode = 0;
    int32_t nCount = 0;
    if (!st_NextGroupLine(zIn, &iCode, &nCount))
        return 0;
    if (iCode == AX_RECORD_BODY_INFO) {
        if (iPos < 0 || std::fseek(pzFile, iPos, SEEK_SET) != 0)
            return ax_Fail(acName, 32, "fseek");
        return 0;
    }
    for (;;) {
        if (iCode == ST_SECTION_END)
            return 0;
        if (iCode == AX_RECORD_GROUP_ATTRIBUTE) {
            const bool bModel = iMajor < 2;
            AX_ELEMENT* pzOwner = bModel ? reinterpret_cast<AX_ELEMENT*>(ax_GetModel())
                                         : reinterpret_cast<AX_ELEMENT*>(pzBody);
            if (ax_insatr(bSkip, pzFile, nCount, pzOwner, bModel ? 1 : 0) != 0)
                return ax_Fail(acName, 24, "Install Attribute");
            pzCount->nAttribute = nCount;
        }
        if (!st_NextGroupLine(zIn, &iCode, &nCount))
            return ax_Fail(acName, 32, "fgets");
    }
}

int st_ReadBodyData(_AX_BODY* pzBody, int bPartWise, FILE* pzFile, AX_READ_COUNT* pzCount)
{
    static const char* const acName = "st_ReadBodyData";
    KxuAutoRestoreLocale zLocale;
    *pzCount = AX_READ_COUNT{};
    ax_FreeRednutElementTables();
    if (ax_SetCurrentBody(pzBody) != 0)
        return ax_Fail(acName, 1, "ax_SetCurrentBody");
    int32_t iMajor = 0;
    int32_t iMinor = 0;
    if (ax_GetModelInputNutFileVer(ax_GetModel(), &iMajor, &iMinor, nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_GetModelInputNutFileVer");
    vuq::KelRecordLineReader zIn(pzFile);
    int32_t iCode = 0;
    int32_t nCount = 0;
    if (!st_NextGroupLine(zIn, &iCode, &nCount))
        return ax_Fail(acName, 3, "fgets");
    if (ax_GetDebugLevel() > 0)
        ax_ShowMessageById(AX_MESSAGE_INFO, 1, ST_MESSAGE_ELEMENT_NUMBERS, 0, nullptr);
    ax_ShowProgressInRange(0);
    const int bSkip = bPartWise ? 1 : 0;
    while (iCode != ST_SECTION_END) {
        switch (iCode) {
        case AX_RECORD_GROUP_POINT:
            if (ax_insvtx(bSkip, pzFile, nCount) != 0)
                return ax_Fail(acName, 11, "InstallPoints");
            pzCount->nPoint = nCount;
            ax_ShowProgressInRange(2);
            break;
        case AX_RECORD_GROUP_CURVE: {
            int nUvc = 0;
            int nUv3d = 0;
            if (ax_insedg(bSkip, pzFile, nCount, &nUvc, &nUv3d) != 0)
                return ax_Fail(acName, 12, "InstallCurves");
            pzCount->nCurve = nCount;
            pzCount->nSecondCurve = nUvc;
            ax_ShowProgressInRange(10);
            break;
        }
        case AX_RECORD_GROUP_SURFACE:
            if (ax_inssrf(bSkip, pzFile, nCount) != 0)
                return ax_Fail(acName, 13, "InstallSurfaces");
            pzCount->nSurface = nCount;
            ax_ShowProgressInRange(80);
            break;
        case AX_RECORD_GROUP_RELATION_V1:
            if (ax_insrel(pzFile, nCount) != 0)
                return ax_Fail(acName, 14, "InstallRelations");
            pzCount->nRelation = nCount;
            ax_ShowProgressInRange(85);
            break;
        case AX_RECORD_GROUP_RELATION_V2:
            if (ax_insrel2(bSkip, pzFile, nCount) != 0)
                return ax_Fail(acName, 15, "InstallRelations");
            pzCount->nRelation = nCount;
            ax_ShowProgressInRange(85);
            break;
        case AX_RECORD_GROUP_FACE_V1: {
            const int iRc = ax_insfac(pzFile, nCount);
            // The faces were the last records that look ids up.
            ax_FreeRednutElementTables();
            if (iRc != 0)
                return ax_Fail(acName, 16, "InstallFaces");
            pzCount->nFace = nCount;
            ax_ShowProgressInRange(90);
            break;
        }
        case AX_RECORD_GROUP_FACE_V2: {
            const int iRc = ax_insfac2(bSkip, pzFile, nCount);
            ax_FreeRednutElementTables();
            if (iRc != 0)
                return ax_Fail(acName, 17, "InstallFaces");
            pzCount->nFace = nCount;
            ax_ShowProgressInRange(90);
            break;
        }
        case AX_RECORD_GROUP_VOLUME:
            if (ax_insvol(bSkip, pzFile, nCount) != 0)
                return ax_Fail(acName, 18, "InstallVolumes");
            pzCount->nVolume = nCount;
            ax_ShowProgressInRange(93);
            break;
        case AX_RECORD_GROUP_PRIMITIVE:
            if (ax_insprm(pzFile, nCount) != 0)
                return ax_Fail(acName, 21, "InstallPrimitives");
            pzCount->nPrimitive = nCount;
            ax_ShowProgressInRange(94);
            break;
        case AX_RECORD_GROUP_HISTORY:
            if (ax_inshst(pzFile, nCount) != 0)
                return ax_Fail(acName, 22, "InstallHistory");
            pzCount->nHistory = nCount;
            ax_ShowProgressInRange(95);
            break;
        case AX_RECORD_GROUP_ATTRIBUTE:
            if (ax_insatr(bSkip, pzFile, nCount, reinterpret_cast<AX_ELEMENT*>(pzBody), 0) != 0)
                return ax_Fail(acName, 23, "Install Attribute");
            pzCount->nAttribute = nCount;
            break;
        default:
            return ax_Fail(acName, 9, "hdr code");
        }
        if (!st_NextGroupLine(zIn, &iCode, &nCount))
            return ax_Fail(acName, 31, "fgets");
    }
    if (iMajor <= 1 || (iMajor == 2 && iMinor == 0)) {
        if (const int iRc = st_ReadTrailingAttributes(pzBody, bSkip, pzFile, iMajor, pzCount))
            return iRc;
    }
    if (ax_RecoverOpenLoopInBody(pzBody) != 0)
        return ax_Fail(acName, 41, "ax_RecoverOpenLoopInBody");
    if (!bPartWise && ax_SetBodyLoadF(pzBody, 1) != 0)
        return ax_Fail(acName, 51, "ax_SetBodyLoadF");
    ax_ShowProgressInRange(100);
    return 0;
}

// ---- Loops over all bodies ----

int st_ReadOneBodyDataFromMasterFile(_AX_BODY* pzBody, FILE* pzFile)
{
    static const char* const acName = "st_ReadOneBodyDataFromMasterFile";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iLoad = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
            AX_RAISE("ax_GetBodyLoadF");
        if (iLoad == 1)
            return 0;
        if (ax_ReadBodyHeaderAndData(pzBody, st_IsPartWise() ? 1 : 0, pzFile) != 0)
            AX_RAISE("ax_ReadBodyHeaderAndData");
        if (s_fpPostReadBody != nullptr) {
            KxuTempRollbackLocale zRollback;
            if (s_fpPostReadBody(pzBody) != 0)
                AX_RAISE("fpPostReadBody");
        }
        return 0;
    });
}

// bMaster: every body from the main file, else each from its own file.
int st_ReadAllBodyDataLoop(FILE* pzFile, bool bMaster)
{
    const char* const acName = bMaster ? "st_ReadAllBodyDataFromMasterFile" : "st_ReadAllBodyDataMultiFile";
    std::vector<_AX_BODY*> vBody;
    if (!st_Bodies(&vBody))
        return ax_Fail(acName, 1, "ax_GetModelAllBody");
    const char* const acStep = bMaster ? "st_ReadOneBodyDataFromMasterFile" : "ax_ReadOneBodyOneFile";
    ax_ShowProgressCh(0, 0);
    const size_t n = vBody.size();
    size_t nFailed = 0;
    for (size_t i = 0; i < n; ++i) {
        ax_ShowProgressCh(0, static_cast<int>(100 * i / n));
        const int iRc = bMaster ? st_ReadOneBodyDataFromMasterFile(vBody[i], pzFile) : ax_ReadOneBodyOneFile(vBody[i]);
        if (iRc == 0)
            continue;
        if (s_iErrorMode != 0)
            return ax_Fail(acName, 2, acStep);
        // The other bodies are still read, but a body that could not be
        // read is no success of the whole: its records stay on the stack.
        ++nFailed;
    }
    ax_ShowProgressCh(0, 100);
    return nFailed == 0 ? 0 : ax_Fail(acName, 2, acStep);
}

int st_PostReadAllBodies()
{
    std::vector<_AX_BODY*> vBody;
    if (!st_Bodies(&vBody))
        return 1;
    KxuTempRollbackLocale zRollback;
    size_t nFailed = 0;
    for (_AX_BODY* pzBody : vBody) {
        if (s_fpPostReadBody(pzBody) == 0)
            continue;
        if (s_iErrorMode != 0)
            return 1;
        ++nFailed;
    }
    return nFailed == 0 ? 0 : 1;
}

} // namespace

void ax_SetFpReadBodyDefault()
{
    s_fpReadBody = st_ReadOneBodyDataFromOneFile;
}

void ax_SetFpReadBody(AX_READ_BODY_FUNC fpFunction)
{
    s_fpReadBody = fpFunction;
}

void ax_SetFpPostReadBody(AX_READ_BODY_FUNC fpFunction)
{
    s_fpPostReadBody = fpFunction;
}

void ax_SetReadBodyErrorMode(int iMode)
{
    s_iErrorMode = iMode;
}

int ax_ReadBodyHeader(_AX_BODY* pzBody, int iMode, FILE* pzFile)
{
    static const char* const acName = "ax_ReadBodyHeader";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != 0);
        AX_CHECK(pzFile != 0);
        if (iMode != 0) {
            int32_t iType = 0;
            if (ax_GetBodyInputFileType(pzBody, &iType) != 0)
                return ax_Fail(acName, 31, "ax_GetBodyInputFileType");
            if (iType == 1 && st_StoreOffset(pzBody, pzFile) != 0)
                return ax_Fail(acName, 32, "st_StoreOffset");
        }
        vuq::KelRecordLineReader zIn(pzFile);
        bool bInfo = false;
        for (;;) {
            int32_t iCode = 0;
            int32_t nCount = 0;
            if (!st_NextGroupLine(zIn, &iCode, &nCount))
                return ax_Fail(acName, 11, "fgets");
            if (iCode == AX_RECORD_BODY_INFO) {
                if (st_ReadBodyInfo(pzBody, pzFile) != 0)
                    return ax_Fail(acName, 21, "st_ReadBodyInfo");
                bInfo = true;
            } else if (iCode == AX_RECORD_GROUP_PREVIEW) {
                if (ax_ReadPreviewData(pzBody, iMode, pzFile, nCount) != 0)
                    return ax_Fail(acName, 22, "ax_ReadPreviewData");
            } else if (iCode == ST_SECTION_END && bInfo) {
                return 0;
            }
        }
    });
}

int ax_ReadBodyData(_AX_BODY* pzBody, int bPartWise, FILE* pzFile, AX_READ_COUNT* pzCount)
{
    static const char* const acName = "ax_ReadBodyData";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != 0);
        AX_CHECK(pzFile != 0);
        KelRednutTableScope zTables;
        AX_READ_COUNT zCount{};
        const int iRc = st_ReadBodyData(pzBody, bPartWise, pzFile, &zCount);
        if (pzCount != nullptr)
            *pzCount = zCount;
        return iRc == 0 ? 0 : ax_Fail(acName, iRc, "st_ReadBodyData");
    });
}

int ax_ReadBodyHeaderAndData(_AX_BODY* pzBody, int bPartWise, FILE* pzFile)
{
    static const char* const acName = "ax_ReadBodyHeaderAndData";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ax_ReadBodyHeader(pzBody, bPartWise, pzFile) != 0)
            return ax_Fail(acName, 11, "ax_ReadBodyHeader");
        if (ax_ReadBodyData(pzBody, bPartWise, pzFile, nullptr) != 0)
            return ax_Fail(acName, 12, "ax_ReadBodyData");
        if (!bPartWise) {
            int iLoad = 0;
            if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
                return ax_Fail(acName, 21, "ax_GetBodyLoadF");
            if (iLoad != 1 && ax_SetBodyLoadF(pzBody, 1) != 0)
                return ax_Fail(acName, 22, "ax_SetBodyLoadF");
        }
        if (ax_TerminatePreparedV2AttributeInBody(pzBody) != 0)
            ax_Warn(acName, 31, "ax_TerminatePreparedV2AttributeInBody");
        return 0;
    });
}

int ax_ReadOneBodyDataFromSeparatedFile(_AX_BODY* pzBody, int bPartWise)
{
    static const char* const acName = "ax_ReadOneBodyDataFromSeparatedFile";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != 0);
        int iLoad = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
            return ax_Fail(acName, 1, "ax_GetBodyLoadF");
        if (iLoad == 1)
            return 0;
        // The accessor refuses a name that is not a single plain name: the
        // file never chooses a body file outside the model's directory.
        char acBodyName[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetBodyInputFileName(pzBody, acBodyName) != 0)
            return ax_Fail(acName, 2, "ax_GetBodyFileName");
        if (acBodyName[0] == '\0')
            return ax_Fail(acName, 3, "No File Name");
        char acModel[AX_FILE_NAME_SIZE] = {0};
        if (ax_GetModelFileNameToRead(ax_GetModel(), acModel) != 0)
            return ax_Fail(acName, 4, "ax_GetModelFileNameToRead");
        const std::string strDirectory = KxuFilePath(acModel).GetDirectory();
        KxuFilePath zPath(strDirectory);
        zPath.AppendName(acBodyName);
        const std::string strPath = zPath;
        AX_CHECK(strPath.size() < 260);
        const char* aacArgument[1] = {acBodyName};
        StInputFile zFile(mog_fopen(strPath.c_str(), "r"));
        if (zFile.File() == nullptr) {
            ax_ShowMessageById(AX_MESSAGE_ERROR, 0, ST_MESSAGE_CANNOT_OPEN, 1, aacArgument);
            return ax_Fail(acName, 11, "Error in File Open");
        }
        ax_ShowMessageById(AX_MESSAGE_INFO, 1, ST_MESSAGE_OPENED, 1, aacArgument);
        if (ax_ReadBodyHeaderAndData(pzBody, bPartWise, zFile.File()) != 0)
            return ax_Fail(acName, 21, "ax_ReadBodyHeaderAndData");
        return 0;
    });
}

int st_ReadOneBodyDataFromOneFile(_AX_BODY* pzBody)
{
    static const char* const acName = "st_ReadOneBodyDataFromOneFile";
    if (ax_ReadOneBodyDataFromSeparatedFile(pzBody, st_IsPartWise() ? 1 : 0) != 0)
        return ax_Fail(acName, 1, "ax_ReadOneBodyDataFromSeparatedFile");
    int iLoad = 0;
    if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
        return ax_Fail(acName, 31, "ax_GetBodyLoadF");
    if (iLoad != 1 && ax_SetBodyLoadF(pzBody, 1) != 0)
        return ax_Fail(acName, 32, "ax_SetBodyLoadF");
    return 0;
}

int ax_ReadOneBodyOneFile(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_ReadOneBodyOneFile";
    return KXU_GUARD_RC(acName, 99, [&] {
        KxuTempRollbackLocale zRollback;
        if (s_fpReadBody == nullptr || s_fpReadBody(pzBody) != 0)
            AX_RAISE("fpReadBody");
        if (s_fpPostReadBody != nullptr && s_fpPostReadBody(pzBody) != 0)
            AX_RAISE("fpPostReadBody");
        return 0;
    });
}

int ax_ReadAllBodyData(FILE* pzFile, int* pnCount)
{
    static const char* const acName = "ax_ReadAllBodyData";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnCount != nullptr)
            *pnCount = 0;
        int32_t iMajor = 0;
        if (ax_GetModelInputNutFileVer(ax_GetModel(), &iMajor, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 1, "ax_GetModelInputNutFileVer");
        if (iMajor <= 1) {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr ||
                ax_ReadBodyData(pzBody, 0, pzFile, nullptr) != 0)
                return ax_Fail(acName, 11, "ax_ReadBodyData");
            if (ax_CnvAssemblyFormV1ToV2() != 0)
                ax_Warn(acName, 13, "ax_CnvAssemblyFormV1ToV2");
            if (ax_CnvAttributeV1ToV2All() != 0)
                ax_Warn(acName, 14, "ax_CnvAttributeV1ToV2All");
            std::vector<_AX_BODY*> vBody;
            if (st_Bodies(&vBody))
                for (_AX_BODY* p : vBody)
                    if (ax_TerminatePreparedV2AttributeInBody(p) != 0)
                        ax_Warn(acName, 15, "ax_TerminatePreparedV2AttributeInBody");
            if (s_fpPostReadBody != nullptr && st_PostReadAllBodies() != 0)
                return ax_Fail(acName, 12, "ax_DoForAll");
            return 0;
        }
        int iType = 0;
        const int iRc = ax_CheckFileType(&iType);
        if (iRc < 0) {
            // No body: nothing to read. The check's record is no failure.
            return 0;
        }
        if (iRc > 0)
            return ax_Fail(acName, 21, "ax_CheckFileType");
        if (iType == AX_MODEL_FILE_MULTI) {
            if (st_ReadAllBodyDataLoop(pzFile, false) != 0)
                return ax_Fail(acName, 31, "st_ReadAllBodyDataMultiFile");
            std::vector<_AX_BODY*> vBody;
            if (pnCount != nullptr && st_Bodies(&vBody))
                *pnCount = static_cast<int>(vBody.size());
            return 0;
        }
        if (st_ReadAllBodyDataLoop(pzFile, true) != 0)
            return ax_Fail(acName, 32, "st_ReadAllBodyDataFromMasterFile");
        return 0;
    });
}
