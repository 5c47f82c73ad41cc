/*
 * Answers yes/no questions about where a curve or point stands relative to a face loop, a face or
 * the outer rim of a set of target faces. The point tests go from UV curve to edge to vertex and
 * compare elements by pointer, while the loop tests measure distances in 3D. The stretch test
 * walks the loop along with samples of the curve, then asks the loop-end test whether the walk
 * stopped at the right place. Failures inside the first two public functions become a return
 * value, false or 99, whereas the others let the exception through, so their callers must expect
 * one.
 */
#include "vuq_topology/curve_projection/st_ProjectionBoundaryTests.h"

#include "vuq_topology/curve_projection/st_MakeFittedNbc.h"
#include "vuq_topology/curve_projection/st_ProjectToConvexEdgePrecisely.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/tolerances/gm_ZbTol.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_box.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A null curve raises just as a failed call does, so callers pass the result straight on without
// testing it.
NW_CURVE* st_EdgeNbcOfUvc(AX_ELEMENT* pzUvc)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
    return pzCurve;
}

std::vector<AX_ELEMENT*> st_UvcsOfLoop(AX_ELEMENT* pzLoop)
{
    return st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetLoopAllUVc(pzLoop, pn, ppz); });
}

// The edge's end vertex at the parameter (flag 1 start, 2 end), null inside.
AX_ELEMENT* st_VertexAtEdgeParam(AX_ELEMENT* pzEdge, double dEdgeParam)
{
    // The callers have no tolerances to hand down, so the model's own decide how near an end
    // counts as being at it.
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    int iEnd = -1;
    if (st_GetEdgeTerminalFlag(adTol, pzEdge, dEdgeParam, &iEnd) != 0)
        AX_RAISE("st_GetEdgeTerminalFlag");
    if (iEnd != 1 && iEnd != 2)
        return nullptr;
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetEdgeVertex(pzEdge, iEnd, &pzVertex) != 0)
        AX_RAISE("ax_GetEdgeVertex");
    return pzVertex;
}

// Counts the edge's uses on target faces. With one use the targets end at the edge, with two it
// lies between targets, and with none it is outside them. The cube's edge 1, shared by faces 1 and
// 3, is rim for {1} but not for {1, 3}. An edge used twice by the same target face also counts two
// and is not rim.
bool st_IsRimEdge(AX_ELEMENT* pzEdge, const st_ElementIdSet& setTargetFace)
{
    int nOnTarget = 0;
    for (AX_ELEMENT* pzUvc : st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** ppz) {
             return ax_GetEdgeAllUvc(pzEdge, pn, ppz);
         })) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
            AX_RAISE("ax_GetUvcFace");
        if (pzFace != nullptr && setTargetFace.count(pzFace) != 0)
            ++nOnTarget;
    }
    return nOnTarget == 1;
}

} // namespace

bool st_IsUVPntOnLoop(const double adTol[3], double dTol, const double adUv[2], AX_ELEMENT* pzLoop,
                      st_NearestUvcFinder* pzFinder)
{
    return KXU_GUARD_RC("st_IsUVPntOnLoop", false, [&] {
        const std::vector<AX_ELEMENT*> vpzUvc = st_UvcsOfLoop(pzLoop);
        // An empty loop leaves before the record is copied out, so the caller's finder keeps its
        // old contents.
        if (vpzUvc.empty())
            return false;
        // The loop belongs to one face, so the surface of its first UV curve serves for the whole
        // loop.
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(vpzUvc.front(), &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        double adPoint[3];
        if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
            AX_RAISE("ax_sfvect");
        // One record passes through all the searches. It holds the point in UV, while the box test
        // below needs the 3D point.
        st_NearestUvcFinder zFinder;
        std::memset(&zFinder, 0, sizeof(zFinder));
        std::memcpy(zFinder.adTol, adTol, sizeof(zFinder.adTol));
        zFinder.adPoint[0] = adUv[0];
        zFinder.adPoint[1] = adUv[1];
        zFinder.pzSurface = pzSurface;
        const ZB_TOL zTol = gmMakeZbTol(adTol);
        bool bOn = false;
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            // Only curves whose edge's control box reaches the point.
            double adBox[6];
            if (nwBoxNbs2(&zTol, st_EdgeNbcOfUvc(pzUvc), 3, adBox, adBox + 3) != 0)
                AX_RAISE("nwBoxNbs2");
            if (hxBoxInc(dTol, adPoint, adBox) == 0)
                continue;
            if (st_FindNearestEdgeInUvc(pzUvc, &zFinder) != 0)
                AX_RAISE("st_FindNearestEdgeInUvc");
            // The null test must stay: the record starts zeroed, and a distance of 0 without a UV
            // curve would otherwise pass as a hit.
            if (zFinder.pzNearestUvc != nullptr && zFinder.dDistance < dTol)
                bOn = true;
        }
        // Copied out for a negative answer too; its UV curve is still null when every box was out
        // of reach.
        if (pzFinder != nullptr)
            *pzFinder = zFinder;
        return bOn;
    });
}

