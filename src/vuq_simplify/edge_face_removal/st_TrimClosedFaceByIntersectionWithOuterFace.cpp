/*
 * Joins a tube to an outer face along the curve where their surfaces meet. The main loop walks the
 * work UV curves, finds for each the tube and the first UV curve K of its rim, checks that the
 * tube closes across its seam and picks the intersection curve nearest K's start. Until a cut is
 * accepted the steps only query, so an unsuitable candidate is simply passed over. After that the
 * order matters: move the vertex, build the new edge from K, delete the rim, reshape the seam,
 * then give the outer face a loop of the new edge.
 */
#include "vuq_simplify/edge_face_removal/st_TrimClosedFaceByIntersectionWithOuterFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <limits>
#include <vector>

namespace {

// Handed to each guard as the result when a step inside it raises. The nested steps use the same
// code, so their caller sees a nonzero result and raises in turn under the name of the step that
// failed.
const int ST_RC_EXCEPTION = 99;
const int ST_DIR_U = 0;
const int ST_DIR_V = 1;
// Lies outside the two directions 0 and 1, so a flag without a direction cannot be taken for U.
const int ST_SKIP = -1;
// Boundary numbers of a surface's boundary curves.
const int ST_BOUNDARY_U_MIN = 1;
const int ST_BOUNDARY_V_MIN = 3;

// Serves the two directions of a surface and the cut curve alike. Every code but 1 and 2 counts as
// open, including the 0 that is set when the check of the curve fails.
bool st_IsClosedCode(int i)
{
    return i == 1 || i == 2;
}

// The direction in which the tube must close for the boundary flag of the
// UV curve before its rim, or ST_SKIP.
int st_DirectionOfFlag(int iFlag)
{
    // The direction is used twice: it picks which closed code of the tube's surface is tested, and
    // later which boundary curve the seam is cut from. Flag 5, for example, gives V, so iClosedV
    // is tested and boundary 3 is read; flag 7 gives ST_SKIP and the work UV curve is passed over.
    switch (iFlag) {
    case 1: case 2: case 5: case 11: case 12:
        return ST_DIR_V;
    case 3: case 4: case 6: case 13: case 14:
        return ST_DIR_U;
    default:
        return ST_SKIP;
    }
}

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The intersection curve nearest the point, taken out of the array (its
// slot cleared). -1 when none could be measured.
int st_GetClosestIntCrv(const double adTol[3], const double adPoint[3], int nCurve, NW_CURVE** apzCurve,
                        NW_CURVE** ppzClosest)
{
    static const char* const acName = "st_GetClosestIntCrv";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        AX_CHECK(ppzClosest != nullptr);
        *ppzClosest = nullptr;
        int iBest = -1;
        double dBest = std::numeric_limits<double>::max();
        for (int i = 0; i < nCurve; ++i) {
            if (apzCurve[i] == nullptr)
                continue;
            double dDist = 0.0;
            // A curve that cannot be measured only drops out of the comparison with a warning; the
            // others can still win.
            if (ax_cvprp0(adTol, adTol[2], apzCurve[i], adPoint, nullptr, nullptr, &dDist) != 0) {
                ax_Warn(acName, 0, "ax_cvprp0");
                continue;
            }
            // The strict comparison keeps the first of equally near curves: distances 4, 1.5 and
            // 1.5 select index 1.
            if (dDist < dBest) {
                dBest = dDist;
                iBest = i;
            }
        }
        if (iBest < 0)
            return -1;
        *ppzClosest = apzCurve[iBest];
        // Clearing the slot hands the curve over: the caller frees what is left in the array and
        // must not free this one as well.
        apzCurve[iBest] = nullptr;
        return 0;
    });
}

