/*
 * Checks the generated and handwritten accessors against a real model record: start values, plain
 * storing and reading, null handling, and the inner-loop limit that is readable under two names.
 * Each test builds its own model through NewModel, so values set in one do not reach another.
 * Error records are observed through QrvErrorLogScope, which the tests create before the calls
 * they count.
 */
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "hdr/ax_ElementRecord.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A model record with its special start values.
std::unique_ptr<_AX_MODEL> NewModel()
{
    std::unique_ptr<_AX_MODEL> pzModel(new _AX_MODEL());
    pzModel->m_eTypeSelf = AX_TYPE_MODEL;
    // Callers get a model whose special entries already hold the defaults; the unique_ptr owns it,
    // so raw pointers taken from it are good only while it lives.
    ax_InitializeSpecialToleranceAndFlag(pzModel.get());
    return pzModel;
}

TEST(ModelSpecialValuesTest, StartValues)
{
    // A zero-filled record, as the allocator makes it, gets them here.
    std::unique_ptr<_AX_MODEL> pzModel = NewModel();
    // Wipes the values NewModel has just written, so the nonzero expectations below can be met
    // only by the second initialisation.
    std::memset(static_cast<void*>(&pzModel->zSpecial), 0, sizeof(pzModel->zSpecial));
    ax_InitializeSpecialToleranceAndFlag(pzModel.get());
    const AX_MODEL_SPECIAL_VALUES& v = pzModel->zSpecial;
    EXPECT_DOUBLE_EQ(v.dAngleTol4BreakingUvc, 10);
    EXPECT_DOUBLE_EQ(v.dAngleTol4CheckingBoundary, 0.5);
    EXPECT_DOUBLE_EQ(v.dFaceLimitAspectRatio, 100);
    EXPECT_EQ(v.iMaxNumCrvCpt, 750);
    EXPECT_EQ(v.iMaxNumSrfCpt, 250000);
    EXPECT_DOUBLE_EQ(v.dMinG2GapSrfPatch, 0.01);
    // Covers a pair, whose default reaches the setter as two arguments instead of through
    // InitThrough.
    EXPECT_DOUBLE_EQ(v.adTol4FitTarget[0], -1);
    EXPECT_DOUBLE_EQ(v.adTol4FitTarget[1], -1);
    EXPECT_DOUBLE_EQ(v.dRelativeTolScale, 0.0001);
    EXPECT_DOUBLE_EQ(v.dTol4ConnectingShortEdgeExtended, 0.05);
    EXPECT_DOUBLE_EQ(v.dAvoidMinCurvatureRadiusCrvNew, 0.001);
    EXPECT_DOUBLE_EQ(v.dLength4DivideEdge, 0.1);
    EXPECT_DOUBLE_EQ(v.dTolDivideSpecificLenEdge, 0.001);
    EXPECT_DOUBLE_EQ(v.dAngleTolCheckNearlyClosedSurf, 1.8);
    // Read from the record directly, because ax_GetMaxVertexMovement would replace -1 with a
    // derived distance.
    EXPECT_DOUBLE_EQ(v.dMaxVertexMovement, -1);
    EXPECT_DOUBLE_EQ(v.dTolGapAvoidInDataReduction, -1);
    EXPECT_EQ(v.iMaxNumInnerLoop, -1);
    EXPECT_EQ(v.iSwitchExtendErrorInfo, 0);
    EXPECT_EQ(v.iModelTargetCadIdForHealingSetting, 0);
    EXPECT_EQ(v.iFlagToSuppressUvcFitting, 0);
    EXPECT_EQ(v.iFlagToModifyPlaneSizeMinimally, 0);
    EXPECT_EQ(v.iFlagToAvoidIncreasingVSGap, 1);
    EXPECT_EQ(v.iFlagToBreakFaceInAvoidingSpherePole, 1);
    EXPECT_EQ(v.iFlagToApproximateAnalyticInReadQox, 2);
    // These getters take no model and must agree with the entries checked above.
    EXPECT_DOUBLE_EQ(ax_GetDefaultAngleTol4BreakingUvc(), 10);
    EXPECT_DOUBLE_EQ(ax_GetDefaultAngleTol4CheckingBoundary(), 0.5);
    EXPECT_DOUBLE_EQ(ax_GetDefaultFaceLimitAspectRatio(), 100);
}

