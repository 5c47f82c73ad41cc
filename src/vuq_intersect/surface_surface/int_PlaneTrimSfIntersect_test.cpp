// A finite plane against trimmed surfaces built with the kernel's
// constructors, on cases worked by hand: no meeting, cylinder lines cut to
// the rectangle, a circle wholly inside it, a circle touching its border in
// one point, and a boundary edge in the plane added once with mode 1.
#include "vuq_intersect/surface_surface/int_PlaneTrimSfIntersect.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nw/nw_length.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace ssitest;
using aptest::kTol;

const P3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1};

struct TrimHolder {
    NF_TRIM_SF* p = nullptr;
    explicit TrimHolder(NF_SURFACE* pzSurf)
    {
        EXPECT_EQ(0, nfAllocTrimSf(0, &p));
        if (p != nullptr) {
            p->srf = pzSurf;
            nfSetTrimSfRef(p, 1);
        }
    }
    ~TrimHolder() { nfFreeTrimSf(&p); }
};

struct Result {
    NW_CURVE** ap = nullptr;
    int n = -1;
    ~Result()
    {
        for (int i = 0; i < n; ++i)
            nwFreNbs(&ap[i]);
        void* pv = ap;
        ax_free(&pv);
    }
};

class PlaneTrimSf : public axtest::KernelModelFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(PlaneTrimSf, PlaneMissingTheSurfaceGivesNoCurve)
{
    Surface cyl = FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, 0.0, 2.0));
    TrimHolder trim(cyl.get());
    const NF_PLANE pl = aptest::Plane({0, 0, 5}, kZ, kX, 3.0);
    Result r;
    ASSERT_EQ(0, int_PlaneTrimSfIntersect(kTol, 1e-3, &pl, trim.p, 0, &r.ap, &r.n));
    EXPECT_EQ(0, r.n);
    EXPECT_EQ(nullptr, r.ap);
}

// The plane y = 0 over x in [-2, 2], z in [-1, 1] holds the cylinder's lines
// x = +-1 from z = -2 to 2: only z in [-1, 1] stays, length 2 each.
TEST_F(PlaneTrimSf, CylinderLinesAreCutToTheRectangle)
{
    Surface cyl = FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0));
    TrimHolder trim(cyl.get());
    NF_PLANE pl = aptest::Plane({0, 0, 0}, {0, -1, 0}, kX, 2.0);
    pl.vbgn = -1.0, pl.vend = 1.0; // v runs along n x u = z
    Result r;
    ASSERT_EQ(0, int_PlaneTrimSfIntersect(kTol, 1e-3, &pl, trim.p, 0, &r.ap, &r.n));
    ASSERT_EQ(2, r.n);
    std::vector<double> vX;
    for (int i = 0; i < r.n; ++i) {
        EXPECT_NEAR(2.0, Length(r.ap[i]), 1e-6);
        const P3 a = aptest::At(r.ap[i], 0.0), b = aptest::At(r.ap[i], 1.0);
        EXPECT_NEAR(a[0], b[0], 1e-9);
        EXPECT_NEAR(0.0, a[1], 1e-9);
        EXPECT_NEAR(1.0, std::abs(a[2]), 1e-6);
        EXPECT_NEAR(1.0, std::abs(b[2]), 1e-6);
        vX.push_back(a[0]);
    }
    std::sort(vX.begin(), vX.end());
    EXPECT_NEAR(-1.0, vX[0], 1e-9);
    EXPECT_NEAR(1.0, vX[1], 1e-9);
}

// The plane z = 0.5 over a wide rectangle holds the whole circle of radius
// 1: one copy, length 2 pi, on both surfaces.
TEST_F(PlaneTrimSf, CircleInsideTheRectangleIsKeptWhole)
{
    Surface cyl = FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, 0.0, 2.0));
    TrimHolder trim(cyl.get());
    const NF_PLANE pl = aptest::Plane({0, 0, 0.5}, kZ, kX, 3.0);
    Result r;
    ASSERT_EQ(0, int_PlaneTrimSfIntersect(kTol, 1e-3, &pl, trim.p, 1, &r.ap, &r.n));
    ASSERT_EQ(1, r.n);
    EXPECT_NEAR(2 * M_PI, Length(r.ap[0]), 1e-5);
    for (int i = 0; i <= 16; ++i) {
        const P3 p = aptest::At(r.ap[0], i / 16.0);
        EXPECT_NEAR(0.5, p[2], 1e-9);
        EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-6);
    }
    // Without room for the array the count still comes back.
    int n = -1;
    ASSERT_EQ(0, int_PlaneTrimSfIntersect(kTol, 1e-3, &pl, trim.p, 1, nullptr, &n));
    EXPECT_EQ(1, n);
}

