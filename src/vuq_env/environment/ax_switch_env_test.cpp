/*
 * Checks how ax_SetSwitchByEnvironment turns environment variables into switch values. The fixture
 * clears the variables, registers a fake service object and puts the environment back afterwards.
 * A typical test presets switches, sets variables, makes the call, then compares the switches and
 * the recorded service calls. Switch 205 selects between two ways of reading: normally the plain
 * names count, while at 4 only the ALLOW_ and FORCE_ forms do. Switches, environment and recorded
 * calls are shared by the rounds of a loop, so each table-driven test resets what its next case
 * depends on.
 */
#include "vuq_env/environment/ax_switch_env.h"

#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_table.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records what the overrides ask of the rest of the kernel.
class FakeServices : public KacSwitchEnvServices {
public:
    // Tests set both ids per case; they decide whether a healing mode or a target-specific switch
    // is accepted.
    int32_t iSource = 0;
    int32_t iTarget = 0;
    // Makes the final check throw, to show how the caller answers a failing service.
    bool bThrow = false;
    // Kept in call order, so comparing the whole vector also checks the sequence, such as
    // MinimalPerformance before MinimalTolerance.
    std::vector<std::string> astrCalls;

    int32_t GetSourceCadId() override { return iSource; }
    int32_t GetTargetCadId() override { return iTarget; }
    bool IsParasolidFamily(int32_t i) override
    {
        // The target cases rely on this list: 105, 114 and 184 are members, 104 and 117 are not.
        static const std::set<int32_t> s_set = {105, 108, 109, 114, 115, 116, 135, 138, 149, 160, 164, 184};
        return s_set.count(i) != 0;
    }
    void SetHealCasualSwitch() override { Call("HealCasual"); }
    void SetPerformanceModeForMinimalHealing() override { Call("MinimalPerformance"); }
    void SetToleranceForMinimalHealing() override { Call("MinimalTolerance"); }
    void SetSwitchForProeWithSimpOff() override { Call("ProeSimpOff"); }
    void SetSwitchForZezirureriAsNurbs(int32_t s, int32_t t) override
    {
        // Source comes first, then target, so swapped arguments would show up in the text: 117 to
        // 121 gives "ZezAsNurbs 117 121".
        Call("ZezAsNurbs " + std::to_string(s) + " " + std::to_string(t));
    }
    void SetSwitchByParasolidConversionType(int32_t s, int32_t t) override
    {
        Call("Parasolid " + std::to_string(s) + " " + std::to_string(t));
    }
    void CheckSpecialFlagAndToleranceDependency() override
    {
        // Recorded before the throw, so a failing check still leaves its entry.
        Call("Check");
        if (bThrow)
            throw std::runtime_error("tolerance check failed");
    }

    // The calls without the final check, which every run makes.
    std::vector<std::string> Settings() const
    {
        std::vector<std::string> astr = astrCalls;
        // Only a trailing "Check" is dropped. One recorded earlier than the last call stays in the
        // result and makes the comparison fail.
        if (!astr.empty() && astr.back() == "Check")
            astr.pop_back();
        return astr;
    }

private:
    void Call(const std::string& str) { astrCalls.push_back(str); }
};

// The order is significant: OlderSpellingsAreReadBeforeTheNames pairs entry k with the switch
// number at the same position in its own list.
const char* const s_aacOldSpelling[] = {"DEVIDE_CREASE_CRV",   "DEVIDE_CREASE_SRF",      "DEVIDE_CLOSED_FACE",
                                        "DEVIDE_CLOSED_CURVE", "REMOVE_VOL_1FACE",       "RECALC_ILLAGAL_SURFACE",
                                        "REMOVE_ISO_INFPLANE"};

