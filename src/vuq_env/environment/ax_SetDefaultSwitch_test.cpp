/*
 * Runs the default-switch procedure for pairs of source and target systems and checks what it
 * leaves behind: the global switches, the special values and tolerances of the model, and the
 * result code. The procedure takes the pair from the current model, so a pair is set there first,
 * then the procedure runs, then the results are read back. Some tests pin single pairs, others the
 * order in which the stages override each other, the failure codes, or the target stage on its
 * own. Switches, environment and current model are shared state, so the fixture holds them in
 * scope members and a test that removes the model puts it back.
 */
#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/ax_ApplyDefaultSwitchOption.h"
#include "vuq_env/environment/ax_SetDefaultSwitchByTarget.h"

#include "testing/ErrorLogScope.h"
#include "vuq_env/environment/ax_defaults_test_support.h"
#include "vuq_env/environment/ax_switch_rules.h"
#include "vuq_env/environment/ax_switch_table.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Values = QrvSwitchScope::Values;

// A current model for each pair; switches, options and the variables that
// the defaults read are put back afterwards.
class DefaultSwitchTest : public ::testing::Test {
protected:
    DefaultSwitchTest() : m_zModel(100, 100)
    {
        // Cleared so that variables of the calling shell cannot decide an expected value. A test
        // that needs one sets it through m_zEnv.
        for (const char* ac : {"HEAL_CASUAL", "CONVERT_INTO_ZEZIRURERI_AS_NURBS", "QRV_TOL_MAX_VERTEX_MOVE"})
            m_zEnv.Unset(ac);
        ax_SetConfigFile(nullptr);
    }

    // The defaults for the pair; the result of the procedure.
    int Run(int32_t iSource, int32_t iTarget)
    {
        // The pair must be on the model before the call, because ax_SetDefaultSwitch has no
        // parameters to receive it.
        m_zModel.SetPair(iSource, iTarget);
        return ax_SetDefaultSwitch();
    }
    static int Sw(int i) { return ax_GetSwitch(i, nullptr); }
    // The expected values of some switches.
    static void ExpectSwitches(const std::vector<std::pair<int, int>>& azExpected)
    {
        // EXPECT and not ASSERT, so one run reports every differing switch of the list with its
        // number.
        for (const auto& z : azExpected)
            EXPECT_EQ(Sw(z.first), z.second) << "switch " << z.first;
    }
    // Reads the fixture's own model, whichever model is current. A test that works on a second
    // model has to ask that one for its values.
    const AX_MODEL_SPECIAL_VALUES& V() const { return m_zModel.Special(); }

    // Declaration order matters: the two scopes are built before the model and destroyed after it,
    // so the model lives entirely inside them.
    QrvSwitchScope m_zSwitches;
    QrvEnvScope m_zEnv;
    QrvDefaultsModel m_zModel;
};

// The neutral format to itself: the base of the switch table, 54 from the
// source rules, then only the consistency rules.
TEST_F(DefaultSwitchTest, NeutralToNeutralIsTheBaseWithConsistencyRules)
{
    // A start value of 77 in every switch makes one that the run does not write stand out in the
    // comparison below.
    for (int i = 0; i < AX_NUM_SWITCH; ++i) {
        ax_SetSwitch(i, 77);
        ax_SetOrgSwitch(i, 9);
    }
    // The run's own switches off, so that the base shows alone.
    for (int i = 200; i <= 206; ++i)
        ax_SetSwitch(i, 0);
    ASSERT_EQ(Run(100, 100), 0);
    // Copied before the clear below, because the expected set is built in the same global
    // switches.
    const Values aiActual = QrvSwitchScope::Switches();

    ax_ClearAllSwitch();
    for (int i = 0; i < AX_NUM_SWITCH; ++i)
        ax_SetSwitch(i, st_GetSwitchTableEntry(i)->uBaseDefault);
    // The hand-made expectation follows the order of the procedure: base table, then 54, then the
    // consistency rules. These come last because they derive switches from the values of others.
    ax_SetSwitch(54, 1);
    st_AdjustDependentSwitch();
    const Values aiExpected = QrvSwitchScope::Switches();
    for (int i = 0; i < AX_NUM_SWITCH; ++i)
        EXPECT_EQ(aiActual[i], aiExpected[i]) << "switch " << i;
    for (int i = 0; i < AX_NUM_SWITCH; ++i)
        EXPECT_EQ(QrvSwitchScope::OrgSwitches()[i], 0) << "original switch " << i;
}

