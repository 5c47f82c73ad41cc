#include "nurbs/nw/nw_scale.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

// A rational quarter circle of radius 1 about (1, 2, 3) in z = 3.
CurvePtr Arc()
{
    const double c[3] = {1, 2, 3}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ap_CreateCircle(&kTol, c, u, v, 0.0, 1, M_PI / 2, &pz));
    return CurvePtr(pz);
}

} // namespace

// Cartesian control points move to Q + S (P - Q) with their weights kept;
// the pair is not used, so a null one is accepted.
TEST(NwSclNbs, ControlPointsMoveAboutTheCentreWithTheirWeights)
{
    const struct {
        const char* name;
        double Q[3];
        double S[3];
    } aCase[] = {
        {"doubled about the origin", {0, 0, 0}, {2, 2, 2}},
        {"unit factors keep the points", {5, -1, 7}, {1, 1, 1}},
        {"per-axis factors about a centre", {1, 1, 1}, {2, -1, 0.5}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.name);
        CurvePtr before = Arc(), after = Arc();
        after->chghdr.dirty = 0;
        ASSERT_EQ(0, nwSclNbs(nullptr, after.get(), c.Q, c.S));
        for (int32_t i = 0; i < before->ncpnt; ++i) {
            double a[4], b[4];
            nwGetXYZW(before.get(), i, a);
            nwGetXYZW(after.get(), i, b);
            EXPECT_DOUBLE_EQ(a[3], b[3]) << "weight " << i;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.Q[k] + c.S[k] * (a[k] / a[3] - c.Q[k]), b[k] / b[3], 1e-14) << i << " " << k;
        }
        EXPECT_EQ(c.S[0] == 1 && c.S[1] == 1 && c.S[2] == 1 ? 0 : 1, after->chghdr.dirty);
    }
    const double Q[3] = {0, 0, 0}, S[3] = {2, 2, 2};
    EXPECT_EQ(1, nwSclNbs(&kTol, nullptr, Q, S));
    EXPECT_EQ("illegal inputs ( crvp==NULL )    ", TopError().comment);
    erClear();
}

// The cached forms describe the unscaled shape: they are freed; the
// analytic form survives unit factors, which keep the shape.
TEST(NwSclNbs, CachedFormsAreFreed)
{
    for (const double s : {1.0, 2.0}) {
        CurvePtr c = Arc();
        c->cvgeom = nwNewGeo(NW_TYPE_CIRCLE);
        double P[3];
        ASSERT_EQ(0, nwCvDiff(&kTol, 0, 0.5, c.get(), P, nullptr, nullptr));  // may attach a de Boor area
        const double Q[3] = {0, 0, 0}, S[3] = {s, s, s};
        ASSERT_EQ(0, nwSclNbs(&kTol, c.get(), Q, S));
        EXPECT_EQ(s == 1.0, c->cvgeom != nullptr) << s;
        EXPECT_EQ(nullptr, c->plcurv) << s;
        EXPECT_EQ(nullptr, c->deBoorCox) << s;
        EXPECT_EQ(nullptr, c->mmbox) << s;
    }
}

// Surface control points change through the change header; a null pair is
// accepted.
TEST(NfSclNbf, ControlPointsScaleThroughTheChangeHeader)
{
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 2}, {1, 0, 0, 1}, {1, 1, 1, 0.5}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    s->chghdr.dirty = 0;
    const double Q[3] = {1, 0, 0}, S[3] = {3, 2, 1};
    ASSERT_EQ(0, nfSclNbf(nullptr, s.get(), Q, S));
    EXPECT_EQ(1, s->chghdr.dirty);
    // Stored u index fastest.
    const double adExpected[4][4] = {{-2, 0, 0, 1}, {1, 0, 0, 1}, {-2, 2, 0, 2}, {1, 2, 1, 0.5}};
    for (int k = 0; k < 4; ++k) {
        const double* p = s->cpnt + 4 * k;
        EXPECT_DOUBLE_EQ(adExpected[k][3], p[3]) << k;
        for (int c = 0; c < 3; ++c)
            EXPECT_DOUBLE_EQ(adExpected[k][c], p[c] / p[3]) << k << " " << c;
    }
    EXPECT_EQ(1, nfSclNbf(&kTol, nullptr, Q, S));
    EXPECT_EQ("illegal inputs ( srfp == NULL )", TopError().comment);
    erClear();
}
