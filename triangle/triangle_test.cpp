// The triangulate contract: switches, numbering, holes, crossings and
// refusals, on a square (0..4) with segments and an optional hole.
#include "triangle/triangle.h"
#include "triangle/triangle_testaid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

// What a test keeps of one triangulate call, copied out of the output record so that the record's
// arrays can be freed before any check runs. The -1 in iRc is none of triangulate's result codes
// (0 to 5), so an Outcome that was never filled cannot pass for an answer.
struct Outcome {
    int iRc = -1;
    int nPoints = 0;
    std::vector<double> points;
    std::vector<int> triangles;
};

// The vectors come by value because triangulateio holds non-const pointers: each call works on its
// own copies and the shared constants below stay as they are. No attributes are passed, so
// out.pointattributelist stays null and there are only two arrays to free.
Outcome Triangulate(const char* acSwitches, std::vector<double> points, std::vector<int> segments,
                std::vector<double> holes = {})
{
    // triangulateio has no default values, so both records are zeroed first. Any count or pointer
    // not set below then reads as absent rather than as garbage.
    triangulateio in, out;
    std::memset(&in, 0, sizeof(in));
    std::memset(&out, 0, sizeof(out));
    in.pointlist = points.data();
    in.numberofpoints = static_cast<int>(points.size() / 2);
    // An empty list goes in as null with a count of zero, which triangulate accepts; null with a
    // positive count would be refused as bad input.
    in.segmentlist = segments.empty() ? nullptr : segments.data();
    in.numberofsegments = static_cast<int>(segments.size() / 2);
    in.holelist = holes.empty() ? nullptr : holes.data();
    in.numberofholes = static_cast<int>(holes.size() / 2);
    Outcome r;
    r.iRc = triangulate(acSwitches, &in, &out, nullptr);
    // triangulate resets the counts and arrays of the output record before it looks at the
    // switches, so after a refusal this is 0 and both vectors stay empty.
    r.nPoints = out.numberofpoints;
    if (out.pointlist != nullptr)
        r.points.assign(out.pointlist, out.pointlist + 2 * out.numberofpoints);
    if (out.trianglelist != nullptr)
        r.triangles.assign(out.trianglelist, out.trianglelist + 3 * out.numberoftriangles);
    trifree(out.pointlist);
    trifree(out.trianglelist);
    return r;
}

// Adds up the signed areas of the triangles. iFirst is the number of the first point (0 with the z
// switch, else 1) and is taken off each corner before it indexes the points. A clockwise triangle
// would count as negative and spoil the sum, so comparing with the expected area also checks the
// orientation.
double Area(const Outcome& r, int iFirst)
{
    double d = 0.0;
    // Written as t + 2 < size because size() is unsigned: on an empty list, size() - 2 would wrap
    // round to a huge number.
    for (size_t t = 0; t + 2 < r.triangles.size(); t += 3) {
        const double* a = &r.points[2 * (r.triangles[t] - iFirst)];
        const double* b = &r.points[2 * (r.triangles[t + 1] - iFirst)];
        const double* c = &r.points[2 * (r.triangles[t + 2] - iFirst)];
        d += 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
    }
    return d;
}

// The corners run counter-clockwise and are numbered 0 to 3 by the ring below. In the second list
// the inner square (1,1) to (3,3) follows as points 4 to 7, which is why s_rings closes its second
// ring over those numbers.
const std::vector<double> s_square{0, 0, 4, 0, 4, 4, 0, 4};
const std::vector<double> s_squareWithHole{0, 0, 4, 0, 4, 4, 0, 4, 1, 1, 3, 1, 3, 3, 1, 3};
const std::vector<int> s_ring{0, 1, 1, 2, 2, 3, 3, 0};
const std::vector<int> s_rings{0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4};

