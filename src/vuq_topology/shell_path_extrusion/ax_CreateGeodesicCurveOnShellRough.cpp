/*
 * Looks for a rough route between two points on faces of one shell and returns the edges and faces
 * it passes. The problem is put as a graph: the nodes are the two points, the shell vertices near
 * either of them and the edges of the two faces, and the links from the points are straight lines
 * in a face's parameter plane lifted onto its surface. The entry function collects nodes, builds
 * links, refines them, searches and reads back the path; this order is needed, as each stage uses
 * the node maps or the link table filled before it. A single link that cannot be made is dropped,
 * while a failed stage ends the call with 99.
 */
#include "vuq_topology/shell_path_extrusion/ax_CreateGeodesicCurveOnShellRough.h"

#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"
#include "vuq_topology/shell_path_extrusion/st_RoughShellPath.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/uv/uvUv3dc.h"

#include <cmath>
#include <utility>

namespace vuq_shell_path {

namespace {

const int RC_EXCEPTION = 99;

double st_Dist(const double a[3], const double b[3])
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

std::vector<AX_ELEMENT*> st_LoopsOf(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
}

std::vector<AX_ELEMENT*> st_EdgesOf(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_CollectAllEdgeInFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); });
}

std::vector<AX_ELEMENT*> st_VerticesOf(AX_ELEMENT* pzLoop)
{
    return st_Collect("ax_CollectVerticesInLoop", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectVerticesInLoop(pzLoop, pn, papz, nullptr);
    });
}

// State passed to the intersection callback through its untyped user pointer: tolerances go in,
// the number of counted crossings comes out.
struct st_CrossingContext {
    double adTol[3];
    double dTol;
    int nCrossing;
};

// A crossing counts only away from both ends of the line: a line that
// starts or ends on the boundary is still inside the face.
int st_OnFoundIntersection(NW_CURVE* pzLine, double, AX_ELEMENT* pzUvc, double dUvcParam, void* pUser)
{
    // Nothing checks this cast, so the search must be started with the address of an
    // st_CrossingContext.
    st_CrossingContext* pz = static_cast<st_CrossingContext*>(pUser);
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
        ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return 1;
    double adUv[3] = {0, 0, 0}, adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
    // The crossing is located from its parameter on the boundary curve; the parameter on the line
    // is not used.
    if (nwGtPtVc(reinterpret_cast<const ZB_TOL*>(pz->adTol), 0, dUvcParam, pz2D, adUv, nullptr, nullptr) != 0 ||
        gm_GetNbcTerminals(pz->adTol, pzLine, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return 1;
    double adP[3] = {0, 0, 0}, adP0[3] = {0, 0, 0}, adP1[3] = {0, 0, 0};
    // All three points are lifted onto the surface because dTol is a distance in space, which a
    // distance in the parameter plane does not measure.
    if (ax_sfvect(pz->adTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr) != 0 ||
        ax_sfvect(pz->adTol, 0, adStart[0], adStart[1], pzSurface, adP0, nullptr, nullptr) != 0 ||
        ax_sfvect(pz->adTol, 0, adEnd[0], adEnd[1], pzSurface, adP1, nullptr, nullptr) != 0)
        return 1;
    // Both distances must exceed the tolerance. With dTol = 0.01 a hit 0.005 from the start is
    // ignored, and one 0.5 from either end is counted.
    if (st_Dist(adP, adP0) > pz->dTol && st_Dist(adP, adP1) > pz->dTol)
        ++pz->nCrossing;
    return 0;
}

// Drops the links to the edges meeting at the vertex and to the vertices at their far ends. The
// link to the vertex itself stays, so the way to those neighbours leads through it.
void st_EraseVertexAndEdgesAround(AX_ELEMENT* pzVertex, RoughLinkMap* pmapVertexLink, RoughLinkMap* pmapEdgeLink)
{
    const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgesAroundVertex", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectAllEdgesAroundVertex(pzVertex, pn, papz);
    });
    for (AX_ELEMENT* pzEdge : vEdge) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        for (AX_ELEMENT* pzOther : {pzStart, pzEnd})
            if (pzOther != nullptr && pzOther != pzVertex)
                pmapVertexLink->erase(pzOther);
        pmapEdgeLink->erase(pzEdge);
    }
}

} // namespace

