/*
 * Checks surface derivatives, surface vectors and curvatures against closed forms, finite
 * differences and a separate point evaluation. Small control nets with known answers give exact
 * numbers, while seeded random surfaces compare the cached polynomial form with the basis
 * functions. Refused input is checked by return code and by the error stack, whose lowest index
 * holds the innermost failure and whose top holds the outermost. Some calls cache the polynomial
 * form in the surface they are given, so the order of calls on one surface matters wherever plsurf
 * is tested.
 */
#include "nurbs/analysis/na_surface_diff.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/analysis/na_record_copy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace natest;

namespace {

// Passed as (pnttol, undflw). The second number decides when a tangent counts as vanished, so the
// collapsed-row tests depend on it being above rounding noise and far below ordinary tangent
// lengths.
const double kPair[2] = {1e-6, 1e-12};

// Biquadratic Bezier patch with S(u, v) = (u, v, u^2 + u v + v^2).
SurfacePtr Quadric()
{
    // The control heights are the Bezier coefficients of each term: u^2 gives 1 at i = 2 and 0
    // elsewhere, v^2 the same in j, and u v gives (i/2)(j/2) = i j / 4. The corner i = j = 2 thus
    // gets 1 + 1 + 1 = 3, which is S(1, 1).
    std::vector<V4> v;
    // The u index runs in the outer loop and v in the inner one; the other nets in these tests are
    // listed in the same order.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({i / 2.0, j / 2.0, (i == 2 ? 1.0 : 0.0) + (j == 2 ? 1.0 : 0.0) + i * j / 4.0, 1});
    return MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
}

// Several tests expect exact entry counts, which hold only if the error stack is empty when a test
// starts.
class SurfaceDiffTest : public ProjectionTest {};

} // namespace

