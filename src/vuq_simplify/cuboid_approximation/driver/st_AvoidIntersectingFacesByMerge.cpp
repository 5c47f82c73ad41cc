/*
 * Exchanges two coincident edges between two faces at a vertex where two pairs of faces on
 * different axes touch. The body-wide entry hands over one vertex at a time; the per-vertex step
 * narrows down by tests, from plain counts through the chain of uv curves to axes and positions,
 * and returns 0 without a change at the first test that does not hold. Writing starts only after
 * the last test and works from the edges, faces and directions gathered before it. A failed call
 * throws through Require, and the guard of the entry turns that into 99.
 */
#include "vuq_simplify/cuboid_approximation/driver/st_AvoidIntersectingFacesByMerge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_CollectUvcAroundVertexFollowingConnection.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Lets the helpers below return plain values instead of codes. The line is a parameter because
// __LINE__ in here would name this function, not the failed call. Callers must run inside a guard.
void Require(int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}

// Frees an ax_calloc array on every way out.
struct Freed {
    AX_ELEMENT** apz = nullptr;
    Freed() = default;
    // A copy would free the same array twice.
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    ~Freed()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

// Only the count is wanted, but the call also hands over an array, which Freed releases on return
// or throw.
int CountVertexEdges(AX_ELEMENT* pzVertex)
{
    int n = 0;
    Freed z;
    Require(ax_GetVertexAllEdge(pzVertex, &n, &z.apz), "ax_GetVertexAllEdge", __LINE__);
    return n;
}

int CountVertexFaces(AX_ELEMENT* pzVertex)
{
    int n = 0;
    Freed z;
    Require(ax_GetVertexAllFace(pzVertex, &n, &z.apz), "ax_GetVertexAllFace", __LINE__);
    return n;
}

// The axis is only compared for equality with that of other faces. A face whose plane data cannot
// be had throws and so ends the work on its vertex.
int MainAxis(AX_ELEMENT* pzFace)
{
    int eAxis = 0;
    Require(GetFacePlaneDataFromNbf(pzFace, &eAxis, nullptr, nullptr), "Util::GetFacePlaneDataFromNbf", __LINE__);
    return eAxis;
}

// The end of the edge that is not the vertex, and whether the vertex is
// the edge's start.
std::array<double, 3> FarEnd(AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, bool* pbStartsAtVertex)
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    Require(ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd), "ax_GetEdgeVertices", __LINE__);
    if (pbStartsAtVertex != nullptr)
        *pbStartsAtVertex = pzStart == pzVertex;
    std::array<double, 3> ad{};
    // The vertex must be an end of the edge: for any other vertex this would read the start. An
    // edge closed at the vertex gives the vertex's own position.
    Require(ax_GetVertexGeometry(pzStart == pzVertex ? pzEnd : pzStart, ad.data()), "ax_GetVertexGeometry", __LINE__);
    return ad;
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Distance from p to the infinite line through a along d; |p - a| when d is
// shorter than the tolerance.
double DistanceToLine(double dTol, const std::array<double, 3>& p, const std::array<double, 3>& a,
                      const std::array<double, 3>& d)
{
    const double dLen = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Keeps the division below away from a zero length.
    if (dLen < dTol)
        return Distance(p, a);
    const std::array<double, 3> w{p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    // The length of w x d is the distance times |d|. With a = (0,0,0), d = (2,0,0) and p =
    // (1,1,0), c is (0,0,-2), and 2 / 2 gives the distance 1.
    const std::array<double, 3> c{w[1] * d[2] - w[2] * d[1], w[2] * d[0] - w[0] * d[2], w[0] * d[1] - w[1] * d[0]};
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / dLen;
}

} // namespace

int st_AvoidIntersectingFacesByMergeAllInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_AvoidIntersectingFacesByMergeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nVertex = 0;
        Freed zVertex;
        Require(ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), 8, &nVertex, &zVertex.apz), "ax_GetAllElement",
                __LINE__);
        for (int i = 0; i < nVertex && zVertex.apz != nullptr; ++i) {
            const int iRc = st_AvoidIntersectingFacesByMergeAroundVertex(zVertex.apz[i]);
            // A vertex that fails is logged and the loop goes on, so the result is 0 even then;
            // only a failure outside the per-vertex step, such as listing the vertices, gives 99.
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_AvoidIntersectingFacesByMergeAroundVertex", __FILE__, __LINE__);
        }
        return 0;
    });
}

