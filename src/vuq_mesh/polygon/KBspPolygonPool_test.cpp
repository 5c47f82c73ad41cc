/*
 * Checks the polygon pool and the face meshes under it, first on hand-made points and then on
 * tessellated cube and cylinder bodies. The hand-made cases go through MakePolygon or MakeFace,
 * split with planes from Plane, and compare the planes, areas and pieces the pool keeps with
 * values worked out again from the vertices. The body cases tessellate first and only then add
 * face polygons, since a pool lists no polygon of a face until asked to. Indices are compared
 * literally throughout, so the tests depend on the order in which polygons are added.
 */
#include "vuq_mesh/polygon/KBspPolygonPool.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vecmath/hx_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using vuq::KBspPlane;
using vuq::KBspPolygonFace;
using vuq::KBspPolygonPool;
using vuq::KPoint3;
using vuq::KPolygon;

// A point lies on the plane when its dot product with the normal equals d, and in front when it is
// larger: with (1, 0, 0, 1), the point x = 2 is in front and x = 0 behind. The normal is stored as
// given, so callers pass one of unit length.
KBspPlane Plane(double nx, double ny, double nz, double d)
{
    KBspPlane z;
    z.adNormal[0] = nx;
    z.adNormal[1] = ny;
    z.adNormal[2] = nz;
    z.dD = d;
    return z;
}

// Sets only the points and the face id; the mark and the polygon id keep the defaults of KPolygon.
KPolygon MakePolygon(const std::vector<KPoint3>& v, int32_t iFaceId)
{
    KPolygon z;
    z.m_vPoint = v;
    z.m_iFaceId = iFaceId;
    return z;
}

// A face without an element over the given mesh; dTol 0 keeps the triangles.
std::unique_ptr<KBspPolygonFace> MakeFace(const std::vector<KPoint3>& vPoint,
                                          const std::vector<std::array<int32_t, 3>>& vTri, double dTol = 0)
{
    // The constructor wants flat arrays of doubles. The meshes passed here lie in z = 0, so one
    // normal (0, 0, 1) suits each vertex, and x and y serve as its uv.
    std::vector<double> vXyz, vNormal, vUv;
    for (const KPoint3& p : vPoint) {
        vXyz.insert(vXyz.end(), p.begin(), p.end());
        vNormal.insert(vNormal.end(), {0, 0, 1});
        vUv.insert(vUv.end(), {p[0], p[1]});
    }
    std::vector<int32_t> vIndex;
    for (const auto& t : vTri)
        vIndex.insert(vIndex.end(), t.begin(), t.end());
    // The arrays are local and die on return, which works because the face copies the mesh it is
    // given.
    return std::make_unique<KBspPolygonFace>(nullptr, dTol, static_cast<int32_t>(vPoint.size()),
                                             static_cast<int32_t>(vTri.size()), vXyz.data(), vNormal.data(),
                                             vUv.data(), vIndex.data());
}

// Returns vertex indices rather than points, so that a test can tell a vertex shared by two
// polygons from two vertices that merely have equal coordinates.
std::vector<int32_t> Loop(const KBspPolygonFace& z, int32_t k)
{
    std::vector<int32_t> v;
    for (int32_t j = 0; j < z.GetPolygonVertexCount(k); ++j)
        v.push_back(z.GetPolygonVertexIndex(k, j));
    return v;
}

