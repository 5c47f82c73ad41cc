/*
 * Takes a face whose edge curves zigzag and lets a neighbouring face swallow it, so that the bad
 * surface under it goes away. The body walk hands over one face at a time; the face step first
 * checks the topology, then tests each edge curve and lets the bad ones choose the neighbour. The
 * chosen neighbour must not be marked, must keep an edge of its own and must have a sound surface
 * that carries the face's edges. The merge is the last call, so a face that fails an earlier
 * condition is left with return code 0, the same code a merged face gives.
 */
#include "vuq_cleaner/face_surface_repair/ax_RemoveTooBadSelfIntSurfaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_list/KliListType.h"
#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface2.h"
#include "vuq_topology/curve_projection/ax_Connect2Faces.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_Memory.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cstdint>
#include <vector>

namespace {

// 135 degrees.
constexpr double ST_SHARP_TURN = 2.356194490192345;
// More sharp turns than this make a self-intersecting curve too bad.
constexpr int ST_MAX_SHARP_TURNS = 5;
// Three points give two legs, the fewest between which a turn can be measured.
constexpr int ST_MIN_CPT = 3;
constexpr int ST_MAX_NEIGHBOURS = 2;
enum : int { ST_TOL_COINCIDENCE = 0 };

// Whether the neighbour has an edge the face does not use: merging a face
// into a neighbour bounded by the same edges alone would leave neither.
int st_NeighbourKeepsAnEdge(AX_ELEMENT* pzNeighbour, AX_ELEMENT* pzFace, bool* pbKeeps)
{
    // Failures are reported under the calling step's name and with its numbering, which is why the
    // caller returns this code as it is instead of wrapping it again.
    static const char* const acName = "st_RemoveTooBadSelfIntSurfaceForFace";
    *pbKeeps = false;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (const int iRc = ax_GetFaceAllLoop(pzNeighbour, &nLoop, zLoop.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceAllLoop");
    // One kept edge settles the answer, so both loops stop at the first. Inner loops count as well
    // as the outer one.
    for (int l = 0; l < nLoop && !*pbKeeps; ++l) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (const int iRc = ax_GetAllNonDegenUvcInLoop(zLoop[l], &nUvc, zUvc.Out()))
            return st_StepFail(acName, 12, iRc, "ax_GetAllNonDegenUvcInLoop");
        for (int i = 0; i < nUvc && !*pbKeeps; ++i) {
            AX_ELEMENT* pzPartner = nullptr;
            if (const int iRc = ax_GetUvcNextInEdge(zUvc[i], &pzPartner))
                return st_StepFail(acName, 21, iRc, "ax_GetUvcNextInEdge");
            // Stays null for a free edge, which therefore counts as kept, as does an edge the
            // neighbour uses twice itself. One step to the partner is enough: the caller has
            // already made sure that the face's edges have exactly two uses, so an edge shared
            // with the face always leads straight to it.
            AX_ELEMENT* pzOther = nullptr;
            if (pzPartner != nullptr && pzPartner != zUvc[i]) {
                if (const int iRc = ax_GetUvcFace(pzPartner, &pzOther))
                    return st_StepFail(acName, 23, iRc, "ax_GetUvcFace");
            }
            *pbKeeps = pzOther != pzFace;
        }
    }
    return 0;
}

void st_Leg(const double* a, const double* b, double* d)
{
    for (int i = 0; i < 3; ++i)
        d[i] = b[i] - a[i];
}

// Whether the face's own surface has a too-bad boundary curve, and when it
// has, the merge into the neighbour when all the face's edges lie on the
// neighbour's sound surface. *pbMerged tells whether it merged.
int st_CheckAndMergeFaceToNeighborFace(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzNeighbour,
                                       int* pbMerged)
{
    static const char* const acName = "st_CheckAndMergeFaceToNeighborFace";
    if (pbMerged == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbMerged = 0;
    NF_SURFACE* pzOwn = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzOwn); iRc != 0 || pzOwn == nullptr)
        return st_StepFail(acName, 5, iRc, "ax_GetFaceSurfGeometryPtr");
    // The boundary curves are built on a copy: a face left alone keeps its
    // surface record as it was.
    grh::SurfaceHolder zCopy;
    if (const int iRc = nfCpyNbf(pzOwn, &zCopy.p))
        return st_StepFail(acName, 5, iRc, "nfCpyNbf");
    NF_SURFACE* pzSurface = zCopy.p;
    bool bBad = false;
    // One bad boundary is enough. A boundary that is missing or shrunk to a point has no polygon
    // to judge and is passed over. Unlike the edge test in the face step, a failing curve test
    // here ends the attempt with code 12.
    for (int iBnd = 1; iBnd <= 4 && !bBad; ++iBnd) {
        NW_CURVE* pzBnd = nullptr;
        int bDegen = 0;
        if (const int iRc = ac_GetNbfBndCrv(pzSurface, iBnd, &pzBnd, &bDegen))
            return st_StepFail(acName, 11, iRc, "ac_GetNbfBndCrv");
        if (pzBnd == nullptr || bDegen != 0)
            continue;
        int bTooBad = 0;
        if (const int iRc = st_IsTooBadCurve(adTol, pzBnd, &bTooBad))
            return st_StepFail(acName, 12, iRc, "st_IsTooBadCurve");
        bBad = bTooBad != 0;
    }
    // Bad edges over a sound surface are no reason to merge, so the face stays.
    if (!bBad)
        return 0;
    double dTol0 = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_TOL_COINCIDENCE, &dTol0))
        return st_StepFail(acName, 21, iRc, "ax_GetModelTolerance");
    NF_SURFACE* pzOther = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzNeighbour, &pzOther); iRc != 0 || pzOther == nullptr)
        return st_StepFail(acName, 22, iRc, "ax_GetFaceSurfGeometryPtr");
    // The merged area will lie on the neighbour's surface, so every edge of the face has to lie
    // there already; otherwise the merge would pull the boundary away from its place.
    int bOn = 0;
    if (const int iRc = sp_CheckAllEdgesAreOnSurface2(adTol, dTol0, adTol[2], pzFace, pzOther, &bOn))
        return st_StepFail(acName, 23, iRc, "sp_CheckAllEdgesAreOnSurface2");
    if (!bOn)
        return 0;
    // Without this test the face could trade one self-intersecting surface for another.
    int bSelfInt = 0;
    if (const int iRc = gm_CheckSelfIntSurf2(adTol, dTol0, pzOther, &bSelfInt, nullptr))
        return st_StepFail(acName, 25, iRc, "gm_CheckSelfIntSurf2");
    if (bSelfInt)
        return 0;
    AX_ELEMENT* pzNew = nullptr;
    // The face to be absorbed goes first, the one that takes it in second. This is the one place
    // where *pbMerged can become anything but 0.
    if (const int iRc = ax_MergeFaceToNeighborFace(pzFace, pzNeighbour, 1, pbMerged, &pzNew))
        return st_StepFail(acName, 32, iRc, "ax_MergeFaceToNeighborFace");
    return 0;
}

}  // namespace

