// Corners of flat factory faces, measured by hand: the triangle (0, 0),
// (10, 0), (10, 1) has atan(0.1) = 5.71 degrees at its first corner and 90
// at its second.
#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"

#include "vuq_topology/face_shell_check/LoopTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kDeg = 180.0 / M_PI;
const int kEdgeCurves[2] = {0, 0};

// Builds on the loop fixture; Angle() measures one corner of a face's first loop and checks the
// return code and the flag along the way.
class AcuteConnectionTest : public looptest::LoopFixture {
protected:
    // The angle at the corner where UV curve iUvc meets its neighbour.
    double Angle(AX_ELEMENT* pFace, size_t iUvc, int iMode, const int aiUse[2] = kEdgeCurves,
                 double dThreshold = 10.0, int* pbAcute = nullptr)
    {
        // Both start at -1, which no measurement yields. A corner that is wrongly skipped keeps
        // the angle at -1, and the next check then expects a flag of 1 but finds 0.
        double dAngle = -1.0;
        int bAcute = -1;
        EXPECT_EQ(0, ax_CheckEdgesAcuteConnection(aiUse, looptest::UvcsOf(looptest::LoopsOf(pFace).at(0)).at(iUvc),
                                                  iMode, dThreshold, &dAngle, &bAcute));
        EXPECT_EQ(dThreshold > dAngle ? 1 : 0, bAcute);
        if (pbAcute != nullptr)
            *pbAcute = bAcute;
        return dAngle;
    }
};

