/*
 * Checks the two matrix transforms against hand-computed points and directions, including the
 * warning printed when a weight is replaced. The fixture registers itself as the error stack's
 * callback for the length of one test, so lines printed during a transform end up in its string
 * and can be searched. The matrices are row-major: a translation sits in entries 3, 7 and 11, and
 * the last four entries form the weight. Refusals are matched by the text of the failed assertion
 * or thrown message.
 */
#include "mox_model/archive/MogTransform.h"

#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace {

using test::ThrowsWith;

// Collects the lines the error stack prints, which is how the warning of
// the coordinate transform shows.
class MogTransformTest : public ::testing::Test {
protected:
    void SetUp() override { erSetCallback(this, &Capture); }
    // Without this the callback would keep the address of a fixture that gtest destroys after the
    // test.
    void TearDown() override { erSetCallback(nullptr, nullptr); }
    static void Capture(void* pUser, const char* acLine)
    {
        static_cast<MogTransformTest*>(pUser)->m_strPrinted += acLine;
    }
    bool Warned() const { return m_strPrinted.find("Too small weight") != std::string::npos; }
    std::string m_strPrinted;
};

const double kTranslate[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
// The zero last row gives a point weight 0, so the tolerance branch is taken whenever the
// tolerance is above 0.
const double kFlatten[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const double kThousandth[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1e-3};

TEST_F(MogTransformTest, CoordDividesByAGuardedWeight)
{
    test::ErrorLogOn zLog;
    struct Case {
        const char* acName;
        const double* adMatrix;
        double dTol;
        double adIn[3];
        double adOut[3];
        bool bWarn;
    };
    // For x = 4 and tolerance 1e-6, 4 * 1e-6 exceeds 1e-6, so the divisor is 4e-6: 4 becomes 1e6
    // and 1 becomes 2.5e5. Weight 1e-3 is above 1e-6 and stays, so 4e3 becomes 4e6.
    const Case aCases[] = {
        {"translation", kTranslate, 1e-6, {1, 2, 3}, {11, 22, 33}, false},
        // Bottom row zero: the divisor becomes the tolerance ...
        {"zero weight", kFlatten, 1e-6, {0.5, 0.25, 0}, {5e5, 2.5e5, 0}, true},
        // ... or the tolerance times the largest coordinate.
        {"zero weight, large x", kFlatten, 1e-6, {4, 1, 0}, {1e6, 2.5e5, 0}, true},
        // A sound weight is divided by as it is, however far the point.
        {"far point, weight 1", kIdentity, 1e-6, {2e6, -3e6, 1}, {2e6, -3e6, 1}, false},
        {"far point, moved", kTranslate, 1e-3, {-5e8, 1e9, 0}, {-5e8 + 10, 1e9 + 20, 30}, false},
        {"small sound weight", kThousandth, 1e-6, {4e3, 1, 0}, {4e6, 1e3, 0}, false},
    };
    for (const Case& c : aCases) {
        // Printed text accumulates over calls, so a warning of the previous case would otherwise
        // count for this one.
        m_strPrinted.clear();
        double adOut[3] = {-1, -1, -1};
        MogTransformCoord(c.dTol, c.adMatrix, c.adIn, adOut);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(c.adOut[k], adOut[k]) << c.acName << " " << k;
        EXPECT_EQ(c.bWarn, Warned()) << c.acName;
    }
    // Weight 1 leaves the coordinates bit for bit.
    const double adFar[3] = {2e6, -3e6, 1};
    double adFarOut[3] = {0, 0, 0};
    MogTransformCoord(1e-6, kIdentity, adFar, adFarOut);
    EXPECT_EQ((std::vector<double>{2e6, -3e6, 1}), std::vector<double>(adFarOut, adFarOut + 3));
    // A negative weight keeps the point where the division puts it.
    const double adNegative[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2};
    const double adIn[3] = {2, 4, 6};
    double adOut[3];
    // The weight is -2: its magnitude passes the tolerance and its sign is put back, so 2 / -2
    // gives -1.
    MogTransformCoord(1e-9, adNegative, adIn, adOut);
    EXPECT_EQ((std::vector<double>{-1, -2, -3}), std::vector<double>(adOut, adOut + 3));
}

TEST_F(MogTransformTest, DirectionIsUnitAndAZeroResultIsRefusedOrLeftAlone)
{
    // A direction enters with weight 0, so the column of 99s adds nothing: (0, 3, 4) becomes (0,
    // 6, 8), of length 10.
    const double adScale[16] = {2, 0, 0, 99, 0, 2, 0, 99, 0, 0, 2, 99, 0, 0, 0, 1};
    const double adDir[3] = {0, 3, 4};
    double adOut[3] = {0, 0, 0};
    EXPECT_DOUBLE_EQ(10.0, MogTransformDirection(1e-9, adScale, adDir, adOut));
    EXPECT_DOUBLE_EQ(0.6, adOut[1]);
    EXPECT_DOUBLE_EQ(0.8, adOut[2]);

    const double adZero[16] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    double adKept[3] = {7, 7, 7};
    // The length is 0 and 0 > 0 is false, so tolerance 0 returns instead of throwing; with 1e-9
    // the same matrix throws below.
    EXPECT_EQ(0.0, MogTransformDirection(0.0, adZero, adDir, adKept));
    EXPECT_EQ((std::vector<double>{7, 7, 7}), std::vector<double>(adKept, adKept + 3));
    EXPECT_TRUE(ThrowsWith([&] { MogTransformDirection(1e-9, adZero, adDir, adKept); },
                           "direction becomes 0-length"));
}

TEST_F(MogTransformTest, NullArgumentsAndAnUnboundedDivisorAreRefused)
{
    const double ad[3] = {1, 2, 3};
    double adOut[3];
    EXPECT_TRUE(ThrowsWith([&] { MogTransformCoord(0, nullptr, ad, adOut); }, "adXform != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { MogTransformCoord(0, kTranslate, nullptr, adOut); }, "adOldCoord != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { MogTransformCoord(0, kTranslate, ad, nullptr); }, "adNewCoord != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { MogTransformDirection(0, nullptr, ad, adOut); }, "adXform != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { MogTransformDirection(0, kTranslate, nullptr, adOut); }, "adOldDir != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { MogTransformDirection(0, kTranslate, ad, nullptr); }, "adNewDir != NULL"));
    // Tolerance 0 and weight 0 would divide by zero.
    EXPECT_TRUE(ThrowsWith([&] { MogTransformCoord(0, kFlatten, ad, adOut); }, "dDivisor > 0.0"));
}

} // namespace
} // namespace mox
