// Whether the edges of a face lie on a surface: the unit square at the
// origin with a square hole (on the plane z = 0) and the quarter of the
// radius-2 cylinder, each against its own surface, a closed surface that
// holds it and surfaces that miss it.
#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface2.h"

#include "vuq_simplify/extension_bridge/SurfaceExtensionTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

namespace {

const double kTolA = 0.01;

class CheckAllEdgesAreOnSurfaceTest : public setest::SurfaceExtensionFixture {};

TEST_F(CheckAllEdgesAreOnSurfaceTest, FacesAgainstSurfaces)
{
    const SquareFace zSquare = Square({0, 0, 0}, 1.0, true);
    const SquareFace zQuarter = QuarterCylinder();
    const geotest::SurfacePtr pzLifted = geotest::Plane({-5, -5, 0.5}, {10, 0, 0}, {0, 10, 0});
    const geotest::SurfacePtr pzSmall = geotest::Plane({0, 0, 0}, {0.5, 0, 0}, {0, 0.5, 0});
    const geotest::SurfacePtr pzFull = geotest::FullCylinder({0, 0, 0}, kR, -1, 2);
    const geotest::SurfacePtr pzWide = geotest::FullCylinder({0, 0, 0}, kR + 0.5, -1, 2);
    struct Case {
        const char* acName;
        AX_ELEMENT* pFace;
        NF_SURFACE* pzSurface;
        int bOn;
    };
    const Case aCase[] = {
        {"square on its plane", zSquare.pFace, const_cast<NF_SURFACE*>(fptest::SurfaceOf(zSquare.pFace)), 1},
        {"square on a lifted plane", zSquare.pFace, pzLifted.get(), 0},
        {"square beyond a small plane", zSquare.pFace, pzSmall.get(), 0},
        {"quarter on its patch", zQuarter.pFace, const_cast<NF_SURFACE*>(fptest::SurfaceOf(zQuarter.pFace)), 1},
        {"quarter on the closed cylinder", zQuarter.pFace, pzFull.get(), 1},
        {"quarter on a wider cylinder", zQuarter.pFace, pzWide.get(), 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int bOn = -1;
        EXPECT_EQ(0, sp_CheckAllEdgesAreOnSurface2(m_adTol, kTolA, -1.0, c.pFace, c.pzSurface, &bOn));
        EXPECT_EQ(c.bOn, bOn);
        int32_t nError = -1;
        EXPECT_EQ(0, erGetNum(&nError));
        EXPECT_EQ(0, nError);
        erClear();
    }
}

TEST_F(CheckAllEdgesAreOnSurfaceTest, NullArgumentsAreRefused)
{
    const SquareFace zSquare = Square({0, 0, 0}, 1.0, false);
    NF_SURFACE* pzSurface = const_cast<NF_SURFACE*>(fptest::SurfaceOf(zSquare.pFace));
    int bOn = -1;
    EXPECT_EQ(1, sp_CheckAllEdgesAreOnSurface2(m_adTol, kTolA, -1.0, zSquare.pFace, pzSurface, nullptr));
    EXPECT_EQ(1, sp_CheckAllEdgesAreOnSurface2(m_adTol, kTolA, -1.0, nullptr, pzSurface, &bOn));
    EXPECT_EQ(0, bOn);
    erClear();
}

} // namespace
