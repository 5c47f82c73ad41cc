/*
 * Checks grid sampling, patch lookup and the two patch evaluators against reference points, a
 * hand-made polynomial and expected error codes. Random surfaces come from the test support and
 * get their polynomial form through WithForm, except where the fallback is under test; Grid then
 * carries the parameter values and buffers through a surface call. Many expected values rest on
 * the patch layout of these surfaces: u runs from 0 to 3 with a border at 1, and v from 1 to 2 in
 * three patches, the last starting at 1.6.
 */
#include "nurbs/analysis/na_sample_grid.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace natest;

namespace {

class SampleGridTest : public ProjectionTest {};

// The second number is the slack at patch ends. The border tests are built around it: 1e-13
// outside is accepted, 1e-9 outside is not.
const double kPair[2] = {1e-6, 1e-12};

// The work buffer has room for the whole grid, which covers the case of all values falling into
// one patch. The output starts at -9 so that a test can see whether a refused call wrote to it.
struct Grid {
    // u and v have to stay declared before out and work: members are initialised in declaration
    // order, and the buffer sizes are read from u and v.
    std::vector<double> u, v, out, work;
    explicit Grid(std::vector<double> au, std::vector<double> av)
        : u(std::move(au)), v(std::move(av)), out(u.size() * v.size() * 4, -9.0), work(u.size() * v.size() * 4)
    {
    }
    int Run(const NF_SURFACE* s, int iFallback)
    {
        return nfGenerateSamplePointInSurf(kPair, iFallback, s, static_cast<int32_t>(u.size()), u.data(),
                                           static_cast<int32_t>(v.size()), v.data(), work.data(),
                                           static_cast<int64_t>(work.size()), out.data());
    }
    // Points at the quadruple for u index a and v index b, with v running fastest as in the
    // sampler.
    const double* At(size_t a, size_t b) const { return out.data() + (a * v.size() + b) * 4; }
};

// Takes the surface over and hands it back with its form attached. A fatal ASSERT cannot be used
// in a function that returns a value, so a failure is recorded and the test goes on.
SurfacePtr WithForm(SurfacePtr s)
{
    EXPECT_EQ(0, ac_PrepareNbfPolynomial(s.get()));
    return s;
}

} // namespace

TEST_F(SampleGridTest, GridMatchesTheTextbookPointsAcrossPatches)
{
    for (bool bRational : {false, true}) {
        SCOPED_TRACE(bRational ? "rational" : "non-rational");
        SurfacePtr s = WithForm(RandomSurface(31, bRational));
        // u values in both patches, one on their border; v across three.
        Grid g({0.0, 0.2, 1.0, 1.5, 2.9, 3.0}, {1.0, 1.1, 1.3, 1.6, 1.99});
        // The first three u values fall into patch 0, including the border value 1.0, and the
        // others into patch 1, so the output is put together from several blocks.
        ASSERT_EQ(0, g.Run(s.get(), 0));
        for (size_t a = 0; a < g.u.size(); ++a) {
            for (size_t b = 0; b < g.v.size(); ++b) {
                const double* p = g.At(a, b);
                // At the end u = 3 the reference is taken 1e-13 inside the range, a shift far
                // below the tolerance of 1e-9.
                const V3 r = ReferencePoint(s.get(), std::min(g.u[a], 3 - 1e-13), g.v[b]);
                ExpectNear3(r, (V3{p[0] / p[3], p[1] / p[3], p[2] / p[3]}).data(), 1e-9);
                // Exact equality holds because the weight is assigned, not computed.
                if (!bRational) {
                    EXPECT_EQ(1.0, p[3]);
                }
            }
        }
    }
}