// Joins two parameter points of a face by a straight line in the parameter plane, lifted onto the
// surface. An error gives a nonzero code. A curve longer than dLimit or one that crosses the
// boundary gives 0 with *pbConnected false, and *ppzCurve and *pdLength are then not written.
// Callers must therefore test the code first and the flag second.
int st_CreateConnectingCurveOnFace(const double adTol[3], double dTolCoinc, AX_ELEMENT* pzFace, const double adUvA[2],
                                   const double adUvB[2], double dLimit, bool* pbConnected, RoughCurvePtr* ppzCurve,
                                   double* pdLength)
{
    return KXU_GUARD_RC("st_CreateConnectingCurveOnFace", RC_EXCEPTION, [&] {
        AX_CHECK(pbConnected != 0 && ppzCurve != 0 && pdLength != 0);
        *pbConnected = false;
        double adUvTol[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            if (ax_GetModelUVTolerance(ax_GetModel(), i, &adUvTol[i]) != 0)
                AX_RAISE("ax_GetModelUVTolerance");
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        NF_SURFACE* pzSurface = st_SurfaceOf(pzFace);

        // The parameter points travel as space points with a third coordinate of 0, the form the
        // line builder is given.
        const double adA[3] = {adUvA[0], adUvA[1], 0.0}, adB[3] = {adUvB[0], adUvB[1], 0.0};
        grh::CurveHolder zUvLine;
        if (gm_CreateLineNbc(adA, adB, &zUvLine.p) != 0 || zUvLine.p == nullptr)
            AX_RAISE("gm_CreateLineNbc");
        RoughCurvePtr pz3D;
        {
            NW_CURVE* pz = nullptr;
            const int iRc = uvUv3dc(adTol, adTol[2], pzSurface, zUvLine.p, 0, &pz);
            // Ownership is taken before the code is tested, so a curve returned along with an
            // error is freed too.
            pz3D.reset(pz);
            if (iRc != 0 || pz3D == nullptr)
                AX_RAISE("pz3DNbcNew.IsNull()");
        }
        double dLength = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, pz3D.get(), &dLength) != 0)
            AX_RAISE("ax_CalculateCurveLengthByPassPoints");
        // Tested ahead of the boundary search, so that an overlong curve costs no intersection
        // work. A length equal to the limit still passes.
        if (dLength > dLimit)
            return 0;
        // Ends this close count as one point and connect without a boundary test. Such a short
        // link is how the callers notice that a point sits on a vertex or an edge.
        if (dLength >= dTolCoinc) {
            for (AX_ELEMENT* pzLoop : st_LoopsOf(pzFace)) {
                // The count starts at 0 for each loop, and one counted crossing is enough to
                // refuse the line.
                st_CrossingContext zContext{{adTol[0], adTol[1], adTol[2]}, dTolCoinc, 0};
                if (ax_CalculateUVIntersectionInLoop(adTol, adUvTol, zUvLine.p, pzLoop, st_OnFoundIntersection,
                                                     &zContext) != 0)
                    AX_RAISE("ax_CalculateUVIntersectionInLoop");
                if (zContext.nCrossing > 0)
                    return 0;
            }
        }
        *pbConnected = true;
        *ppzCurve = std::move(pz3D);
        *pdLength = dLength;
        return 0;
    });
}

