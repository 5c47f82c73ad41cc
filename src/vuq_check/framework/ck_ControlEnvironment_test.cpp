/*
 * Exercises the check table, the option flags and the message file name through their accessors,
 * comparing return codes, logged error texts and the values left behind after a refusal. That
 * state is process-wide, so the fixture sets known model tolerances, forces a refill before each
 * of its tests and forces another afterwards. Thresholds are derived at the moment of a refill, so
 * a changed tolerance shows up after the next forced one. Two data tables, the bound item slots
 * and the flag list, are walked row by row, and the closing death test runs without the fixture
 * because its setters are expected to abort.
 */
#include "vuq_check/framework/ck_ControlEnvironment.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_CheckEdgesFreeConnectedArrayInBody.h"
#include "vuq_check/framework/st_CheckItemSlots.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "mox_utility/base/KxuString.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A model with distinct tolerances, so that every threshold rule shows
// which tolerance it took: T0 0.01, zero 1e-12, fit 0.001, angle 1 degree,
// short curve 0.02, merge 0.03, small segment 0 (so E is the fit
// tolerance).
class CheckEnvironmentTest : public axtest::BrepBodyFixture {
protected:
    // The base set-up comes first because the tolerances are written to its model. The refill must
    // be forced and must come last: a plain call would keep a table filled by an earlier test, and
    // a refill before the three setters would derive the short-curve threshold from something
    // other than 0.02.
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.02));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.03));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 7, 0.0));
        ASSERT_EQ(0, ck_InitControlData2(1));
    }
    // Refills once more so that switches, thresholds and the file name changed by a test do not
    // reach the next one. The flags marked -1 in the flag list below and the trace file survive
    // this call, so tests that set them have to put them back themselves.
    void TearDown() override
    {
        ck_InitControlData2(1);
        BrepBodyFixture::TearDown();
    }
    // Reads a double threshold of either kind as a vector cut to the record's count, so one
    // comparison covers count and values. The kind picks the getter, since each refuses the
    // other's kind with 3. The buffer has room for the largest record and starts at -99: for id
    // 114 it holds {0.01, 1.0, -99, -99} and is cut to {0.01, 1.0}. An id without a double
    // threshold fails the expectation inside.
    static std::vector<double> Doubles(int32_t iId)
    {
        int n = 0;
        EXPECT_EQ(0, ck_GetThresholdNum(iId, &n));
        std::vector<double> v(CK_MAX_THRESHOLD_DOUBLES, -99.0);
        int iKind = 0;
        ck_GetThresholdType(iId, &iKind);
        if (iKind == CK_THRESHOLD_DOUBLE)
            EXPECT_EQ(0, ck_GetThresholdDouble(iId, v.data()));
        else
            EXPECT_EQ(0, ck_GetThresholdDoubleArray(iId, v.data()));
        v.resize(static_cast<size_t>(n));
        return v;
    }
    // Starts from -99 so that a refused read shows up as a value no test expects, besides failing
    // the return code.
    static int32_t Long(int32_t iId)
    {
        int32_t i = -99;
        EXPECT_EQ(0, ck_GetThresholdLong(iId, &i));
        return i;
    }
    // Captures the logged errors of the test; the tests query it by the name of the reporting
    // function and its text.
    QrvErrorLogScope m_zLog;
};

// The initialisation fills the table once: a switch set afterwards
// survives the plain call and goes with the forced one.
TEST_F(CheckEnvironmentTest, SwitchesSurviveAPlainInitialisationAndNotAForcedOne)
{
    int iOn = -1;
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_LOOP_GAP, 1));
    ASSERT_EQ(0, ck_SetCheckSkipSwitch(AX_CHECK_LOOP_GAP, 1));
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_LOOP_GAP, 5.0));
    // SetUp has already filled the table, so both plain calls must find nothing to do and leave
    // the switch at 1 and the threshold at 5.0.
    EXPECT_EQ(0, ck_InitControlData());
    EXPECT_EQ(0, ck_InitCheckEnvironment());
    EXPECT_EQ(0, ck_GetCheckSwitch(AX_CHECK_LOOP_GAP, &iOn));
    EXPECT_EQ(1, iOn);
    EXPECT_EQ(std::vector<double>{5.0}, Doubles(AX_CHECK_LOOP_GAP));

    EXPECT_EQ(0, ck_InitCheckEnvironment(1));
    EXPECT_EQ(0, ck_GetCheckSwitch(AX_CHECK_LOOP_GAP, &iOn));
    EXPECT_EQ(0, iOn);
    EXPECT_EQ(0, ck_GetCheckSkipSwitch(AX_CHECK_LOOP_GAP, &iOn));
    EXPECT_EQ(0, iOn);
    EXPECT_EQ(std::vector<double>{0.01}, Doubles(AX_CHECK_LOOP_GAP));
    // Covers the whole id range, since a forced refill has to switch off every category and not
    // just the one touched above.
    for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
        ASSERT_EQ(0, ck_GetCheckSwitch(iId, &iOn));
        EXPECT_EQ(0, iOn) << iId;
    }
}

// A forced initialisation follows new model tolerances (the tolerance
// update of the pre-processing relies on it).
TEST_F(CheckEnvironmentTest, AForcedInitialisationFollowsNewTolerances)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.05));
    // The plain call does not look at the new tolerance: the threshold stays at 0.01 although the
    // model now says 0.05, until the forced call derives it again.
    EXPECT_EQ(0, ck_InitControlData());
    EXPECT_EQ(std::vector<double>{0.01}, Doubles(AX_CHECK_LOOP_GAP));
    EXPECT_EQ(0, ck_InitControlData2(1));
    EXPECT_EQ(std::vector<double>{0.05}, Doubles(AX_CHECK_LOOP_GAP));
}

