// Test support of whole cuboid approximation runs: what a run's result is
// judged by, whatever body it came from.
//
//   AxisPlaneOf(face)          the axis (0..2) of a face whose surface is a
//                              plane perpendicular to a main axis, else -1;
//                              PlanePositionOf(face, axis) its coordinate.
//   AxisPlaneCounts(body, &n)  faces per axis; fails on a face that is no
//                              axis plane.
//   FreeEdges / FreeEdgeCount  the edges used by one face.
//   EdgeCheckFindings(body)    what the edge check items find, edge by edge.
//   CheckFindings(body, gap)   the edge-use, gap and loop-intersection check
//                              items run on the body: the records they leave
//                              by type (empty for a sound body).
//   EnclosedVolume(body)       the volume of the body's one volume;
//                              SignedVolume(body) with its sign, negative
//                              for a shell that faces into it.
//   MeshTriangles(body, tol)   every face meshed afresh by the tessellator
//                              with the pair tol (distance, angle); a face
//                              that gives no mesh is a test failure.
//   DeviationBetween(in, out)  the two-sided deviation of two meshes (brute
//                              force, so keep the meshes coarse). A mesh
//                              lies within its distance tolerance of the
//                              surface, so the deviation between two
//                              surfaces is this value within the sum of the
//                              two meshes' distances.
// Release the meshes (meshtest::ReleaseMeshes) before the model goes.
#ifndef CUBOID_RUN_TEST_SUPPORT_H
#define CUBOID_RUN_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/items/ck_Check3dGaps.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/items/ck_CheckUvCurveGap.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACMassAndOptions.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace cuboidrun {

using P3 = std::array<double, 3>;
using Triangle = std::array<P3, 3>;

inline AX_ELEMENT* ElementOf(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }

// The coordinates of control point i of a surface: weights divided out
// when it is rational.
inline P3 ControlPointOf(const NF_SURFACE* pzSurf, int i)
{
    const double* a = pzSurf->cpnt + 4 * static_cast<ptrdiff_t>(i);
    const double w = pzSurf->uratflg != 0 || pzSurf->vratflg != 0 ? a[3] : 1.0;
    return {a[0] / w, a[1] / w, a[2] / w};
}

// Every control point on one coordinate: a plane across that axis. A
// rational surface is a plane too when its weights are all equal; unequal
// ones make it none here.
inline int AxisPlaneOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        return -1;
    const int n = pzSurf->ucpnt * pzSurf->vcpnt;
    if (pzSurf->uratflg != 0 || pzSurf->vratflg != 0) {
        const double w = pzSurf->cpnt[3];
        for (int i = 0; i < n; ++i)
            if (!(w > 0.0) || std::fabs(pzSurf->cpnt[4 * i + 3] - w) > 1e-12 * w)
                return -1;
    }
    for (int k = 0; k < 3; ++k) {
        bool bFlat = n > 0;
        for (int i = 1; i < n && bFlat; ++i)
            bFlat = std::fabs(ControlPointOf(pzSurf, i)[k] - ControlPointOf(pzSurf, 0)[k]) < 1e-9;
        if (bFlat)
            return k;
    }
    return -1;
}

// The plane coordinate of a face across axis k (0..2); NaN for another axis.
inline double PlanePositionOf(AX_ELEMENT* pzFace, int k)
{
    NF_SURFACE* pzSurf = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf));
    if (pzSurf == nullptr || k < 0 || k > 2)
        return std::numeric_limits<double>::quiet_NaN();
    return ControlPointOf(pzSurf, 0)[static_cast<size_t>(k)];
}

inline ::testing::AssertionResult AxisPlaneCounts(_AX_BODY* pzBody, std::array<int, 3>* panAxis)
{
    *panAxis = {0, 0, 0};
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_FACE)) {
        const int k = AxisPlaneOf(pzFace);
        if (k < 0)
            return ::testing::AssertionFailure() << "face " << axtest::BrepIdOf(pzFace) << " is no axis plane";
        ++(*panAxis)[static_cast<size_t>(k)];
    }
    return ::testing::AssertionSuccess();
}

inline std::vector<AX_ELEMENT*> FreeEdges(_AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(ElementOf(pzBody), &n, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

inline int FreeEdgeCount(_AX_BODY* pzBody) { return static_cast<int>(FreeEdges(pzBody).size()); }

// The two end points of an edge.
inline std::array<P3, 2> EdgeEnds(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
    std::array<P3, 2> a{};
    if (pzStart != nullptr && pzEnd != nullptr) {
        EXPECT_EQ(0, ax_GetVertexGeometry(pzStart, a[0].data()));
        EXPECT_EQ(0, ax_GetVertexGeometry(pzEnd, a[1].data()));
    }
    return a;
}

// The findings of the edge check items over the body: free edges (unless
// the body is a sheet, whose rim is free), edges of more than two faces,
// uv-curves running against their loop.
inline int EdgeCheckFindings(_AX_BODY* pzBody, bool bSheet = false)
{
    int nFound = 0;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_EDGE)) {
        int bFree = 0, bMany = 0;
        EXPECT_EQ(0, ck_CheckEdgeFree(pzEdge, &bFree));
        EXPECT_EQ(0, ck_CheckEdgeManyFaces(pzEdge, &bMany));
        nFound += (bSheet ? 0 : bFree) + bMany;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            int bBad = 0;
            EXPECT_EQ(0, ck_CheckEdgeBadDir(pzUvc, &bBad));
            nFound += bBad;
        }
    }
    return nFound;
}