// Without a tessellation there are no kept element ids, so a face id becomes the index id - 1 and
// reads back as index + 1: 3 is stored as 2, and 0 as -1.
TEST(KBspPolygonPool, OwnedPolygonsWithoutTessellation)
{
    KBspPolygonPool zPool;
    EXPECT_FALSE(zPool.IsTessellated());
    const int32_t p = zPool.AddKPolygon(MakePolygon({{0, 0, 1}, {2, 0, 1}, {0, 2, 1}}, 3));
    const int32_t q = zPool.AddKPolygon(MakePolygon({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 0));
    ASSERT_EQ(0, p);
    ASSERT_EQ(1, q);
    EXPECT_EQ(2, zPool.GetPolygon(p).iFace);
    EXPECT_EQ(3, zPool.GetPolygonFaceId(p));
    EXPECT_EQ(-1, zPool.GetPolygon(q).iFace);
    EXPECT_EQ(0, zPool.GetPolygonFaceId(q)) << "face index -1 has id 0";

    // The edges (2, 0, 0) and (0, 2, 0) from the first vertex have the cross product (0, 0, 4),
    // which gives the unit normal (0, 0, 1).
    const vuq::KBspPolygonNormal& zNormal = zPool.GetPolygonNormal(p);
    EXPECT_TRUE(zNormal.bValid);
    EXPECT_DOUBLE_EQ(1.0, zNormal.adNormal[2]);
    EXPECT_FALSE(zPool.GetPolygonNormal(q).bValid) << "collinear points have no plane";

    // The target starts with a stale point and a set mark: three points afterwards, not four, show
    // that Extract replaces the vertices, while the mark has to survive.
    KPolygon zOut;
    zOut.m_bMark = true;
    zOut.m_vPoint = {{9, 9, 9}};
    EXPECT_EQ(1, zPool.Extract(p, &zOut));
    EXPECT_TRUE(zOut.m_bMark) << "Extract keeps the mark";
    ASSERT_EQ(3u, zOut.m_vPoint.size());
    EXPECT_DOUBLE_EQ(2.0, zOut.m_vPoint[1][0]);
    EXPECT_EQ(3, zOut.m_iFaceId);
    EXPECT_EQ(1, zOut.m_iPolygonId);

    // The caller owns what CreatePolygon returns, so it goes straight into a unique_ptr. The
    // polygon id is the pool index plus one, here 2 for index 1.
    std::unique_ptr<KPolygon> pzNew(zPool.CreatePolygon(q));
    EXPECT_FALSE(pzNew->m_bMark);
    EXPECT_EQ(2, pzNew->m_iPolygonId);
    EXPECT_EQ(3u, pzNew->m_vPoint.size());

    // Pool-owned polygons are not split.
    int32_t iFront = 7, iBack = 7;
    // Both outputs start at 7, so reading -1 afterwards proves that the call wrote them even
    // though it split nothing.
    zPool.SplitPolygon(1e-9, p, Plane(1, 0, 0, 1), &iFront, &iBack);
    EXPECT_EQ(-1, iFront);
    EXPECT_EQ(-1, iBack);
    EXPECT_EQ(2, zPool.GetPolygonCount());

    EXPECT_THROW(zPool.Extract(p, nullptr), KxuException);
}

// The plane rule spelled out through the unit-vector routine: the first
// longest cross product of cyclic vertex triples above dTol.
bool ReferencePlane(double dTol, const std::vector<KPoint3>& v, KBspPlane* pz)
{
    // An empty polygon has n = 0: the loop with its modulo by n never runs, and the function
    // returns false before v[0] is read.
    const size_t n = v.size();
    double dBest = 0, adBest[3] = {0, 0, 0};
    bool bFound = false;
    for (size_t i = 0; i < n; ++i) {
        const KPoint3 &a = v[i], &b = v[(i + 1) % n], &c = v[(i + 2) % n];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double x[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        double adUnit[3] = {0, 0, 0};
        const double dLen = hxVecNrm(1e-12, x, adUnit);
        // Both comparisons are strict. The first of several equally long triples therefore wins,
        // and a length of 0 is never accepted, not even for a negative dTol, because dBest starts
        // at 0.
        if (dLen > dTol && dLen > dBest) {
            dBest = dLen;
            bFound = true;
            std::copy(adUnit, adUnit + 3, adBest);
        }
    }
    if (!bFound)
        return false;
    std::copy(adBest, adBest + 3, pz->adNormal);
    // The offset is taken at the first vertex, whichever triple gave the normal, so for points
    // that are not planar the plane still passes through v[0].
    pz->dD = adBest[0] * v[0][0] + adBest[1] * v[0][1] + adBest[2] * v[0][2];
    return true;
}

// The plane the pool keeps when a polygon is added answers for every
// tolerance exactly as the rule does on the vertices, ties of equal
// triples (every triangle, regular polygons) and tiny triples included.
TEST(KBspPolygonPool, KeptPlaneAnswersAsTheVertexRule)
{
    std::vector<std::vector<KPoint3>> vv = {
        {{0, 0, 1}, {2, 0, 1}, {0, 2, 1}},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},                               // collinear
        {{0, 0, 0}, {1, 0, 0}, {1, 1e-12, 0}},                           // a triple of about 1e-12
        {{0, 0, 0}, {1, 0, 0}, {1, 1e-13, 0}},                           // below the floor
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0.3}, {0, 1, 0}},                  // not planar
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},         // a repeated vertex
        {},
    };
    // Rounding can make the equal triples differ in their last bits, and then it decides which one
    // is the longest. The kept plane has to pick the same one as the reference.
    for (int n : {5, 8, 12}) { // regular polygons: every triple of one length
        std::vector<KPoint3> v;
        for (int k = 0; k < n; ++k)
            v.push_back({std::cos(2 * M_PI * k / n), std::sin(2 * M_PI * k / n), 0.25});
        vv.push_back(v);
    }
    // The seed is fixed, so a failing polygon index points to the same polygon on the next run.
    std::mt19937 g(17);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    // Random triangles and small polygons, also at a size whose triples lie
    // about the 1e-12 floor.
    for (const double dScale : {1.0, 1e-6})
        for (int i = 0; i < 1000; ++i) {
            // Gives 3 to 6 vertices in turn. With z a thousandth of x and y the points are nearly
            // flat, and at scale 1e-6 the products of two edges come to about 1e-12.
            std::vector<KPoint3> v(3 + i % 4);
            for (KPoint3& p : v)
                p = {dScale * d(g), dScale * d(g), 1e-3 * dScale * d(g)};
            vv.push_back(v);
        }
    KBspPolygonPool zPool;
    for (size_t i = 0; i < vv.size(); ++i) {
        const int32_t p = zPool.AddKPolygon(MakePolygon(vv[i], 1));
        SCOPED_TRACE(testing::Message() << "polygon " << i);
        // The range ends are deliberate: -1 must not let a polygon without a plane through, and 10
        // is longer than the triples made here can be, as three points in a square of side 2 give
        // a cross product of about 4 at most.
        for (double dTol : {-1.0, 0.0, 1e-13, 1e-12, 1e-6, 1e-4, 0.5, 10.0}) {
            SCOPED_TRACE(testing::Message() << "tolerance " << dTol);
            KBspPlane zKept, zRef;
            const bool bKept = zPool.GetPolygonPlane(dTol, p, &zKept);
            ASSERT_EQ(ReferencePlane(dTol, vv[i], &zRef), bKept);
            if (!bKept)
                continue;
            // Compared exactly, not within a tolerance: the kept plane stands in for the
            // computation on the vertices, so even a difference in the last bit counts as a
            // failure.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(zRef.adNormal[k], zKept.adNormal[k]);
            EXPECT_EQ(zRef.dD, zKept.dD);
        }
        // The normal computed afresh from the stored vertices must match the one kept when the
        // polygon was added, including whether there is one.
        const vuq::KBspPolygonNormal zNormal = zPool.CalcPolygonNormal(p);
        ASSERT_EQ(zNormal.bValid, zPool.GetPolygonNormal(p).bValid);
        for (int k = 0; k < 3 && zNormal.bValid; ++k) {
            EXPECT_EQ(zNormal.adNormal[k], zPool.GetPolygonNormal(p).adNormal[k]);
        }
    }
}

