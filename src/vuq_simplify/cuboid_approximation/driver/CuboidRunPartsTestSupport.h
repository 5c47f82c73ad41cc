// Test support of whole cuboid approximation runs on parts: what a result
// body is judged by. Faces that are axis planes, free edges and the edge
// check items, the enclosed volume, and the two-sided deviation between the
// input body's surface and the result's, measured on face meshes: points
// spread over every triangle of one body against the nearest triangle of
// the other.
#ifndef CUBOID_RUN_PARTS_TEST_SUPPORT_H
#define CUBOID_RUN_PARTS_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACMassAndOptions.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace cuboidrun {

using P3 = std::array<double, 3>;
using Triangle = std::array<P3, 3>;

inline AX_ELEMENT* ElementOf(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }

// The axis (0..2) of a face whose surface is a plane perpendicular to a
// main axis (every control point on one coordinate), else -1.
inline int AxisOfPlaneFace(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr || pzSurf->uratflg != 0 ||
        pzSurf->vratflg != 0)
        return -1;
    const int n = pzSurf->ucpnt * pzSurf->vcpnt;
    for (int k = 0; k < 3; ++k) {
        bool bFlat = n > 0;
        for (int i = 1; i < n && bFlat; ++i)
            bFlat = std::fabs(pzSurf->cpnt[4 * i + k] - pzSurf->cpnt[k]) < 1e-9;
        if (bFlat)
            return k;
    }
    return -1;
}

// The plane coordinate of an axis-plane face.
inline double PlanePositionOf(AX_ELEMENT* pzFace, int k)
{
    NF_SURFACE* pzSurf = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf));
    return pzSurf != nullptr ? pzSurf->cpnt[k] : std::numeric_limits<double>::quiet_NaN();
}

// Faces per axis; a face that is no axis plane fails the assertion.
inline ::testing::AssertionResult AxisPlaneCounts(_AX_BODY* pzBody, std::array<int, 3>* panAxis)
{
    *panAxis = {0, 0, 0};
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_FACE)) {
        const int k = AxisOfPlaneFace(pzFace);
        if (k < 0)
            return ::testing::AssertionFailure() << "face " << axtest::BrepIdOf(pzFace) << " is no axis plane";
        ++(*panAxis)[static_cast<size_t>(k)];
    }
    return ::testing::AssertionSuccess();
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

// The volume enclosed by the body's one volume, NaN when it has another
// count of volumes or the volume cannot be had.
inline double EnclosedVolume(_AX_BODY* pzBody)
{
    const std::vector<AX_ELEMENT*> vVolume = axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_VOLUME);
    double d = 0.0;
    if (vVolume.size() != 1 || Util::st_CalculateVolume(vVolume[0], &d) != 0)
        return std::numeric_limits<double>::quiet_NaN();
    return std::fabs(d);
}

// Chordal distance and angle of the meshes the deviation is measured on.
constexpr double kMeshTol[2] = {0.005, 5.0};