// One expected record per check id, for the default set and for the alternative one. The vectors
// are compared for exact equality, so a row also fixes the number of values.
struct ThresholdCase {
    const char* acName;
    int32_t iId;
    std::vector<double> vDefault;
    std::vector<double> vAlternative;
};

// Hand-worked from the tolerances of the fixture: T0 0.01, T3 1, S 0.02,
// M 0.03, E 0.001 (fit, as the small segment tolerance 0 is below the
// zero tolerance), A max(2, 10) = 10.
TEST_F(CheckEnvironmentTest, DefaultAndAlternativeThresholdsFollowTheModelTolerances)
{
    // Among these rows the two sets differ in three places: the edge surface gap goes from 0.03 to
    // 0.01, the last value of edge G2 from 2.1 to 1.0 and the aspect limit from 10 to 50. The
    // small boundary default is written as the product 0.001 * 0.01 because the comparison is
    // exact and a product of doubles need not round to the same bits as a literal.
    const ThresholdCase azCase[] = {
        {"short curve takes S", AX_CHECK_CURVE_SHORT, {0.02}, {0.02}},
        {"narrow face takes M", AX_CHECK_FACE_SMALL, {0.03}, {0.03}},
        {"edge surface gap M, alternative T0", AX_CHECK_EDGE_SURFACE_GAP, {0.03}, {0.01}},
        {"short segment takes the fit tolerance", AX_CHECK_CURVE_SHORT_SEG, {0.001}, {0.001}},
        {"narrow patch takes the fit tolerance", AX_CHECK_SURFACE_NARROW_PATCH, {0.001}, {0.001}},
        {"uv short segment takes the fit tolerance", AX_CHECK_UV3D_SHORT_SEG, {0.001}, {0.001}},
        {"cusp T0 and T3", AX_CHECK_CURVE_CUSP, {0.01, 1.0}, {0.01, 1.0}},
        {"segment G2", AX_CHECK_CURVE_SEG_G2, {0.01, 1.0, 0.01}, {0.01, 1.0, 0.01}},
        {"edge G1 with the tangency angle A", AX_CHECK_EDGES_G1_CON, {0.01, 1.0, 10.0}, {0.01, 1.0, 10.0}},
        {"patch G2", AX_CHECK_SURFACE_PATCH_G2, {0.01, 1.0, 0.01, 2.1}, {0.01, 1.0, 0.01, 2.1}},
        {"edge G2", AX_CHECK_EDGES_G2_CON, {0.01, 1.0, 0.01, 2.1}, {0.01, 1.0, 0.01, 1.0}},
        {"small boundary scaled T0", AX_CHECK_SURFACE_SMALL_BND, {0.001 * 0.01, 0.01}, {1e-5, 0.01}},
        {"aspect constant", AX_CHECK_SURFACE_BAD_ASPECT, {10.0}, {50.0}},
        {"curvature radius", AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, {0.01}, {0.01}},
        {"small step S and 30", AX_CHECK_EDGE_SMALL_STEP, {0.02, 30.0}, {0.02, 30.0}},
        {"sharp face angle T3", AX_CHECK_FACES_ACUTE_CONNECTION, {1.0}, {1.0}},
    };
    for (const ThresholdCase& z : azCase)
        EXPECT_EQ(z.vDefault, Doubles(z.iId)) << z.acName;
    EXPECT_EQ(100, Long(AX_CHECK_CURVE_MAX_NUM_SEG));
    EXPECT_EQ(6, Long(AX_CHECK_CURVE_MAX_ORDER));
    EXPECT_EQ(1000, Long(AX_CHECK_LOOP_MAX_NUM_SEG));

    // Rewrites the thresholds in place without a refill; the same ids are then read again against
    // the second column. The segment limit of a loop drops from 1000 to 400 in this set.
    ASSERT_EQ(0, ck_SetDefaultThreshold(1));
    for (const ThresholdCase& z : azCase)
        EXPECT_EQ(z.vAlternative, Doubles(z.iId)) << z.acName;
    EXPECT_EQ(400, Long(AX_CHECK_LOOP_MAX_NUM_SEG));
}

// A target system that keeps sharp face angles of 10 degrees.
TEST_F(CheckEnvironmentTest, TheSharpFaceAngleOfDestination191IsAtLeastTenDegrees)
{
    // With a tolerance angle of 5 degrees the floor of 10 becomes visible: destination 191 raises
    // the face angle to 10 while the edge angle stays at 5. Going back to 117 with the same
    // tolerance gives 5 for faces again, so the floor depends on the destination. Each change
    // needs a forced refill to take effect.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 5.0));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 191));
    ASSERT_EQ(0, ck_InitControlData2(1));
    EXPECT_EQ(std::vector<double>{10.0}, Doubles(AX_CHECK_FACES_ACUTE_CONNECTION));
    EXPECT_EQ(std::vector<double>{5.0}, Doubles(AX_CHECK_EDGES_ACUTE_CONNECTION));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 117));
    ASSERT_EQ(0, ck_InitControlData2(1));
    EXPECT_EQ(std::vector<double>{5.0}, Doubles(AX_CHECK_FACES_ACUTE_CONNECTION));
}