// The area the pool keeps for a triangle, which orders the polygons of a
// tree build, is to the bit the one ms_CalcPolygonArea forms from the
// points: degenerate, tiny, huge (overflowing), signed-zero and NaN
// triangles, random ones, and the triangles a split leaves.
TEST(KBspPolygonPool, KeptTriangleAreaIsTheAreaOfItsPoints)
{
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::vector<KPoint3>> vv = {
        {{0, 0, 1}, {2, 0, 1}, {0, 2, 1}},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},          // collinear
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}},          // a repeated point
        {{0, 0, 0}, {1e-13, 0, 0}, {0, 1e-13, 0}},  // tiny
        {{0, 0, 0}, {1e200, 0, 0}, {0, 1e200, 0}},  // its square overflows
        {{-0.0, -0.0, 0}, {0, -0.0, -0.0}, {-0.0, 0, -0.0}},
        {{0, 0, 0}, {1, dNan, 0}, {0, 1, 0}},
    };
    std::mt19937 g(29);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    for (int i = 0; i < 500; ++i)
        vv.push_back({{d(g), d(g), d(g)}, {d(g), d(g), d(g)}, {d(g), d(g), d(g)}});
    KBspPolygonPool zPool;
    for (const std::vector<KPoint3>& v : vv)
        zPool.AddKPolygon(MakePolygon(v, 1));
    // Split pieces: a square cut along its diagonal leaves two triangles.
    int32_t iFront = -1, iBack = -1;
    // The cut is the plane x = y. Corners 0 and 2 lie on it, corner 1 is about 0.707 in front and
    // corner 3 as far behind, so each piece gets one corner of its own plus the two shared ones.
    const int32_t iSquare = zPool.AddKPolygon(MakePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1));
    // The braces matter: only two components of the normal are assigned below, and the third and
    // the offset must be 0 for the plane to pass through the origin.
    KBspPlane zCut{};
    zCut.adNormal[0] = std::sqrt(0.5);
    zCut.adNormal[1] = -std::sqrt(0.5);
    zPool.SplitOwnedPolygon(1e-9, iSquare, zCut, &iFront, &iBack);
    ASSERT_GE(iFront, 0);
    ASSERT_GE(iBack, 0);
    int nTriangles = 0;
    for (int32_t p = 0; p < zPool.GetPolygonCount(); ++p) {
        if (zPool.GetPolygonVertexCount(p) != 3)
            continue;
        ++nTriangles;
        std::vector<KPoint3> v;
        for (int32_t k = 0; k < 3; ++k)
            v.push_back(zPool.GetPolygonVertex(p, k));
        const double dExpected = vuq::ms_CalcPolygonArea(v);
        const double dKept = zPool.GetTriangleArea(p);
        SCOPED_TRACE(testing::Message() << "polygon " << p);
        // NaN compares unequal to itself, so EXPECT_EQ would fail even where both areas are NaN.
        if (std::isnan(dExpected)) {
            EXPECT_TRUE(std::isnan(dKept));
            continue;
        }
        // Since 0.0 == -0.0, the comparison of values alone would miss a differing sign of zero.
        EXPECT_EQ(std::signbit(dExpected), std::signbit(dKept));
        EXPECT_EQ(dExpected, dKept);
    }
    // Guards against the loop skipping cases: the 7 listed and 500 random triangles plus the 2
    // split pieces make 509. The square has four vertices and is not counted.
    EXPECT_EQ(static_cast<int>(vv.size()) + 2, nTriangles);
}