// Every triangle of the face meshes of the body.
inline std::vector<Triangle> MeshTriangles(_AX_BODY* pzBody)
{
    std::vector<Triangle> v;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_FACE)) {
        EXPECT_EQ(0, ax_PrepareMeshForFace(kMeshTol, pzFace, nullptr));
        AX_MESH* pzMesh = nullptr;
        EXPECT_EQ(0, ax_GetFaceMesh(pzFace, &pzMesh));
        int nPoly = 0;
        if (pzMesh == nullptr || ax_GetMeshNumPoly(pzMesh, &nPoly) != 0) {
            ADD_FAILURE() << "face " << axtest::BrepIdOf(pzFace) << " has no mesh";
            continue;
        }
        EXPECT_LT(0, nPoly) << "face " << axtest::BrepIdOf(pzFace);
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

// The distance from p to the closest point of the triangle (by the
// regions of the triangle's vertices, edges and inside).
inline double PointTriangleDistance(const P3& p, const Triangle& t)
{
    const P3& a = t[0];
    const P3 ab = Minus(t[1], a), ac = Minus(t[2], a), ap = Minus(p, a);
    const double d1 = Dot3(ab, ap), d2 = Dot3(ac, ap);
    const auto At = [&](double v, double w) {
        const P3 q = {a[0] + v * ab[0] + w * ac[0], a[1] + v * ab[1] + w * ac[1], a[2] + v * ab[2] + w * ac[2]};
        const P3 d = Minus(p, q);
        return std::sqrt(Dot3(d, d));
    };
    if (d1 <= 0 && d2 <= 0)
        return At(0, 0);
    const P3 bp = Minus(p, t[1]);
    const double d3 = Dot3(ab, bp), d4 = Dot3(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return At(1, 0);
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return At(d1 / (d1 - d3), 0);
    const P3 cp = Minus(p, t[2]);
    const double d5 = Dot3(ab, cp), d6 = Dot3(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return At(0, 1);
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return At(0, d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return At(1 - w, w);
    }
    const double denom = 1.0 / (va + vb + vc);
    return At(vb * denom, vc * denom);
}

// The largest distance of points spread over the triangles of vFrom (a
// barycentric grid of n steps per triangle) to the surface vTo.
inline double OneSidedDeviation(const std::vector<Triangle>& vFrom, const std::vector<Triangle>& vTo, int n = 4)
{
    double dMax = 0.0;
    for (const Triangle& t : vFrom)
        for (int i = 0; i <= n; ++i)
            for (int j = 0; i + j <= n; ++j) {
                const double u = static_cast<double>(i) / n, v = static_cast<double>(j) / n;
                P3 p{};
                for (size_t k = 0; k < 3; ++k)
                    p[k] = t[0][k] + u * (t[1][k] - t[0][k]) + v * (t[2][k] - t[0][k]);
                double dMin = std::numeric_limits<double>::infinity();
                for (const Triangle& s : vTo)
                    dMin = std::min(dMin, PointTriangleDistance(p, s));
                dMax = std::max(dMax, dMin);
            }
    return dMax;
}

// The two-sided deviation between the surfaces of two bodies.
struct Deviation {
    double dResultToInput = 0.0; // result points off the input surface
    double dInputToResult = 0.0; // input points off the result surface
};

inline Deviation DeviationBetween(_AX_BODY* pzInput, _AX_BODY* pzResult)
{
    const std::vector<Triangle> vInput = MeshTriangles(pzInput);
    const std::vector<Triangle> vResult = MeshTriangles(pzResult);
    EXPECT_FALSE(vInput.empty());
    EXPECT_FALSE(vResult.empty());
    return {OneSidedDeviation(vResult, vInput), OneSidedDeviation(vInput, vResult)};
}

// A sheet bent along a cylindrical bend, from the pieces of the rounded
// box: the flat z = 1 over [0, 2] x [0, 1 - f], a quarter cylinder of
// radius f about y = z = 1 - f, the flat y = 1 over [0, 2] x [0, 1 - f] in
// (x, z). Three faces of one open shell, its rim of free edges; the normals
// point away from the bend's axis.
class BentSheetBuilder : public rmfillet::FilletedBoxBuilder {
public:
    using FilletedBoxBuilder::FilletedBoxBuilder;

    // The bend face.
    AX_ELEMENT* Build(double f)
    {
        const double L = rmfillet::L;
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double e = 1 - f;
        AX_ELEMENT* pArc0 = Arc(0.0, f);
        AX_ELEMENT* pArc1 = Arc(L, f);
        const P3 A0 = {0, 1, e}, B0 = {0, e, 1}, A1 = {L, 1, e}, B1 = {L, e, 1};
        std::vector<rmdrill::Use> vBend = {{pArc0, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                           Line(B0, B1, {1, 0}, {1, 1}),
                                           {pArc1, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                           Line(A1, A0, {0, 1}, {0, 0})};
        AX_ELEMENT* pBend = Face(Cylinder(f).get(), vBend, {});
        PlaneFace({0, 0, 1}, {L, 0, 0}, {0, e, 0},
                  {Seg({0, 0, 1}, {L, 0, 1}), Seg({L, 0, 1}, B1), Seg(B1, B0), Seg(B0, {0, 0, 1})});
        PlaneFace({0, 1, 0}, {0, 0, e}, {L, 0, 0},
                  {Seg({0, 1, 0}, A0), Seg(A0, A1), Seg(A1, {L, 1, 0}), Seg({L, 1, 0}, {0, 1, 0})});
        return pBend;
    }
};

} // namespace cuboidrun

#endif