// The check items a sound body passes, each recording what it finds as an
// attribute of its own type on the body.
inline const std::vector<int>& CheckItemTypes()
{
    static const std::vector<int> v = {102, 103, 104, 105, 106, 108, 109, 111, 112};
    return v;
}

// Runs the check items with the gap threshold and gives the records they
// left, by type (empty: the items found nothing).
inline std::map<int, int> CheckFindings(_AX_BODY* pzBody, double dGap)
{
    AX_ELEMENT* const pz = ElementOf(pzBody);
    EXPECT_EQ(0, ck_CheckEdgeFreeInBody(pz));
    EXPECT_EQ(0, ck_CheckEdgeManyFacesInBody(pz));
    EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(pz));
    EXPECT_EQ(0, ck_CheckEdgeSurfaceGapInBody(pz, dGap));
    EXPECT_EQ(0, ck_CheckUvCurveGapInBody(pz, dGap));
    EXPECT_EQ(0, ck_CheckEdgeVertexGapInBody(pz, dGap));
    EXPECT_EQ(0, ck_CheckLoopGapInBody(pz, dGap));
    EXPECT_EQ(0, ck_CheckLoopSelfIntersectInBody(pz, dGap));
    EXPECT_EQ(0, ck_CheckLoopsIntersectInBody(pz, dGap));
    std::map<int, int> m;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetBodyAllAttribute(pzBody, &n, &apz));
    const std::vector<int>& vType = CheckItemTypes();
    for (int i = 0; i < n; ++i) {
        int iType = 0;
        EXPECT_EQ(0, ax_GetAttrType(apz[i], &iType));
        if (std::find(vType.begin(), vType.end(), iType) != vType.end())
            ++m[iType];
    }
    void* pv = apz;
    ax_free(&pv);
    return m;
}

// NaN when the body has another count of volumes than one or the volume
// cannot be had, so that a split or empty result fails any comparison.
inline double EnclosedVolume(_AX_BODY* pzBody)
{
    const std::vector<AX_ELEMENT*> vVolume = axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_VOLUME);
    double d = 0.0;
    if (vVolume.size() != 1 || Util::st_CalculateVolume(vVolume[0], &d) != 0)
        return std::numeric_limits<double>::quiet_NaN();
    return std::fabs(d);
}

// The volume of the body's one volume with its sign: negative when its
// shell faces into it; NaN as EnclosedVolume.
inline double SignedVolume(_AX_BODY* pzBody)
{
    const std::vector<AX_ELEMENT*> vVolume = axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_VOLUME);
    double d = 0.0;
    if (vVolume.size() != 1 || Util::st_CalculateVolume(vVolume[0], &d) != 0)
        return std::numeric_limits<double>::quiet_NaN();
    return d;
}

// A face keeps the mesh it was given first, so each face is meshed afresh
// to have the tolerance asked for.
inline std::vector<Triangle> MeshTriangles(_AX_BODY* pzBody, const double adMeshTol[2])
{
    std::vector<Triangle> v;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_FACE)) {
        EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        EXPECT_EQ(0, ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr));
        AX_MESH* pzMesh = nullptr;
        EXPECT_EQ(0, ax_GetFaceMesh(pzFace, &pzMesh));
        int nPoly = 0;
        if (pzMesh == nullptr || ax_GetMeshNumPoly(pzMesh, &nPoly) != 0 || nPoly <= 0) {
            ADD_FAILURE() << "face " << axtest::BrepIdOf(pzFace) << " has no mesh";
            continue;
        }
        for (int i = 0; i < nPoly; ++i) {
            int aiTri[3] = {0, 0, 0};
            EXPECT_EQ(0, ax_GetMeshPolygon(pzMesh, i, aiTri));
            Triangle t{};
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(0, ax_GetMeshPoint(pzMesh, aiTri[j], t[static_cast<size_t>(j)].data(), nullptr, nullptr));
            v.push_back(t);
        }
    }
    return v;
}

