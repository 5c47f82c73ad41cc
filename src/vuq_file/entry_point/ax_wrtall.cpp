/*
 * Writes the current model to a file in the major version picked by the old-file switches,
 * refusing CAD ids that the older versions cannot hold. ax_WriteQox settles the version and the id
 * check first, then hands majors above 2 to the package writer and lower ones to st_WriteQox2. The
 * latter lends the model an output stream and name and calls ax_wrtall, which settles both again
 * and branches to the writer of the major version. The steps share their state through the model
 * of ax_GetModel: output stream, output name and output version. So a stream must be set on the
 * model before ax_wrtall1 runs, and the version must be set before the id check.
 */
#include "vuq_file/entry_point/ax_wrtall.h"

#include "vuq_file/entry_point/KfiAutoRestoreLoadOnDemand.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/log/processing/ax_RecordOutputFile.h"
#include "vuq_file/entry_point/ax_ShowElementNumbers.h"
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"
#include "vuq_file/record_file/ax_WriteBodyData.h"
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_file/record_file/ax_wrtall2.h"
#include "vuq_file/entry_point/ax_wrtall3.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/conversion/ax_CleanAttribute.h"
#include "vuq_element/conversion/ax_CnvAssemblyFormV2ToV1All.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3All.h"
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/ax_PrepareV2AttributeInBody.h"
#include "vuq_element/conversion/ax_HandleReferenceId.h"
#include "vuq_element/conversion/ax_PrepareV2AttributeInModelAndAssembly.h"
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInBody.h"
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInModelAndAssembly.h"
#include "vuq_element/conversion/ax_SortAttribute.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum : int {
    ST_MESSAGE_WRITING = 3,
    ST_MESSAGE_CANNOT_WRITE = 502,
    // CAD ids the old output versions can carry.
    ST_LAST_OLD_CADID = 199,
    // Lies within the old limit of 199, so the versions that refuse larger ids can carry it.
    ST_CADID_REPLACEMENT = 100,
};

const char* const ST_FILE_WRITING_ERROR = "file writing error";

// Each call asks the model anew and returns a vector of its own, so a loop over the result does
// not walk the model's own list.
std::vector<_AX_BODY*> st_Bodies()
{
    std::vector<_AX_BODY*> v;
    ax_GetModelBodyList(ax_GetModel(), &v);
    return v;
}

// Returns the code of ax_WriteRecordText, so callers compare it with AX_RECORD_OK.
int st_WriteLine(FILE* pzFile, const char* acLine)
{
    KelRecordText zText;
    zText.Line(acLine);
    return ax_WriteRecordText(pzFile, zText);
}

// The text goes to the model's output whole or not at all: into a new file
// beside the output name (renamed into place when complete) when the
// stream stands for that name, else into a scratch file copied into the
// open stream at the end (ax_OpenOutputFor). fnWrite writes the text; its
// code is the result.
int st_WriteWhole(const char* acName, int iOpenCode, int iPlaceCode, const std::function<int(FILE*)>& fnWrite)
{
    _AX_MODEL* pzModel = ax_GetModel();
    FILE* pzTarget = nullptr;
    // No model and no stream set on it fail alike with iOpenCode, before any file is made.
    if (pzModel == nullptr || ax_GetModelFilePtrToWrite(pzModel, &pzTarget) != 0 || pzTarget == nullptr)
        return ax_Fail(acName, iOpenCode, "ax_GetModelFilePtrToWrite");
    char acTarget[AX_FILE_NAME_SIZE] = {0};
    // A missing name is no error here: the text is then opened with an empty name beside the
    // stream.
    if (ax_GetModelFileNameToWrite(pzModel, acTarget) != 0)
        acTarget[0] = '\0';
    KelRecordOutputFile zOut;
    if (ax_OpenOutputFor(pzTarget, acTarget, &zOut) != 0)
        return ax_Fail(acName, iOpenCode, "the output file cannot be made");
    // On failure neither Commit nor the copy below is reached, so a half-written text is not
    // placed by this function.
    if (const int iRc = fnWrite(zOut.File()))
        return iRc;
    if (!zOut.IsScratch())
        return zOut.Commit() == 0 ? 0 : ax_Fail(acName, iPlaceCode, ST_FILE_WRITING_ERROR);
    // The flush belongs to the check: buffered text can still fail to reach the file after a copy
    // that reported success.
    if (ax_CopyRecordFile(zOut.File(), pzTarget) != 0 || ax_FlushRecordFile(pzTarget) != AX_RECORD_OK)
        return ax_Fail(acName, iPlaceCode, ST_FILE_WRITING_ERROR);
    return 0;
}