TEST_F(SurfaceDiffTest, DerivativesOfAPolynomialPatchMatchTheHandValues)
{
    SurfacePtr s = Quadric();
    // Both ends of the u range are included, since the end parameter has no span after it and must
    // be evaluated in the last one.
    for (double u : {0.0, 0.3, 1.0}) {
        for (double v : {0.2, 0.9}) {
            NF_DIFF_DATA z;
            ASSERT_EQ(0, nfSfDiffData(s.get(), u, v, &z));
            ExpectNear3({u, v, u * u + u * v + v * v}, z.S, 1e-12);
            ExpectNear3({1, 0, 2 * u + v}, z.Su, 1e-12);
            ExpectNear3({0, 1, u + 2 * v}, z.Sv, 1e-12);
            ExpectNear3({0, 0, 2}, z.Suu, 1e-12);
            ExpectNear3({0, 0, 2}, z.Svv, 1e-12);
            ExpectNear3({0, 0, 1}, z.Suv, 1e-12);
            double P[3];
            ASSERT_EQ(0, nfEvalSurfacePoint(kPair, s.get(), u, v, P));
            ExpectNear3({z.S[0], z.S[1], z.S[2]}, P, 1e-12);
        }
    }
    // Bilinear: second derivatives in u or v alone are zero, the mixed one is not.
    SurfacePtr b = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    NF_DIFF_DATA z;
    ASSERT_EQ(0, nfSfDiffData(b.get(), 0.5, 0.5, &z));
    // Tolerance 0 is deliberate: a second derivative beyond degree 1 must be exactly zero, not
    // merely small.
    ExpectNear3({0, 0, 0}, z.Suu, 0.0);
    ExpectNear3({0, 0, 1}, z.Suv, 1e-12);
    // The null surface is reported even though the six outputs are null as well; null outputs are
    // allowed, a null surface is not.
    EXPECT_EQ(1, nfSfDiff(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, nfEvalSurfacePoint(kPair, nullptr, 0, 0, z.S));
}

TEST_F(SurfaceDiffTest, CurvaturesOfPlaneCylinderAndParaboloid)
{
    const double uv[2] = {0.5, 0.5};
    double N[3], d1[3], d2[3], k1, k2, H, K, kn;
    SurfacePtr p = Plane(false);
    ASSERT_EQ(0, nfCurvat3(kPair, p.get(), uv, 0, nullptr, N, d1, d2, &k1, &k2, &H, &K, nullptr));
    ExpectNear3({0, 0, 1}, N, 1e-12);
    // On the plane the curvatures are compared exactly. Any direction is then principal, so d1 is
    // only required to be perpendicular to the normal.
    EXPECT_EQ(0.0, k1);
    EXPECT_EQ(0.0, k2);
    EXPECT_NEAR(0.0, d1[0] * N[0] + d1[1] * N[1] + d1[2] * N[2], 1e-12);  // in the tangent plane

    SurfacePtr c = HalfCylinder(false);
    ASSERT_EQ(0, nfCurvat3(kPair, c.get(), uv, 0, nullptr, N, d1, d2, &k1, &k2, &H, &K, nullptr));
    // One curvature 0 (along the axis), the other of magnitude 1/radius.
    EXPECT_NEAR(0.5, std::max(std::fabs(k1), std::fabs(k2)), 1e-9);
    EXPECT_NEAR(0.0, std::min(std::fabs(k1), std::fabs(k2)), 1e-9);
    EXPECT_NEAR(0.0, K, 1e-9);
    // Picks the direction that belongs to the zero curvature, whichever slot it landed in. It must
    // run along z, and the absolute value accepts either sense of the axis.
    const double* dZero = std::fabs(k1) < std::fabs(k2) ? d1 : d2;
    EXPECT_NEAR(1.0, std::fabs(dZero[2]), 1e-9);

    // z = u^2 + uv + v^2 at the origin: L = 2, M = 1, N = 2 with E = G = 1,
    // F = 0, so k = 1 and 3; the normal curvature along u is L / E = 2.
    SurfacePtr q = Quadric();
    const double o[2] = {0.0, 0.0}, du[3] = {1.0, 0.0, 0.0};
    // With direction type 1 the first two numbers of du are the parameter step (1, 0). The
    // principal directions are passed as null to show that they are optional.
    ASSERT_EQ(0, nfCurvat3(kPair, q.get(), o, 1, du, N, nullptr, nullptr, &k1, &k2, &H, &K, &kn));
    EXPECT_NEAR(1.0, k1, 1e-12);
    EXPECT_NEAR(3.0, k2, 1e-12);
    EXPECT_NEAR(2.0, H, 1e-12);
    EXPECT_NEAR(3.0, K, 1e-12);
    EXPECT_NEAR(2.0, kn, 1e-12);
    // Type 4 is the first value past the valid 0 to 3. Two entries result: the inner one names the
    // cause and nfCurvat3 adds its own on top, hence the index ErrorCount() - 2.
    EXPECT_EQ(2, nfCurvat3(kPair, q.get(), o, 4, du, N, nullptr, nullptr, &k1, &k2, &H, &K, &kn));
    EXPECT_EQ("nfCurvat3", TopError().name);
    EXPECT_EQ("Invalid flag", ErrorAt(ErrorCount() - 2).comment);
}

TEST_F(SurfaceDiffTest, CollapsedTangentGivesMinusOneWithoutAnEntry)
{
    // Row v = 0 collapses to one point: Su vanishes there.
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    const double uv[2] = {0.5, 0.0};
    double N[3], k1, k2;
    // A vanished tangent is an expected outcome, not a failure: the caller gets -1 and the stack
    // stays empty. Code that treats each nonzero result as a pushed error would be wrong here.
    EXPECT_EQ(-1, nfCurvat3(kPair, s.get(), uv, 0, nullptr, N, nullptr, nullptr, &k1, &k2, nullptr, nullptr,
                            nullptr));
    EXPECT_EQ(0, ErrorCount());
}

// On a skewed parameterisation of the unit cylinder, S(u, v) = (cos u, sin u,
// u + v), the axis direction is straight (curvature 0) and the circle
// direction has curvature 1 in size; projecting d onto Su and Sv separately
// would mix the two.
TEST(SurfaceCurvatureDirection, SkewedParametersGiveTheCurvatureOfThe3DDirection)
{
    // Here n = (c, s, 0), E = 2, F = G = 1, L = -1 and M = N = 0. The circle direction is Su - Sv,
    // so (du, dv) = (1, -1) gives -1 / (2 - 2 + 1) = -1. Taking the dot products with Su and Sv as
    // the pair would give (1, 0) and -1/2; for the axis they would give (1, 1) and -1/5 instead of
    // 0.
    const double u = 0.3, c = std::cos(u), s = std::sin(u);
    const double Su[3] = {-s, c, 1}, Sv[3] = {0, 0, 1};
    const double Suu[3] = {-c, -s, 0}, Svv[3] = {0, 0, 0}, Suv[3] = {0, 0, 0};
    const struct {
        const char* acName;
        int iType;
        double adDir[3];
        double dKn;
    } azCases[] = {
        {"axis as 3D tangent", 2, {0, 0, 1}, 0.0},
        {"circle as 3D tangent", 2, {-s, c, 0}, 1.0},
        {"axis as parameter pair", 1, {0, 1, 0}, 0.0},
    };
    for (const auto& z : azCases) {
        SCOPED_TRACE(z.acName);
        // The start value -7 matches no expected size, so an output left unwritten fails the
        // comparison.
        double n[3], kn = -7;
        ASSERT_EQ(0, st_CalcNbfCurvatureFromDerivatives(kPair, Su, Sv, Suu, Svv, Suv, z.iType, z.adDir, n, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr, &kn));
        // Only the size is compared, because the circle bends away from n = Su x Sv and its normal
        // curvature comes out as -1.
        EXPECT_NEAR(std::fabs(kn), z.dKn, 1e-12);
    }
}

namespace {

// The same surface twice: bare, and with its polynomial form built.
struct SurfacePair {
    // Must stay without a polynomial form; a call that builds one on it would make both halves
    // take the same route and the comparison would prove nothing.
    SurfacePtr bare;
    SurfacePtr poly;
};

// Takes ownership of s and hands it back as the bare half. The copy is made first and the form
// built on the copy, and the last check confirms that s itself was not touched.
SurfacePair WithAndWithoutForm(SurfacePtr s)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfCpyNURBS(s.get(), &pz));
    SurfacePtr p(pz);
    EXPECT_EQ(0, ac_PrepareNbfPolynomial(p.get()));
    EXPECT_NE(nullptr, p->plsurf);
    EXPECT_EQ(nullptr, s->plsurf);
    return {std::move(s), std::move(p)};
}

} // namespace

