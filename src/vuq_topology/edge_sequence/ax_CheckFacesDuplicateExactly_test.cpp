// Exact duplicates of curves and faces: edge pairs found by their ends and
// confirmed by the curve comparison, and faces that are one face twice.
#include "vuq_topology/edge_sequence/ax_CheckFacesDuplicateExactly.h"

#include "vuq_topology/edge_sequence/ax_CheckCurvesDuplicateExactly.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_TimeLimitClock.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "nurbs/ac/ac_surface.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepEdgeUse;
using axtest::BrepPoint3;

// The time FakeClock hands out. A test moves it by assignment, so a time limit can run out without
// waiting.
int64_t s_iNow = 0;
int64_t FakeClock()
{
    return s_iNow;
}

// Gives each test a fresh body and a builder working on it, with short helpers for vertices and
// edges. The builder is made after the base set-up and released before the base tear-down, so it
// does not outlive the body it works on.
class DuplicateTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        m_pzBuilder = std::make_unique<BrepBodyBuilder>(m_pzBody);
    }
    void TearDown() override
    {
        m_pzBuilder.reset();
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* V(const BrepPoint3& p) { return m_pzBuilder->AddVertex(p); }
    AX_ELEMENT* Line(AX_ELEMENT* a, AX_ELEMENT* b) { return m_pzBuilder->AddLineEdge(a, b); }
    // A line edge whose curve becomes the quadratic through the middle point.
    AX_ELEMENT* Bulge(AX_ELEMENT* a, AX_ELEMENT* b, const BrepPoint3& m)
    {
        AX_ELEMENT* pzEdge = Line(a, b);
        NW_CURVE* pzLine = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzLine));
        const BrepPoint3 pa = axtest::BrepBodyBuilder::PointOf(a), pb = axtest::BrepBodyBuilder::PointOf(b);
        // Three control points of weight 1 with the knots 0,0,0,1,1,1 make one quadratic arc. Its
        // middle is a quarter of each end plus half of m: for ends (0,0,0) and (1,0,0) with m
        // (0.5,0.5,0) that is (0.5,0.25,0).
        const double ad[12] = {pa[0], pa[1], pa[2], 1, m[0], m[1], m[2], 1, pb[0], pb[1], pb[2], 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pzQuad = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pzQuad));
        pzQuad->clsflg = 0;
        AX_ELEMENT* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        EXPECT_EQ(0, ax_UpdateCurveGeometry(pzCurve, pzQuad));
        nwFreNbs(&pzQuad);
        return pzEdge;
    }

    _AX_BODY* m_pzBody = nullptr;
    std::unique_ptr<BrepBodyBuilder> m_pzBuilder;
};

using PairSet = std::set<std::pair<AX_ELEMENT*, AX_ELEMENT*>>;

// Takes over the pair array and frees it, so pz must not be used afterwards. The set makes the
// order of the pairs irrelevant, but the order within a pair still counts. A repeated pair would
// vanish in the set, which is why the callers check nPair separately.
PairSet TakePairs(int nPair, AX_EDGE_PAIR* pz)
{
    PairSet s;
    for (int i = 0; i < nPair; ++i)
        s.insert({pz[i][0], pz[i][1]});
    void* pv = pz;
    ax_free(&pv);
    return s;
}

// Sharing both end vertices is not enough to be a pair. The two arcs meet at their ends but are
// 0.5 apart in the middle, far more than the tolerance of 0.01, while the reversed segment follows
// the same points and must be found.
TEST_F(DuplicateTest, CurvePairsShareBothEndsAndTheWholeCurve)
{
    AX_ELEMENT* v0 = V({0, 0, 0});
    AX_ELEMENT* v1 = V({1, 0, 0});
    AX_ELEMENT* v2 = V({5, 5, 0});
    AX_ELEMENT* v3 = V({6, 5, 0});
    AX_ELEMENT* eLine = Line(v0, v1);
    AX_ELEMENT* eBack = Line(v1, v0);           // the same segment the other way
    AX_ELEMENT* eUp = Bulge(v0, v1, {0.5, 0.5, 0});   // a lens with eDown
    AX_ELEMENT* eDown = Bulge(v0, v1, {0.5, -0.5, 0});
    AX_ELEMENT* eFar = Line(v2, v3);
    const double dTol = 0.01;

    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vEdge;
        PairSet sExpected;  // later edge first
    } azCase[] = {
        {"reversed segment", {eLine, eBack}, {{eBack, eLine}}},
        {"lens and segments", {eLine, eUp, eBack, eDown}, {{eBack, eLine}}},
        {"no shared ends", {eLine, eFar}, {}},
        {"one edge", {eUp}, {}},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        int nPair = -1;
        AX_EDGE_PAIR* pz = nullptr;
        // The search takes a non-const array of pointers, so the const case hands it a copy.
        std::vector<AX_ELEMENT*> v = c.vEdge;
        ASSERT_EQ(0, ax_CheckCurvesDuplicateExactlyInCurveArray(dTol, static_cast<int>(v.size()), v.data(), &nPair,
                                                                &pz));
        EXPECT_EQ(c.sExpected.size(), static_cast<size_t>(nPair));
        // The array must be null exactly when no pair was found.
        EXPECT_EQ(nPair == 0, pz == nullptr);
        EXPECT_EQ(c.sExpected, TakePairs(nPair, pz));
    }

    // Between two arrays an edge in both is never its own duplicate.
    std::vector<AX_ELEMENT*> vA = {eLine, eUp}, vB = {eLine, eBack, eDown};
    int nPair = -1;
    AX_EDGE_PAIR* pz = nullptr;
    // The first edge of a pair comes from the first array here, unlike the single-array search,
    // which puts the later edge first.
    ASSERT_EQ(0, ax_CheckCurvesDuplicateExactlyIn2CurveArrays(dTol, 2, vA.data(), 3, vB.data(), &nPair, &pz));
    EXPECT_EQ((PairSet{{eLine, eBack}}), TakePairs(nPair, pz));

    // A missing count pointer gives 1, while a missing edge array gives 99.
    EXPECT_EQ(1, ax_CheckCurvesDuplicateExactlyInCurveArray(dTol, 2, vA.data(), nullptr, &pz));
    EXPECT_EQ(99, ax_CheckCurvesDuplicateExactlyIn2CurveArrays(dTol, 2, nullptr, 3, vB.data(), &nPair, &pz));
}