// Adds a node for each shell vertex nearer than dLimit to at least one of the points. The straight
// distance is never longer than a way along the surface, so a vertex left out here could not lie
// on a route within the limit. With a limit of 10, distances 4 and 12 keep the vertex, 11 and 12
// do not.
int st_CollectNearVtxInShell(AX_ELEMENT* pzShell, const double adPoint0[3], const double adPoint1[3], double dLimit,
                             RoughNodes* pvNode, VertexNodeIndex* pmapVertex)
{
    return KXU_GUARD_RC("st_CollectNearVtxInShell", RC_EXCEPTION, [&] {
        AX_CHECK(pvNode != 0 && pmapVertex != 0);
        // A vertex usually turns up in several loops and faces; the set leaves it one node.
        st_ElementIdSet setVertex;
        const std::vector<AX_ELEMENT*> vFace = st_Collect(
            "ax_GetShellAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetShellAllFace(pzShell, pn, papz); });
        for (AX_ELEMENT* pzFace : vFace)
            for (AX_ELEMENT* pzLoop : st_LoopsOf(pzFace))
                for (AX_ELEMENT* pzVertex : st_VerticesOf(pzLoop)) {
                    double adP[3] = {0, 0, 0};
                    if (ax_GetVertexGeometry(pzVertex, adP) != 0)
                        AX_RAISE("ax_GetVertexGeometry");
                    if (dLimit > st_Dist(adP, adPoint0) || dLimit > st_Dist(adP, adPoint1))
                        setVertex.insert(pzVertex);
                }
        for (AX_ELEMENT* pzVertex : setVertex) {
            RoughNode z;
            z.iKind = ROUGH_NODE_VERTEX;
            z.pzElement = pzVertex;
            (*pmapVertex)[pzVertex] = static_cast<int>(pvNode->size());
            // The map has just stored size() as the index, so the push must follow directly. With
            // the two point nodes already in place, the first vertex gets index 2.
            pvNode->push_back(z);
        }
        return 0;
    });
}

// Adds the edges of both faces as nodes, keyed by edge and side. An edge common to the two faces
// gets two nodes, one for each point, and so does each kept edge when both faces are the same. No
// distance is tested here; the limit comes in when the links are built.
int st_CollectNearEdgeInFace(AX_ELEMENT* const apzFace[2], RoughNodes* pvNode, EdgeNodeIndex* pmapEdge)
{
    return KXU_GUARD_RC("st_CollectNearEdgeInFace", RC_EXCEPTION, [&] {
        AX_CHECK(pvNode != 0 && pmapEdge != 0);
        for (int i = 0; i < 2; ++i)
            for (AX_ELEMENT* pzEdge : st_EdgesOf(apzFace[i])) {
                AX_ELEMENT* pzCurve = nullptr;
                int iDegen = 0;
                if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                    AX_RAISE("ax_GetCurveDegenFlag");
                // An edge flagged as degenerate gets no node, which also keeps it out of the link
                // building, since that looks edges up in this map. The count test catches an edge
                // listed twice for one face.
                if (iDegen == 1 || pmapEdge->count({pzEdge, i}) != 0)
                    continue;
                RoughNode z;
                z.iKind = ROUGH_NODE_EDGE;
                z.pzElement = pzEdge;
                z.iFaceIndex = i;
                (*pmapEdge)[{pzEdge, i}] = static_cast<int>(pvNode->size());
                pvNode->push_back(z);
            }
        return 0;
    });
}

// Links one of the two points to the vertices and then to the edges of its face. The vertices come
// first because finding the point on a vertex changes how the edges are treated. A failed
// projection or connecting curve is cleared and costs only that link, whereas failed reads of edge
// geometry, curve ends or edge vertices end the call.
int st_BuildFacePnt2NodeLink(const double adTol[3], double dTolCoinc, AX_ELEMENT* pzFace, const double adPoint[3],
                             const double adUv[2], double dLimit, const VertexNodeIndex& mapVertex,
                             const EdgeNodeIndex& mapEdge, RoughLinkTable* pzTable, int iPoint)
{
    static const char* const acName = "st_BuildFacePnt2NodeLink";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        AX_CHECK(pzTable != 0 && (iPoint == 0 || iPoint == 1));
        // References into the table, so links are stored and erased in place.
        RoughLinkMap& mapVertexLink = pzTable->amapVertexLink[iPoint];
        RoughLinkMap& mapEdgeLink = pzTable->amapEdgeLink[iPoint];
        AX_ELEMENT* pzOnVertex = nullptr;
        AX_ELEMENT* pzOnEdge = nullptr;

        st_ElementIdSet setDone;
        for (AX_ELEMENT* pzLoop : st_LoopsOf(pzFace))
            for (AX_ELEMENT* pzVertex : st_VerticesOf(pzLoop)) {
                // Skips vertices that were too far from both points to become nodes, and those
                // already handled through another loop or an earlier visit.
                if (mapVertex.count(pzVertex) == 0 || !setDone.insert(pzVertex).second)
                    continue;
                double adVertexUv[2] = {0, 0};
                double dGap = 0.0;
                if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adVertexUv) != 0) {
                    ax_ErrorClear(acName, 0, "ax_GetVertexSurfGap2", __FILE__, __LINE__);
                    continue;
                }
                RoughLink z;
                bool bConnected = false;
                if (st_CreateConnectingCurveOnFace(adTol, dTolCoinc, pzFace, adUv, adVertexUv, dLimit, &bConnected,
                                                   &z.pzCurve, &z.dLength) != 0) {
                    ax_ErrorClear(acName, 0, "st_CreateConnectingCurveOnFace", __FILE__, __LINE__);
                    continue;
                }
                if (!bConnected)
                    continue;
                // If several vertices are this close, the last one visited is kept.
                if (z.dLength < dTolCoinc)
                    pzOnVertex = pzVertex;
                mapVertexLink[pzVertex] = std::move(z);
            }

        NF_SURFACE* pzSurface = st_SurfaceOf(pzFace);
        for (AX_ELEMENT* pzEdge : st_EdgesOf(pzFace)) {
            // The side is part of the key, so only the nodes made for this point's face are
            // matched.
            if (mapEdge.count({pzEdge, iPoint}) == 0)
                continue;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double t = 0.0, adNear[3] = {0, 0, 0};
            // Finds the place on the edge nearest to the point in space; the link then aims there,
            // with t as the parameter on the edge's curve.
            if (ax_cvprp0(adTol, adTol[2], pzCurve, adPoint, &t, adNear, nullptr) != 0) {
                ax_ErrorClear(acName, 0, "ax_cvprp0", __FILE__, __LINE__);
                continue;
            }
            // Near an end, the vertex links cover the way.
            double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
            if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            if (st_Dist(adNear, adStart) < dTolCoinc || st_Dist(adNear, adEnd) < dTolCoinc)
                continue;
            double adNearUv[2] = {adUv[0], adUv[1]};
            if (gm_SfPrp1(pzSurface, adNear, adUv[0], adUv[1], nullptr, &adNearUv[0], &adNearUv[1], nullptr,
                          nullptr) != 0) {
                ax_ErrorClear(acName, 0, "gm_SfPrp1", __FILE__, __LINE__);
                continue;
            }
            RoughLink z;
            bool bConnected = false;
            if (st_CreateConnectingCurveOnFace(adTol, dTolCoinc, pzFace, adUv, adNearUv, dLimit, &bConnected,
                                               &z.pzCurve, &z.dLength) != 0) {
                ax_ErrorClear(acName, 0, "st_CreateConnectingCurveOnFace", __FILE__, __LINE__);
                continue;
            }
            if (!bConnected)
                continue;
            // Kept with the link, since later stages need to know where on the edge it lands.
            z.dParam = t;
            // A vertex takes precedence: at a corner the point also touches the adjoining edges,
            // and the clean-up below must start from the vertex.
            if (pzOnVertex == nullptr && z.dLength < dTolCoinc)
                pzOnEdge = pzEdge;
            mapEdgeLink[pzEdge] = std::move(z);
        }

        // A point on a vertex or an edge leaves the way along its edges to
        // the neighbour relations of the graph.
        if (pzOnVertex != nullptr) {
            st_EraseVertexAndEdgesAround(pzOnVertex, &mapVertexLink, &mapEdgeLink);
        } else if (pzOnEdge != nullptr) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzOnEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // A point inside an edge reaches both ends through that edge's node. Erasing an end
            // that has no link changes nothing.
            mapVertexLink.erase(pzStart);
            mapVertexLink.erase(pzEnd);
        }
        return 0;
    });
}