TEST_F(DefaultSwitchTest, RunSwitchesSurvive)
{
    // The 9 passed here is not what is read back: after the run 203 is expected to be 6, while 200
    // shows the 2.
    ax_SwitchWriteOldFileWithRevision(2, 9);
    ax_SetSwitch(201, 1);
    ax_SetSwitch(202, 1);
    ax_SetSwitch(204, 1);
    ax_SetSwitch(205, 1);
    ax_SetSwitch(206, 2);
    ASSERT_EQ(Run(100, 100), 0);
    ExpectSwitches({{200, 2}, {203, 6}, {201, 1}, {202, 1}, {204, 1}, {205, 1}, {206, 2}});

    // The visualisation targets clear them.
    ASSERT_EQ(Run(100, 181), 0);
    // All seven were non-zero after the run before, so a zero here shows that this run cleared
    // them.
    for (int i = 200; i <= 206; ++i)
        EXPECT_EQ(Sw(i), 0) << i;
    ExpectSwitches({{142, 1}, {27, 29}, {132, 1}, {138, 3}});
}

// The option form over the undecided option: the same switches and codes
// as the procedure from the same start, the run's switches 200 to 206 kept.
TEST_F(DefaultSwitchTest, ApplyDefaultSwitchOptionIsTheUndecidedProcedure)
{
    // iResult is the code that both forms have to return for the pair.
    struct Case {
        int32_t iSource;
        int32_t iTarget;
        int iResult;
    };
    const Case aCase[] = {{100, 100, 0}, {101, 101, 0}, {117, 141, 0}, {100, 113, 0}, {130, 100, 5}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(::testing::Message() << c.iSource << " to " << c.iTarget);
        // Gives each switch a fixed value from 0 to 4 that depends on its number, for example 201
        // * 7 = 1407, which leaves 2. It runs before each of the two calls, since the first one
        // has overwritten the switches.
        const auto Start = [] {
            for (int i = 0; i < AX_NUM_SWITCH; ++i)
                ax_SetSwitch(i, (i * 7) % 5);
        };
        Start();
        m_zModel.SetPair(c.iSource, c.iTarget);
        ASSERT_EQ(c.iResult, ax_SetDefaultSwitch());
        const Values aiExpected = QrvSwitchScope::Switches();
        Start();
        EXPECT_EQ(c.iResult, ax_ApplyDefaultSwitchOption());
        const Values aiActual = QrvSwitchScope::Switches();
        // Compared for the failing pair as well: 130 to 100 ends with 5 after some switches are
        // already written, and both forms must stop in the same state.
        for (int i = 0; i < AX_NUM_SWITCH; ++i)
            EXPECT_EQ(aiExpected[i], aiActual[i]) << "switch " << i;
        if (c.iResult != 0)
            continue;
        // 200 and 203 are left out because target rules may set them: 101 to 101 ends with 2 and 4
        // there.
        for (const int i : {201, 202, 204, 205, 206}) {
            EXPECT_EQ((i * 7) % 5, aiActual[i]) << "run switch " << i;
        }
    }
    ax_SetModel(nullptr);
    EXPECT_EQ(2, ax_ApplyDefaultSwitchOption());
    ax_SetModel(m_zModel.Get());
}

