/*
 * Splits faces that carry too many UV curves by cutting them at the middle of their UV box, again
 * and again, until the count test no longer asks for a cut. The body function packs both limits
 * and the trim flag into a record for the face walk; the face step unpacks it, finds the owning
 * body and starts the recursion. Each level tests the face, picks a direction from the surface's
 * aspect, breaks the face and looks the pieces up by id before descending. The body has to be
 * current before the walk.
 */
#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyEdgesInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include <vector>

namespace {

const char* const CHECK = "st_CheckToDivide";
const char* const NAME = "st_DivideFaceWithManyEdges";
const char* const BODY = "ax_DivideFaceWithManyEdgesInBody";

const int ST_LOOP_LIMIT_DEFAULT = 1000;
const int ST_FACE_LIMIT_DEFAULT = 2000;
// Each cut halves the face, so a sound face ends long before this; the
// limit keeps a face whose cut never lowers its count off the stack.
const int ST_MAX_DEPTH = 1000;

// A limit of 0 or less selects the default, so st_Limit(0, 1000) gives 1000 and st_Limit(5, 1000)
// gives 5.
int st_Limit(int n, int nDefault) { return n < 1 ? nDefault : n; }

// One level of the recursion: test, cut once, then treat each piece as a new face with the same
// limits. The return code matters to the level above, which passes over a forbid-change piece but
// stops at other nonzero codes.
int st_Divide(_AX_BODY* pzBody, AX_ELEMENT* pzFace, int nLoop, int nFace, int bTrim, int iDepth)
{
    if (iDepth > ST_MAX_DEPTH)
        return st_StepFail(NAME, 42, 1, "Too many division");
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;

    int bDivide = 0, iDir = -1;
    if (const int iRc = st_CheckToDivideFaceWithManyEdges(pzFace, nLoop, nFace, &bDivide, &iDir))
        return st_StepFail(NAME, 2, iRc, CHECK);
    if (!bDivide)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 11, iRc, "ax_GetTol");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = ax_CalculateUVMinMaxOfFace(adTol, pzFace, &u0, &u1, &v0, &v1))
        return st_StepFail(NAME, 21, iRc, "ax_CalculateUVMinMaxOfFace");
    // Only direction 0 cuts u; both 1 and "no preference" (-1) cut v.
    const bool bU = iDir == 0;
    int nPiece = 0;
    AX_ELEMENT** apzPiece = nullptr;
    // Both middles are computed, but the counts passed to the break select just one. For a box of
    // u 0 to 4 and v 0 to 10 with direction 0, the u count is 1 at 2.0 and the v count is 0.
    const double dU = (u0 + u1) / 2, dV = (v0 + v1) / 2;
    if (const int iRc = ax_BreakFace4(pzFace, bTrim, bU ? 1 : 0, &dU, bU ? 0 : 1, &dV, 1, 0, &nPiece, &apzPiece))
        return st_StepFail(NAME, 22, iRc, "ax_BreakFace4");
    // Pieces are remembered by id: dividing one may delete another.
    std::vector<int32_t> vId;
    int iRet = 0;
    // The loop stops at the first id that cannot be read, but the error is returned only after the
    // array has been freed.
    for (int i = 0; i < nPiece && iRet == 0; ++i) {
        if (apzPiece[i] == nullptr)
            continue;
        int32_t iId = 0;
        if (const int iRc = ax_getidx(apzPiece[i], &iId))
            iRet = st_StepFail(NAME, 23, iRc, "ax_getidx");
        else
            vId.push_back(iId);
    }
    // A single piece that is the face itself means the cut changed nothing; going on would repeat
    // the same cut down to the depth limit. The test reads the array, so it has to come before the
    // free.
    const bool bSame = vId.size() == 1 && nPiece > 0 && apzPiece[0] == pzFace;
    ax_free(reinterpret_cast<void**>(&apzPiece));
    if (iRet != 0)
        return iRet;
    if (vId.empty() || bSame)
        return st_StepFail(NAME, -1, -1, "Fail to divide");
    for (int32_t iId : vId) {
        AX_ELEMENT* pzPiece = nullptr;
        // A piece no longer found under its id is skipped without an error.
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzPiece) != 0 ||
            pzPiece == nullptr)
            continue;
        const int iRc = st_Divide(pzBody, pzPiece, nLoop, nFace, bTrim, iDepth + 1);
        // A failing piece ends the work on its remaining siblings; cuts already made stay in the
        // body.
        if (iRc != 0 && iRc != AX_RC_FORBID_CHANGE)
            return st_StepFail(NAME, 41, iRc, NAME);
    }
    return 0;
}

}  // namespace