// Tries to join the two points directly inside one face. A failure here is cleared and still
// returns 0, because a route through vertices or edges may exist; bDirectLink then keeps its
// value.
int st_BuildPnt2PntLink(const double adTol[3], double dTolCoinc, AX_ELEMENT* pzFace, const double adUv0[2],
                        const double adUv1[2], double dLimit, RoughLinkTable* pzTable)
{
    static const char* const acName = "st_BuildPnt2PntLink";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        AX_CHECK(pzTable != 0);
        bool bConnected = false;
        RoughCurvePtr pzCurve;
        double dLength = -1.0;
        if (st_CreateConnectingCurveOnFace(adTol, dTolCoinc, pzFace, adUv0, adUv1, dLimit, &bConnected, &pzCurve,
                                           &dLength) != 0) {
            ax_ErrorClear(acName, 0, "st_CreateConnectingCurveOnFace", __FILE__, __LINE__);
            return 0;
        }
        // The flag, curve and length are set together, so a table with the flag raised here also
        // holds the curve.
        if (bConnected && pzCurve != nullptr) {
            pzTable->bDirectLink = true;
            pzTable->pzDirectCurve = std::move(pzCurve);
            pzTable->dDirectLength = dLength;
        }
        return 0;
    });
}

} // namespace vuq_shell_path

using namespace vuq_shell_path;