// Every variable the overrides may read is unset for the test and put back
// afterwards, so that the caller's environment cannot leak in.
class SwitchEnvTest : public ::testing::Test {
protected:
    SwitchEnvTest()
    {
        std::vector<std::string> astrNames(std::begin(s_aacOldSpelling), std::end(s_aacOldSpelling));
        for (int i = 0; i < AX_NUM_SWITCH; ++i) {
            // Inside the table range the name is never null, though it is empty for the ten
            // unnamed numbers, which have no variable to save.
            std::string strName = ax_GetSwitchName(i);
            if (strName.empty())
                continue;
            astrNames.push_back(strName);
            // The prefixed forms are what the restricted mode reads, so they need the same
            // clearing as the plain name.
            astrNames.push_back("ALLOW_" + strName);
            astrNames.push_back("FORCE_" + strName);
        }
        for (const std::string& str : astrNames) {
            const char* ac = std::getenv(str.c_str());
            // The text is copied before unsetenv, because the pointer from getenv need not survive
            // a change to the environment. Names in the list must be unique: a second pass over
            // the same name would find it already unset and save it as absent.
            m_mapSaved[str] = ac != nullptr ? std::optional<std::string>(ac) : std::nullopt;
            unsetenv(str.c_str());
        }
        ax_SetSwitchEnvServices(&m_zServices);
    }
    ~SwitchEnvTest() override
    {
        // Comes before the members are destroyed, so the registered pointer does not outlive
        // m_zServices.
        ax_SetSwitchEnvServices(nullptr);
        for (const auto& z : m_mapSaved) {
            // A variable that was absent is unset again rather than set to some text, since being
            // present at all can count as an override.
            if (z.second)
                setenv(z.first.c_str(), z.second->c_str(), 1);
            else
                unsetenv(z.first.c_str());
        }
    }

    // The last argument makes setenv replace an existing value, which the loops need when they set
    // one name several times.
    static void Env(const char* acName, const char* acValue) { setenv(acName, acValue, 1); }
    // Takes the value from the return, so no output pointer is needed.
    static int Sw(int i) { return ax_GetSwitch(i, nullptr); }

    // Gives the test switch arrays that start at zero; cases that need other values set them.
    QrvSwitchScope m_zScope;
    // Registered by address in the constructor, so it has to live until the destructor has
    // withdrawn it.
    FakeServices m_zServices;

private:
    // An empty optional means the variable did not exist before the test.
    std::map<std::string, std::optional<std::string>> m_mapSaved;
};

// The presets are switches that the consistency rules do not write, and the rest are zero, which
// the rules leave as they are. Any difference from the snapshot therefore comes from the override
// pass.
TEST_F(SwitchEnvTest, NoVariablesChangeNothingButTheRules)
{
    ax_SetSwitch(16, 5);
    ax_SetSwitch(279, 1);
    ax_SwitchWriteOldFileWithRevision(2, 3);
    QrvSwitchScope::Values ai = QrvSwitchScope::Switches();
    EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
    EXPECT_EQ(QrvSwitchScope::Switches(), ai);
    EXPECT_EQ(m_zServices.astrCalls, std::vector<std::string>{"Check"});
}

TEST_F(SwitchEnvTest, ValueTextsAreDecimalLowBytes)
{
    struct {
        const char* acText;
        int iWant;
    } const az[] = {{"3", 3}, {"255", 255}, {"256", 0}, {"-1", 255}, {"abc", 0}, {"", 0}, {" 12x", 12}, {"+7", 7}};
    for (const auto& z : az) {
        // 9 is none of the expected results, so a variable that was not read cannot pass for one
        // that was. "256" then gives 0 and "-1" gives 255, because only the low byte is stored.
        ax_SetSwitch(16, 9);
        Env("REMOVE_SMALL_FACE", z.acText);
        EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
        EXPECT_EQ(Sw(16), z.iWant) << "'" << z.acText << "'";
    }
}

TEST_F(SwitchEnvTest, EveryNamedSwitchHasItsVariable)
{
    // Outside the restricted mode every switch read by the plain rule takes
    // its variable; 141 and 178 have none.
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        const std::string strName = ax_GetSwitchName(i);
        if (!strName.empty())
            Env(strName.c_str(), "0");
    }
    for (int i = 0; i < AX_NUM_SWITCH; ++i)
        ax_SetSwitch(i, 1);
    // Starts at the value its variable will ask for, so no change of healing mode takes part in
    // this test.
    ax_SetSwitch(205, 0);
    EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
    const std::set<int> setUnnamed = {9, 14, 18, 69, 87, 91, 97, 129, 174, 229};
    // With nearly everything at 0, the consistency rules have nothing to raise, so what is read
    // here is what the variables left behind.
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        int iWant = 0;
        if (setUnnamed.count(i) != 0 || i == 141 || i == 178)
            iWant = 1;
        // The target-specific switches take no 0 from the environment.
        if (i == 279 || i == 296 || i == 318)
            iWant = 1;
        EXPECT_EQ(Sw(i), iWant) << i << " " << ax_GetSwitchName(i);
    }
}