// Asks for a crossing first and counts turns afterwards, so a sawtooth that never crosses itself
// is 0 however often it turns. The count slides a window of four control points along the polygon.
// With 8 points, i runs from 2 to 7 and tests six inner points: six sharp turns exceed 5 and give
// 1, while 7 points can give five at most and so 0.
int st_IsTooBadCurve(const double adTol[3], NW_CURVE* pzCurve, int* pbTooBad)
{
    static const char* const acName = "st_IsTooBadCurve";
    if (pbTooBad == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbTooBad = 0;
    int32_t nCross = 0;
    if (const int iRc = gm_IsSelfIntersectingCurve(pzCurve, adTol[2], &nCross, nullptr))
        return st_StepFail(acName, 11, iRc, "gm_IsSelfIntersectingCurve");
    if (nCross <= 0)
        return 0;
    int32_t nCpt = 0;
    if (const int iRc = nwGetInt(pzCurve, nullptr, &nCpt, nullptr))
        return st_StepFail(acName, 21, iRc, "nwGetInt");
    if (nCpt < ST_MIN_CPT)
        return 0;
    // The points of the last three legs: p[0] .. p[3], the newest last.
    double p[4][3];
    // Points 0 and 1 start in the last two slots: the shift at i = 2 moves them to p[1] and p[2],
    // and point 2 is read into p[3].
    if (const int iRc = ac_GetNbcCptOrd(adTol[1], pzCurve, 0, p[2]))
        return st_StepFail(acName, 22, iRc, "ac_GetNbcCptOrd");
    if (const int iRc = ac_GetNbcCptOrd(adTol[1], pzCurve, 1, p[3]))
        return st_StepFail(acName, 23, iRc, "ac_GetNbcCptOrd");
    int nTurn = 0;
    // Starts as true so that the wider comparison below cannot run before a first corner has been
    // judged.
    bool bTurnedAtPrevious = true;
    for (int32_t i = 2; i < nCpt; ++i) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p[r][c] = p[r + 1][c];
        if (const int iRc = ac_GetNbcCptOrd(adTol[1], pzCurve, i, p[3]))
            return st_StepFail(acName, 24, iRc, "ac_GetNbcCptOrd");
        double adPrev[3], adCur[3];
        st_Leg(p[1], p[2], adPrev);
        st_Leg(p[2], p[3], adCur);
        // The angle lies between the directions of the two legs, so straight on is 0 and a full
        // reversal is 180 degrees. Points (0,0) (2,1) (0,1) give the legs (2,1) and (-2,0), about
        // 153 degrees apart, which counts.
        bool bTurn = hxVecAng(adTol[1], adPrev, adCur) > ST_SHARP_TURN;
        // Catches a U-turn spread over two corners: legs (2,0), (0,0.15), (-2,0) turn by 90
        // degrees twice, but the first and third are 180 degrees apart. It is skipped when the
        // previous point counted, or one reversal would be counted twice. p[0] holds a control
        // point from i = 3 on, hence the limit.
        if (!bTurn && !bTurnedAtPrevious && i >= 3) {
            double adBefore[3];
            st_Leg(p[0], p[1], adBefore);
            bTurn = hxVecAng(adTol[1], adBefore, adCur) > ST_SHARP_TURN;
        }
        nTurn += bTurn ? 1 : 0;
        bTurnedAtPrevious = bTurn;
    }
    *pbTooBad = nTurn > ST_MAX_SHARP_TURNS ? 1 : 0;
    return 0;
}