TEST_F(DefaultSwitchTest, UnknownSystemsGiveFive)
{
    QrvErrorLogScope zLog;
    // XVL is a target only.
    EXPECT_EQ(Run(130, 100), 5);
    EXPECT_TRUE(zLog.Has("ax_SetSwitchByOriginalSystem", "Illegal system ID"));
    // A failed run is not rolled back: 54 keeps the 1 although the result is 5.
    EXPECT_EQ(Sw(54), 1);
    // Emptied so that the count of 0 below concerns the second run alone.
    zLog.Clear();
    // Pro/ENGINEER stand-alone is a source only: no record.
    EXPECT_EQ(Run(100, 171), 5);
    EXPECT_EQ(zLog.Count(), 0);
    // The closing rules are not reached.
    EXPECT_EQ(Run(101, 171), 5);
    EXPECT_EQ(Sw(80), 0);
    EXPECT_EQ(Sw(113), 1);

    ax_SetModel(nullptr);
    EXPECT_EQ(ax_SetDefaultSwitch(), 2);
    // Made current again before the null options are tried, so that the 1 expected below comes
    // from the option and not from a missing model, which gives 2.
    ax_SetModel(m_zModel.Get());
    EXPECT_EQ(ax_SetDefaultSwitchWithOption(nullptr), 1);
    EXPECT_EQ(ax_InitDefaultSwitchOption(nullptr), 1);
}

TEST_F(DefaultSwitchTest, CreoToCatiaV5)
{
    ASSERT_EQ(Run(104, 117), 0);
    ExpectSwitches({{64, 3}, {213, 1}, {22, 1}, {263, 0}, {40, 8}, {45, 0}, {98, 1}, {235, 1}, {171, 1},
                    {225, 1}, {52, 1}, {85, 3}, {13, 1}, {24, 1}, {316, 1}, {150, 3}, {122, 0}});
    // The ratio depends on the source too: the same target 117 gets 1.02 when the source is also
    // 117.
    EXPECT_DOUBLE_EQ(V().dRemoveShortEdgeSafeRatio, 1.00001);
    EXPECT_EQ(V().iFlagToSkipShellInterfereInSeparatingOuterShell, 1);
    EXPECT_EQ(uvGetOption4(), 1);
}

TEST_F(DefaultSwitchTest, CatiaV5ToCreo)
{
    ASSERT_EQ(Run(117, 104), 0);
    // The rules are not symmetric: 213 is 2 in this direction and 1 from 104 to 117.
    ExpectSwitches({{213, 2}, {61, 0}, {259, 1}, {17, 2}, {214, 3}, {24, 1}, {48, 1}, {305, 1},
                    {121, 1}, {27, 4}, {7, 1}, {8, 1}, {52, 1}, {95, 2}, {257, 1}, {187, 1}});
    EXPECT_DOUBLE_EQ(V().dTolPointCoincOrg, 0.1);
    EXPECT_EQ(V().iMaxNumSrfCpt, 85000);
    EXPECT_DOUBLE_EQ(V().dTol4ApxCurveIntoAnalytic, 0.00001);
    EXPECT_DOUBLE_EQ(V().dRemoveSliverFaceSafeRatio, 1.2);
    EXPECT_DOUBLE_EQ(V().dRatioForAngleTolToConnectTanCrv, -1);
}

TEST_F(DefaultSwitchTest, CatiaV5ToCatiaV5)
{
    ASSERT_EQ(Run(117, 117), 0);
    // With the same system on both sides several steps stay off that other pairs use: 64 is 0 here
    // but 3 from 104, and 7 and 8 are 0 but 1 from 117 to 104.
    ExpectSwitches({{7, 0}, {8, 0}, {244, 15}, {64, 0}, {140, 12}, {0, 15}, {213, 1}, {235, 0}, {224, 2}});
    EXPECT_DOUBLE_EQ(V().dRemoveShortEdgeSafeRatio, 1.02);
}