// MERGE_SHORT_CURVE stays at 0 in the environment throughout. The first call shows that this alone
// turns switch 0 off; in the loop a dividing switch is on as well, and rule 5 in
// st_AdjustDependentSwitch then raises 0 to 1 after the override.
TEST_F(SwitchEnvTest, DividingTurnsShortCurveMergingBackOn)
{
    Env("MERGE_SHORT_CURVE", "0");
    ax_SetSwitch(0, 1);
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(Sw(0), 0);

    for (const char* acDivide : {"DIVIDE_CREASE_CRV", "DIVIDE_CREASE_SRF", "DIVIDE_CLOSED_FACE", "DIVIDE_CLOSED_CURVE"}) {
        ax_ClearAllSwitch();
        Env(acDivide, "1");
        ax_SetSwitchByEnvironment();
        EXPECT_EQ(Sw(0), 1) << acDivide;
        // Leaves only one dividing variable set per round, so each must trigger the rule by
        // itself.
        unsetenv(acDivide);
    }
}

TEST_F(SwitchEnvTest, OlderSpellingsAreReadBeforeTheNames)
{
    // Runs parallel to s_aacOldSpelling: DEVIDE_CREASE_CRV belongs to 3, REMOVE_VOL_1FACE to 49
    // and so on. The value 7 used below passes the rules unchanged; rule 14, for example, clears
    // 49 only when it is exactly 1.
    const int aiSwitch[] = {3, 4, 11, 20, 49, 139, 102};
    for (size_t k = 0; k < std::size(aiSwitch); ++k) {
        SCOPED_TRACE(s_aacOldSpelling[k]);
        const int i = aiSwitch[k];
        ax_ClearAllSwitch();
        Env(s_aacOldSpelling[k], "7");
        ax_SetSwitchByEnvironment();
        EXPECT_EQ(Sw(i), 7);

        // The current name is read later and wins.
        ax_ClearAllSwitch();
        // The old spelling is still set to 7 here, so a result of 0 shows which of the two had the
        // last word.
        Env(ax_GetSwitchName(i), "0");
        ax_SetSwitchByEnvironment();
        EXPECT_EQ(Sw(i), 0);
        unsetenv(ax_GetSwitchName(i));
        unsetenv(s_aacOldSpelling[k]);
    }
}

// Switch 200 holds the version and 203 the revision. Version "2" alone brings revision 6; with "7"
// it keeps 7, while "9" is not taken and becomes 6. An unknown version such as "5" sets both to 0.
TEST_F(SwitchEnvTest, OutputVersionIsReadAsAPair)
{
    struct {
        const char* acVersion;
        const char* acRevision;
        int iVersion, iRevision;
    } const az[] = {
        {"2", nullptr, 2, 6}, {"2", "7", 2, 7}, {"2", "9", 2, 6}, {"3", nullptr, 3, 4},
        {nullptr, "3", 1, 1},  // a revision alone changes nothing
        {"5", "1", 0, 0},      {"0", nullptr, 0, 0},
    };
    for (const auto& z : az) {
        SCOPED_TRACE(std::string(z.acVersion ? z.acVersion : "-") + "/" + (z.acRevision ? z.acRevision : "-"));
        // Starting from 1/1 separates a pair left alone, as with a lone revision, from one reset
        // to 0/0.
        ax_SwitchWriteOldFileWithRevision(1, 1);
        unsetenv("WRITE_OLD_FILE");
        unsetenv("WRITE_OLD_FILE_REV");
        if (z.acVersion != nullptr)
            Env("WRITE_OLD_FILE", z.acVersion);
        if (z.acRevision != nullptr)
            Env("WRITE_OLD_FILE_REV", z.acRevision);
        ax_SetSwitchByEnvironment();
        EXPECT_EQ(Sw(200), z.iVersion);
        EXPECT_EQ(Sw(203), z.iRevision);
    }
}

