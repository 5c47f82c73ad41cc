/*
 * Closes the gap between two try positions whose try curves cross. The crossing search yields one
 * point; a new vertex is made there, each curve is cut back to it and becomes an edge from its own
 * try position, and both positions are then marked as resolved by those edges. Until the seam test
 * has passed, the vertex and the edges are held by scope objects that take them out again on an
 * earlier exit.
 */
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceCurveIntersection.h"

#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_topology/shell_path_extrusion/KtpAutoTempElements.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"

namespace vuq {

namespace {

// The piece of the try curve from its start to the crossing.
exface::CurvePtr st_PieceToCrossing(const double adTol[3], NW_CURVE* pzTryCurve, double t, int32_t iEnd)
{
    NW_CURVE* pzPiece = nullptr;
    // End code 2 puts the crossing on the curve's end, so there is nothing to cut off and the
    // whole curve is the piece. It is copied because the returned pointer frees what it holds, and
    // the try curve belongs to the caller.
    if (iEnd == 2) {
        if (nwCpyNbs(pzTryCurve, &pzPiece) != 0 || pzPiece == nullptr)
            AX_RAISE("nwCpyNbs");
        return exface::CurvePtr(pzPiece);
    }
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzRest = nullptr;
    if (nwBrkNbs(&zTol, t, pzTryCurve, &pzPiece, &pzRest) != 0 || pzPiece == nullptr) {
        // The split may have made one half before it failed, and no owner holds either half when
        // the raise leaves the function.
        nwFreNbs(&pzPiece);
        nwFreNbs(&pzRest);
        AX_RAISE("nwBrkNbs");
    }
    nwFreNbs(&pzRest);
    return exface::CurvePtr(pzPiece);
}

// A new vertex that no edge took is not left behind. It is found again by
// id: deleting the new edges may have taken it already.
struct st_LoneVertex {
    AX_ELEMENT* pzVertex = nullptr;
    bool bKeep = false;
    ~st_LoneVertex()
    {
        if (pzVertex == nullptr || bKeep)
            return;
        pzVertex = st_FindById(iId, ax_ckvxid);
        if (pzVertex == nullptr)
            return;
        int nEdge = 0;
        AX_ELEMENT** apz = nullptr;
        // The vertex goes only when the query succeeds and counts no edge. A failed deletion is
        // just a warning, since this destructor may run while an exception is already on its way.
        if (ax_GetVertexAllEdge(pzVertex, &nEdge, &apz) == 0 && nEdge == 0 && ax_delvtx(&pzVertex) != 0)
            ax_Warn("st_CheckIntersectionBetween2IntTryCurve", 0, "ax_delvtx");
        void* pv = apz;
        ax_free(&pv);
    }
    int32_t iId = -1;
};

} // namespace

void st_CheckIntersectionBetween2IntTryCurve(const double adTol[3], double dIntTol, AX_ELEMENT* pzFace,
                                             NW_CURVE* pzTryCurve0, NW_CURVE* pzTryCurve1, KtpIntTryPos* pzTryPos0,
                                             KtpIntTryPos* pzTryPos1, bool* pbIntPosUpdated, AX_ELEMENT** ppzIntVtx)
{
    static const char* const NAME = "st_CheckIntersectionBetween2IntTryCurve";
    KXU_GUARD(NAME, [&] {
        // The outputs are cleared right after these checks, so each quiet return further down
        // reports that no crossing was used.
        AX_CHECK(pbIntPosUpdated != 0);
        AX_CHECK(ppzIntVtx != 0);
        AX_CHECK(pzTryPos0 != 0 && pzTryPos1 != 0);
        *pbIntPosUpdated = false;
        *ppzIntVtx = nullptr;

        KtpIntTryPos* const apzTryPos[2] = {pzTryPos0, pzTryPos1};
        NW_CURVE* const apzCurve[2] = {pzTryCurve0, pzTryCurve1};
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        double adTolK[2] = {0.0, 0.0};
        for (int k = 0; k < 2; ++k) {
            apzVertex[k] = apzTryPos[k]->GetVertex();
            // A tolerance that cannot be computed counts as 0 and the search goes on with what the
            // other curve and dIntTol allow.
            if (st_CalcIntTolFromFaceAndCurve(adTol, adTol[1], pzFace, apzCurve[k], apzVertex[k], &adTolK[k]) != 0) {
                ax_Warn(NAME, 0, "st_CalcIntTolFromFaceAndCurve");
                adTolK[k] = 0.0;
            }
        }
        // The larger of the summed curve tolerances and dIntTol. With 0.004 and 0.003 against a
        // dIntTol of 0.005 the limit is 0.007; if both calculations failed, it is 0.005.
        const double dAccept = adTolK[0] + adTolK[1] > dIntTol ? adTolK[0] + adTolK[1] : dIntTol;
        AX_CURVE_INTERSECTION_POINT z{};
        bool bAccepted = false;
        if (st_CalculateIntersectionPointBetween2Nbc(adTol, dIntTol, dAccept, pzTryCurve0, pzTryCurve1, false, &z,
                                                     &bAccepted) != 0)
            AX_RAISE("st_CalculateIntersectionPointBetween2Nbc");
        // A crossing at the start of a try curve is the try position itself.
        if (!bAccepted || z.iEnd1 == 1 || z.iEnd2 == 1)
            return;

        // The curves may miss each other within the accepted gap, so the vertex goes halfway
        // between their two points: (1, 0, 0) and (1, 0, 0.004) give (1, 0, 0.002).
        const double adMid[3] = {0.5 * (z.adPnt1[0] + z.adPnt2[0]), 0.5 * (z.adPnt1[1] + z.adPnt2[1]),
                                 0.5 * (z.adPnt1[2] + z.adPnt2[2])};
        // Declared before zGuard and so destroyed after it: the edges must be gone before the
        // vertex can be found without any.
        st_LoneVertex zVertex;
        if (ax_CopyVertexAndPointSkeleton(apzVertex[0], adMid, &zVertex.pzVertex) != 0 || zVertex.pzVertex == nullptr)
            AX_RAISE("ax_CopyVertexAndPointSkeleton");
        zVertex.iId = KelCompareIdElementPtr::IdOf(zVertex.pzVertex);

        KtpAutoTempElements zGuard;
        AX_ELEMENT* apzNewEdge[2] = {nullptr, nullptr};
        const double adParam[2] = {z.dParam1, z.dParam2};
        const int32_t aiEnd[2] = {z.iEnd1, z.iEnd2};
        // The order of the two positions matters: the first lends its next reference edge as
        // template, the second its previous one.
        AX_ELEMENT* const apzTemplate[2] = {pzTryPos0->GetNextRefEdge(), pzTryPos1->GetPrevRefEdge()};
        for (int k = 0; k < 2; ++k) {
            exface::CurvePtr pzPiece = st_PieceToCrossing(adTol, apzCurve[k], adParam[k], aiEnd[k]);
            if (st_CreateNewEdge(apzTemplate[k], pzPiece.get(), apzVertex[k], zVertex.pzVertex, true, 1,
                                 &apzNewEdge[k]) != 0)
                AX_RAISE("st_CreateNewEdge");
            // Added at once, so that a failure on the second edge still takes the first one out.
            zGuard.Add(apzNewEdge[k]);
        }

        // Both new edges run from their try position to the crossing. The test below takes the
        // second one reversed, so that the pair reads as one path from the first position through
        // the crossing to the second.
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        // Edges meeting from opposite sides of the seam would close the loop
        // across it.
        if (ax_IsVertexConnectingOppositeSideOfSeam(pzSurface, KtpDirectedEdge(apzNewEdge[0], 1),
                                                    KtpDirectedEdge(apzNewEdge[1], -1), false))
            return;

        // From here on the edges and the vertex stay. Both holders must let go, or the try
        // positions would point to deleted edges.
        zGuard.Release();
        zVertex.bKeep = true;
        pzTryPos0->SetResolvedByIntEdge(apzNewEdge[0]);
        pzTryPos1->SetResolvedByIntEdge(apzNewEdge[1]);
        *pbIntPosUpdated = true;
        *ppzIntVtx = zVertex.pzVertex;
    });
}

} // namespace vuq
