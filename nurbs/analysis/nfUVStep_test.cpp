/*
 * Checks the tangent step solver against hand-computed steps, then its clamped form. The table
 * drives nfUVStep2_2 through full, one-tangent and degenerate input, comparing the return code,
 * the steps and the number of error entries. The second test covers the clamp and the codes of
 * nfUVStep.
 */
#include "nurbs/analysis/nfUVStep.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

namespace {

using namespace natest;

class TangentStep : public ProjectionTest {};

struct StepCase {
    const char* name;
    V3 V, Su, Sv;
    int vOnly, uOnly;
    int result;
    double du, dv;
};

TEST_F(TangentStep, StepsTable)
{
    const StepCase aCase[] = {
        {"orthonormal, normal part dropped", {2, 3, 5}, {1, 0, 0}, {0, 1, 0}, 1, 1, 0, 2, 3},
        {"skew tangents", {3, 2, 0}, {1, 0, 0}, {1, 2, 0}, 1, 1, 0, 2, 1},
        {"scaled tangents", {1, 1, 7}, {2, 0, 0}, {0, 4, 0}, 1, 1, 0, 0.5, 0.25},
        {"only Sv", {0, 2, 0}, {0, 0, 0}, {0, 1, 0}, 1, 1, 0, 0, 2},
        {"only Sv, not allowed", {0, 2, 0}, {0, 0, 0}, {0, 1, 0}, 0, 1, -1, 0, 0},
        {"only Su", {4, 1, 0}, {2, 0, 0}, {0, 0, 0}, 1, 1, 0, 2, 0},
        {"only Su, not allowed", {4, 1, 0}, {2, 0, 0}, {0, 0, 0}, 1, 0, -1, 0, 0},
        {"parallel", {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, 1, 1, -1, 0, 0},
        {"both vanish", {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1, 1, 1, 0, 0},
    };
    for (const StepCase& k : aCase) {
        SCOPED_TRACE(k.name);
        // The entry count below is per case, so entries of the previous case must go first.
        erClear();
        double du = -9, dv = -9;
        EXPECT_EQ(k.result, nfUVStep2_2(k.V.data(), k.Su.data(), k.Sv.data(), k.vOnly, k.uOnly, &du, &dv));
        if (k.result == 0) {
            EXPECT_NEAR(k.du, du, 1e-14);
            EXPECT_NEAR(k.dv, dv, 1e-14);
        }
        // Only code 1 leaves an entry; the -1 results are silent, so a caller may treat them as an
        // ordinary outcome.
        EXPECT_EQ(k.result == 1 ? 1 : 0, ErrorCount());
    }
}

TEST_F(TangentStep, ClampedStep)
{
    // P is parallel to Su, which makes nfUVStep2 return -1 and nfUVStep turn that into 11.
    const double V[3] = {2, 3, 5}, Su[3] = {1, 0, 0}, Sv[3] = {0, 1, 0}, P[3] = {2, 0, 0};
    double du = 0, dv = 0;
    ASSERT_EQ(0, nfUVStep(V, Su, Sv, &du, &dv));
    EXPECT_EQ(1.0, du);
    EXPECT_EQ(1.0, dv);
    EXPECT_EQ(11, nfUVStep(V, Su, P, &du, &dv));
    EXPECT_EQ("error in nfUVStep2().", TopError().comment);
    EXPECT_EQ(1, nfUVStep(V, Su, Sv, nullptr, &dv));
}

} // namespace
