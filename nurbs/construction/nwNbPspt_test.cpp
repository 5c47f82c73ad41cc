/*
 * Builds curves through given points with nwNbPspt and nwNbPspN and checks them by evaluation.
 * Chords works out the parameter of each point from the point distances, At evaluates the curve
 * there with nwCvDiff, and ExpectThrough joins the two, so the builder's own parameters are not
 * taken on trust. The end conditions are read from the first and second derivatives at 0 and 1,
 * and a few cases compare knots or control points with values worked out by hand. The last test
 * reads the error stack as well, which is shared state, so it is cleared before each failing call
 * and at the end.
 */
#include "nurbs/construction/nwNbPspt.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "vecmath/hx_vec3_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace evaltest;

namespace {

// Position, first and second derivative at one parameter; At zeroes all three before the call, so
// a failed evaluation does not leave random numbers in the comparisons.
struct Eval {
    double P[3], D1[3], D2[3];
};

Eval At(const NW_CURVE* pz, double t)
{
    Eval e{};
    // A failed evaluation is recorded without ending the test, since the fatal ASSERT macros can't
    // be used in a function that returns a value.
    EXPECT_EQ(0, nwCvDiff(&kTol, 2, t, pz, e.P, e.D1, e.D2));
    return e;
}

using hx::Len;

// Chord-length parameters, computed here independently of the builder.
std::vector<double> Chords(const std::vector<double>& vdP)
{
    // Points lie flat as x, y, z. They must not all coincide, because the sums are divided by the
    // total length.
    const size_t n = vdP.size() / 3;
    std::vector<double> vdT(n, 0.0);
    for (size_t i = 1; i < n; ++i)
        vdT[i] = vdT[i - 1] + std::hypot(vdP[3 * i] - vdP[3 * i - 3], vdP[3 * i + 1] - vdP[3 * i - 2],
                                         vdP[3 * i + 2] - vdP[3 * i - 1]);
    // The divisor is the last sum, which stays unchanged until the loop reaches it and turns it
    // into exactly 1. For (0,0,0), (1,1,0), (2,0,0) the sums 0, 1.414, 2.828 become 0, 0.5, 1.
    for (double& t : vdT)
        t /= vdT.back();
    return vdT;
}

void ExpectThrough(const NW_CURVE* pz, const std::vector<double>& vdP, const std::vector<double>& vdT,
                   const char* acWhat)
{
    for (size_t i = 0; i < vdT.size(); ++i)
        ExpectNear3({vdP[3 * i], vdP[3 * i + 1], vdP[3 * i + 2]}, At(pz, vdT[i]).P, 1e-9, acWhat);
}

std::vector<double> RandomPoints(unsigned uSeed, int n)
{
    // A fixed seed repeats the same row on each run with one library. In x the points stand at i
    // plus or minus 0.3, so neighbours are at least 0.4 apart and no chord has length 0.
    std::mt19937 g(uSeed);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.insert(v.end(), {i + 0.3 * d(g), d(g), 0.5 * d(g)});
    return v;
}

} // namespace

// The hand-worked natural cubic through three points: five control points,
// knots 0 0 0 0 .5 1 1 1 1, the points at 0, .5, 1, no bending at the ends.
TEST(NwNbPspt, NaturalCubicThroughThreePoints)
{
    // Both chords have length sqrt(2), which puts the middle point, and with it the one interior
    // knot, at 0.5.
    const std::vector<double> vdP = {0, 0, 0, 1, 1, 0, 2, 0, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwNbPspt(&kTol, 0, 4, 3, vdP.data(), nullptr, &pz));
    CurvePtr c(pz);
    ASSERT_EQ(5, pz->ncpnt);
    const double adKnot[] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(adKnot[i], pz->knot[i]) << i;
    ExpectThrough(pz, vdP, {0, 0.5, 1}, "point");
    for (double t : {0.0, 1.0})
        ExpectNear3({0, 0, 0}, At(pz, t).D2, 1e-9, "second derivative");
    // Control points take four values each, with the weight at offset 3.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(1.0, pz->cpnt[4 * i + 3], 1e-12);
}

