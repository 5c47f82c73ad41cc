/*
 * Checks the matrix class through its public operations and then the LU functions directly. Small
 * helpers map a point through a matrix and compare matrices element by element, either exactly or
 * within a tolerance. Exact comparison is used where the arithmetic does not round or the matrix
 * must stay untouched, and a tolerance where trigonometry or inversion brings rounding. One affine
 * sample matrix with a translation serves several tests as the starting value.
 */
#include "mox_utility/misc/KxuMatrix44.h"

#include "mox_utility/misc/KxuLuDecompose.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

const double kPi = 3.14159265358979323846;

// p x M for a point (w = 1).
void Apply(const KxuMatrix44& m, const double p[3], double out[3])
{
    // Leaves out the division by w, which is right only for matrices whose column 3 is 0, 0, 0, 1.
    for (int j = 0; j < 3; ++j)
        out[j] = p[0] * m(0, j) + p[1] * m(1, j) + p[2] * m(2, j) + m(3, j);
}

// The tolerance is absolute and applies to each element on its own.
void ExpectNear(const KxuMatrix44& a, const KxuMatrix44& b, double dTol)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(a(i, j), b(i, j), dTol) << "element (" << i << ", " << j << ")";
}

// Compares values rather than bits: 0.0 equals -0.0, and a NaN would fail even against itself.
void ExpectExact(const KxuMatrix44& a, const KxuMatrix44& b)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(a(i, j), b(i, j)) << "element (" << i << ", " << j << ")";
}

// A general affine matrix with a translation.
KxuMatrix44 Sample()
{
    // The elements are exact in binary, so multiplying by 1 or 2 gives no rounding and the exact
    // checks can hold.
    const double ad[16] = {2, 1, 0, 0, -1, 3, 0.5, 0, 0.25, 0, 4, 0, 7, -2, 5, 1};
    return KxuMatrix44(ad);
}

} // namespace

TEST(KxuMatrix44, ConstructionAndAccess)
{
    KxuMatrix44 z;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(z(i, j), 0.0);
    KxuMatrix44 zId = KxuMatrix44::Identity();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(zId(i, j), i == j ? 1.0 : 0.0);

    double ad[16];
    // Distinct values expose a swapped index: (2, 3) must read element 11, while column-major
    // order would read element 14 and give 14.5.
    for (int i = 0; i < 16; ++i)
        ad[i] = i + 0.5;
    KxuMatrix44 m(ad);
    EXPECT_EQ(m(2, 3), 11.5); // row-major: index 4 r + c
    double adOut[16] = {};
    m.CopyTo(adOut);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(adOut[i], ad[i]);
    // Pins the tolerance, since the singular and tiny-divisor cases in these tests are chosen
    // around it.
    EXPECT_EQ(KxuMatrix44::GetTolerance(), 1e-15);
}

