// End conditions met by the moved control points, checked on the new curve's
// own derivatives (position, tangent direction, curvature vector), on plain
// and rational cubics at either end; and the refusals.
#include "vuq_geometry/interface/continuity/gm_MaintainNbcTerminalContinuity.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double s_adTol[3] = {1e-7, 1e-14, 1e-6};
const ZB_TOL s_zTol = {1e-7, 1e-14, 1e-6};

// A cubic with uneven end spans; weights as given (Cartesian points).
NW_CURVE* Cubic(const std::vector<double>& weights)
{
    // The end spans differ, 0.3 at the start and 0.4 at the end, so mixing up the two ends in the
    // knot distances would show in the curvature.
    const double P[6][3] = {{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {5, 2, 1}, {6, 0, 2}, {8, -1, 2}};
    const double knots[10] = {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1};
    std::vector<double> cpt(24);
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 3; ++k)
            cpt[4 * i + k] = P[i][k] * weights[i];
        cpt[4 * i + 3] = weights[i];
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(4, 6, cpt.data(), knots, &pz));
    return pz;
}

// Cartesian control points, three numbers each: point i starts at 3 * i. Dividing by the weight
// makes plain and rational curves comparable.
std::vector<double> Points(const NW_CURVE* pz)
{
    int32_t iOrd = 0, n = 0, nKnot = 0;
    nwGetInt(pz, &iOrd, &n, &nKnot);
    std::vector<double> cpt(4 * n), knot(nKnot), out;
    nwGetDbl(pz, cpt.data(), knot.data());
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            out.push_back(cpt[4 * i + k] / cpt[4 * i + 3]);
    return out;
}

