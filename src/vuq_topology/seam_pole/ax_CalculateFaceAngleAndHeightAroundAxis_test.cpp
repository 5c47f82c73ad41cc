// Angle sectors and height ranges of faces about the z axis, on parts of the
// cylinder of radius 2 between heights 0 and 1.
#include "vuq_topology/seam_pole/ax_CalculateFaceAngleAndHeightAroundAxis.h"

#include "vuq_seam/SeamTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};
const double kOrigin[3] = {0, 0, 0};
const double kFrame[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

double Rad(double d)
{
    return d * M_PI / 180.0;
}

class FaceAngleAroundAxis : public seamtest::SeamFaceFixture {
protected:
    // Each face in a body of its own.
    AX_ELEMENT* Part(double d0, double d1) { return BuildCylinderPart(Rad(d0), Rad(d1), false); }
};

// One face: the loop is followed continuously, a negative start brought
// into [0, 360); heights are those of the edges.
TEST_F(FaceAngleAroundAxis, OneFace)
{
    struct Case {
        double d0, d1, dLo, dHi;
    } const aCase[] = {{10, 100, 10, 100}, {-30, 40, 330, 400}, {200, 300, 200, 300}};
    for (const Case& c : aCase) {
        AX_ELEMENT* pFace = Part(c.d0, c.d1);
        double adA[2], adH[2];
        ASSERT_EQ(0, ax_CalculateFaceAngleAndHeightAroundAxis(kTol, kOrigin, kFrame, pFace, adA, adH)) << c.d0;
        EXPECT_NEAR(c.dLo, adA[0], 1e-7) << c.d0;
        EXPECT_NEAR(c.dHi, adA[1], 1e-7) << c.d0;
        EXPECT_NEAR(0.0, adH[0], 1e-9);
        EXPECT_NEAR(1.0, adH[1], 1e-9);
    }
    // A band round the axis: a turn or more, not folded.
    AX_ELEMENT* pBand = BuildCircleBand(Rad(30));
    double adA[2];
    ASSERT_EQ(0, ax_CalculateFaceAngleAndHeightAroundAxis(kTol, kOrigin, kFrame, pBand, adA, nullptr));
    EXPECT_GE(adA[1] - adA[0], 360.0 - 1e-7);
}

// Several faces: the smallest sector covering them all, starting at the
// end of the largest hole; the hole across 360 counts from the furthest end.
TEST_F(FaceAngleAroundAxis, SeveralFacesSmallestCoveringSector)
{
    struct Case {
        double a0, a1, b0, b1, dLo, dHi;
    } const aCase[] = {
        {0, 350, 10, 20, 0, 350},      // the inner face's end is not the furthest
        {10, 100, 200, 300, 200, 460},  // the hole 100..200 is the largest
        {10, 100, 110, 350, 10, 350},   // the hole across 360 (350..370) is
        {-30, 40, 100, 120, 330, 480},  // (330, 360), (0, 40), (100, 120): hole 120..330
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* apFace[2] = {Part(c.a0, c.a1), Part(c.b0, c.b1)};
        double adA[2], adH[2];
        ASSERT_EQ(0, ax_CalculateFacesAngleAndHeightAroundAxis(kTol, kOrigin, kFrame, 2, apFace, adA, adH)) << c.a0;
        EXPECT_NEAR(c.dLo, adA[0], 1e-7) << c.a0 << " " << c.b0;
        EXPECT_NEAR(c.dHi, adA[1], 1e-7) << c.a0 << " " << c.b0;
        EXPECT_NEAR(0.0, adH[0], 1e-9);
        EXPECT_NEAR(1.0, adH[1], 1e-9);
    }
    // Heights only, along the axis turned down.
    AX_ELEMENT* apFace[1] = {Part(10, 100)};
    const double adAxis[3] = {0, 0, -1};
    double adH[2] = {0, 0};
    ASSERT_EQ(0, ax_CalculateFacesHeightAlongAxis(kTol, kOrigin, adAxis, 1, apFace, adH));
    EXPECT_NEAR(-1.0, adH[0], 1e-9);
    EXPECT_NEAR(0.0, adH[1], 1e-9);
    // Nothing to measure.
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_CalculateFacesAngleAndHeightAroundAxis(kTol, kOrigin, kFrame, 0, apFace, adH, nullptr));
    EXPECT_EQ(99, ax_CalculateFacesHeightAlongAxis(kTol, kOrigin, adAxis, 0, apFace, adH));
}

// Control points of a curve: a quarter arc at height 1, and a line on the
// axis, which has no angle.
TEST_F(FaceAngleAroundAxis, CurveRangesByControlPoints)
{
    geotest::CurvePtr pArc = geotest::Arc({0, 0, 1}, 2.0, 0.0, M_PI / 2, 1);
    double adH[2], adD[2], adA[2];
    ASSERT_EQ(0, ax_CalculateNbcRangeAlongAxisByCtrlPoint(kTol, kTol[2], pArc.get(), kOrigin, kFrame, adH, adD, adA));
    EXPECT_NEAR(1.0, adH[0], 1e-12);
    EXPECT_NEAR(1.0, adH[1], 1e-12);
    EXPECT_NEAR(2.0, adD[0], 1e-12);
    EXPECT_NEAR(2.0 * std::sqrt(2.0), adD[1], 1e-12);  // the corner of the net
    EXPECT_NEAR(0.0, adA[0], 1e-9);
    EXPECT_NEAR(90.0, adA[1], 1e-9);
    geotest::CurvePtr pAxis = geotest::Line({0, 0, -1}, {0, 0, 3});
    ASSERT_EQ(-1, ax_CalculateNbcRangeAlongAxisByCtrlPoint(kTol, kTol[2], pAxis.get(), kOrigin, kFrame, adH, adD, adA));
    EXPECT_NEAR(-1.0, adH[0], 1e-12);
    EXPECT_NEAR(3.0, adH[1], 1e-12);
    EXPECT_EQ(0, ax_CalculateNbcRangeAlongAxisByCtrlPoint(kTol, kTol[2], pAxis.get(), kOrigin, kFrame, adH, adD, nullptr));
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_CalculateNbcRangeAlongAxisByCtrlPoint(kTol, kTol[2], nullptr, kOrigin, kFrame, adH, adD, adA));
}

} // namespace
