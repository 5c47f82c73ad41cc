#include "vuq_mesh/polygon/KBspPolygonPool.h"

#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using vuq::KBspPolygonFace;
using vuq::KPoint3;
using Tri = std::array<int32_t, 3>;
using Loops = std::vector<std::vector<int32_t>>;

std::unique_ptr<KBspPolygonFace> MakeFace(const std::vector<KPoint3>& vPoint, const std::vector<Tri>& vTri,
                                          double dTol)
{
    std::vector<double> vXyz, vNormal, vUv;
    for (const KPoint3& p : vPoint) {
        vXyz.insert(vXyz.end(), p.begin(), p.end());
        vNormal.insert(vNormal.end(), {0, 0, 1});
        vUv.insert(vUv.end(), {p[0], p[1]});
    }
    std::vector<int32_t> vIndex;
    for (const Tri& t : vTri)
        vIndex.insert(vIndex.end(), t.begin(), t.end());
    return std::make_unique<KBspPolygonFace>(nullptr, dTol, static_cast<int32_t>(vPoint.size()),
                                             static_cast<int32_t>(vTri.size()), vXyz.data(), vNormal.data(),
                                             vUv.data(), vIndex.data());
}

Loops LoopsOf(const KBspPolygonFace& z)
{
    Loops v(z.GetPolygonCount());
    for (int32_t k = 0; k < z.GetPolygonCount(); ++k)
        for (int32_t j = 0; j < z.GetPolygonVertexCount(k); ++j)
            v[k].push_back(z.GetPolygonVertexIndex(k, j));
    return v;
}

TEST(KBspPolygonFaceMerge, CasesOfTwoAndMoreTriangles)
{
    struct Case {
        const char* acName;
        std::vector<KPoint3> vPoint;
        std::vector<Tri> vTri;
        double dTol;
        Loops vExpected;
    };
    const Case aCase[] = {
        // Edge (0, 2): A = (0, 1, 2) opened at 0 gives 0, 1; B = (0, 2, 3)
        // opened at 2 gives 2, 3.
        {"convex quadrilateral", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}}, 1e-6,
         {{0, 1, 2, 3}}},
        {"arrow shape: reflex at an end of the edge", {{0, 0, 0}, {2, 1, 0}, {0, 2, 0}, {0.5, 1, 0}},
         {{0, 1, 3}, {1, 2, 3}}, 1e-6, {{0, 1, 3}, {1, 2, 3}}},
        {"straight corner at an end of the edge", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}},
         {{0, 1, 3}, {1, 2, 3}}, 1e-6, {{0, 1, 3}, {1, 2, 3}}},
        {"crease beyond the tolerance", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.1}}, {{0, 1, 2}, {0, 2, 3}},
         1e-3, {{0, 1, 2}, {0, 2, 3}}},
        {"crease within the tolerance", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.1}}, {{0, 1, 2}, {0, 2, 3}},
         0.2, {{0, 1, 2, 3}}},
        {"zero tolerance keeps the triangles", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
         {{0, 1, 2}, {0, 2, 3}}, 0.0, {{0, 1, 2}, {0, 2, 3}}},
        {"single triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}, 1e-6, {{0, 1, 2}}},
        // Edge (0, 1) has three triangles: never merged across.
        {"non-manifold edge", {{0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, {0.5, -1, 0}, {0.5, 0, 1}},
         {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}}, 1e-6, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}}},
        // Three unit squares, each split along (i, i + 5): every square
        // merges; across (i + 1, i + 5) the corner at i + 5 would be
        // straight. The merged polygons come in the order made.
        {"strip of squares",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}},
         {{0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}}, 1e-6,
         {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}}},
        // A fan of four from vertex 0 over a convex hexagon: (0, 2) merges
        // first, then (0, 3) joins the third triangle, then (0, 4).
        {"fan over a convex polygon",
         {{0, 0, 0}, {2, -1, 0}, {3, 0.5, 0}, {2.5, 2, 0}, {1, 2.5, 0}, {-0.5, 1.5, 0}},
         {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}, 1e-6, {{0, 1, 2, 3, 4, 5}}},
    };
    for (const Case& c : aCase) {
        const auto pzFace = MakeFace(c.vPoint, c.vTri, c.dTol);
        EXPECT_EQ(c.vExpected, LoopsOf(*pzFace)) << c.acName;
        EXPECT_EQ(static_cast<int32_t>(c.vExpected.size()), pzFace->GetPolygonCount()) << c.acName;
    }
}