// A rectangle x in [0.5, 3] cuts the circle at x = 0.5 (y = +-0.866): the
// arc of 120 degrees inside remains.
TEST_F(PlaneTrimSf, CircleCrossingTheBorderKeepsTheArcInside)
{
    Surface cyl = FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, 0.0, 2.0));
    TrimHolder trim(cyl.get());
    NF_PLANE pl = aptest::Plane({0, 0, 1}, kZ, kX, 3.0);
    pl.ubgn = 0.5;
    Result r;
    ASSERT_EQ(0, int_PlaneTrimSfIntersect(kTol, 1e-3, &pl, trim.p, 0, &r.ap, &r.n));
    ASSERT_GE(r.n, 1);
    double dTotal = 0.0;
    for (int i = 0; i < r.n; ++i) {
        dTotal += Length(r.ap[i]);
        for (int k = 0; k <= 8; ++k)
            EXPECT_GE(aptest::At(r.ap[i], k / 8.0)[0], 0.5 - 1e-6);
    }
    EXPECT_NEAR(2 * M_PI / 3, dTotal, 1e-5);
}

// The rectangle x in [1, 3] touches the circle only at (1, 0, 1), where the
// circle cannot be cut (its start and end): a one-point curve there.
TEST_F(PlaneTrimSf, TouchingTheBorderGivesAOnePointCurve)
{
    Surface cyl = FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, 0.0, 2.0));
    TrimHolder trim(cyl.get());
    NF_PLANE pl = aptest::Plane({0, 0, 1}, kZ, kX, 1.0);
    pl.ubgn = 1.0, pl.uend = 3.0;
    Result r;
    ASSERT_EQ(0, int_PlaneTrimSfIntersect(kTol, 1e-3, &pl, trim.p, 0, &r.ap, &r.n));
    ASSERT_EQ(1, r.n);
    const P3 a = aptest::At(r.ap[0], 0.0), b = aptest::At(r.ap[0], 1.0);
    aptest::ExpectNear({1, 0, 1}, a, 1e-6, "start");
    aptest::ExpectNear({1, 0, 1}, b, 1e-6, "end");
}

// A sheet z = x over the unit square, trimmed by the loop of its four
// border edges, meets z = 0 along its border edge x = 0. With mode 1 that
// edge lies in the plane but overlaps the section: it is not added again.
TEST_F(PlaneTrimSf, BoundaryEdgeInThePlaneIsNotAddedTwice)
{
    Surface sheet = Bicubic([](int i, int j) { return P3{i / 3.0, j / 3.0, i / 3.0}; });
    ASSERT_TRUE(sheet);
    NF_TRIM_SF* pz = nullptr;
    ASSERT_EQ(0, nfAllocTrimSf(1, &pz));
    pz->srf = sheet.get();
    nfSetTrimSfRef(pz, 0);
    ASSERT_EQ(0, nfAllocTrimSfLoop(pz, 0, 4));
    // Counter-clockwise in (u, v): (0,0) (1,0) (1,1) (0,1); 3D: (u, v, u).
    const double adC[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const double adKnot[4] = {0, 0, 1, 1};
    for (int e = 0; e < 4; ++e) {
        const double* a = adC[e];
        const double* b = adC[e + 1];
        const double adUv[8] = {a[0], a[1], 0, 1, b[0], b[1], 0, 1};
        const double adXyz[8] = {a[0], a[1], a[0], 1, b[0], b[1], b[0], 1};
        NF_TRIM_EDGE& zEdge = pz->loops[0].edges[e];
        ASSERT_EQ(0, nwStNURB2(2, 2, adUv, adKnot, 2, 0, &zEdge.uvcrv));
        ASSERT_EQ(0, nwStNURB2(2, 2, adXyz, adKnot, 3, 0, &zEdge.crv3d));
        zEdge.dirflg = 0;
        zEdge.dgnflg = 0;
    }
    const NF_PLANE pl = aptest::Plane({0.5, 0.5, 0}, kZ, kX, 1.5);
    for (int iMode : {0, 1}) {
        SCOPED_TRACE(iMode);
        Result r;
        ASSERT_EQ(0, int_PlaneTrimSfIntersect(kTol, 1e-3, &pl, pz, iMode, &r.ap, &r.n));
        ASSERT_EQ(1, r.n);
        EXPECT_NEAR(1.0, Length(r.ap[0]), 1e-6);
        for (int k = 0; k <= 4; ++k) {
            const P3 p = aptest::At(r.ap[0], k / 4.0);
            EXPECT_NEAR(0.0, p[0], 1e-6);
            EXPECT_NEAR(0.0, p[2], 1e-6);
        }
    }
    pz->srf = nullptr; // the sheet stays the holder's
    nfFreeTrimSf(&pz);
}

TEST_F(PlaneTrimSf, NullInputFailsWithNothingHandedOut)
{
    const NF_PLANE pl = aptest::Plane({0, 0, 0}, kZ, kX, 3.0);
    Result r;
    EXPECT_EQ(99, int_PlaneTrimSfIntersect(kTol, 1e-3, &pl, nullptr, 0, &r.ap, &r.n));
    EXPECT_EQ(0, r.n);
    EXPECT_EQ(nullptr, r.ap);
    EXPECT_TRUE(m_zLog.Has("int_PlaneTrimSfIntersect", "NULL pointer"));
}

} // namespace