// Decides whether a face is cut and in which direction. The outputs count only when 0 is returned,
// since a failure in the surface queries can come after *pbDivide has been set to 1.
int st_CheckToDivideFaceWithManyEdges(AX_ELEMENT* pzFace, int nMaxLoopEdge, int nMaxFaceEdge, int* pbDivide,
                                      int* piDir)
{
    if (pzFace == nullptr || pbDivide == nullptr || piDir == nullptr)
        return st_StepFail(CHECK, 1, 1, "NULL pointer");
    *pbDivide = 0;
    *piDir = -1;
    const int nLoopLimit = st_Limit(nMaxLoopEdge, ST_LOOP_LIMIT_DEFAULT);
    const int nFaceLimit = st_Limit(nMaxFaceEdge, ST_FACE_LIMIT_DEFAULT);
    if (st_RepairSwitch(AX_SW_DIVIDE_MANY_LOOP_CV) == 1) {
        AX_ELEMENT* pzLoop = nullptr;
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop);
        const int iUvc = iRc == 0 && pzLoop != nullptr ? ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc) : 0;
        // Only the count is needed, so the array is released before the codes are looked at and no
        // return path can leak it.
        ax_free(reinterpret_cast<void**>(&apzUvc));
        if (iRc != 0 || iUvc != 0)
            return st_StepFail(CHECK, 12, iRc != 0 ? iRc : iUvc, "ax_GetLoopAllUVc");
        // The comparison is strict: a loop with exactly the limit is left whole.
        if (nUvc > nLoopLimit)
            *pbDivide = 1;
    }
    // The total over the loops is counted only when the outer loop alone has not already decided
    // for a cut.
    if (!*pbDivide && st_RepairSwitch(AX_SW_DIVIDE_MANY_FACE_CV) == 1) {
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop)) {
            ax_free(reinterpret_cast<void**>(&apzLoop));
            return st_StepFail(CHECK, 21, iRc, "ax_GetFaceAllLoop");
        }
        long lSum = 0;
        int iFail = 0;
        // Counting ends as soon as the sum passes the limit. With a limit of 2000 and loops of
        // 900, 800, 400 and 50 curves, the sum reaches 2100 at the third loop and the fourth is
        // not read.
        for (int i = 0; i < nLoop && !*pbDivide && iFail == 0; ++i) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            iFail = ax_GetLoopAllUVc(apzLoop[i], &nUvc, &apzUvc);
            ax_free(reinterpret_cast<void**>(&apzUvc));
            lSum += nUvc;
            if (lSum > nFaceLimit)
                *pbDivide = 1;
        }
        ax_free(reinterpret_cast<void**>(&apzLoop));
        if (iFail != 0)
            return st_StepFail(CHECK, 22, iFail, "ax_GetLoopAllUVc");
    }
    if (!*pbDivide)
        return 0;
    AX_ELEMENT* pzTSur = nullptr;
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur); iRc != 0 || pzTSur == nullptr)
        return st_StepFail(CHECK, 2, iRc, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(CHECK, 3, iRc, "ax_GetTSurGeometryPtr");
    int iAspect = 0;
    if (const int iRc = ax_CheckAspectOfSurface(pzSurface, &iAspect, nullptr, nullptr, nullptr, nullptr))
        return st_StepFail(CHECK, 11, iRc, "ax_CheckAspectOfSurface");
    *piDir = iAspect == 2 ? 1 : iAspect == 1 ? 0 : -1;
    return 0;
}

int st_DivideFaceWithManyEdges(AX_ELEMENT* pzFace, int64_t lData)
{
    // The values are read by position: loop limit, face limit, trim flag, the order in which the
    // body function fills aiData.
    const int32_t* ai = st_UnpackStepData(lData);
    if (pzFace == nullptr || ai == nullptr)
        return st_StepFail(NAME, 1, 1, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = ax_GetElementBody(pzFace, &pzBody); iRc != 0 || pzBody == nullptr)
        return st_StepFail(NAME, 1, iRc, "ax_GetElementBody");
    return st_Divide(pzBody, pzFace, ai[0], ai[1], ai[2], 0);
}

int ax_DivideFaceWithManyEdgesInBody(AX_ELEMENT* pzBody, int nMaxLoopEdge, int nMaxFaceEdge, int bTrim)
{
    if (pzBody == nullptr)
        return ax_Fail(BODY, 1, "NULL pointer");
    // The pieces take their ids from the body they are made in.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(BODY, 1, "ax_SetCurrentBody");
    const int32_t aiData[3] = {nMaxLoopEdge, nMaxFaceEdge, bTrim};
    return st_WalkDone(BODY, "ax_DoForAllWithDataByTableCheckPB",
                       ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_DivideFaceWithManyEdges,
                                                         AX_WALK_GO_ON, st_PackStepData(aiData), AX_STEP_PROGRESS_FROM,
                                                         AX_STEP_PROGRESS_TO));
}

int ax_DivideFaceWithManyEdgesAll(int nMaxLoopEdge, int nMaxFaceEdge, int bTrim)
{
    return st_ForEachLoadedBodyWith<ax_DivideFaceWithManyEdgesInBody>(nMaxLoopEdge, nMaxFaceEdge, bTrim);
}