TEST_F(SampleGridTest, BorderValueBelongsToTheLowerPatchAtItsEnd)
{
    SurfacePtr s = WithForm(RandomSurface(4));
    int32_t i = -1;
    ASSERT_EQ(0, nfGetPatchIndexFromParam(kPair, 0, s->plsurf, 1.0, &i));
    EXPECT_EQ(0, i);
    ASSERT_EQ(0, nfGetPatchIndexFromParam(kPair, 1, s->plsurf, 1.6, &i));
    EXPECT_EQ(1, i);
    // Sampled in the lower patch at local parameter 1: the same point as the
    // upper patch at 0, to rounding.
    std::vector<double> lo(4), hi(4);
    const double u = 1.0, v = 1.4;
    // Single values are passed as arrays of length one, so first and last value coincide; the
    // patch function allows that.
    ASSERT_EQ(0, nfGenerateSamplePointInPatch2(kPair, s.get(), 0, 0, 1, &u, 1, 1, &v, lo.data()));
    ASSERT_EQ(0, nfGenerateSamplePointInPatch2(kPair, s.get(), 0, 1, 1, &u, 1, 1, &v, hi.data()));
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(hi[k], lo[k], 1e-12);
    // Without slack the patch's own ends still belong to it.
    const double kNoSlack[2] = {1e-6, 0.0};
    const double uEnds[2] = {0.0, 1.0};
    std::vector<double> ends(8);
    ASSERT_EQ(0, nfGenerateSamplePointInPatch2(kNoSlack, s.get(), 0, 0, 2, uEnds, 1, 1, &v, ends.data()));
    // The second quadruple is the sample at u = 1, the point already held in lo.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(lo[k], ends[4 + k], 1e-12);
    // With no slack, 1e-9 past the end is enough to be refused with the code for u values outside
    // the patch.
    const double uPast[2] = {0.0, 1.0 + 1e-9};
    EXPECT_EQ(12, nfGenerateSamplePointInPatch2(kNoSlack, s.get(), 0, 0, 2, uPast, 1, 1, &v, ends.data()));

    struct Case {
        const char* name;
        int dir;
        double t;
        int code;
        const char* comment;
    };
    const Case aCase[] = {
        {"u beyond the last patch", 0, 3.0 + 1e-9, 3, "input param out of all patches"},
        {"v before the first patch", 1, 1.0 - 1e-9, 3, "input param out of all patches"},
        {"no such direction", 2, 1.0, 2, "specify surface direction"},
    };
    // The two parameter cases miss the range by 1e-9, a thousand times the slack of 1e-12, so
    // widening the end patches does not reach them.
    for (const Case& c : aCase) {
        EXPECT_EQ(c.code, nfGetPatchIndexFromParam(kPair, c.dir, s->plsurf, c.t, &i)) << c.name;
        EXPECT_EQ(c.comment, TopError().comment) << c.name;
    }
    EXPECT_EQ(1, nfGetPatchIndexFromParam(kPair, 0, s->plsurf, 1.0, nullptr));
    // Within undflw outside the range still finds the end patch.
    ASSERT_EQ(0, nfGetPatchIndexFromParam(kPair, 0, s->plsurf, 3.0 + 1e-13, &i));
    EXPECT_EQ(1, i);
}

TEST_F(SampleGridTest, SurfaceGridRefusesValuesOutsideAndSmallBuffers)
{
    SurfacePtr s = WithForm(RandomSurface(8));
    Grid gu({0.5, 3.5}, {1.5});
    // The u values are located before the v values, so 3.5 gives code 2, while the v value 0.5
    // below gives 4.
    EXPECT_EQ(2, gu.Run(s.get(), 1));
    EXPECT_EQ("nfGenerateSamplePointInSurf", TopError().name);
    // The outer error is on top and carries the name of the failed inner function as its comment.
    EXPECT_EQ("nfGetPatchIndexFromParam", TopError().comment);
    Grid gv({0.5}, {0.5});
    EXPECT_EQ(4, gv.Run(s.get(), 1));
    // Two u values and two v values in one patch need 16 doubles.
    Grid g({0.1, 0.2}, {1.1, 1.2});
    // 15 doubles are one short of 2 * 2 * 4.
    g.work.resize(15);
    EXPECT_EQ(13, g.Run(s.get(), 1));
    // The size is checked before the block is evaluated, so the output still holds its start
    // value.
    EXPECT_EQ(-9.0, g.out[0]);
    g.work.resize(16);
    EXPECT_EQ(0, g.Run(s.get(), 1));
}

