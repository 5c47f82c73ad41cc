// Boundary polylines and pair tests against hand-worked values: straight
// curves whose polylines are known exactly, the unit cube's S-brep whose
// face normals and loop senses are known, and segment pairs placed by hand.
#include "vuq_sbrep/st_SliverPolyline.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using sbreptest::LineCurve;

constexpr double INF = std::numeric_limits<double>::infinity();
const StVec3 UP{0, 0, 1};

using sbvec::Cross;
using sbvec::Dot;
using sbvec::Sub;

void ExpectPoint(const StVec3& a, const StVec3& b)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-9) << "coordinate " << k;
}

// A straight segment record with its tangents along it.
PolylineSegment Segment(const StVec3& p0, const StVec3& p1, const StVec3& normal = UP)
{
    PolylineSegment z;
    z.p0 = p0;
    z.p1 = p1;
    z.tangent0 = z.tangent1 = Sub(p1, p0);
    z.normal = normal;
    return z;
}

// A region-check polyline of a straight curve with a constant normal.
PolylineData4SliverRegionCheck RegionPolyline(const StVec3& a, const StVec3& b, double dStep)
{
    sbreptest::CurvePtr pzLine = LineCurve(a, b);
    PolylineData4SliverRegionCheck z;
    static_cast<PolylineData&>(z) = PolylineData(dStep, pzLine.get(), UP, 1, true);
    z.m_bDegenerate = false;
    return z;
}

class SliverPolylineTest : public sbreptest::SbrepFixture {
protected:
    void SetUp() override
    {
        SbrepFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dTol0));
    }
    double m_adTol[3] = {};
    double m_dTol0 = 0.0;
};

// Densifying: m = int(length / step + 1) stretches per mesh segment (a step
// of a third of the length gives four), the
// extra points and parameters evenly spaced; the box holds the mesh points.
TEST_F(SliverPolylineTest, DensifiedPointsAreEvenlySpaced)
{
    struct Case {
        const char* acName;
        double dStep;
        bool bDensify;
        size_t nPoint;
    };
    const std::vector<Case> vCase = {
        {"no densify", 1.0, false, 2},
        {"infinite step", INF, true, 2},
        {"step longer than the segment", 20.0, true, 2},
        {"a third of the segment", 10.0 / 3.0, true, 5},
        {"a tenth", 1.0, true, 12},
        {"a vanishing step, capped", 1e-300, true, static_cast<size_t>(ST_SLIVER_MAX_SUBDIVISION) + 1},
    };
    sbreptest::CurvePtr pzLine = LineCurve({0, 0, 0}, {10, 0, 0});
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        PolylineData zPoly(z.dStep, pzLine.get(), 1, z.bDensify);
        ASSERT_EQ(z.nPoint, zPoly.m_vPoint.size());
        ASSERT_EQ(z.nPoint, zPoly.m_vParam.size());
        ASSERT_EQ(z.nPoint, zPoly.m_vTangent.size());
        ASSERT_EQ(z.nPoint, zPoly.m_vNormal.size());
        const double dCount = static_cast<double>(z.nPoint - 1);
        for (size_t i = 0; i < z.nPoint; ++i) {
            ExpectPoint({10.0 * static_cast<double>(i) / dCount, 0, 0}, zPoly.m_vPoint[i]);
            EXPECT_NEAR(static_cast<double>(i) / dCount, zPoly.m_vParam[i], 1e-12);
            EXPECT_GT(zPoly.m_vTangent[i][0], 0.0);
            ExpectPoint({0, 0, 0}, zPoly.m_vNormal[i]);
        }
        const std::array<double, 6> adBox = {0, 0, 0, 10, 0, 0};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(adBox[k], zPoly.m_adBox[k], 1e-12);
    }
}

// Against the curve: points and parameters reversed together, tangents
// negated, the same box; a constant normal is copied to every point.
TEST_F(SliverPolylineTest, AReversedPolylineMirrorsTheForwardOne)
{
    sbreptest::CurvePtr pzLine = LineCurve({0, 0, 0}, {10, 0, 0});
    const StVec3 adNormal{0, 1, 0};
    PolylineData zFwd(3.0, pzLine.get(), adNormal, 1, true);
    PolylineData zRev(3.0, pzLine.get(), adNormal, -1, true);
    const size_t n = zFwd.m_vPoint.size();
    ASSERT_EQ(5u, n);
    ASSERT_EQ(n, zRev.m_vPoint.size());
    for (size_t i = 0; i < n; ++i) {
        ExpectPoint(zFwd.m_vPoint[n - 1 - i], zRev.m_vPoint[i]);
        EXPECT_NEAR(zFwd.m_vParam[n - 1 - i], zRev.m_vParam[i], 1e-12);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(-zFwd.m_vTangent[n - 1 - i][k], zRev.m_vTangent[i][k], 1e-9);
        ExpectPoint(adNormal, zRev.m_vNormal[i]);
    }
    EXPECT_EQ(zFwd.m_adBox, zRev.m_adBox);
}

