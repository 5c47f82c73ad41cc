#include "nurbs/analysis/na_surface_projection_step.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"
#include "nurbs/analysis/na_surface_projection.h"

#include <gtest/gtest.h>

using namespace sptest;

namespace {

class ProjectionStepTest : public ProjectionTest {
protected:
    void TearDown() override
    {
        nfSetSfPrpDerivChk(0);
        ProjectionTest::TearDown();
    }
};

// A candidate on a unit-speed patch with curvature 1 in both directions
// (Suu = Svv = (0, 0, 1)) and residual r: with rz = 0.5 Newton's step is
// twice the first-derivative step.
NF_PRP_CANDIDATE Synthetic(double u, double v, const V3& r)
{
    NF_PRP_CANDIDATE c{};
    c.u = u, c.v = v;
    c.z.Su[0] = 1, c.z.Sv[1] = 1, c.z.Suu[2] = 1, c.z.Svv[2] = 1;
    for (int k = 0; k < 3; ++k)
        c.r[k] = r[k];
    c.d = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    return c;
}

} // namespace

TEST_F(ProjectionStepTest, DecisionByTangentsAndSecondDerivatives)
{
    struct Case {
        const char* name;
        V3 Su, Sv, Suu, Svv, Suv;
        int near, derivchk;
        int type, method;
    } aCase[] = {
        {"curved: Newton", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, 0, 0, 1, 2},
        {"parallel tangents", {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, 0, 0, 1, 3},
        {"strong second derivative", {1, 0, 0}, {0, 1, 0}, {0, 0, 200}, {0, 0, 1}, {0, 0, 0}, 0, 0, 1, 1},
        {"nearly flat", {1, 0, 0}, {0, 1, 0}, {0, 0, 0.05}, {0, 0, 0.05}, {0, 0, 0}, 0, 0, 1, 1},
        {"near a boundary", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, 1, 0, 1, 1},
        {"Suu along Su, checked", {1, 0, 0}, {0, 1, 0}, {1, 0, 0.1}, {0, 0, 1}, {0, 0, 0}, 0, 1, 1, 1},
        {"Suu along Su, unchecked", {1, 0, 0}, {0, 1, 0}, {1, 0, 0.1}, {0, 0, 1}, {0, 0, 0}, 0, 0, 1, 2},
        // Second derivatives of a huge tangent are ignored: flat, method 1.
        {"huge Su", {2e10, 0, 0}, {0, 1, 0}, {0, 0, 1e12}, {0, 0, 1}, {0, 0, 0}, 0, 0, 1, 1},
        {"Su degenerate", {1e-7, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, 0, 0, 2, -1},
        {"Sv degenerate", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, 0, 0, 3, -1},
        {"both degenerate", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, 0, 0, 4, -1},
    };
    for (const Case& k : aCase) {
        nfSetSfPrpDerivChk(k.derivchk);
        int iType = 0, iMethod = 0;
        ASSERT_EQ(0, st_DecideEvaluateStep(k.near, k.Su.data(), k.Sv.data(), k.Suu.data(), k.Svv.data(), k.Suv.data(),
                                           &iType, &iMethod))
            << k.name;
        EXPECT_EQ(k.type, iType) << k.name;
        EXPECT_EQ(k.method, iMethod) << k.name;
    }
}

// Hand-worked steps: Su = (2, 0, 0), Sv = (1, 1, 0), r = (1, 2, 5) gives
// a = 4, b = 2, c = 2, pu = 2, pv = 3, D = 4: du = -0.5, dv = 2, which maps
// back to the tangential part (1, 2, 0) of r.
TEST_F(ProjectionStepTest, StepsByFirstAndSecondDerivativesByHand)
{
    const double Su[3] = {2, 0, 0}, Sv[3] = {1, 1, 0}, r[3] = {1, 2, 5}, Z[3] = {0, 0, 0};
    double du = 0, dv = 0;
    ASSERT_EQ(0, nfEvaluateStepByFirstDeriv(1, r, Su, Sv, &du, &dv));
    EXPECT_DOUBLE_EQ(-0.5, du);
    EXPECT_DOUBLE_EQ(2.0, dv);
    // Without second derivatives Newton is the same step.
    ASSERT_EQ(0, st_EvaluateStepBySecondDeriv(1, r, Su, Sv, Z, Z, Z, Z, &du, &dv));
    EXPECT_DOUBLE_EQ(-0.5, du);
    EXPECT_DOUBLE_EQ(2.0, dv);
    // Single tangents.
    ASSERT_EQ(0, nfEvaluateStepByFirstDeriv(2, r, Z, Sv, &du, &dv));
    EXPECT_EQ(0.0, du);
    EXPECT_DOUBLE_EQ(1.5, dv);
    ASSERT_EQ(0, nfEvaluateStepByFirstDeriv(3, r, Su, Z, &du, &dv));
    EXPECT_DOUBLE_EQ(0.5, du);
    EXPECT_EQ(0.0, dv);
    // Parallel tangents: each on its own.
    const double Sp[3] = {4, 0, 0};
    ASSERT_EQ(0, st_EvaluateStepParallelUVSameDir(r, Su, Sp, &du, &dv));
    EXPECT_DOUBLE_EQ(0.5, du);
    EXPECT_DOUBLE_EQ(0.25, dv);
    struct Refusal {
        const char* name;
        int code;
        const char* comment;
        int rc;
    } aRefusal[] = {
        {"type 1 with a vanishing tangent", 4, "degenerate type (1) is not correct",
         nfEvaluateStepByFirstDeriv(1, r, Su, Z, &du, &dv)},
        {"parallel tangents", 3, "parallel u, v vector", nfEvaluateStepByFirstDeriv(1, r, Su, Sp, &du, &dv)},
        {"type 2 without Sv", 5, "degenerate type (2) is not correct", nfEvaluateStepByFirstDeriv(2, r, Su, Z, &du, &dv)},
        {"type 5", 2, "Illegal degenerate type input", nfEvaluateStepByFirstDeriv(5, r, Su, Sv, &du, &dv)},
        {"Newton, parallel", 3, "parallel u, v vector", st_EvaluateStepBySecondDeriv(1, r, Su, Sp, Z, Z, Z, Z, &du, &dv)},
        {"parallel step, no Sv", 3, "v vector is degenerated", st_EvaluateStepParallelUVSameDir(r, Su, Z, &du, &dv)},
    };
    for (const Refusal& k : aRefusal)
        EXPECT_EQ(k.code, k.rc) << k.name;
}

// Newton (6, 0.1) is replaced by the first-derivative step (3, 0.05) and
// limited to (1, 0.05); Newton (0.01, 0.02) stays; a damping counter of 2
// scales two steps by 0.7.
TEST_F(ProjectionStepTest, NextParametersLimitAndDamp)
{
    SurfacePtr s = FlatPatch();
    struct Case {
        const char* name;
        V3 r;
        int damping;
        double du, dv;
        int dampingAfter;
    } aCase[] = {
        {"large Newton step", {3, 0.05, 0.5}, 0, 1.0, 0.05, 0},
        {"small Newton step", {0.005, 0.01, 0.5}, 0, 0.01, 0.02, 0},
        {"damped", {0.005, 0.01, 0.5}, 2, 0.007, 0.014, 1},
        {"last damped", {0.005, 0.01, 0.5}, 1, 0.007, 0.014, 0},
    };
    for (const Case& k : aCase) {
        const NF_PRP_CANDIDATE c = Synthetic(0.5, 0.5, k.r);
        int iDamping = k.damping;
        double u = 0, v = 0;
        ASSERT_EQ(0, st_CalculateNextUV(s.get(), c.z.S, &c, 0, nullptr, nullptr, &iDamping, &u, &v)) << k.name;
        EXPECT_NEAR(0.5 + k.du, u, 1e-12) << k.name;
        EXPECT_NEAR(0.5 + k.dv, v, 1e-12) << k.name;
        EXPECT_EQ(k.dampingAfter, iDamping) << k.name;
    }
    int iDamping = 0;
    double u, v;
    EXPECT_EQ(1, st_CalculateNextUV(s.get(), nullptr, nullptr, 0, nullptr, nullptr, &iDamping, &u, &v));
}

TEST_F(ProjectionStepTest, NewtonOrFirstDerivativeStep)
{
    SurfacePtr s = FlatPatch();
    struct Case {
        const char* name;
        int type;
        double u, v, du, dv, du1, dv1;
        int useFirst;
    } aCase[] = {
        {"opposite signs", NF_TYPE_GENERAL, 0.5, 0.5, 0.1, 0.1, -0.1, 0.1, 1},
        {"opposite signs on a sphere", NF_TYPE_SPHERE, 0.5, 0.5, 0.1, 0.1, -0.1, 0.1, 0},
        {"Newton leaves u = 0", NF_TYPE_GENERAL, 0.02, 0.5, -0.1, 0.0, -0.01, 0.0, 1},
        {"Newton leaves v = 1", NF_TYPE_GENERAL, 0.5, 0.98, 0.0, 0.1, 0.0, 0.01, 1},
        {"both leave", NF_TYPE_GENERAL, 0.02, 0.5, -0.1, 0.0, -0.05, 0.0, 0},
        {"both inside", NF_TYPE_GENERAL, 0.5, 0.5, 0.1, 0.1, 0.2, 0.2, 0},
    };
    for (const Case& k : aCase) {
        s->type = k.type;
        int iUse = -1;
        ASSERT_EQ(0, st_CompareResult(s.get(), k.u, k.v, k.du, k.dv, k.du1, k.dv1, &iUse)) << k.name;
        EXPECT_EQ(k.useFirst, iUse) << k.name;
    }
    s->type = NF_TYPE_GENERAL;
    // After an overshoot (the last move was (-0.01, -0.01) and went past the
    // foot), a Newton step that goes on that way gives way to a first-
    // derivative step that turns back towards the last point.
    const double adDiffUV[2] = {0.01, 0.01};
    const double adDiffS[3] = {0.01, 0.01, 0};
    struct Overshoot {
        const char* name;
        V3 r;
        double u, v;
    } aOvershoot[] = {
        // Newton (-0.01, -0.02) and the first-derivative step (-0.005,
        // -0.01) both go on: Newton stays.
        {"both go on", {-0.005, -0.01, 0.5}, 0.49, 0.48},
        // Behind a centre of curvature Newton (-0.01, -0.02) goes on while
        // the first-derivative step (0.005, 0.01) turns back: it is taken.
        {"first-derivative step turns back", {0.005, 0.01, 1.5}, 0.505, 0.51},
    };
    for (const Overshoot& k : aOvershoot) {
        const NF_PRP_CANDIDATE c = Synthetic(0.5, 0.5, k.r);
        int iDamping = 0;
        double u = 0, v = 0;
        ASSERT_EQ(0, st_CalculateNextUV(s.get(), c.z.S, &c, 0, adDiffUV, adDiffS, &iDamping, &u, &v)) << k.name;
        EXPECT_NEAR(k.u, u, 1e-12) << k.name;
        EXPECT_NEAR(k.v, v, 1e-12) << k.name;
    }
}

// On the apex of a cone Sv vanishes (type 3): u is moved 2 % of the way to
// the middle of its range, P projected onto the curve along v there, then
// onto the curve along u at that v. Both feet are brute-force checked.
TEST_F(ProjectionStepTest, StepAroundAPoleUsesIsoCurves)
{
    SurfacePtr s = HalfCone();
    NF_PRP_CANDIDATE c{};
    c.u = 0.0, c.v = 0.3;
    ASSERT_EQ(0, nfSfDiffData(s.get(), c.u, c.v, &c.z));
    const double P[3] = {-0.5, 1.5, 2.0};
    for (int k = 0; k < 3; ++k)
        c.r[k] = P[k] - c.z.S[k];
    c.d = Distance(P, c.z.S);
    int iType = 0, iMethod = 0;
    ASSERT_EQ(0, st_DecideEvaluateStep(0, c.z.Su, c.z.Sv, c.z.Suu, c.z.Svv, c.z.Suv, &iType, &iMethod));
    ASSERT_EQ(3, iType);
    double u = -1, v = -1;
    ASSERT_EQ(0, st_CalculateNextUVAroundPole(s.get(), P, &c, 3, &u, &v));
    // v: the nearest point of the circle at u = 0.01 lies at P's angle.
    const double dAngle = std::atan2(P[1], P[0]);
    double S[3];
    ASSERT_EQ(0, nfSfDiff(s.get(), 0.01, v, S, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_NEAR(dAngle, std::atan2(S[1], S[0]), 1e-3);
    // u: the nearest point of the line at that v.
    double dBest = HUGE_VAL, uBest = 0;
    for (int i = 0; i <= 20000; ++i) {
        ASSERT_EQ(0, nfSfDiff(s.get(), i / 20000.0, v, S, nullptr, nullptr, nullptr, nullptr, nullptr));
        if (Distance(S, P) < dBest)
            dBest = Distance(S, P), uBest = i / 20000.0;
    }
    EXPECT_NEAR(uBest, u, 1e-4);
    double au, av;
    EXPECT_EQ(2, st_CalculateNextUVAroundPole(s.get(), P, &c, 1, &au, &av));
    EXPECT_EQ("illegal degen_flag", TopError().comment);
    // Through the driver: the candidate's type sends it round the pole.
    int iDamping = 0;
    double u2 = -1, v2 = -1;
    ASSERT_EQ(0, st_CalculateNextUV(s.get(), P, &c, 0, nullptr, nullptr, &iDamping, &u2, &v2));
    EXPECT_EQ(u, u2);
    EXPECT_EQ(v, v2);
}