// Without a model the thresholds cannot be derived: they keep their values
// and the initialisation still completes.
TEST_F(CheckEnvironmentTest, WithoutAModelTheThresholdsStayAsTheyWere)
{
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_LOOP_GAP, 7.0));
    ax_SetModel(nullptr);
    // Called directly, the failure to read a tolerance is reported as 11 and logged. The forced
    // initialisation below meets the same failure but still returns 0, so its callers cannot tell
    // from the return code that no thresholds were derived.
    EXPECT_EQ(11, ck_SetDefaultThreshold(0));
    EXPECT_TRUE(m_zLog.Has("ck_SetDefaultThreshold", "ax_GetModelTolerance"));
    EXPECT_EQ(0, ck_InitControlData2(1));
    // The model goes back before the test ends, because the forced refill in TearDown derives the
    // thresholds from it again.
    ax_SetModel(m_pzModel);
    // After the forced call the value is 0.0, neither the 7.0 set above nor the usual 0.01: the
    // refill does not preserve an earlier setting, and without tolerances there is no default to
    // write in its place.
    EXPECT_EQ(std::vector<double>{0.0}, Doubles(AX_CHECK_LOOP_GAP));
    int iOn = -1;
    EXPECT_EQ(0, ck_GetCheckSwitch(AX_CHECK_LOOP_GAP, &iOn));
    EXPECT_EQ(0, iOn);
}

// Kind and count belong to the id; the setters change values within them. Reserved ids are valid
// too: 124 answers with kind none and count 0 instead of being refused.
TEST_F(CheckEnvironmentTest, ThresholdCountsAndKindsAreFixed)
{
    const struct {
        int32_t iId;
        int iKind;
        int n;
    } azCase[] = {
        {AX_CHECK_SURFACE_PATCH_G2, CK_THRESHOLD_DOUBLE_ARRAY, 4},
        {AX_CHECK_CURVE_SHORT, CK_THRESHOLD_DOUBLE, 1},
        {AX_CHECK_EDGE_FREE, CK_THRESHOLD_NONE, 0},
        {AX_CHECK_SURFACE_MAX_NUM_PATCH, CK_THRESHOLD_LONG, 1},
        {AX_CHECK_RESERVED_124, CK_THRESHOLD_NONE, 0},
        {AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, CK_THRESHOLD_DOUBLE, 1},
    };
    for (const auto& z : azCase) {
        int iKind = -1, n = -1;
        EXPECT_EQ(0, ck_GetThresholdType(z.iId, &iKind));
        EXPECT_EQ(0, ck_GetThresholdNum(z.iId, &n));
        EXPECT_EQ(z.iKind, iKind) << z.iId;
        EXPECT_EQ(z.n, n) << z.iId;
    }
    // An array getter copies exactly the record's count.
    double ad[4] = {-1.0, -1.0, -1.0, -1.0};
    // Id 114 holds two values, so the last two of the four elements must keep their -1. A getter
    // that copied the full capacity of a record would overwrite them, and would overrun a caller
    // who sized the array by the count.
    EXPECT_EQ(0, ck_GetThresholdDoubleArray(AX_CHECK_CURVE_CUSP, ad));
    EXPECT_EQ(-1.0, ad[2]);
    EXPECT_EQ(-1.0, ad[3]);
    // Two elements are enough here, although the call passes no size, because the setter reads
    // just the record's count from the array.
    const double adNew[2] = {0.5, 45.0};
    EXPECT_EQ(0, ck_SetThresholdDoubleArray(AX_CHECK_CURVE_CUSP, adNew));
    EXPECT_EQ((std::vector<double>{0.5, 45.0}), Doubles(AX_CHECK_CURVE_CUSP));
    EXPECT_EQ(0, ck_SetThresholdLong(AX_CHECK_CURVE_MAX_ORDER, 9));
    EXPECT_EQ(9, Long(AX_CHECK_CURVE_MAX_ORDER));
}