// A polygon owning its vertices is split in the pool as ms_SplitPolygon
// splits its copy; pieces of fewer than three points are not added.
TEST(KBspPolygonPool, OwnedPolygonSplitsAsItsCopy)
{
    // bFront and bBack say whether that side keeps a piece of at least three points. In the last
    // case only the vertex (1, 0, 0) touches the plane, which is too little for a front polygon.
    const struct {
        const char* acName;
        std::vector<KPoint3> v;
        KBspPlane zPlane;
        bool bFront, bBack;
    } az[] = {
        {"square across", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, Plane(1, 0, 0, 1), true, true},
        {"through a vertex", {{0, 0, 0}, {1, -1, 0}, {2, 0, 0}}, Plane(1, 0, 0, 1), true, true},
        {"wholly in front", {{2, 0, 0}, {3, 0, 0}, {3, 1, 0}}, Plane(1, 0, 0, 1), true, false},
        {"touching from behind", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, Plane(1, 0, 0, 1), false, true},
    };
    for (const auto& z : az) {
        SCOPED_TRACE(z.acName);
        KBspPolygonPool zPool;
        const int32_t p = zPool.AddKPolygon(MakePolygon(z.v, 5));
        KPolygon zCopy;
        zPool.Extract(p, &zCopy);
        KPolygon* pzFront = nullptr;
        KPolygon* pzBack = nullptr;
        // The reference split hands back two new polygons by raw pointer; the unique_ptrs below
        // take them over and free them at the end of each case.
        vuq::ms_SplitPolygon(1e-9, zCopy, z.zPlane, &pzFront, &pzBack);
        const std::unique_ptr<KPolygon> pzF(pzFront), pzB(pzBack);
        int32_t iFront = 0, iBack = 0;
        zPool.SplitOwnedPolygon(1e-9, p, z.zPlane, &iFront, &iBack);
        EXPECT_EQ(z.bFront, iFront >= 0);
        EXPECT_EQ(z.bBack, iBack >= 0);
        // Each case has a pool of its own, so the count is the original polygon plus one for each
        // piece kept. A dropped piece must not leave an entry behind.
        EXPECT_EQ(1 + (iFront >= 0) + (iBack >= 0), zPool.GetPolygonCount());
        const std::pair<int32_t, const KPolygon*> aPiece[2] = {{iFront, pzF.get()}, {iBack, pzB.get()}};
        for (const auto& [iPiece, pzExpected] : aPiece) {
            // For a side the pool dropped, the reference still has a polygon to look at, and it
            // must have fewer than three points.
            if (iPiece < 0) {
                EXPECT_LT(pzExpected->m_vPoint.size(), 3u);
                continue;
            }
            KPolygon zPiece;
            zPool.Extract(iPiece, &zPiece);
            EXPECT_EQ(pzExpected->m_vPoint, zPiece.m_vPoint);
            EXPECT_EQ(5, zPiece.m_iFaceId);
        }
    }
    KBspPolygonPool zPool;
    // The pool is empty, so there is no polygon 0, and both output pointers are null; the call
    // must throw rather than read or write through them.
    EXPECT_THROW(zPool.SplitOwnedPolygon(1e-9, 0, Plane(1, 0, 0, 1), nullptr, nullptr), KxuException);
}

