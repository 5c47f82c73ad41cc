/*
 * Checks the default tolerance sets by pair, the difference between the array handed back and what
 * the model keeps, the initial set, the save slot and the check settings table. The tests set up a
 * QrvDefaultsModel with a pair of codes, call the functions that work on the current model, and
 * read the stored values back through it. The settings table is process-wide, so its test starts
 * and ends with an init.
 */
#include "vuq_env/environment/ax_SetDefaultTolerance.h"

#include "nurbs/zb/zb_tolerance.h"
#include "testing/ErrorLogScope.h"
#include "vuq_env/environment/ax_defaults_test_support.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Tol16 = std::array<double, 16>;

// Indices 0 to 9 and 11 as the sets list them; 1 is always 1e-12.
Tol16 Set(double t0, double t2, double t3, double t4, double t5, double t6, double t7, double t8, double t9,
          double t11 = 0)
{
    // The parameters skip index 10, so t11 follows t9 directly; the two constants 0 around it in
    // the list are index 10 and the start of 12 to 15.
    return Tol16{t0, 1e-12, t2, t3, t4, t5, t6, t7, t8, t9, 0, t11, 0, 0, 0, 0};
}

struct DefaultCase {
    int32_t iProductId;
    Tol16 adOut;
};

// Keeps the thread's NURBS tolerances.
class ThreadTolScope {
public:
    // The destructor puts the values back even when a failing ASSERT leaves the test early.
    ThreadTolScope() { nfGetTol(m_adPair, &m_dFit); }
    ~ThreadTolScope() { nfSetTol(m_adPair, m_dFit); }

private:
    double m_adPair[2] = {};
    double m_dFit = 0;
};

TEST(DefaultToleranceTest, PairsGiveTheirSetByRepresentative)
{
    QrvDefaultsModel zModel(100, 100);
    const Tol16 kAllOther = Set(0.01, 0.005, 3, 0, 0, 0, 0, 0, 0);
    // In these ids the first three digits are the source and the next two plus 100 the target:
    // 104171 is 104 -> 117, and 100951 is 100 -> 195.
    const DefaultCase azCase[] = {
        {100001, kAllOther},                                                   // 100 -> 100
        {5, kAllOther},                                                        // not a product id
        {104171, Set(0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0)},                  // Creo -> CATIA V5
        {109041, Set(0.01, 0.003, 3, 0.1, 0, 0, 0, 0.1, 0)},                  // as 105 -> 104
        {117041, Set(0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0)},            // CATIA V5 -> Creo
        {105141, Set(0.01, 0.003, 2, 0, 0.01, 0.01, 0.005, 0.1, 5e-06)},      // as 105 -> 105
        {109051, Set(0.01, 0.003, 2, 0, 0.01, 0.01, 0.005, 0.1, 5e-06)},      // as 105 -> 105
        {117171, Set(0.001, 0.0005, 0.5, 0, 0.01, 0.01, 0.0005, 0.1, 0.001, 0.00095)},
        {100951, Set(0.01, 0.005, 0.5, 0, 0.01, 0.01, 0, 1, 0)},              // 195 takes other -> 145
        {171951, Set(0.01, 0.005, 0.5, 0, 0.01, 0.01, 0, 1, 0)},              // 104 -> 145 is not a row
        {109951, Set(0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0)},                  // as 105 -> 145
        {112021, Set(0.001, 0.0005, 1, 0.1, 0.001, 0.001, 0, 0, 0)},          // as 110 -> 102
        {107891, Set(0.001, 0.0003, 3, 0.1, 0.001, 0.001, 0, 0.1, 0)},        // other -> 189
        {153031, Set(0.01, 0.0053, 3, 0.1, 0.02, 0.02, 0, 0, 0)},
        {104281, Set(0.01, 0.01, 1, 0, 0.05, 0.05, 0, 0, 0)},
    };
    for (const DefaultCase& z : azCase) {
        SCOPED_TRACE(z.iProductId);
        Tol16 adOut{};
        // No set contains -7, so an index that the call fails to write shows up.
        adOut.fill(-7);
        ASSERT_EQ(ax_GetDefaultTolerance(z.iProductId, adOut.data()), 0);
        for (int i = 0; i < 16; ++i)
            EXPECT_DOUBLE_EQ(adOut[i], z.adOut[i]) << "index " << i;
    }
}