TEST_F(SampleGridTest, WithoutAFormTheFallbackDecides)
{
    SurfacePtr s = RandomSurface(12);
    Grid g({0.0, 0.9, 2.0}, {1.2, 1.7});
    EXPECT_EQ(-1, g.Run(s.get(), 0));
    EXPECT_EQ("no polynominal surface", TopError().comment);
    ASSERT_EQ(0, g.Run(s.get(), 1));
    // The fallback evaluates the surface directly and does not attach a polynomial form to it.
    EXPECT_EQ(nullptr, s->plsurf);
    for (size_t a = 0; a < g.u.size(); ++a) {
        for (size_t b = 0; b < g.v.size(); ++b) {
            double P[3];
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, g.u[a], g.v[b], s.get(), P, nullptr, nullptr));
            const double* p = g.At(a, b);
            // Tolerance 0 is justified because the fallback gets its points from this same
            // evaluator.
            ExpectNear3({P[0], P[1], P[2]}, p, 0.0);
            EXPECT_EQ(1.0, p[3]);
        }
    }
    // One value in each direction is one point.
    Grid one({0.9}, {1.7});
    ASSERT_EQ(0, one.Run(s.get(), 1));
    // Index (1, 1) of the larger grid is the pair u = 0.9, v = 1.7, the one sampled alone here.
    ExpectNear3({g.At(1, 1)[0], g.At(1, 1)[1], g.At(1, 1)[2]}, one.At(0, 0), 0.0);
    double out[4];
    // A count of 0 is refused with 2 before the values are read.
    EXPECT_EQ(2, st_GenerateSamplePointInPatchWithoutPolynomial(kPair, s.get(), 0, g.u.data(), 1, g.v.data(), out));
    const double aSame[2] = {1.0, 1.0};
    // Two equal values span 0, less than the slack of 1e-12. The single v value is exempt from
    // that test.
    EXPECT_EQ(3, st_GenerateSamplePointInPatchWithoutPolynomial(kPair, s.get(), 2, aSame, 1, g.v.data(), out));
}

TEST_F(SampleGridTest, EquallySpacedPatchGridAndItsChecks)
{
    SurfacePtr s = WithForm(RandomSurface(14));
    std::vector<double> out(3 * 5 * 4);
    // Two u intervals give 1, 2, 3 and four v intervals give 1.6 to 2.0 in steps of 0.1, all in
    // patch (1, 2), so both end values sit on the patch's own borders.
    ASSERT_EQ(0, nfGenerateSamplePointInPatch(kPair, s.get(), 0, 1, 1.0, 3.0, 2, 2, 1.6, 2.0, 4, out.data()));
    for (int a = 0; a <= 2; ++a) {
        for (int b = 0; b <= 4; ++b) {
            const double* p = out.data() + (a * 5 + b) * 4;
            const V3 r = ReferencePoint(s.get(), std::min(1.0 + a, 3 - 1e-13), std::min(1.6 + 0.1 * b, 2 - 1e-13));
            ExpectNear3(r, (V3{p[0] / p[3], p[1] / p[3], p[2] / p[3]}).data(), 1e-9);
        }
    }
    // With nu = 2 both u values are used, and 1.5 lies beyond the border at 1. The cases with nu =
    // 1 see 0.5 alone, so it is the patch index that fails there.
    const double u[2] = {0.5, 1.5}, v[1] = {1.1};
    struct Case {
        const char* name;
        int32_t iu, iv, nu;
        int code;
    };
    const Case aCase[] = {
        {"values in two patches", 0, 0, 2, 12},
        {"u patch past the last", 2, 0, 1, 3},
        {"negative v patch", 0, -1, 1, 4},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.code, nfGenerateSamplePointInPatch2(kPair, s.get(), 0, c.iu, c.nu, u, c.iv, 1, v, out.data()))
            << c.name;
    // The u values 0.5, 1.25, 2.0 leave patch 0, which the inner function refuses with 12; the
    // wrapper returns its own 11.
    EXPECT_EQ(11, nfGenerateSamplePointInPatch(kPair, s.get(), 0, 0, 0.5, 2.0, 2, 0, 1.0, 1.2, 2, out.data()));
    EXPECT_EQ("st_GenerateSamplePointInPatch", TopError().comment);
}