// Works from topology to geometry: one loop, each edge shared with one other face, at most two
// such faces, then the curve test that picks one of them. Each plain return of 0 means that the
// face does not qualify.
int st_RemoveTooBadSelfIntSurfaceForFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveTooBadSelfIntSurfaceForFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
            return iRc;
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()))
            return st_StepFail(acName, 11, iRc, "ax_GetFaceAllLoop");
        // A face with inner loops is left alone, so zLoop[0] below is its whole boundary.
        if (nLoop != 1)
            return 0;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (const int iRc = ax_GetAllNonDegenUvcInLoop(zLoop[0], &nUvc, zUvc.Out()))
            return st_StepFail(acName, 12, iRc, "ax_GetAllNonDegenUvcInLoop");
        if (nUvc <= 0)
            return 0;
        // Every edge used once more, by a face other than this one, and
        // those faces at most two.
        std::vector<AX_ELEMENT*> vPartnerFace(static_cast<size_t>(nUvc), nullptr);
        std::vector<AX_ELEMENT*> vNeighbour;
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzPartner = nullptr;
            if (const int iRc = ax_GetUvcNextInEdge(zUvc[i], &pzPartner))
                return st_StepFail(acName, 21, iRc, "ax_GetUvcNextInEdge");
            // A curve without a partner, or its own partner, lies on a free edge with nobody on
            // the other side.
            if (pzPartner == nullptr || pzPartner == zUvc[i])
                return 0;
            AX_ELEMENT* pzBack = nullptr;
            if (const int iRc = ax_GetUvcNextInEdge(pzPartner, &pzBack))
                return st_StepFail(acName, 22, iRc, "ax_GetUvcNextInEdge");
            // Two steps round the edge must lead back to the start. With three uses a, b, c the
            // second step from a ends at c, and the face is left alone.
            if (pzBack != zUvc[i])
                return 0;
            AX_ELEMENT* pzOther = nullptr;
            if (const int iRc = ax_GetUvcFace(pzPartner, &pzOther))
                return st_StepFail(acName, 23, iRc, "ax_GetUvcFace");
            // A partner on the same face is a seam, not a neighbour.
            if (pzOther == nullptr || pzOther == pzFace)
                return 0;
            bool bKnown = false;
            for (AX_ELEMENT* p : vNeighbour)
                bKnown = bKnown || p == pzOther;
            // Several edges toward the same face count once. A triangle with three different
            // neighbours stops here at the third.
            if (!bKnown) {
                if (vNeighbour.size() >= ST_MAX_NEIGHBOURS)
                    return 0;
                vNeighbour.push_back(pzOther);
            }
            // Kept under the same index as zUvc, so the curve loop below can go from a bad edge to
            // the face across it.
            vPartnerFace[static_cast<size_t>(i)] = pzOther;
        }
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 30, iRc, "ax_GetTol");
        AX_ELEMENT* pzChosen = nullptr;
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (const int iRc = ax_GetUvcEdge(zUvc[i], &pzEdge); iRc != 0 || pzEdge == nullptr)
                return st_StepFail(acName, 31, iRc, "ax_GetUvcEdge");
            NW_CURVE* pzCurve = nullptr;
            if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
                return st_StepFail(acName, 32, iRc, "ax_GetEdgeGeometryPtr");
            // Tested on a copy: the test may leave its findings on the record.
            grh::CurveHolder zCurve;
            if (const int iRc = nwCpyNbs(pzCurve, &zCurve.p))
                return st_StepFail(acName, 32, iRc, "nwCpyNbs");
            int bTooBad = 0;
            // A curve that cannot be tested counts as not bad: its error is cleared and the
            // remaining edges still decide.
            if (const int iRc = st_IsTooBadCurve(adTol, zCurve.p, &bTooBad)) {
                ax_ErrorClear(acName, iRc, "st_IsTooBadCurve", __FILE__, __LINE__);
                continue;
            }
            if (!bTooBad)
                continue;
            AX_ELEMENT* pzOther = vPartnerFace[static_cast<size_t>(i)];
            // The loop above has filled every slot or returned, so a null here is an
            // inconsistency; it is noted and the face stays.
            if (pzOther == nullptr) {
                ax_ErrorClear(acName, 0, "internal error", __FILE__, __LINE__);
                return 0;
            }
            // Bad edges toward both neighbours leave no one to merge into.
            if (pzChosen != nullptr && pzChosen != pzOther)
                return 0;
            pzChosen = pzOther;
        }
        // No bad edge means that there is no neighbour to prefer and nothing to repair.
        if (pzChosen == nullptr)
            return 0;
        // The neighbour changes too: a marked one is left as it is.
        int bForbid = 0;
        if (const int iRc = st_IsForbidChange(pzChosen, &bForbid))
            return st_StepFail(acName, AX_STEP_RC_FORBID_MARK, iRc, "st_IsForbidChange");
        if (bForbid)
            return 0;
        bool bKeeps = false;
        if (const int iRc = st_NeighbourKeepsAnEdge(pzChosen, pzFace, &bKeeps))
            return iRc;
        if (!bKeeps)
            return 0;
        int bMerged = 0;
        // bMerged stays here: the walk learns of failures, not of whether a merge took place.
        if (const int iRc = st_CheckAndMergeFaceToNeighborFace(adTol, pzFace, pzChosen, &bMerged))
            return st_StepFail(acName, 41, iRc, "st_CheckAndMergeFaceToNeighborFace");
        return 0;
    });
}

// The face step calls ax_GetTol and ax_GetModel, which take no body, so the body is made current
// first and zCurrent lives until the walk has ended. A merge removes a face during the walk, which
// is why the walk has to look each one up again instead of relying on a list of pointers.
int ax_RemoveTooBadSelfIntSurfaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveTooBadSelfIntSurfaceInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 1, "ax_SetCurrentBody");
        return st_WalkDone(acName, "ax_DoForAllByTableCheckPB",
                           ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_RemoveTooBadSelfIntSurfaceForFace,
                                                     AX_WALK_GO_ON, AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
    });
}

// Each body is made current by its own call, so nothing has to be set up here.
int ax_RemoveTooBadSelfIntSurfaceAll()
{
    return st_ForEachLoadedBody(ax_RemoveTooBadSelfIntSurfaceInBody);
}
