/*
 * Tests evaluation, degree choice and curvature of the height polynomials. Evaluation is compared
 * with sums written out by hand, the degree choice with clouds sampled from a known quadratic or a
 * flat patch, and each curvature function with second differences of the evaluator. The later
 * tests therefore lean on the first: if evaluation is wrong, their failures say little about the
 * code they target.
 */
#include "vuq_mosaic/Dravok/height/fs_HeightPoly.h"

#include "vuq_mosaic/Dravok/height/fs_HeightFit.h"
#include "vuq_mosaic/Dravok/linalg/LapackReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Parallel xyz triples: point i and its normal both start at index 3 * i.
struct Cloud {
    std::vector<double> pts, nrm;
};

// n points of z = f(x, y) with the polynomial's own normals, optionally
// flipped; the quadratic z = 0.3 x^2 - 0.2 xy + 0.5 y^2 + x (type 2).
Cloud Paraboloid(int n, double dFlip)
{
    // In the order x^2, xy, y^2, x, y, 1, so the slope along x is 0.6 x - 0.2 y + 1.
    const double c[6] = {0.3, -0.2, 0.5, 1.0, 0.0, 0.0};
    std::vector<double> r = lapackref::Random(size_t(2 * n), 5u, -1.0, 1.0);
    Cloud z;
    for (int i = 0; i < n; ++i) {
        const double xy[2] = {r[size_t(2 * i)], r[size_t(2 * i + 1)]};
        double m[3];
        fs_CalcQuadraticHeightNormal(xy, c, m);
        z.pts.insert(z.pts.end(), {xy[0], xy[1], fs_EvalHeightPoly(xy, 2, c)});
        // A factor of -1 reverses the whole normal and keeps its unit length, which the choice of
        // degree must not notice.
        z.nrm.insert(z.nrm.end(), {dFlip * m[0], dFlip * m[1], dFlip * m[2]});
    }
    return z;
}

} // namespace

TEST(FsHeightPoly, EvaluationOfEachTypeAndOutsideTypes)
{
    double c[15];
    // All coefficients differ, so that exchanging two terms of unequal value changes the sum.
    for (int k = 0; k < 15; ++k)
        c[k] = k + 1.0;
    const double xy[2] = {2.0, -1.0};
    // By hand from the monomial list x^4, x^3 y, ..., y, 1 with c_k = k + 1
    // on the trailing block of each type.
    EXPECT_DOUBLE_EQ(1 * 2 + 2 * -1 + 3, fs_EvalHeightPoly(xy, 1, c));
    // The monomials at (2, -1) are 4, -2, 1, 2, -1, 1, which gives 4 - 4 + 3 + 8 - 5 + 6 = 12.
    EXPECT_DOUBLE_EQ(1 * 4 + 2 * -2 + 3 * 1 + 4 * 2 + 5 * -1 + 6, fs_EvalHeightPoly(xy, 2, c));
    EXPECT_DOUBLE_EQ(1 * 8 + 2 * -4 + 3 * 2 + 4 * -1 + 5 * 4 + 6 * -2 + 7 * 1 + 8 * 2 + 9 * -1 + 10,
                     fs_EvalHeightPoly(xy, 3, c));
    EXPECT_DOUBLE_EQ(1 * 16 + 2 * -8 + 3 * 4 + 4 * -2 + 5 * 1 + 6 * 8 + 7 * -4 + 8 * 2 + 9 * -1 + 10 * 4 + 11 * -2 +
                         12 * 1 + 13 * 2 + 14 * -1 + 15,
                     fs_EvalHeightPoly(xy, 4, c));
    EXPECT_EQ(0.0, fs_EvalHeightPoly(xy, 0, c));
    EXPECT_EQ(0.0, fs_EvalHeightPoly(xy, 5, c));
}