TEST(KBspPolygonFace, SplitThroughAVertexSharesIt)
{
    // Vertex 2 on x = 1, vertex 0 behind, vertex 1 in front.
    auto pzFace = MakeFace({{0, 0, 0}, {2, 0, 0}, {1, 2, 0}}, {{{0, 1, 2}}});
    int32_t kf = -1, kb = -1;
    pzFace->SplitPolygon(1e-9, 0, Plane(1, 0, 0, 1), &kf, &kb);
    // The face starts with the single polygon 0, so the pieces get 1 and 2. Polygon 0 stays as it
    // was, which is why it can be split again further down.
    EXPECT_EQ(1, kf);
    EXPECT_EQ(2, kb);
    // The crossing of edge 1-0 is the new vertex 3 at (1, 0, 0).
    ASSERT_EQ(4u, pzFace->GetPoints().size());
    EXPECT_DOUBLE_EQ(1.0, pzFace->GetPoints()[3][0]);
    EXPECT_DOUBLE_EQ(0.0, pzFace->GetPoints()[3][1]);
    // Indices 2 and 3 occur in both loops: the vertex on the plane is reused and the crossing
    // point is stored once, so the two pieces meet without duplicate points.
    EXPECT_EQ((std::vector<int32_t>{3, 1, 2}), Loop(*pzFace, kf));
    EXPECT_EQ((std::vector<int32_t>{2, 0, 3}), Loop(*pzFace, kb));

    // Wholly in front: the same loop in front, an empty back, both added.
    pzFace->SplitPolygon(1e-9, 0, Plane(1, 0, 0, -5), &kf, &kb);
    EXPECT_EQ(3, kf);
    EXPECT_EQ(4, kb);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), Loop(*pzFace, kf));
    EXPECT_TRUE(Loop(*pzFace, kb).empty());
    EXPECT_EQ(5, pzFace->GetPolygonCount());
}

// Splits far past the reserved room move the point storage many times;
// every crossing point must still be computed from the right vertices.
TEST(KBspPolygonFace, RepeatedSplitsGrowThePointsSafely)
{
    // Merging is off, so polygon 0 is just the triangle (0, 0), (8, 0), (8, 8). Each cut at
    // constant x then crosses its bottom edge and its diagonal.
    auto pzFace = MakeFace({{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}}, {{{0, 1, 2}}, {{0, 2, 3}}});
    int32_t k = 0;
    for (int i = 1; i < 60; ++i) {
        const double x = 8.0 * i / 60.0;
        int32_t kf = -1, kb = -1;
        const size_t nBefore = pzFace->GetPoints().size();
        pzFace->SplitPolygon(1e-9, k, Plane(1, 0, 0, x), &kf, &kb);
        for (size_t j = nBefore; j < pzFace->GetPoints().size(); ++j)
            EXPECT_NEAR(x, pzFace->GetPoints()[j][0], 1e-12) << "split " << i;
        // The two pieces must cover the polygon they came from, so their areas are summed and
        // compared with its own. A crossing computed from wrong vertices would change the sum.
        double dArea = 0;
        for (int32_t kk : {kf, kb}) {
            std::vector<KPoint3> v;
            for (int32_t j = 0; j < pzFace->GetPolygonVertexCount(kk); ++j)
                v.push_back(pzFace->GetPolygonVertex(kk, j));
            dArea += vuq::ms_CalcPolygonArea(v);
        }
        std::vector<KPoint3> vWhole;
        for (int32_t j = 0; j < pzFace->GetPolygonVertexCount(k); ++j)
            vWhole.push_back(pzFace->GetPolygonVertex(k, j));
        EXPECT_NEAR(vuq::ms_CalcPolygonArea(vWhole), dArea, 1e-12) << "split " << i;
        // Goes on with the front piece, which reaches from the current x to 8. The next plane lies
        // further right and would miss the back piece.
        k = kf;
    }
    EXPECT_GT(pzFace->GetPoints().size(), 60u);
}

} // namespace

// ---- Pools over tessellated factory bodies ----