TEST_F(DefaultSwitchTest, ParasolidToNx)
{
    ASSERT_EQ(Run(105, 114), 0);
    ExpectSwitches({{296, 1}, {291, 1}, {298, 1}, {213, 2}, {52, 0}, {140, 32}, {231, 3}, {302, 1},
                    {22, 1}, {7, 1}, {8, 1}, {27, 0}, {24, 1}, {153, 0}, {121, 1}, {98, 1}, {105, 5}});
    EXPECT_EQ(V().iFlagToConvertToNX, 1);
    // Holds only while QRV_TOL_MAX_VERTEX_MOVE is unset, because the environment stage writes this
    // field after the target rules.
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.15);
    EXPECT_DOUBLE_EQ(V().dRemoveSliverFaceSafeRatio, 1.3);
    EXPECT_DOUBLE_EQ(V().dDivideSelfIntFaceSafeRatio, 1.05);
    EXPECT_DOUBLE_EQ(V().dAngleTol4BreakingUvc, 0.001);
}

TEST_F(DefaultSwitchTest, ParasolidConversionTypeBySourceAndTarget)
{
    ASSERT_EQ(Run(105, 105), 0);
    // For target 105 the source picks the variant: 105 itself gives 296 the value 2 and 291 the
    // value 15, while 109 below gives 1 for both.
    ExpectSwitches({{296, 2}, {224, 1}, {291, 15}, {16, 19}});
    EXPECT_DOUBLE_EQ(V().dDivideSelfIntFaceSafeRatio, 1.12);
    ASSERT_EQ(Run(109, 105), 0);
    ExpectSwitches({{296, 1}, {291, 1}, {16, 1}});
}

TEST_F(DefaultSwitchTest, SolidworksToParasolid)
{
    ASSERT_EQ(Run(109, 105), 0);
    // The colour rule, the source rules and the Parasolid target.
    ExpectSwitches({{122, 1}, {53, 1}, {92, 1}, {314, 2}, {58, 1}, {56, 1}, {264, 64}, {213, 0},
                    {233, 1}, {299, 2}, {7, 1}, {8, 1}});
    EXPECT_DOUBLE_EQ(V().dDivideSelfIntFaceSafeRatio, 1.05);
}

// Each later stage sees what the earlier ones left.
TEST_F(DefaultSwitchTest, FixedOrderOfApplication)
{
    // Source rules over the common base, target rules over the source rules.
    ASSERT_EQ(Run(148, 100), 0);
    EXPECT_EQ(Sw(105), 0);
    ASSERT_EQ(Run(104, 100), 0);
    EXPECT_EQ(Sw(64), 3);
    ASSERT_EQ(Run(104, 110), 0);
    // Source 104 leaves 3, as the run before shows, and target 110 replaces it by 2. With the two
    // stages swapped the 3 would remain.
    EXPECT_EQ(Sw(64), 2);

    // Closing rules after the target rules: SurfRay clears what CATIA V4 set.
    ASSERT_EQ(Run(125, 106), 0);
    ExpectSwitches({{3, 0}, {7, 0}, {22, 3}, {8, 1}, {6, 1}, {12, 1}, {0, 17}, {16, 1}});
    ASSERT_EQ(Run(125, 104), 0);
    // Same source, other target: 6 stays 1, but 12 and 16 drop from 1 to 0.
    ExpectSwitches({{6, 1}, {12, 0}, {16, 0}});
    // The consistency rules after them: 0 comes back because 11 is on.
    EXPECT_EQ(Sw(11), 1);
    EXPECT_EQ(Sw(0), 1);

    // Special tolerances after the target rules, which set 86.
    m_zModel.SetTolerance(0, 0.02);
    // The pair decides where tolerance 0 ends up. Here 86 is 3 and the 0.02 goes to
    // dTolCoincDefault; from 100 to the same target 86 is 1 and it goes to
    // dTol4RemoveDegenSurface, the other field staying at -1.
    ASSERT_EQ(Run(152, 110), 0);
    EXPECT_EQ(Sw(86), 3);
    EXPECT_DOUBLE_EQ(V().dTolCoincDefault, 0.02);
    EXPECT_DOUBLE_EQ(V().dTol4RemoveDegenSurface, -1);
    {
        // A second model, because m_zModel already carries 0.02 in dTolCoincDefault, where -1 is
        // expected now. The block ends its life before the next Run, which reads m_zModel again.
        QrvDefaultsModel zFresh(100, 110);
        zFresh.SetTolerance(0, 0.02);
        ASSERT_EQ(ax_SetDefaultSwitch(), 0);
        EXPECT_EQ(Sw(86), 1);
        EXPECT_DOUBLE_EQ(zFresh.Special().dTol4RemoveDegenSurface, 0.02);
        EXPECT_DOUBLE_EQ(zFresh.Special().dTolCoincDefault, -1);
    }

    // The environment stage comes last of all.
    m_zEnv.Set("QRV_TOL_MAX_VERTEX_MOVE", "0.2");
    ASSERT_EQ(Run(105, 105), 0);
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.2);
}