// A curve shorter than the coincidence tolerance still gives both ends.
TEST_F(SliverPolylineTest, ACurveWithinToleranceGivesItsTwoEnds)
{
    sbreptest::CurvePtr pzLine = LineCurve({0, 0, 0}, {m_dTol0 / 2, 0, 0});
    PolylineData zPoly(INF, pzLine.get(), 1, false);
    ASSERT_EQ(2u, zPoly.m_vPoint.size());
    ExpectPoint({0, 0, 0}, zPoly.m_vPoint[0]);
    ExpectPoint({m_dTol0 / 2, 0, 0}, zPoly.m_vPoint[1]);
}

// A step of zero, below zero or NaN would ask for endless points: refused.
TEST_F(SliverPolylineTest, ABadStepIsRefused)
{
    sbreptest::CurvePtr pzLine = LineCurve({0, 0, 0}, {10, 0, 0});
    for (double dStep : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(dStep);
        EXPECT_TRUE(sbreptest::Raises([&] { PolylineData z(dStep, pzLine.get(), 1, true); }, "dStep > 0"));
    }
    EXPECT_TRUE(sbreptest::Raises([&] { PolylineData z(1.0, static_cast<NW_CURVE*>(nullptr), 1, true); },
                                  "pzNbc != 0"));
    EXPECT_TRUE(sbreptest::Raises([&] { PolylineData z(1.0, static_cast<AX_ELEMENT*>(nullptr), 1, true); },
                                  "pzUvc != 0"));
}

// On the cube every STEdge gives one polyline from where the loop enters it
// to where it leaves, so that consecutive polylines join; its normal is the
// face's outward normal, and N x d points into the face.
TEST_F(SliverPolylineTest, CubeBoundaryPolylinesFollowTheLoops)
{
    sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    for (AX_ELEMENT* pzSFace : z.vSFace) {
        std::vector<AX_ELEMENT*> vSTEdge;
        st_GetSFaceAllSTEdge(pzSFace, &vSTEdge);
        ASSERT_EQ(4u, vSTEdge.size());
        std::vector<PolylineData4SliverRegionCheck> vPoly;
        for (AX_ELEMENT* pzSTEdge : vSTEdge)
            st_GetPolylineFromSTEdge(m_adTol, INF, pzSTEdge, &vPoly);
        ASSERT_EQ(4u, vPoly.size());
        StVec3 adCentre{0, 0, 0};
        for (const PolylineData4SliverRegionCheck& zPoly : vPoly)
            for (int k = 0; k < 3; ++k)
                adCentre[k] += zPoly.m_vPoint.front()[k] / 4.0;
        for (size_t i = 0; i < vPoly.size(); ++i) {
            const PolylineData4SliverRegionCheck& zPoly = vPoly[i];
            ASSERT_FALSE(zPoly.m_bDegenerate);
            ASSERT_EQ(1, zPoly.NumSegments());
            ExpectPoint(zPoly.m_vPoint.back(), vPoly[(i + 1) % 4].m_vPoint.front());
            const PolylineSegment zSeg = zPoly.GetSegment(0);
            const StVec3 d = Sub(zSeg.p1, zSeg.p0);
            EXPECT_NEAR(0.0, Dot(zSeg.normal, d), 1e-9);
            EXPECT_NEAR(1.0, Dot(zSeg.normal, zSeg.normal), 1e-9);
            EXPECT_GT(Dot(Sub(zSeg.p1, zSeg.p0), zSeg.tangent0), 0.0);
            EXPECT_GT(Dot(Sub(adCentre, zSeg.p0), Cross(zSeg.normal, d)), 0.0);
            // Outward: away from the cube's centre.
            EXPECT_GT(Dot(Sub(zSeg.p0, {0.5, 0.5, 0.5}), zSeg.normal), 0.0);
        }
        EXPECT_NEAR(1.0, st_GetSTEdgeLength(vSTEdge[0]), 1e-9);
    }
}

