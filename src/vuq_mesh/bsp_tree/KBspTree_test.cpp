#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_mesh/bsp_tree/BspTreeTestSupport.h"
#include "vuq_mesh/polygon/KBspPolygonPool.h"
#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"

#include <CGAL/AABB_face_graph_triangle_primitive.h>
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Side_of_triangle_mesh.h>
#include <CGAL/Surface_mesh.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using bsptest::P3;
using bsptest::TriMesh;

// CGAL's answers on the same triangles: the side of a point by ray parity
// and the first triangle a segment meets.
class CgalOracle {
public:
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Mesh = CGAL::Surface_mesh<K::Point_3>;
    using Primitive = CGAL::AABB_face_graph_triangle_primitive<Mesh>;
    using Tree = CGAL::AABB_tree<CGAL::AABB_traits<K, Primitive>>;

    explicit CgalOracle(const TriMesh& m)
    {
        // Points that coincide within rounding become one vertex, so that
        // the mesh is closed for the side test.
        std::map<std::array<long long, 3>, Mesh::Vertex_index> mapWeld;
        std::vector<Mesh::Vertex_index> vIndex;
        for (const P3& p : m.vP) {
            const std::array<long long, 3> key = {std::llround(p[0] * 1e8), std::llround(p[1] * 1e8),
                                                  std::llround(p[2] * 1e8)};
            auto it = mapWeld.find(key);
            if (it == mapWeld.end())
                it = mapWeld.emplace(key, m_zMesh.add_vertex(K::Point_3(p[0], p[1], p[2]))).first;
            vIndex.push_back(it->second);
        }
        for (const auto& t : m.vT)
            m_zMesh.add_face(vIndex[static_cast<size_t>(t[0])], vIndex[static_cast<size_t>(t[1])],
                             vIndex[static_cast<size_t>(t[2])]);
        m_zTree.insert(faces(m_zMesh).first, faces(m_zMesh).second, m_zMesh);
        m_zTree.accelerate_distance_queries();
        m_pzSide.reset(new CGAL::Side_of_triangle_mesh<Mesh, K>(m_zMesh));
    }
    // -1 inside, 1 outside, 0 on the boundary.
    int Side(const P3& p) const
    {
        const CGAL::Bounded_side e = (*m_pzSide)(K::Point_3(p[0], p[1], p[2]));
        return e == CGAL::ON_BOUNDED_SIDE ? -1 : e == CGAL::ON_UNBOUNDED_SIDE ? 1 : 0;
    }
    double Distance(const P3& p) const { return std::sqrt(m_zTree.squared_distance(K::Point_3(p[0], p[1], p[2]))); }
    // The parameter of the first hit along a -> b; false when the segment
    // misses, *pbClear false when the hit is too near an edge, a second
    // triangle or lies in a triangle's plane to decide.
    bool FirstHit(const P3& a, const P3& b, double* pdT, bool* pbClear) const
    {
        const K::Segment_3 s(K::Point_3(a[0], a[1], a[2]), K::Point_3(b[0], b[1], b[2]));
        using Hit = Tree::Intersection_and_primitive_id<K::Segment_3>::Type;
        std::list<Hit> l;
        m_zTree.all_intersections(s, std::back_inserter(l));
        const double dLen = std::sqrt(s.squared_length());
        double dBest = std::numeric_limits<double>::infinity(), dNext = dBest, dBary = 0.0;
        *pbClear = true;
        for (const Hit& z : l) {
            const K::Point_3* px = boost::get<K::Point_3>(&z.first);
            if (px == nullptr) {
                *pbClear = false; // along a triangle's plane
                continue;
            }
            const double t = std::sqrt(CGAL::squared_distance(s.source(), *px)) / dLen;
            if (t < dBest) {
                dNext = dBest;
                dBest = t;
                dBary = MinBarycentric(z.second, *px);
            } else if (t < dNext) {
                dNext = t;
            }
        }
        if (l.empty())
            return false;
        if (dNext - dBest < 1e-6 || dBary < 1e-4)
            *pbClear = false;
        *pdT = dBest;
        return true;
    }

private:
    double MinBarycentric(Mesh::Face_index f, const K::Point_3& x) const
    {
        std::vector<K::Point_3> v;
        for (Mesh::Vertex_index i : m_zMesh.vertices_around_face(m_zMesh.halfedge(f)))
            v.push_back(m_zMesh.point(i));
        const K::Vector_3 n = CGAL::cross_product(v[1] - v[0], v[2] - v[0]);
        const double dArea = std::sqrt(n.squared_length());
        double dMin = 1.0;
        for (int k = 0; k < 3; ++k) {
            const K::Vector_3 c = CGAL::cross_product(v[(k + 1) % 3] - x, v[(k + 2) % 3] - x);
            dMin = std::min(dMin, (c * n) / (dArea * dArea));
        }
        return dMin;
    }

    Mesh m_zMesh;
    Tree m_zTree;
    std::unique_ptr<CGAL::Side_of_triangle_mesh<Mesh, K>> m_pzSide;
};

struct Box3 {
    P3 lo, hi;
};

Box3 BoundsOf(const TriMesh& m, double dMargin)
{
    Box3 z{{1e300, 1e300, 1e300}, {-1e300, -1e300, -1e300}};
    for (const P3& p : m.vP)
        for (int j = 0; j < 3; ++j) {
            z.lo[j] = std::min(z.lo[j], p[j] - dMargin);
            z.hi[j] = std::max(z.hi[j], p[j] + dMargin);
        }
    return z;
}

P3 RandomIn(std::mt19937& g, const Box3& z)
{
    P3 p;
    for (int j = 0; j < 3; ++j)
        p[j] = std::uniform_real_distribution<double>(z.lo[j], z.hi[j])(g);
    return p;
}

class BspTreeTest : public solidtest::SolidFixture {};

struct Primitive {
    const char* acName;
    TriMesh m;
    double dVolume; // of the triangles, worked by hand
    double dVolumeTol;
};

std::vector<Primitive> Primitives()
{
    const int n = 24;
    const double dPrism = 0.5 * n * std::sin(2.0 * M_PI / n);
    return {
        {"box", bsptest::Box({-1, 0, 0.5}, {3, 2, 1}), 6.0, 1e-12},
        {"cylinder", bsptest::Prism(1.0, 2.0, n), dPrism * 2.0, 1e-12},
        // A UV sphere stays inside the true one: its volume is a little less.
        {"sphere", bsptest::UvSphere(1.5, 12, 24), 4.0 / 3.0 * M_PI * 1.5 * 1.5 * 1.5, 0.6},
        {"drilled plate", bsptest::DrilledPlate(2.0, 0.5, 0.8, 16),
         (16.0 - 0.5 * 16 * std::sin(2.0 * M_PI / 16) * 0.64) * 0.5, 1e-12},
    };
}

