// The parameter curve of a 3D curve on a surface by point inversion: what the
// shape of the surface is taken to be, what the builder refuses, a curve off
// the surface, and a line along the seam.
#include "nurbs/uv/uvMkPCrvByInversion.h"

#include "nurbs/uv/uvGetSurfaceShape.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using evaltest::V4;

const double PI = 3.14159265358979323846;

// The cylinder of radius 2 about z over z in [0, 3], u the angle over
// [0, 2 pi] (nine points of the full circle), v the height; or the half
// sphere of radius 2 with its pole at the end of v.
evaltest::SurfacePtr Shape(bool bSphere)
{
    const double s = std::sqrt(0.5);
    const double aadCircle[9][3] = {{1, 0, 1},  {1, 1, s},   {0, 1, 1},  {-1, 1, s}, {-1, 0, 1},
                                    {-1, -1, s}, {0, -1, 1}, {1, -1, s}, {1, 0, 1}};
    const double aadProfile[3][3] = {{2, 0, 1}, {2, 2, s}, {0, 2, 1}};
    std::vector<V4> v;
    for (const auto& c : aadCircle) {
        if (bSphere) {
            for (const auto& p : aadProfile)
                v.push_back({p[0] * c[0], p[0] * c[1], p[1], c[2] * p[2]});
        } else {
            for (int j = 0; j < 2; ++j)
                v.push_back({2 * c[0], 2 * c[1], 3.0 * j, c[2]});
        }
    }
    const double q = 0.5 * PI;
    const std::vector<double> vdU = {0, 0, 0, q, q, 2 * q, 2 * q, 3 * q, 3 * q, 4 * q, 4 * q, 4 * q};
    evaltest::SurfacePtr pz = bSphere ? evaltest::MakeSurface(3, 3, 9, 3, v, vdU, {0, 0, 0, q, q, q})
                                      : evaltest::MakeSurface(3, 2, 9, 2, v, vdU, {0, 0, 3, 3});
    pz->uratflg = 1;
    pz->vratflg = bSphere ? 1 : 0;
    pz->uclsflg = pz->vclsflg = 0;  // closedness comes from the net
    return pz;
}

TEST(ParameterCurve, TheShapeComesFromTheNet)
{
    double adRange[4];
    int aiClosed[2], aiPole[4];
    evaltest::SurfacePtr pzCylinder = Shape(false);
    ASSERT_EQ(0, uvGetSurfaceShape(pzCylinder.get(), 1e-7, adRange, aiClosed, aiPole));
    EXPECT_DOUBLE_EQ(2 * PI, adRange[1]);
    EXPECT_DOUBLE_EQ(3.0, adRange[3]);
    EXPECT_EQ(1, aiClosed[0]);
    EXPECT_EQ(0, aiClosed[1]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(0, aiPole[i]) << i;
    evaltest::SurfacePtr pzSphere = Shape(true);
    ASSERT_EQ(0, uvGetSurfaceShape(pzSphere.get(), 1e-7, adRange, aiClosed, aiPole));
    EXPECT_EQ(1, aiClosed[0]);
    EXPECT_EQ(0, aiClosed[1]);
    const int aiExpected[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(aiExpected[i], aiPole[i]) << i;
    EXPECT_EQ(UV_SHAPE_RC_INPUT, uvGetSurfaceShape(nullptr, 1e-7, adRange, aiClosed, aiPole));
}

TEST(ParameterCurveByInversion, ABadCallIsRefusedAndACurveOffTheSurfaceReported)
{
    ZB_THREAD_CONTEXT* pzContext = zbGetThreadContext();
    const ZB_TOL zSaved = pzContext->zTol;
    const double adSaved[4] = {pzContext->prmtol, pzContext->zerotol, pzContext->poletol, pzContext->seamtol};
    const double adMine[2] = {1e-7, 1e-15};
    ASSERT_EQ(0, nfSetTol(adMine, 1e-4));
    evaltest::SurfacePtr pzCylinder = Shape(false);
    // The meridian line of the cylinder at angle 0, and the same line 0.1
    // outside.
    evaltest::CurvePtr pzOn = evaltest::MakeCurve(2, {{2, 0, 0, 1}, {2, 0, 3, 1}}, {0, 0, 1, 1});
    evaltest::CurvePtr pzOff = evaltest::MakeCurve(2, {{2.1, 0, 0, 1}, {2.1, 0, 3, 1}}, {0, 0, 1, 1});
    NW_CURVE* pz2D = nullptr;
    EXPECT_EQ(UV_MKPCRV_RC_INPUT, uvMkPCrvByInversion(nullptr, pzOn.get(), 0, &pz2D, nullptr, nullptr, nullptr));
    EXPECT_EQ(UV_MKPCRV_RC_INPUT, uvMkPCrvByInversion(pzCylinder.get(), nullptr, 0, &pz2D, nullptr, nullptr, nullptr));
    EXPECT_EQ(UV_MKPCRV_RC_INPUT, uvMkPCrvByInversion(pzCylinder.get(), pzOn.get(), 5, &pz2D, nullptr, nullptr, nullptr));
    double dGap = -1;
    EXPECT_EQ(UV_MKPCRV_RC_OFF, uvMkPCrvByInversion(pzCylinder.get(), pzOff.get(), 0, &pz2D, &dGap, nullptr, nullptr));
    EXPECT_EQ(nullptr, pz2D);
    EXPECT_NEAR(0.1, dGap, 1e-9);
    // On the seam: a straight line along it, and the seam code.
    int iSeam = -1, iPole = -1;
    ASSERT_EQ(0, uvMkPCrvByInversion(pzCylinder.get(), pzOn.get(), 0, &pz2D, &dGap, &iPole, &iSeam));
    ASSERT_NE(nullptr, pz2D);
    EXPECT_EQ(2, pz2D->mord);
    EXPECT_EQ(UV_SEAM_U, iSeam);
    EXPECT_EQ(0, iPole);
    EXPECT_LE(dGap, 1e-9);
    double ad[4];
    ASSERT_EQ(0, nwGetXYZW(pz2D, 1, ad));
    EXPECT_NEAR(3.0, ad[1], 1e-9);
    nwFreNbs(&pz2D);
    // A pointer already holding a curve is refused.
    NW_CURVE* pzHeld = pzOn.get();
    EXPECT_EQ(UV_MKPCRV_RC_INPUT, uvMkPCrvByInversion(pzCylinder.get(), pzOn.get(), 0, &pzHeld, nullptr, nullptr, nullptr));
    // The tests' thread keeps its own block.
    pzContext->zTol = zSaved;
    pzContext->prmtol = adSaved[0];
    pzContext->zerotol = adSaved[1];
    pzContext->poletol = adSaved[2];
    pzContext->seamtol = adSaved[3];
}

} // namespace
