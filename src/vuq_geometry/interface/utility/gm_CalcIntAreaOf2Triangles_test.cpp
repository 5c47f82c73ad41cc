// Overlap areas of triangle pairs worked by hand: coplanar pairs in and
// out of a tilted plane, touching pairs, a tilted triangle trimmed to the
// slab around the other's plane, parallel pairs, and 2D cuts by trimming
// lines.
#include "vuq_geometry/interface/utility/gm_CalcIntAreaOf2Triangles.h"

#include "testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Tri = std::array<double, 9>;
const double kTol[3] = {1e-6, 1e-12, 1e-4};

struct Case {
    const char* name;
    double offset;
    int coplanarOnly;
    Tri a, b;
    int rc;
    double area;
    int count;  // polygon vertices handed out
};

TEST(TriangleOverlapArea, HandWorkedPairs)
{
    const Tri kA = {0, 0, 0, 2, 0, 0, 0, 2, 0};
    const Tri kBig = {0, 0, 0, 4, 0, 0, 0, 4, 0};
    // In the plane z = x - 2: inside the slab |z| <= 0.5 for 1.5 <= x <= 2.5,
    // where its shadow (x, y >= 1, x + y <= 4) has area 1.
    const Tri kTilted = {1, 1, -1, 3, 1, 1, 1, 3, -1};
    const Case aCase[] = {
        {"identical", 0.01, 1, kA, kA, 0, 2.0, 3},
        {"identical, wound the other way", 0.01, 1, kA, {0, 0, 0, 0, 2, 0, 2, 0, 0}, 0, 2.0, 3},
        // y >= 0, y <= x, x + y <= 2: the triangle (0, 0), (2, 0), (1, 1).
        {"half overlap", 0.01, 1, kA, {0, 0, 0, 2, 0, 0, 2, 2, 0}, 0, 1.0, 3},
        {"B inside A", 0.01, 1, kBig, {1, 1, 0, 2, 1, 0, 1, 2, 0}, 0, 0.5, 3},
        {"touching along an edge", 0.01, 1, kA, {0, 0, 0, 0, 2, 0, -2, 0, 0}, 0, 0.0, 0},
        {"apart in one plane", 0.01, 1, kA, {5, 5, 0, 6, 5, 0, 5, 6, 0}, 0, 0.0, 0},
        {"B parallel within the offset", 0.5, 1, kA, {0, 0, 0.1, 2, 0, 0.1, 0, 2, 0.1}, 0, 2.0, 3},
        {"B parallel beyond the offset, coplanar only", 0.5, 1, kA, {0, 0, 1, 2, 0, 1, 0, 2, 1}, 0, 0.0, 0},
        {"B parallel beyond the offset", 0.5, 0, kA, {0, 0, 1, 2, 0, 1, 0, 2, 1}, -1, 0.0, 0},
        {"B tilted, coplanar only", 0.5, 1, kBig, kTilted, 0, 0.0, 0},
        {"B tilted, trimmed to the slab", 0.5, 0, kBig, kTilted, 0, 1.0, 4},
        {"A degenerate", 0.5, 0, {0, 0, 0, 1, 1, 0, 2, 2, 0}, kA, -1, 0.0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        double dArea = -5.0;
        int n = -5;
        double* pdPoly = nullptr;
        EXPECT_EQ(c.rc, gm_CalcIntAreaOf2Triangles2(kTol, c.offset, c.coplanarOnly, c.a.data(), c.b.data(), &dArea,
                                                    &n, &pdPoly));
        EXPECT_NEAR(c.area, dArea, 1e-12);
        EXPECT_EQ(c.count, n);
        EXPECT_EQ(c.count == 0, pdPoly == nullptr);
        if (pdPoly != nullptr) {
            // The polygon lies in A's plane here (z = 0) and its area is the area.
            double dPolyArea = 0.0;
            for (int i = 1; i + 1 < n; ++i) {
                const double* p0 = pdPoly;
                const double* p1 = pdPoly + 3 * i;
                const double* p2 = pdPoly + 3 * i + 3;
                dPolyArea += 0.5 * std::fabs((p1[0] - p0[0]) * (p2[1] - p0[1]) - (p1[1] - p0[1]) * (p2[0] - p0[0]));
            }
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(0.0, pdPoly[3 * i + 2], 1e-12) << i;
            EXPECT_NEAR(c.area, dPolyArea, 1e-12);
            void* pv = pdPoly;
            ax_free(&pv);
        }
        double dShort = -5.0;
        const int iShort = gm_CalcIntAreaOf2Triangles(kTol, c.offset, c.a.data(), c.b.data(), &dShort);
        if (c.coplanarOnly != 0) {
            EXPECT_EQ(c.rc, iShort);
            EXPECT_NEAR(c.area, dShort, 1e-12);
        }
    }
}

// The unit triangle of the plane x + y + z = 1 against itself: the polygon
// comes back in 3D at the triangle's corners.
TEST(TriangleOverlapArea, PolygonReturnsToTheTilted3DPlane)
{
    const Tri a = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double dArea = 0.0;
    int n = 0;
    double* pdPoly = nullptr;
    ASSERT_EQ(0, gm_CalcIntAreaOf2Triangles2(kTol, 1e-3, 1, a.data(), a.data(), &dArea, &n, &pdPoly));
    EXPECT_NEAR(std::sqrt(3.0) / 2.0, dArea, 1e-12);
    ASSERT_EQ(3, n);
    ASSERT_NE(nullptr, pdPoly);
    for (int i = 0; i < 3; ++i) {
        double dBest = 1e9;
        for (int j = 0; j < 3; ++j)
            dBest = std::min(dBest, std::hypot(pdPoly[3 * i] - a[3 * j], pdPoly[3 * i + 1] - a[3 * j + 1],
                                               pdPoly[3 * i + 2] - a[3 * j + 2]));
        EXPECT_NEAR(0.0, dBest, 1e-12) << i;
    }
    void* pv = pdPoly;
    ax_free(&pv);
}

TEST(TriangleOverlapArea, NegativeOffsetIsReportedAndCleared)
{
    QrvErrorLogScope zLog;
    const Tri a = {0, 0, 0, 2, 0, 0, 0, 2, 0};
    double dArea = -5.0;
    int n = -5;
    EXPECT_EQ(0, gm_CalcIntAreaOf2Triangles2(kTol, -0.1, 0, a.data(), a.data(), &dArea, &n, nullptr));
    EXPECT_EQ(0.0, dArea);
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(11, gm_CalcIntAreaOf2Triangles2(kTol, 0.1, 0, a.data(), a.data(), nullptr, &n, nullptr));
}

struct Cut2DCase {
    const char* name;
    std::array<double, 6> a, b;
    std::array<int, 2> trim;
    std::array<double, 4> start, end;
    double area;
    int count;
};

TEST(TriangleOverlapArea, TwoDimensionalCuts)
{
    const std::array<double, 6> kA = {0, 0, 2, 0, 0, 2};
    // Wound clockwise on purpose; it holds A whole.
    const std::array<double, 6> kHuge = {-10, -10, -10, 30, 30, -10};
    const Cut2DCase aCase[] = {
        {"no trimming", kA, kHuge, {0, 0}, {}, {}, 2.0, 3},
        // Upwards along x = 1, keeping x < 1: A less the corner (1, 0),
        // (2, 0), (1, 1).
        {"one line", kA, kHuge, {1, 0}, {1, -5, 0, 0}, {1, 5, 0, 0}, 1.5, 4},
        // Downwards: the corner itself.
        {"one line reversed", kA, kHuge, {1, 0}, {1, 5, 0, 0}, {1, -5, 0, 0}, 0.5, 3},
        // And towards +x along y = 0.5, keeping y > 0.5: (0, 0.5), (1, 0.5),
        // (1, 1), (0, 2).
        {"two lines", kA, kHuge, {1, 1}, {1, -5, -9, 0.5}, {1, 5, 9, 0.5}, 1.0, 4},
        {"second line only", kA, kHuge, {0, 1}, {0, 0, -9, 0.5}, {0, 0, 9, 0.5}, 0.5 * 1.5 * 1.5, 3},
        {"line keeping nothing", kA, kHuge, {1, 0}, {-1, -5, 0, 0}, {-1, 5, 0, 0}, 0.0, 0},
        {"degenerate B", kA, {0, 0, 1, 1, 2, 2}, {0, 0}, {}, {}, 0.0, 0},
    };
    for (const Cut2DCase& c : aCase) {
        SCOPED_TRACE(c.name);
        double dArea = -5.0, adPoly[2 * GM_INT_AREA_MAX_VERTEX];
        int n = -5;
        ASSERT_EQ(0, gm_CalcIntAreaOf2TrianglesIn2D2(kTol, c.a.data(), c.b.data(), c.trim.data(), c.start.data(),
                                                     c.end.data(), &dArea, &n, adPoly));
        EXPECT_NEAR(c.area, dArea, 1e-12);
        EXPECT_EQ(c.count, n);
        double dShort = -5.0;
        ASSERT_EQ(0, gm_CalcIntAreaOf2TrianglesIn2D(kTol, c.a.data(), c.b.data(), c.trim.data(), c.start.data(),
                                                    c.end.data(), &dShort));
        EXPECT_EQ(dArea, dShort);
    }
}

TEST(TriangleOverlapArea, ZeroLengthCutLineEndsWithoutAnArea)
{
    QrvErrorLogScope zLog;
    const double adA[6] = {0, 0, 2, 0, 0, 2};
    const int aiTrim[2] = {1, 0};
    const double adStart[4] = {1, 1, 0, 0}, adEnd[4] = {1, 1, 0, 0};
    double dArea = -5.0;
    int n = -5;
    EXPECT_EQ(0, gm_CalcIntAreaOf2TrianglesIn2D2(kTol, adA, adA, aiTrim, adStart, adEnd, &dArea, &n, nullptr));
    EXPECT_EQ(-5.0, dArea);
    EXPECT_EQ(-5, n);
    EXPECT_EQ(0, zLog.Count());
}

} // namespace
