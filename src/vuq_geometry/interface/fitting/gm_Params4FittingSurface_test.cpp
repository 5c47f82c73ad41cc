/*
 * Tests the process-wide fitting limits through their public setters, getters and resets. Read
 * gathers all five limits into one Limits value, which the tests compare after each change. The
 * healing-run tests put texts into the environment, call gm_SetDefaultParams4FittingSurface and
 * check what was stored; PrintedLines captures the reports that go with refused or cut values.
 * Because the limits outlive a test, the fixture resets them before and after each one.
 */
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

// Uses EXPECT because the ASSERT macros need a function returning void; z starts zeroed, so a
// getter that fails leaves a 0 instead of an undefined value.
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
    // The reset is repeated here so that other tests in the same process do not inherit changed
    // limits.
    void TearDown() override { gm_InitAllParams4FittingSurface(); }
};

TEST_F(FittingSurfaceLimitsTest, SettersKeepTheirRules)
{
    // A refused count must leave the earlier value alone, here the built-in 200.
    EXPECT_EQ(1, gm_SetMaxIteration4FittingSurface(0));
    EXPECT_EQ(200, Read().iIteration);
    EXPECT_EQ(0, gm_SetMaxIteration4FittingSurface(3));
    EXPECT_EQ(3, Read().iIteration);
    // Unlike the trial count, a time of 0 or less is accepted and normalised to -1.
    for (int iSeconds : {0, -20}) {
        EXPECT_EQ(0, gm_SetLimitTime4FittingSurface(iSeconds));
        EXPECT_EQ(-1, Read().iTime) << iSeconds;
    }
    EXPECT_EQ(0, gm_SetLimitTime4FittingSurface(180));
    EXPECT_EQ(180, Read().iTime);
    // The control-point limit is not normalised: -5 comes back as -5, although it means no limit
    // just as -1 does.
    EXPECT_EQ(0, gm_SetMaxNumCntrl4FittingSurface(-5));
    EXPECT_EQ(-5, Read().iCntrl);
    EXPECT_EQ(1, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(-1));
    EXPECT_EQ(200, Read().iConstraintTrial);
    EXPECT_EQ(0, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(60));
    // The time limit for constraint curves is stored raw, so -7 stays -7 where the other time
    // limit would become -1.
    EXPECT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(-7));
    EXPECT_EQ(60, Read().iConstraintTrial);
    EXPECT_EQ(-7, Read().iConstraintTime);
}

TEST_F(FittingSurfaceLimitsTest, ResetsGiveTheBuiltInValues)
{
    // Each value differs from its built-in one, so a reset that misses a limit shows up.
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

    // Everything is set again because the first reset already restored three of the limits; now
    // all five must change back.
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
    // The variables may be set where the tests run, and the defaults show only when all three are
    // absent.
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

    // A text that is not just a number keeps the default: a stray letter
    // must not remove the time limit.
    zEnv.Set("QRV_FIT_SURF_MAX", "many");
    zEnv.Set("QRV_FIT_SURF_TIME", "x");
    // Leading digits are not enough: the text after 40 makes the whole value refused, so 9000 is
    // stored rather than 40.
    zEnv.Set("QRV_FIT_SURF_MAX_CPT", "40 points");
    // With 7 in place beforehand, reading 15 proves that the run stores the default and does not
    // merely leave the old count.
    gm_SetMaxIteration4FittingSurface(7);
    gm_SetDefaultParams4FittingSurface();
    z = Read();
    EXPECT_EQ(15, z.iIteration);
    EXPECT_EQ(180, z.iTime);
    EXPECT_EQ(9000, z.iCntrl);
}

// The printed error lines of a scope, with the log on.
class PrintedLines {
public:
    // The old flag is saved in the initialiser, before the body switches logging on, so that the
    // destructor can put it back.
    PrintedLines() : m_bWasLogging(KxuErrorLog::IsLogging())
    {
        KxuErrorLog::SetLoggingFlag(true);
        erSetFileName("");
        // The callback keeps this object's address, so the object must stay where it is until the
        // destructor removes the callback.
        erSetCallback(this, &Capture);
        erClear();
    }
    ~PrintedLines()
    {
        erClear();
        erSetCallback(nullptr, nullptr);
        KxuErrorLog::SetLoggingFlag(m_bWasLogging);
    }
    // A copy's destructor would remove the callback while the first object still relies on it.
    PrintedLines(const PrintedLines&) = delete;
    PrintedLines& operator=(const PrintedLines&) = delete;
    // Swapping empties the buffer, so the next call returns only lines printed after this one.
    std::string Take()
    {
        std::string s;
        s.swap(m_strText);
        return s;
    }

private:
    // Static, since the callback is a plain function; the object comes back through pUser.
    static void Capture(void* pUser, const char* acLine) { static_cast<PrintedLines*>(pUser)->m_strText += acLine; }
    std::string m_strText;
    bool m_bWasLogging;
};