TEST(FsHeightPoly, BestDegreeByPointCountAndNormals)
{
    struct Case {
        const char* name;
        int n;
        double flip;
        int type;
        // Set where the winner should reproduce the source quadratic, and not merely approximate
        // it.
        bool exact;
    };
    // The counts straddle the thresholds 3, 9 and 27: five points reach only type 1, nine reach
    // type 2 and thirty reach type 3. With thirty, the cubic can also match the surface up to
    // rounding, so those rows expect the quadratic to keep the smaller deviation.
    const Case aCase[] = {
        {"five points: only the plane", 5, 1.0, 1, false},
        {"nine points: the quadric wins", 9, 1.0, 2, true},
        {"thirty points, cubic competes, quadric exact", 30, 1.0, 2, true},
        {"normals flipped give the same choice", 30, -1.0, 2, true},
    };
    for (const Case& k : aCase) {
        Cloud z = Paraboloid(k.n, k.flip);
        int32_t nType = -1;
        double c[15], dDev = -1;
        ASSERT_EQ(0, fs_FitBestHeightPoly(k.n, z.pts.data(), z.nrm.data(), &nType, c, &dDev)) << k.name;
        EXPECT_EQ(k.type, nType) << k.name;
        if (k.exact) {
            EXPECT_LT(dDev, 1e-9) << k.name;
            EXPECT_NEAR(0.3, c[0], 1e-9) << k.name;
            EXPECT_NEAR(1.0, c[3], 1e-9) << k.name;
            // Exact zeros are required, because only six coefficients are copied for type 2.
            for (int i = 6; i < 15; ++i)
                EXPECT_EQ(0.0, c[i]) << k.name;
        } else {
            // A single plane normal cannot follow the turning normals of a curved surface, so a
            // clear deviation must remain.
            EXPECT_GT(dDev, 1e-3) << k.name;
        }
    }

    // A flat patch: every type reaches zero, the plane wins the tie.
    std::vector<double> pts, nrm;
    // Two values for each of 100 points, enough to pass the threshold of 81 and bring all four
    // types into play.
    std::vector<double> r = lapackref::Random(200, 9u);
    for (int i = 0; i < 100; ++i) {
        pts.insert(pts.end(), {r[size_t(2 * i)], r[size_t(2 * i + 1)], 0.0});
        nrm.insert(nrm.end(), {0.0, 0.0, 1.0});
    }
    int32_t nType = -1;
    double c[15], dDev = -1;
    ASSERT_EQ(0, fs_FitBestHeightPoly(100, pts.data(), nrm.data(), &nType, c, &dDev));
    EXPECT_EQ(1, nType);
    // Zero heights make the right-hand side zero, so the solutions and the deviation are exact and
    // no tolerance is needed.
    EXPECT_EQ(0.0, dDev);

    // Too few points to fit anything; collinear points that fail the plane.
    ASSERT_EQ(0, fs_FitBestHeightPoly(2, pts.data(), nrm.data(), &nType, c, &dDev));
    // Two points are below the first threshold, so no solve runs and the plane is reported with
    // its initial huge deviation.
    EXPECT_EQ(1, nType);
    EXPECT_EQ(1e100, dDev);
    const double line[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    // This 1 is the plane solver's code for a vanishing determinant, passed through unchanged; the
    // next 1 comes from the argument check.
    EXPECT_EQ(1, fs_FitBestHeightPoly(3, line, nrm.data(), &nType, c, &dDev));
    EXPECT_EQ(1, fs_FitBestHeightPoly(-1, line, nrm.data(), &nType, c, &dDev));
}

// Every member's second derivative against differences of the height, and
// its value as that derivative times the normal's z component.
TEST(FsHeightPoly, CurvatureMembersMatchDifferences)
{
    using CurvFunc = void (*)(const double*, const double*, double*, double*);
    // The quartic's y member returns an int, unlike the others, so a lambda adapts it to the
    // table's type and checks the code as well.
    const CurvFunc quarticY = [](const double* xy, const double* c, double* v, double* w) {
        EXPECT_EQ(0, fs_CalcQuarticCurvatureY(xy, c, v, w));
    };
    struct Member {
        int type;
        // Also used as the index of the coordinate that is shifted by h.
        int dir; // 0 along x, 1 along y
        CurvFunc f;
    };
    const Member aMember[] = {
        {1, 0, fs_CalcPlaneCurvatureX},     {1, 1, fs_CalcPlaneCurvatureY}, {2, 0, fs_CalcQuadraticCurvatureX},
        {2, 1, fs_CalcQuadraticCurvatureY}, {3, 0, fs_CalcCubicCurvatureX}, {3, 1, fs_CalcCubicCurvatureY},
        {4, 0, fs_CalcQuarticCurvatureX},   {4, 1, quarticY},
    };
    const double xy[2] = {0.7, -0.4};
    // Dividing by h * h = 1e-8 magnifies rounding to roughly 1e-8, and truncation is of the same
    // order; a much smaller step would let rounding exceed the tolerance of 1e-5.
    const double h = 1e-4;
    for (const Member& m : aMember) {
        std::vector<double> c = lapackref::Random(15, 60u + unsigned(m.type), -1.0, 1.0);
        double p[2] = {xy[0], xy[1]}, q[2] = {xy[0], xy[1]};
        p[m.dir] += h;
        q[m.dir] -= h;
        // Second central difference; for x^2 it gives ((x + h)^2 - 2 x^2 + (x - h)^2) / h^2 = 2.
        const double fdd = (fs_EvalHeightPoly(p, m.type, c.data()) - 2 * fs_EvalHeightPoly(xy, m.type, c.data()) +
                            fs_EvalHeightPoly(q, m.type, c.data())) /
                           (h * h);
        // Non-zero start values show that the plane members really write their zeros.
        double dValue = 99.0, v[3] = {9, 9, 9};
        m.f(xy, c.data(), &dValue, v);
        EXPECT_EQ(0.0, v[0]);
        EXPECT_EQ(0.0, v[1]);
        EXPECT_NEAR(fdd, v[2], 1e-5) << m.type << " " << m.dir;
        using NormalFunc = int (*)(const double*, const double*, double*);
        const NormalFunc aNormal[5] = {nullptr, fs_CalcPlaneHeightNormal, fs_CalcQuadraticHeightNormal,
                                       fs_CalcCubicHeightNormal, fs_CalcQuarticHeightNormal};
        double nrm[3];
        aNormal[m.type](xy, c.data(), nrm);
        // The value is checked against the member's own v[2] and not fdd, so only rounding
        // separates the two and 1e-14 suffices.
        EXPECT_NEAR(m.type == 1 ? 0.0 : v[2] * nrm[2], dValue, 1e-14) << m.type << " " << m.dir;
    }
}