TEST(DefaultToleranceTest, ModelKeepsTheSetterRules)
{
    QrvDefaultsModel zModel(100, 100);
    Tol16 adOut{};
    // Tolerance 2 raises tolerance 0 to twice its value.
    ax_GetDefaultTolerance(153031, adOut.data());
    EXPECT_DOUBLE_EQ(adOut[0], 0.01);
    // Twice 0.0053 is 0.0106, which exceeds the 0.01 of the set; the array checked above still has
    // the unraised value.
    EXPECT_DOUBLE_EQ(zModel.Tolerance(0), 0.0106);
    EXPECT_DOUBLE_EQ(zModel.Tolerance(2), 0.0053);
    ax_GetDefaultTolerance(104281, adOut.data());
    EXPECT_DOUBLE_EQ(adOut[0], 0.01);
    EXPECT_DOUBLE_EQ(zModel.Tolerance(0), 0.02);
    // A set without conflicts is stored as it is.
    ax_GetDefaultTolerance(104171, adOut.data());
    // Here twice 0.005 equals the 0.01 at index 0, so nothing is raised. It also shows that the
    // 0.02 left by the set before is lowered again.
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(zModel.Tolerance(i), adOut[i]) << i;
}

TEST(DefaultToleranceTest, SetDefaultToleranceUsesTheModelPair)
{
    QrvErrorLogScope zLog;
    QrvDefaultsModel zModel(117, 104);
    ASSERT_EQ(ax_SetDefaultTolerance(), 0);
    EXPECT_DOUBLE_EQ(zModel.Tolerance(2), 0.003);
    // The any-source row of target 104 has 2 here, so 3 proves that the exact row 117 -> 104 was
    // used.
    EXPECT_DOUBLE_EQ(zModel.Tolerance(3), 3);
    EXPECT_DOUBLE_EQ(zModel.Tolerance(8), 0.1);

    zModel.SetPair(104, 117);
    ASSERT_EQ(ax_SetDefaultTolerance(), 0);
    EXPECT_DOUBLE_EQ(zModel.Tolerance(2), 0.005);
    EXPECT_DOUBLE_EQ(zModel.Tolerance(3), 0.5);
    EXPECT_EQ(zLog.Count(), 0);

    // Without a model the accessor's failure comes back, with a record.
    ax_SetModel(nullptr);
    EXPECT_EQ(ax_SetDefaultTolerance(), 1);
    EXPECT_TRUE(zLog.Has("ax_SetDefaultTolerance", "ax_GetModelOrgCadId"));
    // Made current again before zModel goes out of scope.
    ax_SetModel(zModel.Get());
}

TEST(DefaultToleranceTest, NullArrayIsRefused)
{
    QrvErrorLogScope zLog;
    QrvDefaultsModel zModel(100, 100);
    EXPECT_EQ(ax_GetDefaultTolerance(100001, nullptr), 1);
    EXPECT_TRUE(zLog.Has("ax_GetDefaultTolerance", "NULL pointer"));
}

