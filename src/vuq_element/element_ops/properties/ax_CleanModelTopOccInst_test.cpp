// Top-level placements moved down into the parts they place; a part that
// several instances use keeps its placements.
#include "vuq_element/element_ops/properties/ax_CleanModelTopOccInst.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/object/KxmModelSession.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"

#include <gtest/gtest.h>

namespace {

using mox::KxmSmartPtr;

const double kMove[16] = {1, 0, 0, 5, 0, 1, 0, -2, 0, 0, 1, 0, 0, 0, 0, 1};

class CleanTopInstTest : public axtest::KernelBodyFixture {
protected:
    KxmSmartPtr<mox::KxmOccTree> TreeOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep->GetOwnerComponent()->GetFirstOccTree();
    }
    KxmSmartPtr<mox::KxmOccInst> TopInstOf(_AX_BODY* pzBody)
    {
        return m_pzSession->GetModel()->GetModelTopOccInstFor(TreeOf(pzBody));
    }
    static bool HasXform(const KxmSmartPtr<mox::KxmOccInst>& pz)
    {
        double ad[16];
        return pz->GetTransformationProperty("$Xform", ad);
    }
};

TEST_F(CleanTopInstTest, PlacementGoesIntoTheGeometryOnce)
{
    _AX_BODY* pzMoved = NewCubeBody();
    _AX_BODY* pzStill = NewCubeBody({3, 0, 0});
    const auto vMovedBefore = axtest::VertexPoints(pzMoved, kMove);
    const auto vStillBefore = axtest::VertexPoints(pzStill);
    const KxmSmartPtr<mox::KxmOccInst> pzInst = TopInstOf(pzMoved);
    ASSERT_FALSE(pzInst.IsNull());
    pzInst->SetTransformationProperty("$Xform", kMove);

    for (int iRun = 0; iRun < 2; ++iRun) {
        SCOPED_TRACE(iRun);
        ASSERT_EQ(0, ax_CleanModelTopOccInst(m_pzSession.Get()));
        EXPECT_FALSE(HasXform(pzInst));
        EXPECT_EQ(vMovedBefore, axtest::VertexPoints(pzMoved));
        EXPECT_EQ(vStillBefore, axtest::VertexPoints(pzStill)) << "no placement, nothing moves";
    }
}

TEST_F(CleanTopInstTest, ASharedPartKeepsItsPlacements)
{
    _AX_BODY* pzBody = NewCubeBody();
    const auto vBefore = axtest::VertexPoints(pzBody);
    const KxmSmartPtr<mox::KxmOccInst> pzFirst = TopInstOf(pzBody);
    ASSERT_FALSE(pzFirst.IsNull());
    const KxmSmartPtr<mox::KxmOccInst> pzSecond =
        m_pzSession->GetModel()->GetCurrentOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(TreeOf(pzBody));
    pzFirst->SetTransformationProperty("$Xform", kMove);
    ASSERT_EQ(0, ax_CleanModelTopOccInst(m_pzSession.Get()));
    EXPECT_TRUE(HasXform(pzFirst));
    EXPECT_EQ(vBefore, axtest::VertexPoints(pzBody));
    pzSecond->DeleteElement();
}

TEST_F(CleanTopInstTest, ANullSessionFailsAndTheCurrentModelRuns)
{
    EXPECT_EQ(99, ax_CleanModelTopOccInst(nullptr));
    EXPECT_EQ(0, ax_CleanModelTopOccInstAll());
}

} // namespace
