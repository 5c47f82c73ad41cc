// Two-way traces through a point against hand-worked sections: the halves
// join into one curve, closed sections skip the second pass, lines and
// circles come back exact, and nothing traced gives -1.
#include "vuq_intersect/surface_surface/int_SsiCrv2Dir.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace aptest;

const P3 kZ = {0, 0, 1}, kX = {1, 0, 0}, kY = {0, 1, 0};

// Frees the surface at the end of a test, also when an ASSERT returns early.
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};
struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// Builds the surfaces as NURBS, finds start parameters and measures results; the log scope lets a
// test look up the errors a call raised.
class SsiTwoWay : public axtest::KernelModelFixture {
protected:
    void Plane(P3 o, P3 n, P3 u, SurfaceHolder* pH)
    {
        const NF_PLANE z = aptest::Plane(o, n, u);
        ASSERT_EQ(0, gr_CnvPlaneToNURB(kTol, &z, &pH->p));
    }
    void Cylinder(double r, SurfaceHolder* pH)
    {
        const NF_CYLINDER z = aptest::Cylinder({0, 0, 0}, kZ, kX, r, -1.0, 3.0);
        ASSERT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &z, &pH->p));
    }
    // Projects a point onto the surface to get the u, v that int_SsiCrv2Dir expects beside the
    // start point.
    static void StartUv(NF_SURFACE* pz, const P3& p, double* adUv)
    {
        double F[3], d = 0.0;
        int iStatus = 0;
        ASSERT_EQ(0, nfSfPrp0(pz, p.data(), F, &adUv[0], &adUv[1], &d, &iStatus));
    }
    static double Length(const NW_CURVE* pz)
    {
        // The length is taken over parameters 0 to 1, the same range the tests sample.
        const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
        double d = 0.0;
        EXPECT_EQ(0, nwLenNbs(&zTol, 0.0, 1.0, pz, &d));
        return d;
    }
    // The analytic form the curve follows (1 line, 3 circle, 4 ellipse).
    static int Form(const NW_CURVE* pz)
    {
        const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
        int iId = -1;
        void* pForm = nullptr;
        // The form is recognised within 1e-6, and its record is freed here since the id alone is
        // needed.
        EXPECT_EQ(0, nwApNbAn(&zTol, 1e-6, pz, &iId, &pForm));
        if (pForm != nullptr)
            nwFreGeo(&pForm);
        return iId;
    }
    QrvErrorLogScope m_zLog;
};

// The start y = 2 splits the line into parts of 3 and 7, so a lost half would show against the
// full length of 10.
TEST_F(SsiTwoWay, PlanesGiveTheWholeLineThroughThePoint)
{
    SurfaceHolder s1, s2;
    Plane({0, 0, 0}, kZ, kX, &s1);
    Plane({1, 0, 0}, kX, kY, &s2);
    const P3 start = {1, 2, 0};
    double adUv[4];
    StartUv(s1.p, start, adUv);
    StartUv(s2.p, start, adUv + 2);
    // Run for both senses: the reference decides which end becomes parameter 0, y = -5 for (0, 1,
    // 0) and y = 5 for (0, -1, 0).
    for (const P3& ref : {P3{0, 1, 0}, P3{0, -1, 0}}) {
        CurveHolder c;
        ASSERT_EQ(0, int_SsiCrv2Dir(kTol, 1e-3, 0.0174, s1.p, s2.p, start.data(), adUv, ref.data(), &c.p));
        ASSERT_NE(nullptr, c.p);
        EXPECT_NEAR(10.0, Length(c.p), 1e-6) << "both halves, from y = -5 to y = 5";
        EXPECT_EQ(1, Form(c.p));
        P3 t{};
        const P3 p0 = At(c.p, 0.0, &t);
        EXPECT_GT(Dot(t, ref), 0.0) << "runs the reference way";
        ExpectNear({1, ref[1] > 0 ? -5.0 : 5.0, 0}, p0, 1e-6, "start");
        for (int i = 0; i <= 8; ++i) {
            const P3 p = At(c.p, i / 8.0);
            EXPECT_NEAR(0.0, p[2], 1e-9);
            EXPECT_NEAR(1.0, p[0], 1e-9);
        }
    }
}

