#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"

#include "vuq_env/environment/ax_kernel_env_test_support.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct Limits {
    int iTime, iIteration, iCntrl, iConstraintTrial, iConstraintTime;
};

Limits Read()
{
    Limits z{};
    EXPECT_EQ(0, gm_GetLimitTime4FittingSurface(&z.iTime));
    EXPECT_EQ(0, gm_GetMaxIteration4FittingSurface(&z.iIteration));
    EXPECT_EQ(0, gm_GetMaxNumCntrl4FittingSurface(&z.iCntrl));
    EXPECT_EQ(0, gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&z.iConstraintTrial));
    EXPECT_EQ(0, gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&z.iConstraintTime));
    return z;
}

// The limits are process-wide: each test starts from the built-in values.
class FittingSurfaceLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { gm_InitAllParams4FittingSurface(); }
    void TearDown() override { gm_InitAllParams4FittingSurface(); }
};

TEST_F(FittingSurfaceLimitsTest, SettersKeepTheirRules)
{
    EXPECT_EQ(1, gm_SetMaxIteration4FittingSurface(0));
    EXPECT_EQ(200, Read().iIteration);
    EXPECT_EQ(0, gm_SetMaxIteration4FittingSurface(3));
    EXPECT_EQ(3, Read().iIteration);
    for (int iSeconds : {0, -20}) {
        EXPECT_EQ(0, gm_SetLimitTime4FittingSurface(iSeconds));
        EXPECT_EQ(-1, Read().iTime) << iSeconds;
    }
    EXPECT_EQ(0, gm_SetLimitTime4FittingSurface(180));
    EXPECT_EQ(180, Read().iTime);
    EXPECT_EQ(0, gm_SetMaxNumCntrl4FittingSurface(-5));
    EXPECT_EQ(-5, Read().iCntrl);
    EXPECT_EQ(1, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(-1));
    EXPECT_EQ(200, Read().iConstraintTrial);
    EXPECT_EQ(0, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(60));
    EXPECT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(-7));
    EXPECT_EQ(60, Read().iConstraintTrial);
    EXPECT_EQ(-7, Read().iConstraintTime);
}

TEST_F(FittingSurfaceLimitsTest, ResetsGiveTheBuiltInValues)
{
    auto zSetAll = [] {
        gm_SetLimitTime4FittingSurface(180);
        gm_SetMaxIteration4FittingSurface(15);
        gm_SetMaxNumCntrl4FittingSurface(9000);
        gm_SetMaxTrial4FittingSurfaceToConstraintCurves(60);
        gm_SetTimeLimit4FittingSurfaceToConstraintCurves(60);
    };
    zSetAll();
    gm_InitParams4FittingSurface();
    Limits z = Read();
    EXPECT_EQ(-1, z.iTime);
    EXPECT_EQ(200, z.iIteration);
    EXPECT_EQ(-1, z.iCntrl);
    // The constraint-curve limits are not part of that reset.
    EXPECT_EQ(60, z.iConstraintTrial);
    EXPECT_EQ(60, z.iConstraintTime);

    zSetAll();
    gm_InitAllParams4FittingSurface();
    z = Read();
    EXPECT_EQ(-1, z.iTime);
    EXPECT_EQ(200, z.iIteration);
    EXPECT_EQ(-1, z.iCntrl);
    EXPECT_EQ(200, z.iConstraintTrial);
    EXPECT_EQ(-1, z.iConstraintTime);
}

TEST_F(FittingSurfaceLimitsTest, HealingRunValuesComeFromTheEnvironment)
{
    axtest::ScopedEnvironment zEnv;
    zEnv.Unset("QRV_FIT_SURF_MAX");
    zEnv.Unset("QRV_FIT_SURF_TIME");
    zEnv.Unset("QRV_FIT_SURF_MAX_CPT");
    gm_SetDefaultParams4FittingSurface();
    Limits z = Read();
    EXPECT_EQ(15, z.iIteration);
    EXPECT_EQ(180, z.iTime);
    EXPECT_EQ(9000, z.iCntrl);
    EXPECT_EQ(60, z.iConstraintTrial);
    EXPECT_EQ(60, z.iConstraintTime);

    // Only leading digits count; none read as 0, so the trial count stays
    // and the time limit goes.
    zEnv.Set("QRV_FIT_SURF_MAX", "many");
    zEnv.Set("QRV_FIT_SURF_TIME", "x");
    zEnv.Set("QRV_FIT_SURF_MAX_CPT", "40 points");
    gm_SetMaxIteration4FittingSurface(7);
    gm_SetDefaultParams4FittingSurface();
    z = Read();
    EXPECT_EQ(7, z.iIteration);
    EXPECT_EQ(-1, z.iTime);
    EXPECT_EQ(40, z.iCntrl);
}

