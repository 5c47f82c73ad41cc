/*
 * Checks the search for shortest paths over meshed faces against lengths that can be worked out by
 * unfolding the shapes flat. A test builds a shape through the shared fixture base, turns points
 * in space into a face, a polygon and parameters in that polygon, and hands these to the search.
 * It then compares the connectable flag, the length and the pass points that come back. The
 * parameterised suite covers paths between two points on five shapes; the other tests cover
 * snapping, a seam, one shared polygon, refused input, target edges and the rough check over
 * faces. The shape must be built before points or edges are looked up on it.
 */
#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"

#include "vuq_topology/shell_path_extrusion/GeodesicPathTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using geodtest::Dist;
using geodtest::Point3;
using vuq::KmsMeshTopologyWithSaddleInfo;
using namespace vuq_shell_path;

// A positive snap distance makes the search record faces and edges on the pass points. The tests
// pass -1.0 where these are to stay empty.
const double kSnap = 0.001;

Point3 P(const PassPoint& z)
{
    return {z.adXyz[0], z.adXyz[1], z.adXyz[2]};
}

// Sums the straight pieces between neighbouring pass points, so the path can be measured
// independently of the length the search reports. Starting at index 1 gives 0 for an empty vector
// or a single point.
double PolylineLength(const std::vector<PassPoint>& v)
{
    double d = 0.0;
    for (size_t i = 1; i < v.size(); ++i)
        d += Dist(P(v[i - 1]), P(v[i]));
    return d;
}

enum class Shape { FLAT_PAIR, CUBE, FLAT_L, FLAT_U, NOTCHED_PRISM };

struct PathCase {
    const char* acName;
    Shape eShape;
    Point3 S, T;
    double dLength;            // worked by hand on the unfolding
    std::vector<Point3> vVia;  // the saddle vertices the path bends at, in order
};

// GoogleTest finds this overload by argument lookup and shows the case name in its messages;
// without it the parameter would be printed as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.acName;
}

// Two straight legs that meet at the notch corner (1, 1, 1): 0.6 * sqrt(2) across the top from
// (0.4, 0.4, 1), then 0.05 in x and 0.7 down to (1.05, 1, 0.3). It has to be defined ahead of the
// table, because globals in one source file are initialised in order and the table copies the
// value.
const double kNotchLength = 0.6 * std::sqrt(2.0) + std::sqrt(0.05 * 0.05 + 0.7 * 0.7);

const PathCase kPathCases[] = {
    // Across a face boundary in one plane: the straight line.
    {"flat_pair", Shape::FLAT_PAIR, {0.2, 0.3, 0}, {1.9, 0.8, 0}, std::sqrt(1.7 * 1.7 + 0.5 * 0.5), {}},
    // Top and side unfolded into one plane: (0.2, 0.1) to (1.7, 0.9).
    {"cube_adjacent_faces", Shape::CUBE, {0.2, 0.1, 1}, {1, 0.9, 0.3}, 1.7, {}},
    // Opposite faces, over one side; the start on a mesh vertex.
    {"cube_opposite_faces", Shape::CUBE, {0.5, 0.5, 1}, {0.5, 0.5, 0}, 2.0, {}},
    // Round the reflex boundary corner (1, 1) of 3 pi / 2.
    {"boundary_saddle", Shape::FLAT_L, {1.9, 0.7, 0}, {0.7, 1.9, 0}, 2.0 * std::sqrt(0.9), {{1, 1, 0}}},
    // From one arm of a U to the other: round both corners of its notch.
    {"two_boundary_saddles",
     Shape::FLAT_U,
     {0.5, 1.8, 0},
     {2.5, 1.8, 0},
     1.0 + 2.0 * std::sqrt(0.25 + 0.64),
     {{1, 1, 0}, {2, 1, 0}}},
    // Through the notch corner of 5 pi / 2: more than pi lies between the
    // two points on either side of it.
    {"interior_saddle", Shape::NOTCHED_PRISM, {0.4, 0.4, 1}, {1.05, 1, 0.3}, kNotchLength, {{1, 1, 1}}},
};