inline P3 Minus(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline double Dot3(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

inline double PointSegmentDistance(const P3& p, const P3& a, const P3& b)
{
    const P3 ab = Minus(b, a), ap = Minus(p, a);
    const double dLen2 = Dot3(ab, ab);
    const double t = dLen2 > 0.0 ? std::min(1.0, std::max(0.0, Dot3(ap, ab) / dLen2)) : 0.0;
    const P3 d = {ap[0] - t * ab[0], ap[1] - t * ab[1], ap[2] - t * ab[2]};
    return std::sqrt(Dot3(d, d));
}

// The distance from p to the closest point of the triangle, by the regions
// of the triangle's corners, edges and inside. A triangle without area
// (meshes of slivers give them) is the segments between its corners.
inline double PointTriangleDistance(const P3& p, const Triangle& t)
{
    const P3& a = t[0];
    const P3 ab = Minus(t[1], a), ac = Minus(t[2], a), ap = Minus(p, a);
    const auto At = [&](double v, double w) {
        const P3 q = {a[0] + v * ab[0] + w * ac[0], a[1] + v * ab[1] + w * ac[1], a[2] + v * ab[2] + w * ac[2]};
        const P3 d = Minus(p, q);
        return std::sqrt(Dot3(d, d));
    };
    const double d1 = Dot3(ab, ap), d2 = Dot3(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return At(0, 0);
    const P3 bp = Minus(p, t[1]);
    const double d3 = Dot3(ab, bp), d4 = Dot3(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return At(1, 0);
    const P3 cp = Minus(p, t[2]);
    const double d5 = Dot3(ab, cp), d6 = Dot3(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return At(0, 1);
    const double vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
    const double s = va + vb + vc;
    if (!(std::fabs(s) > 0.0))
        return std::min({PointSegmentDistance(p, t[0], t[1]), PointSegmentDistance(p, t[1], t[2]),
                         PointSegmentDistance(p, t[2], t[0])});
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return At(d1 / (d1 - d3), 0);
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return At(0, d2 / (d2 - d6));
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return At(1 - w, w);
    }
    return At(vb / s, vc / s);
}

// The largest distance of points spread over the triangles of vFrom (a
// barycentric grid of n steps per triangle: corners, edge points and inner
// points, and the centroid) to the nearest triangle of vTo. An empty mesh on
// either side has no deviation to give: infinite, so that no bound passes.
// A point whose distance cannot pass the largest so far needs no nearest
// triangle, and a triangle whose box is no nearer than the nearest found
// is no nearer itself: the answer is the one of trying every triangle.
inline double OneSidedDeviation(const std::vector<Triangle>& vFrom, const std::vector<Triangle>& vTo, int n = 4)
{
    if (vFrom.empty() || vTo.empty() || n < 1)
        return std::numeric_limits<double>::infinity();
    std::vector<std::array<double, 6>> vBox;
    vBox.reserve(vTo.size());
    for (const Triangle& s : vTo) {
        std::array<double, 6> b{};
        for (size_t k = 0; k < 3; ++k) {
            b[k] = std::min({s[0][k], s[1][k], s[2][k]});
            b[k + 3] = std::max({s[0][k], s[1][k], s[2][k]});
        }
        vBox.push_back(b);
    }
    const auto BoxDistance = [](const std::array<double, 6>& b, const P3& p) {
        double dSum = 0.0;
        for (size_t k = 0; k < 3; ++k) {
            const double d = std::max({b[k] - p[k], p[k] - b[k + 3], 0.0});
            dSum += d * d;
        }
        return std::sqrt(dSum);
    };
    double dMax = 0.0;
    size_t iLast = 0;
    const auto Sample = [&](const Triangle& t, double u, double v) {
        P3 p{};
        for (size_t k = 0; k < 3; ++k)
            p[k] = t[0][k] + u * (t[1][k] - t[0][k]) + v * (t[2][k] - t[0][k]);
        double dMin = PointTriangleDistance(p, vTo[iLast]);
        for (size_t i = 0; i < vTo.size() && dMin > dMax; ++i) {
            if (i == iLast || !(BoxDistance(vBox[i], p) < dMin))
                continue;
            const double d = PointTriangleDistance(p, vTo[i]);
            if (d < dMin) {
                dMin = d;
                iLast = i;
            }
        }
        dMax = std::max(dMax, dMin);
    };
    for (const Triangle& t : vFrom) {
        for (int i = 0; i <= n; ++i)
            for (int j = 0; i + j <= n; ++j)
                Sample(t, static_cast<double>(i) / n, static_cast<double>(j) / n);
        Sample(t, 1.0 / 3.0, 1.0 / 3.0);
    }
    return dMax;
}

// The two-sided deviation between the surfaces of two bodies.
struct Deviation {
    double dResultToInput = 0.0; // result points off the input surface
    double dInputToResult = 0.0; // input points off the result surface
};

inline Deviation DeviationBetween(const std::vector<Triangle>& vInput, const std::vector<Triangle>& vResult)
{
    return {OneSidedDeviation(vResult, vInput), OneSidedDeviation(vInput, vResult)};
}

} // namespace cuboidrun

#endif
