// The process-wide settings of the opposite-side search: initial values,
// the prior-face function's one saved slot, and guards that put back what
// they found, also when the scope is left by a throw.
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

int st_FilterA(AX_ELEMENT*)
{
    return 1;
}
int st_ValidaterA(AX_ELEMENT**, int*)
{
    return 0;
}
int st_PriorA(AX_ELEMENT*, AX_ELEMENT**)
{
    return 0;
}
int st_PriorB(AX_ELEMENT*, AX_ELEMENT**)
{
    return 1;
}

TEST(OppositeSideEdgeSearchSettingsTest, InitialValues)
{
    EXPECT_DOUBLE_EQ(M_PI / 6.0, sp_GetOppositeEdgeAngleTol());
    EXPECT_EQ(nullptr, sp_GetOppositeEdgeFilterFunction());
    EXPECT_EQ(nullptr, sp_GetOppositeEdgePairValidater());
    EXPECT_EQ(nullptr, sp_GetFunctionToGetPriorFace());
}

// Set then restore gives the function that was current before; a second
// restore leaves none; a second set before a restore loses the first
// saved one.
TEST(OppositeSideEdgeSearchSettingsTest, PriorFaceFunctionKeepsOneSavedSlot)
{
    EXPECT_EQ(0, sp_SetFunctionToGetPriorFace(st_PriorA));
    EXPECT_EQ(0, sp_SetFunctionToGetPriorFace(st_PriorB));
    EXPECT_EQ(st_PriorB, sp_GetFunctionToGetPriorFace());
    EXPECT_EQ(0, sp_RestoreFunctionToGetPriorFace());
    EXPECT_EQ(st_PriorA, sp_GetFunctionToGetPriorFace());
    EXPECT_EQ(0, sp_RestoreFunctionToGetPriorFace());
    EXPECT_EQ(nullptr, sp_GetFunctionToGetPriorFace());
    EXPECT_EQ(0, sp_RestoreFunctionToGetPriorFace());
    EXPECT_EQ(nullptr, sp_GetFunctionToGetPriorFace());
}

// Every guard restores on a throw, nested in each other.
TEST(OppositeSideEdgeSearchSettingsTest, GuardsRestoreOnThrow)
{
    sp_SetOppositeEdgeAngleTol(0.25);
    EXPECT_EQ(0, sp_SetFunctionToGetPriorFace(st_PriorA));  // saved: none
    try {
        KspAutoRestoreOppositeEdgeAngleTol zAngle(M_PI / 3.0);
        KspAutoRestoreOppositeEdgeFilter zFilter(st_FilterA);
        KspAutoRestoreOppositeEdgePairValidater zValidater(st_ValidaterA);
        KspAutoRestorePriorFaceFunction zPrior(st_PriorB);
        EXPECT_DOUBLE_EQ(M_PI / 3.0, sp_GetOppositeEdgeAngleTol());
        EXPECT_EQ(st_FilterA, sp_GetOppositeEdgeFilterFunction());
        EXPECT_EQ(st_ValidaterA, sp_GetOppositeEdgePairValidater());
        EXPECT_EQ(st_PriorB, sp_GetFunctionToGetPriorFace());
        // A restore inside the scope does not leak out of it.
        EXPECT_EQ(0, sp_RestoreFunctionToGetPriorFace());
        EXPECT_EQ(0, sp_RestoreFunctionToGetPriorFace());
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_DOUBLE_EQ(0.25, sp_GetOppositeEdgeAngleTol());
    EXPECT_EQ(nullptr, sp_GetOppositeEdgeFilterFunction());
    EXPECT_EQ(nullptr, sp_GetOppositeEdgePairValidater());
    EXPECT_EQ(st_PriorA, sp_GetFunctionToGetPriorFace());
    EXPECT_EQ(0, sp_RestoreFunctionToGetPriorFace());
    EXPECT_EQ(nullptr, sp_GetFunctionToGetPriorFace());
    sp_SetOppositeEdgeAngleTol(M_PI / 6.0);
}

} // namespace