class GeodesicPathFixture : public geodtest::GeodesicFixture, public ::testing::WithParamInterface<PathCase> {
protected:
    // Must run before Where(), which needs the faces of the shape to place a point.
    void Build(Shape e)
    {
        switch (e) {
        case Shape::FLAT_PAIR:
            BuildRects({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 4);
            break;
        case Shape::CUBE:
            BuildCells({{0, 0, 0}}, 4);
            break;
        case Shape::FLAT_L:
            BuildFlatL();
            break;
        // Five unit squares: three in a row along the bottom and one on top of either end. The gap
        // between x = 1 and x = 2 above y = 1 is the notch, with its corners at (1, 1) and (2, 1).
        case Shape::FLAT_U: {
            std::vector<pftest::PlaneRect> v;
            for (const Point3& o : std::vector<Point3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}})
                v.push_back({o, {1, 0, 0}, {0, 1, 0}});
            BuildRects(v, 2);
            break;
        }
        case Shape::NOTCHED_PRISM:
            BuildNotchedPrism();
            break;
        }
    }

    // Unpacks the two located points into the long argument list. The path tests leave the
    // topology null and the window limit at its default; outputs that a caller does not want may
    // be null, as the calls below do for the length and the points.
    int Run(const At& s, const At& t, double dSnap, int iMode, double dChkLen, int* pb, double* pd,
            std::vector<PassPoint>* pv, KmsMeshTopologyWithSaddleInfo* pzTopo = nullptr,
            int nMaxLoop = ST_MAX_WINDOW_LOOP)
    {
        return st_CalcGeodesicPathOnShell(dSnap, pzTopo, s.pFace, s.z.iPoly, s.z.adParam, t.pFace, t.z.iPoly,
                                          t.z.adParam, iMode, dChkLen, pb, pd, pv, nMaxLoop);
    }
};

TEST_P(GeodesicPathFixture, FindsTheShortestPathOfTheUnfolding)
{
    const PathCase& c = GetParam();
    Build(c.eShape);
    const At s = Where(c.S), t = Where(c.T);

    int b = -1;
    double d = -1.0;
    std::vector<PassPoint> v;
    // The limit lies a whole unit above the answer, so the length has to come from minimising and
    // not from the limit cutting off longer paths.
    ASSERT_EQ(0, Run(s, t, kSnap, ST_MODE_SHORTEST, c.dLength + 1.0, &b, &d, &v));
    EXPECT_EQ(1, b);
    EXPECT_NEAR(c.dLength, d, 1e-9);
    // Has to stop the test here, since front() and back() on an empty vector are undefined.
    ASSERT_GE(v.size(), 2u);
    EXPECT_NEAR(0.0, Dist(P(v.front()), c.S), 1e-12);
    EXPECT_NEAR(0.0, Dist(P(v.back()), c.T), 1e-12);
    // The pass points make up the path.
    EXPECT_NEAR(c.dLength, PolylineLength(v), 1e-9);
    // The saddle vertices are pass points, in the order the path meets
    // them.
    size_t iFrom = 0;
    // iFrom carries over from one vertex to the next, which is what tests the order: a vertex that
    // is met too early has been passed already, and the scan runs to the end of v and fails.
    for (const Point3& zVia : c.vVia) {
        while (iFrom < v.size() && Dist(P(v[iFrom]), zVia) >= 1e-9)
            ++iFrom;
        EXPECT_LT(iFrom, v.size());
    }

    // Exact: just below the length the points are not connected.
    if (Dist(c.S, c.T) < c.dLength - 1e-6) {
        b = -1;
        ASSERT_EQ(0, Run(s, t, kSnap, ST_MODE_SHORTEST, c.dLength - 1e-6, &b, nullptr, nullptr));
        EXPECT_EQ(0, b);
    }
    // The first connection is a connection, never shorter than the
    // shortest.
    b = -1;
    d = -1.0;
    // This mode may return a longer path, so the length is only held between the shortest one and
    // the limit. The negative snap distance also runs the search without snapping.
    ASSERT_EQ(0, Run(s, t, -1.0, ST_MODE_FIRST_CONNECTION, c.dLength + 1.0, &b, &d, nullptr));
    EXPECT_EQ(1, b);
    EXPECT_GE(d, c.dLength - 1e-9);
    EXPECT_LT(d, c.dLength + 1.0);
}

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Unfoldings, GeodesicPathFixture, ::testing::ValuesIn(kPathCases),
                         [](const ::testing::TestParamInfo<PathCase>& i) { return i.param.acName; });