TEST(KxuMatrix44, ProductsWithIdentityAndTranspose)
{
    KxuMatrix44 m = Sample();
    ExpectExact(KxuMatrix44::Identity() * m, m);
    ExpectExact(m * KxuMatrix44::Identity(), m);
    KxuMatrix44 t = m;
    t.Transpose();
    EXPECT_EQ(t(0, 1), m(1, 0));
    EXPECT_EQ(t(3, 0), m(0, 3));
    t.Transpose();
    ExpectExact(t, m);

    // A worked-out product: rows times columns.
    const double adA[16] = {1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 0, 0, 1};
    const double adB[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    KxuMatrix44 zAB = KxuMatrix44(adA) * KxuMatrix44(adB);
    // Row 0 is 1 * (0, 1, 0, 0) + 2 * (1, 0, 0, 0) = (2, 1, 0, 0), and row 3 is 3 * (0, 1, 0, 0) +
    // (0, 0, 0, 1) = (0, 3, 0, 1). The reversed product would start with (0, 1, 0, 0), so the
    // operand order is tested too.
    const double adExp[16] = {2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 3, 0, 1};
    ExpectExact(zAB, KxuMatrix44(adExp));
    KxuMatrix44 zInPlace(adA);
    zInPlace *= KxuMatrix44(adB);
    ExpectExact(zInPlace, zAB);
}

TEST(KxuMatrix44, InverseAndDivision)
{
    KxuMatrix44 m = Sample();
    KxuMatrix44 zInv = m;
    ASSERT_TRUE(zInv.Invert());
    // The inverse is checked from both sides, as rounding may differ between them.
    ExpectNear(m * zInv, KxuMatrix44::Identity(), 1e-14);
    ExpectNear(zInv * m, KxuMatrix44::Identity(), 1e-14);
    ExpectNear(m / m, KxuMatrix44::Identity(), 1e-14);
    KxuMatrix44 zDiv = m;
    zDiv /= m;
    ExpectNear(zDiv, KxuMatrix44::Identity(), 1e-14);

    // A row of zeros: singular.
    const double adZeroRow[16] = {2, 1, 0, 0, 0, 0, 0, 0, 0.25, 0, 4, 0, 7, -2, 5, 1};
    KxuMatrix44 zSingular(adZeroRow);
    KxuMatrix44 zCopy = zSingular;
    // The zero row is turned down by the row scan, before any elimination.
    EXPECT_FALSE(zSingular.Invert());
    ExpectExact(zSingular, zCopy);
    // A plain try block is used because the message is checked as well as the type.
    try {
        (void)(m / zSingular);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot inverse matrix");
    }
    KxuMatrix44 zKeep = m;
    // The exception must come before the assignment, so the left operand keeps its value.
    EXPECT_THROW(zKeep /= zSingular, std::runtime_error);
    ExpectExact(zKeep, m);
}

TEST(KxuMatrix44, ScalarForms)
{
    KxuMatrix44 m = Sample();
    KxuMatrix44 s = m * 2.0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(s(i, j), 2.0 * m(i, j));
        EXPECT_EQ(s(i, 3), m(i, 3)); // column 3 untouched
    }
    ExpectExact(2.0 * m, s);
    // Halving undoes doubling without rounding, so exact equality can be asked for.
    ExpectExact(s / 2.0, m);
    ExpectExact(m / 1e-16, m); // below the tolerance: unchanged
    KxuMatrix44 zInPlace = m;
    // A zero divisor takes the same early return as a tiny one, so no infinity gets in.
    zInPlace /= 0.0;
    ExpectExact(zInPlace, m);

    // inverse(m * x): times m * x gives the identity.
    KxuMatrix44 zInvScaled = 3.0 / m;
    ExpectNear((m * 3.0) * zInvScaled, KxuMatrix44::Identity(), 1e-14);
    // A zero matrix stays zero after scaling and has no inverse.
    EXPECT_THROW((void)(2.0 / KxuMatrix44()), std::runtime_error);

    KxuMatrix44 n = m;
    n.Scale(2, 3, 4);
    // Row 3 of the sample is (7, -2, 5), so the factors 2, 3 and 4 give 14, -6 and 20.
    EXPECT_EQ(n(3, 0), 14.0);
    EXPECT_EQ(n(3, 1), -6.0);
    EXPECT_EQ(n(3, 2), 20.0);
}

TEST(KxuMatrix44, TranslateMovesPoints)
{
    KxuMatrix44 m = KxuMatrix44::Identity();
    m.RotateZ(kPi / 2);
    const double t[3] = {1, 2, 3};
    m.Translate(t);
    const double p[3] = {1, 0, 0};
    double q[3];
    // The point turns to (0, 1, 0) and then moves to (1, 3, 3); translating first would end at
    // (-2, 2, 3).
    Apply(m, p, q);
    // Rotation first, then the translation (M := M x T).
    EXPECT_NEAR(q[0], 1.0, 1e-15);
    EXPECT_NEAR(q[1], 3.0, 1e-15);
    EXPECT_NEAR(q[2], 3.0, 1e-15);
}

