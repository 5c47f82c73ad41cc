// Meeting points of curves for trimming: the order in which intersections
// are accepted, the stricter rule at curve ends, the nearest approach of
// curves that miss, the choice among the edges of sequences, the
// tolerance from a curve's gap to a face, and the two-curve entry itself
// (parallel, crossing and skew lines; its coincidence tolerance).
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceCurveIntersection.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

class CurveIntersectionTest : public fetest::ExtendingFaceTrimFixture {};

// The intersection tolerance of 0.1 lets the near miss of 0.05 come back as a pair beside the two
// crossings, so only dAccept decides about it: 0.01 refuses it and the descending search falls
// back to x = 3, 0.06 takes it at x = 6.
TEST_F(CurveIntersectionTest, IntersectionsAreAcceptedInParameterOrder)
{
    // The zigzag crosses the x axis at x = 1 and x = 3 and passes 0.05
    // above it at x = 6.
    geotest::CurvePtr pzAxis = geotest::Line({0, 0, 0}, {8, 0, 0});
    geotest::CurvePtr pzZigzag = Polyline({{0, 1, 0}, {2, -1, 0}, {4, 1, 0}, {6, 0.05, 0}, {8, 1, 0}});
    const struct {
        const char* acName;
        bool bDescending;
        double dAccept;
        double x;
        bool bAccepted;
    } aCase[] = {
        {"ascending takes the first crossing", false, 0.01, 1.0, true},
        {"descending passes over the near miss", true, 0.01, 3.0, true},
        {"descending accepts the near miss within b", true, 0.06, 6.0, true},
    };
    for (const auto& tc : aCase) {
        AX_CURVE_INTERSECTION_POINT z{};
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails the test.
        bool bAccepted = !tc.bAccepted;
        ASSERT_EQ(0, vuq::st_CalculateIntersectionPointBetween2Nbc(m_adTol, 0.1, tc.dAccept, pzAxis.get(),
                                                                   pzZigzag.get(), tc.bDescending, &z, &bAccepted))
            << tc.acName;
        EXPECT_EQ(bAccepted, tc.bAccepted) << tc.acName;
        EXPECT_NEAR(z.adPnt1[0], tc.x, 1e-3) << tc.acName;
        // The accepted points lie well away from the ends of both curves, at x = 0 and 8, so
        // neither flag may be set.
        EXPECT_EQ(z.iEnd1, 0) << tc.acName;
        EXPECT_EQ(z.iEnd2, 0) << tc.acName;
    }
}

// The gap of 0.05 exceeds the intersection tolerance of 0.01, so these cases depend on the nearest
// approach and not on the search for intersections.
TEST_F(CurveIntersectionTest, AGapAtACurveEndMustBeWithinTheIntersectionTolerance)
{
    // Skew lines 0.05 apart (z), meeting a = 0.01 < gap <= b = 0.1.
    geotest::CurvePtr pzAxis = geotest::Line({0, 0, 0}, {10, 0, 0});
    geotest::CurvePtr pzAcross = geotest::Line({5, -3, 0.05}, {5, 3, 0.05});
    geotest::CurvePtr pzFromAbove = geotest::Line({5, 0, 0.05}, {5, 3, 0.05});
    // The first case passes because 0.05 is below 0.1 and no end is involved. The second has the
    // same gap at the start of curve 2, where 0.01 is the limit; it is refused, yet the point is
    // written. In the third, 0.01 is not above 0.01 plus the second tolerance, so the nearest
    // approach is not tried and nothing is written.
    const struct {
        const char* acName;
        NW_CURVE* pzCurve2;
        double dAccept;
        bool bAccepted;
        bool bWritten;
    } aCase[] = {
        {"gap inside both curves", pzAcross.get(), 0.1, true, true},
        {"gap at the start of curve 2", pzFromAbove.get(), 0.1, false, true},
        {"b not above a by the second tolerance", pzAcross.get(), 0.01, false, false},
    };
    for (const auto& tc : aCase) {
        AX_CURVE_INTERSECTION_POINT z{};
        // No distance is negative, so finding -7 afterwards proves that the point was not touched.
        z.dDist = -7.0;
        bool bAccepted = !tc.bAccepted;
        ASSERT_EQ(0, vuq::st_CalculateIntersectionPointBetween2Nbc(m_adTol, 0.01, tc.dAccept, pzAxis.get(), tc.pzCurve2,
                                                                   false, &z, &bAccepted))
            << tc.acName;
        EXPECT_EQ(bAccepted, tc.bAccepted) << tc.acName;
        if (tc.bWritten) {
            EXPECT_NEAR(z.dDist, 0.05, 1e-6) << tc.acName;
            EXPECT_NEAR(z.adPnt1[0], 5.0, 1e-6) << tc.acName;
        } else {
            EXPECT_EQ(z.dDist, -7.0) << tc.acName;
        }
    }
    // The line is 3 long, so 0.001 and 0.999 both lie about 0.003 from an end, within the
    // tolerance of 0.01.
    int32_t iEnd = 0;
    ASSERT_EQ(0, vuq::st_RecheckEndCondition(m_adTol, 0.01, pzFromAbove.get(), 0.001, &iEnd));
    EXPECT_EQ(iEnd, 1);
    ASSERT_EQ(0, vuq::st_RecheckEndCondition(m_adTol, 0.01, pzFromAbove.get(), 0.999, &iEnd));
    EXPECT_EQ(iEnd, 2);
    // The reset is needed because the function writes nothing for a point in mid-curve, and the 2
    // from the call before would remain.
    iEnd = 0;
    ASSERT_EQ(0, vuq::st_RecheckEndCondition(m_adTol, 0.01, pzFromAbove.get(), 0.5, &iEnd));
    EXPECT_EQ(iEnd, 0);
}

