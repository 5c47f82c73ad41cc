// The seam crossing of curves on the radius-2 cylinder (closed in u, seam
// at angle 0): arcs across the seam, arcs that only start or end on it,
// and a surface without a seam.
#include "vuq_topology/face_extension/ax_ConnectTrimmingVertices.h"

#include "vuq_topology/face_extension/FaceExtensionTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class CurveCrossingSeamTest : public fetest::FaceExtensionFixture {};

// Runs arcs of radius 2 against the seam at angle 0. The arc from -45 to 45 degrees passes the
// seam in its middle, while its ends stay about 1.53 away, far beyond the tolerance of 0.01, so it
// counts. Arcs with an end at angle 0, the full turn included, do not.
TEST_F(CurveCrossingSeamTest, OnlyCrossingsAwayFromTheCurvesEndsCount)
{
    geotest::SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
    geotest::SurfacePtr pzPlane = geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0});
    // The rows own their curves but merely borrow the surfaces, which must outlive the table.
    const struct {
        const char* acName;
        NF_SURFACE* pzSurface;
        geotest::CurvePtr pzCurve;
        bool bCrossing;
    } aCase[] = {
        {"arc over the seam", pzCylinder.get(), CylinderArc(-M_PI / 4, M_PI / 4, 0.5), true},
        {"arc over the seam at the bottom", pzCylinder.get(), CylinderArc(-M_PI / 2, M_PI / 2, 0), true},
        {"arc starting on the seam", pzCylinder.get(), CylinderArc(0, M_PI, 0.5), false},
        {"arc ending on the seam", pzCylinder.get(), CylinderArc(-M_PI / 2, 0, 0.5), false},
        {"full turn from the seam to the seam", pzCylinder.get(), CylinderArc(0, 2 * M_PI, 0.5), false},
        {"arc away from the seam", pzCylinder.get(), CylinderArc(M_PI / 4, 3 * M_PI / 4, 0.5), false},
        {"no seam on a plane", pzPlane.get(), geotest::Line({-1, 0, 0}, {1, 0, 0}), false},
    };
    for (const auto& c : aCase) {
        // Starts as the opposite of the expected answer, so a flag left unwritten fails the row.
        bool bCrossing = !c.bCrossing;
        EXPECT_EQ(0, ax_IsCurveCrossingSeamOfNbf(m_adTol, c.pzSurface, c.pzCurve.get(), &bCrossing)) << c.acName;
        EXPECT_EQ(bCrossing, c.bCrossing) << c.acName;
    }
}

TEST_F(CurveCrossingSeamTest, NullFlagIsRefused)
{
    // Must be open before the call to catch the message it logs.
    QrvErrorLogScope zLog;
    geotest::SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
    // This arc does cross the seam and is valid input, which leaves the null flag as the one
    // reason for 99.
    geotest::CurvePtr pzArc = CylinderArc(-M_PI / 4, M_PI / 4, 0.5);
    EXPECT_EQ(99, ax_IsCurveCrossingSeamOfNbf(m_adTol, pzCylinder.get(), pzArc.get(), nullptr));
    EXPECT_TRUE(zLog.Has("ax_IsCurveCrossingSeamOfNbf", "pbIsCrossingSeam"));
}

} // namespace