// Every accessor refuses an id outside 100 .. 220, a null output and the
// wrong kind, and changes nothing.
TEST_F(CheckEnvironmentTest, AccessorsRefuseBadIdsNullOutputsAndWrongKinds)
{
    int i = 7;
    int32_t l = 7;
    double d = 7.0;
    double ad[4] = {0};
    int32_t al[8] = {0};
    CK_CHECK_FUNC_NONE pfNone = nullptr;
    CK_CHECK_FUNC_DOUBLE pfDouble = nullptr;
    CK_WRITE_LOG_FUNC pfLog = nullptr;
    // The accessor calls run while this table is being initialised, in the order of its rows; the
    // loop below merely compares the stored results. Wrong kinds do not share one code: getters
    // and array setters answer 3, the setters of a single value answer 2. A null output wins over
    // a wrong kind, as the row for id 102 shows, which has no threshold at all and still gives 2.
    const struct {
        const char* acName;
        int iExpected;
        int iActual;
    } azCase[] = {
        {"switch of 221", 1, ck_GetCheckSwitch(221, &i)},
        {"switch of 99", 1, ck_GetCheckSwitch(99, &i)},
        {"null switch output", 2, ck_GetCheckSwitch(100, nullptr)},
        {"setting the switch of 221", 1, ck_SetCheckSwitch(221, 1)},
        {"skip switch of 99", 1, ck_SetCheckSkipSwitch(99, 1)},
        {"null kind", 2, ck_GetThresholdType(100, nullptr)},
        {"double of a double array", 2, ck_SetThresholdDouble(AX_CHECK_CURVE_CUSP, 1.0)},
        {"long of a double", 3, ck_GetThresholdLong(AX_CHECK_CURVE_SHORT, &l)},
        {"double of a long", 3, ck_GetThresholdDouble(AX_CHECK_CURVE_MAX_ORDER, &d)},
        {"setting a long of a double", 2, ck_SetThresholdLong(AX_CHECK_CURVE_SHORT, 3)},
        {"long array of none", 3, ck_GetThresholdLongArray(AX_CHECK_EDGE_FREE, al)},
        {"null before the kind", 2, ck_GetThresholdDoubleArray(AX_CHECK_EDGE_FREE, nullptr)},
        {"setting a null array", 2, ck_SetThresholdDoubleArray(AX_CHECK_CURVE_CUSP, nullptr)},
        {"setting a double array of a double", 3, ck_SetThresholdDoubleArray(AX_CHECK_CURVE_SHORT, ad)},
        {"none function of a double", 3, ck_GetCheckFuncWithThresholdNone(AX_CHECK_CURVE_SHORT, &pfNone)},
        {"null function output", 2, ck_GetCheckFuncWithThresholdDouble(AX_CHECK_CURVE_SHORT, nullptr)},
        {"log writer of 300", 1, ck_GetFuncToWriteLog(300, &pfLog)},
        {"severity of 221", 1, ck_GetCategorySeverity(221, &i)},
        {"null severity", 2, ck_GetCategorySeverity(100, nullptr)},
    };
    for (const auto& z : azCase)
        EXPECT_EQ(z.iExpected, z.iActual) << z.acName;
    // The outputs handed to refused calls must still hold their starting 7, so a caller's variable
    // is not overwritten on an error.
    EXPECT_EQ(7, i);
    EXPECT_EQ(7, l);
    EXPECT_EQ(7.0, d);
    EXPECT_TRUE(m_zLog.Has("ck_GetCheckSwitch", "ID is out of range"));
    EXPECT_TRUE(m_zLog.Has("ck_SetThresholdDouble", "Threshold type is not double"));
    // Id 100 was the target of two refused setters above, one for a long and one for a double
    // array, and must still hold the short-curve tolerance. The call after it is the counterpart
    // that succeeds, with the right kind and a valid output.
    EXPECT_EQ(std::vector<double>{0.02}, Doubles(AX_CHECK_CURVE_SHORT));
    EXPECT_EQ(0, ck_GetCheckFuncWithThresholdDouble(AX_CHECK_CURVE_SHORT, &pfDouble));
}

// The free-edge runs are the one check item of the table built so far.
TEST_F(CheckEnvironmentTest, TheFreeEdgeRunsAreBoundAsTheCheckOf206)
{
    CK_CHECK_FUNC_NONE pf = nullptr;
    ASSERT_EQ(0, ck_GetCheckFuncWithThresholdNone(AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &pf));
    EXPECT_EQ(&ck_CheckEdgesFreeConnectedArrayInBody, pf);
    // An id without a check function is no error: the getter returns 0 and hands out null. A
    // caller therefore has to test the pointer as well as the return code before calling through
    // it.
    ASSERT_EQ(0, ck_GetCheckFuncWithThresholdNone(AX_CHECK_RESERVED_124, &pf));
    EXPECT_EQ(nullptr, pf);
}

