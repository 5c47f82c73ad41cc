// Validation values over the model's occurrence tree: volumes of the parts'
// volumes added, the centre weighted in model coordinates, a value on a
// representation taken instead of what lies below it.
#include "vuq_element/heal_helper/ax_AccumulateModelGvpValue.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_attribute/MogSetElementProperty.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"

#include <gtest/gtest.h>

namespace {

using mox::KxmSmartPtr;

class GvpAccumulationTest : public axtest::KernelBodyFixture {
protected:
    // Stores a value as text on the volume; the volume functions under test read it back as a
    // number, so "3.0" counts as 3.
    void Store(AX_ELEMENT* pzVolume, const char* acKey, const char* acText)
    {
        bool bAlready = false;
        mox::MogSetElementProperty(vuq::KacElementCast::GetElementForAttrUse(pzVolume, true), acKey, acText, &bAlready,
                                   nullptr);
    }
    // A cube body whose volume carries a volume, an area and a centre.
    _AX_BODY* Part(const char* acVolume, const char* acArea, const char* acCentre)
    {
        axtest::BrepHandles z;
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &z);
        if (acVolume != nullptr)
            Store(z.vVolume[0], "VOLUME_VOLUME", acVolume);
        if (acArea != nullptr)
            Store(z.vVolume[0], "SURFACE_AREA", acArea);
        if (acCentre != nullptr)
            Store(z.vVolume[0], "GRAVITY_POINT", acCentre);
        return pzBody;
    }
    // Goes from the body to its representation, the component that owns it and that component's
    // occurrence tree, to reach the instance whose transform places the part in the model.
    KxmSmartPtr<mox::KxmOccInst> TopInstOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return m_pzSession->GetModel()->GetModelTopOccInstFor(pzRep->GetOwnerComponent()->GetFirstOccTree());
    }
    double Volume()
    {
        // Starts at a number no test expects, so a result of -1.0 must have been written by the
        // call.
        double d = -5.0;
        EXPECT_EQ(0, ax_AccumulateModelGvpVolume(m_pzModel, &d));
        return d;
    }
};

TEST_F(GvpAccumulationTest, NothingStoredGivesMinusOne)
{
    // First the model without any part, then with a body that has a volume but no stored values;
    // both count as nothing found.
    EXPECT_EQ(-1.0, Volume());
    Part(nullptr, nullptr, nullptr);
    EXPECT_EQ(-1.0, Volume());
    // The start values differ from the expected ones, which shows that flag and point are written
    // even when no centre exists.
    int bSet = -1;
    double ad[3] = {7, 7, 7};
    ASSERT_EQ(0, ax_AccumulateModelGvpGravityPoint(m_pzModel, &bSet, ad));
    EXPECT_EQ(0, bSet);
    EXPECT_EQ(0.0, ad[0]);
}

TEST_F(GvpAccumulationTest, PartsAddUpAndCentresWeighInModelCoordinates)
{
    Part("1.0", "6.0", "0.5 0.5 0.5");
    _AX_BODY* pzMoved = Part("3.0", "6.0", "0.5 0.5 0.5");
    // Moves the second part by 8 along x; the translation sits in the last column of a matrix
    // stored by rows. Its centre goes from 0.5 to 8.5 in x, while y and z stay at 0.5.
    const double adMove[16] = {1, 0, 0, 8, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const KxmSmartPtr<mox::KxmOccInst> pzInst = TopInstOf(pzMoved);
    ASSERT_FALSE(pzInst.IsNull());
    pzInst->SetTransformationProperty("$Xform", adMove);

    // Volumes 1 + 3 and areas 6 + 6 are plain sums, which the move does not change.
    EXPECT_EQ(4.0, Volume());
    double dArea = 0.0;
    ASSERT_EQ(0, ax_AccumulateModelGvpSurfaceArea(m_pzModel, &dArea));
    EXPECT_EQ(12.0, dArea);
    int bSet = 0;
    double ad[3] = {};
    ASSERT_EQ(0, ax_AccumulateModelGvpGravityPoint(m_pzModel, &bSet, ad));
    EXPECT_EQ(1, bSet);
    // (0.5 * 1 + 8.5 * 3) / 4.
    EXPECT_NEAR(6.5, ad[0], 1e-14);
    EXPECT_NEAR(0.5, ad[1], 1e-14);
    EXPECT_NEAR(0.5, ad[2], 1e-14);
}

TEST_F(GvpAccumulationTest, ARepresentationValueStandsForWhatIsBelow)
{
    _AX_BODY* pzBody = Part("1.0", nullptr, nullptr);
    KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
    // The body's volume says 1.0 and the representation 9.0. The expected 9.0 shows that the
    // stored property replaces the body's sum, where adding both would give 10.0.
    pzRep->SetFloatingPointProperty(mox::KxmPropertyKey("$MassProperty").GetChildKey("$Volume"), 9.0);
    EXPECT_EQ(9.0, Volume());
}

TEST_F(GvpAccumulationTest, HealVolumesAndNullOutputs)
{
    double d = 0.0;
    ASSERT_EQ(0, ax_AccumulateBodyVolumeBeforeHeal(m_pzModel, &d));
    EXPECT_EQ(-1.0, d);
    // A null output or a null model trips an assertion inside the guarded block, which comes back
    // as 99 and not as an exception.
    EXPECT_EQ(99, ax_AccumulateModelGvpVolume(m_pzModel, nullptr));
    EXPECT_EQ(99, ax_AccumulateBodyVolumeAfterHeal(nullptr, &d));
}

} // namespace
