/*
 * Builds the points of a path over the tessellation, each as coordinates plus the faces and B-rep
 * edges it lies on. The creators hand over to one another as a point nears something smaller: a
 * terminal close to a polygon edge becomes a point on that edge, and a point close to an edge's
 * end becomes the vertex there. Window crossings enter the same chain at the edge step. The B-rep
 * edges come from one lookup, which compares the polygons on the two sides of a polygon edge. A
 * negative snap tolerance asks for bare coordinates.
 */
#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/check/gm_CalcDistBetweenTwoLines.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/seam_pole/ax_clnsem.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vuq_shell_path {

using vuq::TPolygon;
using vuq::TPolygonEdge;

namespace {

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Leaves the face set and edge list empty; callers that want topology add it to the returned
// point.
PassPoint st_PlainPassPoint(const double adPoint[3])
{
    PassPoint z;
    std::copy(adPoint, adPoint + 3, z.adXyz);
    return z;
}

// Null is accepted so that lookup results can be passed in directly: a polygon edge inside a face
// has no B-rep edge.
void st_AddEdge(PassPoint& z, AX_ELEMENT* pzEdge)
{
    // A vertex walk meets the B-rep edge through a vertex from both sides:
    // the edge is listed once.
    if (pzEdge != nullptr && std::find(z.vpzEdge.begin(), z.vpzEdge.end(), pzEdge) == z.vpzEdge.end())
        z.vpzEdge.push_back(pzEdge);
}

// Sorted because std::set_intersection in the caller needs ordered ranges; the mesh order of the
// nodes is lost.
std::vector<int32_t> st_SortedNodes(vuq::KmsMeshTopology* pzTMesh, const TPolygon* pz)
{
    int32_t ai[3];
    pzTMesh->GetPolygonNodeIdx(*pz, ai);
    std::vector<int32_t> v(ai, ai + 3);
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// The sides of the polygon edge decide the candidates: one polygon gives the free edges of its
// face, two faces give their common edges, and one face on both sides gives either nothing or its
// seam edges. The point then picks among them, so it should lie on or near the polygon edge.
AX_ELEMENT* st_GetPolygonEdgeRelatedBrepEdge(const double adTol[3], vuq::KmsMeshTopology* pzTMesh,
                                             const TPolygonEdge* pzPolyEdge, const double adPoint[3])
{
    return KXU_GUARD("st_GetPolygonEdgeRelatedBrepEdge", [&]() -> AX_ELEMENT* {
        AX_CHECK(pzPolyEdge != 0);
        AX_CHECK(pzPolyEdge->apzPolygon[0] != 0);
        AX_ELEMENT* pzFace1 = pzPolyEdge->apzPolygon[0]->pzFace;
        const TPolygon* pzSecond = pzPolyEdge->apzPolygon[1];
        std::vector<AX_ELEMENT*> vpzCandidate;
        if (pzSecond == nullptr) {
            vpzCandidate = st_Collect("ax_CollectAllFreeEdgeInFaces", [&](int* pn, AX_ELEMENT*** ppz) {
                return ax_CollectAllFreeEdgeInFaces(1, &pzFace1, pn, ppz);
            });
        } else if (pzSecond->pzFace == pzFace1) {
            // Polygons of one face that share a node meet inside the face;
            // linked ones that share none meet across a seam.
            const std::vector<int32_t> v0 = st_SortedNodes(pzTMesh, pzPolyEdge->apzPolygon[0]);
            const std::vector<int32_t> v1 = st_SortedNodes(pzTMesh, pzSecond);
            std::vector<int32_t> vCommon;
            std::set_intersection(v0.begin(), v0.end(), v1.begin(), v1.end(), std::back_inserter(vCommon));
            if (!vCommon.empty())
                return nullptr;
            // Only seam edges of the first outer loop become candidates; failing to get that loop
            // raises instead of returning null.
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstOuterLoop(pzFace1, &pzLoop) != 0 || pzLoop == nullptr)
                AX_RAISE("ax_GetFaceFirstOuterLoop");
            vpzCandidate = st_Collect("ax_GetSeamEdgesInLoop", [&](int* pn, AX_ELEMENT*** ppz) {
                return ax_GetSeamEdgesInLoop(pzLoop, pn, ppz);
            });
        } else {
            vpzCandidate = st_Collect("ax_GetFaceFaceCommonEdges", [&](int* pn, AX_ELEMENT*** ppz) {
                return ax_GetFaceFaceCommonEdges(pzFace1, pzSecond->pzFace, pn, ppz);
            });
        }
        // Two faces can share several edges, so the distance to adPoint settles which one is
        // meant. With no candidates the result is null.
        AX_ELEMENT* pzNearest = nullptr;
        st_CalcNearestPointOnEdges(adTol, adPoint, static_cast<int>(vpzCandidate.size()), vpzCandidate.data(),
                                   &pzNearest, nullptr);
        return pzNearest;
    });
}

// Collects the topology by walking the fan of polygons around the vertex, adding the face of each
// polygon reached and the B-rep edge of each side crossed. Without topology the walk is skipped
// and pzTMesh serves only the null check.
PassPoint st_CreatePassPointOnPolygonVertex(const double adTol[3], vuq::KmsMeshTopology* pzTMesh,
                                            const TPolygon* pzPoly, int iVtx, bool bWithTopology)
{
    return KXU_GUARD("st_CreatePassPointOnPolygonVertex", [&] {
        AX_CHECK(pzTMesh != 0);
        AX_CHECK(pzPoly != 0);
        AX_CHECK(iVtx >= 0 && iVtx < 3);
        double adP[3];
        vuq::GetVtxCod(*pzPoly, iVtx, adP);
        PassPoint z = st_PlainPassPoint(adP);
        if (!bWithTopology)
            return z;
        z.setFace.insert(pzPoly->pzFace);
        // Shared by both directions: once the first walk has closed the fan, the second stops at
        // its first neighbour.
        std::set<const TPolygon*> setVisited = {pzPoly};
        TPolygon* pzStart = const_cast<TPolygon*>(pzPoly);
        // Round the vertex one way, then the other, up to a free boundary
        // or until the fan closes.
        for (int iDir = 0; iDir < 2; ++iDir) {
            TPolygon* pzCurr = pzStart;
            int iCurrVtx = iVtx;
            while (true) {
                // Side i lies opposite vertex i, so the two sides at vertex v are v+1 and v+2. For
                // v = 2, direction 0 leaves through side 0 and direction 1 through side 1. With
                // neighbours wound alike, the same offset leads out of the next polygon by its far
                // side, which keeps the walk turning one way.
                TPolygonEdge* pzEdge = pzCurr->apzEdge[(iCurrVtx + 1 + iDir) % 3];
                if (pzEdge == nullptr)
                    break;
                TPolygon* pzNext = pzTMesh->GetAdjacentPolygon(pzCurr, pzEdge);
                // The free side that ends the walk is a side the vertex lies
                // on too.
                st_AddEdge(z, st_GetPolygonEdgeRelatedBrepEdge(adTol, pzTMesh, pzEdge, adP));
                if (pzNext == nullptr)
                    break;
                // Tested after the edge was added, so the side that closes the fan still
                // contributes its B-rep edge.
                if (!setVisited.insert(pzNext).second)
                    break;
                // The vertex is found again by position because node indices need not agree across
                // a seam or between faces. Comparing with the starting position, not the last
                // match, keeps small gaps from adding up. A neighbour without a matching node
                // fails the check.
                int i = 0;
                for (; i < 3; ++i) {
                    double ad[3];
                    vuq::GetVtxCod(*pzNext, i, ad);
                    if (st_Dist(ad, adP) < adTol[1])
                        break;
                }
                AX_CHECK(i < 3);
                z.setFace.insert(pzNext->pzFace);
                pzCurr = pzNext;
                iCurrVtx = i;
            }
        }
        return z;
    });
}

PassPoint st_CreatePassPointOnPolygonEdge(const double adTol[3], double dSnapTol, vuq::KmsMeshTopology* pzTMesh,
                                          const TPolygonEdge* pzPolygonEdge, double s)
{
    return KXU_GUARD("st_CreatePassPointOnPolygonEdge", [&] {
        AX_CHECK(pzTMesh != 0);
        AX_CHECK(pzPolygonEdge != 0);
        double adA[3], adB[3];
        vuq::GetTerminalCod(pzPolygonEdge, adA, adB);
        const double dLen = st_Dist(adA, adB);
        // Snaps to the nearer end when the distance along the edge is below the tolerance: with
        // length 10, s = 0.97 and tolerance 0.5, 0.03 * 10 = 0.3 snaps to the second end. An s
        // outside 0..1 makes the product negative, so a tolerance of zero or more snaps it to the
        // end it overshot.
        if (dSnapTol > std::min(s, 1.0 - s) * dLen) {
            const TPolygon* pzFirst = pzPolygonEdge->apzPolygon[0];
            AX_CHECK(pzFirst != 0);
            // The polygon may hold its own record of the same edge with the two polygons swapped,
            // so a pointer match alone is not enough.
            int iEdge = 0;
            for (; iEdge < 3; ++iEdge) {
                const TPolygonEdge* pz = pzFirst->apzEdge[iEdge];
                if (pz == pzPolygonEdge || (pz != nullptr && pz->apzPolygon[0] == pzPolygonEdge->apzPolygon[1] &&
                                            pz->apzPolygon[1] == pzPolygonEdge->apzPolygon[0]))
                    break;
            }
            AX_CHECK(iEdge < 3);
            // Side iEdge runs from vertex iEdge+1 to iEdge+2 in the first polygon's order,
            // matching s = 0 and s = 1. For iEdge = 2 these are vertices 0 and 1.
            return st_CreatePassPointOnPolygonVertex(adTol, pzTMesh, pzFirst,
                                                     s < 0.5 ? (iEdge + 1) % 3 : (iEdge + 2) % 3, true);
        }
        double adP[3];
        for (int c = 0; c < 3; ++c)
            adP[c] = adA[c] + s * (adB[c] - adA[c]);
        PassPoint z = st_PlainPassPoint(adP);
        if (dSnapTol < 0.0)
            return z;
        z.setFace.insert(pzPolygonEdge->apzPolygon[0]->pzFace);
        if (pzPolygonEdge->apzPolygon[1] != nullptr)
            z.setFace.insert(pzPolygonEdge->apzPolygon[1]->pzFace);
        st_AddEdge(z, st_GetPolygonEdgeRelatedBrepEdge(adTol, pzTMesh, pzPolygonEdge, adP));
        return z;
    });
}

// Tries the polygon's sides in stored order and takes the first within dSnapTol, not the nearest.
// A snapped terminal gets the position on the edge or at the vertex, so its coordinates can differ
// from adPoint.
PassPoint st_CreateTerminalPassPoint(const double adTol[3], double dSnapTol, vuq::KmsMeshTopology* pzTMesh,
                                     const TPolygon* pzPolygon, const double adPoint[3])
{
    return KXU_GUARD("st_CreateTerminalPassPoint", [&] {
        AX_CHECK(pzPolygon != 0);
        if (dSnapTol < 0.0)
            return st_PlainPassPoint(adPoint);
        for (const TPolygonEdge* pzEdge : pzPolygon->apzEdge) {
            if (pzEdge == nullptr)
                continue;
            double adA[3], adB[3];
            vuq::GetTerminalCod(pzEdge, adA, adB);
            double adAB[3], adAP[3];
            for (int c = 0; c < 3; ++c) {
                adAB[c] = adB[c] - adA[c];
                adAP[c] = adPoint[c] - adA[c];
            }
            // Both the distance and the parameter below divide by this length, so sides that are
            // too short are passed over.
            const double dL2 = adAB[0] * adAB[0] + adAB[1] * adAB[1] + adAB[2] * adAB[2];
            if (dL2 < adTol[1])
                continue;
            // The cross product's length over the side's length is the distance to the infinite
            // line. For A = (0,0,0), B = (10,0,0) and P = (4,0.2,0) it is 2 / 10 = 0.2, and the
            // parameter handed on is 40 / 100 = 0.4. That parameter is not clamped here; the edge
            // creator deals with the ends.
            const double adX[3] = {adAP[1] * adAB[2] - adAP[2] * adAB[1], adAP[2] * adAB[0] - adAP[0] * adAB[2],
                                   adAP[0] * adAB[1] - adAP[1] * adAB[0]};
            const double dDist = std::sqrt(adX[0] * adX[0] + adX[1] * adX[1] + adX[2] * adX[2]) / std::sqrt(dL2);
            if (dDist < dSnapTol)
                return st_CreatePassPointOnPolygonEdge(adTol, dSnapTol, pzTMesh, pzEdge,
                                                       (adAP[0] * adAB[0] + adAP[1] * adAB[1] + adAP[2] * adAB[2]) /
                                                           dL2);
        }
        // Away from the sides the point lies inside one polygon, so it has a single face and no
        // edges.
        PassPoint z = st_PlainPassPoint(adPoint);
        z.setFace.insert(pzPolygon->pzFace);
        return z;
    });
}

// Works in the window's plane frame with the source at the origin. The parameter found between
// adP1 and adP2 is used along the whole polygon edge, so these two must correspond to the edge's
// ends.
PassPoint st_CreatePassPointFromPolygonEdgeIntersection(const double adTol[3], double dSnapTol,
                                                        vuq::KmsMeshTopology* pzTMesh, const PassEdge& zPassEdge,
                                                        const double adQ[2])
{
    return KXU_GUARD("st_CreatePassPointFromPolygonEdgeIntersection", [&] {
        AX_CHECK(zPassEdge.pzPolyEdge != 0);
        const double adO[3] = {0, 0, 0};
        const double adD1[3] = {adQ[0], adQ[1], 0};
        const double adP1[3] = {zPassEdge.adP1[0], zPassEdge.adP1[1], 0};
        const double adD2[3] = {zPassEdge.adP2[0] - zPassEdge.adP1[0], zPassEdge.adP2[1] - zPassEdge.adP1[1], 0};
        double s = 0.0, t = 0.0, d = 0.0, adQ1[3], adQ2[3];
        if (gm_CalcDistBetweenTwoLines2(adTol, adO, adD1, adP1, adD2, &s, &t, &d, adQ1, adQ2) != 0)
            AX_RAISE("gm_CalcDistBetweenTwoLines2");
        // Edge parameters run in the order of apzPolygon[0], while the window's ends follow the
        // polygon on its source side. Seen from the other polygon the direction is reversed: for Q
        // = (1,1), P1 = (0,3) and P2 = (4,3) the crossing is (3,3), t = 0.75, which becomes 0.25.
        if (zPassEdge.pzPolyEdge->apzPolygon[0] != zPassEdge.pzPoly)
            t = 1.0 - t;
        return st_CreatePassPointOnPolygonEdge(adTol, dSnapTol, pzTMesh, zPassEdge.pzPolyEdge, t);
    });
}

}  // namespace vuq_shell_path