TEST(KBspPolygonFaceMerge, MergeabilityAndItsErrors)
{
    auto pzFace = MakeFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}}, 0.0);
    bool bMergeable = false;
    std::vector<int32_t> vMerged;
    pzFace->IsMergeablePolygons(1e-6, {2, 0}, {0, 1, 2}, {0, 2, 3}, &bMergeable, vMerged);
    EXPECT_TRUE(bMergeable);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}), vMerged);
    // The other way round: A = (0, 2, 3) opened where the edge ends (at 2,
    // after 0) gives 2, 3; B = (0, 1, 2) opened at 0 gives 0, 1.
    pzFace->IsMergeablePolygons(1e-6, {0, 2}, {0, 2, 3}, {0, 1, 2}, &bMergeable, vMerged);
    EXPECT_TRUE(bMergeable);
    EXPECT_EQ((std::vector<int32_t>{2, 3, 0, 1}), vMerged);
    // A loop that lacks the edge, and a missing output, are errors.
    EXPECT_THROW(pzFace->IsMergeablePolygons(1e-6, {1, 3}, {0, 1, 2}, {0, 2, 3}, &bMergeable, vMerged),
                 KxuException);
    EXPECT_THROW(pzFace->IsMergeablePolygons(1e-6, {0, 2}, {0, 1, 2}, {0, 2, 3}, nullptr, vMerged), KxuException);
    // A degenerate A has no plane: not mergeable, no error.
    auto pzFlat = MakeFace({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}}, 0.0);
    bMergeable = true;
    pzFlat->IsMergeablePolygons(1e-6, {0, 2}, {0, 1, 2}, {0, 2, 3}, &bMergeable, vMerged);
    EXPECT_FALSE(bMergeable);
}

TEST(KBspPolygonFaceMerge, MergedPolygonsCoverTheTrianglesOfAGrid)
{
    // A 4 x 3 grid of unit squares in a tilted plane z = 0.5 x + 0.25 y,
    // each square split on alternating diagonals.
    std::vector<KPoint3> vPoint;
    const int nx = 4, ny = 3;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            vPoint.push_back({double(i), double(j), 0.5 * i + 0.25 * j});
    std::vector<Tri> vTri;
    auto id = [&](int i, int j) { return j * (nx + 1) + i; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
            if ((i + j) % 2 == 0) {
                vTri.push_back({a, b, c});
                vTri.push_back({a, c, d});
            } else {
                vTri.push_back({a, b, d});
                vTri.push_back({b, c, d});
            }
        }
    const auto pzFace = MakeFace(vPoint, vTri, 1e-9);
    const Loops vLoop = LoopsOf(*pzFace);
    EXPECT_LT(vLoop.size(), vTri.size());
    // Projected to (x, y): every polygon strictly convex and counter-
    // clockwise, no vertex twice, and the areas add up to the grid's.
    double dArea = 0;
    for (const auto& v : vLoop) {
        const size_t n = v.size();
        ASSERT_GE(n, 3u);
        EXPECT_EQ(n, std::set<int32_t>(v.begin(), v.end()).size());
        for (size_t k = 0; k < n; ++k) {
            const KPoint3& a = vPoint[v[(k + n - 1) % n]];
            const KPoint3& b = vPoint[v[k]];
            const KPoint3& c = vPoint[v[(k + 1) % n]];
            EXPECT_GT((b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]), 1e-12);
        }
        std::vector<vuq::KPoint2> v2;
        for (int32_t i : v)
            v2.push_back({vPoint[i][0], vPoint[i][1]});
        dArea += vuq::ms_CalcPolygonArea2D(v2);
    }
    EXPECT_NEAR(double(nx * ny), dArea, 1e-12);
    // Every triangle's centre lies inside exactly one polygon.
    for (const Tri& t : vTri) {
        const double x = (vPoint[t[0]][0] + vPoint[t[1]][0] + vPoint[t[2]][0]) / 3;
        const double y = (vPoint[t[0]][1] + vPoint[t[1]][1] + vPoint[t[2]][1]) / 3;
        int nIn = 0;
        for (const auto& v : vLoop) {
            bool bIn = true;
            for (size_t k = 0; k < v.size() && bIn; ++k) {
                const KPoint3& a = vPoint[v[k]];
                const KPoint3& b = vPoint[v[(k + 1) % v.size()]];
                bIn = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]) > 0;
            }
            nIn += bIn ? 1 : 0;
        }
        EXPECT_EQ(1, nIn) << "triangle " << t[0] << " " << t[1] << " " << t[2];
    }
}

} // namespace