// Bad texts never stop the run: a text that is not just a number, a number
// out of the int range or below 1 keeps the default, a number above the
// bound is cut to it, and each says so; clean numbers say nothing.
TEST_F(FittingSurfaceLimitsTest, BadEnvironmentValuesAreClampedOrRefusedAndReported)
{
    struct Case {
        const char* acName;
        const char* acValue;
        // The member pointer serves twice: it selects the variable that receives the text and the
        // limit that is read back.
        int Limits::*pField;
        int iExpected;
        const char* acReport; // null: nothing printed
    };
    // A number beyond the int range is refused, not cut: 123456789012 control points give the
    // default 9000, while 300000 fits an int and is cut to 250000. Time has no lower bound of its
    // own, so 0 passes and the setter turns it into -1.
    const Case aCase[] = {
        {"plain number", "25", &Limits::iIteration, 25, nullptr},
        {"blanks and sign", "  +30 ", &Limits::iIteration, 30, nullptr},
        {"trailing text", "12abc", &Limits::iIteration, 15, "is not only a number: 15 taken"},
        {"no digits", "many", &Limits::iIteration, 15, "QRV_FIT_SURF_MAX=\"many\" is not a number: 15 taken"},
        {"negative count", "-4", &Limits::iIteration, 15, "is too small: 15 taken"},
        {"past the int range", "99999999999999999999", &Limits::iIteration, 15, "is out of range: 15 taken"},
        {"count above the bound", "5000", &Limits::iIteration, 1000, "is too large: 1000 taken"},
        {"time past the range", "-99999999999", &Limits::iTime, 180, "is out of range: 180 taken"},
        {"time not a number", "soon", &Limits::iTime, 180, "QRV_FIT_SURF_TIME=\"soon\" is not a number"},
        {"time 0 is no limit", "0", &Limits::iTime, -1, nullptr},
        {"time above a day", "1000000", &Limits::iTime, 86400, "is too large: 86400 taken"},
        {"control points huge", "123456789012", &Limits::iCntrl, 9000, "QRV_FIT_SURF_MAX_CPT"},
        {"control points above the bound", "300000", &Limits::iCntrl, 250000, "is too large: 250000 taken"},
        {"no control points", "0", &Limits::iCntrl, 9000, "is too small: 9000 taken"},
    };
    axtest::ScopedEnvironment zEnv;
    PrintedLines zLines;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // All three are cleared for each row, so a text from an earlier row cannot add a report of
        // its own.
        zEnv.Unset("QRV_FIT_SURF_MAX");
        zEnv.Unset("QRV_FIT_SURF_TIME");
        zEnv.Unset("QRV_FIT_SURF_MAX_CPT");
        const char* acVariable = c.pField == &Limits::iIteration
                                     ? "QRV_FIT_SURF_MAX"
                                     : (c.pField == &Limits::iTime ? "QRV_FIT_SURF_TIME" : "QRV_FIT_SURF_MAX_CPT");
        zEnv.Set(acVariable, c.acValue);
        gm_InitAllParams4FittingSurface();
        // 7 is neither the built-in 200 nor an expected result, so a count left untouched would be
        // noticed.
        gm_SetMaxIteration4FittingSurface(7);
        // Drops whatever was printed during the preparation; only the next call's output is
        // judged.
        zLines.Take();
        gm_SetDefaultParams4FittingSurface();
        EXPECT_EQ(c.iExpected, Read().*c.pField);
        const std::string strPrinted = zLines.Take();
        if (c.acReport == nullptr) {
            // An accepted value must print nothing at all, even when blanks or a plus sign
            // surround the number.
            EXPECT_EQ("", strPrinted);
        } else {
            EXPECT_NE(std::string::npos, strPrinted.find("gm_SetDefaultParams4FittingSurface")) << strPrinted;
            EXPECT_NE(std::string::npos, strPrinted.find(c.acReport)) << strPrinted;
        }
        // The report may not leave an entry on the error stack, or later code could take it for a
        // failure; -1 shows whether erGetNum wrote the count.
        int32_t nLeft = -1;
        erGetNum(&nLeft);
        EXPECT_EQ(0, nLeft);
    }
}

TEST_F(FittingSurfaceLimitsTest, GettersRefuseANullOutput)
{
    // One call per getter, so that a getter which loses the shared null check is found.
    EXPECT_EQ(1, gm_GetLimitTime4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxIteration4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxNumCntrl4FittingSurface(nullptr));
    EXPECT_EQ(1, gm_GetMaxTrial4FittingSurfaceToConstraintCurves(nullptr));
    EXPECT_EQ(1, gm_GetTimeLimit4FittingSurfaceToConstraintCurves(nullptr));
}

} // namespace