TEST(KxuMatrix44, RotationsAboutAxes)
{
    KxuMatrix44 m = KxuMatrix44::Identity();
    m.RotateZ(kPi / 2);
    const double p[3] = {1, 0, 0};
    double q[3];
    Apply(m, p, q);
    EXPECT_NEAR(q[0], 0.0, 1e-15);
    EXPECT_NEAR(q[1], 1.0, 1e-15);
    EXPECT_NEAR(q[2], 0.0, 1e-15);

    // Each case turns the axis that follows the rotation axis in cyclic order, which fixes the
    // sign of all three rotations.
    struct Case {
        int iAxis;
        double ad[3]; // image of the next axis under +90 degrees
    };
    // X: y -> z, Y: z -> x, Z: x -> y.
    const Case acCase[] = {{0, {0, 0, 1}}, {1, {1, 0, 0}}, {2, {0, 1, 0}}};
    for (const Case& c : acCase) {
        KxuMatrix44 r = KxuMatrix44::Identity();
        // Built from an exact cosine 0 and sine 1, to compare with the form that takes an angle.
        KxuMatrix44 rCs = KxuMatrix44::Identity();
        double adAxis[3] = {0, 0, 0};
        adAxis[c.iAxis] = 1;
        double adNext[3] = {0, 0, 0};
        // The remainder wraps around, so the axis after Z is X.
        adNext[(c.iAxis + 1) % 3] = 1;
        if (c.iAxis == 0) {
            r.RotateX(kPi / 2);
            rCs.RotateX(0.0, 1.0);
        } else if (c.iAxis == 1) {
            r.RotateY(kPi / 2);
            rCs.RotateY(0.0, 1.0);
        } else {
            r.RotateZ(kPi / 2);
            rCs.RotateZ(0.0, 1.0);
        }
        Apply(r, adNext, q);
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(q[j], c.ad[j], 1e-15) << "axis " << c.iAxis;
        ExpectNear(r, rCs, 1e-15);

        // The general axis form agrees with the named one.
        KxuMatrix44 g = KxuMatrix44::Identity();
        // The Z case skips the turn into the XZ plane and the X and Y cases use it, so both paths
        // of Rotate run.
        g.Rotate(adAxis, 0.7);
        KxuMatrix44 n = KxuMatrix44::Identity();
        if (c.iAxis == 0)
            n.RotateX(0.7);
        else if (c.iAxis == 1)
            n.RotateY(0.7);
        else
            n.RotateZ(0.7);
        ExpectNear(g, n, 1e-14);
    }
}

TEST(KxuMatrix44, RotationAboutGeneralAxis)
{
    // This axis has length 3, no zero component and a negative z, so it needs both alignment turns
    // and shows that the length is divided out.
    const double adAxis[3] = {1, 2, -2};
    KxuMatrix44 m = KxuMatrix44::Identity();
    m.Rotate(adAxis, 1.1);
    // The axis stays fixed, lengths are kept, and the matrix is orthogonal.
    double q[3];
    Apply(m, adAxis, q);
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(q[j], adAxis[j], 1e-14);
    // For a rotation the transpose is the inverse, so the product must be the identity.
    KxuMatrix44 t = m;
    t.Transpose();
    ExpectNear(m * t, KxuMatrix44::Identity(), 1e-14);
    // Two half turns make the whole one.
    KxuMatrix44 h = KxuMatrix44::Identity();
    // Turns about one axis add up: 0.55 + 0.55 = 1.1.
    h.Rotate(adAxis, 0.55);
    h.Rotate(adAxis, 0.55);
    ExpectNear(h, m, 1e-14);

    // A zero axis leaves the matrix alone instead of filling it with NaN.
    const double adZero[3] = {0, 0, 0};
    KxuMatrix44 s = Sample();
    s.Rotate(adZero, 0.3);
    ExpectExact(s, Sample());
}

TEST(KxuMatrix44, RotationFromDirectionToDirection)
{
    // Neither vector has unit length and the two lengths differ, so a missing normalisation would
    // show up.
    const double u[3] = {2, 0, 0};
    const double v[3] = {0, 3, 3};
    KxuMatrix44 m = KxuMatrix44::Identity();
    m.RotateFromTo(u, v);
    const double p[3] = {1, 0, 0};
    double q[3];
    // The unit x vector must land on v scaled to length 1, (0, sqrt(0.5), sqrt(0.5)).
    Apply(m, p, q);
    EXPECT_NEAR(q[0], 0.0, 1e-14);
    EXPECT_NEAR(q[1], std::sqrt(0.5), 1e-14);
    EXPECT_NEAR(q[2], std::sqrt(0.5), 1e-14);

    // Opposite to u: the cross product vanishes just as for equal directions, and the matrix must
    // stay as it was.
    const double adPar[3] = {-4, 0, 0};
    KxuMatrix44 s = Sample();
    s.RotateFromTo(u, adPar);
    ExpectExact(s, Sample());
    s.RotateFromTo(u, u);
    ExpectExact(s, Sample());
}