namespace {

double Dot3(const double* a, const KPoint3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Returns copies, because the references from GetPolygonVertex hold only until the face or the
// pool gets more points.
std::vector<KPoint3> PolygonPoints(const KBspPolygonPool& zPool, int32_t p)
{
    std::vector<KPoint3> v;
    for (int32_t k = 0; k < zPool.GetPolygonVertexCount(p); ++k)
        v.push_back(zPool.GetPolygonVertex(p, k));
    return v;
}

// Strictly convex and planar within dTol against the pool's unit normal.
void ExpectConvexPlanar(const KBspPolygonPool& zPool, int32_t p, double dTol)
{
    const vuq::KBspPolygonNormal& z = zPool.GetPolygonNormal(p);
    // A failed ASSERT leaves only this helper; the calling test carries on with its next polygon.
    ASSERT_TRUE(z.bValid) << "polygon " << p;
    const std::vector<KPoint3> v = PolygonPoints(zPool, p);
    const size_t n = v.size();
    ASSERT_GE(n, 3u);
    const double d0 = Dot3(z.adNormal, v[0]);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(d0, Dot3(z.adNormal, v[i]), dTol) << "polygon " << p << " vertex " << i;
        const KPoint3& a = v[(i + n - 1) % n];
        const KPoint3& b = v[i];
        const KPoint3& c = v[(i + 1) % n];
        const double d1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double d2[3] = {c[0] - b[0], c[1] - b[1], c[2] - b[2]};
        const KPoint3 x = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                           d1[0] * d2[1] - d1[1] * d2[0]};
        // The cross product of the incoming and the outgoing edge points along the normal at a
        // left turn: for a unit square (1, 0, 0) x (0, 1, 0) gives 1. A vertex in the middle of a
        // straight edge gives 0 and fails, so leftover collinear points are caught too.
        EXPECT_GT(Dot3(z.adNormal, x), 0.0) << "polygon " << p << " corner " << i;
    }
}

class PolygonPoolBodyTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        // Meshes that a test attached to the body's faces are released through m_pzModel, so this
        // comes before the base class tears down.
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }
    // The area of face i's triangles as delivered.
    static double TriangleArea(const KBspPolygonFace& z)
    {
        // Works on the delivered triangles, which the face keeps beside its merged polygons, and
        // so gives an area that does not depend on the merge.
        double d = 0;
        for (const auto& t : z.GetTriangles())
            d += vuq::ms_CalcPolygonArea({z.GetPoints()[t[0]], z.GetPoints()[t[1]], z.GetPoints()[t[2]]});
        return d;
    }
    const double m_adTolMesh[2] = {0.05, 10.0};
};

TEST_F(PolygonPoolBodyTest, CubeFacesBecomeOneSquareEach)
{
    BuildCube();
    KBspPolygonPool zPool;
    zPool.Tessellate({}, m_adTolMesh, 1e-6, false, false);
    EXPECT_FALSE(zPool.IsTessellated()) << "an empty face list leaves the pool untouched";
    zPool.Tessellate(m_zShape.vFace, m_adTolMesh, 1e-6, false, false);
    ASSERT_TRUE(zPool.IsTessellated());
    ASSERT_EQ(6, zPool.GetFaceCount());
    EXPECT_EQ(6u, zPool.GetFaceIndexMap().size());
    zPool.AddAllFacePolygons();
    ASSERT_EQ(6, zPool.GetPolygonCount());
    double dArea = 0;
    for (int32_t p = 0; p < 6; ++p) {
        EXPECT_EQ(4, zPool.GetPolygonVertexCount(p));
        ExpectConvexPlanar(zPool, p, 1e-12);
        dArea += vuq::ms_CalcPolygonArea(PolygonPoints(zPool, p));
        int32_t iId = 0;
        ASSERT_EQ(0, ax_getidx(zPool.GetFace(zPool.GetPolygon(p).iFace), &iId));
        EXPECT_EQ(iId, zPool.GetPolygonFaceId(p));
        EXPECT_EQ(zPool.GetPolygon(p).iFace, zPool.GetFaceIndexMap().at(iId));
    }
    EXPECT_NEAR(6.0, dArea, 1e-12);

    // A split of the first square by x = 0.25 (when it crosses) appends two
    // face polygons whose areas add up to the square's.
    for (int32_t p = 0; p < 6; ++p) {
        const vuq::KBspPolygonNormal& z = zPool.GetPolygonNormal(p);
        // Faces with a normal along x are parallel to the cutting plane and cannot be crossed. The
        // reference z points into a vector of the pool that the split below appends to, so it must
        // not be read after that call.
        if (std::fabs(z.adNormal[0]) > 0.5)
            continue;
        int32_t iFront = -1, iBack = -1;
        zPool.SplitPolygon(1e-9, p, Plane(1, 0, 0, 0.25), &iFront, &iBack);
        // The pool held polygons 0 to 5, so the pieces are 6 and 7. The loop stops after one
        // split, as another would get other indices.
        ASSERT_EQ(6, iFront);
        ASSERT_EQ(7, iBack);
        EXPECT_EQ(zPool.GetPolygonFaceId(p), zPool.GetPolygonFaceId(iFront));
        EXPECT_NEAR(0.75, vuq::ms_CalcPolygonArea(PolygonPoints(zPool, iFront)), 1e-12);
        EXPECT_NEAR(0.25, vuq::ms_CalcPolygonArea(PolygonPoints(zPool, iBack)), 1e-12);
        break;
    }
}