double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Each row moves one end of a fresh cubic, then checks the result in the order of the levels:
// untouched points, reported moves, position, tangent and curvature. The last three come from the
// evaluated derivatives, independently of the formulas that placed the points.
TEST(GmMaintainNbcTerminalContinuityTest, TheNewEndMeetsPointTangentAndCurvature)
{
    const std::vector<double> plain(6, 1.0), rational{1.0, 0.7, 1.4, 1.0, 0.8, 1.2};
    // An offset from the old end point, not a position; its length, the root of 0.14 or about
    // 0.374, is the move expected for the end point.
    const double target[3] = {0.2, -0.1, 0.3};
    const double tangent[3] = {1.0, 1.0, 0.5};
    const double normal[3] = {0.3, -1.0, 2.0}; // not perpendicular to the tangent
    struct Row {
        const char* name;
        const std::vector<double>* weights;
        int iEnd, iLevel;
        double dKappa;
    } rows[] = {
        {"plain start G0", &plain, 0, 0, 0.0},     {"plain start G1", &plain, 0, 1, 0.0},
        {"plain start G2", &plain, 0, 2, 0.7},     {"plain end G2", &plain, 1, 2, 0.7},
        {"plain start flat", &plain, 0, 2, 0.0},   {"rational start G2", &rational, 0, 2, 0.4},
        {"rational end G2", &rational, 1, 2, 1.5}, {"rational end G1", &rational, 1, 1, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NW_CURVE* pzIn = Cubic(*row.weights);
        const std::vector<double> before = Points(pzIn);
        // The target sits near the chosen end.
        double p[3];
        // Index 15 is the x of the sixth and last point.
        const double* e = &before[row.iEnd == 0 ? 0 : 15];
        for (int k = 0; k < 3; ++k)
            p[k] = e[k] + target[k];
        NW_CURVE* pzOut = nullptr;
        // Negative start values cannot be mistaken for distances, so an unwritten entry would
        // show.
        double moves[3] = {-1, -1, -1};
        ASSERT_EQ(0, gm_MaintainNbcTerminalContinuity(s_adTol, pzIn, row.iEnd, row.iLevel, p, tangent, normal,
                                                      row.dKappa, &pzOut, moves));
        const std::vector<double> after = Points(pzOut);
        // The control points away from the end stay.
        for (int i = 0; i < 6; ++i) {
            // Counts from the chosen end: at the far end point 5 is 0 and point 3 is 2. A level
            // moves points 0 up to its own number, so those above it must stay.
            const int iFromEnd = row.iEnd == 0 ? i : 5 - i;
            if (iFromEnd > row.iLevel) {
                for (int k = 0; k < 3; ++k)
                    EXPECT_DOUBLE_EQ(before[3 * i + k], after[3 * i + k]) << "point " << i;
            }
        }
        EXPECT_NEAR(std::sqrt(Dot(target, target)), moves[0], 1e-12);
        // Level 0 hands the neighbour through unchanged, so its distance is exactly zero.
        if (row.iLevel == 0) {
            EXPECT_EQ(0.0, moves[1]);
        }

        const double t = row.iEnd == 0 ? 0.0 : 1.0;
        double c[3], d1[3], d2[3];
        ASSERT_EQ(0, nwCvDiff(&s_zTol, 2, t, pzOut, c, d1, d2));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p[k], c[k], 1e-12);
        if (row.iLevel >= 1) {
            const double tn = std::sqrt(Dot(tangent, tangent)), dn = std::sqrt(Dot(d1, d1));
            // The absolute value accepts either sense, as the neighbour stays on its own side of
            // the end point whichever way the tangent points.
            EXPECT_NEAR(1.0, std::fabs(Dot(d1, tangent)) / (tn * dn), 1e-12);
        }
        if (row.iLevel == 2) {
            // The curvature vector: its part along the normal (made
            // perpendicular to the tangent) is kappa, and nothing else.
            double T[3], N[3], K[3];
            const double dn = std::sqrt(Dot(d1, d1));
            for (int k = 0; k < 3; ++k)
                T[k] = d1[k] / dn;
            // T may be opposite to the requested tangent, but the part of the normal across it is
            // the same for both senses.
            const double nt = Dot(normal, T);
            for (int k = 0; k < 3; ++k)
                N[k] = normal[k] - nt * T[k];
            const double nn = std::sqrt(Dot(N, N));
            // K is the part of the second derivative across the tangent, divided by the squared
            // speed, which makes it independent of the parametrisation.
            const double dt = Dot(d2, T);
            for (int k = 0; k < 3; ++k)
                N[k] /= nn, K[k] = (d2[k] - dt * T[k]) / (dn * dn);
            EXPECT_NEAR(row.dKappa, Dot(K, N), 1e-9);
            // The squared length of K equals the square of its part along N just when K has no
            // other part: for 0.7 both give 0.49.
            EXPECT_NEAR(row.dKappa * row.dKappa, Dot(K, K), 1e-9);
        }
        nwFreNbs(&pzOut);
        nwFreNbs(&pzIn);
    }
}

// The target is the existing end point and the tangent lies on the existing end leg, so the level
// 1 result must equal the input. The null normal is accepted because level 1 does not read it.
TEST(GmMaintainNbcTerminalContinuityTest, ATangentAlongTheEndLegLeavesTheCurve)
{
    NW_CURVE* pzIn = Cubic(std::vector<double>(6, 1.0));
    const std::vector<double> before = Points(pzIn);
    const double leg[3] = {before[3] - before[0], before[4] - before[1], before[5] - before[2]};
    // With -1 the neighbour projects to a negative parameter; the negated leg length times the
    // reversed unit tangent gives the same point again.
    for (double dSense : {1.0, -1.0}) {
        SCOPED_TRACE(dSense);
        const double tangent[3] = {dSense * leg[0], dSense * leg[1], dSense * leg[2]};
        NW_CURVE* pzOut = nullptr;
        double moves[3] = {-1, -1, -1};
        ASSERT_EQ(0, gm_MaintainNbcTerminalContinuity(s_adTol, pzIn, 0, 1, before.data(), tangent, nullptr, 0.0,
                                                      &pzOut, moves));
        const std::vector<double> after = Points(pzOut);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR(before[i], after[i], 1e-12);
        EXPECT_NEAR(0.0, moves[0], 1e-12);
        EXPECT_NEAR(0.0, moves[1], 1e-12);
        EXPECT_EQ(0.0, moves[2]);
        nwFreNbs(&pzOut);
    }
    nwFreNbs(&pzIn);
}