TEST_F(CurveIntersectionTest, TheSelectionModeChoosesAmongTheEdges)
{
    // Crossings of the unit line at x = 0.2, 0.45 and 0.9; the first two
    // edges in one sequence, the third in another.
    auto fnCross = [&](double x) { return Edge(Vertex({x, -1, 0}), Vertex({x, 1, 0})); };
    AX_ELEMENT* e20 = fnCross(0.2);
    AX_ELEMENT* e45 = fnCross(0.45);
    AX_ELEMENT* e90 = fnCross(0.9);
    KtpEdgeSequence zS0, zS1;
    zS0.AddEdge(KtpDirectedEdge(e20, 1));
    // Entered against its direction to show that only the edge's own curve counts: the angle is
    // still 90 degrees.
    zS0.AddEdge(KtpDirectedEdge(e45, -1));
    zS1.AddEdge(KtpDirectedEdge(e90, 1));
    const std::vector<KtpEdgeSequence> vzSeq{zS0, zS1};
    geotest::CurvePtr pzCurve = geotest::Line({0, 0, 0}, {1, 0, 0});
    // The edges are visited in the order 0.2, 0.45, 0.9. Mode 1 replaces the point each time and
    // ends with 0.9. Mode 2 takes 0.45, at 0.05 from the middle, over 0.2 at 0.3, and then keeps
    // it against 0.9 at 0.4. Modes 0 and 7 stay with 0.2.
    const struct {
        int iSelect;
        int iSeq, iEdge;
        double x;
    } aCase[] = {// another mode keeps the first point accepted
                 {0, 0, 0, 0.2}, {1, 1, 0, 0.9}, {2, 0, 1, 0.45}, {7, 0, 0, 0.2}};
    for (const auto& tc : aCase) {
        // -5 is neither an index nor the -1 for no hit, so it shows whether the call wrote its
        // results.
        int iSeq = -5, iEdge = -5;
        AX_CURVE_INTERSECTION_POINT z{};
        double dAngle = -1.0;
        ASSERT_EQ(0, vuq::st_CheckIntersectNbcAndEdgeSeq(m_adTol, 0.01, 0.01, pzCurve.get(), vzSeq, tc.iSelect, &iSeq,
                                                         &iEdge, &z, &dAngle))
            << tc.iSelect;
        EXPECT_EQ(iSeq, tc.iSeq) << tc.iSelect;
        EXPECT_EQ(iEdge, tc.iEdge) << tc.iSelect;
        EXPECT_NEAR(z.dParam1, tc.x, 1e-6) << tc.iSelect;
        EXPECT_NEAR(dAngle, 90.0, 1e-6) << tc.iSelect;
    }

    // This line passes at y = 5 while the edges end at y = 1. With equal tolerances no nearest
    // approach is tried either.
    geotest::CurvePtr pzMiss = geotest::Line({0, 5, 0}, {1, 5, 0});
    int iSeq = 3, iEdge = 3;
    AX_CURVE_INTERSECTION_POINT z{};
    z.dDist = -7.0;
    ASSERT_EQ(0, vuq::st_CheckIntersectNbcAndEdgeSeq(m_adTol, 0.01, 0.01, pzMiss.get(), vzSeq, 0, &iSeq, &iEdge, &z,
                                                     nullptr));
    // The indices are reset although they came in as 3, but the point is written only for an
    // accepted hit. The null angle pointer is allowed.
    EXPECT_EQ(iSeq, -1);
    EXPECT_EQ(iEdge, -1);
    EXPECT_EQ(z.dDist, -7.0);
}

TEST_F(CurveIntersectionTest, IntersectionToleranceFromTheCurvesGapToTheFace)
{
    BuildTangentPair(false); // m_pLower lies on the plane x = 2
    // Parallel to the plane x = 2 at a distance of 0.3, so the gap is the same all along the line.
    geotest::CurvePtr pzOff = geotest::Line({2.3, -1, 0.5}, {2.3, 0, 0.5});
    // The gap of 0.3 wins over a base of 0.1 and loses to a base of 0.5.
    const struct {
        double dBase, dExpected;
    } aCase[] = {{0.1, 0.3}, {0.5, 0.5}};
    for (const auto& tc : aCase) {
        double dTol = -1;
        ASSERT_EQ(0, vuq::st_CalcIntTolFromFaceAndCurve(m_adTol, tc.dBase, m_pLower, pzOff.get(), m_apVertex[0],
                                                        &dTol));
        EXPECT_NEAR(dTol, tc.dExpected, 1e-6) << tc.dBase;
    }
}