// Mode 1 is accepted for any pair tried here, while 2 and 3 depend on source and target: 104 to
// 117 takes 2 but refuses 3. A refused value leaves 205 at 0 and calls no setting.
TEST_F(SwitchEnvTest, HealingModeDependsOnTheSystems)
{
    struct {
        int32_t iSource, iTarget;
        const char* acValue;
        int iWant;
        std::vector<std::string> astrSettings;
    } const az[] = {
        {104, 117, "2", 2, {"HealCasual"}},
        {100, 117, "2", 0, {}},
        {104, 100, "2", 0, {}},
        {179, 104, "3", 3, {"HealCasual"}},
        {195, 104, "3", 3, {"HealCasual"}},
        {104, 117, "3", 0, {}},
        {100, 100, "1", 1, {"MinimalPerformance", "MinimalTolerance"}},
        {104, 117, "1", 1, {"MinimalPerformance", "MinimalTolerance"}},
        {100, 100, "5", 0, {}},
        {100, 100, "4", 0, {}},   // the restricted mode is not reached this way
        {100, 100, "0", 0, {}},   // the same value: nothing to do
    };
    for (const auto& z : az) {
        SCOPED_TRACE(std::to_string(z.iSource) + "->" + std::to_string(z.iTarget) + " " + z.acValue);
        // Puts 205 back to 0; otherwise a mode accepted in one case would still be there in the
        // next, and asking for the same value again does nothing.
        ax_ClearAllSwitch();
        m_zServices.astrCalls.clear();
        m_zServices.iSource = z.iSource;
        m_zServices.iTarget = z.iTarget;
        Env("HEAL_CASUAL", z.acValue);
        EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
        EXPECT_EQ(Sw(205), z.iWant);
        EXPECT_EQ(m_zServices.Settings(), z.astrSettings);
    }

    // Already minimal: the settings do not run again.
    ax_SwitchHealCasual(1);
    m_zServices.astrCalls.clear();
    Env("HEAL_CASUAL", "1");
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(m_zServices.Settings(), std::vector<std::string>{});
}

// Each switch needs both a fitting target and a fitting value. 279 takes "1" for target 104 but
// not "2"; 318 takes targets 121, 166 and 167 but not 123; 296 takes 1 or 2 when the target is in
// the fake's Parasolid list. Only an accepted change reaches the service.
TEST_F(SwitchEnvTest, TargetSpecificSwitchesOutsideTheRestrictedMode)
{
    struct {
        const char* acName;
        int iSwitch;
        int32_t iTarget;
        const char* acValue;
        int iWant;
        std::vector<std::string> astrSettings;
    } const az[] = {
        {"CONVERT_INTO_PROE_WITH_SIMP_OFF", 279, 104, "1", 1, {"ProeSimpOff"}},
        {"CONVERT_INTO_PROE_WITH_SIMP_OFF", 279, 117, "1", 0, {}},
        {"CONVERT_INTO_PROE_WITH_SIMP_OFF", 279, 104, "2", 0, {}},
        {"CONVERT_INTO_ZEZIRURERI_AS_NURBS", 318, 121, "1", 1, {"ZezAsNurbs 117 121"}},
        {"CONVERT_INTO_ZEZIRURERI_AS_NURBS", 318, 166, "1", 1, {"ZezAsNurbs 117 166"}},
        {"CONVERT_INTO_ZEZIRURERI_AS_NURBS", 318, 167, "1", 1, {"ZezAsNurbs 117 167"}},
        {"CONVERT_INTO_ZEZIRURERI_AS_NURBS", 318, 123, "1", 0, {}},
        {"PARASOLID_CONVERSION_TYPE", 296, 114, "1", 1, {"Parasolid 117 114"}},
        {"PARASOLID_CONVERSION_TYPE", 296, 184, "2", 2, {"Parasolid 117 184"}},
        {"PARASOLID_CONVERSION_TYPE", 296, 114, "3", 0, {}},
        {"PARASOLID_CONVERSION_TYPE", 296, 104, "1", 0, {}},
        {"PARASOLID_CONVERSION_TYPE", 296, 114, "0", 0, {}},
    };
    for (const auto& z : az) {
        SCOPED_TRACE(std::string(z.acName) + " " + std::to_string(z.iTarget) + " " + z.acValue);
        ax_ClearAllSwitch();
        m_zServices.astrCalls.clear();
        m_zServices.iSource = 117;
        m_zServices.iTarget = z.iTarget;
        Env(z.acName, z.acValue);
        EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
        EXPECT_EQ(Sw(z.iSwitch), z.iWant);
        EXPECT_EQ(m_zServices.Settings(), z.astrSettings);
        unsetenv(z.acName);
    }

    // A value already there runs nothing.
    ax_SetSwitch(296, 1);
    // 105 is in the Parasolid list, so the target cannot be why the service stays silent; the
    // equal value is.
    m_zServices.iTarget = 105;
    m_zServices.astrCalls.clear();
    Env("PARASOLID_CONVERSION_TYPE", "1");
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(m_zServices.Settings(), std::vector<std::string>{});
}