// Every order and end condition on random rows: the curve passes through
// each point at its chord-length parameter (points left off the knots
// included) and meets its end condition.
TEST(NwNbPspt, RandomRowsMeetPointsAndEndConditions)
{
    const double adVec[6] = {1, 2, 0, 0, -1, 1};
    for (int k = 4; k <= 8; ++k) {
        for (int iType = 0; iType <= 3; ++iType) {
            const int n = 11;
            // The seed differs for each pair of order and type (40 to 43 for order 4, 50 to 53 for
            // order 5), so each case gets its own row.
            std::vector<double> vdP = RandomPoints(static_cast<unsigned>(10 * k + iType), n);
            // The closed condition equates derivatives only; the curve itself closes because the
            // last point is made equal to the first.
            if (iType == 1)
                for (int c = 0; c < 3; ++c)
                    vdP[3 * (n - 1) + c] = vdP[c];
            const std::string name = "order " + std::to_string(k) + " type " + std::to_string(iType);
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, nwNbPspt(&kTol, iType, k, n, vdP.data(), adVec, &pz)) << name;
            CurvePtr c(pz);
            ASSERT_EQ(n + 2, pz->ncpnt) << name;
            const std::vector<double> vdT = Chords(vdP);
            ExpectThrough(pz, vdP, vdT, name.c_str());
            const Eval a = At(pz, 0.0), b = At(pz, 1.0);
            // The total length is summed again here because Chords divides it out, and the end
            // derivatives of types 2 and 3 scale with it.
            double L = 0;
            for (int i = 1; i < n; ++i)
                L += std::hypot(vdP[3 * i] - vdP[3 * i - 3], vdP[3 * i + 1] - vdP[3 * i - 2], vdP[3 * i + 2] - vdP[3 * i - 1]);
            switch (iType) {
            case 0:
                ExpectNear3({0, 0, 0}, a.D2, 1e-7, name.c_str());
                ExpectNear3({0, 0, 0}, b.D2, 1e-7, name.c_str());
                break;
            case 1:
                // The start's derivatives serve as the expected values for the end, as their size
                // is not known beforehand.
                ExpectNear3({a.D1[0], a.D1[1], a.D1[2]}, b.D1, 1e-7, name.c_str());
                ExpectNear3({a.D2[0], a.D2[1], a.D2[2]}, b.D2, 1e-6, name.c_str());
                break;
            case 3: {
                // Only the direction of an end vector counts here: (1, 2, 0) has length sqrt(5),
                // so the start derivative must be L / sqrt(5) times it.
                const double l0 = Len(adVec), l1 = Len(adVec + 3);
                ExpectNear3({L * adVec[0] / l0, L * adVec[1] / l0, L * adVec[2] / l0}, a.D1, 1e-7, name.c_str());
                ExpectNear3({L * adVec[3] / l1, L * adVec[4] / l1, L * adVec[5] / l1}, b.D1, 1e-7, name.c_str());
                break;
            }
            default:
                // Type 2 on random points is checked for the length of the end derivatives; their
                // direction is checked on a true circle in CircularEndTangents.
                EXPECT_NEAR(L, Len(a.D1), 1e-7) << name;
                EXPECT_NEAR(L, Len(b.D1), 1e-7) << name;
            }
        }
    }
}

// Points on a circle with circular end tangents: the end derivatives are
// the circle's tangents (counter-clockwise here) of length L.
TEST(NwNbPspt, CircularEndTangents)
{
    std::vector<double> vdP;
    for (int i = 0; i < 6; ++i)
        vdP.insert(vdP.end(), {2 * std::cos(0.4 * i), 2 * std::sin(0.4 * i), 1});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwNbPspt(&kTol, 2, 4, 6, vdP.data(), nullptr, &pz));
    CurvePtr c(pz);
    // Neighbouring points are 0.4 radians apart on radius 2, so each chord is 2 * 2 * sin(0.2) and
    // the five add up to about 3.973.
    const double L = 5 * 4 * std::sin(0.2);
    ExpectNear3({0, L, 0}, At(pz, 0).D1, 1e-9, "start");
    // The last point lies at angle 5 * 0.4 = 2.0, where the counter-clockwise unit tangent is
    // (-sin 2, cos 2, 0).
    ExpectNear3({-L * std::sin(2.0), L * std::cos(2.0), 0}, At(pz, 1).D1, 1e-9, "end");
}

// Two points with end vectors at order 4: the Bezier legs are a third of
// the vectors as given.
TEST(NwNbPspt, TwoPointsGiveTheBezierOfTheEndVectors)
{
    const double adP[6] = {0, 0, 0, 3, 0, 0}, adV[6] = {0, 3, 0, 0, -6, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwNbPspt(&kTol, 3, 4, 2, adP, adV, &pz));
    CurvePtr c(pz);
    ASSERT_EQ(4, pz->ncpnt);
    EXPECT_EQ(0, pz->ratflg);
    // A cubic Bezier starts with derivative 3 (P1 - P0), so P1 = (0,0,0) + (0,3,0) / 3 = (0,1,0),
    // and at the end P2 = (3,0,0) - (0,-6,0) / 3 = (3,2,0).
    const double adExpected[4][3] = {{0, 0, 0}, {0, 1, 0}, {3, 2, 0}, {3, 0, 0}};
    for (int i = 0; i < 4; ++i)
        ExpectNear3({adExpected[i][0], adExpected[i][1], adExpected[i][2]}, pz->cpnt + 4 * i, 1e-15);
    ExpectNear3({0, 3, 0}, At(pz, 0).D1, 1e-12);
    ExpectNear3({0, -6, 0}, At(pz, 1).D1, 1e-12);
}

