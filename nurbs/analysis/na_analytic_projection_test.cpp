#include "nurbs/analysis/na_analytic_projection.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

using namespace natest;

namespace {

const double kPair[2] = {1e-6, 1e-12};

class AnalyticProjectionTest : public ProjectionTest {};

NF_CYLINDER Cylinder()
{
    NF_CYLINDER c{};
    c.type = NF_TYPE_CYLINDER;
    c.u_vec[0] = c.v_vec[1] = c.n_vec[2] = 1.0;
    c.rad = 2, c.bgnang = 0, c.endang = M_PI / 2, c.botheight = -1, c.topheight = 1;
    return c;
}

NF_SPHERE HalfSphere()
{
    NF_SPHERE s{};
    s.type = NF_TYPE_SPHERE;
    s.origin[0] = 1.0;
    s.u_vec[0] = s.v_vec[1] = s.n_vec[2] = 1.0;
    s.rad = 3, s.bgnang = 0, s.endang = M_PI, s.topang = 0, s.botang = M_PI;
    return s;
}

} // namespace

TEST_F(AnalyticProjectionTest, PlaneIsClampedToItsRectangle)
{
    SurfacePtr s = Plane();
    const NF_PLANE* pz = static_cast<const NF_PLANE*>(s->sfgeom);
    struct Case {
        double P[3], F[3], u, v;
        int fu, fv;
    } aCase[] = {
        {{1, 1, 5}, {1, 1, 0}, 1, 1, 0, 0},
        {{7, 9, 1}, {4, 2, 0}, 4, 2, 2, 2},
        {{-3, -1, 0}, {0, 0, 0}, 0, 0, 1, 1},
    };
    for (const Case& k : aCase) {
        double F[3], u, v, d;
        int fu, fv;
        ASSERT_EQ(0, nfPlnPrp(kPair, pz, k.P, F, &u, &v, &d, &fu, &fv));
        ExpectNear3({k.F[0], k.F[1], k.F[2]}, F, 0.0);
        EXPECT_EQ(k.u, u);
        EXPECT_EQ(k.v, v);
        EXPECT_DOUBLE_EQ(std::sqrt((k.P[0] - k.F[0]) * (k.P[0] - k.F[0]) + (k.P[1] - k.F[1]) * (k.P[1] - k.F[1]) +
                                   k.P[2] * k.P[2]),
                         d);
        EXPECT_EQ(k.fu, fu);
        EXPECT_EQ(k.fv, fv);
    }
    double F[3];
    EXPECT_EQ(1, nfPlnPrp(kPair, pz, aCase[0].P, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ("bad input arguments", TopError().comment);
    EXPECT_EQ(1, nfPlnPrp(kPair, nullptr, aCase[0].P, F, nullptr, nullptr, nullptr, nullptr, nullptr));

    int iOk = -1;
    double O[3], U[3], V[3];
    ASSERT_EQ(0, nfIsPlaneCoordinated(kPair, s.get(), O, U, V, &iOk));
    EXPECT_EQ(1, iOk);
    ExpectNear3({4, 0, 0}, U, 0.0);
    ExpectNear3({0, 2, 0}, V, 0.0);
    // A parallelogram that is not a rectangle is not coordinated.
    SurfacePtr k = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {1, 2, 0, 1}, {4, 0, 0, 1}, {5, 2, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    ASSERT_EQ(0, nfIsPlaneCoordinated(kPair, k.get(), O, U, V, &iOk));
    EXPECT_EQ(0, iOk);
    EXPECT_EQ(1, nfIsPlaneCoordinated(kPair, s.get(), O, U, V, nullptr));
}

TEST_F(AnalyticProjectionTest, CylinderInsideOutsideAndOnTheAxis)
{
    const NF_CYLINDER c = Cylinder();
    struct Case {
        double P[3], F[3], a, h;
        int fa, fh;
    } aCase[] = {
        {{3, 3, 0.5}, {std::sqrt(2.0), std::sqrt(2.0), 0.5}, M_PI / 4, 0.5, 0, 0},
        {{1, 0, 4}, {2, 0, 1}, 0, 1, 0, 1},                 // above the top
        {{-1, 2, -3}, {0, 2, -1}, M_PI / 2, -1, 2, 2},       // past endang, below the bottom
        {{1, -2, 0}, {2, 0, 0}, 0, 0, 1, 0},                 // nearer to bgnang going round
    };
    for (const Case& k : aCase) {
        double F[3], a, h, d;
        int fa, fh;
        ASSERT_EQ(0, nfCylPrp(kPair, &c, k.P, F, &a, &h, &d, &fa, &fh));
        ExpectNear3({k.F[0], k.F[1], k.F[2]}, F, 1e-12);
        EXPECT_NEAR(k.a, a, 1e-12);
        EXPECT_EQ(k.h, h);
        EXPECT_EQ(k.fa, fa);
        EXPECT_EQ(k.fh, fh);
        EXPECT_NEAR(std::sqrt((k.P[0] - F[0]) * (k.P[0] - F[0]) + (k.P[1] - F[1]) * (k.P[1] - F[1]) +
                              (k.P[2] - F[2]) * (k.P[2] - F[2])),
                    d, 1e-12);
    }
    double F[3] = {7, 7, 7}, a = 9, h = 9;
    int fa = 0, fh = 0;
    const double P[3] = {0, 0, 0.25};
    // On the axis every angle is as near: -1 as for the sphere's centre, so
    // that the caller does not take an answer without a foot.
    EXPECT_EQ(-1, nfCylPrp(kPair, &c, P, F, &a, &h, nullptr, &fa, &fh));
    EXPECT_EQ(-1, fa);
    EXPECT_EQ(c.bgnang, a);
    EXPECT_EQ(0.25, h);
    EXPECT_EQ(7, F[0]);  // no foot on the axis
    // Within pnttol of the axis but off it: answered, flagged -1.
    const double Pn[3] = {1e-8, 1e-8, 5};
    ASSERT_EQ(0, nfCylPrp(kPair, &c, Pn, F, &a, &h, nullptr, &fa, &fh));
    EXPECT_EQ(-1, fa);
    EXPECT_EQ(1, fh);
    ExpectNear3({std::sqrt(2.0), std::sqrt(2.0), 1}, F, 1e-9);
    EXPECT_EQ(1, nfCylPrp(kPair, nullptr, P, F, &a, &h, nullptr, &fa, &fh));
    EXPECT_EQ(2, nfCylPrp(kPair, &c, P, nullptr, &a, &h, nullptr, &fa, &fh));
}

TEST_F(AnalyticProjectionTest, SphereOnInsideBehindAndAtTheCentre)
{
    const NF_SPHERE s = HalfSphere();
    double F[3], l, p, d;
    int fl = 9, fp = 9;
    // On the sphere: itself.
    const double P0[3] = {1 + 3 * std::sin(1.0) * std::cos(0.5), 3 * std::sin(1.0) * std::sin(0.5), 3 * std::cos(1.0)};
    ASSERT_EQ(0, nfSphPrp(kPair, &s, P0, F, &l, &p, &d, &fl, &fp));
    ExpectNear3({P0[0], P0[1], P0[2]}, F, 1e-12);
    EXPECT_NEAR(0.5, l, 1e-12);
    EXPECT_NEAR(1.0, p, 1e-12);
    EXPECT_NEAR(0.0, d, 1e-12);
    EXPECT_EQ(0, fl);
    EXPECT_EQ(0, fp);
    // Behind the end meridian (y < 0, near the negative x side): the foot is
    // on the meridian at pi, in the xz plane.
    const double P1[3] = {1 - 4, -0.5, 1};
    ASSERT_EQ(0, nfSphPrp(kPair, &s, P1, F, &l, &p, &d, &fl, &fp));
    EXPECT_EQ(2, fl);
    EXPECT_EQ(M_PI, l);
    EXPECT_NEAR(0.0, F[1], 1e-12);
    const double e = std::atan2(4.0, 1.0);  // polar angle of (-4, 1) seen in that half-plane
    ExpectNear3({1 - 3 * std::sin(e), 0, 3 * std::cos(e)}, F, 1e-12);
    // At the centre the answer is ambiguous.
    const double C[3] = {1, 0, 0};
    EXPECT_EQ(-1, nfSphPrp(kPair, &s, C, F, &l, &p, &d, &fl, &fp));
    EXPECT_EQ(-1, fl);
    EXPECT_EQ(-1, fp);
    // On the axis above the centre: the top pole's polar angle, distance
    // |d - rad|, still ambiguous in longitude.
    const double A[3] = {1, 0, 5};
    d = -1;
    EXPECT_EQ(-1, nfSphPrp(kPair, &s, A, F, &l, &p, &d, &fl, &fp));
    EXPECT_EQ(-1, fl);
    EXPECT_EQ(1, fp);
    EXPECT_EQ(s.topang, p);
    EXPECT_EQ(2.0, d);
    NF_SPHERE z = s;
    z.endang = 0;
    EXPECT_EQ(10, nfSphPrp(kPair, &z, P0, F, &l, &p, &d, &fl, &fp));
}

TEST_F(AnalyticProjectionTest, RevolutionOfALineIsACylinder)
{
    const double p0[3] = {2, 0, 0}, p1[3] = {2, 0, 3};
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    NF_REVOLUTION r{};
    r.type = NF_TYPE_REVOLUTION;
    r.u_vec[0] = r.v_vec[1] = r.n_vec[2] = 1.0;
    r.prfcrv = pzLine;
    r.botprm = pzLine->knot[pzLine->mord - 1];
    r.topprm = pzLine->knot[pzLine->ncpnt];
    r.bgnang = 0, r.endang = M_PI;
    const double P[3] = {0, 5, 1.5};
    double F[3], t, a, d;
    int ft = 9, fa = 9;
    ASSERT_EQ(0, nfRevPrp(kPair, &r, P, F, &t, &a, &d, &ft, &fa));
    ExpectNear3({0, 2, 1.5}, F, 1e-7);
    EXPECT_NEAR(M_PI / 2, a, 1e-12);
    EXPECT_NEAR(3.0, d, 1e-7);
    EXPECT_EQ(0, ft);
    EXPECT_EQ(0, fa);
    // Behind the end of the half turn and above the profile's top: the
    // nearer bound angle pi, profile flag 2 (the end of the profile).
    const double Q[3] = {-3, -0.5, 7};
    ASSERT_EQ(0, nfRevPrp(kPair, &r, Q, F, &t, &a, &d, &ft, &fa));
    EXPECT_EQ(2, fa);
    EXPECT_NEAR(M_PI, a, 1e-12);
    EXPECT_EQ(2, ft);
    ExpectNear3({-2, 0, 3}, F, 1e-9);
    r.endang = 0;
    EXPECT_EQ(10, nfRevPrp(kPair, &r, P, F, &t, &a, &d, &ft, &fa));
    r.endang = M_PI;
    // A profile on the axis has no angle: it cannot be projected.
    const double q0[3] = {0, 0, 0}, q1[3] = {0, 0, 3};
    NW_CURVE* pzAxis = nullptr;
    ASSERT_EQ(0, nwCvLnNb(&kTol, 0, q0, q1, &pzAxis));
    r.prfcrv = pzAxis;
    EXPECT_EQ(20, nfRevPrp(kPair, &r, P, F, &t, &a, &d, &ft, &fa));
    nwFreNbs(&pzAxis);
    nwFreNbs(&pzLine);
    EXPECT_EQ(0, ErrorCount());
}
