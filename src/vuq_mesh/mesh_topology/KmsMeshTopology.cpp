/*
 * Links the triangles of separate face meshes into one topology and finds the mesh points where
 * the surrounding triangle angles add up to more than a flat surface allows. AddOneFaceMesh pairs
 * the triangles within a face and puts the unpaired edges on a shared boundary list, from which
 * MergeBoundary joins edges of different faces by their middle points. GetAdjacentPolygon drives
 * both on demand, loading a neighbouring face only when a walk reaches an edge still open.
 * CalcSaddleInfo walks around a vertex that way, then passes the result to the same vertex in the
 * other triangles, so a face must be added before its points are asked about.
 */
#include "vuq_mesh/mesh_topology/KmsMeshTopology.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"

#include "mox_utility/base/KxuGuard.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace vuq {

namespace {

// The two angle limits of CalculateInfo: a full turn for a closed ring of triangles, half a turn
// for an open fan.
const double ST_TWO_PI = 2.0 * 3.141592653589793238462643383279;
const double ST_PI = 3.141592653589793238462643383279;

void st_GetMeshPoint(const AX_MESH* pzMesh, int32_t i, double adXyz[3])
{
    if (ax_GetMeshPoint(pzMesh, i, adXyz, nullptr, nullptr) != 0)
        AX_RAISE("ax_GetMeshPoint");
}

// Read anew at each call and not cached, so callers with a loop fetch it once before the loop.
double st_ZeroTolerance()
{
    double d = 0.0;
    if (ax_GetTolByIndex(1, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The faces next to the polygon edge's B-rep edge other than its own: the
// faces of every B-rep edge at or around the own face that passes within
// the mesh tolerance of both ends of the polygon edge, by element id.
std::vector<AX_ELEMENT*> st_GetAdjacentFace(const TPolygonEdge* pzPolyEdge)
{
    // Works in three steps: gather candidate B-rep edges, collect for each end of the polygon edge
    // the faces whose edges pass near it, then keep the faces found at both ends. The polygon edge
    // must already have its first polygon, which supplies the own face.
    return KXU_GUARD("st_GetAdjacentFace", [&] {
        AX_CHECK(pzPolyEdge != 0);
        AX_CHECK(pzPolyEdge->apzPolygon[0] != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adMeshTol[2] = {0, 0};
        if (ax_GetMeshTol(pzPolyEdge->pzMesh, adMeshTol) != 0)
            AX_RAISE("ax_GetMeshTol");
        AX_ELEMENT* pzFace = pzPolyEdge->apzPolygon[0]->pzFace;
        std::vector<AX_ELEMENT*> vzEdge = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** ppz) {
            return ax_CollectAllEdgeInFace(pzFace, pn, ppz);
        });
        std::vector<AX_ELEMENT*> vzVertex = st_Collect("ax_CollectVerticesFromEdges", [&](int* pn, AX_ELEMENT*** ppz) {
            return ax_CollectVerticesFromEdges(static_cast<int>(vzEdge.size()), vzEdge.data(), pn, ppz);
        });
        // Ordered by element id and not by address, so the edges are visited in an order that does
        // not depend on memory layout, and an edge met from several vertices is tested once.
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> setEdge(vzEdge.begin(), vzEdge.end());
        for (AX_ELEMENT* pzVertex : vzVertex) {
            if (pzVertex == nullptr)
                continue;
            // Adds the edges that merely touch the face at a vertex. The face's own edges alone
            // would miss a neighbour that borders it only near a corner.
            for (AX_ELEMENT* pz : st_Collect("ax_GetVertexAllEdge", [&](int*pn, AX_ELEMENT***ppz) {
                     return ax_GetVertexAllEdge(pzVertex, pn, ppz);
                 }))
                setEdge.insert(pz);
        }
        double aadEnd[2][3];
        GetTerminalCod(pzPolyEdge, aadEnd[0], aadEnd[1]);
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> asetFace[2];
        for (AX_ELEMENT* pzEdge : setEdge) {
            NW_CURVE* pzCurve = nullptr;
            // A candidate edge without a curve ends the whole search with an error; it is not
            // skipped.
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            const std::vector<AX_ELEMENT*> vzFace = st_Collect(
                "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetEdgeAllFace(pzEdge, pn, ppz); });
            // The ends are tested one by one because they may lie near different B-rep edges. The
            // perpendicular foot on the curve gives the distance, and the first mesh tolerance is
            // the limit, with a distance equal to it still accepted.
            for (int l = 0; l < 2; ++l) {
                double dParam = 0.0, dDist = 0.0, adFoot[3];
                if (ax_cvprp0(adTol, adTol[2], pzCurve, aadEnd[l], &dParam, adFoot, &dDist) != 0)
                    AX_RAISE("ax_cvprp0");
                if (dDist <= adMeshTol[0])
                    asetFace[l].insert(vzFace.begin(), vzFace.end());
            }
        }
        // The own face borders its own edges and would otherwise turn up as its own neighbour.
        asetFace[0].erase(pzFace);
        asetFace[1].erase(pzFace);
        std::vector<AX_ELEMENT*> vzResult;
        // Both sets are sorted by the comparator passed here, which set_intersection requires.
        // With G and H left at one end and G and K at the other, only G is returned; the result
        // may also be empty or hold several faces.
        std::set_intersection(asetFace[0].begin(), asetFace[0].end(), asetFace[1].begin(), asetFace[1].end(),
                              std::back_inserter(vzResult), KelCompareIdElementPtr());
        return vzResult;
    });
}

// The corner angle of a polygon at the saddle vertex and that vertex's
// index in the polygon: in the start polygon the vertex of node iVtx, in
// any other the first within tol of the record's coordinates (which the
// start polygon, visited first, stores).
double st_CalcPolygonAngleAroundSaddleVertex(double dTol, const KmsMeshTopology* pzTopology,
                                             const TPolygon* pzStartPolygon, int32_t iVtx, const TPolygon* pzPolygon,
                                             KmsMeshTopologyWithSaddleInfo::SaddleInfo* pzInfo, int* piSaddleVtx)
{
    return KXU_GUARD("st_CalcPolygonAngleAroundSaddleVertex", [&] {
        int32_t aiNode[3];
        pzTopology->GetPolygonNodeIdx(*pzPolygon, aiNode);
        const AX_MESH* pzMesh = pzPolygon->GetMesh();
        double aadPoint[3][3];
        for (int k = 0; k < 3; ++k)
            st_GetMeshPoint(pzMesh, aiNode[k], aadPoint[k]);
        // Node numbers belong to one face mesh, so they identify the vertex only in the start
        // polygon. Polygons of other faces can be matched by position alone.
        const bool bStart = pzPolygon->IsSame(*pzStartPolygon);
        int iSaddleVtx = -1;
        for (int k = 0; k < 3 && iSaddleVtx < 0; ++k)
            if (bStart ? aiNode[k] == iVtx : st_Distance(aadPoint[k], pzInfo->adCoord) < dTol)
                iSaddleVtx = k;
        // Fails when iVtx is not a node of the start polygon, or when a polygon reached by the
        // walk has no corner within dTol of the saddle.
        AX_CHECK(iSaddleVtx >= 0);
        const double* adV = aadPoint[iSaddleVtx];
        // Must happen on the first visit, since the search above compares every later polygon with
        // these coordinates.
        if (bStart)
            std::copy(adV, adV + 3, pzInfo->adCoord);
        // The two sides leaving the saddle vertex, towards the next and the next but one corner.
        // For corner 2 these end at corners 0 and 1.
        double adA[3], adB[3];
        for (int c = 0; c < 3; ++c) {
            adA[c] = aadPoint[(iSaddleVtx + 1) % 3][c] - adV[c];
            adB[c] = aadPoint[(iSaddleVtx + 2) % 3][c] - adV[c];
        }
        double dAngle = 0.0;
        if (hxVecRad(dTol, adA, adB, &dAngle) != 0)
            AX_RAISE("hxVecRad");
        *piSaddleVtx = iSaddleVtx;
        return dAngle;
    });
}

// The local index of the polygon's vertex at the saddle: node iVtx in the
// start polygon, otherwise the first vertex within tol of adCoord.
int st_FindSaddleVertex(double dTol, const KmsMeshTopology* pzTopology, const TPolygon* pzStart, int32_t iVtx,
                        const TPolygon* pzPolygon, const double adCoord[3], int32_t aiNode[3])
{
    // The node numbers are handed back as well, because the caller needs aiNode at the returned
    // index to find the saddle slot of that point.
    pzTopology->GetPolygonNodeIdx(*pzPolygon, aiNode);
    const bool bStart = pzPolygon->IsSame(*pzStart);
    // The mesh is fetched only where coordinates are compared; for the start polygon adCoord is
    // not read and may still be unset.
    const AX_MESH* pzMesh = bStart ? nullptr : pzPolygon->GetMesh();
    int iSaddleVtx = -1;
    for (int k = 0; k < 3 && iSaddleVtx < 0; ++k) {
        if (bStart) {
            if (aiNode[k] == iVtx)
                iSaddleVtx = k;
        } else {
            double ad[3];
            st_GetMeshPoint(pzMesh, aiNode[k], ad);
            if (st_Distance(ad, adCoord) < dTol)
                iSaddleVtx = k;
        }
    }
    AX_CHECK(iSaddleVtx >= 0);
    return iSaddleVtx;
}

}  // namespace

// Asks the face for its mesh at each call, so the polygon itself stores no mesh pointer.
AX_MESH* Polygon::GetMesh() const
{
    return KXU_GUARD("Polygon::GetMesh", [&] {
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            AX_RAISE("ax_GetFaceMesh");
        return pzMesh;
    });
}

// Either output may be null when only one end is wanted. The nodes may stand for several merged
// points, but only points with equal coordinates are merged within a face, so the position is
// right for all of them.
void GetTerminalCod(const TPolygonEdge* pzEdge, double adStart[3], double adEnd[3])
{
    KXU_GUARD("GetTerminalCod", [&] {
        AX_CHECK(pzEdge != 0);
        if (adStart != nullptr)
            st_GetMeshPoint(pzEdge->pzMesh, pzEdge->aiNode[0], adStart);
        if (adEnd != nullptr)
            st_GetMeshPoint(pzEdge->pzMesh, pzEdge->aiNode[1], adEnd);
    });
}

// Here iVtx is the corner 0 to 2 within the polygon, not a node number. The mesh's own point index
// is used without the node map, which gives the same position because merged points coincide.
void GetVtxCod(const Polygon& zPolygon, int iVtx, double adPoint[3])
{
    KXU_GUARD("GetVtxCod", [&] {
        AX_CHECK(iVtx >= 0 && iVtx < 3);
        const AX_MESH* pzMesh = zPolygon.GetMesh();
        int32_t aiTri[3];
        if (ax_GetMeshPolygon(pzMesh, zPolygon.iPolygon, aiTri) != 0)
            AX_RAISE("ax_GetMeshPolygon");
        st_GetMeshPoint(pzMesh, aiTri[iVtx], adPoint);
    });
}

// ---- TPolygonEdgePtr2 ----

TPolygonEdgePtr2::TPolygonEdgePtr2(TPolygonEdge* pz) : pzEdge(pz)
{
    // The middle point is computed once here and kept, so sorting and comparing entries need no
    // further mesh reads.
    CalcMiddlePnt(pz, adMiddle);
}

// The middle point does not depend on the direction of the edge: one running from (0,0,0) to
// (2,0,0) and its reverse both give (1,0,0). This lets the boundary edges of two faces be matched
// although they run opposite ways.
void TPolygonEdgePtr2::CalcMiddlePnt(const TPolygonEdge* pzEdge, double adMiddle[3])
{
    KXU_GUARD("TPolygonEdgePtr2::CalcMiddlePnt", [&] {
        double a[3], b[3];
        GetTerminalCod(pzEdge, a, b);
        for (int c = 0; c < 3; ++c)
            adMiddle[c] = (a[c] + b[c]) / 2.0;
    });
}

bool TPolygonEdgePtr2::operator<(const TPolygonEdgePtr2& z) const
{
    // Compares x, then y, then z exactly, without tolerance, which keeps this a strict ordering
    // fit for sorting. Two entries that count as equal below can therefore still be ordered and be
    // apart in the list.
    return std::lexicographical_compare(adMiddle, adMiddle + 3, z.adMiddle, z.adMiddle + 3);
}

bool TPolygonEdgePtr2::operator==(const TPolygonEdgePtr2& z) const
{
    return KXU_GUARD("TPolygonEdgePtr2::operator ==",
                     [&] { return st_Distance(adMiddle, z.adMiddle) < st_ZeroTolerance(); });
}

// ---- KmsMeshTopology ----

KmsMeshTopology::KmsMeshTopology() = default;

// Creates the mesh of the current body but records no face; faces enter through AddOneFaceMesh,
// directly or while GetAdjacentPolygon searches.
KmsMeshTopology::KmsMeshTopology(const double adMeshTol[2])
{
    KXU_GUARD("KmsMeshTopology::KmsMeshTopology", [&] {
        AX_CHECK(adMeshTol != 0);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetCurrentBody");
        if (ax_CreateMeshForBody(adMeshTol, reinterpret_cast<AX_ELEMENT*>(pzBody)) != 0)
            AX_RAISE("ax_CreateMeshForBody");
    });
}

// The records are owned through unique pointers: nothing here can throw.
KmsMeshTopology::~KmsMeshTopology() = default;

// Returns -1 for a face not yet added. The index is the position of the face in all the per-face
// tables.
int32_t KmsMeshTopology::GetFaceIndex(AX_ELEMENT* pzFace) const
{
    const auto it = m_mapFaceIndex.find(pzFace);
    return it == m_mapFaceIndex.end() ? -1 : it->second;
}

// Gives null for a face not yet added and for a polygon index outside its mesh.
TPolygon* KmsMeshTopology::GetPolygonTPolygon(const Polygon& zPolygon) const
{
    const int32_t f = GetFaceIndex(zPolygon.pzFace);
    if (f < 0)
        return nullptr;
    const auto& v = m_vvpzPolygon[static_cast<size_t>(f)];
    if (zPolygon.iPolygon < 0 || static_cast<size_t>(zPolygon.iPolygon) >= v.size())
        return nullptr;
    return v[static_cast<size_t>(zPolygon.iPolygon)].get();
}

// Fills in node numbers after merging, so corners joined by a side of no length get the same
// number. If points 4 and 9 form a group led by 4, both come back as 4. For a face not yet added
// the mesh's own indices are returned.
void KmsMeshTopology::GetPolygonNodeIdx(const Polygon& zPolygon, int32_t aiNode[3]) const
{
    const AX_MESH* pzMesh = zPolygon.GetMesh();
    if (ax_GetMeshPolygon(pzMesh, zPolygon.iPolygon, aiNode) != 0)
        AX_RAISE("ax_GetMeshPolygon");
    const int32_t f = GetFaceIndex(zPolygon.pzFace);
    if (f < 0)
        return;
    const std::vector<int32_t>& vMap = m_vviNodeMap[static_cast<size_t>(f)];
    // An empty map means that no points of this face were merged and each index stands for itself.
    if (vMap.empty())
        return;
    for (int k = 0; k < 3; ++k) {
        AX_CHECK(aiNode[k] >= 0 && static_cast<size_t>(aiNode[k]) < vMap.size());
        aiNode[k] = vMap[static_cast<size_t>(aiNode[k])];
    }
}

void KmsMeshTopology::AddOneFaceMesh(AX_ELEMENT* pzFace)
{
    KXU_GUARD("KmsMeshTopology::AddOneFaceMesh", [&] {
        // Adding a face twice is harmless: the second call changes nothing, so callers need not
        // check first.
        if (m_mapFaceIndex.count(pzFace) != 0)
            return;
        // The mesh is read before the face is recorded, so that a face
        // that cannot be added leaves no half-made entry behind.
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            AX_RAISE("ax_GetFaceMesh");
        AX_CHECK(pzMesh != 0);
        int nPoint = 0, nPoly = 0;
        if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
            AX_RAISE("ax_GetMeshNumPnt");
        if (ax_GetMeshNumPoly(pzMesh, &nPoly) != 0)
            AX_RAISE("ax_GetMeshNumPoly");
        AX_CHECK(nPoint >= 0 && nPoly >= 0);
        std::vector<std::array<int32_t, 3>> vTri(static_cast<size_t>(nPoly));
        for (int i = 0; i < nPoly; ++i) {
            if (ax_GetMeshPolygon(pzMesh, i, vTri[static_cast<size_t>(i)].data()) != 0)
                AX_RAISE("ax_GetMeshPolygon");
            // These indices are used below to address the point and node tables without another
            // check.
            for (int32_t k : vTri[static_cast<size_t>(i)])
                AX_CHECK(k >= 0 && k < nPoint);
        }
        std::vector<std::array<double, 3>> vPoint(static_cast<size_t>(nPoint));
        for (int i = 0; i < nPoint; ++i)
            st_GetMeshPoint(pzMesh, i, vPoint[static_cast<size_t>(i)].data());

        const int32_t f = static_cast<int32_t>(m_vvpzPolygon.size());
        m_mapFaceIndex[pzFace] = f;
        m_vvpzPolygon.emplace_back();
        m_vvpzEdge.emplace_back();
        m_vviNodeMap.emplace_back();
        // These references stay valid to the end because no further face is appended to the outer
        // tables in this call.
        std::vector<std::unique_ptr<TPolygon>>& vPoly = m_vvpzPolygon.back();
        std::vector<std::unique_ptr<TPolygonEdge>>& vEdge = m_vvpzEdge.back();
        std::vector<int32_t>& vMap = m_vviNodeMap.back();

        // Points joined by a polygon side of no length are one node.
        KtpDisjointSet zSet(nPoint);
        for (const auto& t : vTri)
            for (int k = 0; k < 3; ++k) {
                const auto& a = vPoint[static_cast<size_t>(t[k])];
                const auto& b = vPoint[static_cast<size_t>(t[(k + 1) % 3])];
                // Exact equality is meant; points that are merely close stay separate nodes.
                if (a == b)
                    zSet.Unite(t[k], t[(k + 1) % 3]);
            }
        std::vector<std::vector<int>> vvGroup;
        zSet.GetGroups(vvGroup);
        // Each point maps to the first member of its group. A point in no group would keep -1, so
        // the groups must cover single points too.
        vMap.assign(static_cast<size_t>(nPoint), -1);
        for (const std::vector<int>& vGroup : vvGroup)
            for (int i : vGroup)
                vMap[static_cast<size_t>(i)] = vGroup.front();

        // Holds the edges that have one polygon so far, keyed by the smaller and the larger node
        // so that both directions meet. Triangles (0,1,2) and (2,1,3) share key (1,2): the second
        // one completes that record, leaving five edges in all, four of them still open.
        std::map<std::pair<int32_t, int32_t>, TPolygonEdge*> mapOpen;
        for (int i = 0; i < nPoly; ++i) {
            // The record is made even for a triangle that collapses below, so that its position in
            // the table stays equal to its mesh index. The heap allocation keeps its address fixed
            // while the table grows.
            vPoly.push_back(std::make_unique<TPolygon>());
            TPolygon* pzPoly = vPoly.back().get();
            pzPoly->pzFace = pzFace;
            pzPoly->iPolygon = i;
            int32_t n[3];
            for (int k = 0; k < 3; ++k)
                n[k] = vMap[static_cast<size_t>(vTri[static_cast<size_t>(i)][k])];
            // A triangle with two corners on one node has no area and gets no edges, so no walk
            // can enter or leave it.
            if (n[0] == n[1] || n[1] == n[2] || n[2] == n[0])
                continue;
            for (int k = 0; k < 3; ++k) {
                // Edge k lies opposite corner k. The walks around a vertex rely on this: the two
                // edges meeting at corner h are (h+1)%3 and (h+2)%3.
                const int32_t a = n[(k + 1) % 3], b = n[(k + 2) % 3];
                const std::pair<int32_t, int32_t> key(std::min(a, b), std::max(a, b));
                const auto it = mapOpen.find(key);
                if (it != mapOpen.end()) {
                    TPolygonEdge* pzEdge = it->second;
                    pzEdge->apzPolygon[1] = pzPoly;
                    pzEdge->aiOppositeNode[1] = n[k];
                    pzPoly->apzEdge[k] = pzEdge;
                    // An edge holds two polygons at most. Once complete it leaves the map, so a
                    // third triangle on the same two nodes starts a new record.
                    mapOpen.erase(it);
                } else {
                    vEdge.push_back(std::make_unique<TPolygonEdge>());
                    TPolygonEdge* pzEdge = vEdge.back().get();
                    pzEdge->pzMesh = pzMesh;
                    pzEdge->aiNode[0] = a;
                    pzEdge->aiNode[1] = b;
                    pzEdge->apzPolygon[0] = pzPoly;
                    pzEdge->aiOppositeNode[0] = n[k];
                    pzPoly->apzEdge[k] = pzEdge;
                    mapOpen[key] = pzEdge;
                }
            }
        }
        // What is still open lies on the rim of this face mesh and waits for a partner, normally
        // from another face.
        for (const auto& z : mapOpen)
            m_lstBoundaryEdge.emplace_back(z.second);
        // The new entries were appended at the end, so the list must be sorted again before the
        // next merge.
        if (!mapOpen.empty())
            m_bBoundarySorted = false;
        // As many groups as points means nothing was merged; the map is emptied, which
        // GetPolygonNodeIdx reads as no renumbering.
        if (vvGroup.size() == static_cast<size_t>(nPoint))
            vMap.clear();
    });
}

// The list is sorted by x first, so the partner of an entry lies among the
// entries after it whose middle points are within the zero tolerance in x;
// other entries with x in that window but smaller y or z may sort between
// the two, so every one of them is tried, not only the next.
void KmsMeshTopology::MergeBoundary()
{
    KXU_GUARD("KmsMeshTopology::MergeBoundary", [&] {
        // Removing entries keeps the order, so sorting is needed only after a face has added some.
        if (!m_bBoundarySorted) {
            m_lstBoundaryEdge.sort();  // a stable merge sort
            m_bBoundarySorted = true;
        }
        const double dTol = st_ZeroTolerance();
        auto r = m_lstBoundaryEdge.begin();
        while (r != m_lstBoundaryEdge.end()) {
            TPolygonEdge* pzR = r->pzEdge;
            double aR[3], bR[3];
            GetTerminalCod(pzR, aR, bR);
            auto q = m_lstBoundaryEdge.end();
            for (auto it = std::next(r); it != m_lstBoundaryEdge.end() && it->adMiddle[0] - r->adMiddle[0] < dTol;
                 ++it) {
                // The x window only limits the search; the full distance between the middle points
                // decides.
                if (!(*it == *r))
                    continue;
                double aQ[3], bQ[3];
                GetTerminalCod(it->pzEdge, aQ, bQ);
                double dDot = 0.0;
                for (int c = 0; c < 3; ++c)
                    dDot += (bR[c] - aR[c]) * (bQ[c] - aQ[c]);
                // Neighbouring triangles with the same orientation run along their common side in
                // opposite directions, so a partner must give a dot product of zero or less. Edge
                // (0,0,0) to (2,0,0) against its reverse gives -4 and matches; against a copy
                // running the same way it gives 4 and is passed over.
                if (dDot <= 0.0) {
                    q = it;
                    break;
                }
            }
            // An edge without a partner stays in the list and is tried again when further faces
            // have been added.
            if (q == m_lstBoundaryEdge.end()) {
                ++r;
                continue;
            }
            TPolygonEdge* pzQ = q->pzEdge;
            // Both records remain, one for each face, and each takes the other's polygon as its
            // second. The opposite node copied along is numbered in the other face's mesh, not in
            // that of the record.
            pzR->apzPolygon[1] = pzQ->apzPolygon[0];
            pzR->aiOppositeNode[1] = pzQ->aiOppositeNode[0];
            pzQ->apzPolygon[1] = pzR->apzPolygon[0];
            pzQ->aiOppositeNode[1] = pzR->aiOppositeNode[0];
            // The partner goes first. Were r erased first, the iterator returned could be q itself
            // and would dangle after q's removal.
            m_lstBoundaryEdge.erase(q);
            r = m_lstBoundaryEdge.erase(r);
        }
    });
}

// Returns the polygon across the edge, loading the meshes of neighbouring faces when the edge is
// still open. Null means there is none, and that answer is stored on the edge.
TPolygon* KmsMeshTopology::GetAdjacentPolygon(TPolygon* pzPolygon, TPolygonEdge* pzPolyEdge)
{
    return KXU_GUARD("KmsMeshTopology::GetAdjacentPolygon", [&]() -> TPolygon* {
        AX_CHECK(pzPolygon != 0);
        AX_CHECK(pzPolyEdge != 0);
        if (pzPolyEdge->bNoAdjacentFace)
            return nullptr;
        TPolygon* pzOther = pzPolyEdge->GetOtherPolygon(pzPolygon);
        if (pzOther != nullptr)
            return pzOther;
        // Candidates are tried one at a time and the search stops at the first that completes the
        // edge, so no more faces are loaded than needed.
        AX_ELEMENT* pzOwnFace = pzPolyEdge->apzPolygon[0] != nullptr ? pzPolyEdge->apzPolygon[0]->pzFace : nullptr;
        for (AX_ELEMENT* pzFace : st_GetAdjacentFace(pzPolyEdge)) {
            AX_MESH* pzMesh = nullptr;
            // A candidate without a mesh is passed over, not treated as an error.
            if (pzFace == pzOwnFace || ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr)
                continue;
            AddOneFaceMesh(pzFace);
            // Needed even when the face had been added before, since its boundary may not have
            // been merged yet.
            MergeBoundary();
            pzOther = pzPolyEdge->GetOtherPolygon(pzPolygon);
            if (pzOther != nullptr)
                return pzOther;
        }
        // Later calls with this edge return null at once, without repeating the costly geometric
        // search.
        pzPolyEdge->bNoAdjacentFace = true;
        return nullptr;
    });
}

// ---- KmsMeshTopologyWithSaddleInfo ----

KmsMeshTopologyWithSaddleInfo::~KmsMeshTopologyWithSaddleInfo() = default;

// Adds the face as the base class does, then gives each mesh point a slot. A slot has three
// states: an entry with an empty angle list is not yet calculated, a filled list marks a saddle,
// and a null pointer marks a point found not to be one.
void KmsMeshTopologyWithSaddleInfo::AddOneFaceMesh(AX_ELEMENT* pzFace)
{
    KXU_GUARD("KmsMeshTopologyWithSaddleInfo::AddOneFaceMesh", [&] {
        // Leaving here protects results already stored, which the clearing below would discard.
        if (GetFaceIndex(pzFace) >= 0)
            return;
        // Comes first because it assigns the face index that the slot table is addressed by.
        KmsMeshTopology::AddOneFaceMesh(pzFace);
        const int32_t f = GetFaceIndex(pzFace);
        AX_CHECK(f >= 0);
        AX_MESH* pzMesh = nullptr;
        int nPoint = 0;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            AX_RAISE("ax_GetFaceMesh");
        if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
            AX_RAISE("ax_GetMeshNumPnt");
        // Sized by face index, so that slots stay aligned with the faces.
        if (m_vvpzSaddleInfo.size() <= static_cast<size_t>(f))
            m_vvpzSaddleInfo.resize(static_cast<size_t>(f) + 1);
        std::vector<std::unique_ptr<SaddleInfo>>& v = m_vvpzSaddleInfo[static_cast<size_t>(f)];
        v.clear();
        for (int i = 0; i < nPoint; ++i)
            v.push_back(std::make_unique<SaddleInfo>());
    });
}

// Hands out the slot itself by reference, so that callers can also set it to null. An unknown face
// or a node out of range raises an error.
std::unique_ptr<KmsMeshTopologyWithSaddleInfo::SaddleInfo>&
KmsMeshTopologyWithSaddleInfo::GetSaddleInfoSlot(AX_ELEMENT* pzFace, int32_t iNode)
{
    const int32_t f = GetFaceIndex(pzFace);
    AX_CHECK(f >= 0 && static_cast<size_t>(f) < m_vvpzSaddleInfo.size());
    std::vector<std::unique_ptr<SaddleInfo>>& v = m_vvpzSaddleInfo[static_cast<size_t>(f)];
    AX_CHECK(iNode >= 0 && static_cast<size_t>(iNode) < v.size());
    return v[static_cast<size_t>(iNode)];
}

// Walks the triangles around node iVtx, listing each with its angle in order around the vertex.
// The flag returned is 0 when the list was already filled, 1 when the angles exceed the limit and
// 2 when they do not.
void KmsMeshTopologyWithSaddleInfo::SaddleInfo::CalculateInfo(KmsMeshTopology* pzTopology, TPolygon* pzPolygon,
                                                              int32_t iVtx, int* pfCopyFlag)
{
    KXU_GUARD("KmsMeshTopologyWithSaddleInfo::SaddleInfo::CalculateInfo", [&] {
        AX_CHECK(pzPolygon != 0);
        AX_CHECK(pfCopyFlag != 0);
        if (!lstPolygonAngle.empty()) {
            *pfCopyFlag = 0;
            return;
        }
        const double dTol = st_ZeroTolerance();
        // Guards against a walk that enters a loop without passing the start polygon, which would
        // never end; meeting any other polygon twice raises an error.
        std::set<const TPolygon*> setTracedPoly = {pzPolygon};
        double dSum = 0.0, dLimit = 0.0;
        int iStartVtx = -1;
        bool bClosed = false;
        TPolygon* pzCurrPoly = pzPolygon;
        while (pzCurrPoly != nullptr) {
            int h = -1;
            const double dAngle =
                st_CalcPolygonAngleAroundSaddleVertex(dTol, pzTopology, pzPolygon, iVtx, pzCurrPoly, this, &h);
            lstPolygonAngle.emplace_back(pzCurrPoly, dAngle);
            dSum += dAngle;
            if (pzCurrPoly == pzPolygon)
                iStartVtx = h;
            // One of the two edges at the vertex; taking the same one in each triangle keeps the
            // walk turning in one direction.
            TPolygonEdge* pzEdge = pzCurrPoly->apzEdge[(h + 1) % 3];
            pzCurrPoly = pzEdge == nullptr ? nullptr : pzTopology->GetAdjacentPolygon(pzCurrPoly, pzEdge);
            // Tested before the set below, which already contains the start polygon and would
            // report the closed ring as an error.
            if (pzCurrPoly == pzPolygon) {
                bClosed = true;
                break;
            }
            AX_CHECK(pzCurrPoly == 0 || setTracedPoly.insert(pzCurrPoly).second);
        }
        if (bClosed) {
            // Six angles of 60 degrees make exactly a full turn and stay within the limit, giving
            // flag 2; seven make 420 degrees and give flag 1.
            dLimit = dTol + ST_TWO_PI;
        } else {
            // The walk ended at a rim. An entry without a polygon marks the gap after the last
            // triangle; its angle is not added to the sum.
            lstPolygonAngle.emplace_back(nullptr, ST_TWO_PI);
            // Goes on from the start polygon across its other edge at the vertex, to collect the
            // triangles on the far side.
            TPolygonEdge* pzEdge = pzPolygon->apzEdge[(iStartVtx + 2) % 3];
            pzCurrPoly = pzEdge == nullptr ? nullptr : pzTopology->GetAdjacentPolygon(pzPolygon, pzEdge);
            // On a rim half a turn is the flat case: three angles of 60 degrees stay within the
            // limit, four exceed it.
            dLimit = dTol + ST_PI;
            while (pzCurrPoly != nullptr) {
                if (pzCurrPoly == pzPolygon) {
                    dLimit = dTol + ST_TWO_PI;
                    break;
                }
                AX_CHECK(pzCurrPoly == 0 || setTracedPoly.insert(pzCurrPoly).second);
                int h = -1;
                const double dAngle =
                    st_CalcPolygonAngleAroundSaddleVertex(dTol, pzTopology, pzPolygon, iVtx, pzCurrPoly, this, &h);
                // Put in front, because this walk turns the other way; the list thus stays in
                // order around the vertex.
                lstPolygonAngle.emplace_front(pzCurrPoly, dAngle);
                dSum += dAngle;
                pzEdge = pzCurrPoly->apzEdge[(h + 2) % 3];
                pzCurrPoly = pzEdge == nullptr ? nullptr : pzTopology->GetAdjacentPolygon(pzCurrPoly, pzEdge);
            }
        }
        *pfCopyFlag = dLimit < dSum ? 1 : 2;
    });
}

// Gives every other triangle point at this vertex the result held in the slot of the start
// polygon. It follows existing links only and loads no faces, so it relies on CalculateInfo having
// walked the same ring before.
void KmsMeshTopologyWithSaddleInfo::CopySaddleInfo(TPolygon* pzPolygon, int32_t iVtx)
{
    KXU_GUARD("KmsMeshTopologyWithSaddleInfo::CopySaddleInfo", [&] {
        AX_CHECK(pzPolygon != 0);
        const double dTol = st_ZeroTolerance();
        const SaddleInfo* pzSrc = GetSaddleInfoSlot(pzPolygon->pzFace, iVtx).get();
        double adCoord[3] = {0, 0, 0};
        bool bClosed = false;
        // The second direction is needed only for an open fan; a closed ring is covered by the
        // first.
        for (int iDir = 0; iDir < 2 && !bClosed; ++iDir) {
            std::set<const TPolygon*> setTracedPoly = {pzPolygon};
            TPolygon* pzCurrPoly = pzPolygon;
            while (pzCurrPoly != nullptr) {
                int32_t aiNode[3];
                const int iSaddleVtx = st_FindSaddleVertex(dTol, this, pzPolygon, iVtx, pzCurrPoly, adCoord, aiNode);
                if (pzCurrPoly == pzPolygon) {
                    // Sets the position against which the following polygons are matched.
                    GetVtxCod(*pzCurrPoly, iSaddleVtx, adCoord);
                } else {
                    std::unique_ptr<SaddleInfo>& rpzCurrSaddleInfo =
                        GetSaddleInfoSlot(pzCurrPoly->pzFace, aiNode[iSaddleVtx]);
                    if (pzSrc != nullptr) {
                        AX_CHECK(rpzCurrSaddleInfo != 0);
                        // Polygons of one face can share a slot with the start polygon or with
                        // each other, so the source itself and slots already filled are left
                        // alone.
                        if (rpzCurrSaddleInfo.get() != pzSrc && rpzCurrSaddleInfo->lstPolygonAngle.empty()) {
                            std::copy(pzSrc->adCoord, pzSrc->adCoord + 3, rpzCurrSaddleInfo->adCoord);
                            rpzCurrSaddleInfo->lstPolygonAngle = pzSrc->lstPolygonAngle;
                        }
                    } else {
                        // A null source means the vertex is no saddle, and clearing the slot saves
                        // the walk when that point is asked about later.
                        rpzCurrSaddleInfo.reset();
                    }
                }
                // Direction 0 takes the edge CalculateInfo uses in its first walk, direction 1 the
                // one of its second.
                TPolygonEdge* pzTPolyEdge = pzCurrPoly->apzEdge[(iDir + 1 + iSaddleVtx) % 3];
                AX_CHECK(pzTPolyEdge != 0);
                pzCurrPoly = pzTPolyEdge->GetOtherPolygon(pzCurrPoly);
                if (pzCurrPoly == pzPolygon) {
                    bClosed = true;
                    break;
                }
                AX_CHECK(pzCurrPoly == 0 || setTracedPoly.insert(pzCurrPoly).second);
            }
        }
    });
}

// Settles one vertex for all polygons around it. A null slot or a filled list means that was done
// earlier, and nothing is changed.
void KmsMeshTopologyWithSaddleInfo::CalcSaddleInfo(TPolygon* pzPolygon, int32_t iVtx)
{
    KXU_GUARD("KMeshTopologyWithSaddleInfo::CalcSaddleInfo", [&] {
        AX_CHECK(pzPolygon != 0);
        // This reference is used again after CalculateInfo, which may add faces; slots of a face
        // already added are not rebuilt by that.
        std::unique_ptr<SaddleInfo>& rpzSlot = GetSaddleInfoSlot(pzPolygon->pzFace, iVtx);
        if (rpzSlot == nullptr)
            return;
        int fCopy = 0;
        rpzSlot->CalculateInfo(this, pzPolygon, iVtx, &fCopy);
        if (fCopy <= 0)
            return;
        // Must come before the copy, which reads this slot to decide whether to pass on a saddle
        // or clear the others.
        if (fCopy == 2)
            rpzSlot.reset();
        CopySaddleInfo(pzPolygon, iVtx);
    });
}

}  // namespace vuq