int st_AvoidIntersectingFacesByMergeAroundVertex(AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_AvoidIntersectingFacesByMergeAroundVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        double dTol = 0.0;
        Require(ax_GetTolByIndex(0, &dTol), "ax_GetTolByIndex", __LINE__);
        // adTol[1] serves in step 5 as the shortest usable direction length; the distances
        // themselves are held against dTol.
        double adTol[3] = {};
        Require(ax_GetTol(adTol), "ax_GetTol", __LINE__);

        // 1. Four edges and four faces.
        if (CountVertexEdges(pzVertex) != 4 || CountVertexFaces(pzVertex) != 4)
            return 0;

        // 2. One chain of four uv curves around the vertex.
        std::vector<std::vector<ST_UVC_PAIR>> vvGroup;
        Require(st_CollectUvcAroundVertexFollowingConnection(pzVertex, &vvGroup),
                "st_CollectUvcAroundVertexFollowingConnection", __LINE__);
        if (vvGroup.size() != 1 || vvGroup[0].size() != 4)
            return 0;
        std::vector<AX_ELEMENT*> vUvc;
        for (const ST_UVC_PAIR& z : vvGroup[0])
            vUvc.push_back(z.first);

        // 3. Start the cycle at the first edge between faces of two axes.
        for (size_t i = 0; i < vUvc.size(); ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            Require(ax_GetUvcEdge(vUvc[i], &pzEdge), "ax_GetUvcEdge", __LINE__);
            int nFace = 0;
            Freed zFace;
            Require(ax_GetEdgeAllFace(pzEdge, &nFace, &zFace.apz), "ax_GetEdgeAllFace", __LINE__);
            // A free edge, or one with more than two faces, met before the start is found leaves
            // the vertex as it is.
            if (nFace != 2 || zFace.apz == nullptr)
                return 0;
            if (MainAxis(zFace.apz[0]) != MainAxis(zFace.apz[1])) {
                // With i = 1 the order 0, 1, 2, 3 becomes 1, 2, 3, 0; the cyclic order is kept. If
                // no edge qualifies, the order stays and the axis test of step 5 decides.
                std::rotate(vUvc.begin(), vUvc.begin() + static_cast<std::ptrdiff_t>(i), vUvc.end());
                break;
            }
        }

        // 4. Edge, face, axis and far end of each.
        std::array<AX_ELEMENT*, 4> apzEdge{};
        std::array<AX_ELEMENT*, 4> apzFace{};
        std::array<int, 4> aeAxis{};
        std::array<std::array<double, 3>, 4> aadEnd{};
        std::array<bool, 4> abStart{};
        for (size_t i = 0; i < 4; ++i) {
            Require(ax_GetUvcEdge(vUvc[i], &apzEdge[i]), "ax_GetUvcEdge", __LINE__);
            Require(ax_GetUvcFace(vUvc[i], &apzFace[i]), "ax_GetUvcFace", __LINE__);
            // Step 5 accepts only the pattern A, A, B, B, which relies on the rotation above: the
            // same cycle begun one place later would read A, B, B, A and be turned down.
            aeAxis[i] = MainAxis(apzFace[i]);
            aadEnd[i] = FarEnd(apzEdge[i], pzVertex, &abStart[i]);
        }

        // 5. Two pairs of faces on two axes, coincident far ends, one line.
        if (aeAxis[0] != aeAxis[1] || aeAxis[1] == aeAxis[2] || aeAxis[2] != aeAxis[3])
            return 0;
        // All four edges meet at the vertex, so equal far ends make edges 0 and 2, and likewise 1
        // and 3, join the same two points.
        if (Distance(aadEnd[0], aadEnd[2]) > dTol || Distance(aadEnd[1], aadEnd[3]) > dTol)
            return 0;
        std::array<double, 3> adVertex{};
        Require(ax_GetVertexGeometry(pzVertex, adVertex.data()), "ax_GetVertexGeometry", __LINE__);
        const std::array<double, 3> adDir{aadEnd[1][0] - aadEnd[0][0], aadEnd[1][1] - aadEnd[0][1],
                                          aadEnd[1][2] - aadEnd[0][2]};
        // The line is infinite, so this tests that the vertex and both far ends are collinear, not
        // that the vertex lies between them.
        if (DistanceToLine(adTol[1], adVertex, aadEnd[0], adDir) > dTol)
            return 0;

        // 6. Face k takes edge m in place of its own.
        const std::array<std::array<size_t, 2>, 2> aPair{{{1, 3}, {3, 1}}};
        // Face 1 gets edge 3 and face 3 gets edge 1. The second pass reads nothing the first one
        // deleted: it needs uv curve 3 and the stored edge 1, not uv curve 1.
        for (const auto& km : aPair) {
            const size_t k = km[0];
            const size_t m = km[1];
            AX_ELEMENT* pzTSur = nullptr;
            Require(ax_GetFaceTSur(apzFace[k], &pzTSur), "ax_GetFaceTSur", __LINE__);
            int iDir = 0;
            Require(ax_getdir(vUvc[k], &iDir), "ax_getdir", __LINE__);
            // The new uv curve must run the same way in the face as the old one. If edge k starts
            // at the vertex and edge m ends there, direction 1 becomes -1; if both start or both
            // end there, it is kept.
            const int iNewDir = abStart[k] == abStart[m] ? iDir : (iDir == 1 ? -1 : 1);
            AX_ELEMENT* pzNew = nullptr;
            Require(ax_adduv2(pzTSur, apzEdge[m], nullptr, iNewDir, -1, 0, 0, 0, nullptr, nullptr, &pzNew),
                    "ax_adduv2", __LINE__);
            // The old uv curve marks the place in the list, so the new one goes in before the old
            // one is deleted.
            Require(ax_InsertBefore(pzNew, vUvc[k], 3), "ax_InsertBefore", __LINE__);
            Require(ax_deluvc(0, vUvc[k]), "ax_deluvc", __LINE__);
        }
        return 0;
    });
}