// Returns 0 with *pbConnectable 0 when the faces are not on one shell or no route fits the limit,
// so callers must read the flag as well as the code. The three vectors are handed only to the path
// read-out at the end; in both of those cases they are left as passed in.
int ax_CreateGeodesicCurveOnShellRough(AX_ELEMENT* pzStartFace, const double adStartUv[2], AX_ELEMENT* pzTargetFace,
                                       const double adTargetUv[2], double dLimit, int* pbConnectable,
                                       std::vector<AX_ELEMENT*>* pvEdge, std::vector<AX_ELEMENT*>* pvFace,
                                       std::vector<EdgeIntersectionData>* pvIntData)
{
    return KXU_GUARD_RC("st_CreateGeodesicCurveOnShellRough", RC_EXCEPTION, [&] {
        AX_CHECK(pbConnectable != 0);
        *pbConnectable = 0;
        AX_CHECK(pvEdge != 0 && pvFace != 0 && pvIntData != 0);
        AX_CHECK(adStartUv != 0 && adTargetUv != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The code of the next call is not tested: 0.01 remains in force if the call leaves the
        // value alone. It serves as the coincidence distance throughout.
        double dTol0 = 0.01;
        ax_GetTolByIndex(0, &dTol0);

        if (!st_CheckFacesOnSameShell(pzStartFace, pzTargetFace))
            return 0;
        // The start face alone is enough to find the shell, because the test above has already
        // ruled out faces on different shells.
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzStartFace, &pzTFace) != 0 || pzTFace == nullptr)
            AX_RAISE("ax_GetFaceFirstTFace");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr)
            AX_RAISE("ax_GetTFaceShell");
        AX_ELEMENT* const apzFace[2] = {pzStartFace, pzTargetFace};
        const double aadUv[2][2] = {{adStartUv[0], adStartUv[1]}, {adTargetUv[0], adTargetUv[1]}};
        double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
        // The points are needed in space as well, for the distances to vertices and the
        // projections onto edges.
        for (int i = 0; i < 2; ++i)
            if (ax_sfvect(adTol, 0, aadUv[i][0], aadUv[i][1], st_SurfaceOf(apzFace[i]), aadPoint[i], nullptr,
                          nullptr) != 0)
                AX_RAISE("ax_sfvect");

        // The two points must take places 0 and 1 before the collectors append anything: their
        // kind equals their index, and ROUGH_NODE_END is used as an index below.
        RoughNodes vNode(2);
        for (int i = 0; i < 2; ++i) {
            vNode[static_cast<size_t>(i)].iKind = i;
            vNode[static_cast<size_t>(i)].pzElement = apzFace[i];
        }
        VertexNodeIndex mapVertex;
        EdgeNodeIndex mapEdge;
        // Both collections have to be complete before linking, which skips elements that have no
        // node.
        if (st_CollectNearVtxInShell(pzShell, aadPoint[0], aadPoint[1], dLimit, &vNode, &mapVertex) != 0)
            AX_RAISE("st_CollectNearVtxInShell");
        if (st_CollectNearEdgeInFace(apzFace, &vNode, &mapEdge) != 0)
            AX_RAISE("st_CollectNearEdgeInFace");

        RoughLinkTable zTable;
        // One index stands for the face, the point, its parameters and its side of the table, with
        // 0 the start and 1 the target.
        for (int i = 0; i < 2; ++i)
            if (st_BuildFacePnt2NodeLink(adTol, dTol0, apzFace[i], aadPoint[i], aadUv[i], dLimit, mapVertex, mapEdge,
                                         &zTable, i) != 0)
                AX_RAISE("st_BuildFacePnt2NodeLink");
        // Only points on the same face can be joined directly; otherwise the route has to pass a
        // vertex or an edge.
        if (pzStartFace == pzTargetFace &&
            st_BuildPnt2PntLink(adTol, dTol0, pzStartFace, aadUv[0], aadUv[1], dLimit, &zTable) != 0)
            AX_RAISE("st_BuildPnt2PntLink");
        // Works on the table of both points, so it has to wait until the loop has filled both
        // sides.
        if (st_RefineCommonEdgeLinkPosition(adTol, dTol0, apzFace, aadUv, dLimit, &zTable) != 0)
            AX_RAISE("st_RefineCommonEdgeLinkPosition");

        // The search leaves its marks and distances in vNode, which the test below and the path
        // read-out then use.
        if (st_SearchRoughRoute(vNode, mapVertex, mapEdge, zTable) != 0)
            AX_RAISE("st_GetNeighborNode");
        const RoughNode& zEnd = vNode[ROUGH_NODE_END];
        // The links were each held to dLimit on their own, so the sum needs its own test. With a
        // limit of 10, links of 6 and 7 pass singly, but the route of 13 is refused.
        if (!zEnd.bVisited || zEnd.dDistance > dLimit)
            return 0;
        // The flag is raised only after the path has been read, so a failure here leaves it at 0.
        if (st_GetShortestPath(vNode, zTable, pvEdge, pvFace, pvIntData) != 0)
            AX_RAISE("st_GetShortestPath");
        *pbConnectable = 1;
        return 0;
    });
}