// Points away from the surface classify as CGAL's ray parity says; points
// on the triangles are on the boundary; segments meet their first triangle
// where CGAL's box tree finds it.
TEST_F(BspTreeTest, PointsAndRaysAgreeWithCgalOnTessellatedPrimitives)
{
    for (const Primitive& z : Primitives()) {
        SCOPED_TRACE(z.acName);
        // The fixture itself: closed, facing out, of its volume.
        ASSERT_NEAR(z.dVolume, bsptest::SignedVolume(z.m), z.dVolumeTol);
        vuq::KBspTree zTree(-1.0);
        bsptest::FillPool(zTree, z.m);
        ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
        const CgalOracle zCgal(z.m);
        const Box3 zBox = BoundsOf(z.m, 0.3);
        std::mt19937 g(7);
        int nInside = 0, nOutside = 0;
        for (int i = 0; i < 600; ++i) {
            const P3 p = RandomIn(g, zBox);
            if (zCgal.Distance(p) < 1e-3)
                continue;
            const int iExpected = zCgal.Side(p);
            (iExpected < 0 ? nInside : nOutside)++;
            ASSERT_EQ(iExpected, zTree.PointInSolid(1e-6, p.data()))
                << p[0] << " " << p[1] << " " << p[2];
        }
        EXPECT_GT(nInside, 30);
        EXPECT_GT(nOutside, 30);
        for (const auto& t : z.m.vT) {
            P3 c = {0, 0, 0};
            for (int k = 0; k < 3; ++k)
                for (int j = 0; j < 3; ++j)
                    c[j] += z.m.vP[t[k]][j] / 3.0;
            ASSERT_EQ(0, zTree.PointInSolid(1e-6, c.data())) << c[0] << " " << c[1] << " " << c[2];
        }
        int nHit = 0, nMiss = 0;
        for (int i = 0; i < 400; ++i) {
            const P3 a = RandomIn(g, zBox), b = RandomIn(g, BoundsOf(z.m, 2.0));
            if (zCgal.Distance(a) < 1e-3)
                continue;
            double dExpected = 0.0;
            bool bClear = true;
            const bool bExpected = zCgal.FirstHit(a, b, &dExpected, &bClear);
            if (!bClear)
                continue;
            const P3 d = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            double dT = -1.0;
            const bool bHit = zTree.RayIntersect(a.data(), d.data(), 0.0, 1.0, &dT);
            ASSERT_EQ(bExpected, bHit) << i;
            (bHit ? nHit : nMiss)++;
            if (bHit) {
                ASSERT_NEAR(dExpected, dT, 1e-9) << i;
            }
        }
        EXPECT_GT(nHit, 50);
        EXPECT_GT(nMiss, 5);
    }
}

// ---- brute force over all triangles ----

// A closed mesh of a sphere whose vertex radii vary between 1 - a and
// 1 + a (fixed seed): not convex, no two faces in one plane.
TriMesh BumpySphere(int nLat, int nLon, double a, unsigned uSeed)
{
    std::mt19937 g(uSeed);
    std::uniform_real_distribution<double> d(1.0 - a, 1.0 + a);
    std::vector<double> vRadius(static_cast<size_t>((nLat + 1) * nLon));
    for (double& r : vRadius)
        r = d(g);
    auto p = [&](int i, int j) {
        j %= nLon;
        const double dPhi = M_PI * i / nLat - 0.5 * M_PI, dTheta = 2.0 * M_PI * j / nLon;
        // The poles are one point each.
        const double r = i == 0 || i == nLat ? 1.0 : vRadius[static_cast<size_t>(i * nLon + j)];
        return P3{r * std::cos(dPhi) * std::cos(dTheta), r * std::cos(dPhi) * std::sin(dTheta), r * std::sin(dPhi)};
    };
    TriMesh m;
    auto tri = [&](const P3& x, const P3& y, const P3& z) {
        m.vT.push_back({m.Add(x), m.Add(y), m.Add(z)});
    };
    for (int i = 0; i < nLat; ++i)
        for (int j = 0; j < nLon; ++j) {
            // Counter-clockwise seen from outside.
            if (i > 0)
                tri(p(i, j), p(i, j + 1), p(i + 1, j + 1));
            if (i < nLat - 1)
                tri(p(i, j), p(i + 1, j + 1), p(i + 1, j));
        }
    return m;
}

// The mesh turned about two axes, so that no plane of it is a coordinate
// plane.
TriMesh Turned(TriMesh m)
{
    const double a = 0.3, b = 0.7;
    for (P3& p : m.vP) {
        const double x = std::cos(a) * p[0] - std::sin(a) * p[1], y = std::sin(a) * p[0] + std::cos(a) * p[1];
        p = {x, std::cos(b) * y - std::sin(b) * p[2], std::sin(b) * y + std::cos(b) * p[2]};
    }
    return m;
}

// Closed: every edge is used once each way (points welded at 1e-8).
bool IsClosed(const TriMesh& m)
{
    using Key = std::array<long long, 3>;
    auto key = [&](int i) {
        const P3& p = m.vP[static_cast<size_t>(i)];
        return Key{std::llround(p[0] * 1e8), std::llround(p[1] * 1e8), std::llround(p[2] * 1e8)};
    };
    std::map<std::pair<Key, Key>, int> mapEdge;
    for (const auto& t : m.vT)
        for (int k = 0; k < 3; ++k)
            ++mapEdge[{key(t[k]), key(t[(k + 1) % 3])}];
    for (const auto& [e, n] : mapEdge) {
        const auto it = mapEdge.find({e.second, e.first});
        if (n != 1 || it == mapEdge.end() || it->second != 1)
            return false;
    }
    return true;
}

