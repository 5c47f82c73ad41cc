// The exact parameter curve on a parallelogram plane: the image on the plane
// is the 3D curve itself, and every plane or curve it cannot map is declined.
#include "nurbs/uv/uvUVOnPlane.h"

#include "nurbs/uv/UvCurveTestSupport.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

namespace {

using namespace uvcurvetest;

class UvOnPlane : public FitTest {};

// Plane [0, 4] x [0, 2] of z = 0: u = x / 4, v = y / 2.
TEST_F(UvOnPlane, ImageIsTheCurveItself)
{
    SurfacePtr pzPlane = natest::Plane();
    const double w = std::sqrt(0.5);
    struct Case {
        const char* name;
        CurvePtr curve;
    };
    Case aCase[] = {
        {"segment", Line({1, 0.5, 0}, {3, 1.5, 0})},
        {"cubic", MakeCurve(4, {{0.2, 0.1, 0, 1}, {1, 1.9, 0, 1}, {2, 0.3, 0, 1}, {3.5, 1, 0, 1}, {3.9, 1.8, 0, 1}},
                            Clamped(4, {0.4}))},
        {"rational arc", MakeCurve(3, {{3, 1, 0, 1}, {3, 2, 0, w}, {2, 2, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1)},
    };
    for (Case& c : aCase) {
        NW_CURVE* pzUv = nullptr;
        ASSERT_EQ(0, uvUVOnPlane(&kTol, pzPlane.get(), c.curve.get(), &pzUv)) << c.name;
        CurvePtr uv(pzUv);
        EXPECT_EQ(2, pzUv->dim) << c.name;
        EXPECT_EQ(c.curve->mord, pzUv->mord) << c.name;
        EXPECT_EQ(c.curve->ratflg, pzUv->ratflg) << c.name;
        EXPECT_LT(ImageGap(pzPlane.get(), pzUv, c.curve.get()), 1e-12) << c.name;
    }
    // The segment by hand; the arc keeps its weights with (u, v) times w.
    CurvePtr seg = Line({1, 0.5, 0}, {3, 1.5, 0});
    NW_CURVE* pzUv = nullptr;
    ASSERT_EQ(0, uvUVOnPlane(&kTol, pzPlane.get(), seg.get(), &pzUv));
    CurvePtr uv(pzUv);
    EXPECT_DOUBLE_EQ(0.25, pzUv->cpnt[0]);
    EXPECT_DOUBLE_EQ(0.25, pzUv->cpnt[1]);
    EXPECT_DOUBLE_EQ(0.75, pzUv->cpnt[2]);
    EXPECT_DOUBLE_EQ(0.75, pzUv->cpnt[3]);
    CurvePtr arc = MakeCurve(3, {{3, 1, 0, 1}, {3, 2, 0, w}, {2, 2, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, uvUVOnPlane(&kTol, pzPlane.get(), arc.get(), &pzArc));
    CurvePtr uvArc(pzArc);
    EXPECT_NEAR(0.75 * w, pzArc->cpnt[3], 1e-15);
    EXPECT_NEAR(1.0 * w, pzArc->cpnt[4], 1e-15);
    EXPECT_NEAR(w, pzArc->cpnt[5], 1e-15);
}

TEST_F(UvOnPlane, DeclinesWhatItCannotMap)
{
    SurfacePtr pzPlane = natest::Plane();
    // A plane of two patches in u, and a skewed bilinear patch, both typed plane.
    SurfacePtr pzTwo = MakeSurface(2, 2, 3, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {2, 0, 0, 1}, {2, 2, 0, 1}, {4, 0, 0, 1},
                                                {4, 2, 0, 1}},
                                   {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    ac_SetNbfType(pzTwo.get(), NF_TYPE_PLANE);
    SurfacePtr pzSkew = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {5, 3, 0, 1}}, {0, 0, 1, 1},
                                    {0, 0, 1, 1});
    ac_SetNbfType(pzSkew.get(), NF_TYPE_PLANE);
    SurfacePtr pzBowl = natest::Bicubic();
    CurvePtr inside = Line({1, 0.5, 0}, {3, 1.5, 0});
    CurvePtr outside = Line({1, 0.5, 0}, {4.1, 1.5, 0});
    struct Case {
        const char* name;
        const NF_SURFACE* surface;
        NW_CURVE* curve;
        int expected;
    } aCase[] = {
        {"leaves the square", pzPlane.get(), outside.get(), -1},
        {"two patches", pzTwo.get(), inside.get(), -1},
        {"skewed patch", pzSkew.get(), inside.get(), -1},
        {"not a plane", pzBowl.get(), inside.get(), 1},
    };
    for (const Case& c : aCase) {
        NW_CURVE* pzUv = reinterpret_cast<NW_CURVE*>(&pzUv);  // set to null first
        EXPECT_EQ(c.expected, uvUVOnPlane(&kTol, c.surface, c.curve, &pzUv)) << c.name;
        EXPECT_EQ(nullptr, pzUv) << c.name;
    }
    EXPECT_EQ(5, uvUVOnPlane(&kTol, pzPlane.get(), inside.get(), nullptr));
}

// Half the underflow tolerance outside the square still maps.
TEST_F(UvOnPlane, EdgeOfTheSquareIsInside)
{
    SurfacePtr pzPlane = natest::Plane();
    CurvePtr edge = Line({0, 0, 0}, {4, 2, 0});
    NW_CURVE* pzUv = nullptr;
    ASSERT_EQ(0, uvUVOnPlane(&kTol, pzPlane.get(), edge.get(), &pzUv));
    CurvePtr uv(pzUv);
    EXPECT_DOUBLE_EQ(1.0, pzUv->cpnt[2]);
    EXPECT_DOUBLE_EQ(1.0, pzUv->cpnt[3]);
}

} // namespace
