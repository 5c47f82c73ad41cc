// A plane grown over curves, on the unit square plane at z = 0 (u along x,
// v along y): the sides the curves pass move out by the factor times the
// amount they pass them.
#include "vuq_heal/primitives/surface_fit/hl_ExtendPlaneByCurve.h"

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

class ExtendPlaneByCurveTest : public fptest::CurvedFacesFixture {};

TEST_F(ExtendPlaneByCurveTest, PassedSidesMoveOut)
{
    const struct {
        const char* acName;
        std::array<double, 3> a, b;
        double dFactor;
        bool bOut;
        std::array<double, 4> adBox;  // x min, x max, y min, y max of the new plane
        double dGap;
    } azCase[] = {
        {"inside", {0.2, 0.2, 0}, {0.8, 0.6, 0}, 1.5, false, {}, 0.0},
        {"past x = 1 by 0.5", {0.5, 0.5, 0}, {1.5, 0.5, 0}, 1.5, true, {0, 1.75, 0, 1}, 0.0},
        {"a factor below 1 counts as 1", {0.5, 0.5, 0}, {1.5, 0.5, 0}, -1.0, true, {0, 1.5, 0, 1}, 0.0},
        {"past y = 0 and x = 0", {-0.5, -0.25, 0}, {0.5, 0.5, 0}, 2.0, true, {-1, 1, -0.5, 1}, 0.0},
        {"inside but off the plane", {0.2, 0.2, 0.2}, {0.8, 0.6, 0.2}, 1.5, true, {0, 1, 0, 1}, 0.2},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        ASSERT_EQ(0, ac_SetNbfType(pzPlane.get(), 1));
        geotest::CurvePtr pzLine = geotest::Line(c.a, c.b);
        NW_CURVE* apCurve[1] = {pzLine.get()};
        NF_SURFACE* pzOut = nullptr;
        double dGap = -1.0;
        ASSERT_EQ(0, hl_ExtendPlaneByCurve(m_adTol, c.dFactor, pzPlane.get(), 1, apCurve, &pzOut, &dGap));
        geotest::SurfacePtr zOut(pzOut);
        EXPECT_NEAR(c.dGap, dGap, 1e-9);
        ASSERT_EQ(c.bOut, pzOut != nullptr);
        if (!c.bOut)
            continue;
        double aad[4][3];
        ASSERT_EQ(0, gm_GetNbfCorner(pzOut, aad));
        std::array<double, 4> adBox = {1e9, -1e9, 1e9, -1e9};
        for (const auto& p : aad) {
            adBox[0] = std::min(adBox[0], p[0]);
            adBox[1] = std::max(adBox[1], p[0]);
            adBox[2] = std::min(adBox[2], p[1]);
            adBox[3] = std::max(adBox[3], p[1]);
            EXPECT_NEAR(0.0, p[2], 1e-9);
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(c.adBox[k], adBox[k], 1e-9) << k;
    }
}

} // namespace