TEST(KxuMatrix44, Validity)
{
    EXPECT_TRUE(KxuMatrix44().IsValid());
    EXPECT_TRUE(Sample().IsValid());
    // Both infinities, subnormals of both signs and NaN, each tried alone in an otherwise zero
    // matrix.
    const double adBad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            DBL_MIN / 4, -DBL_MIN / 2, std::numeric_limits<double>::quiet_NaN()};
    for (double d : adBad) {
        double ad[16] = {};
        ad[9] = d;
        EXPECT_FALSE(KxuMatrix44(ad).IsValid()) << d;
    }
    double ad[16] = {};
    // DBL_MIN is the smallest normal value, so it is the first magnitude above zero that passes.
    ad[3] = DBL_MIN;
    EXPECT_TRUE(KxuMatrix44(ad).IsValid());
}

TEST(LuDecompose, FactorsAndDeterminant)
{
    // Worked by hand: pivoting picks row 1 first (scaled 4/4 against 1/2).
    double adA[9] = {1, 2, 0, 4, 1, 0, 0, 0, 2};
    int32_t aiPerm[3] = {};
    double dDet = 0;
    ASSERT_EQ(LuDecompose(1e-15, 3, adA, aiPerm, &dDet), 0);
    // The permutation lists stored rows by position: row 1 was used first, then row 0, and the
    // array itself was not reordered.
    EXPECT_EQ(aiPerm[0], 1);
    EXPECT_EQ(aiPerm[1], 0);
    EXPECT_EQ(aiPerm[2], 2);
    // From the factors: one exchange gives the minus sign, and the pivots are 4, 1.75 and 2.
    EXPECT_DOUBLE_EQ(dDet, -14.0); // det = 2 * (1 - 8)
    // The factor is 1 / 4, and the next element becomes 2 - 0.25 * 1 = 1.75.
    EXPECT_DOUBLE_EQ(adA[0 * 3 + 0], 0.25); // L factor stored in row 0
    EXPECT_DOUBLE_EQ(adA[0 * 3 + 1], 1.75);

    // Fails in the row scan, while the next matrix passes it and fails later.
    double adZero[4] = {1, 2, 0, 0};
    int32_t aiP2[2];
    EXPECT_EQ(LuDecompose(1e-15, 2, adZero, aiP2, &dDet), 1);
    // Both rows scale to 1/2, so row 0 stays first; elimination leaves 4 - 2 * 2 = 0 as the second
    // pivot.
    double adDep[4] = {1, 2, 2, 4};
    EXPECT_EQ(LuDecompose(1e-15, 2, adDep, aiP2, &dDet), 1);
    EXPECT_EQ(LuDecompose(1e-15, -1, adDep, aiP2, &dDet), 1);
}

TEST(LuDecompose, InvertInPlaceAndSingular)
{
    double ad[9] = {4, 7, 2, 3, 6, 1, 2, 5, 3};
    const double adOrig[9] = {4, 7, 2, 3, 6, 1, 2, 5, 3};
    // Source and destination are the same array, so the check below needs the separate copy of the
    // input.
    ASSERT_EQ(InvertMatrix(1e-15, 3, ad, ad), 0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double d = 0;
            for (int k = 0; k < 3; ++k)
                d += adOrig[i * 3 + k] * ad[k * 3 + j];
            EXPECT_NEAR(d, i == j ? 1.0 : 0.0, 1e-14);
        }
    }
    double adSing[4] = {1, 2, 2, 4};
    double adOut[4] = {9, 9, 9, 9};
    // Singular is code 2 here, unlike the 1 that LuDecompose returns for the same matrix.
    EXPECT_EQ(InvertMatrix(1e-15, 2, adSing, adOut), 2);
    // A determinant below the tolerance counts as singular.
    double adSmall[4] = {1e-8, 0, 0, 1e-8};
    EXPECT_EQ(InvertMatrix(1e-15, 2, adSmall, adOut), 2);
}