// The model into the version-2 form for a text write. The attribute
// conversion is the second of two: when it fails the assembly structure
// the first one built goes again, so the model stays in its version-3 form.
int st_PrepareModelForText(const char* acName)
{
    if (ax_CnvOccTreeToV2AssemblyAll() != 0)
        return ax_Fail(acName, 1, "ax_CnvOccTreeToV2AssemblyAll");
    if (ax_CnvAttributeV3ToV2All() != 0) {
        if (q3_CleanQox2AssemblyStructure() != 0)
            ax_Warn(acName, 2, "q3_CleanQox2AssemblyStructure");
        return ax_Fail(acName, 2, "ax_CnvAttributeV3ToV2All");
    }
    if (ax_PrepareV2AttributeInModelAndAssembly() != 0)
        return ax_Fail(acName, 3, "ax_PrepareV2AttributeInModelAndAssembly");
    // The attribute writer draws the reference ids of referred elements.
    ax_ResetReferenceId();
    // Stops at the first body that fails, so some bodies can be prepared and others not when 4 is
    // returned.
    for (_AX_BODY* pzBody : st_Bodies())
        if (ax_PrepareV2AttributeInBody(pzBody) != 0)
            return ax_Fail(acName, 4, "ax_DoForAll");
    return 0;
}

// True only when the lookup succeeds and finds at least one attribute. The list is freed on both
// outcomes, so callers get the answer and own nothing.
bool st_ModelHasAttributes()
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetModelAllAttribute(ax_GetModel(), &n, &apz);
    // ax_free takes the address of a void pointer, so the array pointer goes through a variable of
    // that type.
    void* p = apz;
    ax_free(&p);
    return iRc == 0 && n > 0;
}

// What a version-1 write makes of the model for the file goes again on
// every path, failures included: first its version-1 form, then the
// version-2 attributes prepared in the bodies and in the model.
class StVersionOneForm {
public:
    StVersionOneForm() = default;
    // Undoes in the reverse of the order in which ax_wrtall1 builds: the version-1 form is made
    // last and goes first. A failing step only warns and the next ones still run, so one body that
    // cannot be cleaned does not keep the others prepared, and the result of the write is
    // unchanged.
    ~StVersionOneForm()
    {
        static const char* const acName = "ax_wrtall1";
        if (m_zForm.Remove() != 0)
            ax_Warn(acName, 5, "KelAssemblyFormV1ForWrite::Remove");
        for (_AX_BODY* pzBody : st_Bodies())
            if (ax_TerminatePreparedV2AttributeInBody(pzBody) != 0)
                ax_Warn(acName, 4, "ax_TerminatePreparedV2AttributeInBody");
        if (ax_TerminatePreparedV2AttributeInModelAndAssembly() != 0)
            ax_Warn(acName, 3, "ax_TerminatePreparedV2AttributeInModelAndAssembly");
    }
    // A copy would run the clean-up a second time on the same model.
    StVersionOneForm(const StVersionOneForm&) = delete;
    StVersionOneForm& operator=(const StVersionOneForm&) = delete;

    KelAssemblyFormV1ForWrite& Form() { return m_zForm; }

private:
    KelAssemblyFormV1ForWrite m_zForm;
};