P3 Minus(const P3& a, const P3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

P3 CrossOf(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double DotOf(const P3& a, const P3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Where segment a-b meets triangle t: the parameter along the segment and
// the least barycentric coordinate (negative outside); false when it lies
// in the triangle's plane or misses that plane.
bool SegmentTriangle(const TriMesh& m, const std::array<int, 3>& t, const P3& a, const P3& b, double* pdT,
                     double* pdBary)
{
    const P3 &v0 = m.vP[static_cast<size_t>(t[0])], &v1 = m.vP[static_cast<size_t>(t[1])],
             &v2 = m.vP[static_cast<size_t>(t[2])];
    const P3 d = Minus(b, a), e1 = Minus(v1, v0), e2 = Minus(v2, v0);
    const P3 q = CrossOf(d, e2);
    const double det = DotOf(e1, q);
    if (std::fabs(det) < 1e-14 * std::sqrt(DotOf(d, d) * DotOf(e1, e1) * DotOf(e2, e2)))
        return false;
    const P3 s = Minus(a, v0), r = CrossOf(s, e1);
    const double u = DotOf(s, q) / det, v = DotOf(d, r) / det, w = DotOf(e2, r) / det;
    *pdT = w;
    *pdBary = std::min({u, v, 1.0 - u - v});
    return w >= 0.0 && w <= 1.0;
}

struct BruteHit {
    bool bHit = false;
    double dT = 0;
    bool bClear = true; // no edge, second triangle or end near enough to blur the answer
};

BruteHit FirstHit(const TriMesh& m, const P3& a, const P3& b)
{
    BruteHit z;
    double dNext = std::numeric_limits<double>::infinity();
    z.dT = dNext;
    for (const auto& t : m.vT) {
        double dT = 0, dBary = 0;
        if (!SegmentTriangle(m, t, a, b, &dT, &dBary))
            continue;
        if (std::fabs(dBary) < 1e-7)
            z.bClear = false;
        if (dBary < 0)
            continue;
        if (dT < z.dT) {
            dNext = z.dT;
            z.dT = dT;
        } else {
            dNext = std::min(dNext, dT);
        }
    }
    z.bHit = z.dT <= 1.0;
    if (z.bHit && (dNext - z.dT < 1e-7 || z.dT < 1e-7 || z.dT > 1.0 - 1e-7))
        z.bClear = false;
    return z;
}

// -1 inside, 1 outside by the parity of the crossings of a ray far out;
// 0 when the ray passes too near an edge to count on.
int BruteSide(const TriMesh& m, const P3& p, const P3& d)
{
    const P3 b = {p[0] + 100 * d[0], p[1] + 100 * d[1], p[2] + 100 * d[2]};
    int n = 0;
    for (const auto& t : m.vT) {
        double dT = 0, dBary = 0;
        if (!SegmentTriangle(m, t, p, b, &dT, &dBary))
            continue;
        if (std::fabs(dBary) < 1e-9 || dT < 1e-9)
            return 0;
        n += dBary > 0;
    }
    return n % 2 == 1 ? -1 : 1;
}

// The meshes of the peer comparison, a bumpy sphere and the sphere turned
// out of the coordinate planes, whose long lists are cut across axes that
// split triangles: the tree's sides and first hits are those of the
// triangles themselves.
TEST_F(BspTreeTest, SidesAndFirstHitsAgreeWithBruteForce)
{
    const struct {
        const char* acName;
        TriMesh m;
    } az[] = {
        {"drilled plate", bsptest::DrilledPlate(1.0, 0.5, 0.5, 64)},
        {"uv sphere", bsptest::UvSphere(1.0, 16, 32)},
        {"bumpy sphere", BumpySphere(14, 28, 0.25, 5)},
        {"turned sphere", Turned(bsptest::UvSphere(1.0, 16, 32))},
        {"turned prism", Turned(bsptest::Prism(1.0, 2.0, 40))},
    };
    const P3 adDir[] = {{0.5377, 0.2318, 0.8106}, {-0.3124, 0.8871, 0.3398}, {0.7071, -0.6403, 0.3001}};
    for (const auto& z : az) {
        SCOPED_TRACE(z.acName);
        ASSERT_TRUE(IsClosed(z.m));
        ASSERT_GT(bsptest::SignedVolume(z.m), 0.0);
        vuq::KBspTree zTree(-1.0);
        bsptest::FillPool(zTree, z.m);
        ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
        const Box3 zBox = BoundsOf(z.m, 0.3);
        std::mt19937 g(23);
        int nInside = 0, nOutside = 0;
        for (int i = 0; i < 300; ++i) {
            const P3 p = RandomIn(g, zBox);
            int iSide = 0;
            for (const P3& d : adDir)
                if ((iSide = BruteSide(z.m, p, d)) != 0)
                    break;
            if (iSide == 0)
                continue;
            (iSide < 0 ? nInside : nOutside)++;
            ASSERT_EQ(iSide, zTree.PointInSolid(1e-9, p.data())) << p[0] << " " << p[1] << " " << p[2];
        }
        EXPECT_GT(nInside, 20);
        EXPECT_GT(nOutside, 20);
        int nHit = 0, nMiss = 0;
        for (int i = 0; i < 250; ++i) {
            const P3 a = RandomIn(g, zBox), b = RandomIn(g, BoundsOf(z.m, 2.0));
            const BruteHit zExpected = FirstHit(z.m, a, b);
            if (!zExpected.bClear)
                continue;
            const P3 d = Minus(b, a);
            double dT = -1.0;
            ASSERT_EQ(zExpected.bHit, zTree.RayIntersect(a.data(), d.data(), 0.0, 1.0, &dT)) << i;
            (zExpected.bHit ? nHit : nMiss)++;
            if (zExpected.bHit) {
                ASSERT_NEAR(zExpected.dT, dT, 1e-9) << i;
            }
        }
        EXPECT_GT(nHit, 50);
        EXPECT_GT(nMiss, 20);
    }
}

// A cube of edge 10 with a cubic void [4, 6]^3 whose polygons face into the
// void: the solid between them is inside, the void and the world outside,
// the faces on the boundary.
TEST_F(BspTreeTest, CubeWithVoid)
{
    TriMesh m = bsptest::Box({0, 0, 0}, {10, 10, 10});
    const TriMesh zVoid = bsptest::Box({4, 4, 4}, {2, 2, 2});
    for (const auto& t : zVoid.vT) {
        const int n = static_cast<int>(m.vP.size());
        for (int k : {0, 2, 1})
            m.vP.push_back(zVoid.vP[t[k]]);
        m.vT.push_back({n, n + 1, n + 2});
    }
    ASSERT_NEAR(1000.0 - 8.0, bsptest::SignedVolume(m), 1e-9);
    vuq::KBspTree zTree(-1.0);
    bsptest::FillPool(zTree, m);
    ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
    const struct {
        P3 p;
        int iSide;
    } az[] = {
        {{1, 1, 1}, -1},  {{9, 2, 8}, -1},  {{5, 5, 3.5}, -1}, {{5, 5, 5}, 1},   {{-1, 5, 5}, 1},  {{5, 5, 30}, 1},
        {{11, 11, 11}, 1}, {{5, 5, 10}, 0}, {{0, 3, 7}, 0},    {{5, 5, 4}, 0},   {{10, 10, 10}, 0}, {{5, 20, 10}, 1},
    };
    for (const auto& z : az) {
        SCOPED_TRACE(::testing::Message() << z.p[0] << " " << z.p[1] << " " << z.p[2]);
        EXPECT_EQ(z.iSide, zTree.PointInSolid(0.01, z.p.data()));
    }
}

// The recursive build gives the iterative build's answers.
TEST_F(BspTreeTest, RecursiveBuildAnswersAsTheIterativeOne)
{
    const TriMesh m = bsptest::DrilledPlate(2.0, 0.5, 0.8, 16);
    vuq::KBspTree zIter(-1.0), zRec(-1.0);
    bsptest::FillPool(zIter, m);
    bsptest::FillPool(zRec, m);
    ASSERT_TRUE(zIter.BuildBspTreePB(false, false));
    ASSERT_TRUE(zRec.BuildBspTreePBRec(false, false, nullptr));
    std::mt19937 g(11);
    const Box3 zBox = BoundsOf(m, 0.3);
    for (int i = 0; i < 300; ++i) {
        const P3 p = RandomIn(g, zBox);
        ASSERT_EQ(zIter.PointInSolid(1e-6, p.data()), zRec.PointInSolid(1e-6, p.data()));
    }
}

struct TreeShape {
    int nDepth = 0;         // of the deepest node
    size_t nLeftInLeaf = 0; // polygons kept by leaves
    int nAxisNode = 0;      // partition nodes across a coordinate axis
};

TreeShape ShapeOf(const vuq::KBspNode3* pzRoot)
{
    TreeShape z;
    std::vector<std::pair<const vuq::KBspNode3*, int>> v = {{pzRoot, 0}};
    while (!v.empty()) {
        const auto [pz, d] = v.back();
        v.pop_back();
        if (pz == nullptr)
            continue;
        z.nDepth = std::max(z.nDepth, d);
        if (pz->pFront == nullptr && pz->pBack == nullptr) {
            z.nLeftInLeaf += pz->aiPolygon.size();
            continue;
        }
        const double* n = pz->plane.adNormal;
        z.nAxisNode += (n[0] == 1.0 || n[1] == 1.0 || n[2] == 1.0) && n[0] + n[1] + n[2] == 1.0;
        v.emplace_back(pz->pFront, d + 1);
        v.emplace_back(pz->pBack, d + 1);
    }
    return z;
}

// A convex solid of more than 5000 planes: the recursive build, which keeps
// to the polygon planes, makes a chain down the back side and stops
// splitting at depth 5000, where a leaf keeps the remaining polygons; a
// ray still finds its first hit down that chain. The iterative build cuts
// the long lists across the axes first and splits every polygon off.
TEST_F(BspTreeTest, RecursionStopsAtItsDepthCap)
{
    const TriMesh m = bsptest::UvSphere(1.0, 80, 70);
    vuq::KBspTree zRec(-1.0), zIter(-1.0);
    bsptest::FillPool(zRec, m);
    bsptest::FillPool(zIter, m);
    ASSERT_TRUE(zRec.BuildBspTreePBRec(false, false, nullptr));
    ASSERT_TRUE(zIter.BuildBspTreePB(false, false));
    auto depthAndLastLeaf = [](const vuq::KBspNode3* pz) {
        int n = 0;
        while (pz->eType == vuq::KBSP_NODE_TYPE_PARTITION && pz->pBack != nullptr) {
            pz = pz->pBack;
            ++n;
        }
        return std::make_pair(n, pz->aiPolygon.size());
    };
    const auto [nRec, nRecLeft] = depthAndLastLeaf(zRec.GetRoot());
    EXPECT_EQ(5000, nRec);
    EXPECT_GT(nRecLeft, 0u);
    const TreeShape zShape = ShapeOf(zIter.GetRoot());
    EXPECT_LT(zShape.nDepth, 200);
    EXPECT_EQ(0u, zShape.nLeftInLeaf);
    const P3 c = {0.1, 0.2, 0.3}, d = {0.6, 0.8, 0.0};
    for (const vuq::KBspTree* pz : {&zRec, &zIter}) {
        EXPECT_EQ(-1, pz->PointInSolid(1e-6, c.data()));
        double dT = 0;
        ASSERT_TRUE(pz->RayIntersect(c.data(), d.data(), 0.0, 2.0, &dT));
        const BruteHit zExpected = FirstHit(m, c, {c[0] + 2 * d[0], c[1] + 2 * d[1], c[2]});
        ASSERT_TRUE(zExpected.bHit);
        EXPECT_NEAR(2 * zExpected.dT, dT, 1e-9);
    }
}

// A convex solid of many polygons is no chain of them: its long lists are
// cut across the axes, at rows of vertices where there are some, so that
// the tree stays shallow and no triangle is split; a list of a few dozen is
// cut so where that splits nothing. Small lists keep to the polygon planes
// (the box of ShapeOfPlanarAndConvexTrees is such a chain).
TEST_F(BspTreeTest, LongConvexListsMakeAShallowTree)
{
    const struct {
        const char* acName;
        TriMesh m;
        bool bSplitsNothing;
    } az[] = {
        {"uv sphere of 48 triangles", bsptest::UvSphere(1.0, 4, 8), true},
        {"uv sphere", bsptest::UvSphere(1.0, 16, 32), true},
        {"fine uv sphere", bsptest::UvSphere(1.0, 40, 80), true},
        {"turned sphere", Turned(bsptest::UvSphere(1.0, 24, 48)), false},
    };
    for (const auto& z : az) {
        SCOPED_TRACE(z.acName);
        vuq::KBspTree zTree(-1.0);
        bsptest::FillPool(zTree, z.m);
        const int nTriangle = zTree.GetPolygonPool()->GetPolygonCount();
        ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
        const TreeShape zShape = ShapeOf(zTree.GetRoot());
        EXPECT_GT(zShape.nAxisNode, 0);
        EXPECT_LT(zShape.nDepth, 4 * static_cast<int>(std::log2(nTriangle)) + 64);
        EXPECT_EQ(0u, zShape.nLeftInLeaf);
        if (z.bSplitsNothing) {
            EXPECT_EQ(nTriangle, zTree.GetPolygonPool()->GetPolygonCount());
        }
    }
}

// A tree that is never split is one outside leaf: no inside, no hit.
TEST_F(BspTreeTest, AnUnsplitRootIsAnOutsideLeaf)
{
    const P3 p = {0.5, 0.5, 0.5}, d = {1, 0, 0};
    {
        vuq::KBspTree zEmpty(-1.0);
        ASSERT_TRUE(zEmpty.BuildBspTreePB(false, true));
        ASSERT_NE(nullptr, zEmpty.GetRoot());
        EXPECT_EQ(vuq::KBSP_NODE_TYPE_OUTSIDE, zEmpty.GetRoot()->eType);
        EXPECT_EQ(1, zEmpty.PointInSolid(1e-6, p.data()));
        double dT = 0;
        EXPECT_FALSE(zEmpty.RayIntersect(p.data(), d.data(), -5.0, 5.0, &dT));
    }
    // Polygons of face id 0 give no plane: the root keeps them all.
    vuq::KBspTree zTree(-1.0);
    const TriMesh m = bsptest::Box({0, 0, 0}, {1, 1, 1});
    for (const auto& t : m.vT) {
        vuq::KPolygon z;
        z.m_vPoint = {m.vP[t[0]], m.vP[t[1]], m.vP[t[2]]};
        z.m_iFaceId = 0;
        zTree.GetPolygonPool()->AddKPolygon(z);
    }
    ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
    EXPECT_EQ(vuq::KBSP_NODE_TYPE_OUTSIDE, zTree.GetRoot()->eType);
    EXPECT_EQ(m.vT.size(), zTree.GetRoot()->aiPolygon.size());
    EXPECT_EQ(1, zTree.PointInSolid(1e-6, p.data()));
    double dT = 0;
    EXPECT_FALSE(zTree.RayIntersect(p.data(), d.data(), -5.0, 5.0, &dT));
}

// Polygons in one plane: a partition root holding them all over an empty
// front and back leaf. A convex solid: a chain down the back side.
TEST_F(BspTreeTest, ShapeOfPlanarAndConvexTrees)
{
    vuq::KBspTree zFlat(-1.0);
    TriMesh m;
    m.AddFacing({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 1});
    m.AddFacing({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}}, {0, 0, 1});
    bsptest::FillPool(zFlat, m);
    ASSERT_TRUE(zFlat.BuildBspTreePB(false, true));
    const vuq::KBspNode3* pz = zFlat.GetRoot();
    EXPECT_EQ(vuq::KBSP_NODE_TYPE_PARTITION, pz->eType);
    EXPECT_EQ(2u, pz->aiPolygon.size());
    ASSERT_NE(nullptr, pz->pFront);
    ASSERT_NE(nullptr, pz->pBack);
    EXPECT_EQ(vuq::KBSP_NODE_TYPE_OUTSIDE, pz->pFront->eType);
    EXPECT_EQ(vuq::KBSP_NODE_TYPE_INSIDE, pz->pBack->eType);
    EXPECT_TRUE(pz->pFront->aiPolygon.empty() && pz->pBack->aiPolygon.empty());

    vuq::KBspTree zBox(-1.0);
    bsptest::FillPool(zBox, bsptest::Box({0, 0, 0}, {1, 1, 1}));
    ASSERT_TRUE(zBox.BuildBspTreePB(false, true));
    int nPartition = 0;
    for (pz = zBox.GetRoot(); pz->eType == vuq::KBSP_NODE_TYPE_PARTITION; pz = pz->pBack) {
        ++nPartition;
        ASSERT_EQ(vuq::KBSP_NODE_TYPE_OUTSIDE, pz->pFront->eType);
        EXPECT_TRUE(pz->pFront->aiPolygon.empty());
    }
    EXPECT_EQ(vuq::KBSP_NODE_TYPE_INSIDE, pz->eType);
    EXPECT_EQ(6, nPartition); // two coplanar triangles per side
}

int st_AlwaysInterrupt()
{
    return 1;
}

// An interrupted build leaves no partial tree; a second build replaces the
// first (the old nodes freed: LeakSanitizer watches).
TEST_F(BspTreeTest, InterruptedAndRepeatedBuilds)
{
    vuq::KBspTree zTree(-1.0);
    bsptest::FillPool(zTree, bsptest::UvSphere(1.0, 6, 12));
    ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
    const P3 c = {0, 0, 0};
    EXPECT_EQ(-1, zTree.PointInSolid(1e-6, c.data()));
    ASSERT_TRUE(zTree.BuildBspTreePB(true, false));
    EXPECT_EQ(-1, zTree.PointInSolid(1e-6, c.data()));

    const AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback(st_AlwaysInterrupt);
    const int aiRange[2] = {10, 20};
    const bool bBuilt = zTree.BuildBspTreePB(false, true, true, aiRange);
    const bool bBuiltRec = zTree.BuildBspTreePBRec(false, true, aiRange);
    ax_SetInterruptCallback(pfOld);
    ax_SetInterruptStatus(0);
    EXPECT_FALSE(bBuilt);
    EXPECT_FALSE(bBuiltRec);
    EXPECT_EQ(nullptr, zTree.GetRoot());
    EXPECT_EQ(1, zTree.PointInSolid(1e-6, c.data()));
}

// The line queries on a box [0, 3] x [0, 2] x [0, 1]: the crossings of its
// planes, the first inside stretch and the first entry into the inside.
TEST_F(BspTreeTest, LineQueriesOnABox)
{
    vuq::KBspTree zTree(-1.0);
    bsptest::FillPool(zTree, bsptest::Box({0, 0, 0}, {3, 2, 1}));
    ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
    const P3 p = {-1, 1, 0.5}, d = {1, 0, 0};
    std::set<double> setT;
    zTree.IntersectLineAndBspTree(1e-6, p.data(), d.data(), 0.0, 10.0, setT);
    EXPECT_EQ(1u, setT.count(1.0));
    EXPECT_EQ(1u, setT.count(4.0));
    bool bInside = false, bOutside = false;
    double dInside = 0, dOutside = 0;
    zTree.CalcLineSegIntersection(1e-6, p.data(), d.data(), 0.0, 10.0, &bInside, &dInside, &bOutside, &dOutside);
    EXPECT_TRUE(bInside);
    EXPECT_GT(dInside, 1.0);
    EXPECT_LT(dInside, 4.0);
    EXPECT_TRUE(bOutside);
    EXPECT_LT(dOutside, 1.0);
    double dT = 0;
    EXPECT_TRUE(zTree.IsLineSegIntersectOutside(1e-6, p.data(), d.data(), 0.0, 10.0, &dT));
    ASSERT_TRUE(zTree.RayIntersectSolid(p.data(), d.data(), 0.0, 10.0, &dT));
    EXPECT_NEAR(1.0, dT, 1e-12);
    const P3 q = {-1, 5, 0.5};
    EXPECT_FALSE(zTree.RayIntersectSolid(q.data(), d.data(), 0.0, 10.0, &dT));
    // The recursive ray query finds the same first face.
    const P3 b = {p[0] + 10 * d[0], p[1], p[2]};
    P3 x1{}, x2{};
    bool bFront1 = false, bFront2 = false;
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_TRUE(zTree.RayIntersectNodeNonRec(zTree.GetRoot(), p.data(), b.data(), x1.data(), &pzFace, &bFront1));
    ASSERT_TRUE(zTree.RayIntersectNodeRec(zTree.GetRoot(), p.data(), b.data(), x2.data(), &pzFace, &bFront2, 0));
    EXPECT_NEAR(0.0, x1[0], 1e-12);
    EXPECT_NEAR(0.0, x2[0], 1e-12);
    EXPECT_TRUE(bFront1);
    EXPECT_EQ(nullptr, pzFace); // no tessellation: no face element
    QrvErrorLogScope log;
    EXPECT_THROW(zTree.IsLineSegIntersectOtherSide(0, p.data(), d.data(), 0.0, 1.0, &dT), KxuException);
}

// A ray through the edge of a polygon misses it by the strict fan test and
// meets it by the exact test, also beside a vertex that a split piece may
// repeat (an edge of no length).
TEST_F(BspTreeTest, RayThroughAPolygonEdge)
{
    vuq::KBspTree zTree(-1.0);
    bsptest::FillPool(zTree, bsptest::Box({0, 0, 0}, {1, 1, 1}));
    vuq::KPolygon z; // a square off the box, its second corner twice
    z.m_vPoint = {{5, 0, 0}, {6, 0, 0}, {6, 0, 0}, {6, 1, 0}, {5, 1, 0}};
    z.m_iFaceId = 1;
    zTree.GetPolygonPool()->AddKPolygon(z);
    ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
    const P3 a = {6.0, 0.5, 1.0}, d = {0, 0, -1};
    double dT = 0;
    EXPECT_FALSE(zTree.RayIntersect(a.data(), d.data(), 0.0, 3.0, &dT));
    zTree.SetExactPolygonTest(true);
    ASSERT_TRUE(zTree.RayIntersect(a.data(), d.data(), 0.0, 3.0, &dT));
    EXPECT_NEAR(1.0, dT, 1e-12);
    const P3 b = {0.5, 0.5, 2.0};
    ASSERT_TRUE(zTree.RayIntersect(b.data(), d.data(), 0.0, 3.0, &dT));
    EXPECT_NEAR(1.0, dT, 1e-12);
}

// A tree built from polygons alone answers rays without a current model,
// as it answers points, and as it does with a model of the initial
// tolerances; it raises nothing out of its bool answer.
TEST_F(BspTreeTest, RaysWithoutACurrentModel)
{
    vuq::KBspTree zTree(-1.0);
    bsptest::FillPool(zTree, bsptest::Box({0, 0, 0}, {1, 1, 1}));
    ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
    struct Ray {
        P3 a, d;
        bool bHit;
        double dT;
    };
    const Ray az[] = {
        {{0.5, 0.5, 2.0}, {0, 0, -1}, true, 1.0},
        {{0.25, 0.5, -3.0}, {0, 0, 2}, true, 1.5},
        {{0.5, 0.5, 0.5}, {1, 0, 0}, true, 0.5},
        {{3.0, 3.0, 3.0}, {1, 0, 0}, false, 0.0},
    };
    _AX_MODEL* pzModel = ax_GetModel();
    struct ModelBack {
        _AX_MODEL* pz;
        ~ModelBack() { ax_SetModel(pz); }
    } zBack{pzModel};
    ax_SetModel(nullptr);
    for (bool bExact : {false, true}) {
        zTree.SetExactPolygonTest(bExact);
        for (const Ray& z : az) {
            SCOPED_TRACE(testing::Message() << "exact " << bExact << " from " << z.a[0] << " " << z.a[1] << " "
                                            << z.a[2]);
            double dT = -1.0;
            bool bHit = false;
            ASSERT_NO_THROW(bHit = zTree.RayIntersect(z.a.data(), z.d.data(), 0.0, 3.0, &dT));
            EXPECT_EQ(z.bHit, bHit);
            if (z.bHit) {
                EXPECT_NEAR(z.dT, dT, 1e-12);
            }
        }
    }
    const P3 c = {0.5, 0.5, 0.5};
    EXPECT_EQ(-1, zTree.PointInSolid(1e-6, c.data()));
}

// The ray query takes model tolerance 1 (the underflow tolerance) of the
// model current when the tree was built, a new model's 1e-12 without one,
// and not that of the model current when it is asked: a segment crossing
// the top of a box between 0.001 above and 0.001 below meets it unless
// that tolerance exceeds the product 1e-6 of the ends' distances. A tree
// read from a dump keeps the tolerance of the model current at reading.
TEST_F(BspTreeTest, RaysKeepTheUnderflowToleranceOfTheirBuild)
{
    _AX_MODEL* pzModel = ax_GetModel();
    ASSERT_NE(nullptr, pzModel);
    double adTol[2] = {0, 0};
    ASSERT_EQ(0, ax_GetModelTolerance(pzModel, 0, &adTol[0]));
    ASSERT_EQ(0, ax_GetModelTolerance(pzModel, 1, &adTol[1]));
    struct ModelBack {
        _AX_MODEL* pz;
        double adTol[2];
        ~ModelBack()
        {
            ax_SetModel(pz);
            ax_SetModelTolerance(pz, 0, adTol[0]);
            ax_SetModelTolerance(pz, 1, adTol[1]);
        }
    } zBack{pzModel, {adTol[0], adTol[1]}};
    const TriMesh m = bsptest::Box({0, 0, 0}, {1, 1, 1});
    auto build = [&](vuq::KBspTree& zTree) {
        bsptest::FillPool(zTree, m);
        ASSERT_TRUE(zTree.BuildBspTreePB(false, true));
    };
    // Point coincidence 0.01 lets the underflow tolerance reach 1e-4.
    ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 0, 1.0));
    ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 1, 1e-4));
    vuq::KBspTree zCoarse(-1.0), zRead(-1.0);
    build(zCoarse);
    QrvTestDir zDir;
    ASSERT_TRUE(zCoarse.WriteBspTree(zDir.File("box.txt")));
    zRead.ReadBspTree(zDir.File("box.txt"));
    ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 0, adTol[0]));
    ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 1, adTol[1]));
    vuq::KBspTree zFine(-1.0);
    build(zFine);
    ax_SetModel(nullptr);
    vuq::KBspTree zBare(-1.0);
    build(zBare);
    const struct {
        const char* acName;
        const vuq::KBspTree* pzTree;
        double dTol;
        bool bHit;
    } az[] = {
        {"built under the coarse tolerance", &zCoarse, 1e-4, false},
        {"read under the coarse tolerance", &zRead, 1e-4, false},
        {"built under the model's own", &zFine, 1e-12, true},
        {"built without a model", &zBare, 1e-12, true},
    };
    const P3 a = {0.5, 0.5, 1.001}, d = {0, 0, -0.002};
    for (_AX_MODEL* pzCurrent : {static_cast<_AX_MODEL*>(nullptr), pzModel}) {
        ax_SetModel(pzCurrent);
        for (const auto& z : az) {
            SCOPED_TRACE(testing::Message() << z.acName << (pzCurrent ? ", asked with the model" : ", asked without"));
            EXPECT_DOUBLE_EQ(z.dTol, z.pzTree->GetUnderflowTolerance());
            double dT = -1;
            EXPECT_EQ(z.bHit, z.pzTree->RayIntersect(a.data(), d.data(), 0.0, 1.0, &dT));
            if (z.bHit) {
                EXPECT_NEAR(0.5, dT, 1e-12);
            }
        }
    }
}