// The printed error lines of a scope, with the log on.
class PrintedLines {
public:
    PrintedLines() : m_bWasLogging(KxuErrorLog::IsLogging())
    {
        KxuErrorLog::SetLoggingFlag(true);
        erSetFileName("");
        erSetCallback(this, &Capture);
        erClear();
    }
    ~PrintedLines()
    {
        erClear();
        erSetCallback(nullptr, nullptr);
        KxuErrorLog::SetLoggingFlag(m_bWasLogging);
    }
    PrintedLines(const PrintedLines&) = delete;
    PrintedLines& operator=(const PrintedLines&) = delete;
    std::string Take()
    {
        std::string s;
        s.swap(m_strText);
        return s;
    }

private:
    static void Capture(void* pUser, const char* acLine) { static_cast<PrintedLines*>(pUser)->m_strText += acLine; }
    std::string m_strText;
    bool m_bWasLogging;
};

// Bad texts never stop the run: each takes the value atoi's rule gives,
// clamped to the int range, and says so; clean numbers say nothing.
TEST_F(FittingSurfaceLimitsTest, BadEnvironmentValuesAreClampedOrRefusedAndReported)
{
    struct Case {
        const char* acName;
        const char* acValue;
        int Limits::*pField;
        int iExpected;
        const char* acReport; // null: nothing printed
    };
    const Case aCase[] = {
        {"plain number", "25", &Limits::iIteration, 25, nullptr},
        {"blanks and sign", "  +30 ", &Limits::iIteration, 30, nullptr},
        {"trailing text", "12abc", &Limits::iIteration, 12, "not only a number: read as 12"},
        {"no digits keeps the count", "many", &Limits::iIteration, 7, "QRV_FIT_SURF_MAX 0 refused"},
        {"negative keeps the count", "-4", &Limits::iIteration, 7, "the trial count stays 7"},
        {"past the int range", "99999999999999999999", &Limits::iIteration, INT_MAX, "out of range"},
        {"time past the range", "-99999999999", &Limits::iTime, -1, "out of range: read as -2147483648"},
        {"time not a number", "soon", &Limits::iTime, -1, "QRV_FIT_SURF_TIME=\"soon\" is not a number"},
        {"control points huge", "123456789012", &Limits::iCntrl, INT_MAX, "QRV_FIT_SURF_MAX_CPT"},
    };
    axtest::ScopedEnvironment zEnv;
    PrintedLines zLines;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        zEnv.Unset("QRV_FIT_SURF_MAX");
        zEnv.Unset("QRV_FIT_SURF_TIME");
        zEnv.Unset("QRV_FIT_SURF_MAX_CPT");
        const char* acVariable = c.pField == &Limits::iIteration
                                     ? "QRV_FIT_SURF_MAX"
                                     : (c.pField == &Limits::iTime ? "QRV_FIT_SURF_TIME" : "QRV_FIT_SURF_MAX_CPT");
        zEnv.Set(acVariable, c.acValue);
        gm_InitAllParams4FittingSurface();
        gm_SetMaxIteration4FittingSurface(7);
        zLines.Take();
        gm_SetDefaultParams4FittingSurface();
        EXPECT_EQ(c.iExpected, Read().*c.pField);
        const std::string strPrinted = zLines.Take();
        if (c.acReport == nullptr) {
            EXPECT_EQ("", strPrinted);
        } else {
            EXPECT_NE(std::string::npos, strPrinted.find("gm_SetDefaultParams4FittingSurface")) << strPrinted;
            EXPECT_NE(std::string::npos, strPrinted.find(c.acReport)) << strPrinted;
        }
        int32_t nLeft = -1;
        erGetNum(&nLeft);
        EXPECT_EQ(0, nLeft);
    }
}

TEST_F(FittingSurfaceLimitsTest, GettersRefuseANullOutput)
{
    EXPECT_EQ(1, gm_GetLimitTime4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxIteration4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxNumCntrl4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxTrial4FittingSurfaceToConstraintCurves(nullptr));
    EXPECT_EQ(1, gm_GetTimeLimit4FittingSurfaceToConstraintCurves(nullptr));
}

} // namespace