// Without end conditions: the skipped point of order 3 with four points,
// a single Bezier segment when n equals the order, uniform polylines.
TEST(NwNbPspN, KnotsAndPointsWithoutEndConditions)
{
    const std::vector<double> vd4 = {0, 0, 0, 1, 2, 0, 3, 2, 1, 4, 0, 0};
    // The chords are sqrt(5), sqrt(5) and sqrt(6), giving parameters of about 0, 0.323, 0.646 and
    // 1. Order 3 with four control points has room for one interior knot, and 0.323 is the one
    // expected.
    const std::vector<double> vdT4 = Chords(vd4);
    struct Case {
        const char* name;
        int k;
        std::vector<double> vdP;
        // An empty list leaves the knots unchecked; such a case is tested by its points alone.
        std::vector<double> vdKnot;
    } const aCase[] = {
        {"order 3, four points", 3, vd4, {0, 0, 0, vdT4[1], 1, 1, 1}},
        {"single Bezier segment", 4, vd4, {0, 0, 0, 0, 1, 1, 1, 1}},
        {"polyline", 2, vd4, {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}},
        {"order 5, seven points", 5, RandomPoints(3, 7), {}},
    };
    for (const Case& c : aCase) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwNbPspN(&kTol, c.k, static_cast<int32_t>(c.vdP.size() / 3), c.vdP.data(), &pz)) << c.name;
        CurvePtr curve(pz);
        for (size_t i = 0; i < c.vdKnot.size(); ++i)
            EXPECT_DOUBLE_EQ(c.vdKnot[i], pz->knot[i]) << c.name << " knot " << i;
        std::vector<double> vdT = Chords(c.vdP);
        // The polyline places its points at i / (n - 1), not at chord-length parameters.
        if (c.k == 2)
            vdT = {0, 1.0 / 3, 2.0 / 3, 1};
        ExpectThrough(pz, c.vdP, vdT, c.name);
    }
}

TEST(NwNbPspt, FailuresAndTheirOrder)
{
    // The first three points are collinear and the fourth is not, so it is the circle at the start
    // that fails, with code 23.
    const std::vector<double> vdLine = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 1, 0};
    const std::vector<double> vd4 = {0, 0, 0, 1, 2, 0, 3, 2, 1, 4, 0, 0};
    const std::vector<double> vdSame = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Several rows break more than one rule, and the expected code shows which check comes first.
    // Type 5 at order 3 must give 1 although that order has no use for an end condition.
    struct Case {
        const char* name;
        int iType, k, n;
        const double* adP;
        int iCode;
        const char* acComment;
    } const aCase[] = {
        {"type 5 before the order", 5, 3, 4, vd4.data(), 1, "illegal end condition type ( id )"},
        {"negative type read unsigned", -1, 4, 4, vd4.data(), 1, "illegal end condition type ( id )"},
        {"type 3 without vectors", 3, 4, 4, vd4.data(), 2, "end condition vector NULL ( id,vt )"},
        {"order 5 with four points", 0, 5, 4, vd4.data(), 8, "illegal order or number of CPNT"},
        {"collinear start for circles", 2, 4, 4, vdLine.data(), 23, "err in nwnwCir3pt()"},
        {"order 3 with too few points", 0, 3, 2, vd4.data(), 3, "err in nwNbPspN()"},
        {"all points coincide", 0, 4, 3, vdSame.data(), 35, "all points coincide"},
    };
    for (const Case& c : aCase) {
        // Cleared for each row so that the top entry read below comes from this call.
        erClear();
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(c.iCode, nwNbPspt(&kTol, c.iType, c.k, c.n, c.adP, nullptr, &pz)) << c.name;
        EXPECT_EQ(nullptr, pz) << c.name;
        EXPECT_EQ(c.acComment, TopError().comment) << c.name;
    }
    // A non-null output must be refused and left as it was. The address of a function is no curve,
    // so it may be compared but not read or freed.
    NW_CURVE* pzHeld = reinterpret_cast<NW_CURVE*>(&erClear);
    NW_CURVE* pz = pzHeld;
    EXPECT_EQ(1, nwNbPspN(&kTol, 3, 4, vd4.data(), &pz));
    EXPECT_EQ(1, CrtPyl(&kTol, 4, vd4.data(), &pz));
    EXPECT_EQ(pzHeld, pz);
    erClear();
}
