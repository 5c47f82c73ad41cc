/*
 * Compares the faces of one body, or of the loaded bodies, with the records in the shared
 * face-info table and shows a line for each reportable difference. Both public functions pass a
 * face walk to st_WriteLog. The walk finds each face's record by persistent id, marks it as met
 * and shows the degenerate lines at once; a second pass over the records then shows the deleted
 * and heavy ones. That pass reads the bPresent, pzFace and bDivided the walk has set, so the two
 * cannot be swapped.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_WriteModificationLog.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/check_repair/st_ModificationLogFaceState.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/create_delete/ax_FaceInfoForModificationLog.h"
#include "vuq_element/qox3_interface/ax_GetPersistentID.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// st_WriteLog replaces the code of a failed walk by AX_MODLOG_RC_CHECK, so the codes 1, 5, 20, 30
// and 246 reach the error log but not the callers of the public functions.
enum : int {
    AX_MODLOG_RC_NULL = 1,
    AX_MODLOG_RC_PERSISTENT_ID = 5,
    AX_MODLOG_RC_CHECK = 11,
    AX_MODLOG_RC_WRITE = 12,
    AX_MODLOG_RC_DEGEN = 20,
    AX_MODLOG_RC_HEAVY = 30,
    AX_MODLOG_RC_INTERNAL = 99,
    AX_MODLOG_RC_NO_INFO = 246,
};

constexpr int kLogLevel = 1;

void st_ClearFaceInfoMap(AX_FACE_INFO_TABLE* pzMap)
{
    pzMap->clear();
}

// Empties the table however the write ends.
class st_FaceInfoMapClearer
{
public:
    explicit st_FaceInfoMapClearer(AX_FACE_INFO_TABLE* pzMap) : m_pzMap(pzMap) {}
    ~st_FaceInfoMapClearer() { st_ClearFaceInfoMap(m_pzMap); }
    // A copy would empty the table as soon as the first of the two objects ended, while the other
    // still guards it.
    st_FaceInfoMapClearer(const st_FaceInfoMapClearer&) = delete;
    st_FaceInfoMapClearer& operator=(const st_FaceInfoMapClearer&) = delete;

private:
    AX_FACE_INFO_TABLE* m_pzMap;
};

// The running top function, empty when it cannot be read.
std::string st_TopFunctionName(const char* acName)
{
    char acTop[AX_TOP_FUNCTION_NAME_SIZE] = {};
    // A failed read costs only the name: the lines are still shown, with an empty field in its
    // place.
    if (ax_GetModelTopFuncName(ax_GetModel(), acTop) != 0) {
        ax_Warn(acName, 0, "ax_GetModelTopFuncName");
        return std::string();
    }
    return acTop;
}

// One sampling point inside the face; zeros (and a warning) when none.
void st_SamplePoint(const char* acName, int iWarnCode, AX_ELEMENT* pzFace, double adPoint[3])
{
    adPoint[0] = adPoint[1] = adPoint[2] = 0.0;
    if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adPoint, nullptr) != 0) {
        ax_Warn(acName, iWarnCode, "ax_GenerateSamplingPointsOnFace");
        // Zeroed again because the failed call may already have written part of the point.
        adPoint[0] = adPoint[1] = adPoint[2] = 0.0;
    }
}

void st_ShowLogLine(const char* acEvent, const std::string& strTop, const std::string& strId, const double adPoint[3])
{
    // The two strings have no fixed length, so the buffer grows with them; the 256 extra bytes
    // hold the prefix, the event and the numbers. Should these need more, snprintf cuts the line
    // instead of writing past the end.
    std::vector<char> vLine(strTop.size() + strId.size() + 256);
    // Event NewDegenFace, function Healing, id F3 and point (0.5, 0.5, 1) give
    // LogForBDF,NewDegenFace,Healing,F3,0.500000,0.500000,1.000000. An empty name or id still
    // keeps its commas, so the fields stay in place.
    std::snprintf(vLine.data(), vLine.size(), "LogForBDF,%s,%s,%s,%lf,%lf,%lf", acEvent, strTop.c_str(), strId.c_str(),
                  adPoint[0], adPoint[1], adPoint[2]);
    ax_ShowMessageString(AX_MESSAGE_INFO, kLogLevel, vLine.data());
}

int st_CheckFaceAfterVuq(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CheckFaceAfterVuq";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MODLOG_RC_INTERNAL), [&]() -> int {
        if (pzFace == nullptr)
            return ax_Fail(acName, AX_MODLOG_RC_NULL, "NULL pointer");
        std::string strId;
        if (ax_GetPersistentID(pzFace, &strId) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_PERSISTENT_ID, "ax_GetPersistentID");
        AX_FACE_INFO_TABLE* pzMap = ax_GetFaceInfoTableForModificationLog();
        // A face without an id counts as having no record; looked up by the empty string, such
        // faces could all share one entry.
        const auto it = strId.empty() ? pzMap->end() : pzMap->find(strId);
        // A face that healing made has nothing to compare with.
        if (it == pzMap->end())
            return 0;
        AX_FACE_INFO_FOR_MODIFICATION_LOG* pzInfo = it->second.get();
        // An entry without a record is an error, unlike a missing entry, which is normal for a new
        // face.
        if (pzInfo == nullptr)
            return ax_Fail(acName, AX_MODLOG_RC_NO_INFO, "Invalid face info.");
        // The second pass samples its point on this face, so the record must point to the one met
        // now.
        pzInfo->pzFace = pzFace;
        pzInfo->bPresent = 1;
        const std::string strTop = st_TopFunctionName(acName);

        int bDegen = 0;
        if (st_CheckFaceIsDegen(pzFace, &bDegen) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_DEGEN, "st_CheckFaceIsDegen");
        std::string strLogId;
        if (ax_GetPersistentIdForBDFLog(pzFace, &strLogId) != 0) {
            ax_Warn(acName, 0, "ax_GetPersistentIdForBDFLog");
            strLogId.clear();
        }
        if (bDegen || pzInfo->bDegenerate) {
            double adPoint[3];
            st_SamplePoint(acName, 0, pzFace, adPoint);
            // Current state first, recorded state second: 0 and 1 give ModifiedDegenFace, 1 and 1
            // FailedDegenFace, 1 and 0 NewDegenFace. With 0 and 0 no line is due.
            const char* acEvent = !bDegen               ? "ModifiedDegenFace"
                                  : pzInfo->bDegenerate ? "FailedDegenFace"
                                                        : "NewDegenFace";
            st_ShowLogLine(acEvent, strTop, strLogId, adPoint);
        }

        // bDivided is 1 after the preparation and is only ever lowered here. If several faces
        // carry the same id, one that is still heavy is enough to lower it, and the rest skip the
        // check. A face that was not heavy before is not tested.
        if (pzInfo->bHeavy && pzInfo->bDivided) {
            int bHeavy = 0;
            if (st_CheckFaceIsHeavy(pzFace, &bHeavy) != 0)
                return ax_Fail(acName, AX_MODLOG_RC_HEAVY, "st_CheckFaceIsHeavy");
            if (bHeavy)
                pzInfo->bDivided = 0;
        }
        return 0;
    });
}

int st_CheckFaceAfterVuqInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_FACE, st_CheckFaceAfterVuq, 1);
}

int st_WriteModificationLog(AX_FACE_INFO_TABLE* pzMap)
{
    static const char* const acName = "st_WriteModificationLog";
    for (const auto& zEntry : *pzMap) {
        const AX_FACE_INFO_FOR_MODIFICATION_LOG* pzInfo = zEntry.second.get();
        // The walk reports an empty record only when it meets a face with that id; one whose face
        // is gone is skipped here.
        if (pzInfo == nullptr)
            continue;
        const std::string strTop = st_TopFunctionName(acName);
        // There is no live face to sample any more, so the point and the log id come from the
        // record.
        if (!pzInfo->bPresent)
            st_ShowLogLine("DeleteFace", strTop, pzInfo->strLogId, pzInfo->adPoint);
        // Without the test of bPresent a deleted heavy face, whose bDivided is still 1, would also
        // be shown as divided.
        if (pzInfo->bHeavy && pzInfo->bPresent) {
            double adPoint[3];
            st_SamplePoint(acName, 0, pzInfo->pzFace, adPoint);
            st_ShowLogLine(pzInfo->bDivided ? "DividedHeavyFace" : "FailedHeavyFace", strTop, pzInfo->strLogId,
                           adPoint);
        }
    }
    return 0;
}

// The check over the faces, then the lines of the records; the table is
// emptied whatever happens.
template <class CheckFaces>
int st_WriteLog(const char* acName, CheckFaces&& fnCheck)
{
    AX_FACE_INFO_TABLE* pzMap = ax_GetFaceInfoTableForModificationLog();
    // Stands outside the guarded function, so the table is emptied after an exception has been
    // turned into a code as well.
    st_FaceInfoMapClearer zClear(pzMap);
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MODLOG_RC_INTERNAL), [&]() -> int {
        if (fnCheck() != 0)
            return ax_Fail(acName, AX_MODLOG_RC_CHECK, "st_CheckFaceAfterVuqInBody");
        if (st_WriteModificationLog(pzMap) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_WRITE, "st_WriteModificationLog");
        return 0;
    });
}

} // namespace

// The table should hold records of this body only: those of other bodies are not met by the walk
// and would be shown as deleted.
int ax_WriteModificationLogInBody(AX_ELEMENT* pzBody)
{
    return st_WriteLog("ax_WriteModificationLogInBody", [&] { return st_CheckFaceAfterVuqInBody(pzBody); });
}

int ax_WriteModificationLog()
{
    return st_WriteLog("ax_WriteModificationLog",
                       [] { return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_CheckFaceAfterVuqInBody, 1); });
}