// The groups of a version-1 file after its header lines, the elements in
// the order of the version-1 form; the relations to the elements that the
// form stands for are left out.
int st_WriteVersionOneText(FILE* pzFile, AX_WRITE_COUNT* pzCount, const KelAssemblyFormV1ForWrite& zForm)
{
    static const char* const acName = "ax_wrtall1";
    if (st_WriteLine(pzFile, "     100") != AX_RECORD_OK)
        return ax_Fail(acName, AX_WRTALL_RC_WRITE, ST_FILE_WRITING_ERROR);
    if (ax_wrthed(pzFile) != 0)
        return ax_Fail(acName, 11, "ax_wrthed");
    if (st_WriteLine(pzFile, "  9") != AX_RECORD_OK)
        return ax_Fail(acName, AX_WRTALL_RC_WRITE, ST_FILE_WRITING_ERROR);
    _AX_BODY* pzBody = nullptr;
    // A current body is required even though the loads below run over all bodies of the model.
    if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, AX_WRTALL_RC_BODY_NULL, "BODY is NULL");
    // The groups are written from the elements: a body still held in its
    // unloaded data would be written empty.
    for (_AX_BODY* p : st_Bodies()) {
        int iLoad = 0;
        // A load flag of 1 skips the load; with any other value, such as 0, ax_LoadBodyData must
        // succeed or the write ends here.
        if (ax_GetBodyLoadF(p, &iLoad) != 0 || (iLoad != 1 && ax_LoadBodyData(p) != 0))
            return ax_Fail(acName, AX_WRTALL_RC_BODY_NULL, "ax_LoadBodyData");
    }
    // Handed to each of the group writers, so they all take their elements from one order. It
    // refers to zForm, which must outlive the calls.
    const AX_ELEMENT_LISTS fnOrder = [&](int iListType, std::vector<AX_ELEMENT*>* pv) {
        return zForm.ElementList(iListType, pv);
    };
    // Filled by the curve writer and read by the relation writer further down, so curves have to
    // be written before relations.
    int nEdge = 0;
    if (ax_WriteAllPoints(pzFile, &pzCount->nPoint, fnOrder) != 0)
        return ax_Fail(acName, 21, "ax_WriteAllPoints");
    ax_ShowProgress(2);
    if (ax_WriteAllCurves(pzFile, &nEdge, &pzCount->nUvCurve, fnOrder) != 0)
        return ax_Fail(acName, 22, "ax_WriteAllCurves");
    pzCount->nEdgeCurve = nEdge;
    ax_ShowProgress(10);
    if (ax_WriteAllSurfaces(pzFile, &pzCount->nSurface, fnOrder) != 0)
        return ax_Fail(acName, 23, "ax_WriteAllSurfaces");
    ax_ShowProgress(80);
    if (ax_WriteAllRelation(nEdge, pzFile, fnOrder) != 0)
        return ax_Fail(acName, 24, "ax_WriteAllRelation");
    ax_ShowProgress(85);
    if (ax_WriteAllFaces(pzFile, &pzCount->nFace, fnOrder) != 0)
        return ax_Fail(acName, 25, "ax_WriteAllFaces");
    ax_ShowProgress(90);
    if (ax_WriteAllVolumes(pzFile, &pzCount->nVolume, fnOrder) != 0)
        return ax_Fail(acName, 26, "ax_WriteAllVolumes");
    ax_ShowProgress(93);
    // The primitives come sorted in the form's order; the bodies' lists stay.
    if (ax_WriteAllPrimitives(pzFile, &pzCount->nPrimitive, fnOrder) != 0)
        return ax_Fail(acName, 27, "ax_WriteAllPrimitives");
    ax_ShowProgress(94);
    if (ax_WriteAllHistories(pzFile, &pzCount->nHistory, fnOrder) != 0)
        return ax_Fail(acName, 28, "ax_WriteAllHistories");
    ax_ShowProgress(95);
    // Ends the element groups. The attributes follow, and a second such line closes the text even
    // when there are none.
    if (st_WriteLine(pzFile, "  99") != AX_RECORD_OK)
        return ax_Fail(acName, AX_WRTALL_RC_WRITE, ST_FILE_WRITING_ERROR);
    // Flushing before the attributes start lets a failed write of the element groups be reported
    // with its own code.
    if (ax_FlushRecordFile(pzFile) != AX_RECORD_OK)
        return ax_Fail(acName, AX_WRTALL_RC_FLUSH, ST_FILE_WRITING_ERROR);
    // Cleaning and sorting only warn when they fail; the attributes are still written. Only the
    // write itself can end the function with code 29.
    if (ax_CleanAttribute() != 0)
        ax_Warn(acName, 29, "ax_CleanAttribute");
    if (st_ModelHasAttributes()) {
        if (ax_SortAttribute() != 0)
            ax_Warn(acName, 29, "ax_SortAttribute");
        // Asked again after the sort, so the writer is called only if attributes are there at this
        // point.
        if (st_ModelHasAttributes() &&
            ax_WriteAllAttributesLeavingOut(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), pzFile,
                                            &pzCount->nAttribute, zForm.StoodFor()) != 0)
            return ax_Fail(acName, 29, "ax_WriteAllAttributes");
    }
    // From here on a failure also shows a message to the user, besides the returned code.
    if (st_WriteLine(pzFile, "  99") != AX_RECORD_OK) {
        ax_ShowMessageById(AX_MESSAGE_ERROR, 0, ST_MESSAGE_CANNOT_WRITE, 0, nullptr);
        return ax_Fail(acName, AX_WRTALL_RC_LAST_WRITE, ST_FILE_WRITING_ERROR);
    }
    if (ax_FlushRecordFile(pzFile) != AX_RECORD_OK) {
        ax_ShowMessageById(AX_MESSAGE_ERROR, 0, ST_MESSAGE_CANNOT_WRITE, 0, nullptr);
        return ax_Fail(acName, AX_WRTALL_RC_LAST_FLUSH, ST_FILE_WRITING_ERROR);
    }
    return 0;
}