// A box and a cylinder body tessellated face by face: the tree classifies
// points as CGAL does on the pool's own polygons (the fixture closed and
// facing out by its volume), and a ray reports the face it meets.
TEST_F(BspTreeTest, FacesBuildOverATessellatedBoxAndCylinder)
{
    for (int iShape = 0; iShape < 2; ++iShape) {
        SCOPED_TRACE(iShape == 0 ? "box" : "cylinder");
        std::vector<AX_ELEMENT*> vFace;
        if (iShape == 0) {
            vFace = AddBoxBody({0, 0, 0}, {3, 2, 1}).vFace;
        } else {
            BuildFactoryCylinder();
            vFace = {m_pSide, m_pBottom, m_pTop};
        }
        vuq::KBspBuildOption zOption;
        zOption.adTolMesh[0] = 0.02;
        zOption.adTolMesh[1] = 10.0;
        zOption.bSortByArea = 1;
        vuq::KBspTree zTree(-1.0);
        ASSERT_TRUE(zTree.BuildBspTreePB(vFace, zOption));
        // The same tessellation again, for the oracle's triangles.
        vuq::KBspPolygonPool zPool;
        zPool.Tessellate(vFace, zOption.adTolMesh, 0.5 * zTree.GetTolerance(), false, false);
        zPool.AddAllFacePolygons();
        TriMesh m;
        for (int p = 0; p < zPool.GetPolygonCount(); ++p) {
            std::vector<P3> v;
            for (int k = 0; k < zPool.GetPolygonVertexCount(p); ++k)
                v.push_back(zPool.GetPolygonVertex(p, k));
            const int i0 = m.Add(v[0]);
            for (size_t k = 2; k < v.size(); ++k) {
                const int i1 = m.Add(v[k - 1]);
                m.vT.push_back({i0, i1, m.Add(v[k])});
            }
        }
        const double dVolume = iShape == 0 ? 6.0 : M_PI * 4.0;
        ASSERT_NEAR(dVolume, bsptest::SignedVolume(m), 0.05 * dVolume);
        const CgalOracle zCgal(m);
        const Box3 zBox = BoundsOf(m, 0.3);
        std::mt19937 g(3);
        for (int i = 0; i < 300; ++i) {
            const P3 p = RandomIn(g, zBox);
            if (zCgal.Distance(p) < 1e-3)
                continue;
            ASSERT_EQ(zCgal.Side(p), zTree.PointInSolid(1e-6, p.data())) << p[0] << " " << p[1] << " " << p[2];
        }
        const P3 a = {0.5, 0.5, 0.5}, d = {0, 0, 1};
        double dT = 0;
        AX_ELEMENT* pzFace = nullptr;
        bool bFromFront = true;
        ASSERT_TRUE(zTree.RayIntersect(a.data(), d.data(), 0.0, 5.0, &dT, &pzFace, &bFromFront));
        EXPECT_NEAR(0.5, dT, 1e-9);
        EXPECT_NE(vFace.end(), std::find(vFace.begin(), vFace.end(), pzFace));
        EXPECT_TRUE(iShape == 0 || pzFace == m_pTop);
        EXPECT_FALSE(bFromFront);
    }
}