// An STEdge without usable UV curve is one degenerate placeholder: one
// all-zero segment whatever the index; the densified form adds nothing.
TEST_F(SliverPolylineTest, AnSTEdgeWithoutUvCurvesIsOnePlaceholder)
{
    AX_ELEMENT* pzSFace = nullptr;
    AX_ELEMENT* pzSLoop = nullptr;
    AX_ELEMENT* pzSEdge = nullptr;
    AX_ELEMENT* pzSTEdge = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
    ASSERT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_DEGENERATE, &pzSEdge));
    ASSERT_EQ(0, ax_AddSLoopSEdge(pzSLoop, pzSEdge, AX_SBREP_DIR_ALONG, &pzSTEdge));
    std::vector<PolylineData4SliverRegionCheck> vPoly;
    st_GetPolylineFromSTEdge(m_adTol, INF, pzSTEdge, &vPoly);
    ASSERT_EQ(1u, vPoly.size());
    EXPECT_TRUE(vPoly[0].m_bDegenerate);
    EXPECT_EQ(1, vPoly[0].NumSegments());
    const PolylineSegment zSeg = vPoly[0].GetSegment(7);
    EXPECT_TRUE(zSeg.bDegenerate);
    ExpectPoint({0, 0, 0}, zSeg.p0);
    ExpectPoint({0, 0, 0}, zSeg.p1);
    std::vector<PolylineData> vData;
    st_GetSTEdgePolylineData(1.0, pzSTEdge, &vData);
    EXPECT_TRUE(vData.empty());
    EXPECT_TRUE(sbreptest::Raises([&] { st_GetSTEdgePolylineData(1.0, nullptr, &vData); }, "pzSTEdge != 0"));
    EXPECT_TRUE(sbreptest::Raises([&] { st_GetSFaceAllSTEdge(pzSFace, nullptr); }, "pvSTEdge != 0"));
}

// The walk is circular in both senses, and skipping containers ends after
// one circuit even when the loop holds a single container.
TEST_F(SliverPolylineTest, TheSegmentWalkIsCircularAndBounded)
{
    SLoopPolyline vOne(1);
    vOne[0].vContainer.push_back(RegionPolyline({0, 0, 0}, {1, 0, 0}, INF));
    SLoopSegmentIterator it(&vOne);
    const SLoopSegmentIterator itStart = it;
    EXPECT_TRUE(it.Next() == itStart);
    EXPECT_TRUE(it.Previous() == itStart);
    EXPECT_TRUE(it.SkipContainer() == itStart);

    SLoopPolyline vLoop(2);
    vLoop[0].vContainer.push_back(RegionPolyline({0, 0, 0}, {3, 0, 0}, 1.2));
    vLoop[1].vContainer.push_back(RegionPolyline({3, 0, 0}, {3, 2, 0}, INF));
    vLoop[1].vContainer.push_back(RegionPolyline({3, 2, 0}, {0, 0, 0}, INF));
    SLoopSegmentIterator itLoop(&vLoop);
    const SLoopSegmentIterator itBegin = itLoop;
    std::vector<StVec3> vStart;
    do {
        vStart.push_back(itLoop.Segment().p0);
        itLoop.Next();
    } while (itLoop != itBegin && vStart.size() < 10);
    ASSERT_EQ(5u, vStart.size());
    ExpectPoint({2, 0, 0}, vStart[2]);
    ExpectPoint({3, 2, 0}, vStart[4]);
    itLoop.Previous();
    ExpectPoint({3, 2, 0}, itLoop.Segment().p0);
    itLoop.SkipContainer();
    EXPECT_TRUE(itLoop == itBegin);
    itLoop.SkipContainer();
    ExpectPoint({3, 0, 0}, itLoop.Segment().p0);

    SLoopPolyline vEmpty;
    EXPECT_TRUE(sbreptest::Raises([&] { SLoopSegmentIterator z(&vEmpty); }, "!pzSLoopPolyline->empty()"));
}

TEST_F(SliverPolylineTest, NearestPointOfASegment)
{
    struct Case {
        const char* acName;
        StVec3 p0, p1, q;
        double t, dDist;
    };
    const std::vector<Case> vCase = {
        {"inside", {0, 0, 0}, {10, 0, 0}, {4, 3, 0}, 0.4, 3.0},
        {"beyond p1", {0, 0, 0}, {10, 0, 0}, {13, 4, 0}, 1.0, 5.0},
        {"before p0", {0, 0, 0}, {10, 0, 0}, {-3, 0, 4}, 0.0, 5.0},
        {"shorter than the tolerance", {0, 0, 0}, {1e-9, 0, 0}, {3, 4, 0}, 0.0, 5.0},
    };
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        double dDist = -1.0;
        StVec3 adNearest{};
        EXPECT_NEAR(z.t, st_GetNearestParamOnSegmentFromPoint(1e-6, Segment(z.p0, z.p1), z.q, &dDist, adNearest.data()),
                    1e-12);
        EXPECT_NEAR(z.dDist, dDist, 1e-12);
    }
}