TEST_F(AcuteConnectionTest, CornersOfPolygons)
{
    // Mode 1 takes the corner with the previous UV curve and mode 2 the one with the next. The
    // senses of -1 run edges against the loop, which must change the end that is evaluated but not
    // the angle. The hairpin's angle is about 0.0057 degrees, still far above the 1e-9 allowed.
    const struct {
        const char* acName;
        std::vector<geotest::Point3> vCorner;
        std::vector<int> vSense;
        size_t iUvc;
        int iMode;
        double dAngle;
    } aCase[] = {
        {"spike at the first corner, with the last curve", {{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, {}, 0, 1,
         std::atan(0.1) * kDeg},
        {"right angle at the second corner", {{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, {}, 0, 2, 90.0},
        {"third corner", {{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, {}, 1, 2, 90.0 - std::atan(0.1) * kDeg},
        {"spike with edges run against the loop", {{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, {-1, 1, -1}, 0, 1,
         std::atan(0.1) * kDeg},
        {"right angle with reversed edges", {{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, {-1, -1, 1}, 0, 2, 90.0},
        {"straight on", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {}, 0, 2, 180.0},
        {"hairpin", {{0, 0, 0}, {10, 0, 0}, {0, 0.001, 0}}, {}, 0, 2, std::atan2(0.001, 10.0) * kDeg},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* pFace = PolygonFace(c.vCorner, 10.0, c.vSense);
        EXPECT_NEAR(c.dAngle, Angle(pFace, c.iUvc, c.iMode), 1e-9) << c.acName;
        // The images of the UV curves on the plane meet the same way.
        const int aiUv3d[2] = {1, 1};
        EXPECT_NEAR(c.dAngle, Angle(pFace, c.iUvc, c.iMode, aiUv3d), 1e-9) << c.acName;
    }
}

TEST_F(AcuteConnectionTest, AngleEqualToTheThresholdIsNotAcute)
{
    AX_ELEMENT* pFace = PolygonFace({{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, 10.0);
    int bAcute = 0;
    const double dAngle = Angle(pFace, 0, 1, kEdgeCurves, 10.0, &bAcute);
    EXPECT_EQ(1, bAcute);
    // The measured angle itself is the threshold here, which pins the comparison as strict; one
    // representable step higher must already flag the corner.
    Angle(pFace, 0, 1, kEdgeCurves, dAngle, &bAcute);
    EXPECT_EQ(0, bAcute);
    Angle(pFace, 0, 1, kEdgeCurves, std::nextafter(dAngle, 180.0), &bAcute);
    EXPECT_EQ(1, bAcute);
}

TEST_F(AcuteConnectionTest, ParameterRangeDoesNotChangeTheAngle)
{
    AX_ELEMENT* pFace = PolygonFace({{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, 10.0);
    const double dBefore = Angle(pFace, 0, 1);
    const double dNext = Angle(pFace, 0, 2);
    AX_ELEMENT* pEdge = EdgeOf(looptest::UvcsOf(looptest::LoopsOf(pFace).at(0)).at(0));
    // The same segment over the range 0 to 2.5 has a derivative of another length but the same
    // direction. Both corners are measured again, because one uses the start of the range and the
    // other its end.
    fptest::SetEdgeCurve(pEdge, geotest::Line({0, 0, 0}, {10, 0, 0}, 0.0, 2.5));
    EXPECT_NEAR(dBefore, Angle(pFace, 0, 1), 1e-9);
    EXPECT_NEAR(dNext, Angle(pFace, 0, 2), 1e-9);
}

TEST_F(AcuteConnectionTest, DegenerateOrUnmeasurableCurvesGiveNoAngle)
{
    AX_ELEMENT* pFace = PolygonFace({{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, 10.0);
    const std::vector<AX_ELEMENT*> vUvc = looptest::UvcsOf(looptest::LoopsOf(pFace).at(0));
    // A UV curve of a degenerate edge is not measured.
    shapetest::SetEdgeDegenFlag(EdgeOf(vUvc[0]), 1);
    double dAngle = -1.0;
    int bAcute = -1;
    // The threshold of 90 lies well above the 5.71 degrees of this corner, so a flag of 0 can only
    // come from skipping the degenerate edge.
    EXPECT_EQ(0, ax_CheckEdgesAcuteConnection(kEdgeCurves, vUvc[0], 1, 90.0, &dAngle, &bAcute));
    EXPECT_EQ(0, bAcute);
    EXPECT_EQ(-1.0, dAngle);
    // Cleared again, or the next check would stop at the degenerate flag and never reach the
    // derivative.
    shapetest::SetEdgeDegenFlag(EdgeOf(vUvc[0]), 0);
    // A curve whose derivative vanishes at the corner has no direction
    // there: no spike is made of it.
    const double adCpnt[12] = {0, 0, 0, 1, 10, 0, 0, 1, 10, 0, 0, 1};
    // With three control points of weight 1 and these knots the curve is quadratic, and its end
    // derivative is twice the last control point minus the middle one. Both lie at (10, 0, 0), so
    // it vanishes at the end, where mode 2 measures.
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
    pz->clsflg = 0;
    fptest::SetEdgeCurve(EdgeOf(vUvc[0]), geotest::CurvePtr(pz));
    EXPECT_EQ(0, ax_CheckEdgesAcuteConnection(kEdgeCurves, vUvc[0], 2, 90.0, &dAngle, &bAcute));
    EXPECT_EQ(0, bAcute);
    // Still the preset from above, since neither call has written an angle.
    EXPECT_EQ(-1.0, dAngle);
}

TEST_F(AcuteConnectionTest, RefusesWithoutFlag)
{
    AX_ELEMENT* pFace = PolygonFace({{0, 0, 0}, {10, 0, 0}, {10, 1, 0}}, 10.0);
    AX_ELEMENT* pUvc = looptest::UvcsOf(looptest::LoopsOf(pFace).at(0)).at(0);
    EXPECT_EQ(1, ax_CheckEdgesAcuteConnection(kEdgeCurves, pUvc, 1, 10.0, nullptr, nullptr));
    int bAcute = -1;
    // Which code a null UV curve gives is left open; what counts is that it fails and that the
    // preset -1 is replaced by 0.
    EXPECT_NE(0, ax_CheckEdgesAcuteConnection(kEdgeCurves, nullptr, 1, 10.0, nullptr, &bAcute));
    EXPECT_EQ(0, bAcute);
}

} // namespace