// Every item slot names a check id once and takes the threshold kind of
// that id, so that the body check calls it with the arguments it takes;
// each is handed out by the getter of its kind, and ids without a slot
// hand out no function.
TEST_F(CheckEnvironmentTest, EveryItemSlotIsBoundWithTheKindOfItsId)
{
    std::vector<int32_t> vBound;
    for (int i = 0; i < g_nCkItemSlot; ++i) {
        const CkItemSlot& z = g_azCkItemSlot[i];
        SCOPED_TRACE(z.iId);
        ASSERT_GE(z.iId, AX_CHECK_CURVE_SHORT);
        ASSERT_LT(z.iId, AX_CHECK_ID_END_DUMMY);
        // Counting before the id is added makes a second slot with the same id fail here. The
        // search in the loop below relies on this, since it keeps the last match it finds.
        EXPECT_EQ(0, std::count(vBound.begin(), vBound.end(), z.iId));
        vBound.push_back(z.iId);
        int iKind = -1;
        ASSERT_EQ(0, ck_GetThresholdType(z.iId, &iKind));
        // The kind decides which member of the function union is read. A slot whose kind differed
        // from that of its id would have its function called through the wrong pointer type.
        EXPECT_EQ(iKind, z.iKind);
    }
    // Goes from the ids to the slots, the opposite direction of the loop above, so that ids
    // without a slot are covered as well: for them the expected function is null.
    for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
        SCOPED_TRACE(iId);
        int iKind = -1;
        ASSERT_EQ(0, ck_GetThresholdType(iId, &iKind));
        const CkItemSlot* pzSlot = nullptr;
        for (int i = 0; i < g_nCkItemSlot; ++i)
            if (g_azCkItemSlot[i].iId == iId)
                pzSlot = &g_azCkItemSlot[i];
        bool bBound = false;
        // Each case uses the getter of its kind and reads the matching union member, because the
        // other getters refuse the id with 3 and the other members have a different function type.
        switch (iKind) {
        case CK_THRESHOLD_NONE: {
            CK_CHECK_FUNC_NONE pf = nullptr;
            ASSERT_EQ(0, ck_GetCheckFuncWithThresholdNone(iId, &pf));
            bBound = pf != nullptr;
            EXPECT_EQ(pzSlot != nullptr ? pzSlot->zCheck.pfNone : nullptr, pf);
            break;
        }
        case CK_THRESHOLD_LONG: {
            CK_CHECK_FUNC_LONG pf = nullptr;
            ASSERT_EQ(0, ck_GetCheckFuncWithThresholdLong(iId, &pf));
            bBound = pf != nullptr;
            EXPECT_EQ(pzSlot != nullptr ? pzSlot->zCheck.pfLong : nullptr, pf);
            break;
        }
        case CK_THRESHOLD_DOUBLE: {
            CK_CHECK_FUNC_DOUBLE pf = nullptr;
            ASSERT_EQ(0, ck_GetCheckFuncWithThresholdDouble(iId, &pf));
            bBound = pf != nullptr;
            EXPECT_EQ(pzSlot != nullptr ? pzSlot->zCheck.pfDouble : nullptr, pf);
            break;
        }
        case CK_THRESHOLD_LONG_ARRAY: {
            CK_CHECK_FUNC_LONG_ARRAY pf = nullptr;
            ASSERT_EQ(0, ck_GetCheckFuncWithThresholdLongArray(iId, &pf));
            bBound = pf != nullptr;
            EXPECT_EQ(pzSlot != nullptr ? pzSlot->zCheck.pfLongArray : nullptr, pf);
            break;
        }
        case CK_THRESHOLD_DOUBLE_ARRAY: {
            CK_CHECK_FUNC_DOUBLE_ARRAY pf = nullptr;
            ASSERT_EQ(0, ck_GetCheckFuncWithThresholdDoubleArray(iId, &pf));
            bBound = pf != nullptr;
            EXPECT_EQ(pzSlot != nullptr ? pzSlot->zCheck.pfDoubleArray : nullptr, pf);
            break;
        }
        default:
            FAIL() << "kind " << iKind;
        }
        // Catches what the comparisons in the switch let through: a slot whose check function is
        // null would equal the null handed out there, but it fails here because a slot exists and
        // nothing is bound.
        EXPECT_EQ(pzSlot != nullptr, bBound);
        // Starts from a non-null marker, which is never called, so that the null expected for an
        // id without a slot must have been written by the getter and cannot be left over from the
        // initialisation.
        CK_WRITE_LOG_FUNC pfLog = reinterpret_cast<CK_WRITE_LOG_FUNC>(1);
        ASSERT_EQ(0, ck_GetFuncToWriteLog(iId, &pfLog));
        EXPECT_EQ(pzSlot != nullptr ? pzSlot->pfWriteLog : nullptr, pfLog);
    }
    // The items built so far, each under its own id.
    CK_CHECK_FUNC_DOUBLE pf = nullptr;
    // The loop above compares the getters with the slot table itself, so two functions of the same
    // kind swapped between ids would pass it. These named comparisons tie three ids to the
    // functions they must run.
    ASSERT_EQ(0, ck_GetCheckFuncWithThresholdDouble(AX_CHECK_LOOP_GAP, &pf));
    EXPECT_EQ(&ck_CheckLoopGapInBody, pf);
    ASSERT_EQ(0, ck_GetCheckFuncWithThresholdDouble(AX_CHECK_CURVE_SELF_INT, &pf));
    EXPECT_EQ(&ck_CheckCurveSelfIntInBody, pf);
    ASSERT_EQ(0, ck_GetCheckFuncWithThresholdDouble(AX_CHECK_EDGES_ACUTE_CONNECTION, &pf));
    EXPECT_EQ(&ck_CheckEdgesAcuteConnectionInBody, pf);
}

// The array accessors with the caller's room: too little room is refused
// before anything is copied, either way; the count itself is enough.
TEST_F(CheckEnvironmentTest, ArrayAccessorsRefuseTooLittleRoom)
{
    // Id 138 holds four doubles; id 114 two.
    double ad[4] = {-1.0, -1.0, -1.0, -1.0};
    // Room for three is one short of the record's four. The -1 values must all survive, which
    // rules out copying the part that would fit.
    EXPECT_EQ(4, ck_GetThresholdDoubleArrayN(AX_CHECK_SURFACE_PATCH_G2, 3, ad));
    EXPECT_TRUE(m_zLog.Has("ck_GetThresholdDoubleArrayN", "Array is too small"));
    EXPECT_EQ((std::vector<double>{-1.0, -1.0, -1.0, -1.0}), std::vector<double>(ad, ad + 4));
    EXPECT_EQ(0, ck_GetThresholdDoubleArrayN(AX_CHECK_SURFACE_PATCH_G2, 4, ad));
    EXPECT_EQ((std::vector<double>{0.01, 1.0, 0.01, 2.1}), std::vector<double>(ad, ad + 4));

    double adTwo[2] = {-1.0, -1.0};
    EXPECT_EQ(0, ck_GetThresholdDoubleArrayN(AX_CHECK_CURVE_CUSP, 2, adTwo));
    EXPECT_EQ((std::vector<double>{0.01, 1.0}), std::vector<double>(adTwo, adTwo + 2));
    // The setter refuses an array of one for a record of two as a whole; the first value must not
    // become 0.5 with the second left at its old value.
    const double adNew[1] = {0.5};
    EXPECT_EQ(4, ck_SetThresholdDoubleArrayN(AX_CHECK_CURVE_CUSP, 1, adNew));
    EXPECT_EQ((std::vector<double>{0.01, 1.0}), Doubles(AX_CHECK_CURVE_CUSP));
    const double adBoth[2] = {0.5, 45.0};
    EXPECT_EQ(0, ck_SetThresholdDoubleArrayN(AX_CHECK_CURVE_CUSP, 2, adBoth));
    EXPECT_EQ((std::vector<double>{0.5, 45.0}), Doubles(AX_CHECK_CURVE_CUSP));

    // The order of the refusals: range, null array, kind, room.
    int32_t al[8] = {0};
    // Each row breaks the rule it names, and some break a later one as well, which shows which
    // test comes first: null with room 0 gives 2, and a wrong kind with room 0 gives 3. Room -1
    // must count as too small, so the size has to be compared as a signed number; taken as
    // unsigned it would look huge and pass.
    const struct {
        const char* acName;
        int iExpected;
        int iActual;
    } azCase[] = {
        {"id out of range", 1, ck_GetThresholdDoubleArrayN(221, 4, ad)},
        {"null before the room", 2, ck_GetThresholdDoubleArrayN(AX_CHECK_CURVE_CUSP, 0, nullptr)},
        {"kind before the room", 3, ck_GetThresholdLongArrayN(AX_CHECK_CURVE_CUSP, 0, al)},
        {"setter kind before the room", 3, ck_SetThresholdLongArrayN(AX_CHECK_CURVE_CUSP, 0, al)},
        {"setter null", 2, ck_SetThresholdDoubleArrayN(AX_CHECK_CURVE_CUSP, 2, nullptr)},
        {"negative room", 4, ck_GetThresholdDoubleArrayN(AX_CHECK_CURVE_CUSP, -1, ad)},
    };
    for (const auto& z : azCase)
        EXPECT_EQ(z.iExpected, z.iActual) << z.acName;
}