class GeodesicSearchFixture : public geodtest::GeodesicFixture {
protected:
    void BuildFlatPair() { BuildRects({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 4); }
    // Finds the edge by the positions of its two end vertices, so a and b must be corners of the
    // shape already built.
    AX_ELEMENT* EdgeOf(const Point3& a, const Point3& b)
    {
        return m_zFaces.Edge(m_zFaces.Vertex(a), m_zFaces.Vertex(b)).first;
    }
};

TEST_F(GeodesicSearchFixture, PassPointsKnowTheirFacesAndEdgesWhenSnapped)
{
    BuildFlatPair();
    const At s = Where({0.2, 0.3, 0}), t = Where({1.9, 0.8, 0});
    AX_ELEMENT* pShared = EdgeOf({1, 0, 0}, {1, 1, 0});
    // The same path is searched with and without snapping; only what the pass points know about
    // faces and edges may differ.
    for (double dSnap : {kSnap, -1.0}) {
        SCOPED_TRACE(dSnap);
        int b = 0;
        std::vector<PassPoint> v;
        ASSERT_EQ(0, st_CalcGeodesicPathOnShell(dSnap, nullptr, s.pFace, s.z.iPoly, s.z.adParam, t.pFace, t.z.iPoly,
                                                t.z.adParam, ST_MODE_SHORTEST, 3.0, &b, nullptr, &v));
        ASSERT_EQ(1, b);
        int nOnShared = 0;
        for (const PassPoint& z : v) {
            if (dSnap < 0) {
                EXPECT_TRUE(z.setFace.empty());
                EXPECT_TRUE(z.vpzEdge.empty());
                continue;
            }
            EXPECT_FALSE(z.setFace.empty());
            if (std::fabs(z.adXyz[0] - 1.0) < 1e-12) {
                // Where the line crosses x = 1: y = 0.3 + 0.8 / 1.7 * 0.5.
                EXPECT_NEAR(0.3 + 0.4 / 1.7, z.adXyz[1], 1e-12);
                // Comparing the whole vector also rules out a second edge or the same edge listed
                // twice. A point on the shared edge belongs to both squares, hence two faces,
                // while a point inside a square has one face and no edge.
                EXPECT_EQ((std::vector<AX_ELEMENT*>{pShared}), z.vpzEdge);
                EXPECT_EQ(2u, z.setFace.size());
                ++nOnShared;
            } else {
                EXPECT_TRUE(z.vpzEdge.empty());
                EXPECT_EQ(1u, z.setFace.size());
            }
        }
        // Guards against the loop passing without having met the crossing: with snapping there
        // must be exactly one such point. Without snapping the loop skips the count, so it stays
        // 0.
        EXPECT_EQ(dSnap < 0 ? 0 : 1, nOnShared);
    }
}

TEST_F(GeodesicSearchFixture, PathAcrossTheSeamOfACylinderUnrollsStraight)
{
    BuildSeamCylinder();
    const int nAround = 16;
    mtopotest::MeshCylinderSide(m_pSide, kR, nAround, 4);
    // The remainder makes column 16 the very same point as column 0; the sine of the full angle
    // would come out slightly off zero.
    auto column = [&](int i, double z) -> Point3 {
        const double a = 2.0 * M_PI * (i % nAround) / nAround;
        return {kR * std::cos(a), kR * std::sin(a), z};
    };
    // The middle of the chord, not of the arc: the mesh is made of flat strips, and a point on the
    // true cylinder would lie off them.
    auto middle = [&](int i, double z) -> Point3 {
        const Point3 a = column(i, z), b = column(i + 1, z);
        return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, z};
    };
    // The start is in the strip between columns 15 and 0, just before the seam, and the target is
    // in the strip between columns 2 and 3. The short way therefore crosses the seam and spans
    // half a strip, two whole ones and another half: three strip widths.
    const Point3 S = middle(15, 0.2), T = middle(2, 0.8);
    // The width of one flat strip, which is the chord and not the arc length. Unrolled, the path
    // is the diagonal of a rectangle 3 * w wide and 0.6 high.
    const double w = 2.0 * kR * std::sin(M_PI / nAround);
    const double dExpected = std::hypot(3 * w, 0.6);
    At s, t;
    s.pFace = t.pFace = m_pSide;
    s.z = geodtest::Locate(m_pSide, S);
    t.z = geodtest::Locate(m_pSide, T);
    ASSERT_GE(s.z.iPoly, 0);
    ASSERT_GE(t.z.iPoly, 0);
    KmsMeshTopologyWithSaddleInfo zTopo;
    int b = 0;
    double d = 0.0;
    std::vector<PassPoint> v;
    ASSERT_EQ(0, st_CalcGeodesicPathOnShell(kSnap, &zTopo, s.pFace, s.z.iPoly, s.z.adParam, t.pFace, t.z.iPoly,
                                            t.z.adParam, ST_MODE_SHORTEST, 5.0, &b, &d, &v));
    ASSERT_EQ(1, b);
    EXPECT_NEAR(dExpected, d, 1e-9);
    EXPECT_NEAR(dExpected, PolylineLength(v), 1e-9);
    // One pass point on the seam, lying on the seam edge.
    int nSeam = 0;
    // The seam stands at angle 0, so y is 0 there. The test on x keeps out the opposite side of
    // the cylinder, where y is 0 as well.
    for (const PassPoint& z : v)
        if (std::fabs(z.adXyz[1]) < 1e-12 && z.adXyz[0] > 0) {
            ++nSeam;
            EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pShared}), z.vpzEdge);
            // Unrolled, the seam is crossed a sixth of the way up.
            EXPECT_NEAR(0.2 + 0.6 / 6, z.adXyz[2], 1e-9);
        }
    EXPECT_EQ(1, nSeam);
    // The caller's topology is the one the search used.
    EXPECT_EQ(0, zTopo.GetFaceIndex(m_pSide));
}