TEST_F(CurveIntersectionTest, NewEdgeCopiesItsTemplateAndIsMarked)
{
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 0, 0});
    AX_ELEMENT* c = Vertex({1, 1, 0});
    AX_ELEMENT* pzTemplate = Edge(a, b);
    geotest::CurvePtr pzCurve = geotest::Line({1, 0, 0}, {1, 1, 0});
    // Both rounds use the same template, so the mark can only come from the argument.
    for (const bool bMark : {false, true}) {
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, vuq::st_CreateNewEdge(pzTemplate, pzCurve.get(), b, c, bMark, 3, &pzEdge));
        // The template runs from a to b, the new edge from b to c: its ends are those passed in,
        // not the template's.
        EXPECT_EQ(Ends(pzEdge), std::make_pair(b, c));
        int bWork = -1;
        int32_t iId = 0;
        ASSERT_EQ(0, sp_IsFilletWorkEdge2(pzEdge, &bWork, &iId));
        EXPECT_EQ(bWork, bMark ? 1 : 0);
        // The id is compared only for a marked edge.
        if (bMark) {
            EXPECT_EQ(iId, 3);
        }
    }
}

TEST_F(CurveIntersectionTest, TwoCurveEntryOnParallelCrossingAndSkewLines)
{
    geotest::CurvePtr pzA = geotest::Line({0, 0, 0}, {10, 0, 0});
    geotest::CurvePtr pzOffset = geotest::Line({0, 1, 0}, {10, 1, 0});
    geotest::CurvePtr pzCrossing = geotest::Line({5, -5, 0}, {5, 5, 0});
    geotest::CurvePtr pzSkew = geotest::Line({5, -5, 2}, {6, 5, 2});
    // The offset line is parallel and reports 0 for bNotParallel, with its point at the far end of
    // the first line, hence end flag 2. The skew line goes from x = 5 to 6 while y goes from -5 to
    // 5, so it passes over the first line halfway, at x = 5.5, with a distance of 2.
    const struct {
        const char* acName;
        NW_CURVE* pzB;
        int bNotParallel;
        axtest::BrepPoint3 p1, p2;
        double dDist;
        int iEnd1;
    } aCase[] = {
        {"offset line", pzOffset.get(), 0, {10, 0, 0}, {10, 1, 0}, 1.0, 2},
        {"crossing line", pzCrossing.get(), 1, {5, 0, 0}, {5, 0, 0}, 0.0, 0},
        {"skew line", pzSkew.get(), 1, {5.5, 0, 0}, {5.5, 0, 2}, 2.0, 0},
    };
    for (const auto& tc : aCase) {
        AX_CURVE_INTERSECTION_POINT z{};
        int bNotParallel = -1, bSeparate = -1, bSame = -1;
        ASSERT_EQ(0, ax_CalculateIntersectionPointBetween2Nbc(m_adTol, 0.01, pzA.get(), tc.pzB, &z, &bNotParallel,
                                                              &bSeparate, &bSame))
            << tc.acName;
        EXPECT_EQ(bNotParallel, tc.bNotParallel) << tc.acName;
        EXPECT_NEAR(Dist({z.adPnt1[0], z.adPnt1[1], z.adPnt1[2]}, tc.p1), 0.0, 1e-6) << tc.acName;
        EXPECT_NEAR(Dist({z.adPnt2[0], z.adPnt2[1], z.adPnt2[2]}, tc.p2), 0.0, 1e-6) << tc.acName;
        EXPECT_NEAR(z.dDist, tc.dDist, 1e-6) << tc.acName;
        EXPECT_EQ(z.iEnd1, tc.iEnd1) << tc.acName;
        // Touching points never separate alike.
        EXPECT_EQ(bSeparate, tc.dDist < 1e-3 ? 0 : bSame) << tc.acName;
    }

    // Read from the library, because this tolerance may be larger than the value expected for the
    // tiny curve.
    double dTol5 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(5, &dTol5));
    geotest::CurvePtr pzTwo = geotest::Line({0, 0, 0}, {2, 0, 0});
    geotest::CurvePtr pzTiny = geotest::Line({0, 0, 0}, {1e-6, 0, 0});
    // The expected values are a tenth of the shorter curve's length: 10 gives 1.0 and 2 gives 0.2.
    // For the length 1e-6 that would be 1e-7, unless the tolerance read above is larger and takes
    // its place.
    const struct {
        const char* acName;
        NW_CURVE* pzB;
        double dExpected;
    } aTol[] = {
        {"long curves", pzOffset.get(), 1.0},
        {"a curve of length 2", pzTwo.get(), 0.2},
        {"a tiny curve", pzTiny.get(), std::max(dTol5, 1e-7)},
    };
    for (const auto& tc : aTol) {
        double d = -1;
        ASSERT_EQ(0, ax_CalcCoincTol4ParallelCheckOfCCI(m_adTol, pzA.get(), tc.pzB, &d)) << tc.acName;
        EXPECT_NEAR(d, tc.dExpected, 1e-9) << tc.acName;
    }
}

} // namespace