TEST_F(DefaultSwitchTest, ZezirureriAsNurbsForDuruzarTargets)
{
    ASSERT_EQ(Run(104, 167), 0);
    // With neither option nor variable deciding, 318 comes out as 1. Switch 46 goes the opposite
    // way: 0 here, and 1 once the variable turns 318 off.
    ExpectSwitches({{318, 1}, {299, 3}, {252, 3}, {27, 0}, {46, 0}, {64, 3}, {79, 9}, {22, 1}});

    m_zEnv.Set("CONVERT_INTO_ZEZIRURERI_AS_NURBS", "0");
    ASSERT_EQ(Run(104, 167), 0);
    ExpectSwitches({{318, 0}, {46, 1}});

    // The option decides before the environment.
    AX_DEFAULT_SWITCH_OPTION zOption{1};
    // Called directly, so it works on the pair 104 to 167 that the last Run left on the model. The
    // option says 1 against a variable of 0; below, the values are exchanged, so the option has to
    // win in both directions.
    ASSERT_EQ(ax_SetDefaultSwitchWithOption(&zOption), 0);
    EXPECT_EQ(Sw(318), 1);
    zOption.iConvertIntoZezirureriAsNurbs = 0;
    m_zEnv.Set("CONVERT_INTO_ZEZIRURERI_AS_NURBS", "1");
    ASSERT_EQ(ax_SetDefaultSwitchWithOption(&zOption), 0);
    EXPECT_EQ(Sw(318), 0);
}

TEST_F(DefaultSwitchTest, AssemblyTargetTakesTheGeometryDefaults)
{
    ASSERT_EQ(Run(100, 194), 0);
    int32_t iTarget = 0;
    ax_GetModelDstCadId(m_zModel.Get(), &iTarget);
    // The model keeps its real target 194. The system whose geometry rules apply, 184, is recorded
    // in a separate field.
    EXPECT_EQ(iTarget, 194);
    EXPECT_EQ(V().iModelTargetCadIdForHealingSetting, 184);
    // JT geometry, then the assembly switches.
    ExpectSwitches({{296, 1}, {302, 1}, {44, 2}, {98, 1}, {166, 1}, {238, 1}, {74, 0}, {133, 0},
                    {121, 0}, {50, 0}});
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(2), 0.003);
    EXPECT_DOUBLE_EQ(m_zModel.Tolerance(9), 5e-06);
    EXPECT_DOUBLE_EQ(V().dMaxVertexMovement, 0.15);

    // The neutral geometry for the BOM targets.
    ASSERT_EQ(Run(104, 175), 0);
    ExpectSwitches({{296, 0}, {98, 1}, {74, 0}});
    EXPECT_EQ(V().iModelTargetCadIdForHealingSetting, 100);
}