// Pins the severity of every id: 3 for the first list, 2 for the second and 1 for whatever is in
// neither. So 109 gives 3, 111 gives 2, and 117 and the reserved 124 give 1. A changed severity
// has to be entered in these lists too.
TEST_F(CheckEnvironmentTest, SeveritiesByCategory)
{
    const std::vector<int32_t> vSevere = {100, 101, 104, 109, 188, 191, 192, 208};
    const std::vector<int32_t> vMedium = {102, 103, 105, 106, 107, 110, 111, 112, 113, 114, 115, 116,
                                          118, 119, 132, 139, 146, 151, 152, 154, 155, 156, 172, 180,
                                          190, 193, 201, 202, 203, 206, 207, 209, 210, 211, 212, 220};
    for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
        int iSeverity = 0;
        ASSERT_EQ(0, ck_GetCategorySeverity(iId, &iSeverity));
        const int iExpected = std::count(vSevere.begin(), vSevere.end(), iId)   ? 3
                              : std::count(vMedium.begin(), vMedium.end(), iId) ? 2
                                                                                : 1;
        EXPECT_EQ(iExpected, iSeverity) << iId;
    }
}

TEST_F(CheckEnvironmentTest, TheMessageFileNameIsKeptUpTo259Bytes)
{
    char ac[CK_FILE_NAME_SIZE + 8];
    ASSERT_EQ(0, ck_GetFormatFileName(ac));
    EXPECT_STREQ("VuqCheck.msg", ac);
    // These sit on either side of the limit: 259 bytes and the zero fill the 260 of the buffer
    // exactly, one byte more does not fit. The refused name must not replace the stored one, not
    // even in shortened form, which the last read confirms.
    const std::string str259(259, 'a'), str260(260, 'b');
    EXPECT_EQ(0, ck_SetFormatFileName(str259.c_str()));
    ASSERT_EQ(0, ck_GetFormatFileName(ac));
    EXPECT_EQ(str259, ac);
    EXPECT_EQ(99, ck_SetFormatFileName(str260.c_str()));
    EXPECT_TRUE(m_zLog.Has("ck_SetFormatFileName", "Too long file name"));
    EXPECT_EQ(99, ck_SetFormatFileName(nullptr));
    EXPECT_TRUE(m_zLog.Raised("acFileName != 0"));
    EXPECT_EQ(99, ck_GetFormatFileName(nullptr));
    ASSERT_EQ(0, ck_GetFormatFileName(ac));
    EXPECT_EQ(str259, ac);
}

// The name is kept as its bytes: a UTF-8 name comes back unchanged, also a
// multibyte one of exactly 259 bytes, whatever the character-set mode.
TEST_F(CheckEnvironmentTest, TheMessageFileNameKeepsItsBytes)
{
    // The literal is split after \xBC because a hex escape takes every hex digit that follows;
    // unsplit, the f of the next word would become part of the escape.
    const std::string strName = "Pr\xC3\xBC" "fung/\xE6\xA4\x9C\xE6\x9F\xBB.msg";
    char ac[CK_FILE_NAME_SIZE];
    // The character-set mode outlives this test, so the old one is remembered here and set again
    // after the loop.
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    for (KxuCharSetMode e : {KXU_CHARSET_UTF8, KXU_CHARSET_ACP}) {
        KxuString::SetCurrentCharSetModeForVuqInternalUse(e);
        ASSERT_EQ(0, ck_SetFormatFileName(strName.c_str()));
        ASSERT_EQ(0, ck_GetFormatFileName(ac));
        EXPECT_EQ(strName, ac) << e;
    }
    KxuString::SetCurrentCharSetModeForVuqInternalUse(eMode);
    // 86 three-byte characters and one byte: 259 bytes.
    std::string str259;
    for (int i = 0; i < 86; ++i)
        str259 += "\xE6\xA4\x9C";
    str259 += "m";
    ASSERT_EQ(259u, str259.size());
    ASSERT_EQ(0, ck_SetFormatFileName(str259.c_str()));
    ASSERT_EQ(0, ck_GetFormatFileName(ac));
    EXPECT_EQ(str259, ac);
    // One more byte makes 260, which is refused as a whole; the 259-byte name stays stored with
    // its last multibyte character intact.
    EXPECT_EQ(99, ck_SetFormatFileName((str259 + "m").c_str()));
    ASSERT_EQ(0, ck_GetFormatFileName(ac));
    EXPECT_EQ(str259, ac);
}