TEST_F(SurfaceDiffTest, PolynomialFormAndBasisFunctionsGiveTheSameDerivatives)
{
    for (bool bRational : {false, true}) {
        SCOPED_TRACE(bRational ? "rational" : "non-rational");
        SurfacePair z = WithAndWithoutForm(RandomSurface(21, bRational));
        // The samples include both ends of each range and the inner knots u = 1 and v = 1.25,
        // where the two routes have to choose the same side.
        for (double u : {0.0, 0.5, 1.0, 2.6, 3.0}) {
            for (double v : {1.0, 1.25, 1.5, 2.0}) {
                NF_DIFF_DATA a, b;
                ASSERT_EQ(0, nfSfDiffData(z.bare.get(), u, v, &a));
                ASSERT_EQ(0, nfSfDiffData(z.poly.get(), u, v, &b));
                // Walks the six vectors as 18 numbers in a row, which relies on NF_DIFF_DATA
                // holding nothing but these double triples in this order. Entry k is coordinate k
                // % 3 of vector k / 3: k = 7 is Sv[1].
                const double* pa = &a.S[0];
                const double* pb = &b.S[0];
                for (int k = 0; k < 18; ++k)
                    EXPECT_NEAR(pa[k], pb[k], 1e-9 * (1 + std::fabs(pa[k]))) << u << " " << v << " " << k;
                // The point is the textbook one.
                const V3 r = ReferencePoint(z.bare.get(), std::min(u, 3 - 1e-13), std::min(v, 2 - 1e-13));
                // The reference parameter is held 1e-13 below the range end so that it stays
                // inside the last knot interval; the shift is far below the 1e-9 allowed here.
                ExpectNear3(r, a.S, 1e-9);
            }
        }
    }
}

TEST_F(SurfaceDiffTest, CartesianDerivativesOfARationalSurfaceAgreeWithDifferences)
{
    SurfacePtr s = RandomSurface(5);
    // The point lies well inside one patch, so u - h and u + h do not straddle a knot, where
    // higher derivatives may jump. With h = 1e-5 the truncation error is of order 1e-10 and
    // rounding about 1e-11, both under the tolerances.
    const double h = 1e-5, u = 1.7, v = 1.4;
    NF_DIFF_DATA d, u0, u1, v0, v1;
    ASSERT_EQ(0, nfSfDiffData(s.get(), u, v, &d));
    ASSERT_EQ(0, nfSfDiffData(s.get(), u - h, v, &u0));
    ASSERT_EQ(0, nfSfDiffData(s.get(), u + h, v, &u1));
    ASSERT_EQ(0, nfSfDiffData(s.get(), u, v - h, &v0));
    ASSERT_EQ(0, nfSfDiffData(s.get(), u, v + h, &v1));
    for (int k = 0; k < 3; ++k) {
        // Builds a chain: first derivatives are checked against differences of points, then second
        // derivatives against differences of the first ones. This avoids dividing by h * h, which
        // would magnify rounding much more.
        EXPECT_NEAR((u1.S[k] - u0.S[k]) / (2 * h), d.Su[k], 1e-6);
        EXPECT_NEAR((v1.S[k] - v0.S[k]) / (2 * h), d.Sv[k], 1e-6);
        EXPECT_NEAR((u1.Su[k] - u0.Su[k]) / (2 * h), d.Suu[k], 1e-5);
        EXPECT_NEAR((v1.Sv[k] - v0.Sv[k]) / (2 * h), d.Svv[k], 1e-5);
        EXPECT_NEAR((v1.Su[k] - v0.Su[k]) / (2 * h), d.Suv[k], 1e-5);
    }
}

