/*
 * Checks the side codes, the point conversion and the seam choice against surfaces whose answers
 * are known beforehand. The two side functions run through tables of cases, refusals included. The
 * conversion tests evaluate a surface at a known pair, convert the point back and mostly compare
 * in space, since several pairs can share one point. Error stack depth and the surface's
 * polynomial form serve as evidence of which path ran and what it left behind.
 */
#include "nurbs/uv/uvCnvtUV.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/uv/UvPassTableTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace uvtest;

class CnvtUVTest : public UvTest {};

double Dist(const V3& a, const V3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST_F(CnvtUVTest, PoleSides)
{
    const double ur[2] = {0.1, 0.9}, vr[2] = {0.2, 0.8};
    struct Case {
        double u, v;
        int32_t up, vp;
        int iRc;
        int32_t iSide;
    };
    // Each row holds u, v, the two pole codes, the expected return and the expected side. Refused
    // rows expect side 0.
    const Case aCase[] = {
        {0.1, 0.5, 1, 0, 0, 1},   // at the low end, inclusive
        {0.05, 0.5, 1, 0, 0, 1},
        {0.5, 0.5, 3, 0, 0, 0},
        {0.9, 0.5, 2, 0, 0, 2},
        {0.95, 0.5, 1, 0, 0, 0},  // a high u with only a low pole
        {-3.0, 0.5, 1, 0, 0, 1},  // a u pole: u is not range-checked
        {0.5, 0.8, 0, 3, 0, 4},
        {0.5, 0.1, 0, 1, 0, 3},
        {0.5, 0.5, 4, 0, 1, 0},
        {0.5, 0.5, 0, -1, 2, 0},
        {0.5, 0.5, 1, 2, 3, 0},
        {0.0, 0.5, 0, 1, 4, 0},
        {0.5, 0.9, 1, 0, 5, 0},
    };
    // Indexed by return code; entry 0 is a filler, since the comment is compared only after a
    // refusal.
    const char* const acComment[6] = {"", "u pole not 0,1,2,3.", "v pole not 0,1,2,3.", "degenerated in both u & v.",
                                      "given u is out of range.", "given v is out of range."};
    for (const Case& c : aCase) {
        // No side code is -7, so a function that forgot to write its output would be noticed, on
        // refusals too.
        int32_t iSide = -7;
        EXPECT_EQ(c.iRc, uvByPole(c.u, c.v, c.up, c.vp, ur, vr, &iSide)) << c.u << " " << c.v;
        EXPECT_EQ(c.iSide, iSide) << c.u << " " << c.v;
        if (c.iRc != 0) {
            EXPECT_EQ("uvByPole", TopError().name);
            EXPECT_EQ(acComment[c.iRc], TopError().comment);
        }
    }
}

TEST_F(CnvtUVTest, SeamSides)
{
    const double ur[2] = {0.1, 0.9}, vr[2] = {0.2, 0.8};
    struct Case {
        double u, v;
        int32_t us, vs;
        int iRc;
        int32_t iSide;
    };
    // Same layout as the pole table, with seam flags instead of pole codes. The first row sits
    // exactly on the range end, where the pole test would report side 1.
    const Case aCase[] = {
        {0.1, 0.5, 1, 0, 0, 0},  // exactly at the end: strict
        {0.05, 0.5, 1, 0, 0, 1},
        {0.95, 0.5, 1, 0, 0, 2},
        {0.05, 0.9, 1, 1, 0, 4},  // both seams: v wins
        {0.95, 0.1, 1, 1, 0, 3},
        {0.5, 0.5, 1, 1, 0, 0},
        {0.5, 0.5, 2, 0, 1, 0},
        {0.5, 0.5, 0, -1, 2, 0},
        {0.95, 0.5, 0, 1, 4, 0},
        {0.5, 0.9, 1, 0, 5, 0},
    };
    for (const Case& c : aCase) {
        int32_t iSide = -7;
        EXPECT_EQ(c.iRc, uvBySeam(c.u, c.v, c.us, c.vs, ur, vr, &iSide)) << c.u << " " << c.v;
        EXPECT_EQ(c.iSide, iSide) << c.u << " " << c.v;
    }
    // The pointer check comes before the flags and ranges, so valid values do not hide it.
    EXPECT_EQ(6, uvBySeam(0.5, 0.5, 1, 0, ur, vr, nullptr));
}

// Points of each fixture surface map back onto themselves, with and without
// a start value, seams and poles included.
TEST_F(CnvtUVTest, PointsMapBackOntoTheSurface)
{
    SurfacePtr random = natest::RandomSurface(5);
    natest::NormaliseSurface(random.get());
    struct Fixture {
        const char* acName;
        SurfacePtr s;
    };
    Fixture aFix[] = {{"plane", Plane(4.0, 2.0)}, {"cylinder", Cylinder(2.0, 3.0)}, {"sphere", Sphere(1.5)},
                      {"torus", Torus(3.0, 1.0)}, {"random", std::move(random)}};
    // The pairs mix interior points with ones on or close to the parameter ends, where seams and
    // poles lie.
    const double aadUv[][2] = {{0.3, 0.6}, {0.0, 0.45}, {0.999, 0.2}, {0.62, 1.0}, {0.05, 0.93}, {1.0, 0.0}};
    for (Fixture& f : aFix) {
        for (const auto& uv : aadUv) {
            const V3 P = At(f.s.get(), uv[0], uv[1]);
            double u = -1, v = -1, d = -1;
            const int iRc = uvCnvtUV2(0, P.data(), f.s.get(), &u, &v, &d);
            // Both 0 and -1 pass, since -1 still delivers best values; the distance checks below
            // decide whether they are good enough.
            EXPECT_LE(iRc, 0) << f.acName << " " << uv[0] << " " << uv[1];
            EXPECT_LT(d, 1e-6) << f.acName << " " << uv[0] << " " << uv[1];
            // Compared in space, not in (u, v): on a seam or at a pole another pair can be just as
            // right.
            EXPECT_LT(Dist(At(f.s.get(), u, v), P), 1e-6) << f.acName << " " << uv[0] << " " << uv[1];
            // Continuing from a start close by.
            u = std::min(1.0, std::max(0.0, uv[0] + 0.02));
            v = std::min(1.0, std::max(0.0, uv[1] - 0.02));
            EXPECT_LE(uvCnvtUV2(1, P.data(), f.s.get(), &u, &v, &d), 0) << f.acName;
            EXPECT_LT(Dist(At(f.s.get(), u, v), P), 1e-6) << f.acName << " " << uv[0] << " " << uv[1];
        }
    }
    // Attempts given up along the way must not leave entries on the error stack.
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(CnvtUVTest, CurvePointOnAnIsoLine)
{
    SurfacePtr s = Torus(3.0, 1.0);
    NW_CURVE* pz = nullptr;
    // The curve runs along u = 0.3 with the surface's v as its parameter, so converting the point
    // at t should give back (0.3, t).
    ASSERT_EQ(0, nfcNbsUvv(&kTol, 1, 0.3, 0.0, s.get(), &pz));
    CurvePtr iso(pz);
    for (const double t : {0.1, 0.37, 0.8}) {
        double u = 0, v = 0, d = -1;
        ASSERT_LE(uvCnvtUV(0, t, iso.get(), s.get(), &u, &v, &d), 0);
        EXPECT_NEAR(0.3, u, 1e-6);
        EXPECT_NEAR(t, v, 1e-6);
        EXPECT_LT(d, 1e-6);
    }
}

TEST_F(CnvtUVTest, AnalyticFormAnswersAFreshSearch)
{
    SurfacePtr s = natest::HalfCylinder(true);
    const V3 P = At(s.get(), 0.4, 0.7);
    // Scaling x and y by 1.1 moves the point outwards by a tenth of the radius, here 2, and the
    // foot stays at (0.4, 0.7).
    const V3 Q = {P[0] * 1.1, P[1] * 1.1, P[2]};  // 0.2 off the wall
    double u = 0, v = 0, d = -1;
    // The form has to be absent beforehand, or its absence after the call would prove nothing.
    ASSERT_EQ(nullptr, s->plsurf);
    ASSERT_EQ(0, uvCnvtUV2(0, Q.data(), s.get(), &u, &v, &d));
    EXPECT_NEAR(0.4, u, 1e-6);
    EXPECT_NEAR(0.7, v, 1e-6);
    EXPECT_NEAR(0.2, d, 1e-6);
    // No rough search ran: it would have left the polynomial form behind.
    EXPECT_EQ(nullptr, s->plsurf);
    SurfacePtr plain = natest::HalfCylinder(false);
    ASSERT_EQ(0, uvCnvtUV2(0, At(plain.get(), 0.4, 0.7).data(), plain.get(), &u, &v, &d));
    // Counterpart without the analytic form: here the rough search has to run, and the polynomial
    // form it leaves shows that it did.
    EXPECT_NE(nullptr, plain->plsurf);
}

TEST_F(CnvtUVTest, RefusalsComeInOrder)
{
    SurfacePtr s = Plane();
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1});
    double u = 0, v = 0, d = 0;
    const double P[3] = {0.5, 0.5, 0};
    struct Case {
        int iRc;
        const char* acComment;
        std::function<int()> call;
    };
    // The first row passes both curve and surface as null and expects 1, which fixes the order of
    // the checks. The value t = 5.0 lies outside the knots 0 to 1 and makes the evaluation fail.
    const Case aCase[] = {
        {1, "No input curve on surface", [&] { return uvCnvtUV(0, 0.5, nullptr, nullptr, &u, &v, &d); }},
        {2, "No input base surface", [&] { return uvCnvtUV(0, 0.5, c.get(), nullptr, &u, &v, &d); }},
        {21, "conti. call flag not 1,2.", [&] { return uvCnvtUV(2, 0.5, c.get(), s.get(), &u, &v, &d); }},
        {3, "unknown error.", [&] { return uvCnvtUV(0, 5.0, c.get(), s.get(), &u, &v, &d); }},
        {1, "No input xyz point", [&] { return uvCnvtUV2(0, nullptr, s.get(), &u, &v, &d); }},
        {2, "No input base surface", [&] { return uvCnvtUV2(0, P, nullptr, &u, &v, &d); }},
        {21, "conti. call flag not 1,2.", [&] { return uvCnvtUV2(-1, P, s.get(), &u, &v, &d); }},
    };
    for (const Case& k : aCase) {
        // Clearing first ensures that the top entry was pushed by this call and not by the row
        // before.
        erClear();
        EXPECT_EQ(k.iRc, k.call()) << k.acComment;
        EXPECT_EQ("uvCnvtUV", TopError().name) << k.acComment;
        EXPECT_EQ(k.acComment, TopError().comment);
    }
}