// The element build tessellates the whole body of the element; the faces
// build by volume the whole volume of the first face, taking the polygons
// of the listed faces only.
TEST_F(BspTreeTest, ElementAndVolumeBuilds)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {3, 2, 1});
    vuq::KBspBuildOption zOption;
    zOption.bByVolume = true;
    zOption.adTolMesh[0] = 0.02;
    zOption.adTolMesh[1] = 10.0;
    const P3 c = {1.5, 1.0, 0.5}, o = {1.5, 1.0, 1.5};
    vuq::KBspTree zByElement(-1.0);
    ASSERT_TRUE(zByElement.BuildBspTree(z.vFace[0], zOption));
    EXPECT_EQ(6, zByElement.GetPolygonPool()->GetFaceCount());
    EXPECT_EQ(-1, zByElement.PointInSolid(1e-6, c.data()));
    EXPECT_EQ(1, zByElement.PointInSolid(1e-6, o.data()));

    vuq::KBspTree zByVolume(-1.0);
    ASSERT_TRUE(zByVolume.BuildBspTreePB(z.vFace, zOption));
    EXPECT_EQ(6, zByVolume.GetPolygonPool()->GetFaceCount());
    EXPECT_EQ(-1, zByVolume.PointInSolid(1e-6, c.data()));
    EXPECT_EQ(1, zByVolume.PointInSolid(1e-6, o.data()));
    std::set<int32_t> setAll;
    zByVolume.CollectPolygonIndex(setAll);
    // One face listed: the volume is tessellated whole, one face's polygons
    // make the tree.
    vuq::KBspTree zOneFace(-1.0);
    ASSERT_TRUE(zOneFace.BuildBspTreePB({z.vFace[0]}, zOption));
    EXPECT_EQ(6, zOneFace.GetPolygonPool()->GetFaceCount());
    std::set<int32_t> setOne;
    zOneFace.CollectPolygonIndex(setOne);
    EXPECT_LT(setOne.size(), setAll.size());
    for (int32_t p : setOne)
        EXPECT_EQ(z.vFace[0], zOneFace.GetPolygonPool()->GetFace(zOneFace.GetPolygonPool()->GetPolygon(p).iFace));
}