TEST_F(GeodesicSearchFixture, TwoPointsInOnePolygonAreJoinedStraight)
{
    BuildFlatPair();
    const At s = Where({0.1, 0.05, 0}), t = Where({0.2, 0.06, 0});
    // The case depends on both points landing in one polygon; a change to the mesh that parts them
    // should show up here.
    ASSERT_EQ(s.z.iPoly, t.z.iPoly);
    const double dStraight = std::hypot(0.1, 0.01);
    struct {
        double dChkLen;
        int bConnectable;
    } const az[] = {{dStraight, 0}, {2 * dStraight, 1}};
    // The limit is exclusive: a limit equal to the distance does not connect the points and leaves
    // no pass points. The length is still reported in that case.
    for (const auto& c : az) {
        int b = -1;
        double d = -1.0;
        std::vector<PassPoint> v;
        ASSERT_EQ(0, st_CalcGeodesicPathOnShell(kSnap, nullptr, s.pFace, s.z.iPoly, s.z.adParam, t.pFace, t.z.iPoly,
                                                t.z.adParam, ST_MODE_SHORTEST, c.dChkLen, &b, &d, &v));
        EXPECT_EQ(c.bConnectable, b);
        EXPECT_NEAR(dStraight, d, 1e-15);
        EXPECT_EQ(c.bConnectable ? 2u : 0u, v.size());
    }
}