// Each row fails at a different check, and its inputs pass the checks that come before it: the
// line, for example, has a usable tangent and so gets as far as the count of control points.
TEST(GmMaintainNbcTerminalContinuityTest, RefusalsHandOutNothing)
{
    NW_CURVE* pzCubic = Cubic(std::vector<double>(6, 1.0));
    const double line[8] = {0, 0, 0, 1, 1, 0, 0, 1}, lineKnots[4] = {0, 0, 1, 1};
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, line, lineKnots, &pzLine));
    // alongT is parallel to t, so it passes the zero length test and fails once its part along the
    // tangent is removed.
    const double p[3] = {0, 0, 0}, t[3] = {1, 0, 0}, zero[3] = {0, 0, 0}, alongT[3] = {2, 0, 0};
    const double n[3] = {0, 1, 0};
    struct Row {
        const char* name;
        const NW_CURVE* curve;
        int iLevel;
        const double *tangent, *normal;
        int iRc;
    } rows[] = {
        {"null tangent", pzCubic, 1, nullptr, n, 21},
        {"zero tangent", pzCubic, 1, zero, n, 22},
        {"two control points at level 2", pzLine, 2, t, n, 30},
        {"null normal", pzCubic, 2, t, nullptr, 31},
        {"zero normal", pzCubic, 2, t, zero, 32},
        {"normal along the tangent", pzCubic, 2, t, alongT, 33},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Non-null and nonzero start values, so the checks below prove that a refusal cleared both
        // outputs.
        NW_CURVE* pzOut = reinterpret_cast<NW_CURVE*>(&pzOut);
        double moves[3] = {5, 5, 5};
        EXPECT_EQ(row.iRc,
                  gm_MaintainNbcTerminalContinuity(s_adTol, row.curve, 0, row.iLevel, p, row.tangent, row.normal, 1.0,
                                                   &pzOut, moves));
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_EQ(0.0, moves[0] + moves[1] + moves[2]);
    }
    // A zero weight among the three end points, at the start and at the end.
    for (int iEnd : {0, 1}) {
        SCOPED_TRACE(iEnd);
        NW_CURVE* pzRational = Cubic({1.0, 0.7, 1.4, 1.0, 0.8, 1.2});
        int32_t nComponents = 0;
        // The weight is written straight into the record below, at stride 4 and offset 3, which
        // holds just for four numbers per control point.
        ASSERT_EQ(0, nwGetCmpCtp(pzRational, &nComponents));
        ASSERT_EQ(4, nComponents);
        // The third point from the end: point 2 from the start, or 3 of the six from the far end.
        // Level 0 does not move it, yet its weight is tested before the levels are looked at.
        pzRational->cpnt[4 * (iEnd == 0 ? 2 : 3) + 3] = 0.0;
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(iEnd == 0 ? 15 : 16,
                  gm_MaintainNbcTerminalContinuity(s_adTol, pzRational, iEnd, 0, p, t, n, 0.0, &pzOut, nullptr));
        EXPECT_EQ(nullptr, pzOut);
        nwFreNbs(&pzRational);
    }
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(1, gm_MaintainNbcTerminalContinuity(s_adTol, pzCubic, 0, 0, nullptr, t, n, 0.0, &pzOut, nullptr));
    EXPECT_EQ(1, gm_MaintainNbcTerminalContinuity(s_adTol, pzCubic, 0, 0, p, t, n, 0.0, nullptr, nullptr));
    nwFreNbs(&pzLine);
    nwFreNbs(&pzCubic);
}

} // namespace