// The faces narrower than the model's first tolerance are recorded as
// slivers and left out of the tree; the others make it.
TEST_F(BspTreeTest, SliverFacesStayOutOfTheTree)
{
    double dTol0 = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 0, 0.01));
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {3, 2, 0.002});
    vuq::KBspBuildOption zOption;
    zOption.adTolMesh[0] = 0.02;
    zOption.adTolMesh[1] = 10.0;
    vuq::KBspTree zTree(-1.0);
    const bool bBuilt = zTree.BuildBspTreePB(z.vFace, zOption);
    ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 0, dTol0));
    ASSERT_TRUE(bBuilt);
    EXPECT_EQ(4u, zTree.GetSliverFaceIds().size());
    std::set<int32_t> setIndex;
    zTree.CollectPolygonIndex(setIndex);
    ASSERT_FALSE(setIndex.empty());
    for (int32_t p : setIndex) {
        AX_ELEMENT* pzFace = zTree.GetPolygonPool()->GetFace(zTree.GetPolygonPool()->GetPolygon(p).iFace);
        EXPECT_FALSE(zTree.IsSliverFace(pzFace));
    }
    int nSliver = 0;
    for (AX_ELEMENT* pzFace : z.vFace)
        nSliver += zTree.IsSliverFace(pzFace) ? 1 : 0;
    EXPECT_EQ(4, nSliver);
}