// Common body of ax_wrtall and q3_wrtall. bConvert matters only for major version 3, where it
// decides whether the version-2 attributes are converted before the write.
int st_wrtall(bool bConvert)
{
    static const char* const acName = "st_wrtall";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_WRTALL_RC_INTERNAL), [&] {
        KxuAutoRestoreLocale zLocale;
        mox::KxmModelSession* pzSession = nullptr;
        if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
            AX_RAISE("q3_GetModel");
        // Lives until the lambda returns, so it spans the version writers below, and is destroyed
        // before zLocale, which was declared earlier.
        const KfiAutoRestoreLoadOnDemand zOnDemand(pzSession);
        // The switches decide the version on each call: one that a caller put on the model
        // directly is replaced here. To get another version, set the switches.
        if (const int iRc = st_SetModelNutFileVerByOldFileSwitch())
            return iRc;
        if (const int iRc = st_CheckCadIdBeforeWritingQox())
            return iRc;
        int32_t iMajor = 0;
        if (ax_GetModelOutputNutFileVer(ax_GetModel(), &iMajor, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, AX_WRTALL_RC_GET_VERSION, "ax_GetModelOutputNutFileVer");
        int iRc = 0;
        switch (iMajor) {
        case 1:
            iRc = ax_wrtall1();
            break;
        case 2:
            iRc = ax_wrtall2();
            break;
        case 3:
            // Stores the code and tests it in one step, so a failed conversion returns its own
            // code and ax_wrtall3 is not started.
            if (bConvert && (iRc = ax_CnvAttributeV2ToV3All()) != 0)
                return ax_Fail(acName, iRc, "ax_CnvAttributeV2ToV3All");
            iRc = ax_wrtall3();
            break;
        default:
            // The switch step sets only majors 1 to 3, so this is reached only if the model
            // reports something else.
            return ax_Fail(acName, AX_WRTALL_RC_UNEXPECTED_VERSION, "unexpected version");
        }
        return iRc == 0 ? 0 : ax_Fail(acName, iRc, "the writer of the version");
    });
}

// Stream and name belong together, as st_WriteWhole reads both. The stream is set first, so with
// result 2 the model already has the new stream. A null name is stored as an empty one.
int st_SetFileToWrite(FILE* pzFile, const char* acName)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_SetModelFilePtrToWrite(pzModel, pzFile) != 0)
        return 1;
    if (ax_SetModelFileNameToWrite(pzModel, acName != nullptr ? acName : "") != 0)
        return 2;
    return 0;
}

// The named file through the model's output, the earlier output put back.
int st_WriteQox2(const char* acFileName)
{
    static const char* const acName = "st_WriteQox2";
    if (acFileName == nullptr)
        return ax_Fail(acName, 1, "NULL");
    _AX_MODEL* pzModel = ax_GetModel();
    FILE* pzSaved = nullptr;
    if (ax_GetModelFilePtrToWrite(pzModel, &pzSaved) != 0)
        return ax_Fail(acName, 11, "ax_GetModelFilePtrToWrite");
    char acSaved[AX_FILE_NAME_SIZE] = {0};
    // The name is read only when there was a stream. Otherwise acSaved stays empty, and the model
    // gets a null stream and an empty name back at the end.
    if (pzSaved != nullptr && ax_GetModelFileNameToWrite(pzModel, acSaved) != 0)
        return ax_Fail(acName, 12, "ax_GetModelFileNameToWrite");
    // Nothing is opened or made under the name: the writers put the
    // complete text in place by a rename, so until then (and after a failed
    // write) an earlier file there stays as it was. A device is written
    // through.
    FILE* pzFile = ax_OpenOutputStream(acFileName);
    if (pzFile == nullptr)
        return ax_Fail(acName, AX_WRTALL_RC_OPEN, "Failed to open the QOX");
    // From here there is no early return: the earlier output must be put back and the stream
    // closed whatever happens. iRc keeps the first failure, and later ones count only while it is
    // still 0.
    int iRc = 0;
    if (st_SetFileToWrite(pzFile, acFileName) != 0)
        iRc = ax_Fail(acName, 22, "st_SetFileToWrite");
    else if (ax_wrtall() != 0)
        iRc = ax_Fail(acName, 24, "ax_wrtall");
    FILE* pzToClose = nullptr;
    if (ax_GetModelFilePtrToWrite(pzModel, &pzToClose) != 0 && iRc == 0)
        iRc = ax_Fail(acName, 25, "ax_GetModelFilePtrToWrite");
    // Runs before the close, so that the model does not go on holding a stream that is already
    // closed. The call stands left of the test of iRc, so it is made after a failed write too.
    if (st_SetFileToWrite(pzSaved, acSaved) != 0 && iRc == 0)
        iRc = ax_Fail(acName, 32, "st_SetFileToWrite");
    // A device got the text through this stream: its close is checked.
    if (ax_CloseOutputStream(pzFile) != 0 && iRc == 0)
        iRc = ax_Fail(acName, 24, ST_FILE_WRITING_ERROR);
    return iRc;
}

} // namespace