TEST_F(SurfaceDiffTest, ZeroWeightIsRefusedThroughTheConversion)
{
    // Bilinear with the weight of the corner (0, 0) set to 0 after building.
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    // Clears the four homogeneous numbers of the first control point. At (0, 0) no other control
    // point contributes, so the evaluated weight is exactly 0.
    for (int c = 0; c < 4; ++c)
        s->cpnt[c] = 0.0;
    // The flags are needed for the conversion to treat the surface as rational; without them the
    // weight would not be looked at.
    s->uratflg = s->vratflg = 1;
    NF_DIFF_DATA z;
    EXPECT_EQ(4, nfSfDiffData(s.get(), 0.0, 0.0, &z));
    ASSERT_EQ(2, ErrorCount());
    EXPECT_EQ("st_ConvertQToP", ErrorAt(0).name);
    EXPECT_EQ("zero weight.", ErrorAt(0).comment);
    EXPECT_EQ("nfSfDiff", ErrorAt(1).name);
    EXPECT_EQ("err in st_ConvertQToP()", ErrorAt(1).comment);
    // The outputs are cleared before the evaluation, so a failed call leaves zeros and not the
    // stale content of z.
    for (double x : z.S)
        EXPECT_EQ(0.0, x);
}

TEST_F(SurfaceDiffTest, PatchSearchSnapsTheEndsAndTakesTheLaterPatchOnABorder)
{
    SurfacePair z = WithAndWithoutForm(RandomSurface(2));
    int32_t iu = -1, iv = -1;
    double uu = -1, vv = -1;
    // u knots 0 1 3 (patches [0, 1], [1, 3]); v knots 1 1.25 1.6 2.
    ASSERT_EQ(0, nfGetIsPol(z.poly.get(), 1.0, 1.25, &iu, &iv, &uu, &vv));
    EXPECT_EQ(1, iu);
    EXPECT_EQ(1, iv);
    EXPECT_EQ(0.0, uu);
    EXPECT_EQ(0.0, vv);
    // Both parameters miss their range by 1e-13 and are moved onto it. The upper end has no later
    // patch, so u = 3 stays in patch 1 with local value 1, while v = 1 starts patch 0 with local
    // value 0.
    ASSERT_EQ(0, nfGetIsPol(z.poly.get(), 3.0 + 1e-13, 1.0 - 1e-13, &iu, &iv, &uu, &vv));
    EXPECT_EQ(1, iu);
    EXPECT_EQ(0, iv);
    EXPECT_EQ(1.0, uu);
    EXPECT_EQ(0.0, vv);
    NF_DIFF_DATA a, b;
    ASSERT_EQ(0, nfSfDiffData(z.poly.get(), 3.0 + 1e-13, 1.5, &a));
    ASSERT_EQ(0, nfSfDiffData(z.poly.get(), 3.0, 1.5, &b));
    // Equality is exact because the parameter is replaced by the end itself and not evaluated
    // slightly outside.
    ExpectNear3({b.S[0], b.S[1], b.S[2]}, a.S, 0.0);
    // The basis-function form takes the same parameter as the end too.
    ASSERT_EQ(0, nfSfDiffData(z.bare.get(), 3.0 + 1e-13, 2.0 + 1e-13, &a));
    ASSERT_EQ(0, nfSfDiffData(z.bare.get(), 3.0, 2.0, &b));
    ExpectNear3({b.S[0], b.S[1], b.S[2]}, a.S, 0.0);
    // An overshoot of 1e-9 is already refused, whereas 1e-13 was accepted, so the built-in snap is
    // meant for rounding noise only. Wider repair is left to the surface vector calls.
    EXPECT_EQ(3, nfSfDiffData(z.bare.get(), 3.0 + 1e-9, 1.5, &a));
    // The patch entry with and without the form (patch numbers differ: the
    // form has no patch for the empty knot interval).
    ASSERT_EQ(0, nfSfDiffPatch(z.poly.get(), 1, 2, 0.25, 0.5, a.S, a.Su, a.Sv, a.Suu, a.Svv, a.Suv));
    ASSERT_EQ(0, nfSfDiffPatch(z.bare.get(), 2, 2, 0.25, 0.5, b.S, b.Su, b.Sv, b.Suu, b.Svv, b.Suv));
    const double* pa = &a.S[0];
    const double* pb = &b.S[0];
    for (int k = 0; k < 18; ++k)
        EXPECT_NEAR(pb[k], pa[k], 1e-9 * (1 + std::fabs(pb[k]))) << k;

    // One refused parameter pair with the code and text expected from nfGetIsPol. A NaN is
    // included because it fails each ordered comparison and could slip past a range test written
    // the other way round.
    struct Case {
        const char* name;
        double u, v;
        int code;
        const char* comment;
    };
    const Case aCase[] = {
        {"u far above", 3.0 + 1e-9, 1.5, 9, "given u out of range."},
        {"v far below", 1.0, 1.0 - 1e-9, 10, "given v out of range."},
        {"u NaN", NAN, 1.5, 9, "given u out of range."},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(c.code, nfGetIsPol(z.poly.get(), c.u, c.v, &iu, &iv, &uu, &vv)) << c.name;
        // The entry carries the name nfPLdiff although nfGetIsPol was called directly, so a search
        // of the stack by function name has to allow for that.
        EXPECT_EQ("nfPLdiff", TopError().name);
        EXPECT_EQ(c.comment, TopError().comment) << c.name;
        // Through nfSfDiffData the separate codes 9 and 10 both become 2; the cause remains
        // visible only in the entries below.
        EXPECT_EQ(2, nfSfDiffData(z.poly.get(), c.u, c.v, &a)) << c.name;
    }
    EXPECT_EQ(4, nfGetIsPol(z.bare.get(), 1.0, 1.5, &iu, &iv, &uu, &vv));
    double Q[24];
    // The form has 2 patches in u and 3 in v, so u patch 2 is one past the end and v patch -1 is
    // before the start. The next two calls use valid patches with local values outside 0 to 1.
    EXPECT_EQ(7, nfPLdiffPatch(z.poly.get(), 2, 0, 0.5, 0.5, Q));
    EXPECT_EQ(8, nfPLdiffPatch(z.poly.get(), 0, -1, 0.5, 0.5, Q));
    EXPECT_EQ(9, nfPLdiffPatch(z.poly.get(), 0, 0, 1.01, 0.5, Q));
    EXPECT_EQ(10, nfPLdiffPatch(z.poly.get(), 0, 0, 0.5, -0.01, Q));
    EXPECT_EQ("vv is out of range.", TopError().comment);
}