TEST_F(DefaultSwitchTest, ManualHealingAndSuppressedFitting)
{
    // Set to 0 first, so that the 1 read afterwards must come from the call.
    uvSetOption1(0);
    // The pair is set by hand because Run would call the plain procedure instead.
    m_zModel.SetPair(104, 117);
    ASSERT_EQ(ax_SetDefaultSwitchForManualHealing(), 0);
    EXPECT_EQ(Sw(160), 0);
    EXPECT_EQ(Sw(225), 1);
    EXPECT_EQ(uvGetOption1(), 1);

    QrvErrorLogScope zLog;
    m_zModel.SetPair(130, 100);
    // The inner procedure fails with 5 for this pair. The caller turns that into its own code 11
    // and logs the name of the step that failed.
    EXPECT_EQ(ax_SetDefaultSwitchForManualHealing(), 11);
    EXPECT_TRUE(zLog.Has("ax_SetDefaultSwitchForManualHealing", "ax_SetDefaultSwitch"));

    uvSetOption4(0);
    EXPECT_EQ(ax_SetSuppressUvcFittingMode(), 0);
    EXPECT_EQ(V().iFlagToSuppressUvcFitting, 1);
    EXPECT_EQ(uvGetOption4(), 1);
}

// A few switches per target group that the consistency rules leave alone.
TEST_F(DefaultSwitchTest, TargetGroupsSample)
{
    // One row per pair, with only the switches worth checking. Targets 130 and 199 appear twice
    // because the source changes the outcome: 52 ends as 2 from 102 to 130 and as 1 from 117.
    struct {
        int32_t iSource;
        int32_t iTarget;
        std::vector<std::pair<int, int>> azExpected;
    } const azCase[] = {
        {100, 106, {{55, 1}, {27, 16}, {64, 2}, {131, 0}, {35, 1}, {83, 1}, {0, 17}}},
        {101, 101, {{200, 2}, {203, 4}, {19, 3}, {27, 0}, {29, 1}, {80, 1}, {60, 1}, {140, 16}}},
        {100, 102, {{105, 5}, {98, 0}, {133, 0}, {138, 7}, {28, 4}, {86, 1}, {104, 1}, {11, 0}}},
        {110, 142, {{231, 3}, {98, 1}, {133, 0}, {24, 2}, {23, 2}, {20, 0}, {248, 2}}},
        {117, 141, {{200, 3}, {203, 3}, {263, 3}, {133, 4}}},
        {100, 103, {{157, 16}, {27, 8}, {28, 7}, {292, 1}, {0, 17}, {53, 1}, {270, 1}}},
        {103, 120, {{292, 0}, {139, 129}, {19, 3}, {27, 0}, {176, 1}}},
        {100, 113, {{16, 0}, {200, 2}, {203, 6}, {74, 1}, {60, 0}}},
        {100, 122, {{200, 1}, {188, 1}, {33, 0}, {135, 1}}},
        {100, 125, {{27, 9}, {7, 1}, {109, 1}}},
        {100, 128, {{74, 4}, {130, 1}, {88, 2}, {64, 1}, {16, 0}}},
        {100, 129, {{74, 4}, {75, 0}, {24, 1}, {16, 0}}},
        {102, 130, {{52, 2}, {168, 0}, {263, 0}, {125, 4}, {283, 1}}},
        {117, 130, {{52, 1}, {259, 1}, {85, 1}, {214, 1}}},
        {100, 134, {{133, 3}, {74, 1}, {27, 4}, {100, 1}}},
        {100, 136, {{154, 12}, {244, 11}, {0, 5}, {16, 7}}},
        {100, 139, {{141, 1}, {128, 1}, {122, 0}}},
        {100, 147, {{157, 31}, {139, 16}, {281, 4}}},
        {100, 156, {{190, 4}, {46, 2}, {61, 2}, {208, 1}}},
        {100, 159, {{131, 0}, {98, 0}, {119, 0}, {12, 2}}},
        {100, 191, {{264, 254}, {139, 15}, {0, 3}}},
        {100, 198, {{213, 2}, {49, 0}, {55, 1}, {11, 0}}},
        {100, 161, {{12, 1}}},
        {156, 199, {{138, 7}, {54, 0}, {0, 0}, {16, 0}, {30, 1}}},
        {110, 199, {{74, 0}, {12, 1}, {139, 65}, {22, 4}}},
        {100, 154, {{67, 1}, {0, 0}, {54, 0}, {105, 0}}},
        {100, 176, {{323, 1}, {150, 3}, {138, 0}, {105, 5}}},
        {100, 174, {{74, 4}, {77, 3}}},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(std::to_string(z.iSource) + "->" + std::to_string(z.iTarget));
        // A wrong result code ends the whole test at this pair, whereas wrong switch values are
        // reported and the loop goes on.
        ASSERT_EQ(Run(z.iSource, z.iTarget), 0);
        ExpectSwitches(z.azExpected);
    }
}