TEST(TriangulateTest, GraphsAreCutToTheirSegmentsAndHoles)
{
    // A concave outline: the hull's extra triangle is removed.
    const std::vector<double> arrow{0, 0, 4, 0, 2, 1, 2, 4};
    // The expected figures can be checked by hand. The arrow's outline has area 5, while its hull
    // (0,0), (4,0), (2,4) has area 8 and, with (2,1) inside, three triangles. The square with the
    // inner ring gives 10 triangles over 16; a seed at (2,2) takes away the inner two, leaving 8
    // over 16 - 4 = 12. A seed at (9,9) lies outside the hull and removes nothing.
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
    // The two diagonals come first in the segment list, then the ring. Their crossing is numbered
    // after the four input points, so it is vertex 4 and its coordinates sit at points[8] and
    // points[9]. The centre joined to four sides makes 4 triangles, that is 12 corner numbers.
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
    // Entry 5 is the y of point 2, so the check has to reach past the first points and past the x
    // coordinates.
    nan[5] = std::nan("");
    // Each row breaks one rule. With four points, index 4 is one past the end when counting from
    // zero, and index 0 becomes -1 when counting from one. The switches "pzQ" ask for a graph
    // without P, which is refused because no output segments are made. The coordinate 4e100 is
    // finite but above the limit of 1e100.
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
        {"a coordinate too large to cross safely", "pzPQ", {0, 0, 4e100, 0, 4, 4, 0, 4}, s_ring, {}, TRIANGLE_BAD_INPUT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome r = Triangulate(row.switches, row.points, row.segments, row.holes);
        EXPECT_EQ(row.iRc, r.iRc);
        EXPECT_EQ(0, r.nPoints);
        EXPECT_TRUE(r.triangles.empty());
    }
    // The null records are caught before anything is written to out, so this call must return a
    // code rather than touch memory.
    EXPECT_EQ(TRIANGLE_NULL_RECORD, triangulate("pzPQ", nullptr, nullptr, nullptr));
    // Attributes announced, none given.
    std::vector<double> points = s_square;
    std::vector<int> segments = s_ring;
    triangulateio in, out;
    std::memset(&in, 0, sizeof(in));
    std::memset(&out, 0, sizeof(out));
    in.pointlist = points.data();
    in.numberofpoints = 4;
    // One attribute per point is announced while pointattributelist is still null from the memset.
    // Accepting this would mean copying from a null array.
    in.numberofpointattributes = 1;
    in.segmentlist = segments.data();
    in.numberofsegments = 4;
    EXPECT_EQ(TRIANGLE_BAD_INPUT, triangulate("pzPQ", &in, &out, nullptr));
    EXPECT_EQ(nullptr, out.pointlist);
    // The attribute list is still null here, but a negative count is refused by itself, before the
    // list is considered. The count must never reach the size calculation of the output arrays.
    in.numberofpointattributes = -1;
    EXPECT_EQ(TRIANGLE_BAD_INPUT, triangulate("pzPQ", &in, &out, nullptr));
}

// ---- The contract on whole graphs, checked by brute force ----

struct Graph {
    // Segment indices count from zero, because RunGraph passes the z switch. The attributes are
    // either empty or exactly two per point: RunGraph announces two whenever the list is not
    // empty, and a shorter list would be read past its end.
    std::vector<double> points;
    std::vector<int> segments;
    std::vector<double> holes;
    std::vector<double> attributes;  // two per point
};

// nInput separates the input points from the added ones: vertices numbered nInput and up were
// created at crossings.
struct Result {
    int iRc = -1;
    int nInput = 0;
    std::vector<double> points;
    std::vector<double> attributes;
    int nAttributes = 0;
    std::vector<int> triangles;
};