TEST_F(SurfaceDiffTest, SurfaceVectorsSnapBuildOnlyWhenAskedAndWriteWhatIsRequested)
{
    SurfacePtr s = RandomSurface(9, false);
    const double adPair[2] = {1e-6, 1e-12};
    double P[3], Su[3], Sv[3], R[3], Ru[3], Rv[3];
    // gnc_ never builds the form; gn_ does and leaves it cached.
    ASSERT_EQ(0, gnc_sfvect(adPair, 3, 1, 1e-12, 0.7, 1.3, s.get(), R, Ru, Rv));
    EXPECT_EQ(nullptr, s->plsurf);
    ASSERT_EQ(0, gn_sfvect(adPair, 3, 0.7, 1.3, s.get(), P, Su, Sv));
    EXPECT_NE(nullptr, s->plsurf);
    ExpectNear3({R[0], R[1], R[2]}, P, 1e-12);
    ExpectNear3({Ru[0], Ru[1], Ru[2]}, Su, 1e-11);
    ExpectNear3({Rv[0], Rv[1], Rv[2]}, Sv, 1e-11);

    // Just outside the range: the polynomial evaluation refuses, the snap
    // moves u onto the end and the stack is left as it was.
    ASSERT_EQ(0, gn_sfvect(adPair, 1, 3.0, 1.3, s.get(), R, Ru, nullptr));
    // The overshoot of 1e-8 is within the given snap tolerance of 1e-6. The result must equal the
    // one at u = 3 exactly, and the entry from the refused first attempt must not remain on the
    // stack.
    ASSERT_EQ(0, gn_sfvect2(adPair, 1, 1, 1e-6, 3.0 + 1e-8, 1.3, s.get(), P, Su, nullptr));
    EXPECT_EQ(0, ErrorCount());
    ExpectNear3({R[0], R[1], R[2]}, P, 0.0);
    ExpectNear3({Ru[0], Ru[1], Ru[2]}, Su, 0.0);
    // Without the snap flag a parameter is clamped however far out it lies.
    ASSERT_EQ(0, gnc_sfvect(adPair, 0, 0, 0.0, 5.0, 1.3, s.get(), P, nullptr, nullptr));
    ExpectNear3({R[0], R[1], R[2]}, P, 0.0);

    // Request 0 writes the point only; request 2 Sv only.
    const double kSentinel = -77.0;
    // Tells which of the two tangents a request value may write; the other one has to keep its
    // sentinel.
    struct Case {
        int reqflg;
        bool bSu, bSv;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        for (double* p : {Su, Sv})
            p[0] = p[1] = p[2] = kSentinel;
        ASSERT_EQ(0, gn_sfvect(adPair, c.reqflg, 0.7, 1.3, s.get(), P, Su, Sv));
        EXPECT_EQ(c.bSu, Su[0] != kSentinel) << c.reqflg;
        EXPECT_EQ(c.bSv, Sv[0] != kSentinel) << c.reqflg;
        // The same without a polynomial form.
        SurfacePtr bare = RandomSurface(9, false);
        for (double* p : {Su, Sv})
            p[0] = p[1] = p[2] = kSentinel;
        // A fresh surface is used because s has its form cached by now and would not take the
        // basis-function route.
        ASSERT_EQ(0, gnc_sfvect(adPair, c.reqflg, 1, 1e-12, 0.7, 1.3, bare.get(), P, Su, Sv));
        EXPECT_EQ(c.bSu, Su[0] != kSentinel) << c.reqflg;
        EXPECT_EQ(c.bSv, Sv[0] != kSentinel) << c.reqflg;
    }
    // Empties the stack so that the top entries read below belong to the null surface calls.
    erClear();
    EXPECT_NE(0, gn_sfvect(adPair, 3, 0.7, 1.3, nullptr, P, Su, Sv));
    EXPECT_EQ("gn_sfvect2", TopError().name);
    EXPECT_EQ("nfGtPtVc", TopError().comment);
    EXPECT_NE(0, gnc_sfvect(adPair, 3, 1, 1e-12, 0.7, 1.3, nullptr, P, Su, Sv));
    EXPECT_EQ("gnc_sfvect", TopError().name);
}