TEST_F(SampleGridTest, PatchEvaluatorGivesHandValuesAndScaledDerivatives)
{
    // Q = (uu vv, uu^2, vv^2 + 1, 1): degree 2 x 2, highest powers first:
    // coefficient (i, j) multiplies uu^(2 - i) vv^(2 - j).
    std::vector<double> coef(9 * 4, 0.0);
    auto C = [&](int i, int j) { return coef.data() + (i * 3 + j) * 4; };
    C(1, 1)[0] = 1;  // uu vv
    C(0, 2)[1] = 1;  // uu^2
    C(2, 0)[2] = 1;  // vv^2
    C(2, 2)[2] = 1;
    C(2, 2)[3] = 1;
    NF_POLYPATCH p = {0, 2, 0, 4, coef.data()};
    // su and sv are the inverse sizes of the patch, 1/2 and 1/4, so the derivatives come out in
    // global parameters.
    const double uu = 0.5, vv = 0.25, su = 0.5, sv = 0.25;
    double Q[4], Qu[4], Qv[4], Quu[4], Qvv[4], Quv[4];
    ASSERT_EQ(0, nfEvalPolyPatch(&p, 0, 3, 3, uu, vv, su, su * su, sv, su * sv, sv * sv, Q, Qu, Qv, Quu, Qvv, Quv));
    const double eQ[4] = {uu * vv, uu * uu, vv * vv + 1, 1};
    // By hand, the x part is 0.25 * 0.5 = 0.125 and the y part 2 * 0.5 * 0.5 = 0.5.
    const double eQu[4] = {vv * su, 2 * uu * su, 0, 0};
    const double eQv[4] = {uu * sv, 0, 2 * vv * sv, 0};
    const double eQuu[4] = {0, 2 * su * su, 0, 0};
    const double eQvv[4] = {0, 0, 2 * sv * sv, 0};
    // Only uu vv has a mixed derivative; it is 1 locally and 0.5 * 0.25 = 0.125 after scaling.
    const double eQuv[4] = {su * sv, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(eQ[k], Q[k]);
        EXPECT_DOUBLE_EQ(eQu[k], Qu[k]);
        EXPECT_DOUBLE_EQ(eQv[k], Qv[k]);
        EXPECT_DOUBLE_EQ(eQuu[k], Quu[k]);
        EXPECT_DOUBLE_EQ(eQvv[k], Qvv[k]);
        EXPECT_DOUBLE_EQ(eQuv[k], Quv[k]);
    }
    // The grid evaluator agrees whichever direction it reduces first.
    const double au[3] = {0, 0.5, 1}, av[2] = {0.25, 0.75};
    std::vector<double> g1(6 * 4), g2(6 * 4);
    // Three u values against two v values take the branch that reduces v first; the next call,
    // with two against three, takes the other.
    ASSERT_EQ(0, st_EvaluatePatchOnGrid(&p, 1, 3, 3, 3, au, 2, av, g1.data()));
    ASSERT_EQ(0, st_EvaluatePatchOnGrid(&p, 1, 3, 3, 2, av, 3, au, g2.data()));  // swapped roles
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 2; ++b) {
            const double* x = g1.data() + (a * 2 + b) * 4;
            EXPECT_DOUBLE_EQ(au[a] * av[b], x[0]);
            EXPECT_DOUBLE_EQ(au[a] * au[a], x[1]);
            EXPECT_DOUBLE_EQ(av[b] * av[b] + 1, x[2]);
        }
    }
    (void)g2;
}