TEST(DefaultToleranceTest, InitialSetAndThreadTolerances)
{
    ThreadTolScope zThreadTol;
    QrvDefaultsModel zModel(100, 100);
    // Indices 4 and 8 are not part of the initial set; values other than 0 make an unwanted write
    // to them visible.
    zModel.SetTolerance(4, 0.7);
    zModel.SetTolerance(8, 0.3);
    ASSERT_EQ(ax_SetInitialModelTolerance(zModel.Get()), 0);
    const double adExpected[9] = {0.01, 1e-12, 0.005, 3, 0.7, 0.01, 0.01, 0, 0.3};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(zModel.Tolerance(i), adExpected[i]) << i;
    double dUv = 0;
    ax_GetModelUVTolerance(zModel.Get(), 0, &dUv);
    EXPECT_DOUBLE_EQ(dUv, 1e-5);
    ax_GetModelUVTolerance(zModel.Get(), 1, &dUv);
    EXPECT_DOUBLE_EQ(dUv, 1e-12);
    double adPair[2] = {};
    double dFit = 0;
    nfGetTol(adPair, &dFit);
    EXPECT_DOUBLE_EQ(adPair[0], 1e-4);
    EXPECT_DOUBLE_EQ(adPair[1], 1e-12);
    EXPECT_DOUBLE_EQ(dFit, 0.005);
}

TEST(DefaultToleranceTest, SaveAndRestoreKeepTheStoredValues)
{
    QrvDefaultsModel zModel(100, 100);
    // Tolerance 5 below tolerance 0: a getter would answer tolerance 0.
    for (int i = 0; i < 16; ++i)
        zModel.SetTolerance(i, 0.001 * (16 - i));
    // Breaks the falling series, which would give 0.011 here, so the saved copy must hold the
    // stored number and not an adjusted one.
    zModel.SetTolerance(5, 0.0001);
    ax_SetModelUVTolerance(zModel.Get(), 3, 0.25);
    ax_SaveModelTolerance();
    // Overwrites the whole set, so the old values can only come back through the restore.
    for (int i = 0; i < 16; ++i)
        zModel.SetTolerance(i, 9);
    ax_SetModelUVTolerance(zModel.Get(), 3, 9);
    ax_RestoreModelTolerance();
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(zModel.Tolerance(i), i == 5 ? 0.0001 : 0.001 * (16 - i)) << i;
    double dUv = 0;
    ax_GetModelUVTolerance(zModel.Get(), 3, &dUv);
    EXPECT_DOUBLE_EQ(dUv, 0.25);
}

TEST(DefaultToleranceTest, CheckPreProcessTable)
{
    QrvErrorLogScope zLog;
    // The getter does not fill the table by itself, so the defaults are put in place first.
    ASSERT_EQ(st_InitPreProcessForChecknut(), 0);
    for (int i = 0; i <= 10; ++i) {
        int v = -1;
        ASSERT_EQ(ax_GetPreProcessForChecknut(i, &v), 0);
        EXPECT_EQ(v, i == 2 || i == 3 ? 1 : 0) << i;
    }
    EXPECT_EQ(ax_SetPreProcessForChecknut(10, 5), 0);
    int v = 0;
    ax_GetPreProcessForChecknut(10, &v);
    EXPECT_EQ(v, 5);

    EXPECT_EQ(ax_SetPreProcessForChecknut(11, 7), 1);
    EXPECT_EQ(ax_SetPreProcessForChecknut(-1, 7), 1);
    EXPECT_TRUE(zLog.Has("ax_SetPreProcessForChecknut", "Index is out of range"));
    // The same bad index gives 1 from the setter but 2 here, where 1 stands for the null output.
    EXPECT_EQ(ax_GetPreProcessForChecknut(11, &v), 2);
    EXPECT_EQ(ax_GetPreProcessForChecknut(-1, &v), 2);
    EXPECT_EQ(ax_GetPreProcessForChecknut(0, nullptr), 1);
    EXPECT_TRUE(zLog.Has("ax_GetPreProcessForChecknut", "NULL pointer"));
    // Removes the 5 at index 10, which also leaves the defaults behind for later users of the
    // table.
    st_InitPreProcessForChecknut();
    ax_GetPreProcessForChecknut(10, &v);
    EXPECT_EQ(v, 0);
}

} // namespace