// The target rules of every pair of systems, the option of the DURUZAR
// targets in each of its values, pinned: from one start the switches each
// pair ends with, and its result, go into a 64-bit FNV-1a fingerprint. The
// rules may be written another way; what they set may not change unseen.
TEST_F(DefaultSwitchTest, EveryPairKeepsItsTargetRules)
{
    // 0 and 100 to 199 make 101 systems, including numbers without rules. With three options that
    // is 3 * 101 * 101 = 30603 calls.
    std::vector<int32_t> viSystem = {0};
    for (int32_t i = 100; i < 200; ++i)
        viSystem.push_back(i);
    uint64_t h = 14695981039346656037ull;
    auto add = [&h](int64_t i) {
        // Feeds all eight bytes, lowest first, by shifting, so the fingerprint does not depend on
        // the byte order of the machine. The multiplication wraps modulo 2^64, as FNV-1a requires.
        for (int k = 0; k < 8; ++k)
            h = (h ^ static_cast<uint8_t>(i >> (8 * k))) * 1099511628211ull;
    };
    for (const int iOption : {-1, 0, 1}) {
        AX_DEFAULT_SWITCH_OPTION zOption{iOption};
        for (const int32_t iSource : viSystem)
            for (const int32_t iTarget : viSystem) {
                // Reset for each pair; otherwise a pair would inherit switches from the one before
                // and the fingerprint would mix their rules.
                for (int i = 0; i < AX_NUM_SWITCH; ++i)
                    ax_SetSwitch(i, (i * 7) % 5);
                m_zModel.SetPair(iSource, iTarget);
                // Calls the target stage alone, without source, closing or environment stages. For
                // a target without rules the 5 and the untouched start pattern are hashed, so
                // giving such a target rules changes the fingerprint too.
                add(st_SetDefaultSwitchByTarget(iSource, iTarget, zOption));
                for (int i = 0; i < AX_NUM_SWITCH; ++i)
                    add(Sw(i));
            }
    }
    // The value depends on the order of the loops, the start pattern and AX_NUM_SWITCH as well as
    // on the rules, so changing any of these needs a new constant. A mismatch does not tell which
    // pair differs.
    EXPECT_EQ(0xef9214f20c765f39ull, h);
}

TEST_F(DefaultSwitchTest, TargetSpecialValues)
{
    ASSERT_EQ(Run(100, 147), 0);
    EXPECT_DOUBLE_EQ(V().dLimitSurfMoveInRecalc, 0.005);
    EXPECT_DOUBLE_EQ(V().dTol4ExtendUvParallelSurf, 3);
    EXPECT_EQ(V().iMaxNumInnerLoop, 36);
    ASSERT_EQ(Run(104, 104), 0);
    EXPECT_DOUBLE_EQ(V().dAngleTolCheckNearlyClosedSurf, 20);
    EXPECT_EQ(V().iFlagToAvoidIncreasingVSGap, 2);
    EXPECT_EQ(V().iFlagToConvertFromProeToProe, 1);
    EXPECT_DOUBLE_EQ(V().dTol4ApxTinyEdge, 0.04);
    // The pair of equal systems gets 1 here, while 117 to the same target gets 2.
    EXPECT_EQ(Sw(213), 1);
    EXPECT_EQ(Sw(154), 5);
}

} // namespace
