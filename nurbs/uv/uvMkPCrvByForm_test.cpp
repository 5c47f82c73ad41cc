// Closed-form parameter curves: the forms are recognised exactly where the
// control net is that form, and the curves they give lie on the 3D curve at
// its own parameter.
#include "nurbs/uv/uvMkPCrvByForm.h"

#include "nurbs/nf/nf_sweep.h"
#include "nurbs/uv/UvCurveTestSupport.h"
#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uvUv3dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace uvcurvetest;

class ClosedForm : public FitTest {};

SurfacePtr Revolved(const NW_CURVE* pzProfile, double dAngle)
{
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, dAngle, pzProfile, &pz));
    return SurfacePtr(pz);
}

SurfacePtr Cone()
{
    const double p0[3] = {1, 0, 0}, p1[3] = {2.5, 0, 3};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pz));
    CurvePtr line(pz);
    return Revolved(line.get(), 2 * uvtest::kPi);
}

// Tube of radius 1 round a circle of radius 3.
SurfacePtr Torus()
{
    const double c[3] = {3, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 0, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, c, u, v, 0.0, 2 * uvtest::kPi, &pz));
    CurvePtr circle(pz);
    return Revolved(circle.get(), 2 * uvtest::kPi);
}

// A fixture's cylinder with its cross-section stretched in x.
SurfacePtr Elliptic()
{
    SurfacePtr pz = uvtest::Cylinder(2.0, 3.0);
    for (int32_t k = 0; k < pz->ucpnt * pz->vcpnt; ++k)
        pz->cpnt[4 * k] *= 1.3;
    return pz;
}

SurfacePtr Nudged()
{
    SurfacePtr pz = uvtest::Cylinder(2.0, 3.0);
    pz->cpnt[4 * 3 + 2] += 1e-4 * pz->cpnt[4 * 3 + 3];
    return pz;
}

SurfacePtr Twisted()
{
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 1, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

SurfacePtr Bicubic()
{
    std::vector<V4> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.push_back({double(i), double(j), 0.3 * std::sin(i + 2.0 * j), 1.0});
    return MakeSurface(4, 4, 4, 4, v, Clamped(4, {}), Clamped(4, {}));
}

TEST_F(ClosedForm, FormsAreRecognisedExactlyWhereTheNetIsOne)
{
    const struct {
        const char* name;
        std::function<SurfacePtr()> make;
        bool form;
    } aCase[] = {
        {"plane patch", [] { return uvtest::Plane(2.0, 3.0); }, true},
        {"cylinder, circles along u", [] { return uvtest::Cylinder(2.0, 3.0); }, true},
        {"cylinder, circles along v", [] { return uvcurvetest::Cylinder(2.0, 3.0); }, true},
        {"sphere", [] { return uvtest::Sphere(1.5); }, true},
        {"cone", Cone, true},
        {"torus", Torus, true},
        {"twisted bilinear patch", Twisted, false},
        {"elliptic cylinder", Elliptic, false},
        {"cylinder with one pole nudged", Nudged, false},
        {"bicubic", Bicubic, false},
    };
    const double adPair[2] = {kTol.pnttol, kTol.undflw};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.name);
        SurfacePtr pzS = c.make();
        ASSERT_NE(nullptr, pzS);
        const double u0 = pzS->uknot[pzS->uord - 1], u1 = pzS->uknot[pzS->ucpnt];
        const double v0 = pzS->vknot[pzS->vord - 1], v1 = pzS->vknot[pzS->vcpnt];
        // A wavy path well inside the ranges, away from poles.
        std::vector<Uv> vUv;
        for (int k = 0; k < 6; ++k)
            vUv.push_back({u0 + (u1 - u0) * (0.2 + 0.6 * k / 5.0), v0 + (v1 - v0) * (0.5 + 0.25 * std::sin(2.0 * k))});
        CurvePtr path = UvCurve(4, vUv, Clamped(4, {0.4, 0.7}));
        NW_CURVE* pz3D = nullptr;
        ASSERT_EQ(0, uvUv3dc(adPair, 0.1 * kTol.fittol, pzS.get(), path.get(), 1, &pz3D));
        CurvePtr c3D(pz3D);
        NW_CURVE* pzUv = nullptr;
        double dDev = -1;
        int32_t iSeam = -1;
        const int iRc = uvMkPCrvByForm(pzS.get(), pz3D, kTol.fittol, &pzUv, &dDev, &iSeam);
        CurvePtr uv(pzUv);
        if (!c.form) {
            EXPECT_EQ(UV_BYFORM_NONE, iRc);
            EXPECT_EQ(nullptr, pzUv);
            continue;
        }
        ASSERT_EQ(0, iRc);
        ASSERT_NE(nullptr, pzUv);
        EXPECT_EQ(0, iSeam);
        EXPECT_LE(dDev, kTol.fittol);
        // At the curve's own parameter, densely: within the tolerance, and
        // the reported figure is no far cry from the measured one.
        const double gap = ImageGap(pzS.get(), pzUv, pz3D, 1000);
        EXPECT_LT(gap, kTol.fittol);
        EXPECT_GE(dDev + 1e-12, 0.5 * gap);
        EXPECT_EQ(RangeStart(pz3D), RangeStart(pzUv));
        EXPECT_EQ(RangeEnd(pz3D), RangeEnd(pzUv));
    }
}

// Curves the forms do not cover are left to the general construction: one
// off the surface beyond the tolerance, one through the pole of a sphere,
// one along a seam (whose side the neighbours decide), one that is a
// single point.
TEST_F(ClosedForm, CurvesTheFormDoesNotCoverAreLeftAlone)
{
    SurfacePtr pzSphere = uvtest::Sphere(1.5);  // poles at u = 0 and u = 1
    SurfacePtr pzPlane = uvtest::Plane(2.0, 3.0);
    CurvePtr lifted = Line({0.2, 0.2, 1e-4}, {1.5, 2.5, 0});
    CurvePtr meridian =
        MakeCurve(3, {{1.5, 0, 0, 1}, {1.5, 0, 1.5, std::sqrt(0.5)}, {0, 0, 1.5, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    CurvePtr dot = MakeCurve(2, {{1, 1, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1});
    SurfacePtr pzCyl = uvtest::Cylinder(2.0, 3.0);  // seam at x = 2, y = 0
    CurvePtr seam = Line({2, 0, 0.5}, {2, 0, 2.5});
    const struct {
        const char* name;
        NF_SURFACE* surface;
        const NW_CURVE* curve;
    } aCase[] = {{"lifted off the plane", pzPlane.get(), lifted.get()},
                 {"to the sphere's pole", pzSphere.get(), meridian.get()},
                 {"along the seam", pzCyl.get(), seam.get()},
                 {"a point", pzPlane.get(), dot.get()}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.name);
        NW_CURVE* pzUv = nullptr;
        double dDev = -1;
        int32_t iSeam = -1;
        EXPECT_EQ(UV_BYFORM_NONE, uvMkPCrvByForm(c.surface, c.curve, kTol.fittol, &pzUv, &dDev, &iSeam));
        EXPECT_EQ(nullptr, pzUv);
        EXPECT_EQ(0, ErrorCount());
    }
}

} // namespace