// ---- Pair tests ----

// Two antiparallel segments g apart: w is the gap itself.
TEST_F(SliverPolylineTest, OppositeSegmentsPairWithinTheWidth)
{
    struct Case {
        const char* acName;
        double dGap, dWidth, dShift, dRatio;
        int iSide;
        StVec3 normal;
        bool bPair;
    };
    const std::vector<Case> vCase = {
        {"just inside", 2.0, 2.001, 0, -1.0, 0, UP, true},
        {"just outside", 2.0, 1.999, 0, -1.0, 0, UP, false},
        {"40 percent, overlap over the gap", 3.0, 10, 6, -1.0, 0, UP, true},
        {"40 percent, overlap under the gap", 5.0, 10, 6, -1.0, 0, UP, false},
        {"40 percent over a threshold of 0.3", 5.0, 10, 6, 0.3, 0, UP, true},
        {"40 percent under a threshold of 0.5", 5.0, 10, 6, 0.5, 0, UP, false},
        {"side 1 on the side N x d", 2.0, 3, 0, -1.0, 1, UP, true},
        {"side -1 on the side N x d", 2.0, 3, 0, -1.0, -1, UP, false},
        {"side 1 against N x d", 2.0, 3, 0, -1.0, 1, StVec3{0, 0, -1}, false},
        {"side -1 against N x d", 2.0, 3, 0, -1.0, -1, StVec3{0, 0, -1}, true},
    };
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        const PolylineSegment zA = Segment({0, 0, 0}, {10, 0, 0}, z.normal);
        const PolylineSegment zB = Segment({10 + z.dShift, z.dGap, 0}, {z.dShift, z.dGap, 0}, z.normal);
        double dOverlap = -1.0;
        EXPECT_EQ(z.bPair, st_IsPairSegment(m_adTol, z.dWidth, zA, zB, z.iSide, z.dRatio, &dOverlap));
        // A side check that fails comes before the overlap is measured.
        if (z.iSide == 0 || z.bPair) {
            EXPECT_NEAR(10.0 - z.dShift, dOverlap, 1e-9);
        }
    }
}

// A pair runs nearly opposite: 143 degrees never pairs, 144 and more may.
TEST_F(SliverPolylineTest, APairRunsNearlyOpposite)
{
    for (double dDeg : {143.0, 145.0, 180.0}) {
        SCOPED_TRACE(dDeg);
        const double a = dDeg * M_PI / 180.0;
        // B turned about its middle (5, 4) so that A and B make the angle.
        const StVec3 adHalf{5.0 * std::cos(a), 5.0 * std::sin(a), 0};
        const PolylineSegment zA = Segment({0, 0, 0}, {10, 0, 0});
        const PolylineSegment zB = Segment({5 - adHalf[0], 4 - adHalf[1], 0}, {5 + adHalf[0], 4 + adHalf[1], 0});
        const bool bPair = st_IsPairSegment(m_adTol, 10.0, zA, zB, 0, -1.0, nullptr);
        EXPECT_EQ(dDeg >= 144.0, bPair);
        EXPECT_EQ(dDeg >= 144.0, st_IsPairSegment4CheckRib(m_adTol, 10.0, zA, zB));
    }
    PolylineSegment zDegenerate;
    zDegenerate.bDegenerate = true;
    EXPECT_FALSE(st_IsPairSegment(m_adTol, 10.0, Segment({0, 0, 0}, {10, 0, 0}), zDegenerate, 0, -1.0, nullptr));
}

// Segments on one line: the mid line runs through A's first point along A.
TEST_F(SliverPolylineTest, SegmentsOnOneLineShareTheirLine)
{
    StVec3 adMid{}, adDir{};
    ASSERT_TRUE(st_CalcMidLineBetween2Segments(m_adTol, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, &adMid, &adDir));
    ExpectPoint({0, 0, 0}, adMid);
    ExpectPoint({1, 0, 0}, adDir);
    // Opposite segments 2 apart: the mid line halfway, along A.
    ASSERT_TRUE(st_CalcMidLineBetween2Segments(m_adTol, {0, 0, 0}, {0, 2, 0}, {10, 0, 0}, {10, 2, 0}, &adMid, &adDir));
    EXPECT_NEAR(1.0, adMid[1], 1e-12);
    ExpectPoint({1, 0, 0}, adDir);
}

