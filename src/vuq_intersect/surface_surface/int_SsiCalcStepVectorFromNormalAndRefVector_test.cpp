/*
 * Checks the step direction against hand-worked vectors: a table of successful calls covering both
 * senses of the reference, both sides of the 60 degree limit and parallel normals, then the error
 * codes. Errors pushed by the failing calls are cleared at the end.
 */
#include "vuq_intersect/surface_surface/int_SsiCalcStepVectorFromNormalAndRefVector.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using V = std::array<double, 3>;
const double kTol[3] = {1e-4, 1e-8, 1e-3};
const double kOneDegree = M_PI / 180.0;

TEST(SsiStepVector, CrossProductTurnedByTheReference)
{
    // (s, 0, c) is the z axis tilted by half a degree, inside the one-degree limit passed below.
    const double s = std::sin(0.5 * kOneDegree), c = std::cos(0.5 * kOneDegree);
    struct Case {
        const char* acName;
        V n0, n1, ref;
        V dir;
        int iStep, bTangent;
    };
    // N0 x N1 of (0, -1, 0) and (1, 0, 0) is (0, 0, 1). The cosine is 0.515 at 59 degrees and
    // 0.485 at 61, on either side of the 0.5 limit, so the second case returns the reference
    // itself.
    const std::vector<Case> vCase = {
        {"crossing, reference agrees", {0, -1, 0}, {1, 0, 0}, {0.2, 0.1, 1}, {0, 0, 1}, 1, 0},
        {"crossing, reference against", {0, -1, 0}, {1, 0, 0}, {0, 0, -3}, {0, 0, -1}, -1, 0},
        {"reference 59 degrees off", {0, -1, 0}, {1, 0, 0}, {std::sin(59 * kOneDegree), 0, std::cos(59 * kOneDegree)},
         {0, 0, 1}, 1, 0},
        {"reference 61 degrees off", {0, -1, 0}, {1, 0, 0}, {std::sin(61 * kOneDegree), 0, std::cos(61 * kOneDegree)},
         {std::sin(61 * kOneDegree), 0, std::cos(61 * kOneDegree)}, 1, 1},
        {"normals half a degree apart", {0, 0, 1}, {s, 0, c}, {1, 1, 0}, {M_SQRT1_2, M_SQRT1_2, 0}, 1, 1},
        {"opposite normals", {0, 0, 1}, {0, 0, -1}, {0, 2, 0}, {0, 1, 0}, 1, 1},
        {"unnormalised normals", {0, -3, 0}, {0.5, 0, 0}, {0, 0, 1}, {0, 0, 1}, 1, 0},
    };
    for (const Case& k : vCase) {
        SCOPED_TRACE(k.acName);
        V dir{};
        // bTangent starts at -1, which matches neither expected value, so a result left unwritten
        // shows.
        int iStep = 1, bTangent = -1;
        ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, kOneDegree, k.n0.data(), k.n1.data(), &iStep,
                                                                 k.ref.data(), 0, dir.data(), &bTangent));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(k.dir[i], dir[i], 1e-12) << i;
        EXPECT_EQ(k.bTangent, bTangent);
        // A tangent result leaves iStep as it was, so the sign is compared for kept products
        // alone.
        if (k.bTangent == 0) {
            EXPECT_EQ(k.iStep, iStep);
        }
    }
}

TEST(SsiStepVector, NoDirectionIsAnError)
{
    const V n = {0, 0, 1}, zero = {0, 0, 0};
    V dir{};
    int iStep = 1, bTangent = 0;
    EXPECT_EQ(12, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, kOneDegree, n.data(), n.data(), &iStep, zero.data(),
                                                              0, dir.data(), &bTangent));
    EXPECT_EQ(11, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, kOneDegree, zero.data(), n.data(), &iStep,
                                                              n.data(), 0, dir.data(), &bTangent));
    EXPECT_EQ(1, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, kOneDegree, n.data(), n.data(), nullptr, n.data(),
                                                             0, dir.data(), &bTangent));
    // Crossing normals without a reference keep their product.
    const V m = {1, 0, 0};
    // iStep is still 1, since the failed calls return before writing it, so the product is z x x =
    // y.
    ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, kOneDegree, n.data(), m.data(), &iStep, nullptr, 0,
                                                             dir.data(), &bTangent));
    EXPECT_NEAR(1, dir[1], 1e-12);
    erClear();
}

} // namespace
