/*
 * Links a boundary vertex of a face to the nearest point of a set of edge sequences. The nearest
 * point is searched over all sequences, turned into a vertex by taking an edge end or splitting
 * the edge, and joined to the boundary vertex by a segment projected onto the surface. The
 * boundary walk repeats this vertex by vertex until a curve stays clear of the loops. The
 * sequences are changed in place by the splits, so indexes and parameters found before a call may
 * not hold after it. A separate test decides whether a closed sequence can stand in for the outer
 * loop.
 */
#include "vuq_topology/face_extension/extending_face/st_ConnectingCurveFromVertex.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CheckCurveIntersectLoop.h"
#include "vuq_topology/face_extension/extending_face/ax_GetNeighborUvcInFace.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <limits>
#include <memory>
#include <set>

namespace vuq {

namespace {

// Lets a unique_ptr free a curve through nwFreNbs, which wants the address of the pointer; the
// local copy p serves for that.
struct StCurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using StCurvePtr = std::unique_ptr<NW_CURVE, StCurveFree>;

// Frees an array that an ax_ query allocated, also when a later step raises. The query fills it
// through &z.p. It must not be copied, since both copies would free the same array.
template <class T>
struct StAxArray {
    T* p = nullptr;
    ~StAxArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

void st_Point(AX_ELEMENT* pzVertex, double adP[3])
{
    if (ax_GetVertexGeometry(pzVertex, adP) != 0)
        AX_RAISE("ax_GetVertexGeometry");
}

NF_SURFACE* st_Surface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pzSurface;
}

// The edge's UV curve in the face; null when the edge is not on it.
AX_ELEMENT* st_UvcOnFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzUvc = nullptr;
    // A return code of 1 is let through, so that an edge off the face comes back as null and not
    // as an error.
    if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) > 1)
        AX_RAISE("ax_GetUvcFromFaceAndEdge");
    return pzUvc;
}

} // namespace

void st_GetNearestPointToEdgeSeq(double dTol, const double adP[3], const std::vector<KtpEdgeSequence>& vzSeq,
                                 NF_SURFACE* pzSurface, int* piSeq, int* piEdge, double* pdParam, int* piTerminal,
                                 double* pdDist)
{
    KXU_GUARD("st_GetNearestPointToEdgeSeq", [&] {
        *piSeq = -1;
        *pdDist = std::numeric_limits<double>::infinity();
        // The strict comparison against the best distance so far keeps the earlier sequence on a
        // tie: distances 0.3, 0.1 and 0.1 pick index 1. Edge index, parameter and terminal are
        // written only when a sequence wins, so a caller with possibly empty input has to preset
        // them.
        for (size_t i = 0; i < vzSeq.size(); ++i) {
            int iEdge = -1, iEnd = -1;
            double dParam = 0, dDist = 0;
            double adFoot[3];
            vzSeq[i].CalcNearestPointOnNbf(adP, dTol, false, pzSurface, &iEdge, &dParam, adFoot, &dDist, &iEnd);
            // A negative edge index means the sequence offered no point, and its distance is then
            // not to be used.
            if (iEdge >= 0 && dDist < *pdDist) {
                *piSeq = static_cast<int>(i);
                *piEdge = iEdge;
                *pdParam = dParam;
                *piTerminal = iEnd;
                *pdDist = dDist;
            }
        }
    });
}