// The rib form looks at the side N x d of each segment.
TEST_F(SliverPolylineTest, RibPairsLookAtTheSide)
{
    const PolylineSegment zA = Segment({0, 0, 0}, {10, 0, 0});
    const PolylineSegment zB = Segment({10, 2, 0}, {0, 2, 0});
    EXPECT_TRUE(st_IsPairSegment4CheckRib(m_adTol, 3.0, zA, zB));
    EXPECT_FALSE(st_IsPairSegment4CheckRib(m_adTol, 1.0, zA, zB));
    const PolylineSegment zADown = Segment({0, 0, 0}, {10, 0, 0}, {0, 0, -1});
    const PolylineSegment zBDown = Segment({10, 2, 0}, {0, 2, 0}, {0, 0, -1});
    EXPECT_FALSE(st_IsPairSegment4CheckRib(m_adTol, 3.0, zADown, zBDown));
    EXPECT_TRUE(st_IsPairSegment4Midsurf(m_adTol, 3.0, zA, zB));
    EXPECT_FALSE(st_IsPairSegment4Midsurf(m_adTol, 3.0, zADown, zBDown));
}

// Runs of pairs: A forwards from its start, B backwards from its end.
TEST_F(SliverPolylineTest, SuccessivePairsSumTheirOverlaps)
{
    struct Case {
        const char* acName;
        StVec3 b0, b1;
        double dStepB, dSum;
    };
    const std::vector<Case> vCase = {
        {"all of A against all of B", {10, 1, 0}, {0, 1, 0}, 3.0, 10.0},
        {"only A's first with B's last", {2.5, 1, 0}, {0, 1, 0}, INF, 2.5},
        {"only A's last with B's last", {10, 1, 0}, {7.5, 1, 0}, INF, 2.5},
        {"no pair", {0, 1, 0}, {10, 1, 0}, 3.0, 0.0},
    };
    const PolylineData4SliverRegionCheck zA = RegionPolyline({0, 0, 0}, {10, 0, 0}, 3.0);
    ASSERT_EQ(4, zA.NumSegments());
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        const PolylineData4SliverRegionCheck zB = RegionPolyline(z.b0, z.b1, z.dStepB);
        EXPECT_NEAR(z.dSum, st_FindSuccessivePairSegment(m_adTol, 1.5, 0, &zA, &zB), 1e-9);
    }
    EXPECT_TRUE(sbreptest::Raises([&] { st_FindSuccessivePairSegment(m_adTol, 1.5, 0, &zA, nullptr); },
                                  "pzContainer != 0"));
}

} // namespace

namespace {

// The width at q = 0 on a boundary along +x, against the line from
// (10, 4) to (-10, 0): the circle touching the x axis at q and that line
// has the radius 2 / (1 + sqrt(1.04)), so the width is twice that.
TEST_F(SliverPolylineTest, TheWidthAtAPointIsTheTouchingCirclesDiameter)
{
    const double dWidthAtQ = 4.0 / (1.0 + std::sqrt(1.04));
    sbreptest::CurvePtr pzLine = LineCurve({10, 4, 0}, {-10, 0, 0});
    const PolylineData zPoly(INF, pzLine.get(), 1, false);
    const std::vector<const PolylineData*> vPoly = {&zPoly};
    const StVec3 q{0, 0, 0};
    const StVec3 D{1, 0, 0};
    const StVec3 adInside{0, 1, 0};
    const StVec3 adOutside{0, -1, 0};
    struct Case {
        const char* acName;
        double dWidth;
        bool bCheckSide;
        const StVec3* padSide;
        bool bSliver;
    };
    const std::vector<Case> vCase = {
        {"just wider", dWidthAtQ + 1e-4, false, nullptr, true},
        {"just narrower", dWidthAtQ - 1e-4, false, nullptr, false},
        {"on the inner side", dWidthAtQ + 1e-4, true, &adInside, true},
        {"on the outer side", dWidthAtQ + 1e-4, true, &adOutside, false},
        {"no side to check against", dWidthAtQ + 1e-4, true, nullptr, false},
    };
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        EXPECT_EQ(z.bSliver, st_IsSliverPoint(1e-6, z.dWidth, z.bCheckSide, q, D, z.padSide, vPoly));
    }
    // Running the same way as the boundary, the line is no opposite side.
    const PolylineData zSame(INF, pzLine.get(), -1, false);
    EXPECT_FALSE(st_IsSliverPoint(1e-6, 10.0, false, q, D, nullptr, {&zSame}));
}

} // namespace