TEST_F(BspTreeTest, FacesBuildRefusesAnEmptyList)
{
    vuq::KBspTree zTree(-1.0);
    EXPECT_FALSE(zTree.BuildBspTreePB(std::vector<AX_ELEMENT*>{}, vuq::KBspBuildOption{}));
    EXPECT_EQ(nullptr, zTree.GetRoot());
}

} // namespace

// Trees built one after another on a thread reuse the node blocks of trees
// that went: the same answers; a tree that lives until the program ends,
// after the thread's own objects, still frees its nodes (a crash at exit
// otherwise).
TEST(BspTreeNodeReuseTest, RebuiltTreesAnswerAlikeAndALastTreeOutlivesTheThread)
{
    const TriMesh m = bsptest::UvSphere(1.0, 16, 32);
    const P3 c = {0.1, 0.2, 0.3};
    for (int i = 0; i < 3; ++i) {
        vuq::KBspTree z(-1.0);
        bsptest::FillPool(z, m);
        ASSERT_TRUE(z.BuildBspTreePB(false, false));
        EXPECT_EQ(-1, z.PointInSolid(1e-6, c.data())) << i;
    }
    static vuq::KBspTree s_zLast(-1.0);
    bsptest::FillPool(s_zLast, m);
    ASSERT_TRUE(s_zLast.BuildBspTreePB(false, false));
    EXPECT_EQ(-1, s_zLast.PointInSolid(1e-6, c.data()));
}