// A buffer too small for the whole name gets none of it: a cut name would
// open another file.
TEST_F(CheckEnvironmentTest, TheMessageFileNameGoesOnlyIntoRoomForAllOfIt)
{
    char ac[16];
    // Filling the buffer with x makes every written byte visible. The name has 12 characters and
    // needs 13 bytes, so 13 succeeds and 12 fails; after the failure the first byte is zero and
    // the second is still x, so no part of the name was copied.
    std::memset(ac, 'x', sizeof ac);
    ASSERT_EQ(0, ck_GetFormatFileNameN(13, ac)); // "VuqCheck.msg" and its zero
    EXPECT_STREQ("VuqCheck.msg", ac);
    std::memset(ac, 'x', sizeof ac);
    EXPECT_EQ(99, ck_GetFormatFileNameN(12, ac));
    EXPECT_TRUE(m_zLog.Has("ck_GetFormatFileNameN", "Too small buffer"));
    EXPECT_EQ('\0', ac[0]);
    EXPECT_EQ('x', ac[1]);
    EXPECT_EQ(99, ck_GetFormatFileNameN(0, ac));
    EXPECT_EQ(99, ck_GetFormatFileNameN(16, nullptr));
}

// ---- option flags ----

struct FlagCase {
    const char* acName;
    int (*pfSet)(unsigned int);
    int (*pfGet)();
    // The highest value the setter accepts; the range starts at 0 and uMax + 1 must already be
    // refused.
    unsigned int uMax;
    int iAfterInit; // -1: keeps its value
};

// Builds the text, the setter and the getter from one name, so a row compiles only if both
// functions exist under exactly that name.
#define CK_FLAG(name, max, init) {#name, ch_SetFlag##name, ch_GetFlag##name, max, init}

// Both flag tests walk this list, so a new flag is covered once it has a row here.
// CheckWithExtendedSurf is the one that a forced initialisation sets to 2; the last three keep
// what the caller set.
const FlagCase s_azFlag[] = {
    CK_FLAG(PreRemoveUv, 1, 0),
    CK_FLAG(CheckOnlyShowBody, 1, 0),
    CK_FLAG(CheckOnlyShowElement, 1, 0),
    CK_FLAG(RestrictionForCurve, 2, 0),
    CK_FLAG(RestrictionForSurface, 2, 0),
    CK_FLAG(CheckOnlyElemWithGeomOrigin, 1, 0),
    CK_FLAG(PreRemoveCheckAttr, 1, 0),
    CK_FLAG(WriteErrorElmQOX, 2, 0),
    CK_FLAG(WriteIdentification, 2, 0),
    CK_FLAG(PDQNPMode, 1, 0),
    CK_FLAG(CalcPreciseValue, 1, 0),
    CK_FLAG(CheckCurveSelfIntersectStrictly, 1, 0),
    CK_FLAG(CheckSurfaceSelfIntersectStrictly, 1, 0),
    CK_FLAG(CheckCurvesDuplicateOnlyWire, 1, 0),
    CK_FLAG(CheckCurvesDuplicateExactly, 1, 0),
    CK_FLAG(CheckCurvesDuplicateInConnectedPart, 1, 0),
    CK_FLAG(CheckCurvesDuplicateWithUv3d, 1, 0),
    CK_FLAG(CheckWithExtendedSurf, 2, 2),
    CK_FLAG(CheckWithExtendedSurfToIncludeUv, 1, 0),
    CK_FLAG(CheckFacesDuplicateGroupingByIDAttr, 1, 0),
    CK_FLAG(CheckFaceSmallAreaGroupingByIDAttr, 1, 0),
    CK_FLAG(CheckShellsInterfereStrictly, 2, 0),
    CK_FLAG(CheckSurfaceNarrowPatchWithSmallestDist, 1, 0),
    CK_FLAG(CheckSurfaceCreaseWithCpt, 1, 0),
    CK_FLAG(CountShellSelfIntersectByFace, 1, 0),
    CK_FLAG(CountErrorNumSimplyInDetailLog, 1, 0),
    CK_FLAG(WriteErrorLocation, 1, 0),
    CK_FLAG(CheckDuplicateFacesEachOther, 1, 0),
    CK_FLAG(CheckNegativeVolume, 1, 0),
    CK_FLAG(SkipNearFacesToCheckShellSelfInt, 2, 0),
    CK_FLAG(AvoidCreatingUv, 1, -1),
    CK_FLAG(CheckIn3dForFaceWithoutUv, 1, -1),
    CK_FLAG(CheckIn3dIfUvEmpty, 1, -1),
};

#undef CK_FLAG