TEST(ModelSpecialValuesTest, SettersStoreUncheckedAndGettersReadBack)
{
    QrvErrorLogScope zLog;
    std::unique_ptr<_AX_MODEL> pzModel = NewModel();
    _AX_MODEL* m = pzModel.get();
    // Negative values show that these rows store what they are given: a rule that replaces or
    // ignores values <= 0 would leave another number.
    ax_SetMaxVertexMovement(m, -42.5);
    ax_SetMaxNumSrfCpt(m, -3);
    ax_SetFlagToConvertToNX(m, 7);
    // Two different values, so that swapped elements of the pair would be noticed.
    ax_SetTol4FitTarget(m, 0.25, -0.5);
    int32_t i = 0;
    // A movement that is not positive is derived by the getter; stored as given.
    EXPECT_DOUBLE_EQ(ax_GetMaxVertexMovementDirectly(m), -42.5);
    EXPECT_EQ(ax_GetMaxNumSrfCpt(m, &i), 0);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(ax_GetFlagToConvertToNX(m, &i), 0);
    EXPECT_EQ(i, 7);
    double d = 0, d2 = 0;
    ax_GetTol4FitTarget(m, &d, &d2);
    EXPECT_DOUBLE_EQ(d, 0.25);
    EXPECT_DOUBLE_EQ(d2, -0.5);
    // Neighbours stay as they were.
    EXPECT_DOUBLE_EQ(m->zSpecial.dTolPointCoincOrg4RecalcIllegalSurface, -1);
    EXPECT_DOUBLE_EQ(m->zSpecial.dMinG2GapSrfPatch, 0.01);
    // Neither the negative inputs nor the reads may leave an error record.
    EXPECT_EQ(zLog.Count(), 0);
}

TEST(ModelSpecialValuesTest, NullModelAndNullOutput)
{
    QrvErrorLogScope zLog;
    ax_SetAngleTol4BreakingUvc(nullptr, 3);
    EXPECT_TRUE(zLog.HasExact("ax_SetAngleTol4BreakingUvc", "Model is null"));
    EXPECT_EQ(zLog.Top().iCode, 1);
    ax_SetTol4FitTarget(nullptr, 1, 2);
    EXPECT_TRUE(zLog.HasExact("ax_SetTol4FitTarget", "Model is null"));
    // Initialising no model is no error.
    const int32_t nBefore = zLog.Count();
    ax_InitializeSpecialToleranceAndFlag(nullptr);
    EXPECT_EQ(zLog.Count(), nBefore);

    // Starts at 5 so that an output written in spite of the null model would show.
    double d = 5;
    EXPECT_EQ(ax_GetAngleTol4BreakingUvc(nullptr, &d), 1);
    EXPECT_DOUBLE_EQ(d, 5);
    std::unique_ptr<_AX_MODEL> pzModel = NewModel();
    EXPECT_EQ(ax_GetAngleTol4BreakingUvc(pzModel.get(), nullptr), 2);
    EXPECT_TRUE(zLog.HasExact("ax_GetAngleTol4BreakingUvc", "NULL pointer"));
    // A pair skips the outputs it is not given.
    ax_GetTol4FitTarget(pzModel.get(), &d, nullptr);
    // d still held 5 before this call, so -1 proves that the first output is filled although the
    // second is null.
    EXPECT_DOUBLE_EQ(d, -1);
}

// The inner-loop limit is read under both names; neither sets it. A null
// model gives -1 with a record naming the reader.
TEST(ModelSpecialValuesTest, InnerLoopLimitReadUnderBothNames)
{
    QrvErrorLogScope zLog;
    std::unique_ptr<_AX_MODEL> pzModel = NewModel();
    _AX_MODEL* m = pzModel.get();
    EXPECT_EQ(-1, ax_SetMaxNumInnerLoopInFace(m));
    ax_SetMaxNumInnerLoop(m, 36);
    // Read twice in a row to show that the call leaves the limit at 36.
    EXPECT_EQ(36, ax_SetMaxNumInnerLoopInFace(m));
    EXPECT_EQ(36, ax_SetMaxNumInnerLoopInFace(m));
    EXPECT_EQ(36, ax_GetMaxNumInnerLoopInFace(m));
    EXPECT_EQ(zLog.Count(), 0);
    EXPECT_EQ(-1, ax_SetMaxNumInnerLoopInFace(nullptr));
    EXPECT_TRUE(zLog.HasExact("ax_SetMaxNumInnerLoopInFace", "Model is null"));
}

} // namespace