int st_SetModelNutFileVerByOldFileSwitch()
{
    static const char* const acName = "st_SetModelNutFileVerByOldFileSwitch";
    _AX_MODEL* pzModel = ax_GetModel();
    const int iOld = ax_GetSwitch(AX_SW_WRITE_OLD_FILE, nullptr);
    const int32_t iRev = ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, nullptr);
    int iRc = 0;
    int iFailure = 0;
    switch (iOld) {
    case 1:
        iRc = ax_SetModelOutputNutFileVer(pzModel, 1, 1, 0, 0);
        iFailure = 1;
        break;
    case 2:
        iRc = ax_SetModelOutputNutFileVer(pzModel, 2, iRev, 0, 0);
        iFailure = 2;
        break;
    case 3:
        iRc = ax_SetModelOutputNutFileVer(pzModel, 3, iRev, 0, 0);
        iFailure = 3;
        break;
    default:
        iRc = ax_SetModelOutputNutFileVer(pzModel, 3, 4, 0, 0);
        iFailure = 4;
        break;
    }
    return iRc == 0 ? 0 : ax_Fail(acName, iFailure, "ax_SetModelOutputNutFileVer");
}

// Reads the output version from the model, so it has to follow
// st_SetModelNutFileVerByOldFileSwitch. Returns 0 when the write may go on.
int st_CheckCadIdBeforeWritingQox()
{
    static const char* const acName = "st_CheckCadIdBeforeWritingQox";
    _AX_MODEL* pzModel = ax_GetModel();
    int32_t iMajor = 0;
    int32_t iMinor = 0;
    if (ax_GetModelOutputNutFileVer(pzModel, &iMajor, &iMinor, nullptr, nullptr) != 0)
        return ax_Fail(acName, 1, "ax_GetModelOutputNutFileVer");
    // These versions take any id, so the ids are not even read. The default 3.4 returns here,
    // while 2.6, 3.3 and 1.1 go on to the limit.
    if ((iMajor == 2 && iMinor >= 7) || (iMajor == 3 && iMinor >= 4))
        return 0;
    int32_t iOrg = 0;
    int32_t iDst = 0;
    if (ax_GetModelOrgCadId(pzModel, &iOrg) != 0)
        return ax_Fail(acName, 5, "ax_GetModelOrgCadId");
    if (ax_GetModelDstCadId(pzModel, &iDst) != 0)
        return ax_Fail(acName, 6, "ax_GetModelDstCadId");
    // Both ids must be within the limit: 199 and 120 pass, 200 and 120 do not.
    if (iOrg <= ST_LAST_OLD_CADID && iDst <= ST_LAST_OLD_CADID)
        return 0;
    const char* acModify = std::getenv("JQ_MODIFY_CADID_TO_WRITE_QOX");
    // Replacement must be asked for: "1" turns it on, while an unset variable, "0" or text that
    // does not start with a number leads to the refusal below.
    if (acModify != nullptr && std::atoi(acModify) > 0) {
        // Each id is judged by itself: with 250 as origin and 120 as destination, only the source
        // system is set to 100.
        if (iOrg > ST_LAST_OLD_CADID)
            ax_SetSourceSystem(ST_CADID_REPLACEMENT);
        if (iDst > ST_LAST_OLD_CADID)
            ax_SetTargetSystem(ST_CADID_REPLACEMENT);
        return 0;
    }
    return ax_Fail(acName, AX_WRTALL_RC_INVALID_CADID,
                   "Failed to write QOX (Invalid CADID). Please try to write with latest QOX version");
}