TEST_F(DuplicateTest, CurveSearchStopsWhenTheTimeLimitRunsOut)
{
    AX_ELEMENT* v0 = V({0, 0, 0});
    AX_ELEMENT* v1 = V({1, 0, 0});
    std::vector<AX_ELEMENT*> v = {Line(v0, v1), Line(v1, v0)};
    // The old clock and the old limit are kept so that both can be put back at the end; otherwise
    // the tests that follow would run on the fake time.
    const AX_TIME_LIMIT_CLOCK pfOld = st_SetTimeLimitClock(&FakeClock);
    int nOldLimit = -1;
    ax_GetTimeLimit(&nOldLimit);
    s_iNow = 0;
    ASSERT_EQ(0, ax_SetTimeLimit(1));
    ASSERT_EQ(0, ax_StartTimeLimit());
    // The clock jumps after the limit was started and before the search, so the search finds its
    // time used up. It must return 99 and leave no array, although these two edges are a pair.
    s_iNow = 3000000000LL;
    int nPair = -1;
    AX_EDGE_PAIR* pz = nullptr;
    EXPECT_EQ(99, ax_CheckCurvesDuplicateExactlyInCurveArray(0.01, 2, v.data(), &nPair, &pz));
    EXPECT_EQ(nullptr, pz);
    ax_StopTimeLimit();
    // A limit that was not positive is not set again; stopping the running one is enough for the
    // search below to finish.
    if (nOldLimit > 0)
        ax_SetTimeLimit(nOldLimit);
    st_SetTimeLimitClock(pfOld);
    // Without the limit the same search finds the pair.
    ASSERT_EQ(0, ax_CheckCurvesDuplicateExactlyInCurveArray(0.01, 2, v.data(), &nPair, &pz));
    EXPECT_EQ(1, nPair);
    TakePairs(nPair, pz);
}

