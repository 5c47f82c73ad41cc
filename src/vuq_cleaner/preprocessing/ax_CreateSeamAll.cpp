/*
 * Offers the faces of a body to the seam creation and breaks edges that run through a pole, for
 * one body or for all loaded bodies. The model-wide functions put their arguments into a small
 * record and send its address through the walk as an integer; a visitor turns it back and calls
 * the function for one body. The records are locals of the caller, so this holds only as long as
 * the walk calls its visitors before it returns.
 */
#include "vuq_cleaner/preprocessing/ax_CreateSeamAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/brep_edit/face_geometry/ax_SeamedInfoOfFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_seam/ax_CreateSeamOfFace.h"
#include "vuq_topology/seam_pole/ax_BreakEdgePassPoleInTSur.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <cstdio>
#include <vector>

namespace {

struct SeamRun {
    int iMode;
    double dTol;
    int iRetry;
};

struct PoleRun {
    int iUseModelTol;
    int iMode;
};

// Copies the element pointers and frees the array that held them, not the elements. A null array
// gives an empty list whatever n says. As the array is gone before a caller starts its loop, an
// early return there leaks nothing.
std::vector<AX_ELEMENT*> TakeArray(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

int VisitBodySeam(AX_ELEMENT* pzBody, int64_t lRun)
{
    const auto* pz = reinterpret_cast<const SeamRun*>(lRun);
    return ax_CreateSeamInBody3(pzBody, pz->iMode, pz->dTol, pz->iRetry);
}

int BreakTSur(AX_ELEMENT* pzTSur, int64_t lRun)
{
    const auto* pz = reinterpret_cast<const PoleRun*>(lRun);
    // Stays -1 unless iUseModelTol is exactly 1; the same value then serves as both tolerances.
    double dTol = -1.0;
    if (pz->iUseModelTol == 1)
        ax_GetTolByIndex(0, &dTol);
    return BreakEdgePassingThroughPole(pzTSur, dTol, dTol, pz->iMode);
}

int VisitBodyPole(AX_ELEMENT* pzBody, int64_t lRun)
{
    const auto* pz = reinterpret_cast<const PoleRun*>(lRun);
    return ax_BreakEdgePassPoleInBody(pzBody, pz->iUseModelTol, pz->iMode);
}

}  // namespace

int ax_CheckFaceHas2OuterLoops(AX_ELEMENT* pzFace, int* piHas)
{
    static const char* const NAME = "ax_CheckFaceHas2OuterLoops";
    if (piHas == nullptr)
        return ax_Fail(NAME, 1, "NULL Input");
    *piHas = 0;
    int nLoop = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apz) != 0)
        return ax_Fail(NAME, 11, "ax_GetFaceAllLoop");
    // Loops of types 0 and 2 are counted together: types 0, 1, 2 count as two and give 1, while
    // types 0, 1, 1 count as one and give 0. A failure on the way leaves *piHas at 0.
    int nOuter = 0;
    for (AX_ELEMENT* pzLoop : TakeArray(nLoop, apz)) {
        int iType = -1;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            return ax_Fail(NAME, 21, "ax_GetLoopType");
        if (iType == 0 || iType == 2)
            ++nOuter;
    }
    *piHas = nOuter > 1 ? 1 : 0;
    return 0;
}

int ax_CreateSeamInBody3(AX_ELEMENT* pzBody, int iMode, double dTol, int iRetry)
{
    static const char* const NAME = "ax_CreateSeamInBody3";
    int nFace = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllFaceInBody(pzBody, &nFace, &apz) != 0)
        return ax_Fail(NAME, 11, "ax_GetAllFaceInBody");
    // The list is taken before the first seam is made, so faces created during the loop are not
    // visited themselves.
    for (AX_ELEMENT* pzFace : TakeArray(nFace, apz)) {
        if (iMode == 1) {
            int iHas = 0;
            if (ax_CheckFaceHas2OuterLoops(pzFace, &iHas) != 0) {
                // A face whose loops cannot be read is skipped with a warning and does not end the
                // walk over the body.
                ax_Warn(NAME, 1, "ax_CheckFaceHas2OuterLoops");
                continue;
            }
            if (iHas == 0)
                continue;
        } else if (iMode != 0) {
            // Any mode other than 0 and 1 touches no face and still returns 0.
            continue;
        }
        int nNew = 0, iStatus = 0;
        AX_ELEMENT** apzNew = nullptr;
        const int iRc = ax_CreateSeamOfFace(pzFace, 1, &dTol, -1.0, iRetry, &nNew, &apzNew, &iStatus);
        // Reported only from debug level 2 on, and only for faces where new faces came up or the
        // call failed.
        if (ax_GetDebugLevel() >= 2 && (iRc != 0 || nNew != 0)) {
            int32_t iBodyId = 0, iFaceId = 0;
            ax_getidx(pzBody, &iBodyId);
            ax_getidx(pzFace, &iFaceId);
            char acText[160];
            std::snprintf(acText, sizeof acText, "create seam (BodyId=(%d), FaceId=(%d)) -> (%d) faces, iRc=(%d)",
                          static_cast<int>(iBodyId), static_cast<int>(iFaceId), nNew, iRc);
            ax_ShowMessageString(AX_MESSAGE_STATUS, 2, acText);
        }
        // Called only to free the returned array; the new faces themselves are left alone.
        TakeArray(nNew, apzNew);
        if (iRc != 0) {
            ax_SetSeamedInfoOfFace(pzFace, 1);
            // The code is pushed but not returned: the function still gives 0, so a caller cannot
            // learn of a failed face from the result.
            ax_Fail(NAME, iRc, "ax_CreateSeamOfFace");
        }
    }
    return 0;
}

int ax_CreateSeamInBody(AX_ELEMENT* pzBody, int iMode)
{
    return ax_CreateSeamInBody3(pzBody, iMode, -1.0, 0);
}

int ax_CreateSeamAllWithTol(double dTol, int iRetry)
{
    // Mode 0 offers every face, without the test for outer loops.
    const SeamRun zRun{0, dTol, iRetry};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBodySeam, 0, reinterpret_cast<int64_t>(&zRun));
}

int ax_CreateSeamAll()
{
    return ax_CreateSeamAllWithTol(-1.0, 0);
}

int ax_CreateSeamAllOfFaceWith2OuterLoops()
{
    // Mode 1 limits the run to faces with more than one outer loop; the tolerance is -1 as in
    // ax_CreateSeamInBody.
    const SeamRun zRun{1, -1.0, 0};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBodySeam, 0, reinterpret_cast<int64_t>(&zRun));
}

int ax_BreakEdgePassPoleInBody(AX_ELEMENT* pzBody, int iUseModelTol, int iMode)
{
    const PoleRun zRun{iUseModelTol, iMode};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, BreakTSur, 0, reinterpret_cast<int64_t>(&zRun), 0, 100);
}

int ax_BreakEdgePassPoleAll(int iUseModelTol, int iMode)
{
    const PoleRun zRun{iUseModelTol, iMode};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBodyPole, 0, reinterpret_cast<int64_t>(&zRun));
}

int ax_BreakEdgePassPoleAllByDefault()
{
    // Without the model tolerance both tolerances reach the routine as -1; the mode is 1.
    return ax_BreakEdgePassPoleAll(0, 1);
}