TEST_F(PolygonPoolBodyTest, FaceIdsOfOwnedPolygonsFollowTheKeptIds)
{
    BuildCube();
    KBspPolygonPool zPool;
    zPool.Tessellate(m_zShape.vFace, m_adTolMesh, 1e-6, false, false);
    const std::map<int32_t, int32_t>& map = zPool.GetFaceIndexMap();
    ASSERT_EQ(6u, map.size());
    // The map is ordered by element id, so its first entry has the smallest kept id and its last
    // one the largest.
    const auto itFirst = map.begin();
    const auto itLast = std::prev(map.end());
    struct Case {
        const char* acName;
        int32_t iFaceId;
        int32_t iFace;
    };
    // With a largest id of 40, for instance, id 45 is stored as index 44. That lies past the six
    // faces, so GetPolygonFaceId returns 44 + 1 and the original id comes back.
    const Case aCase[] = {
        {"a kept id", itFirst->first, itFirst->second},
        {"below every kept id: the first", itFirst->first - 1, itFirst->second},
        {"beyond the largest: id - 1", itLast->first + 5, itLast->first + 4},
    };
    for (const Case& c : aCase) {
        const int32_t p = zPool.AddKPolygon(MakePolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, c.iFaceId));
        EXPECT_EQ(c.iFace, zPool.GetPolygon(p).iFace) << c.acName;
    }
}

// The body and the volume of the cube: six faces and the twelve edges
// with their polylines, whose ends are the cube's corners.
TEST_F(PolygonPoolBodyTest, BodyAndVolumeTessellationsKeepTheEdges)
{
    BuildCube();
    ASSERT_FALSE(m_zShape.vVolume.empty());
    for (int iForm = 0; iForm < 2; ++iForm) {
        KBspPolygonPool zPool;
        if (iForm == 0) {
            // Any face will do here, because this overload tessellates the whole body the element
            // belongs to.
            zPool.Tessellate(m_zShape.vFace[2], false, m_adTolMesh, 1e-6, false);
        } else {
            // A tessellator that refuses a volume element leaves the pool
            // untessellated, never an empty tessellation.
            zPool.TessellateVolume(m_zShape.vVolume[0], m_adTolMesh, 1e-6, false, false);
            if (!zPool.IsTessellated()) {
                EXPECT_EQ(0, zPool.GetFaceCount());
                EXPECT_EQ(0, zPool.GetEdgeCount());
                continue;
            }
        }
        ASSERT_TRUE(zPool.IsTessellated()) << iForm;
        ASSERT_EQ(6, zPool.GetFaceCount()) << iForm;
        ASSERT_EQ(12, zPool.GetEdgeCount()) << iForm;
        EXPECT_EQ(12u, zPool.GetEdgeIndexMap().size()) << iForm;
        for (int32_t e = 0; e < 12; ++e) {
            const int32_t n = zPool.GetEdgePointCount(e);
            ASSERT_GE(n, 2) << iForm;
            // Only the two ends of a polyline are tested. Each coordinate there must be 0 or 1,
            // which holds just at the corners of the unit cube.
            for (int32_t k : {0, n - 1}) {
                const double* pd = zPool.GetEdgePoint(e, k);
                for (int c = 0; c < 3; ++c)
                    EXPECT_TRUE(std::fabs(pd[c]) < 1e-12 || std::fabs(pd[c] - 1) < 1e-12) << iForm;
            }
        }
        zPool.AddFacePolygons({m_zShape.vFace[0], m_zShape.vFace[5]});
        EXPECT_EQ(2, zPool.GetPolygonCount()) << iForm;
    }
}