// Every flag takes its range, refuses the value above it and a negative
// one (unsigned) and keeps the old value.
TEST_F(CheckEnvironmentTest, FlagsTakeTheirRangeAndKeepTheOldValueOtherwise)
{
    for (const FlagCase& z : s_azFlag) {
        EXPECT_EQ(0, z.pfSet(z.uMax)) << z.acName;
        EXPECT_EQ(static_cast<int>(z.uMax), z.pfGet()) << z.acName;
        EXPECT_EQ(1, z.pfSet(z.uMax + 1)) << z.acName;
        // Converted to unsigned, -1 becomes the largest value of the type, so the check against
        // the upper limit refuses it without a separate test for negative values.
        EXPECT_EQ(1, z.pfSet(static_cast<unsigned int>(-1))) << z.acName;
        EXPECT_EQ(static_cast<int>(z.uMax), z.pfGet()) << z.acName;
    }
    // The texts differ in capital letters and even in a trailing blank, and are compared exactly.
    // The value 3 is above the limit of 1 of each of these flags. The log is cleared before each
    // call because the loop above has already made the same setters report.
    const struct {
        int (*pfSet)(unsigned int);
        const char* acName;
        const char* acText;
    } azText[] = {
        {ch_SetFlagPDQNPMode, "ch_SetFlagPDQNPMode", "Illegal "},
        {ch_SetFlagCheckIn3dIfUvEmpty, "ch_SetFlagCheckIn3dIfUvEmpty", "illegal"},
        {ch_SetFlagCheckOnlyElemWithGeomOrigin, "ch_SetFlagCheckOnlyElemWithGeomOrigin", "illegal value"},
    };
    for (const auto& z : azText) {
        QrvErrorLogScope::Clear();
        EXPECT_EQ(1, z.pfSet(3));
        EXPECT_TRUE(m_zLog.HasExact(z.acName, z.acText)) << z.acName;
    }
    // TearDown does not reset the flags marked -1, so without this loop they would keep their
    // upper limit in the tests that follow.
    for (const FlagCase& z : s_azFlag)
        z.pfSet(0);
}

// A forced initialisation resets the flags it owns and leaves the three
// the callers keep across checks; PreRemoveUv goes back to 0 as well.
TEST_F(CheckEnvironmentTest, AForcedInitialisationResetsTheFlagsItOwns)
{
    // The value 1 is within the range of every flag and differs from both reset values, 0 and 2,
    // so a flag that the initialisation missed cannot pass unnoticed.
    for (const FlagCase& z : s_azFlag)
        ASSERT_EQ(0, z.pfSet(1)) << z.acName;
    ch_SetFlagPreRemoveUv(1);
    const double adTol[2] = {0.5, 0.25};
    ASSERT_EQ(0, ck_SetMeshTolToCheckShellsInterfere(adTol));
    ASSERT_EQ(0, ck_SetMeshTolToCheckShellSelfIntersect(adTol));
    ASSERT_EQ(0, ck_SetKnotGapLowerBound(0.125));
    FILE* pzTrace = tmpfile();
    ck_SetCheckTraceFile(pzTrace);

    ASSERT_EQ(0, ck_InitControlData2(1));
    // A row marked -1 must still show the 1 set above; the others must show their own reset value.
    for (const FlagCase& z : s_azFlag)
        EXPECT_EQ(z.iAfterInit < 0 ? 1 : z.iAfterInit, z.pfGet()) << z.acName;
    EXPECT_EQ(0, ch_GetFlagPreRemoveUv());
    double ad[2] = {0, 0};
    EXPECT_EQ(0, ck_GetMeshTolToCheckShellsInterfere(ad));
    // The mesh tolerances and the knot-gap bound go back to -1.0, while the trace file set before
    // the call stays in place.
    EXPECT_EQ(-1.0, ad[0]);
    EXPECT_EQ(-1.0, ad[1]);
    EXPECT_EQ(0, ck_GetMeshTolToCheckShellSelfIntersect(ad));
    EXPECT_EQ(-1.0, ad[1]);
    EXPECT_EQ(-1.0, ck_GetKnotGapLowerBound());
    EXPECT_EQ(pzTrace, ck_GetCheckTraceFile());
    EXPECT_EQ(1, ck_GetMeshTolToCheckShellsInterfere(nullptr));
    EXPECT_EQ(1, ck_SetMeshTolToCheckShellSelfIntersect(nullptr));

    // The process-wide pointer is cleared before the stream is closed, so that no later check can
    // write to a closed file.
    ck_SetCheckTraceFile(nullptr);
    fclose(pzTrace);
    for (const FlagCase& z : s_azFlag)
        z.pfSet(0);
}

#ifndef NDEBUG
// The table, the flags, the file name and the modification-number limit
// are process-wide: setting them inside a parallel region is refused.
void SetInParallel(void (*pfSet)())
{
#pragma omp parallel num_threads(2)
    // Both threads call the setter. Two are needed because omp_in_parallel reports true only
    // inside a region that really runs with more than one thread.
    pfSet();
}

TEST(CheckEnvironmentDeathTest, SettersRefuseParallelRegions)
{
    // With a limit of one thread the region would run on the caller alone, the assertion would
    // hold and the expected abort would not come.
    if (omp_get_thread_limit() < 2)
        GTEST_SKIP() << "no second thread";
    // This style starts the test program afresh for each death check instead of continuing in a
    // plain fork, which is unreliable once the process has other threads, such as those of OpenMP.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* acName;
        void (*pfSet)();
    } azCase[] = {
        {"check switch", [] { ck_SetCheckSwitch(AX_CHECK_LOOP_GAP, 1); }},
        {"threshold", [] { ck_SetThresholdDouble(AX_CHECK_LOOP_GAP, 1.0); }},
        {"initialisation", [] { ck_InitControlData2(1); }},
        {"file name", [] { ck_SetFormatFileName("a.msg"); }},
        {"option flag", [] { ch_SetFlagPDQNPMode(1); }},
        {"knot-gap bound", [] { ck_SetKnotGapLowerBound(1.0); }},
        {"modification-number limit", [] { ax_SetModifyNumLimit(3); }},
    };
    // The setter runs in the child process, so its abort leaves the table of this process
    // untouched. The pattern matches the text of the failed assertion, so a crash for another
    // reason does not count as a pass.
    for (const auto& z : azCase)
        EXPECT_DEATH(SetInParallel(z.pfSet), "omp_in_parallel") << z.acName;
}
#endif

} // namespace