TEST_F(SsiTwoWay, AClosedSectionIsTracedOnceAndComesBackExact)
{
    SurfaceHolder pl, cyl, tilted;
    Plane({0, 0, 1}, kZ, kX, &pl);
    Cylinder(2.0, &cyl);
    const P3 start = {2, 0, 1};
    double adUv[4];
    StartUv(pl.p, start, adUv);
    StartUv(cyl.p, start, adUv + 2);
    CurveHolder c;
    ASSERT_EQ(0, int_SsiCrv2Dir(kTol, 1e-3, 0.0174, pl.p, cyl.p, start.data(), adUv, nullptr, &c.p));
    ASSERT_NE(nullptr, c.p);
    // A circle of radius 2 measures 2 x pi x 2 = 12.566; a second pass joined on would double it.
    EXPECT_NEAR(4 * M_PI, Length(c.p), 1e-5) << "the circle once, not twice";
    EXPECT_EQ(3, Form(c.p));
    for (int i = 0; i <= 16; ++i) {
        const P3 p = At(c.p, i / 16.0);
        EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-6);
        EXPECT_NEAR(1.0, p[2], 1e-9);
    }

    // A tilted plane cuts an ellipse: closed too, and kept as traced.
    const P3 n = Unit({0, -0.5, 1});
    // The plane is z = 1 + y / 2, so it still holds the start (2, 0, 1). Over the cylinder's y
    // from -2 to 2 it rises from z = 0 to 2, which gives half-axes of 2 and 2.236.
    Plane({0, 0, 1}, n, kX, &tilted);
    double adUv2[4];
    StartUv(tilted.p, start, adUv2);
    StartUv(cyl.p, start, adUv2 + 2);
    CurveHolder e;
    ASSERT_EQ(0, int_SsiCrv2Dir(kTol, 1e-3, 0.0174, tilted.p, cyl.p, start.data(), adUv2, nullptr, &e.p));
    ASSERT_NE(nullptr, e.p);
    EXPECT_EQ(4, Form(e.p));
    // Called directly to show that a recognised ellipse is a success with the flag at 0 and no
    // curve made.
    int bSimplified = -1;
    CurveHolder exact;
    ASSERT_EQ(0, int_SimplifyIntersectionCurve(kTol, e.p, &bSimplified, &exact.p));
    EXPECT_EQ(0, bSimplified);
    EXPECT_EQ(nullptr, exact.p);
    for (int i = 0; i <= 16; ++i) {
        const P3 p = At(e.p, i / 16.0);
        EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-6);
        EXPECT_NEAR(0.0, Dot(n, {p[0], p[1], p[2] - 1.0}), 1e-6);
    }
}

// Both normals lie along z, so their cross product is zero and the trace gets no direction to
// follow.
TEST_F(SsiTwoWay, NothingTracedAndBadArguments)
{
    SurfaceHolder s1, s2;
    Plane({0, 0, 0}, kZ, kX, &s1);
    Plane({0, 0, 1}, kZ, kX, &s2);
    // Parallel planes: no direction gives a curve.
    const P3 off = {1, 2, 0};
    double adUv[4];
    StartUv(s1.p, off, adUv);
    StartUv(s2.p, off, adUv + 2);
    CurveHolder c;
    // A non-null junk address proves that the out pointer is cleared; were it left, the holder
    // would try to free it.
    c.p = reinterpret_cast<NW_CURVE*>(&c);
    EXPECT_EQ(-1, int_SsiCrv2Dir(kTol, 1e-3, 0.0174, s1.p, s2.p, off.data(), adUv, nullptr, &c.p));
    EXPECT_EQ(nullptr, c.p) << "the out is cleared";

    // A null out pointer fails the first check in the guarded body, and the log must hold both the
    // condition and the function's name.
    EXPECT_EQ(99, int_SsiCrv2Dir(kTol, 1e-3, 0.0174, s1.p, s2.p, off.data(), adUv, nullptr, nullptr));
    EXPECT_TRUE(m_zLog.Raised("ppzSsiCurve != 0"));
    EXPECT_TRUE(m_zLog.HasName("int_SsiCrv2Dir"));
    int bFlag = -1;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(1, int_SimplifyIntersectionCurve(kTol, nullptr, &bFlag, &pz));
    // The flag is reset from -1 although the curve is null.
    EXPECT_EQ(0, bFlag);
}

} // namespace