namespace {

// Principal curvatures from derivatives taken by differences of the textbook
// point, with the fundamental forms worked out here.
struct ReferenceCurvature {
    double k1, k2, H, K;
};

// Independent of the derivative code under test: it needs nothing but points. The caller must keep
// u and v at least h away from the range ends and from knots, and choose a regular point, since
// the length of Su x Sv is divided by without a check.
ReferenceCurvature CurvatureByDifferences(const NF_SURFACE* s, double u, double v)
{
    // A compromise for second differences: dividing by h * h = 1e-8 turns rounding of 1e-16 into
    // about 1e-8, and truncation is of the same order. A smaller step would make the result worse.
    const double h = 1e-4;
    auto P = [&](double a, double b) { return ReferencePoint(s, a, b); };
    V3 Su, Sv, Suu, Svv, Suv;
    const V3 c = P(u, v);
    for (int k = 0; k < 3; ++k) {
        Su[k] = (P(u + h, v)[k] - P(u - h, v)[k]) / (2 * h);
        Sv[k] = (P(u, v + h)[k] - P(u, v - h)[k]) / (2 * h);
        Suu[k] = (P(u + h, v)[k] - 2 * c[k] + P(u - h, v)[k]) / (h * h);
        Svv[k] = (P(u, v + h)[k] - 2 * c[k] + P(u, v - h)[k]) / (h * h);
        // Four-corner difference: for a height of u v the sum is 4 h h, which gives the mixed
        // derivative 1.
        Suv[k] = (P(u + h, v + h)[k] - P(u + h, v - h)[k] - P(u - h, v + h)[k] + P(u - h, v - h)[k]) / (4 * h * h);
    }
    // The factor order Su x Sv fixes the sign of L, M and N, and so of H and both curvatures;
    // swapping it would exchange and negate k1 and k2.
    const V3 n0 = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2], Su[0] * Sv[1] - Su[1] * Sv[0]};
    const double ln = std::sqrt(n0[0] * n0[0] + n0[1] * n0[1] + n0[2] * n0[2]);
    auto dot = [](const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const V3 n = {n0[0] / ln, n0[1] / ln, n0[2] / ln};
    const double E = dot(Su, Su), F = dot(Su, Sv), G = dot(Sv, Sv);
    const double L = dot(n, Suu), M = dot(n, Suv), N = dot(n, Svv);
    // With the quadric at the origin, E = G = 1, F = 0, L = N = 2 and M = 1 give K = 3, H = 4 / 2
    // = 2 and r = 1, hence the curvatures 1 and 3.
    const double K = (L * N - M * M) / (E * G - F * F);
    const double H = (E * N - 2 * F * M + G * L) / (2 * (E * G - F * F));
    // Where both curvatures are equal, rounding can push H * H - K slightly below zero, and the
    // root would then be NaN.
    const double r = std::sqrt(std::max(0.0, H * H - K));
    return {H - r, H + r, H, K};
}