int st_BreakEdgeSeqByPntWithDistanceCheck(double dTol, const double adP[3], std::vector<KtpEdgeSequence>* pvzSeq,
                                          bool bCheckDist, NF_SURFACE* pzSurface, bool* pbBroken, int* piSeqId,
                                          AX_ELEMENT** ppzVtxProj)
{
    return KXU_GUARD_RC("st_BreakEdgeSeqByPntWithDistanceCheck", 99, [&] {
        AX_CHECK(pbBroken && piSeqId && ppzVtxProj);
        *pbBroken = false;
        *piSeqId = -1;
        *ppzVtxProj = nullptr;
        int iSeq = -1, iEdge = -1, iTerminal = -1;
        double dParam = 0, dDist = 0;
        // The sequence index is handed out before the distance is judged, so with bCheckDist a
        // caller still learns which sequence was nearest although it gets no vertex.
        st_GetNearestPointToEdgeSeq(dTol, adP, *pvzSeq, pzSurface, &iSeq, &iEdge, &dParam, &iTerminal, &dDist);
        *piSeqId = iSeq;
        const int iSeqBrk = iSeq;
        // Without any sequence the index is still -1, and the raise keeps it from being used as a
        // subscript below.
        AX_CHECK(iSeqBrk >= 0);
        // A point at exactly dTol still counts as near. With dTol 0.01, a distance of 0.2 ends
        // here with return code 0, a null vertex and nothing broken.
        if (bCheckDist && dDist > dTol)
            return 0;
        KtpEdgeSequence& zSeq = (*pvzSeq)[static_cast<size_t>(iSeq)];
        // The terminal refers to the edge's own start and end, so the vertices are read from the
        // bare edge and its direction in the sequence plays no part. Taking the existing vertex
        // avoids splitting off a piece of no length.
        if (iTerminal == 0 || iTerminal == 1) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(zSeq.GetDirectedEdge(iEdge).GetEdge(), &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            *ppzVtxProj = iTerminal == 0 ? pzStart : pzEnd;
            return 0;
        }
        // This changes the caller's sequence: one edge becomes two, and the indexes of the edges
        // behind it shift.
        zSeq.BreakEdge(iEdge, dParam, dTol, ppzVtxProj, pbBroken);
        return 0;
    });
}

int st_BreakEdgeSeqByPnt(double dTol, const double adP[3], std::vector<KtpEdgeSequence>* pvzSeq,
                         NF_SURFACE* pzSurface, int* piSeqId, AX_ELEMENT** ppzVtxProj)
{
    return KXU_GUARD_RC("st_BreakEdgeSeqByPnt", 99, [&] {
        bool bBroken = false;
        // The broken flag is dropped here, so the caller cannot tell a new vertex from an existing
        // edge end. With the check off, even a sequence far away yields a vertex.
        if (st_BreakEdgeSeqByPntWithDistanceCheck(dTol, adP, pvzSeq, false, pzSurface, &bBroken, piSeqId,
                                                  ppzVtxProj) != 0)
            AX_RAISE("st_BreakEdgeSeqByPntWithDistanceCheck");
        return 0;
    });
}

int st_ProjectLineSegmentOntoSurf(const double adTol[3], const double adP1[3], const double adP2[3],
                                  AX_ELEMENT* pzFace, NW_CURVE** ppzNbc)
{
    static const char* const NAME = "st_ProjectLineSegmentOntoSurf";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(ppzNbc);
        NF_SURFACE* pzSurface = st_Surface(pzFace);
        NW_CURVE* pzLine = nullptr;
        if (gm_CreateLineNbc(adP1, adP2, &pzLine) != 0 || pzLine == nullptr)
            AX_RAISE("gm_CreateLineNbc");
        // Owns the segment from here on: it is freed after a successful projection and released to
        // the caller when it has to serve as the result itself.
        StCurvePtr zLine(pzLine);
        NW_CURVE* pzProjected = nullptr;
        const int iRc = gm_ProjectCrvOntoSrf(adTol, zLine.get(), pzSurface, nullptr, &pzProjected);
        // A zero return code with no curve counts as a failure too. The function still returns 0
        // with the straight segment, which need not lie on the surface, so only the log shows
        // which of the two curves was handed out.
        if (iRc != 0 || pzProjected == nullptr) {
            nwFreNbs(&pzProjected);
            ax_Warn(NAME, iRc, "gm_ProjectCrvOntoSrf");
            *ppzNbc = zLine.release();
            return 0;
        }
        *ppzNbc = pzProjected;
        return 0;
    });
}