TEST_F(PolygonPoolBodyTest, CylinderFacesMergeIntoConvexPolygonsOfTheSameArea)
{
    BuildSeamCylinder();
    const double dTol = 1e-6;
    KBspPolygonPool zPool;
    zPool.Tessellate(m_zShape.vFace, m_adTolMesh, dTol, false, true);
    ASSERT_EQ(3, zPool.GetFaceCount());
    // The two discs are added first and then once more with all faces, so they are listed twice.
    // nDiscPolygons marks where the full list starts, and the areas are summed from there to count
    // each face once.
    zPool.AddFacePolygons({m_pBottom, m_pTop});
    const int32_t nDiscPolygons = zPool.GetPolygonCount();
    zPool.AddAllFacePolygons();
    for (int32_t i = 0; i < zPool.GetFaceCount(); ++i) {
        const KBspPolygonFace& z = *zPool.GetPolygonFace(i);
        ASSERT_GT(z.GetTriangles().size(), 2u) << "face " << i;
        // Merged: fewer polygons than triangles, and every one convex.
        EXPECT_LT(z.GetPolygonCount(), static_cast<int32_t>(z.GetTriangles().size())) << "face " << i;
        // The mesh of the face was attached when asked.
        AX_MESH* pzMesh = nullptr;
        EXPECT_EQ(0, ax_GetFaceMesh(z.GetFace(), &pzMesh));
        EXPECT_NE(nullptr, pzMesh);
    }
    std::vector<double> vdArea(zPool.GetFaceCount(), 0.0);
    for (int32_t p = nDiscPolygons; p < zPool.GetPolygonCount(); ++p) {
        ExpectConvexPlanar(zPool, p, dTol);
        vdArea[zPool.GetPolygon(p).iFace] += vuq::ms_CalcPolygonArea(PolygonPoints(zPool, p));
    }
    for (int32_t i = 0; i < zPool.GetFaceCount(); ++i)
        EXPECT_NEAR(TriangleArea(*zPool.GetPolygonFace(i)), vdArea[i], 1e-9) << "face " << i;
    // Ties the first, selective call to the faces it was given: faces 1 and 2 are the discs, and
    // their polygon counts must add up to what that call appended.
    EXPECT_EQ(zPool.GetPolygonFace(1)->GetPolygonCount() + zPool.GetPolygonFace(2)->GetPolygonCount(),
              nDiscPolygons);
}

} // namespace

namespace {

void ExpectSamePolygons(const KBspPolygonPool& zA, const KBspPolygonPool& zB)
{
    ASSERT_EQ(zA.GetPolygonCount(), zB.GetPolygonCount());
    for (int32_t p = 0; p < zA.GetPolygonCount(); ++p) {
        SCOPED_TRACE(testing::Message() << "polygon " << p);
        ASSERT_EQ(zA.GetPolygonVertexCount(p), zB.GetPolygonVertexCount(p));
        for (int32_t k = 0; k < zA.GetPolygonVertexCount(p); ++k)
            EXPECT_EQ(zA.GetPolygonVertex(p, k), zB.GetPolygonVertex(p, k));
        // The run is an absolute index into the pool's own points, so points left over at the
        // front of one pool would show here even if all coordinates agreed.
        EXPECT_EQ(zA.GetOwnedPointRun(p), zB.GetOwnedPointRun(p));
        EXPECT_EQ(zA.GetPolygonFaceId(p), zB.GetPolygonFaceId(p));
        KBspPlane zPlaneA, zPlaneB;
        ASSERT_EQ(zA.GetPolygonPlane(0.0, p, &zPlaneA), zB.GetPolygonPlane(0.0, p, &zPlaneB));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(zA.GetPolygonNormal(p).adNormal[k], zB.GetPolygonNormal(p).adNormal[k]);
        EXPECT_EQ(zPlaneA.dD, zPlaneB.dD);
    }
}

} // namespace

// Pools made one after another on a thread take over the storage of the
// one that went: a new pool still starts empty and holds what it is given
// exactly as a pool with storage of its own (the one made beside it), its
// split pieces too.
TEST(KBspPolygonPool, APoolAfterOneThatWentStartsEmpty)
{
    std::mt19937 g(41);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    {
        // The inner scope destroys this pool, with its 300 triangles and 900 points, before the
        // next one is constructed.
        KBspPolygonPool zGone;
        for (int i = 0; i < 300; ++i)
            zGone.AddKPolygon(MakePolygon({{d(g), d(g), d(g)}, {d(g), d(g), d(g)}, {d(g), d(g), d(g)}}, 2));
    }
    KBspPolygonPool zAfter;
    EXPECT_EQ(0, zAfter.GetPolygonCount());
    // Constructed while zAfter is still alive, so the two cannot share storage and this one serves
    // as the yardstick.
    KBspPolygonPool zBeside;
    const std::vector<std::vector<KPoint3>> vv = {
        {{0, 0, 1}, {2, 0, 1}, {0, 2, 1}},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
    };
    for (KBspPolygonPool* pz : {&zAfter, &zBeside}) {
        for (const std::vector<KPoint3>& v : vv)
            pz->AddKPolygon(MakePolygon(v, 1));
        KBspPlane zCut{};
        zCut.adNormal[0] = 1.0;
        zCut.dD = 0.5;
        int32_t iFront = -1, iBack = -1;
        // Polygon 1 is the unit square. Cutting it at x = 0.5 adds two rectangles, so each pool
        // ends with five polygons, and the comparison covers the split pieces as well.
        pz->SplitOwnedPolygon(1e-9, 1, zCut, &iFront, &iBack);
        ASSERT_GE(iFront, 0);
        ASSERT_GE(iBack, 0);
    }
    ExpectSamePolygons(zBeside, zAfter);
}