// Nothing is allowed or forced, so named switches fall to 0, the output version 2/3 included. The
// exceptions are the numbers without a variable, the healing mode itself and the three
// target-specific switches, which keep their value. The consistency rules return early at 205 = 4
// and cannot account for the zeros.
TEST_F(SwitchEnvTest, RestrictedModeTurnsEverythingOffUnlessAllowed)
{
    QrvSwitchScope::Values ai{};
    for (int i = 0; i < AX_NUM_SWITCH; ++i)
        ai[i] = 1;
    ai[205] = 4;
    ai[200] = 2;
    ai[203] = 3;
    QrvSwitchScope::SetAll(ai);
    // Plain names are not read in this mode.
    Env("REMOVE_SMALL_FACE", "3");
    Env("HEAL_CASUAL", "1");
    EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);

    const std::set<int> setUntouched = {9, 14, 18, 69, 87, 91, 97, 129, 174, 229, 141, 178, 205, 279, 296, 318};
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        const int iWant = i == 205 ? 4 : (setUntouched.count(i) != 0 ? 1 : 0);
        EXPECT_EQ(Sw(i), iWant) << i << " " << ax_GetSwitchName(i);
    }
    EXPECT_EQ(m_zServices.astrCalls, std::vector<std::string>{"Check"});
}

// Switch 6 starts at 1 as the default to be kept or dropped. Outside this mode rule 2 would
// rewrite it; with 205 at 4 the rules are skipped and the value read is the one the overrides
// left.
TEST_F(SwitchEnvTest, RestrictedModeAllowAndForce)
{
    struct {
        const char* acAllow;
        const char* acForce;
        int iWant;
    } const az[] = {
        {"1", nullptr, 1},    // allowed: the default stays
        {"2", nullptr, 0},    // only 1 allows
        {"abc", nullptr, 0},
        {nullptr, "3", 3},    // forcing needs no permit
        {"1", "3", 3},
        {"0", "0", 0},
    };
    for (const auto& z : az) {
        SCOPED_TRACE(std::string(z.acAllow ? z.acAllow : "-") + "/" + (z.acForce ? z.acForce : "-"));
        ax_ClearAllSwitch();
        ax_SwitchHealCasual(4);
        ax_SetSwitch(6, 1);
        unsetenv("ALLOW_FIT_VERTEX");
        unsetenv("FORCE_FIT_VERTEX");
        if (z.acAllow != nullptr)
            Env("ALLOW_FIT_VERTEX", z.acAllow);
        if (z.acForce != nullptr)
            Env("FORCE_FIT_VERTEX", z.acForce);
        ax_SetSwitchByEnvironment();
        EXPECT_EQ(Sw(6), z.iWant);
    }
}

