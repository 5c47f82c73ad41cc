#include "vuq_seam/sm_CheckSeamRotateNeccesity.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_seam/SeamTestSupport.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const double TOL[3] = {1e-6, 1e-12, 1e-4};

geotest::CurvePtr Segment(double x0, double y0, double x1, double y1)
{
    return geotest::Line({x0, y0, 0}, {x1, y1, 0});
}

// The segment of length 10 through (5, 0) at the angle (degrees) to the x axis.
geotest::CurvePtr Through5(double dDegrees)
{
    const double c = 5 * std::cos(dDegrees * M_PI / 180), s = 5 * std::sin(dDegrees * M_PI / 180);
    return Segment(5 - c, -s, 5 + c, s);
}

// A straight edge duplicates the seam line when both its ends lie within
// the fitting tolerance (1e-4) of the infinite line through the seam's ends
// (here the x axis from 0 to 1): a segment beyond the seam's ends still
// counts, one end off by twice the tolerance does not.
TEST(SeamRotateDuplicateLine, BothEndsOnTheInfiniteSeamLine)
{
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    struct Case {
        const char* acName;
        double x0, y0, x1, y1;
        int bDuplicate;
    };
    const Case aCase[] = {
        {"on the seam", 0.2, 0, 0.8, 0, 1},
        {"beyond the seam's ends", 2, 0, 5, 0, 1},
        {"half the tolerance off", 0.2, 0.5e-4, 0.8, -0.5e-4, 1},
        {"one end twice the tolerance off", 0.2, 0, 0.8, 2e-4, 0},
        {"parallel, off", 0.2, 1e-3, 0.8, 1e-3, 0},
        {"crossing the seam", 0.5, -1, 0.5, 1, 0},
    };
    for (const Case& c : aCase) {
        geotest::CurvePtr p = Segment(c.x0, c.y0, c.x1, c.y1);
        int bDuplicate = -1;
        EXPECT_EQ(0, sp_CheckDuplicateLine(TOL, p.get(), a, b, &bDuplicate)) << c.acName;
        EXPECT_EQ(c.bDuplicate, bDuplicate) << c.acName;
    }
    // The seam's ends coincide: no line to measure from.
    geotest::CurvePtr p = Segment(0, 0, 1, 0);
    int bDuplicate = -1;
    QrvErrorLogScope log;
    EXPECT_EQ(210, sp_CheckDuplicateLine(TOL, p.get(), a, a, &bDuplicate));
}

class SeamRotateNecessity : public seamtest::SeamFaceFixture {
protected:
    // The seam face with its seam edge known as a straight line.
    AX_ELEMENT* SeamFaceWithLineForm()
    {
        BuildSeamCylinder();
        NW_CURVE* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(m_pShared, &pzCurve));
        EXPECT_EQ(0, ac_SetNbcType(pzCurve, 1));
        return m_pUpper;
    }
};

} // namespace

TEST(SeamRotateBadCurve, SmallAnglesAwayFromTheEndsAreBad)
{
    geotest::CurvePtr pzAxis = Segment(0, 0, 10, 0);
    struct Case {
        const char* acName;
        geotest::CurvePtr pzOther;
        int bBad;
    };
    Case aCase[] = {
        {"crossing at 3 degrees", Through5(3), 1},
        {"crossing at 177 degrees", Through5(177), 1},
        {"crossing at 45 degrees", Through5(45), 0},
        // Between 5 and 10 degrees only curves lying on each other count.
        {"crossing at 7 degrees", Through5(7), 0},
        // Meeting end to end: start with start at 3 degrees is a sliver.
        {"starts meeting at 3 degrees", Segment(0, 0, 10 * std::cos(M_PI / 60), 10 * std::sin(M_PI / 60)), 1},
        // The end of one running on from the start of the other.
        {"one continues the other", Segment(10, 0, 12, 0.1), 0},
        {"no meeting", Segment(0, 1, 10, 1.5), 0},
    };
    for (Case& c : aCase) {
        int bBad = -1;
        ASSERT_EQ(0, sp_CheckBadCurve(TOL, pzAxis.get(), c.pzOther.get(), &bBad)) << c.acName;
        EXPECT_EQ(c.bBad, bBad) << c.acName;
    }
}