// Two sheets 1 apart joined by a wall (not closed): the image at the last u
// knot lies on the other sheet.
SurfacePtr Fold()
{
    std::vector<V4> v;
    // The profile as (x, z) pairs: along the bottom, up the wall at x = 1, and back along the top.
    // The inner loop extends it over y from 0 to 1.
    const double aad[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : aad)
        for (int j = 0; j < 2; ++j)
            v.push_back({c[0], double(j), c[1], 1});
    // With order 2 the control points sit at u = 0, 1/3, 2/3 and 1, so u = 0 and u = 1 both lie at
    // x = 0, one sheet above the other.
    return MakeSurface(2, 2, 4, 2, v, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}, {0, 0, 1, 1});
}

TEST_F(CnvtUVTest, SeamImageOnlyWhenNearer)
{
    SurfacePtr s = Fold();
    // A line on the top sheet near x = 0 (u near 1).
    CurvePtr c = MakeCurve(2, {{0.05, 0.2, 1, 1}, {0.05, 0.8, 1, 1}}, {0, 0, 1, 1});
    double u = -1, v = -1;
    // The curve point is (0.05, 0.5, 1). From u = 0 the bottom sheet is reached at distance 1,
    // from u = 1 the top sheet at distance 0, so the image wins. Its foot would be at u = 0.983,
    // which is not what is returned.
    ASSERT_EQ(0, uvTuvTry(0.5, c.get(), s.get(), 0.0, 0.5, 1, &u, &v));
    EXPECT_EQ(1.0, u);  // the image, not the projected foot
    EXPECT_EQ(0.5, v);

    // A plane: both projections reach the same foot; the given pair stays.
    SurfacePtr p = Plane();
    // The line runs 0.1 above the plane, so both distances are 0.1 and the strict comparison
    // leaves the given pair in place.
    CurvePtr a = MakeCurve(2, {{0.5, 0.2, 0.1, 1}, {0.5, 0.8, 0.1, 1}}, {0, 0, 1, 1});
    ASSERT_EQ(0, uvTuvTry(0.5, a.get(), p.get(), 0.5, 0.5, 1, &u, &v));
    EXPECT_EQ(0.5, u);
    EXPECT_EQ(0.5, v);
    EXPECT_EQ(0, ErrorCount());

    EXPECT_EQ(3, uvTuvTry(0.5, a.get(), p.get(), 0.5, 0.5, 5, &u, &v));
    EXPECT_EQ("seam flag not 1,2,3,4.", TopError().comment);
    EXPECT_EQ(1, uvTuvTry(0.5, nullptr, p.get(), 0.5, 0.5, 1, &u, &v));
    EXPECT_EQ(2, uvTuvTry(0.5, a.get(), nullptr, 0.5, 0.5, 1, &u, &v));
    // t = 7.0 is outside the curve's knots 0 to 1, so the evaluation is refused before any
    // projection.
    EXPECT_EQ(4, uvTuvTry(7.0, a.get(), p.get(), 0.5, 0.5, 1, &u, &v));
    EXPECT_EQ("err in nfCvVect().", TopError().comment);
}

} // namespace