// Makes the edge that will end the tube, modelled on the edge and curve of the rim's first UV
// curve but with the cut as its geometry. It reads all of that through pzKey, so it has to run
// before the rim is deleted.
int st_CreateNewClosedEdge4InnerLoop(NW_CURVE* pzCut, AX_ELEMENT* pzKey, AX_ELEMENT** ppzNew)
{
    return KXU_GUARD_RC("st_CreateNewClosedEdge4InnerLoop", ST_RC_EXCEPTION, [&] {
        AX_CHECK(ppzNew != nullptr);
        *ppzNew = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetUvcEdge(pzKey, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        double adTol[3] = {0.0, 0.0, 0.0};
        double dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int bShort = 0;
        if (gm_IsShortCurve(adTol, dTol0, pzCut, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
            AX_RAISE("gm_IsShortCurve");
        AX_ELEMENT* pzNewCurve = nullptr;
        if (ax_CopyCurveSkeleton(pzCurve, bShort != 0 ? 1 : 0, pzCut, &pzNewCurve) != 0 || pzNewCurve == nullptr)
            AX_RAISE("ax_CopyCurveSkeleton");
        AX_ELEMENT* pzNewEdge = nullptr;
        if (ax_CopyEdgeSkeleton(pzEdge, pzNewCurve, &pzNewEdge) != 0 || pzNewEdge == nullptr)
            AX_RAISE("ax_CopyEdgeSkeleton");
        AX_ELEMENT* pzStart = nullptr;
        if (ax_GetUvcInfoInLoop(pzKey, nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop");
        // The same vertex at both ends is what makes the edge closed. The caller has already moved
        // it to the start of the cut, so vertex and curve agree.
        if (ax_AttachVertexToEdge(pzNewEdge, pzStart, pzStart) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        *ppzNew = pzNewEdge;
        return 0;
    });
}

// The tube's rim, as many UV curves of its loop from K on as the free-edge
// loop has, gives way to one UV curve of the new edge.
int st_ReplaceInnerLoopByNewClosedEdge(AX_ELEMENT* pzLoop, AX_ELEMENT* pzKey, AX_ELEMENT* pzNewEdge)
{
    return KXU_GUARD_RC("st_ReplaceInnerLoopByNewClosedEdge", ST_RC_EXCEPTION, [&]() -> int {
        AX_ELEMENT* pzStart = nullptr;
        if (ax_GetUvcInfoInLoop(pzKey, nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop");
        // The predecessor and the trimmed surface are read now because pzKey is deleted below: one
        // tells where the new UV curve is inserted, the other what it is created on.
        AX_ELEMENT* pzBefore = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetUvcPrevInLoop(pzKey, &pzBefore) != 0 || pzBefore == nullptr)
            AX_RAISE("ax_GetUvcPrevInLoop");
        if (ax_GetUvcTSur(pzKey, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetUvcTSur");
        // The count comes from the free-edge loop, while the walk below runs through the tube's
        // own loop. With a count of 3 it collects K and the two UV curves after it, and pzUvc is
        // left on the fourth.
        int nUvc = 0;
        if (ax_gnuvlp(pzLoop, &nUvc) != 0)
            AX_RAISE("ax_gnuvlp");
        std::vector<AX_ELEMENT*> vRim;
        AX_ELEMENT* pzUvc = pzKey;
        for (int i = 0; i < nUvc; ++i) {
            if (pzUvc == nullptr || (i > 0 && pzUvc == pzKey))
                return -1;  // the tube's loop is shorter than the rim
            vRim.push_back(pzUvc);
            if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
                AX_RAISE("ax_GetUvcNextInLoop");
        }
        AX_ELEMENT* pzFollowStart = nullptr;
        // The UV curve after the rim must be neither K nor the predecessor, so at least two others
        // stay in the loop: the one before the rim and the one after it.
        if (pzUvc == nullptr || pzUvc == pzKey || pzUvc == pzBefore ||
            ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFollowStart, nullptr, nullptr, nullptr) != 0)
            return -1;
        // The rim closes only if the walk ends at the vertex where it began. All these checks
        // stand before the first deletion, so a result of -1 leaves the tube's loop as it was.
        if (pzFollowStart != pzStart)
            return -1;
        for (AX_ELEMENT* pz : vRim)
            if (ax_deluvc(0, pz) != 0)
                AX_RAISE("ax_deluvc");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_adduv2(pzTSur, pzNewEdge, nullptr, 1, -1, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 || pzNew == nullptr)
            AX_RAISE("ax_adduv2");
        // The predecessor was not part of the rim and survived the deletion, so inserting after it
        // puts the new UV curve exactly where the rim was.
        if (ax_InsertAfterUvc(pzBefore, pzNew) != 0)
            AX_RAISE("ax_InsertAfterUvc");
        return 0;
    });
}

// V moves to the cut, the new closed edge replaces the rim, and the seam E
// runs from its other vertex W along the surface's seam boundary to the cut.
int st_UpdateClosedFaceGeometry(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzSeam, int iDirection,
                                AX_ELEMENT* pzLoop, AX_ELEMENT* pzKey, AX_ELEMENT* pzTube, NW_CURVE* pzCut,
                                AX_ELEMENT** ppzNew)
{
    return KXU_GUARD_RC("st_UpdateClosedFaceGeometry", ST_RC_EXCEPTION, [&] {
        AX_CHECK(ppzNew != nullptr);
        *ppzNew = nullptr;
        double adCutStart[3], adCutEnd[3], adCutTan[3], adCutEndTan[3];
        // The start of the cut becomes the new place of the vertex, and its tangent there decides
        // the orientation below. The end point is not needed, as the caller accepts closed cuts
        // only.
        if (gm_GetNbcTerminals(adTol, pzCut, 1, adCutStart, adCutEnd, adCutTan, adCutEndTan) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        if (ax_ReplaceVertexGeometry(pzVertex, adCutStart) != 0)
            AX_RAISE("ax_ReplaceVertexGeometry");

        double adKeyTan[3] = {0.0, 0.0, 0.0};
        if (ax_GetUvcInfoInLoop2(pzKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, adKeyTan, nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop2");
        na::CurveHolder zOriented;
        // The new edge must run the way the rim ran at K. A negative product of the two tangents
        // means the cut runs against it and is reversed; zero or more keeps its direction. Since
        // the cut is closed, reversing it leaves both ends at the moved vertex.
        if ((st_Dot(adCutTan, adKeyTan) < 0.0 ? nwRevNbs(pzCut, zOriented.Out()) : nwCpyNbs(pzCut, zOriented.Out())) !=
                0 ||
            zOriented.Get() == nullptr)
            AX_RAISE("nwRevNbs");

        // This has to come before the replacement that follows, which deletes the UV curve that
        // serves as the model for the new edge.
        if (st_CreateNewClosedEdge4InnerLoop(zOriented.Get(), pzKey, ppzNew) != 0)
            AX_RAISE("st_CreateNewClosedEdge4InnerLoop");
        if (st_ReplaceInnerLoopByNewClosedEdge(pzLoop, pzKey, *ppzNew) != 0)
            AX_RAISE("st_ReplaceInnerLoopByNewClosedEdge");

        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzTube, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        NW_CURVE* pzBoundary = nullptr;
        // Direction U reads boundary 1 and V boundary 3. One boundary is enough, because on a
        // surface that closes in a direction the two opposite boundaries coincide in space.
        if (ac_GetNbfBndCrv(pzSurface, iDirection == ST_DIR_U ? ST_BOUNDARY_U_MIN : ST_BOUNDARY_V_MIN, &pzBoundary,
                            nullptr) != 0 ||
            pzBoundary == nullptr)
            AX_RAISE("Illegal surface");

        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzSeam, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        int iSide = 0;
        AX_ELEMENT* pzOther = nullptr;
        // iSide records at which end of the seam W lies: 2 when the seam starts at the moved
        // vertex, 1 when it ends there. A seam that touches the vertex at neither end contradicts
        // the way it was found and raises.
        if (pzStart == pzVertex) {
            iSide = 2;
            pzOther = pzEnd;
        } else if (pzEnd == pzVertex) {
            iSide = 1;
            pzOther = pzStart;
        } else {
            AX_RAISE("internal contradiction");
        }
        double adOther[3] = {0.0, 0.0, 0.0};
        if (ax_GetVertexGeometry(pzOther, adOther) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        double tW = 0.0, tC = 0.0;
        // Both ends of the new seam are expressed as parameters on the boundary curve: tW for the
        // vertex that stays and tC for the start of the cut.
        if (ax_cvprp0(adTol, adTol[2], pzBoundary, adOther, &tW, nullptr, nullptr) != 0 ||
            ax_cvprp0(adTol, adTol[2], pzBoundary, adCutStart, &tC, nullptr, nullptr) != 0)
            AX_RAISE("ax_cvprp0");
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        na::CurveHolder zPiece;
        // The piece is taken from the whole boundary curve and not from the old seam, so the seam
        // can grow as well as shrink. The smaller parameter goes first, so the piece always runs
        // in the boundary's own direction.
        if (nwTrmNbs(&zTol, tC > tW ? tW : tC, tC > tW ? tC : tW, pzBoundary, zPiece.Out()) != 0 ||
            zPiece.Get() == nullptr)
            AX_RAISE("nwTrmNbs");
        // The piece must run from the seam's start vertex to its end vertex. With tW = 0.2 and tC
        // = 0.7 it runs from W to the cut; if the seam starts at the cut (iSide 2) that is
        // backwards and it is reversed, while for iSide 1 it already fits.
        if (iSide == (tC > tW ? 2 : 1)) {
            na::CurveHolder zReversed;
            if (nwRevNbs(zPiece.Get(), zReversed.Out()) != 0 || zReversed.Get() == nullptr)
                AX_RAISE("nwRevNbs");
            zPiece.Reset(zReversed.Release());
        }
        if (ax_ReplaceEdgeGeometry(pzSeam, zPiece.Get()) != 0)
            AX_RAISE("ax_ReplaceEdgeGeometry");
        return 0;
    });
}

// The one closed cut of the two surfaces nearest the point, or null.
NW_CURVE* st_CutCurve(const double adTol[3], double dTol0, NF_SURFACE* pzOuter, NF_SURFACE* pzTube,
                      const double adNear[3])
{
    static const char* const acName = "st_TrimClosedFaceByIntersectionWithOuterFace";
    NW_CURVE** apzCurve = nullptr;
    int nCurve = 0;
    const int iRc = int_SurfSurfIntersect(adTol, dTol0, pzOuter, pzTube, &apzCurve, &nCurve);
    // Frees the array and every curve still in it on each way out, also when a step below raises.
    // It holds the addresses of the pointer and the count, and it skips slots that were cleared.
    struct All {
        NW_CURVE*** pp;
        int* pn;
        ~All()
        {
            for (int i = 0; *pp != nullptr && i < *pn; ++i)
                if ((*pp)[i] != nullptr)
                    nwFreNbs(&(*pp)[i]);
            void* pv = *pp;
            ax_free(&pv);
        }
    } zAll{&apzCurve, &nCurve};
    // A failed intersection is treated like an empty one: a warning and null, so that the next
    // work UV curve gets its turn.
    if (iRc != 0) {
        ax_Warn(acName, iRc, "int_SurfSurfIntersect");
        return nullptr;
    }
    if (nCurve < 1 || apzCurve == nullptr)
        return nullptr;
    NW_CURVE* pzCut = nullptr;
    if (nCurve == 1) {
        // The caller owns the result in both branches: here as a copy, since the original is freed
        // with the array, below as the curve taken out of its slot.
        if (nwCpyNbs(apzCurve[0], &pzCut) != 0)
            AX_RAISE("nwCpyNbs");
    } else if (st_GetClosestIntCrv(adTol, adNear, nCurve, apzCurve, &pzCut) != 0) {
        AX_RAISE("st_GetClosestIntCrv");
    }
    return pzCut;
}

// Tries the work UV curves in turn and stops at the first that leads to a trim. A candidate that
// merely does not fit is skipped with continue, whereas a tube surface that is not closed as
// needed ends the whole attempt with 0.
int st_TrimClosedFace(const double adTol[3], AX_ELEMENT* pzOuterFace, AX_ELEMENT* pzLoop, int* pbFilled)
{
    static const char* const acName = "st_TrimClosedFaceByIntersectionWithOuterFace";
    *pbFilled = 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
    NF_SURFACE* pzOuterSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzOuterFace, &pzOuterSurface) != 0 || pzOuterSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    int nWork = 0;
    KutAxBlock<AX_ELEMENT*> zWork;
    if (ax_GetLoopAllUVc(pzLoop, &nWork, zWork.Out()) != 0)
        AX_RAISE("ax_GetLoopAllUVc");
    for (int w = 0; w < nWork; ++w) {
        AX_ELEMENT* pzTube = nullptr;
        AX_ELEMENT* pzKey = nullptr;
        const int iRc = ax_GetRelatedFaceFromWorkUvc(zWork[static_cast<size_t>(w)], &pzTube, &pzKey);
        // A negative code means no usable face for this work UV curve; its error entries are
        // cleared so that they do not outlive a run that goes on. A positive code is a real
        // failure.
        if (iRc < 0) {
            erClear();
            continue;
        }
        if (iRc > 0)
            AX_RAISE("ax_GetRelatedFaceFromWorkUvc");
        if (pzTube == nullptr || pzKey == nullptr)
            continue;
        AX_ELEMENT* pzVertex = nullptr;
        double adKeyStart[3] = {0.0, 0.0, 0.0};
        if (ax_GetUvcInfoInLoop(pzKey, nullptr, nullptr, &pzVertex, nullptr, adKeyStart, nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop");
        AX_ELEMENT* pzBefore = nullptr;
        AX_ELEMENT* pzSeam = nullptr;
        int iFlag = 0;
        if (ax_GetUvcPrevInLoop(pzKey, &pzBefore) != 0 || pzBefore == nullptr)
            AX_RAISE("ax_GetUvcPrevInLoop");
        // The UV curve just before the rim in the tube's loop lies on the seam, so its edge is the
        // one to reshape and its boundary flag tells the direction.
        if (ax_GetUvcEdge(pzBefore, &pzSeam) != 0 || pzSeam == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        if (ax_GetUvcBndFlag(pzBefore, &iFlag) != 0)
            AX_RAISE("ax_GetUvcBndFlag");
        NF_SURFACE* pzTubeSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzTube, &pzTubeSurface) != 0 || pzTubeSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        if (iFlag == -1 || iFlag == 0)
            continue;
        int iClosedU = 0, iClosedV = 0;
        if (gm_CheckNbfOpnCls(adTol, dTol0, pzTubeSurface, &iClosedU, &iClosedV) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        if (!st_IsClosedCode(iClosedU) && !st_IsClosedCode(iClosedV))
            return 0;
        const int iDirection = st_DirectionOfFlag(iFlag);
        if (iDirection == ST_SKIP)
            continue;
        // Being closed in some direction is not enough; it must be the one that belongs to the
        // seam's flag. With flag 3, a surface closed only in V ends the attempt here.
        if (!st_IsClosedCode(iDirection == ST_DIR_U ? iClosedU : iClosedV))
            return 0;

        na::CurveHolder zCut(st_CutCurve(adTol, dTol0, pzOuterSurface, pzTubeSurface, adKeyStart));
        if (zCut.Get() == nullptr)
            continue;
        // Starts as short, and a failed check counts as short too, so only a cut proven long
        // enough and closed gets past the test below.
        int bShort = 1;
        if (gm_IsShortCurve(adTol, dTol0, zCut.Get(), 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0) {
            ax_Warn(acName, 0, "gm_IsShortCurve");
            bShort = 1;
        }
        int iClosed = 0;
        if (bShort == 0 && gm_CheckNbcOpnCls(adTol, dTol0, zCut.Get(), &iClosed) != 0) {
            ax_Warn(acName, 0, "gm_CheckNbcOpnCls");
            iClosed = 0;
        }
        if (bShort != 0 || !st_IsClosedCode(iClosed))
            continue;

        // From here on the model is changed, so a failing step raises and no longer moves on to
        // the next work UV curve.
        AX_ELEMENT* pzNewEdge = nullptr;
        if (st_UpdateClosedFaceGeometry(adTol, pzVertex, pzSeam, iDirection, pzLoop, pzKey, pzTube, zCut.Get(),
                                        &pzNewEdge) != 0)
            AX_RAISE("st_UpdateClosedFaceGeometry");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzOuterFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        AX_ELEMENT* pzNewLoop = nullptr;
        int bOpen = 1;
        // The edge that now ends the tube is used a second time, on the outer face's trimmed
        // surface, which is what connects the two faces.
        if (ax_CreateTemporaryLoop2(1, &pzNewEdge, pzTSur, &pzNewLoop, &bOpen) != 0 || pzNewLoop == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop2");
        if (bOpen != 0) {
            if (ax_dellop(0, pzNewLoop) != 0)
                AX_RAISE("ax_dellop");
            return 0;
        }
        if (ax_PushBack(pzNewLoop, pzOuterFace, AX_LIST_FACE_LOOP) != 0) {
            // The loop belongs to no face yet, so it is deleted here. If that fails too, its error
            // is cleared and ax_PushBack remains the failure that is raised.
            if (ax_dellop(0, pzNewLoop) != 0)
                erClear();
            AX_RAISE("ax_PushBack");
        }
        *pbFilled = 1;
        // One trim replaces the whole rim, so the remaining work UV curves need no turn of their
        // own.
        return 0;
    }
    return 0;
}

}  // namespace

int st_TrimClosedFaceByIntersectionWithOuterFace(const double adTol[3], AX_ELEMENT* pzOuterFace, AX_ELEMENT* pzLoop,
                                                 int* pbFilled)
{
    static const char* const acName = "st_TrimClosedFaceByIntersectionWithOuterFace";
    // Null arguments are caught before the guard and give 1, with *pbFilled untouched. Past this
    // point it is set to 0 before any step that can fail.
    if (adTol == nullptr || pzOuterFace == nullptr || pzLoop == nullptr || pbFilled == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] { return st_TrimClosedFace(adTol, pzOuterFace, pzLoop, pbFilled); });
}