// Like Triangulate above, but with attributes and with the switches fixed to a zero-based graph.
// The graph is taken by value so that its arrays can be handed over through non-const pointers,
// while the caller keeps the original to compare the answer with.
Result RunGraph(Graph g)
{
    triangulateio in, out;
    std::memset(&in, 0, sizeof(in));
    std::memset(&out, 0, sizeof(out));
    in.pointlist = g.points.empty() ? nullptr : g.points.data();
    in.numberofpoints = static_cast<int>(g.points.size() / 2);
    in.pointattributelist = g.attributes.empty() ? nullptr : g.attributes.data();
    in.numberofpointattributes = g.attributes.empty() ? 0 : 2;
    in.segmentlist = g.segments.empty() ? nullptr : g.segments.data();
    in.numberofsegments = static_cast<int>(g.segments.size() / 2);
    in.holelist = g.holes.empty() ? nullptr : g.holes.data();
    in.numberofholes = static_cast<int>(g.holes.size() / 2);
    Result r;
    r.nInput = in.numberofpoints;
    r.iRc = triangulate("pzPQ", &in, &out, nullptr);
    if (out.pointlist != nullptr)
        r.points.assign(out.pointlist, out.pointlist + 2 * out.numberofpoints);
    r.nAttributes = out.numberofpointattributes;
    if (out.pointattributelist != nullptr)
        r.attributes.assign(out.pointattributelist,
                            out.pointattributelist + out.numberofpointattributes * out.numberofpoints);
    if (out.trianglelist != nullptr)
        r.triangles.assign(out.trianglelist, out.trianglelist + 3 * out.numberoftriangles);
    trifree(out.pointlist);
    trifree(out.pointattributelist);
    trifree(out.trianglelist);
    return r;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when the three are in line.
double Cross(const double* o, const double* a, const double* b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Distance of p from the segment a-b and its parameter along it.
double SegmentDistance(const double* p, const double* a, const double* b, double* pdT)
{
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double dLen2 = dx * dx + dy * dy;
    // The foot of the perpendicular as a fraction of a-b, then clamped to the segment so that
    // points beyond an end measure to that end. For p = (2,1) and the segment (0,0)-(4,0), t is 8
    // / 16 = 0.5 and the distance 1. A segment of length zero, which random graphs can contain,
    // takes t = 0 instead of dividing by zero, and the distance is that to a.
    double t = dLen2 > 0.0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / dLen2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    *pdT = t;
    return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

// Checks everything the contract says about one answer; the area of the
// kept domain is returned.
double ExpectContract(const Graph& g, const Result& r)
{
    // Crossings are rounded to doubles, so geometric tests allow this slack. Input points are
    // compared exactly instead, since they must come back unchanged.
    const double dTol = 1e-9;
    EXPECT_EQ(TRIANGLE_OK, r.iRc);
    const int nIn = static_cast<int>(g.points.size() / 2);
    const int nOut = static_cast<int>(r.points.size() / 2);
    EXPECT_GE(nOut, nIn);
    // Input points first, in their order, with their attributes.
    for (int i = 0; i < 2 * nIn && i < static_cast<int>(r.points.size()); ++i)
        EXPECT_EQ(g.points[i], r.points[i]) << "point coordinate " << i;
    if (!g.attributes.empty()) {
        EXPECT_EQ(2, r.nAttributes);
        EXPECT_EQ(static_cast<size_t>(2 * nOut), r.attributes.size());
        for (int i = 0; i < 2 * nOut && i < static_cast<int>(r.attributes.size()); ++i)
            EXPECT_EQ(i < 2 * nIn ? g.attributes[i] : -1.0, r.attributes[i]) << "attribute " << i;
    }
    // No vertex is added except where two segments of different lines cross.
    const int nSeg = static_cast<int>(g.segments.size() / 2);
    // Counts the directions of the segments passing through an added vertex. A segment counts if
    // it is the first found or is not parallel to the last one counted, so two overlapping
    // segments on one line count once. For the diagonals of the square, (4,4) and (-4,4), the
    // cross product is 32 and both count.
    for (int v = nIn; v < nOut; ++v) {
        int nOn = 0;
        double adDir[2] = {0, 0};
        for (int s = 0; s < nSeg; ++s) {
            const double* a = &g.points[2 * g.segments[2 * s]];
            const double* b = &g.points[2 * g.segments[2 * s + 1]];
            double t = 0;
            if (SegmentDistance(&r.points[2 * v], a, b, &t) > dTol)
                continue;
            const double d[2] = {b[0] - a[0], b[1] - a[1]};
            if (nOn == 0 || std::fabs(adDir[0] * d[1] - adDir[1] * d[0]) > dTol) {
                adDir[0] = d[0];
                adDir[1] = d[1];
                ++nOn;
            }
        }
        EXPECT_GE(nOn, 2) << "added vertex " << v << " is no crossing";
    }
    // Triangles counter-clockwise, distinct corners; every edge used once per
    // direction, and an edge with one triangle lies on a segment.
    std::map<std::pair<int, int>, int> edges;  // directed edge -> apex
    double dArea = 0.0;
    for (size_t t = 0; t + 2 < r.triangles.size(); t += 3) {
        const int* c = &r.triangles[t];
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(c[k] >= 0 && c[k] < nOut);
        // EXPECT_TRUE above records a failure but goes on, so a triangle with bad corners has to
        // be skipped here: its numbers would index outside r.points.
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2] || c[0] < 0 || c[1] < 0 || c[2] < 0 || c[0] >= nOut ||
            c[1] >= nOut || c[2] >= nOut) {
            ADD_FAILURE() << "bad triangle " << t / 3;
            continue;
        }
        const double dA = 0.5 * Cross(&r.points[2 * c[0]], &r.points[2 * c[1]], &r.points[2 * c[2]]);
        EXPECT_GT(dA, 0.0) << "triangle " << t / 3;
        dArea += dA;
        // Each edge is stored in the direction its triangle runs through it, with the third corner
        // as value. Two counter-clockwise neighbours run through their shared edge in opposite
        // directions, so a second entry in the same direction means that triangles overlap or one
        // is repeated.
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(edges.emplace(std::make_pair(c[k], c[(k + 1) % 3]), c[(k + 2) % 3]).second)
                << "edge used twice in one direction";
    }
    // Tells whether an edge lies along a single segment. The ends and the middle are tested
    // against the same segment, because two ends that lie on different segments do not make the
    // edge between them part of either.
    auto onSegment = [&](int a, int b) {
        const double m[2] = {0.5 * (r.points[2 * a] + r.points[2 * b]), 0.5 * (r.points[2 * a + 1] + r.points[2 * b + 1])};
        for (int s = 0; s < nSeg; ++s) {
            double t = 0;
            if (SegmentDistance(m, &g.points[2 * g.segments[2 * s]], &g.points[2 * g.segments[2 * s + 1]], &t) <= dTol &&
                SegmentDistance(&r.points[2 * a], &g.points[2 * g.segments[2 * s]], &g.points[2 * g.segments[2 * s + 1]], &t) <= dTol &&
                SegmentDistance(&r.points[2 * b], &g.points[2 * g.segments[2 * s]], &g.points[2 * g.segments[2 * s + 1]], &t) <= dTol)
                return true;
        }
        return false;
    };
    for (const auto& e : edges) {
        // The neighbour across the edge, if there is one, holds the reversed edge. Without it the
        // edge borders the removed area, and the removal stops only at segments.
        const auto twin = edges.find({e.first.second, e.first.first});
        if (twin == edges.end()) {
            EXPECT_TRUE(onSegment(e.first.first, e.first.second))
                << "open edge " << e.first.first << "-" << e.first.second << " on no segment";
            continue;
        }
        // Delaunay across every edge that is not a segment.
        if (onSegment(e.first.first, e.first.second))
            continue;
        const double* a = &r.points[2 * e.first.first];
        const double* b = &r.points[2 * e.first.second];
        const double* c = &r.points[2 * e.second];
        const double* d = &r.points[2 * twin->second];
        const double adx = a[0] - d[0], ady = a[1] - d[1], bdx = b[0] - d[0], bdy = b[1] - d[1];
        const double cdx = c[0] - d[0], cdy = c[1] - d[1];
        // The in-circle determinant, with coordinates taken relative to d. As a, b, c run
        // counter-clockwise, it is positive when d lies inside their circle, which a Delaunay edge
        // forbids. Four corners of a square lie on one circle and give 0: for a = (0,0), b =
        // (4,4), c = (0,4), d = (4,0) the terms are 256 + 256 - 512. Either diagonal is therefore
        // accepted.
        const double dIn = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) -
                           (bdx * bdx + bdy * bdy) * (adx * cdy - cdx * ady) +
                           (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
        EXPECT_LE(dIn, 1e-9) << "edge " << e.first.first << "-" << e.first.second << " not Delaunay";
    }
    // No segment runs through a triangle: between consecutive vertices on
    // it, its stretches are triangle edges or lie outside every triangle.
    for (int s = 0; s < nSeg; ++s) {
        const double* a = &g.points[2 * g.segments[2 * s]];
        const double* b = &g.points[2 * g.segments[2 * s + 1]];
        std::vector<double> on;
        for (int v = 0; v < nOut; ++v) {
            double t = 0;
            if (SegmentDistance(&r.points[2 * v], a, b, &t) <= dTol)
                on.push_back(t);
        }
        // The vertices were collected in the order of their numbers, and the positions must ascend
        // for neighbours in the list to be neighbours along the segment.
        std::sort(on.begin(), on.end());
        for (size_t k = 0; k + 1 < on.size(); ++k) {
            // The middle of a stretch stands for the whole stretch. Repeated points give equal
            // positions, and the middle is then the vertex itself, which lies strictly inside no
            // triangle.
            const double tm = 0.5 * (on[k] + on[k + 1]);
            const double m[2] = {a[0] + tm * (b[0] - a[0]), a[1] + tm * (b[1] - a[1])};
            for (size_t t = 0; t + 2 < r.triangles.size(); t += 3) {
                const double* p0 = &r.points[2 * r.triangles[t]];
                const double* p1 = &r.points[2 * r.triangles[t + 1]];
                const double* p2 = &r.points[2 * r.triangles[t + 2]];
                // Strictly inside by more than the tolerance on all three sides, so a stretch that
                // runs along a triangle edge, where one of the products is about zero, does not
                // count as crossing it.
                const bool bIn = Cross(p0, p1, m) > dTol && Cross(p1, p2, m) > dTol && Cross(p2, p0, m) > dTol;
                EXPECT_FALSE(bIn) << "segment " << s << " crosses triangle " << t / 3;
            }
        }
    }
    // No triangle covers a hole seed.
    for (size_t h = 0; h + 1 < g.holes.size(); h += 2) {
        for (size_t t = 0; t + 2 < r.triangles.size(); t += 3) {
            const double* p0 = &r.points[2 * r.triangles[t]];
            const double* p1 = &r.points[2 * r.triangles[t + 1]];
            const double* p2 = &r.points[2 * r.triangles[t + 2]];
            const bool bIn = Cross(p0, p1, &g.holes[h]) > 0 && Cross(p1, p2, &g.holes[h]) > 0 &&
                             Cross(p2, p0, &g.holes[h]) > 0;
            EXPECT_FALSE(bIn) << "hole seed " << h / 2 << " covered";
        }
    }
    return dArea;
}

// Values that differ from point to point, (3, 1.5) for point 3, so that a shifted or swapped copy
// shows up. None is negative, so none can be taken for the -1 of an added vertex.
std::vector<double> Attributes(int n)
{
    std::vector<double> a;
    for (int i = 0; i < n; ++i)
        a.insert(a.end(), {static_cast<double>(i), 0.5 * i});
    return a;
}

TEST(TriangulateTest, SegmentGraphsKeepTheContract)
{
    // nAdded is the number of crossings that become new vertices, dArea the area that is kept. The
    // two rings overlap in a 2 by 2 square, giving 16 + 8 - 4 = 20, and cross at (4,1) and (4,3).
    // The seed at (2,1) removes one of the four cells between the diagonals, 16 - 4 = 12. The
    // dangling segment meets the side at (4,2), and its end outside adds no area.
    struct Row {
        const char* name;
        Graph g;
        int nAdded;
        double dArea;
    } rows[] = {
        {"diagonals cross once", {s_square, {0, 2, 1, 3, 0, 1, 1, 2, 2, 3, 3, 0}, {}, Attributes(4)}, 1, 16.0},
        {"square hole", {s_squareWithHole, s_rings, {2, 2}, Attributes(8)}, 0, 12.0},
        {"hole seed in a cell the crossing made",
         {s_square, {0, 2, 1, 3, 0, 1, 1, 2, 2, 3, 3, 0}, {2, 1}, Attributes(4)}, 1, 12.0},
        {"repeated point and segment",
         {{0, 0, 4, 0, 4, 4, 0, 4, 0, 0}, {0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 4, 1, 1, 0}, {}, Attributes(5)}, 0, 16.0},
        {"collinear points on the sides",
         {{0, 0, 4, 0, 4, 4, 0, 4, 2, 0, 1, 0, 4, 2}, {0, 1, 1, 2, 2, 3, 3, 0}, {}, Attributes(7)}, 0, 16.0},
        {"overlapping collinear segments",
         {{0, 0, 4, 0, 4, 4, 0, 4, 1, 0, 3, 0}, {0, 5, 4, 1, 1, 2, 2, 3, 3, 0}, {}, Attributes(6)}, 0, 16.0},
        {"two rings crossing twice",
         {{0, 0, 4, 0, 4, 4, 0, 4, 2, 1, 6, 1, 6, 3, 2, 3}, s_rings, {}, Attributes(8)}, 2, 20.0},
        {"a dangling segment crosses a side",
         {{0, 0, 4, 0, 4, 4, 0, 4, 2, 2, 6, 2}, {0, 1, 1, 2, 2, 3, 3, 0, 4, 5}, {}, Attributes(6)}, 1, 16.0},
        {"collinear only: no triangle", {{0, 0, 1, 0, 2, 0}, {0, 1, 1, 2}, {}, Attributes(3)}, 0, 0.0},
        {"no attributes", {s_square, {0, 2, 1, 3, 0, 1, 1, 2, 2, 3, 3, 0}, {}, {}}, 1, 16.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = RunGraph(row.g);
        EXPECT_EQ(row.nAdded, static_cast<int>(r.points.size() / 2) - r.nInput);
        EXPECT_NEAR(row.dArea, ExpectContract(row.g, r), 1e-9);
    }
}

TEST(TriangulateTest, RandomGraphsKeepTheContract)
{
    // The seed is fixed so that a failing case number names the same graph on the next run with
    // the same standard library.
    std::mt19937 gen(20270101);
    std::uniform_int_distribution<int> coord(0, 40);  // a lattice: collinear and repeated points are common
    for (int iCase = 0; iCase < 60; ++iCase) {
        SCOPED_TRACE(iCase);
        Graph g;
        // Between 3 and 19 points, with as many segments as points. Multiples of 0.25 are exact in
        // doubles, so repeated points are truly equal and points in line are exactly in line.
        const int nPoints = 3 + iCase % 17;
        for (int i = 0; i < nPoints; ++i)
            g.points.insert(g.points.end(), {0.25 * coord(gen), 0.25 * coord(gen)});
        std::uniform_int_distribution<int> pick(0, nPoints - 1);
        // Both ends may be the same point, or two copies of one; triangulate skips such a segment.
        for (int s = 0; s < nPoints; ++s)
            g.segments.insert(g.segments.end(), {pick(gen), pick(gen)});
        g.attributes = Attributes(nPoints);
        // Every third case has a hole. The shift of 0.1 keeps the seed off the lattice of 0.25, so
        // it never falls on an input point.
        if (iCase % 3 == 0)
            g.holes.insert(g.holes.end(), {0.25 * coord(gen) + 0.1, 0.25 * coord(gen) + 0.1});
        const Result r = RunGraph(g);
        // The area of a random graph is not known beforehand, so the returned value is left aside
        // and only the checks inside count.
        ExpectContract(g, r);
    }
}

// Large inputs go in another order of insertion: the contract holds the
// same, repeated points among them included, and with many segments
// crossing each other, where rounded crossings once bent the segments
// through nearby vertices and added vertices on one segment only.
TEST(TriangulateTest, LargeGraphsKeepTheContract)
{
    // With the four ring corners the rows have 1204, 2704 and 1104 points, each above the 1000
    // from which points are inserted in spatial order. A smaller row would no longer test that
    // path.
    struct Row {
        const char* name;
        unsigned iSeed;
        int nLattice;  // points on the 61 x 61 lattice
        int nChords;
        bool bChained;  // chords join consecutive points, else random pairs
    } rows[] = {
        {"a few chords", 20270102, 1200, 3, true},
        {"more points", 20270102, 2700, 3, true},
        {"many crossing chords", 1006, 1100, 40, false},
    };
    // The seed 0 never feeds a draw, as the first row seeds the generator again. The second row
    // carries on where the first stopped, so changing the size of the first, or the order of the
    // rows, changes the graphs of the others that share its seed.
    std::mt19937 gen(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The first two rows draw from one stream, as they always have.
        if (&row == &rows[0] || row.iSeed != (&row)[-1].iSeed)
            gen.seed(row.iSeed);
        std::uniform_int_distribution<int> coord(0, 60);
        // A ring round a lattice of 61 x 61 nodes, most of them taken more
        // than once, and chords.
        Graph g;
        g.points = {0, 0, 15, 0, 15, 15, 0, 15};
        g.segments = s_ring;
        const int nPoints = 4 + row.nLattice;
        for (int i = 4; i < nPoints; ++i)
            g.points.insert(g.points.end(), {0.25 * coord(gen), 0.25 * coord(gen)});
        // Starts at 4 to leave out the ring's corners: chords join lattice points only.
        std::uniform_int_distribution<int> pick(4, nPoints - 1);
        for (int s = 0; s < row.nChords; ++s) {
            if (row.bChained) {
                g.segments.insert(g.segments.end(), {4 + s, 4 + s + 1});
            } else {
                const int a = pick(gen);
                g.segments.insert(g.segments.end(), {a, pick(gen)});
            }
        }
        g.attributes = Attributes(nPoints);
        const Result r = RunGraph(g);
        ExpectContract(g, r);
        // A repeated point is named by its first occurrence.
        std::map<std::pair<double, double>, int> mFirst;
        for (int i = 0; i < nPoints; ++i)
            mFirst.emplace(std::make_pair(g.points[2 * i], g.points[2 * i + 1]), i);
        // Counts triangle corners that name a later copy of a point. emplace keeps the first entry
        // for a position, so the map holds the lowest index. Added vertices are numbered from
        // nPoints up and are not in the map, hence the test on c before at(), which would throw
        // for them.
        int nBad = 0;
        for (const int c : r.triangles)
            if (c < nPoints && mFirst.at({g.points[2 * c], g.points[2 * c + 1]}) != c)
                ++nBad;
        EXPECT_EQ(0, nBad);
        // Fewer positions than points means that the graph really has repeated points; without
        // any, the count above would be zero whatever the code did.
        EXPECT_LT(static_cast<int>(mFirst.size()), nPoints);
    }
}

TEST(TriangulateTest, FailingAnyAllocationReportsOutOfMemoryAndLeaksNothing)
{
    // The segment from (0,2) to (4,2) crosses the inner ring at (1,2) and (3,2), which makes 12
    // points out of 10. Because of these crossings the first triangulation is given up and the
    // exact one follows, so the failures reach the allocations of both.
    const Graph g{{0, 0, 4, 0, 4, 4, 0, 4, 1, 1, 3, 1, 3, 3, 1, 3, 0, 2, 4, 2}, {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 8, 9},
                  {2, 2.5}, Attributes(10)};
    bool bDone = false;
    long n = 1;
    // Run n makes the nth allocation fail. Once n exceeds the number of allocations nothing fails,
    // the call succeeds and the loop ends; the upper limit only stops a loop that would never get
    // there.
    for (; !bDone && n < 100000; ++n) {
        triangulateio in, out;
        std::memset(&in, 0, sizeof(in));
        std::memset(&out, 0, sizeof(out));
        // Copied before the failure is armed, so these vectors neither use up the countdown nor
        // count as live blocks.
        std::vector<double> points = g.points, attributes = g.attributes, holes = g.holes;
        std::vector<int> segments = g.segments;
        in.pointlist = points.data();
        in.numberofpoints = static_cast<int>(points.size() / 2);
        in.pointattributelist = attributes.data();
        in.numberofpointattributes = 2;
        in.segmentlist = segments.data();
        in.numberofsegments = static_cast<int>(segments.size() / 2);
        in.holelist = holes.data();
        in.numberofholes = 1;
        TriangleTestAid::FailingAllocation zFail(n);
        const int iRc = triangulate("pzPQ", &in, &out, nullptr);
        if (zFail.Failed()) {
            ASSERT_EQ(TRIANGLE_NO_MEMORY, iRc) << "allocation " << n;
            EXPECT_EQ(nullptr, out.pointlist);
            EXPECT_EQ(nullptr, out.pointattributelist);
            EXPECT_EQ(nullptr, out.trianglelist);
        } else {
            ASSERT_EQ(TRIANGLE_OK, iRc);
            EXPECT_EQ(12, out.numberofpoints);
            bDone = true;
        }
        // The arrays must be released before the live count is read, as those of a successful run
        // were allocated while armed and would otherwise be counted as a leak. After a failure the
        // pointers are null and nothing happens.
        trifree(out.pointlist);
        trifree(out.pointattributelist);
        trifree(out.trianglelist);
        EXPECT_EQ(0, zFail.Live()) << "allocation " << n;
    }
    EXPECT_TRUE(bDone);
    // The loop adds one more to n after the successful run, so n ends two above the number of
    // failures tried: more than 10 means at least nine.
    EXPECT_GT(n, 10);  // the triangulation itself allocates, not only the output
}

// The aid replaces operator new and delete in every test binary, where
// AddressSanitizer would otherwise check the pairs itself.
TEST(TriangleAidDeathTest, ADeleteOfTheOtherFormStopsTheProgram)
{
    EXPECT_DEATH(
        {
            void* volatile p = ::operator new[](16);
            ::operator delete(p);
        },
        "comes from operator new\\[\\]");
    EXPECT_DEATH(
        {
            void* volatile p = ::operator new(16);
            ::operator delete[](p);
        },
        "comes from operator new, not");
#if defined(__SANITIZE_ADDRESS__)
    const bool bAsan = true;
#elif defined(__has_feature)
    const bool bAsan = __has_feature(address_sanitizer);
#else
    const bool bAsan = false;
#endif
    if (bAsan) {
        // A write just before a block lands in the aid's header.
        EXPECT_DEATH(
            {
                char* volatile p = static_cast<char*>(::operator new(16));
                p[-1] = 1;
                ::operator delete(p);
            },
            "AddressSanitizer");
    }
}

} // namespace