// A forced value still has to pass the target and value conditions. When refused, the switch keeps
// iBefore instead of going to 0: 296 at 1 stays 1 when "3" is forced, but moves to 2 when "2" is.
TEST_F(SwitchEnvTest, RestrictedModeChecksTargetSpecificSwitches)
{
    struct {
        const char* acName;
        int iSwitch;
        int32_t iTarget;
        int iBefore;
        const char* acForce;
        int iWant;
        std::vector<std::string> astrSettings;
    } const az[] = {
        {"CONVERT_INTO_PROE_WITH_SIMP_OFF", 279, 104, 0, "1", 1, {"ProeSimpOff"}},
        {"CONVERT_INTO_PROE_WITH_SIMP_OFF", 279, 117, 0, "1", 0, {}},
        {"CONVERT_INTO_PROE_WITH_SIMP_OFF", 279, 104, 1, "0", 1, {}},
        {"CONVERT_INTO_ZEZIRURERI_AS_NURBS", 318, 167, 0, "1", 1, {"ZezAsNurbs 100 167"}},
        {"CONVERT_INTO_ZEZIRURERI_AS_NURBS", 318, 104, 0, "1", 0, {}},
        {"PARASOLID_CONVERSION_TYPE", 296, 105, 1, "2", 2, {"Parasolid 100 105"}},
        {"PARASOLID_CONVERSION_TYPE", 296, 105, 1, "3", 1, {}},
        {"PARASOLID_CONVERSION_TYPE", 296, 117, 0, "1", 0, {}},
    };
    for (const auto& z : az) {
        SCOPED_TRACE(std::string(z.acName) + " " + std::to_string(z.iTarget) + " " + z.acForce);
        ax_ClearAllSwitch();
        ax_SwitchHealCasual(4);
        ax_SetSwitch(z.iSwitch, z.iBefore);
        m_zServices.astrCalls.clear();
        m_zServices.iSource = 100;
        m_zServices.iTarget = z.iTarget;
        const std::string strForce = std::string("FORCE_") + z.acName;
        Env(strForce.c_str(), z.acForce);
        EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
        EXPECT_EQ(Sw(z.iSwitch), z.iWant);
        EXPECT_EQ(m_zServices.Settings(), z.astrSettings);
        unsetenv(strForce.c_str());
    }
}

// The revision is judged against the version that survives. Version 2 is allowed and stays, so the
// forced 9 becomes 6; once the version is no longer allowed it drops to 0 and takes the revision
// with it, although the forced 9 is still set.
TEST_F(SwitchEnvTest, RestrictedModeOutputVersion)
{
    ax_SwitchHealCasual(4);
    ax_SwitchWriteOldFileWithRevision(2, 3);
    Env("ALLOW_WRITE_OLD_FILE", "1");
    Env("FORCE_WRITE_OLD_FILE_REV", "9");
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(Sw(200), 2);
    EXPECT_EQ(Sw(203), 6);   // checked against the version kept

    Env("ALLOW_WRITE_OLD_FILE", "0");
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(Sw(200), 0);
    EXPECT_EQ(Sw(203), 0);
}

// Neither result is set directly: 248 gets its 3 from rule 9, which copies switch 23, and 6 gets
// its 1 from rule 2, which follows switch 5.
TEST_F(SwitchEnvTest, RulesAndCheckRunAfterTheOverrides)
{
    Env("CONNECT_TAN_CRV", "3");
    Env("CALCULATE_VERTEX", "1");
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(Sw(248), 3);
    EXPECT_EQ(Sw(6), 1);
    EXPECT_EQ(m_zServices.astrCalls, std::vector<std::string>{"Check"});
}

TEST_F(SwitchEnvTest, FailingServiceIsLoggedAndAnswered)
{
    QrvErrorLogScope zLog;
    m_zServices.bThrow = true;
    // The exception must not leave the call: it comes back as 99, and its text is logged under the
    // function's name.
    EXPECT_EQ(ax_SetSwitchByEnvironment(), 99);
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetSwitchByEnvironment", "tolerance check failed"));
}

// With no services, modes and switches that depend on a system are refused without an error, while
// mode 1 is still accepted because it needs no matching pair. The fake is no longer registered, so
// its list stays empty.
TEST_F(SwitchEnvTest, WithoutServicesNoSystemMatches)
{
    ax_SetSwitchEnvServices(nullptr);
    Env("HEAL_CASUAL", "2");
    Env("PARASOLID_CONVERSION_TYPE", "1");
    EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
    EXPECT_EQ(Sw(205), 0);
    EXPECT_EQ(Sw(296), 0);
    Env("HEAL_CASUAL", "1");
    EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
    EXPECT_EQ(Sw(205), 1);
    EXPECT_TRUE(m_zServices.astrCalls.empty());
}

} // namespace