// Samples the stretch and projects each sample onto the edge curve of the current UV curve, moving
// on to the neighbour when a sample passes an end. The return code only tells whether the test
// ran. The answer is in pbDuplicated, cleared first, so each early return of 0 below means "not
// duplicated".
int st_IsDuplicatedNbcWithLoop(const double adTol[3], double dTol, const st_BoundaryRun& zRun, NW_CURVE* pzNbc,
                               double dNbcEndParam, AX_ELEMENT* pzLoopEnd, NF_SURFACE* pzSurface,
                               int* pbDuplicated)
{
    static const char* const acName = "st_IsDuplicatedNbcWithLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pbDuplicated != 0);
        *pbDuplicated = 0;
        grh::CurveHolder zPiece;
        if (st_MakeFittedNbc(adTol, pzNbc, zRun.dNbcParam, dNbcEndParam, nullptr, nullptr, 1, pzSurface,
                             &zPiece.p) != 0)
            AX_RAISE("st_MakeFittedNbc");
        int bShort = 0;
        if (gm_IsShortCurve(adTol, adTol[0], zPiece.p, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0) {
            // Judged as long: the samples below decide.
            ax_ErrorPush(acName, 1, "gm_IsShortCurve", __FILE__, __LINE__);
            // Reset because the failed call may have written to it.
            bShort = 0;
        }
        if (bShort != 0)
            return 0;
        int iOrder = 0, bRational = 0;
        if (ac_GetNbcOrder(zPiece.p, &iOrder) != 0)
            AX_RAISE("ac_GetNbcOrder");
        if (ac_GetNbcRational(zPiece.p, &bRational) != 0)
            AX_RAISE("ac_GetNbcRational");
        // The samples are curve parameters, not points. A rational curve asks for twice its order,
        // so order 4 passes 8 instead of 4.
        int nSample = 0;
        double* adSample = nullptr;
        const int iSampled =
            gm_SamplePointsOnCurve(adTol[1], zPiece.p, bRational != 0 ? 2 * iOrder : iOrder, &nSample, &adSample);
        // Copied and freed before the return code is examined, so neither the raise below nor a
        // later one in the walk leaks the array.
        std::vector<double> vdSample;
        if (iSampled == 0 && adSample != nullptr)
            vdSample.assign(adSample, adSample + nSample);
        void* pv = adSample;
        ax_free(&pv);
        if (iSampled != 0)
            AX_RAISE("gm_SamplePointsOnCurve");

        AX_ELEMENT* pzCurrentUvc = zRun.pzUvc;
        double dCurrentParam = zRun.dEdgeParam;
        // Sample 0 is the start of the run, already placed on the run's UV curve by its edge
        // parameter, so the walk begins at the next one.
        for (size_t i = 1; i < vdSample.size(); ++i) {
            double adPoint[3];
            if (ax_gtptvc(adTol, 0, vdSample[i], zPiece.p, adPoint, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            NW_CURVE* pzEdgeNbc = st_EdgeNbcOfUvc(pzCurrentUvc);
            double t = 0.0, d = 0.0, adFoot[3];
            if (ax_cvprp1(adTol, adTol[2], pzEdgeNbc, adPoint, dCurrentParam, &t, adFoot, &d) != 0)
                AX_RAISE("ax_cvprp1");
            if (d > dTol) {
                // Past an end of this UV curve the loop goes on in its
                // neighbour there.
                int iEnd = 0;
                if (st_IsNbcTerminal(adTol, adTol[2], pzEdgeNbc, t, adFoot, &iEnd) != 0)
                    AX_RAISE("st_IsNbcTerminal");
                // The foot is inside the edge, so the curve has left the loop sideways. A line
                // from (1,0,0) to (0.5,0.3,0) ends 0.3 away from the middle of the cube's edge 1
                // and stops here.
                if (iEnd == 0)
                    return 0;
                AX_ELEMENT* pzNeighbor = nullptr;
                int iNeighborEnd = 0;
                // iEnd is an end of the edge's curve, whichever way the loop runs over it. The
                // parameter is passed by address because the old edge's value means nothing on the
                // neighbour.
                if (st_GetNeighborUvc(pzCurrentUvc, iEnd == 2, &pzNeighbor, &dCurrentParam, &iNeighborEnd) != 0)
                    AX_RAISE("st_GetNeighborUvc");
                pzCurrentUvc = pzNeighbor;
                if (ax_cvprp1(adTol, adTol[2], st_EdgeNbcOfUvc(pzCurrentUvc), adPoint, dCurrentParam, &t, adFoot,
                              &d) != 0)
                    AX_RAISE("ax_cvprp1");
                // Only one step is made per sample, so a sample that is off the neighbour as well
                // ends the test. With edge 1 broken at x = 0.5, a sample at x = 0.3 is 0.2 from
                // the first half and on the second.
                if (d > dTol)
                    return 0;
            }
            // The next projection is given this foot, so the search follows the curve along the
            // loop.
            dCurrentParam = t;
        }
        // A stretch that follows the loop but stops elsewhere is an error, not a "no": the caller
        // gets 99 with the flag still 0.
        KXU_ASSERT(st_IsValidLoopTerminal( pzCurrentUvc, pzLoopEnd ));
        *pbDuplicated = 1;
        return 0;
    });
}

bool st_IsValidLoopTerminal(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoopEnd)
{
    return KXU_GUARD("st_IsValidLoopTerminal", [&] {
        if (pzUvc == pzLoopEnd)
            return true;
        using GetUvcFunc = int (*)(AX_ELEMENT*, AX_ELEMENT**);
        // Looks both ways, since the loop end may come before or after the UV curve.
        static const GetUvcFunc apfnGetUvcFunc[4] = {ax_GetUvcNextInLoop, ax_GetUvcPrevInLoop,
                                                     ax_GetNonDegenUvcNextInLoop, ax_GetNonDegenUvcPrevInLoop};
        for (GetUvcFunc pfn : apfnGetUvcFunc) {
            AX_ELEMENT* pzNeighbor = nullptr;
            if (pfn(pzUvc, &pzNeighbor) != 0)
                AX_RAISE("apfnGetUvcFunc[i]");
            if (pzNeighbor == pzLoopEnd)
                return true;
        }
        // Last resort, which also accepts UV curves of different loops: edge 1 in the bottom face
        // and edge 9 in the front face meet at v1. With a third tolerance of 0.001, vertices must
        // be less than 0.0015 apart.
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* apzA[2] = {nullptr, nullptr};
        AX_ELEMENT* apzB[2] = {nullptr, nullptr};
        st_GetUvcRelatedData(pzUvc, nullptr, nullptr, &apzA[0], &apzA[1]);
        st_GetUvcRelatedData(pzLoopEnd, nullptr, nullptr, &apzB[0], &apzB[1]);
        for (AX_ELEMENT* pzA : apzA)
            for (AX_ELEMENT* pzB : apzB) {
                // A UV curve may lack a vertex at an end; such pairs are skipped.
                if (pzA == nullptr || pzB == nullptr)
                    continue;
                double a[3], b[3];
                if (ax_GetVertexGeometry(pzA, a) != 0 || ax_GetVertexGeometry(pzB, b) != 0)
                    AX_RAISE("ax_GetVertexGeometry");
                if (std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                              (a[2] - b[2]) * (a[2] - b[2])) < 1.5 * adTol[2])
                    return true;
            }
        return false;
    });
}