// Faces on the unit square in z = 0, each with its own edges unless given.
class FaceDuplicateTest : public DuplicateTest {
protected:
    void SetUp() override
    {
        DuplicateTest::SetUp();
        m_pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        // The first four are the corners in order round the square. The fifth is the middle of the
        // bottom side, used to split that side or cut the corner.
        v = {V({0, 0, 0}), V({1, 0, 0}), V({1, 1, 0}), V({0, 1, 0}), V({0.5, 0, 0})};
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // New edges are made at each call on the same vertices, so two squares coincide without having
    // an edge in common.
    std::vector<AX_ELEMENT*> Square()
    {
        return {Line(v[0], v[1]), Line(v[1], v[2]), Line(v[2], v[3]), Line(v[3], v[0])};
    }
    // The edges go in with the same use value 1, so a list has to run head to tail round the face,
    // as the lists in these tests do.
    AX_ELEMENT* Face(const std::vector<AX_ELEMENT*>& vEdge)
    {
        std::vector<BrepEdgeUse> vUse;
        for (AX_ELEMENT* p : vEdge)
            vUse.push_back({p, 1});
        return m_pzBuilder->AddPlanarFace(m_pzShell, vUse);
    }
    // The start value -1 matches neither answer, so an output left unwritten shows up as a
    // failure.
    int Duplicate(AX_ELEMENT* a, AX_ELEMENT* b, int bSkip, int bExact, int bPlane)
    {
        int bDup = -1;
        EXPECT_EQ(0, ax_CheckFacesDuplicateExactly(m_adTol, a, b, 0.01, bSkip, bExact, bPlane, &bDup));
        return bDup;
    }
    AX_ELEMENT* m_pzShell = nullptr;
    std::vector<AX_ELEMENT*> v;
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(FaceDuplicateTest, SameSurfaceAndEdgeForEdgeBoundary)
{
    // Kept in a variable because pzShared is built from the very same edges. Those pair with
    // themselves, whereas the edges of pzB have to be found by the curve search.
    const std::vector<AX_ELEMENT*> vA = Square();
    AX_ELEMENT* pzA = Face(vA);
    AX_ELEMENT* pzB = Face(Square());             // coincident, edges of its own
    AX_ELEMENT* pzShared = Face(vA);              // the same edge elements
    std::vector<AX_ELEMENT*> vSplit = Square();   // the bottom side in two
    vSplit.erase(vSplit.begin());
    // This face has five edges against four, so the comparison of the edge counts already refuses
    // it.
    vSplit.insert(vSplit.begin(), {Line(v[0], v[4]), Line(v[4], v[1])});
    AX_ELEMENT* pzSplit = Face(vSplit);
    // Four edges again, so the counts agree and the pairing has to refuse it: the edges v0 to v4
    // and v4 to v2 have no partner in the square.
    AX_ELEMENT* pzHalf = Face({Line(v[0], v[4]), Line(v[4], v[2]), Line(v[2], v[3]), Line(v[3], v[0])});
    // A square with a zero-length edge at its last corner, flagged degenerate.
    AX_ELEMENT* pzPoint = Line(v[0], v[0]);
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pzPoint, &pzCurve));
    // Without this flag the zero-length edge would count as a fifth edge, and the pole face would
    // differ from the square by its edge count.
    axtest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve)->SetDegenerateForVuqInternalUse(1);
    std::vector<AX_ELEMENT*> vPole = Square();
    vPole.push_back(pzPoint);
    AX_ELEMENT* pzPole = Face(vPole);

    struct Case {
        const char* acName;
        AX_ELEMENT* a;
        AX_ELEMENT* b;
        int iExpected;
    } azCase[] = {
        {"itself", pzA, pzA, 1},
        {"coincident copy", pzA, pzB, 1},
        {"shared edges", pzA, pzShared, 1},
        {"one more edge", pzA, pzSplit, 0},
        {"other boundary", pzA, pzHalf, 0},
        {"degenerate edge on one side", pzA, pzPole, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iExpected, Duplicate(c.a, c.b, 0, 0, 0));
        // The answer must not depend on which face comes first.
        EXPECT_EQ(c.iExpected, Duplicate(c.b, c.a, 0, 0, 0));
        // The exact surface test and the edges-only test agree here.
        EXPECT_EQ(c.iExpected, Duplicate(c.a, c.b, 1, 0, 0));
    }
    EXPECT_EQ(1, ax_CheckFacesDuplicateExactly(m_adTol, pzA, pzB, 0.01, 0, 0, 0, nullptr));
}

TEST_F(FaceDuplicateTest, CoplanarPatchesApartNeedThePlaneTest)
{
    AX_ELEMENT* pzA = Face(Square());
    AX_ELEMENT* pzB = Face(Square());
    // B's plane patch moves to [5, 6]^2 in z = 0: coplanar, not on A's.
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pzB, &pzTSur));
    // The surface moves but the edges stay on the unit square, so the edge stage still passes and
    // the surface stage alone decides.
    axtest::GiveSurface(pzTSur, 2, 2, 2, 2, {5, 5, 0, 5, 6, 0, 6, 5, 0, 6, 6, 0}, {0, 0, 1, 1}, {0, 0, 1, 1});
    NF_SURFACE* pzS = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzB, &pzS));
    // Both surfaces must carry type 1, or the plane test would be refused before a distance is
    // measured.
    ASSERT_EQ(0, ac_SetNbfType(pzS, 1));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzA, &pzS));
    ASSERT_EQ(0, ac_SetNbfType(pzS, 1));
    // The same two faces give three answers: neither patch lies on the other, so the plain test
    // says no. With bPlane the corners of B are at distance 0 from A's plane and the faces pass.
    // With bSkipSurface the surfaces are not compared.
    EXPECT_EQ(0, Duplicate(pzA, pzB, 0, 0, 0));
    EXPECT_EQ(1, Duplicate(pzA, pzB, 0, 0, 1));
    EXPECT_EQ(1, Duplicate(pzA, pzB, 1, 0, 0));
    // Lifted off the plane, the plane test refuses it too.
    axtest::GiveSurface(pzTSur, 2, 2, 2, 2, {5, 5, 1, 5, 6, 1, 6, 5, 1, 6, 6, 1}, {0, 0, 1, 1}, {0, 0, 1, 1});
    // pzS last pointed to A's surface, so B's is fetched again. Its type is set to 1 once more so
    // that the refusal comes from the corner distance, 1 against a tolerance of 0.01, and not from
    // the type.
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzB, &pzS));
    ASSERT_EQ(0, ac_SetNbfType(pzS, 1));
    EXPECT_EQ(0, Duplicate(pzA, pzB, 0, 0, 1));
}

}  // namespace
