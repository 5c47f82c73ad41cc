/*
 * Turns the seam curves of a face into edges of the body and a list that pairs each curve with its
 * edge. The curves are made first, then checked for closing on a vertex, then compared with the
 * edges the face already has; only what survives gets an edge and an info. The steps that can ask
 * for a rotation all come before the first edge is created, so such a return leaves no new edge
 * behind. Curves wait in a local holder and move to the list one by one.
 */
#include "vuq_seam/sm_CreateSeamInfoVuq.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_seam/sm_CreateSeamCurveOnFace.h"
#include "vuq_seam/sm_SeamTopology.h"
#include "vuq_seam/sp_CheckSeamTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The seam curves while they are worked on; what is left is freed.
struct SeamCurves {
    int n = 0;
    NW_CURVE** apz = nullptr;
    int* aiDir = nullptr;
    // A null slot is a curve that was dropped or handed on to a seam info; the others are still
    // owned here and are freed on each way out.
    ~SeamCurves()
    {
        for (int i = 0; i < n; ++i)
            if (apz != nullptr && apz[i] != nullptr)
                nwFreNbs(&apz[i]);
        ax_free(reinterpret_cast<void**>(&apz));
        ax_free(reinterpret_cast<void**>(&aiDir));
    }
};

// Collects the distinct edges of all loops in the order they are met. An edge used by two
// uv-curves, as on a seam, is entered once, because pointers already in the vector are skipped.
int FaceEdges(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv)
{
    std::vector<AX_ELEMENT*> vLoop;
    if (sm_FaceLoops(pzFace, &vLoop) != 0)
        return 1;
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (sm_LoopAllUvcs(pzLoop, &vUvc) != 0)
            return 1;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (sm_UvcWalk(pzUvc, &pzEdge, nullptr, nullptr, nullptr) != 0)
                return 1;
            if (std::find(pv->begin(), pv->end(), pzEdge) == pv->end())
                pv->push_back(pzEdge);
        }
    }
    return 0;
}

} // namespace

int sp_ConvertSeamFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int iMode, int iDirState,
                       SM_SEAM_INFO_LIST** ppzList)
{
    static const char* const NAME = "sp_ConvertSeamFace";
    if (adTol == nullptr || pzFace == nullptr || ppzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    *ppzList = nullptr;
    SM_SEAM_INFO_LIST* pzList = nullptr;
    if (sm_AllocSeamInfoList(&pzList) != 0)
        return ax_Fail(NAME, 110, "sm_AllocSeamInfoList");
    auto fail = [&](int iCode, const char* acWhat) {
        freeSeamInfoList(&pzList);
        return ax_Fail(NAME, iCode, acWhat);
    };
    SeamCurves s;
    const int iRc = sm_CreateSeamCurveOnFace(adTol, dTol, pzFace, iMode, iDirState, &s.n, &s.apz, &s.aiDir);
    // Negative codes ask the caller to rotate the face and are no errors, so they go back
    // unchanged and without an error message.
    if (iRc < 0) {
        freeSeamInfoList(&pzList);
        return iRc;
    }
    if (iRc != 0)
        return fail(210, "sm_CreateSeamCurveOnFace");
    for (int i = 0; i < s.n; ++i) {
        int bInvalid = 0;
        // A failed check only warns, and the piece is kept as if it were valid.
        if (sp_CheckSeamTerminals(adTol, pzFace, s.apz[i], &bInvalid) != 0) {
            ax_Warn(NAME, 220, "sp_CheckSeamTerminals");
            continue;
        }
        if (bInvalid) {
            freeSeamInfoList(&pzList);
            return SM_SEAM_CLOSES_ON_VERTEX;
        }
    }
    std::vector<AX_ELEMENT*> vEdge;
    if (FaceEdges(pzFace, &vEdge) != 0)
        return fail(230, "ax_GetFaceAllEdge");
    for (int i = 0; i < s.n; ++i)
        for (AX_ELEMENT* pzEdge : vEdge) {
            NW_CURVE* pzEdgeCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0)
                return fail(240, "ax_GetEdgeGeometryPtr");
            if (pzEdgeCurve == nullptr)
                continue;
            int bDup = 0;
            if (gm_CheckDuplicateNbs(adTol, adTol[2], s.apz[i], pzEdgeCurve, &bDup) != 0)
                return fail(250, "gm_CheckDuplicateNbs");
            if (bDup) {
                // The slot has to be null from here on, since the edge loop below and the holder's
                // destructor both tell a dropped piece by that. The break keeps the freed curve
                // from being compared with further edges.
                nwFreNbs(&s.apz[i]);
                break;
            }
        }
    // The face's display-curve attributes are not kept on edges yet: the
    // seam edges get the defaults.
    int iId = 0;
    // Ids count up from this value: if it is 41, the new edges get 42, 43 and so on. Skipped
    // pieces use up no id.
    if (ax_mxegid2(&iId) != 0)
        return fail(310, "ax_mxegid2");
    AX_MATERIAL_COLOR zColor;
    ax_GetDefaultMaterialColor(&zColor);
    for (int i = 0; i < s.n; ++i) {
        NW_CURVE* pzCurve = s.apz[i];
        if (pzCurve == nullptr)
            continue;
        int iForm = 0, iOpen = 0, iRational = 0;
        if (ac_GetNbcType(pzCurve, &iForm) != 0)
            return fail(320, "ac_GetNbcType");
        // A curve of form -1 gets no edge; it stays in the holder and is freed with it.
        if (iForm == -1)
            continue;
        if (ac_GetNbcOpnCls(pzCurve, &iOpen) != 0)
            return fail(340, "ac_GetNbcOpnCls");
        if (ac_GetNbcRational(pzCurve, &iRational) != 0)
            return fail(350, "ac_GetNbcRational");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CreateEdge3(++iId, -1, 1, 1, zColor, 0, 0, iForm, 0, iOpen, -1, iRational, 4, 0, 0, nullptr, nullptr,
                           pzCurve, &pzEdge) != 0)
            return fail(360, "ax_CreateEdge3");
        SM_SEAM_INFO* pzInfo = nullptr;
        if (sm_AllocSeamInfo(&pzInfo) != 0)
            return fail(370, "sm_AllocSeamInfo");
        pzInfo->pzCurve = pzCurve;
        // The info owns the curve now. Without clearing the slot the holder would free it a second
        // time.
        s.apz[i] = nullptr;
        pzInfo->pzSeamEdge = pzEdge;
        if (s.aiDir[i] == 1) {
            pzInfo->iForwardBoundaryFlag = SM_BOUNDARY_V_ISO_FORWARD;
            pzInfo->iBackwardBoundaryFlag = SM_BOUNDARY_V_ISO_BACKWARD;
        } else {
            pzInfo->iForwardBoundaryFlag = SM_BOUNDARY_U_ISO_FORWARD;
            pzInfo->iBackwardBoundaryFlag = SM_BOUNDARY_U_ISO_BACKWARD;
        }
        // The list has not taken the info, so freeing the list would not reach it: its curve and
        // the info itself are released here first.
        if (sm_AppendSeamInfo(pzList, pzInfo) != 0) {
            nwFreNbs(&pzInfo->pzCurve);
            free(pzInfo);
            return fail(380, "sm_AppendSeamInfo");
        }
    }
    *ppzList = pzList;
    return 0;
}

int sm_CreateSeamInfoVuq(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST** ppzList)
{
    // Passes no positive coincidence tolerance and restricts the seams to neither direction.
    return sp_ConvertSeamFace(adTol, -1.0, pzFace, 1, -1, ppzList);
}
