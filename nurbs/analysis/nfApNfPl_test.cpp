#include "nurbs/analysis/nfApNfPl.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

namespace {

using natest::ProjectionTest;

class PlaneTest : public ProjectionTest {};

TEST_F(PlaneTest, ASurfaceIsAPlaneWhenItsDepthBelowTheCornersIsWithinTheTolerance)
{
    // Depths from the corner plane: the rectangle 0, the bowl about 0.64 at
    // its middle, the half cylinder 2 (its radius).
    const struct {
        const char* acCase;
        natest::SurfacePtr (*pfnMake)();
        double dTol;
        int bYes;
    } aCase[] = {
        {"rectangle", [] { return natest::Plane(false); }, 1e-9, 1},
        {"bowl within 1", natest::Bicubic, 1.0, 1},
        {"bowl within 0.5", natest::Bicubic, 0.5, 0},
        {"half cylinder within 2.5", [] { return natest::HalfCylinder(false); }, 2.5, 1},
        {"half cylinder within 1", [] { return natest::HalfCylinder(false); }, 1.0, 0},
    };
    ZB_TOL zTol = {1e-6, 1e-12, 1e-5};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        natest::SurfacePtr s = c.pfnMake();
        int bYes = -1;
        ASSERT_EQ(0, nfApNfPl(&zTol, c.dTol, s.get(), &bYes, nullptr));
        EXPECT_EQ(c.bYes, bYes);
    }
}

TEST_F(PlaneTest, BadInputsAreRefused)
{
    ZB_TOL zTol = {1e-6, 1e-12, 1e-5};
    natest::SurfacePtr s = natest::Plane(false);
    int bYes = -1;
    EXPECT_EQ(1, nfApNfPl(&zTol, 1e-6, s.get(), nullptr, nullptr));
    EXPECT_EQ(2, nfApNfPl(&zTol, 1e-6, nullptr, &bYes, nullptr));
    EXPECT_EQ(0, bYes);
    NF_PLANE* pzPlane = nullptr;
    EXPECT_EQ(6, nfApNfPl(&zTol, 1e-6, s.get(), &bYes, &pzPlane));
    EXPECT_EQ(nullptr, pzPlane);
    erClear();
}

} // namespace