int st_CalcConnectingNbcFromVtx(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVtx,
                                std::vector<KtpEdgeSequence>* pvzSeq, int* piTrimSeq, AX_ELEMENT** ppzTrimVtx,
                                NW_CURVE** ppzNbcInt)
{
    return KXU_GUARD_RC("st_CalcConnectingNbcFromVtx", 99, [&] {
        AX_CHECK(piTrimSeq && ppzTrimVtx && ppzNbcInt);
        *piTrimSeq = -1;
        *ppzTrimVtx = nullptr;
        *ppzNbcInt = nullptr;
        // The nearest point has to become a vertex first, because the curve is drawn to that
        // vertex's stored point. A sequence may therefore already be split when a later step
        // raises. The three outputs are filled together at the end, so a failure leaves them at -1
        // and null.
        double adP[3];
        st_Point(pzVtx, adP);
        NF_SURFACE* pzSurface = st_Surface(pzFace);
        int iSeq = -1;
        AX_ELEMENT* pzTrimVtx = nullptr;
        if (st_BreakEdgeSeqByPnt(dTol, adP, pvzSeq, pzSurface, &iSeq, &pzTrimVtx) != 0 || pzTrimVtx == nullptr)
            AX_RAISE("st_BreakEdgeSeqByPnt");
        double adW[3];
        st_Point(pzTrimVtx, adW);
        NW_CURVE* pzCurve = nullptr;
        if (st_ProjectLineSegmentOntoSurf(adTol, adP, adW, pzFace, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("st_ProjectLineSegmentOntoSurf");
        *piTrimSeq = iSeq;
        *ppzTrimVtx = pzTrimVtx;
        *ppzNbcInt = pzCurve;
        return 0;
    });
}

int st_SearchOtherConnectingNbcFromNextVtx(const double adTol[3], double dTol, AX_ELEMENT* pzFace,
                                           AX_ELEMENT* pzVtx, AX_ELEMENT* pzEdge, int nEdge,
                                           AX_ELEMENT* const* apzEdge, std::vector<KtpEdgeSequence>* pvzSeq,
                                           bool* pbFound, AX_ELEMENT** ppzVtx, int* piSeq, AX_ELEMENT** ppzTrimVtx,
                                           NW_CURVE** ppzNbc)
{
    return KXU_GUARD_RC("st_SearchOtherConnectingNbcFromNextVtx", 99, [&] {
        // Only the found flag is cleared; the other outputs are written on success alone, so
        // callers should preset them.
        AX_CHECK(pbFound && ppzVtx && piSeq && ppzTrimVtx && ppzNbc);
        *pbFound = false;
        // Ordered by element id, so that nothing depends on addresses.
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> setExcluded;
        // Both ends of each given edge are barred. With nEdge 0 the loop does not run and apzEdge
        // may be null.
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(apzEdge[i], &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            setExcluded.insert(pzStart);
            setExcluded.insert(pzEnd);
        }
        AX_ELEMENT* pzUvc = st_UvcOnFace(pzFace, pzEdge);
        if (pzUvc == nullptr)
            return 0;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetUvcLoop");
        // Only the count is used: it limits the walk to one step for each UV curve of the loop, so
        // a closed boundary whose vertices all fail cannot be circled forever.
        int nUvc = 0;
        StAxArray<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(pzLoop, &nUvc, &zUvc.p) != 0)
            AX_RAISE("ax_GetLoopAllUVc");

        // The walk holds a vertex and the edge it was reached by. The given vertex itself is not
        // tried; the first candidate is the far end of the next edge.
        AX_ELEMENT* pzV = pzVtx;
        AX_ELEMENT* pzE = pzEdge;
        for (int iStep = 0; iStep < nUvc; ++iStep) {
            std::vector<AX_ELEMENT*> vpzNeighbor;
            if (ax_GetNeighborUvcInFace(pzV, pzE, pzFace, &vpzNeighbor) != 0)
                AX_RAISE("ax_GetNeighborUvcInFace");
            // With no neighbour, or more than one, there is no single way to continue.
            if (vpzNeighbor.size() != 1)
                return 0;
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcEdge(vpzNeighbor[0], &pzNext) != 0)
                AX_RAISE("ax_GetUvcEdge");
            if (pzNext == nullptr)
                return 0;
            // Passing null asks for the number of faces alone. Only an edge that bounds a single
            // face is free boundary, and the walk ends at any other.
            int nFace = 0;
            if (ax_GetEdgeAllFace(pzNext, &nFace, nullptr) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            if (nFace != 1)
                return 0;
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzNext, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // A closed edge has no other end to step to.
            if (pzStart == pzEnd)
                return 0;
            AX_ELEMENT* pzW = pzStart == pzV ? pzEnd : pzStart;
            if (setExcluded.count(pzW) != 0)
                return 0;
            int iSeq = -1;
            AX_ELEMENT* pzTrimVtx = nullptr;
            NW_CURVE* pzCurve = nullptr;
            // This may split a sequence at the nearest point, and the split remains even if the
            // candidate's curve is rejected below.
            if (st_CalcConnectingNbcFromVtx(adTol, dTol, pzFace, pzW, pvzSeq, &iSeq, &pzTrimVtx, &pzCurve) != 0)
                AX_RAISE("st_CalcConnectingNbcFromVtx");
            // Frees a rejected curve at the end of the step; only the accepted one is released to
            // the caller.
            StCurvePtr zCurve(pzCurve);
            bool bCross = false;
            // The loops are tested with twice the tolerance, so a dTol of 0.01 makes it 0.02.
            if (ax_CheckCurveIntersectLoop(2.0 * dTol, zCurve.get(), pzFace, nullptr, false, &bCross) != 0)
                AX_RAISE("ax_CheckCurveIntersectLoop");
            if (!bCross) {
                *pbFound = true;
                *ppzVtx = pzW;
                *piSeq = iSeq;
                *ppzTrimVtx = pzTrimVtx;
                *ppzNbc = zCurve.release();
                return 0;
            }
            // Edge and vertex move on together, because the next neighbour is looked up from the
            // pair.
            pzE = pzNext;
            pzV = pzW;
        }
        return 0;
    });
}

int st_IsClosedEdgeSeqToReplaceOriginalLoop(const double adTol[3], const KtpEdgeSequence& zSeq,
                                            const KtpExtendingFace* pzFaceData, bool* pbReplace)
{
    return KXU_GUARD_RC("st_IsClosedEdgeSeqToReplaceOriginalLoop", 99, [&] {
        AX_CHECK(pbReplace != 0);
        AX_CHECK(pzFaceData != 0);
        *pbReplace = false;
        // An open sequence, or a run whose two ends have different try positions, is turned down
        // before the loop is looked at.
        if (!zSeq.IsClosed() || pzFaceData->GetIntTryPos(0) != pzFaceData->GetIntTryPos(1))
            return 0;
        AX_ELEMENT* pzFace = pzFaceData->GetFace();
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstOuterLoop");
        int nSeam = 0;
        // Only the count is needed, hence the null array. Without seam edges the answer is already
        // yes and no vertex has to be tested.
        if (ax_CollectSeamEdgesInLoop(pzLoop, 0, 0, 1, &nSeam, nullptr) != 0)
            AX_RAISE("ax_CollectSeamEdgesInLoop");
        if (nSeam == 0) {
            *pbReplace = true;
            return 0;
        }
        NF_SURFACE* pzSurface = st_Surface(pzFace);
        // The start vertex is tested on its own and the internal ones below. As the sequence is
        // closed, its end is the start again, so together they cover all its vertices.
        if (ax_IsVertexOnSeam(adTol, pzSurface, zSeq.GetStartVertex()))
            return 0;
        int nVtx = 0;
        StAxArray<AX_ELEMENT*> zVtx;
        zSeq.GetInternalVertices(&nVtx, &zVtx.p);
        for (int i = 0; i < nVtx; ++i)
            if (ax_IsVertexOnSeam(adTol, pzSurface, zVtx.p[i]))
                return 0;
        *pbReplace = true;
        return 0;
    });
}

} // namespace vuq
