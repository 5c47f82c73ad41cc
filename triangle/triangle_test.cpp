// The triangulate contract: switches, numbering, holes, crossings and
// refusals, on a square (0..4) with segments and an optional hole.
#include "triangle/triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Outcome {
    int iRc = -1;
    int nPoints = 0;
    std::vector<double> points;
    std::vector<int> triangles;
};

Outcome Triangulate(const char* acSwitches, std::vector<double> points, std::vector<int> segments,
                std::vector<double> holes = {})
{
    triangulateio in, out;
    std::memset(&in, 0, sizeof(in));
    std::memset(&out, 0, sizeof(out));
    in.pointlist = points.data();
    in.numberofpoints = static_cast<int>(points.size() / 2);
    in.segmentlist = segments.empty() ? nullptr : segments.data();
    in.numberofsegments = static_cast<int>(segments.size() / 2);
    in.holelist = holes.empty() ? nullptr : holes.data();
    in.numberofholes = static_cast<int>(holes.size() / 2);
    Outcome r;
    r.iRc = triangulate(acSwitches, &in, &out, nullptr);
    r.nPoints = out.numberofpoints;
    if (out.pointlist != nullptr)
        r.points.assign(out.pointlist, out.pointlist + 2 * out.numberofpoints);
    if (out.trianglelist != nullptr)
        r.triangles.assign(out.trianglelist, out.trianglelist + 3 * out.numberoftriangles);
    trifree(out.pointlist);
    trifree(out.trianglelist);
    return r;
}

double Area(const Outcome& r, int iFirst)
{
    double d = 0.0;
    for (size_t t = 0; t + 2 < r.triangles.size(); t += 3) {
        const double* a = &r.points[2 * (r.triangles[t] - iFirst)];
        const double* b = &r.points[2 * (r.triangles[t + 1] - iFirst)];
        const double* c = &r.points[2 * (r.triangles[t + 2] - iFirst)];
        d += 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
    }
    return d;
}

const std::vector<double> s_square{0, 0, 4, 0, 4, 4, 0, 4};
const std::vector<double> s_squareWithHole{0, 0, 4, 0, 4, 4, 0, 4, 1, 1, 3, 1, 3, 3, 1, 3};
const std::vector<int> s_ring{0, 1, 1, 2, 2, 3, 3, 0};
const std::vector<int> s_rings{0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4};

TEST(TriangulateTest, GraphsAreCutToTheirSegmentsAndHoles)
{
    // A concave outline: the hull's extra triangle is removed.
    const std::vector<double> arrow{0, 0, 4, 0, 2, 1, 2, 4};
    struct Row {
        const char* name;
        const char* switches;
        std::vector<double> points;
        std::vector<int> segments;
        std::vector<double> holes;
        int nTriangles;
        double dArea;
    } rows[] = {
        {"square", "pzPQ", s_square, s_ring, {}, 2, 16.0},
        {"one-based", "pPQ", s_square, {1, 2, 2, 3, 3, 4, 4, 1}, {}, 2, 16.0},
        {"concave outline", "pzPQ", arrow, s_ring, {}, 2, 5.0},
        {"points only: the hull", "zQ", arrow, {}, {}, 3, 8.0},
        {"square hole", "pzPQ", s_squareWithHole, s_rings, {2, 2}, 8, 12.0},
        {"hole point outside", "pzPQ", s_squareWithHole, s_rings, {9, 9}, 10, 16.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = Triangulate(row.switches, row.points, row.segments, row.holes);
        ASSERT_EQ(TRIANGLE_OK, r.iRc);
        EXPECT_EQ(static_cast<int>(row.points.size() / 2), r.nPoints);
        EXPECT_EQ(3 * row.nTriangles, static_cast<int>(r.triangles.size()));
        EXPECT_NEAR(row.dArea, Area(r, std::strchr(row.switches, 'z') != nullptr ? 0 : 1), 1e-12);
    }
}

TEST(TriangulateTest, CrossingSegmentsAddTheirIntersection)
{
    const Outcome r = Triangulate("pzPQ", s_square, {0, 2, 1, 3, 0, 1, 1, 2, 2, 3, 3, 0});
    ASSERT_EQ(TRIANGLE_OK, r.iRc);
    ASSERT_EQ(5, r.nPoints);
    EXPECT_NEAR(2.0, r.points[8], 1e-12);
    EXPECT_NEAR(2.0, r.points[9], 1e-12);
    EXPECT_EQ(12u, r.triangles.size());
}

TEST(TriangulateTest, BadInputIsRefusedWithNothingHandedOut)
{
    std::vector<double> nan = s_square;
    nan[5] = std::nan("");
    struct Row {
        const char* name;
        const char* switches;
        std::vector<double> points;
        std::vector<int> segments;
        std::vector<double> holes;
        int iRc;
    } rows[] = {
        {"null switches", nullptr, s_square, s_ring, {}, TRIANGLE_BAD_SWITCHES},
        {"unknown switch", "pzPQq", s_square, s_ring, {}, TRIANGLE_BAD_SWITCHES},
        {"output segments asked for", "pzQ", s_square, s_ring, {}, TRIANGLE_BAD_SWITCHES},
        {"segment index past the points", "pzPQ", s_square, {0, 4}, {}, TRIANGLE_BAD_INPUT},
        {"index zero one-based", "pPQ", s_square, {0, 1}, {}, TRIANGLE_BAD_INPUT},
        {"not a number", "pzPQ", nan, s_ring, {}, TRIANGLE_BAD_INPUT},
        {"hole not a number", "pzPQ", s_square, s_ring, {std::nan(""), 1}, TRIANGLE_BAD_INPUT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = Triangulate(row.switches, row.points, row.segments, row.holes);
        EXPECT_EQ(row.iRc, r.iRc);
        EXPECT_EQ(0, r.nPoints);
        EXPECT_TRUE(r.triangles.empty());
    }
    EXPECT_EQ(TRIANGLE_NULL_RECORD, triangulate("pzPQ", nullptr, nullptr, nullptr));
}

} // namespace