namespace {

// The side of a polygon as its vertices give it one by one: in front when
// one lies above the tolerance, behind when one lies below its negative,
// both: straddling.
int VertexRuleSide(const std::vector<P3>& v, const vuq::KBspPlane& z, double dTol)
{
    bool bFront = false, bBack = false;
    for (const P3& p : v) {
        const double s = z.adNormal[0] * p[0] + z.adNormal[1] * p[1] + z.adNormal[2] * p[2] - z.dD;
        bFront |= s > dTol;
        bBack |= s < -dTol;
    }
    return bFront && bBack ? 2 : bFront ? 1 : bBack ? -1 : 0;
}

} // namespace

// The distribution by a plane sorts each polygon as its vertices decide:
// the tolerance band itself counts as on the plane, a NaN coordinate
// decides nothing, an infinite one decides its side, a polygon without
// vertices lies in the plane, the selected polygon stays in it whatever
// its vertices say, and a straddling one is cut into a front and a back
// piece (new pool polygons) that lie on their sides.
TEST(BspTreeSideRuleTest, PolygonsGoWhereTheirVerticesSay)
{
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    vuq::KBspTree zTree(-1.0);
    const double t = zTree.GetTolerance();
    // The plane 0.6 x + 0.8 z = 0.5; points as (u, y, h) with h the signed
    // distance along the normal and u along the plane.
    vuq::KBspPlane zPlane{};
    zPlane.adNormal[0] = 0.6;
    zPlane.adNormal[2] = 0.8;
    zPlane.dD = 0.5;
    const auto at = [](double u, double y, double h) {
        return P3{0.3 + 0.8 * u + 0.6 * h, y, 0.4 - 0.6 * u + 0.8 * h};
    };
    const std::vector<std::vector<P3>> vv = {
        {at(0, 0, 1), at(1, 0, 2), at(0, 1, 1)},                          // front
        {at(0, 0, -1), at(1, 0, -2), at(0, 1, -0.5)},                     // back
        {at(0, 0, 0), at(1, 0, 0.5 * t), at(0, 1, -0.5 * t)},             // on, within the band
        {at(0, 0, 0), at(1, 0, 2 * t), at(0, 1, 0)},                      // just out of the band: front
        {at(0, 0, 0), at(1, 0, -2 * t), at(0, 1, 0)},                     // behind
        {at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)},             // a quad in front
        {at(0, 0, -1), at(1, 0, -1), at(1.5, 0.5, -1), at(1, 1, -1), at(0, 1, -1)}, // a pentagon behind
        {{dNan, 0, 0}, at(1, 0, 1), at(0, 1, 1)},                         // NaN: the others decide
        {{dNan, 0, 0}, at(1, 0, 0), at(0, 1, 0)},                         // NaN among points on it
        {at(1, 0, 1), at(0, 1, 1), {dNan, 0, 0}},                         // NaN last, in front
        {at(1, 0, -1), at(0, 1, -1), at(0, 0, -1), {0, dNan, 0}},         // NaN last, behind
        {{dInf, 0, 0}, at(1, 0, 0), at(0, 1, 0)},                         // far out in front
        {},                                                               // no vertices
        {at(0, 0, 1), at(1, 0, 1), at(0, 1, 1)},                          // the selected one, in front
        {at(0, 0, -1), at(2, 0, 1), at(0, 1, -1)},                        // straddling
        {at(0, 0, 1), at(1, 0, -1), at(1, 1, -1), at(0, 1, 1)},           // a straddling quad
    };
    const int iSelected = 13;
    std::vector<int32_t> aiAll;
    for (const std::vector<P3>& v : vv) {
        vuq::KPolygon z;
        z.m_vPoint.assign(v.begin(), v.end());
        z.m_iFaceId = 1;
        aiAll.push_back(zTree.GetPolygonPool()->AddKPolygon(z));
    }
    std::vector<int32_t> aiFrontWant, aiBackWant, aiOnWant;
    std::vector<size_t> vStraddling;
    for (size_t i = 0; i < vv.size(); ++i) {
        const int iSide = static_cast<int>(i) == iSelected ? 0 : VertexRuleSide(vv[i], zPlane, t);
        if (iSide == 2)
            vStraddling.push_back(i);
        else
            (iSide == 1 ? aiFrontWant : iSide == -1 ? aiBackWant : aiOnWant).push_back(aiAll[i]);
    }
    ASSERT_EQ((std::vector<size_t>{14, 15}), vStraddling);
    std::vector<int32_t> aiFront, aiBack, aiOn;
    zTree.ClassifyPolygonToPlane(aiAll, zPlane, iSelected, aiFront, aiBack, aiOn);
    EXPECT_EQ(aiOnWant, aiOn);
    // The pieces come behind the whole polygons, in the order of their
    // polygons.
    const int32_t nWhole = static_cast<int32_t>(vv.size());
    ASSERT_EQ(aiFrontWant.size() + 2, aiFront.size());
    ASSERT_EQ(aiBackWant.size() + 2, aiBack.size());
    EXPECT_EQ(aiFrontWant, std::vector<int32_t>(aiFront.begin(), aiFront.end() - 2));
    EXPECT_EQ(aiBackWant, std::vector<int32_t>(aiBack.begin(), aiBack.end() - 2));
    const vuq::KBspPolygonPool& zPool = *zTree.GetPolygonPool();
    for (const auto& [iPiece, iSide] : {std::make_pair(aiFront[aiFront.size() - 2], 1),
                                        std::make_pair(aiFront.back(), 1), std::make_pair(aiBack[aiBack.size() - 2], -1),
                                        std::make_pair(aiBack.back(), -1)}) {
        SCOPED_TRACE(testing::Message() << "piece " << iPiece);
        EXPECT_GE(iPiece, nWhole);
        std::vector<P3> v;
        for (int32_t k = 0; k < zPool.GetPolygonVertexCount(iPiece); ++k)
            v.push_back(zPool.GetPolygonVertex(iPiece, k));
        EXPECT_GE(v.size(), 3u);
        EXPECT_EQ(iSide, VertexRuleSide(v, zPlane, t));
    }
}