// Half sphere of radius 3 about the origin: a rational quarter circle in the
// xz plane turned half round the z axis.
SurfacePtr HalfSphere()
{
    // The middle weight of a quarter circle is cos 45 degrees. It puts the arc's midpoint at 3 (1
    // + 2h) / (2 + 2h) = 2.1213 in x and z, at distance 3 from the origin; another weight would
    // give an ellipse or other conic arc.
    const double h = std::sqrt(0.5);
    CurvePtr arc = MakeCurve(3, {{3, 0, 0, 1}, {3, 0, 3, h}, {0, 0, 3, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, M_PI, arc.get(), &pz));
    return SurfacePtr(pz);
}

} // namespace

TEST_F(SurfaceDiffTest, CurvatureOfARandomRationalSurfaceMatchesTheReference)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SurfacePtr s = RandomSurface(seed);
        for (double u : {0.4, 1.7, 2.5}) {
            for (double v : {1.1, 1.45, 1.8}) {
                SCOPED_TRACE(std::to_string(seed) + ": " + std::to_string(u) + ", " + std::to_string(v));
                const ReferenceCurvature r = CurvatureByDifferences(s.get(), u, v);
                const double uv[2] = {u, v};
                double N[3], k1, k2, H, K, dLarge, dSmall;
                ASSERT_EQ(0, nfCurvat2(kPair, s.get(), uv, 0, nullptr, N, &k1, &k2, &H, &K, nullptr));
                // Difference errors grow with the size of the curvatures, so the tolerance is
                // scaled by them. K is widened once more below because it is a product of the two.
                const double tol = 1e-4 * (1 + std::fabs(r.k1) + std::fabs(r.k2));
                EXPECT_NEAR(r.k1, k1, tol);
                EXPECT_NEAR(r.k2, k2, tol);
                EXPECT_NEAR(r.H, H, tol);
                EXPECT_NEAR(r.K, K, tol * (1 + std::fabs(r.K)));
                ASSERT_EQ(0, nfCurvat(s.get(), u, v, &dLarge, &dSmall));
                // Ties the two interfaces together: the larger value is k2 and the smaller k1,
                // compared with sign and not by size.
                EXPECT_NEAR(k2, dLarge, 1e-9 * (1 + std::fabs(k2)));
                EXPECT_NEAR(k1, dSmall, 1e-9 * (1 + std::fabs(k1)));
            }
        }
    }
}

