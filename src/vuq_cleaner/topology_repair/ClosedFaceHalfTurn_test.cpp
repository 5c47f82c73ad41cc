// The pass that keeps faces whole where it can, on factory faces of the
// closed cylinder of radius 2 (u the angle over [0, 2 pi]): a face of a
// quarter turn keeps its one piece and its base surface is trimmed to the
// half turn around it, shifted into [0, 2 pi]; a face of three quarters is
// broken at the angle pi.
#include "vuq_cleaner/topology_repair/ax_DivideAllClosedSurface.h"

#include "vuq_topology/face_division/RevolutionFaceTestSupport.h"

#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_CurrentBody.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

class ClosedFaceHalfTurnTest : public revtest::RevolutionFaceFixture {
protected:
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
};

TEST_F(ClosedFaceHalfTurnTest, AQuarterTurnIsTrimmedToTheHalfTurnAroundIt)
{
    struct Case {
        double a0, a1, w0, w1;
    };
    for (const Case& c : {Case{0, kPi / 2, 0, kPi}, Case{kPi / 2, kPi, kPi / 4, 5 * kPi / 4},
                          Case{3 * kPi / 2, 2 * kPi, kPi, 2 * kPi}}) {
        SCOPED_TRACE(c.a0);
        const size_t nBefore = Faces().size();
        AX_ELEMENT* pzFace = CylinderSector(2, 1, c.a0, c.a1);
        ASSERT_NE(nullptr, pzFace);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_DivideClosedSurfaceWithoutBreakingFaceIfPossible(pzFace, 0));
        EXPECT_EQ(0, zLog.Count());
        ASSERT_EQ(nBefore + 1, Faces().size());
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
        // The surface's ends in u lie at the window's angles (its
        // parameters may be rescaled).
        const double adTol[2] = {1e-9, 1e-12};
        for (const auto& e : {std::array<double, 2>{u0, c.w0}, std::array<double, 2>{u1, c.w1}}) {
            double adP[3] = {0, 0, 0};
            ASSERT_EQ(0, ax_sfvect(adTol, 0, e[0], v0, pzSurface, adP, nullptr, nullptr));
            const auto q = Ring(2, e[1], adP[2]);
            EXPECT_NEAR(q[0], adP[0], 1e-6) << e[1];
            EXPECT_NEAR(q[1], adP[1], 1e-6) << e[1];
        }
        EXPECT_NEAR(kPi / 2, AngleSpan(pzFace), 1e-6);
    }
}

TEST_F(ClosedFaceHalfTurnTest, ThreeQuartersAreBrokenAtTheHalfTurnAndOpenDirectionsLeft)
{
    AX_ELEMENT* pzFace = CylinderSector(2, 1, 0, 3 * kPi / 2);
    ASSERT_NE(nullptr, pzFace);
    // v is open: nothing happens.
    EXPECT_EQ(0, st_DivideClosedSurfaceWithoutBreakingFaceIfPossible(pzFace, 1));
    ASSERT_EQ(1u, Faces().size());
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_DivideClosedSurfaceWithoutBreakingFaceIfPossibleInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_EQ(0, zLog.Count());
    std::vector<double> vSpan;
    for (AX_ELEMENT* p : Faces())
        vSpan.push_back(AngleSpan(p));
    std::sort(vSpan.begin(), vSpan.end());
    ASSERT_EQ(2u, vSpan.size());
    EXPECT_NEAR(kPi / 2, vSpan[0], 1e-6);
    EXPECT_NEAR(kPi, vSpan[1], 1e-6);
}

}  // namespace

namespace {

// Type 2: the closed-face passes divide the face on the closed cylinder;
// the pieces' sweeps add up to the face's three quarters, and the passes
// end once a pass divides nothing.
TEST_F(ClosedFaceHalfTurnTest, TheClosedFacePassesDivideAFaceOnAClosedCylinder)
{
    ASSERT_NE(nullptr, CylinderSector(2, 1, 0, 3 * kPi / 2));
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_DivideAllClosedSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 2));
    const std::vector<AX_ELEMENT*> v = Faces();
    EXPECT_LT(1u, v.size());
    double dSum = 0;
    for (AX_ELEMENT* p : v)
        dSum += AngleSpan(p);
    EXPECT_NEAR(3 * kPi / 2, dSum, 1e-6);
}

}  // namespace