int ax_wrtall1()
{
    static const char* const acName = "ax_wrtall1";
    // Stands outside the guarded part, so the counts can be shown after a failed write as well.
    AX_WRITE_COUNT zCount{};
    const int iRc = KXU_GUARD_RC(acName, static_cast<int>(AX_WRTALL_RC_INTERNAL), [&] {
        ax_ShowMessageById(AX_MESSAGE_STATUS, 1, ST_MESSAGE_WRITING, 0, nullptr);
        // Writing leaves the model as it was: the version-1 form stands
        // beside the version-2 structure for the write only.
        StVersionOneForm zForm;
        // Comes after zForm is built, so that its destructor also clears what a failed preparation
        // left half done.
        if (const int iPrepare = st_PrepareModelForText(acName))
            return iPrepare;
        // A failure here only warns, and the text is then written from the form as it stands.
        if (zForm.Form().Make() != 0)
            ax_Warn(acName, 5, "ax_CnvAssemblyFormV2ToV1All");
        // Set here as well, since ax_wrtall1 can be called without the switch step of st_wrtall.
        ax_SetModelOutputNutFileVer(ax_GetModel(), 1, 1, 0, 0);
        ax_ShowProgress(0);
        // The text is complete and in place, or has failed, before zForm is destroyed, so the
        // order it gives stays valid for the whole write.
        const int iWrite = st_WriteWhole(acName, 10, AX_WRTALL_RC_LAST_WRITE, [&](FILE* pzFile) {
            return st_WriteVersionOneText(pzFile, &zCount, zForm.Form());
        });
        // Full progress is shown only for a write that succeeded; a failed one stays at the last
        // step reached.
        if (iWrite == 0)
            ax_ShowProgress(100);
        return iWrite;
    });
    ax_ShowElementNumbers(&zCount);
    return iRc;
}

int ax_wrtall()
{
    return st_wrtall(true);
}

// Unlike ax_wrtall it converts no version-2 attributes, so a version-3 write takes the session's
// attributes as they are. For majors 1 and 2 the two behave alike.
int q3_wrtall()
{
    return st_wrtall(false);
}

int ax_WriteQox(const char* acFileName)
{
    static const char* const acName = "ax_WriteQox";
    if (acFileName == nullptr)
        return ax_Fail(acName, AX_WRTALL_RC_NULL_NAME, "NULL");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_WRTALL_RC_INTERNAL), [&] {
        // ax_wrtall does this again, but the version is needed here already to choose between the
        // package and the text.
        if (st_SetModelNutFileVerByOldFileSwitch() != 0)
            return ax_Fail(acName, AX_WRTALL_RC_SET_VERSION, "st_SetModelNutFileVerByOldFileSwitch");
        if (const int iRc = st_CheckCadIdBeforeWritingQox())
            return ax_Fail(acName, iRc, "st_CheckCadIdBeforeWritingQox");
        int32_t aiVersion[4] = {0, 0, 0, 0};
        if (ax_GetModelOutputNutFileVer(ax_GetModel(), &aiVersion[0], &aiVersion[1], &aiVersion[2], &aiVersion[3]) != 0)
            return ax_Fail(acName, AX_WRTALL_RC_GET_VERSION, "ax_GetModelOutputNutFileVer");
        if (aiVersion[0] > 2) {
            // Comes before the write because the package is written from the session, which would
            // otherwise lack attributes held only in version-2 form.
            if (const int iRc = ax_CnvAttributeV2ToV3All())
                return ax_Fail(acName, iRc, "ax_CnvAttributeV2ToV3All");
            mox::KxmModelSession* pzSession = nullptr;
            if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
                return ax_Fail(acName, AX_WRTALL_RC_NO_SESSION, "q3_GetModel");
            const KutVersionInfo zVersion(aiVersion[0], aiVersion[1], aiVersion[2], aiVersion[3]);
            if (ax_WriteQox3MvqWithVersion(pzSession, acFileName, zVersion) != 0)
                return ax_Fail(acName, AX_WRTALL_RC_PACKAGE_WRITE, "ax_WriteQox3MvqWithVersion");
            return 0;
        }
        // Only majors 1 and 2 get here. The more exact code of st_WriteQox2 is not passed on: the
        // caller sees AX_WRTALL_RC_TEXT_WRITE for each of its failures.
        if (st_WriteQox2(acFileName) != 0)
            return ax_Fail(acName, AX_WRTALL_RC_TEXT_WRITE, "st_WriteQox2");
        return 0;
    });
}