TEST_F(SurfaceDiffTest, SphereSaddleAndSingularPoint)
{
    SurfacePtr s = HalfSphere();
    const double r = 3.0;
    for (double u : {0.2, 0.5}) {
        for (double v : {0.3, 0.7}) {
            const double uv[2] = {u, v};
            double N[3], d1[3], d2[3], k1, k2, H, K;
            ASSERT_EQ(0, nfCurvat3(kPair, s.get(), uv, 0, nullptr, N, d1, d2, &k1, &k2, &H, &K, nullptr));
            NF_DIFF_DATA z;
            ASSERT_EQ(0, nfSfDiffData(s.get(), u, v, &z));
            // The sign follows Su x Sv: negative when it points outwards.
            const double dOut = (N[0] * z.S[0] + N[1] * z.S[1] + N[2] * z.S[2]) / r;
            EXPECT_NEAR(1.0, std::fabs(dOut), 1e-9);
            EXPECT_NEAR(-dOut / r, k1, 1e-7);
            EXPECT_NEAR(-dOut / r, k2, 1e-7);
            EXPECT_NEAR(1 / (r * r), K, 1e-7);
            // Both directions lie in the tangent plane.
            EXPECT_NEAR(0.0, d1[0] * N[0] + d1[1] * N[1] + d1[2] * N[2], 1e-9);
            EXPECT_NEAR(0.0, d2[0] * N[0] + d2[1] * N[1] + d2[2] * N[2], 1e-9);
        }
    }
    // S = (u, v, u v): a saddle; the larger curvature positive, the smaller negative.
    SurfacePtr saddle = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}},
                                    {0, 0, 1, 1}, {0, 0, 1, 1});
    double dLarge = 0, dSmall = 0;
    // At this point E = G = 1.25, F = 0.25 and M = 0.816, so K = -4/9 and the curvatures are about
    // 0.544 and -0.816. They differ in size, so a swap by magnitude instead of sign would show.
    ASSERT_EQ(0, nfCurvat(saddle.get(), 0.5, 0.5, &dLarge, &dSmall));
    EXPECT_GT(dLarge, 0.0);
    EXPECT_LT(dSmall, 0.0);
    // At (0, 0): L = N = 0, M = 1, E = G = 1, F = 0: curvatures +1 and -1.
    ASSERT_EQ(0, nfCurvat(saddle.get(), 0.0, 0.0, &dLarge, &dSmall));
    EXPECT_NEAR(1.0, dLarge, 1e-12);
    EXPECT_NEAR(-1.0, dSmall, 1e-12);

    // A collapsed row: Su vanishes at v = 0.
    SurfacePtr apex = MakeSurface(2, 2, 2, 2, {{0, 0, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                                  {0, 0, 1, 1});
    // The value 5 makes the zeros expected after the failure proof that the call clears both
    // outputs.
    dLarge = dSmall = 5;
    // Unlike nfCurvat3, which returns -1 silently, this call reports the same kind of point as
    // code 3 with an entry.
    EXPECT_EQ(3, nfCurvat(apex.get(), 0.5, 0.0, &dLarge, &dSmall));
    EXPECT_EQ("sigular point on surface.", TopError().comment);
    EXPECT_EQ(0.0, dLarge);
    EXPECT_EQ(0.0, dSmall);
    EXPECT_EQ(1, nfCurvat(nullptr, 0, 0, &dLarge, &dSmall));
    // The range ends at u = 1, so this fails in the derivatives with code 2 and never reaches the
    // singular-point test.
    EXPECT_EQ(2, nfCurvat(apex.get(), 2.0, 0.0, &dLarge, &dSmall));
    erClear();
    const int32_t aiPatch[2] = {0, 0};
    const double adLocal[2] = {0.5, 0.0};
    double N[3], k1, k2;
    // The single patch covers the whole range, so these local values are the parameters of the
    // collapsed row. Through the patch call the outcome is again -1 with an empty stack.
    EXPECT_EQ(-1, nfPatchCurvat(kPair, apex.get(), aiPatch, adLocal, 0, nullptr, N, &k1, &k2, nullptr, nullptr,
                                nullptr));
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(SurfaceDiffTest, PatchCurvatureEqualsTheParameterCurvature)
{
    SurfacePtr s = RandomSurface(17);
    const double uv[2] = {1.5, 1.8};
    const double du[3] = {0.3, -0.2, 0.0};
    double N[3], k1, k2, H, K, kn;
    // Runs on the const surface and must leave it without a form, which is asserted before the
    // patch call builds one.
    ASSERT_EQ(0, nfCurvat2(kPair, s.get(), uv, 1, du, N, &k1, &k2, &H, &K, &kn));
    // The polynomial form has no patch for the empty knot interval: u patch 1
    // is [1, 3], v patch 2 is [1.6, 2].
    const int32_t aiPatch[2] = {1, 2};
    // Local 0.25 of [1, 3] is u = 1.5 and local 0.5 of [1.6, 2] is v = 1.8, the same point as uv.
    const double adLocal[2] = {0.25, 0.5};
    double N2[3], p1, p2, pH, pK, pkn;
    ASSERT_EQ(nullptr, s->plsurf);
    ASSERT_EQ(0, nfPatchCurvat(kPair, s.get(), aiPatch, adLocal, 1, du, N2, &p1, &p2, &pH, &pK, &pkn));
    EXPECT_NE(nullptr, s->plsurf);
    ExpectNear3({N[0], N[1], N[2]}, N2, 1e-10);
    EXPECT_NEAR(k1, p1, 1e-9);
    EXPECT_NEAR(k2, p2, 1e-9);
    // The check that matters for scaling: the normal and the principal curvatures do not change
    // when u or v is stretched, but kn for a parameter pair does. Derivatives left in local units,
    // with patch widths 2 and 0.4, would fail here alone.
    EXPECT_NEAR(kn, pkn, 1e-9);
    // The same invalid type 4 gives 21 here and 2 from nfCurvat3, so callers cannot share one
    // table of codes.
    EXPECT_EQ(21, nfPatchCurvat(kPair, s.get(), aiPatch, adLocal, 4, du, N2, &p1, &p2, &pH, &pK, &pkn));
    const int32_t aiBad[2] = {2, 0};
    EXPECT_EQ(11, nfPatchCurvat(kPair, s.get(), aiBad, adLocal, 0, nullptr, N2, &p1, &p2, &pH, &pK, nullptr));
    EXPECT_EQ("nfPatchCurvat", TopError().name);
    EXPECT_EQ("nfSfDiffPatch", TopError().comment);
}