TEST_F(GeodesicSearchFixture, RefusesParametersOutsideThePolygonAndStopsAtTheWindowLimit)
{
    BuildCells({{0, 0, 0}}, 4);
    const At s = Where({0.2, 0.1, 1}), t = Where({1, 0.9, 0.3});
    QrvErrorLogScope zLog;
    // The first parameter lies below zero by more than the tolerance, which is what the logged
    // conditions test. The same pair serves for the start and then for the target.
    const double adBad[2] = {-0.01, 0.5};
    int b = -1;
    EXPECT_EQ(ST_RC_EXCEPTION, st_CalcGeodesicPathOnShell(kSnap, nullptr, s.pFace, s.z.iPoly, adBad, t.pFace, t.z.iPoly,
                                                          t.z.adParam, ST_MODE_SHORTEST, 3.0, &b, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("st_CalcGeodesicPathOnShell", "adStartParam[0] > -adTole[0]"));
    EXPECT_EQ(ST_RC_EXCEPTION,
              st_CalcGeodesicPathOnShell(kSnap, nullptr, s.pFace, s.z.iPoly, s.z.adParam, t.pFace, t.z.iPoly, adBad,
                                         ST_MODE_SHORTEST, 3.0, &b, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("st_CalcGeodesicPathOnShell", "adTargetParam[0] > -adTole[0]"));
    // Too far in a straight line: no search at all.
    b = -1;
    // The points are sqrt(0.64 + 0.64 + 0.49), about 1.33, apart in space, so a limit of 1.0 rules
    // out any path. The length keeps its preset -1.0, which shows that it was not written.
    double d = -1.0;
    EXPECT_EQ(0, st_CalcGeodesicPathOnShell(kSnap, nullptr, s.pFace, s.z.iPoly, s.z.adParam, t.pFace, t.z.iPoly,
                                            t.z.adParam, ST_MODE_SHORTEST, 1.0, &b, &d, nullptr));
    EXPECT_EQ(0, b);
    EXPECT_EQ(-1.0, d);
    // The window limit ends the search with its own code.
    b = -1;
    // With a limit of 3.0 the path of length 1.7 would be found, so allowing just 2 windows is
    // what ends this search. The flag is still set to 0.
    EXPECT_EQ(ST_RC_OVER_MAX_LOOP,
              st_CalcGeodesicPathOnShell(kSnap, nullptr, s.pFace, s.z.iPoly, s.z.adParam, t.pFace, t.z.iPoly,
                                         t.z.adParam, ST_MODE_SHORTEST, 3.0, &b, &d, nullptr, 2));
    EXPECT_EQ(0, b);
}

TEST_F(GeodesicSearchFixture, PointToEdgesFindsTheNearestTargetEdgeAlongTheMesh)
{
    BuildFlatL();
    struct {
        const char* acName;
        Point3 S;
        Point3 a, b;  // the target edge
        double dChkLen;
        double dLength;  // 0: none within dChkLen
        Point3 zEnd;
    } const az[] = {
        {"straight", {0.2, 0.3, 0}, {2, 0, 0}, {2, 1, 0}, 2.0, 1.8, {2, 0.3, 0}},
        {"too_far", {0.2, 0.3, 0}, {2, 0, 0}, {2, 1, 0}, 1.5, 0.0, {}},
        // Up the far side of the reflex corner: round it, then straight.
        {"round_the_corner", {1.9, 0.7, 0}, {0, 2, 0}, {1, 2, 0}, 3.0, 1.0 + std::sqrt(0.9), {1, 2, 0}},
    };
    // Both are shared by the three searches, so the later ones run on a topology and a cache that
    // have been used before.
    KmsMeshTopologyWithSaddleInfo zTopo;
    PolyEdgeBrepEdgeCache mapCache;
    for (const auto& c : az) {
        SCOPED_TRACE(c.acName);
        const At s = Where(c.S);
        const EdgeSet setTarget = {EdgeOf(c.a, c.b)};
        // Starts with one stale entry, so the too_far case proves that the search empties the
        // vector when no edge is within reach.
        std::vector<PassPoint> v(1);
        ASSERT_EQ(
            0, st_CalcGeodesicPathOnShell(&zTopo, mapCache, s.pFace, s.z.iPoly, s.z.adParam, setTarget, c.dChkLen, &v));
        if (c.dLength == 0.0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_GE(v.size(), 2u);
        EXPECT_NEAR(0.0, Dist(P(v.front()), c.S), 1e-12);
        EXPECT_NEAR(0.0, Dist(P(v.back()), c.zEnd), 1e-9);
        EXPECT_NEAR(c.dLength, PolylineLength(v), 1e-9);
    }
    // The cache kept what the searches found.
    EXPECT_FALSE(mapCache.empty());
}

// Starts from the centre of the cube's top, where a target counts as near once faces can be
// reached through edges closer than the limit. With 1.2 the bottom is near, as its edges are about
// 1.118 away; with 0.6 only the side is.
TEST_F(GeodesicSearchFixture, RoughCheckFloodsFacesThroughNearEdges)
{
    BuildCells({{0, 0, 0}}, 2);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double S[3] = {0.5, 0.5, 1};
    AX_ELEMENT* pTop = FaceAt({0.5, 0.5, 1});
    AX_ELEMENT* pBottom = FaceAt({0.5, 0.5, 0});
    AX_ELEMENT* pSide = FaceAt({1, 0.5, 0.5});
    struct {
        AX_ELEMENT* pTarget;
        double dChkLen;
        int bFar;
    } const az[] = {
        {pSide, 0.4, 1},    // the top's edges lie 0.5 away
        {pSide, 0.6, 0},    // the side is reached over the first level
        {pBottom, 0.6, 1},  // the bottom's edges lie sqrt(1.25) away
        {pBottom, 1.2, 0},
    };
    for (const auto& c : az) {
        // Made anew for every case, so that no case begins with faces reached in another.
        FaceSet setReached = {pTop};
        int bFar = -1;
        EXPECT_EQ(0, st_RoughCheckByBrep(adTol, S, setReached, {pTop}, c.pTarget, c.dChkLen, 0, &bFar));
        EXPECT_EQ(c.bFar, bFar) << c.dChkLen;
    }
    QrvErrorLogScope zLog;
    FaceSet setReached = {pTop};
    int bFar = -1;
    // The same target and limit succeed above at depth 0, so the error can only come from the
    // depth of 101.
    EXPECT_EQ(ST_RC_EXCEPTION, st_RoughCheckByBrep(adTol, S, setReached, {pTop}, pBottom, 1.2, 101, &bFar));
    EXPECT_TRUE(zLog.Has("st_RoughCheckByBrep", "Called st_RoughCheckByBrep recursively too many times"));
}

}  // namespace