TEST(SeamRotateBadCurve, LongDetoursBetweenTwoMeetingsAreBad)
{
    // An arc round almost the whole circle, cut by the line y = -0.9 r at
    // -64 and 244 degrees: 308 degrees of arc against a chord of 0.87 r.
    const double a0 = -80 * M_PI / 180, a1 = 260 * M_PI / 180;
    struct Case {
        const char* acName;
        double r;
        int bBad;
    };
    const Case aCase[] = {
        {"radius 1", 1.0, 1},
        // 5.4e-4 of arc, below 10 times the fit tolerance.
        {"radius 1e-4", 1e-4, 0},
    };
    for (const Case& c : aCase) {
        geotest::CurvePtr pzArc = geotest::Arc({0, 0, 0}, c.r, a0, a1, 4);
        geotest::CurvePtr pzLine = Segment(-2 * c.r, -0.9 * c.r, 2 * c.r, -0.9 * c.r);
        int bBad = -1;
        ASSERT_EQ(0, sp_CheckBadIntersection(TOL, pzArc.get(), pzLine.get(), &bBad)) << c.acName;
        EXPECT_EQ(c.bBad, bBad) << c.acName;
    }
    QrvErrorLogScope log;
    double d = 0;
    const double p[3] = {0, 0, 0};
    EXPECT_EQ(1, sp_PointLineDist(p, p, p, &d));
}

TEST_F(SeamRotateNecessity, FaceTestsAgainstTheSeamLine)
{
    using Test = std::function<int(AX_ELEMENT*, int*)>;
    const double d = 0.01;
    const Test oneEdgeLoops = [&](AX_ELEMENT* f, int* pb) { return sp_CheckCloseCurveInLoop(m_adTol, d, f, 0, pb); };
    const Test selfTouch = [&](AX_ELEMENT* f, int* pb) { return sp_CheckSelfIntLoopAtVertex(m_adTol, d, f, 0, pb); };
    const Test straightEdge = [&](AX_ELEMENT* f, int* pb) { return sp_CheckDuplicateSeamCylinder(m_adTol, f, 0, pb); };
    const Test crossing = [&](AX_ELEMENT* f, int* pb) { return sp_CheckSeamCrossingPoint(m_adTol, f, pb); };
    const Test cylinder = [&](AX_ELEMENT* f, int* pb) { return sp_CheckCylinder(m_adTol, d, f, 0, pb); };
    struct Case {
        const char* acName;
        std::function<AX_ELEMENT*()> build;
        Test test;
        int bNeed;
    };
    const Case aCase[] = {
        {"one-edge loops on the seam line", [&] { return BuildCircleBand(0.0); }, oneEdgeLoops, 1},
        {"one-edge loops away from it", [&] { return BuildCircleBand(M_PI); }, oneEdgeLoops, 0},
        {"cylinder test finds the one-edge loops", [&] { return BuildCircleBand(0.0); }, cylinder, 1},
        {"cylinder test with one loop away from the seam", [&] { return BuildCircleBand(M_PI); }, cylinder, 0},
        // The seam face uses its seam edge twice: its vertices recur.
        {"vertex met twice on the seam line", [&] { BuildSeamCylinder(); return m_pUpper; }, selfTouch, 1},
        {"distinct vertices", [&] { return BuildCylinderPart(-M_PI / 2, M_PI / 2, false); }, selfTouch, 0},
        {"straight edge on the seam line", [&] { return SeamFaceWithLineForm(); }, straightEdge, 1},
        {"straight edges off the seam line", [&] { return BuildCylinderPart(-M_PI / 2, M_PI / 2, false); },
         straightEdge, 0},
        // The seam lines cross at S(0, 0) = (2, 0, 0), a vertex of the
        // seam face; the rectangle's corner S(0, 0) is the origin.
        {"seam crossing on the boundary", [&] { BuildSeamCylinder(); return m_pUpper; }, crossing, 1},
        {"seam crossing off the face", [&] { return BuildRectangle(); }, crossing, 0},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = c.build();
        int bNeed = -1;
        ASSERT_EQ(0, c.test(pFace, &bNeed)) << c.acName;
        EXPECT_EQ(c.bNeed, bNeed) << c.acName;
    }
}

TEST_F(SeamRotateNecessity, DispatcherAndCoincidentVertices)
{
    struct Case {
        const char* acName;
        std::function<AX_ELEMENT*()> build;
        int bNeed;
        bool bPair;
    };
    const Case aCase[] = {
        // The seam vertex (2, 0, 0) carries the bottom circle at both ends
        // and the seam edge twice: more than two uv-curves of the face.
        {"seam face", [&] { BuildSeamCylinder(); return m_pUpper; }, 1, true},
        {"face across the seam line", [&] { return BuildCylinderPart(-M_PI / 2, M_PI / 2, false); }, 0, false},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = c.build();
        int bNeed = -1;
        ASSERT_EQ(0, sp_CheckSeamRotateNeccesity(m_adTol, -1.0, m_adTol[2], pFace, 0, &bNeed)) << c.acName;
        EXPECT_EQ(c.bNeed, bNeed) << c.acName;
        AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
        ASSERT_EQ(0, sp_CheckCoincidentVertex(m_adTol, pFace, apzPair)) << c.acName;
        EXPECT_EQ(c.bPair, apzPair[0] != nullptr) << c.acName;
        if (c.bPair) {
            EXPECT_EQ(m_apVertex[0], apzPair[0]) << c.acName;
        }
        EXPECT_EQ(apzPair[0], apzPair[1]) << c.acName;
    }
}
