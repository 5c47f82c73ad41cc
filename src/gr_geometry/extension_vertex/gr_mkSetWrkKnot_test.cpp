// Pass-parameter operations: knot vectors of pass points, the arc-length
// middle of a span and ordered insertion.
#include "gr_geometry/extension_vertex/gr_mkSetWrkKnot.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mkInsertParm.h"
#include "gr_geometry/extension_vertex/gr_mkSetAddParm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using apxt::kTol;

const double c_dHalfPi = 1.5707963267948966;

struct Range {
    double t0, t1;
};
const Range c_aRanges[] = {{0, 1}, {2, 5}, {-3, -1}};

double st_On(const Range& r, double u)
{
    return r.t0 + (r.t1 - r.t0) * u;
}

// Straight line x = 10 u, pass points at u = 0, 0.1, 0.4, 1: chords 1, 3, 6.
TEST(GrMkSetWrkKnotTest, KnotsOfEachParameterisationOnAnyRange)
{
    const double c[3] = {1, 3, 6};
    // Foley-Nielsen on a straight row: every turning term is pi / 2, the
    // missing neighbours at the ends replaced by the chord itself.
    const double k = 1.5 * c_dHalfPi;
    const double f[3] = {c[0] * (1 + k * 0.5 + k * c[1] / (c[0] + c[1])),
                         c[1] * (1 + k * c[0] / (c[0] + c[1]) + k * c[2] / (c[1] + c[2])),
                         c[2] * (1 + k * c[1] / (c[1] + c[2]) + k * 0.5)};
    const double s[3] = {1, std::sqrt(3.0), std::sqrt(6.0)};
    struct Case {
        int iType;
        double u1, u2;
    } const aCase[] = {{GR_PARAM_CHORD, 0.1, 0.4},
                       {GR_PARAM_CENTRIPETAL, s[0] / (s[0] + s[1] + s[2]), (s[0] + s[1]) / (s[0] + s[1] + s[2])},
                       {GR_PARAM_FOLEY_NIELSEN, f[0] / (f[0] + f[1] + f[2]), (f[0] + f[1]) / (f[0] + f[1] + f[2])}};
    for (const Range& r : c_aRanges) {
        grh::CurveHolder z;
        z.p = apxt::MakeCurve(2, {0, 0, 0, 10, 0, 0}, {0, 0, 1, 1}, r.t0, r.t1);
        const double adParam[4] = {st_On(r, 0), st_On(r, 0.1), st_On(r, 0.4), st_On(r, 1)};
        for (const Case& c0 : aCase) {
            double adKnot[10];
            ASSERT_EQ(0, gr_mkSetWrkKnot(kTol, 4, adParam, z.p, c0.iType, adKnot)) << c0.iType;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(0.0, adKnot[i]);
                EXPECT_EQ(1.0, adKnot[6 + i]);
            }
            EXPECT_NEAR(c0.u1, adKnot[4], 1e-12) << c0.iType << " " << r.t0;
            EXPECT_NEAR(c0.u2, adKnot[5], 1e-12) << c0.iType << " " << r.t0;
        }
        double adKnot[10] = {};
        EXPECT_EQ(2, gr_mkSetWrkKnot(kTol, 4, adParam, z.p, 3, adKnot));
        EXPECT_EQ(2, gr_mkSetWrkKnot(kTol, 4, adParam, z.p, -1, adKnot));
        // Two pass points: only the clamped ends.
        double adTwo[8] = {7, 7, 7, 7, 7, 7, 7, 7};
        const double adEnds[2] = {r.t0, r.t1};
        ASSERT_EQ(0, gr_mkSetWrkKnot(kTol, 2, adEnds, z.p, GR_PARAM_FOLEY_NIELSEN, adTwo));
        EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}), std::vector<double>(adTwo, adTwo + 8));
    }
}

// A sharp turn-back gets no Foley-Nielsen correction at its corner; chord
// length is the reference where nothing turns.
TEST(GrMkSetWrkKnotTest, FoleyNielsenCornerTermFollowsTheTurn)
{
    // Polyline (0,0) -> (1,0) -> (1,1) -> (2,1), each leg one unit, u in thirds.
    grh::CurveHolder z;
    z.p = apxt::MakeCurve(2, {0, 0, 0, 1, 0, 0, 1, 1, 0, 2, 1, 0}, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1});
    const double adParam[4] = {0, 1.0 / 3, 2.0 / 3, 1};
    double adKnot[10];
    ASSERT_EQ(0, gr_mkSetWrkKnot(kTol, 4, adParam, z.p, GR_PARAM_FOLEY_NIELSEN, adKnot));
    // Symmetric row: the middle leg is centred.
    EXPECT_NEAR(1.0 - adKnot[5], adKnot[4], 1e-12);
    // Right-angle corners: pi - pi/2 = pi/2 as well, so all legs weigh alike.
    EXPECT_NEAR(1.0 / 3, adKnot[4], 1e-12);
}

// The middle of a span by chord length on x = s^2 (s the span's own unit
// parameter) is s = sqrt(1/2); the new parameter goes after position i.
TEST(GrMkSetAddParmTest, ArcLengthMiddleOnAnyRange)
{
    for (const Range& r : c_aRanges) {
        grh::CurveHolder z;
        z.p = apxt::MakeCurve(3, {0, 0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 1, 1}, r.t0, r.t1);
        std::vector<double> v = {r.t0, r.t1, 0.0};
        ASSERT_EQ(0, gr_mkSetAddParm(kTol, z.p, 2, 0, v.data()));
        EXPECT_NEAR(st_On(r, std::sqrt(0.5)), v[1], 1e-4 * (r.t1 - r.t0));
        EXPECT_EQ(r.t1, v[2]);
        // Second span of {0, 0.5, 1}: x from 0.25 to 1, its middle x = 0.625.
        std::vector<double> w = {r.t0, st_On(r, 0.5), r.t1, 0.0};
        ASSERT_EQ(0, gr_mkSetAddParm(kTol, z.p, 3, 1, w.data()));
        EXPECT_EQ(r.t0, w[0]);
        EXPECT_EQ(st_On(r, 0.5), w[1]);
        EXPECT_NEAR(st_On(r, std::sqrt(0.625)), w[2], 1e-4 * (r.t1 - r.t0));
        EXPECT_EQ(r.t1, w[3]);
        EXPECT_EQ(1, gr_mkSetAddParm(kTol, z.p, 3, 2, w.data()));
    }
}

// A span that does not move has no middle.
TEST(GrMkSetAddParmTest, DegenerateSpanIsRefused)
{
    grh::CurveHolder z;
    z.p = apxt::MakeCurve(2, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 1});
    double adParam[3] = {0, 1, 0};
    EXPECT_NE(0, gr_mkSetAddParm(kTol, z.p, 2, 0, adParam));
    EXPECT_EQ(0.0, adParam[0]);
    EXPECT_EQ(1.0, adParam[1]);
}

TEST(GrMkInsertParmTest, KeepsTheListAscending)
{
    struct Case {
        double t;
        std::vector<double> vExpect;
    } const aCase[] = {{-5, {-5, 0, 1, 2}}, {0.5, {0, 0.5, 1, 2}}, {9, {0, 1, 2, 9}}, {1, {0, 1, 1, 2}}};
    for (const Case& c : aCase) {
        std::vector<double> v = {0, 1, 2, 0};
        gr_mkInsertParm(3, c.t, v.data());
        EXPECT_EQ(c.vExpect, v) << c.t;
    }
}

} // namespace