// Reduces the termination to an edge, a vertex or both, then scans the face's loops for either. On
// the cube's edge 1, parameter 0.5 gives no vertex and only faces 1 and 3 hold it, while parameter
// 1.0 gives v2 and adds face 4.
bool st_IsFaceValidTermination(AX_ELEMENT* pzFace, const st_Termination& zTermination)
{
    return KXU_GUARD("st_IsFaceValidTermination", [&] {
        AX_ELEMENT* pzVertex = nullptr;
        switch (zTermination.m_iKind) {
        case ST_TERM_FREE:
            return true;
        case ST_TERM_EDGE:
            pzVertex = st_VertexAtEdgeParam(zTermination.m_pzEdge, zTermination.m_dParam);
            break;
        case ST_TERM_VERTEX:
            pzVertex = zTermination.m_pzVertex;
            break;
        // A termination whose kind was never set ends up here as well.
        default:
            KXU_THROW("unknown termination");
        }
        for (AX_ELEMENT* pzLoop : st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** ppz) {
                 return ax_GetFaceAllLoop(pzFace, pn, ppz);
             }))
            for (AX_ELEMENT* pzUvc : st_UvcsOfLoop(pzLoop)) {
                AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
                if (zTermination.m_iKind == ST_TERM_EDGE && pzEdge == zTermination.m_pzEdge)
                    return true;
                if (pzVertex == nullptr)
                    continue;
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                // Vertices are matched by identity; a different vertex at the same position does
                // not count.
                if (pzVertex == pzStart || pzVertex == pzEnd)
                    return true;
            }
        return false;
    });
}

bool st_IsBoundaryUvcOfTargetFaces(AX_ELEMENT* pzEdgeOrUvc, const st_ElementIdSet& setTargetFace)
{
    return KXU_GUARD("st_IsBoundaryUvcOfTargetFaces", [&] {
        AX_ELEMENT* pzEdge = pzEdgeOrUvc;
        // A null argument skips this branch and is caught by the edge assertion below.
        if (pzEdgeOrUvc != nullptr && pzEdgeOrUvc->m_eTypeSelf == AX_TYPE_UVCRV) {
            AX_ELEMENT* pzUvc = pzEdgeOrUvc;
            KXU_ASSERT(pzUvc != 0);
            pzEdge = st_EdgeOf(pzUvc);
        }
        KXU_ASSERT(pzEdge != 0);
        return st_IsRimEdge(pzEdge, setTargetFace);
    });
}

// At a vertex the UV curve's own edge need not be rim. For targets {1, 3}, edge 1 fails at
// parameter 0.5, but at 1.0 it reaches v2, where edge 2 borders face 1 alone, and the answer is
// true.
bool st_IsBoundaryOfTargetFaces(AX_ELEMENT* pzUvc, double dEdgeParam, const st_ElementIdSet& setTargetFace)
{
    return KXU_GUARD("st_IsBoundaryOfTargetFaces", [&] {
        KXU_ASSERT(pzUvc != 0);
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
        AX_ELEMENT* pzVertex = st_VertexAtEdgeParam(pzEdge, dEdgeParam);
        if (pzVertex == nullptr)
            return st_IsRimEdge(pzEdge, setTargetFace);
        for (AX_ELEMENT* pzAround : st_Collect("ax_GetVertexAllEdge", [&](int* pn, AX_ELEMENT*** ppz) {
                 return ax_GetVertexAllEdge(pzVertex, pn, ppz);
             }))
            if (st_IsRimEdge(pzAround, setTargetFace))
                return true;
        return false;
    });
}
