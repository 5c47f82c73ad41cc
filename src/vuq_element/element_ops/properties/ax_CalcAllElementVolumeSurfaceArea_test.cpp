// Filling in the volume and surface area of bodies, assemblies and the
// model from their volumes: hand-counted sums over a small structure.
#include "vuq_element/element_ops/properties/ax_CalcAllElementVolumeSurfaceArea.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/conversion/ax_SetModelMassProperty.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "vuq_access/model_data/ax_BodyData.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds bodies whose volumes carry chosen numbers and places them in assemblies. The numbers are
// set by hand and not measured from the cubes, so the expected sums can be worked out on paper.
class CalcAllVolumeTest : public attrtest::AttributeModelFixture {
protected:
    // The instances are taken out of their lists and freed before the base fixture tears down the
    // elements they link. An instance is in one of the two content lists, or in neither when it
    // was left empty, so the results of the removals are not checked.
    void TearDown() override
    {
        int fEmpty = 0;
        for (AX_ELEMENT*& pzInstance : m_vpzInstance) {
            ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_ASMINST, &fEmpty);
            ax_RemoveFromList(pzInstance, AX_LIST_BODY_ASMINST, &fEmpty);
            ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST, &fEmpty);
            EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
        }
        AttributeModelFixture::TearDown();
    }
    // A body of the id holding a cube volume per entry of vdVolume (the
    // area of each is twice its volume); a negative entry stores nothing.
    _AX_BODY* Body(int32_t iId, const std::vector<double>& vdVolume)
    {
        _AX_BODY* pzBody = AddBody(iId);
        // Instances place a body through its root occurrence.
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(pzBody);
        const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzRep->GetOwnerComponent()->CreateOccTree(pzRep);
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
        pzKxmBody->SetPairOccurrence(pzTree->GetRootOccurrence());
        axtest::BrepBodyBuilder zBuilder(pzBody);
        for (size_t i = 0; i < vdVolume.size(); ++i) {
            // The cubes stand 3.0 apart along x, one for each entry, including entries that store
            // no values.
            AX_ELEMENT* pzVolume = axtest::AddCube(zBuilder, {3.0 * i, 0, 0}).vVolume.at(0);
            // Skipping the setters leaves the volume without values, which is how the tests make a
            // missing one.
            if (vdVolume[i] >= 0.0) {
                EXPECT_EQ(0, ax_SetVolumeVolume(pzVolume, vdVolume[i]));
                EXPECT_EQ(0, ax_SetVolumeSurfaceArea(pzVolume, 2 * vdVolume[i]));
            }
        }
        return pzBody;
    }
    // Links the instance to its parent and to its content; the type of the content decides which
    // of its lists is used. A fatal assertion in here leaves this helper but not the calling test.
    void Place(_AX_ASSEMBLY* pzParent, AX_ELEMENT* pzContent)
    {
        AX_ELEMENT* pzInstance = nullptr;
        ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
        // Remembered before it is linked, so TearDown frees it even if one of the two insertions
        // fails.
        m_vpzInstance.push_back(pzInstance);
        ASSERT_EQ(0, ax_PushBack(pzInstance, pzParent, AX_LIST_ASSEMBLY_ASMINST));
        ASSERT_EQ(0, ax_PushBack(pzInstance, pzContent,
                                 pzContent->m_eTypeSelf == AX_TYPE_BODY ? AX_LIST_BODY_ASMINST
                                                                        : AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST));
    }
    static double Get(int (*pfGet)(AX_ELEMENT*, double*), AX_ELEMENT* pzElement)
    {
        // Starts at -2.0, so a getter that never writes its output cannot pass for one that
        // reports the missing value -1.0.
        double d = -2.0;
        EXPECT_EQ(0, pfGet(pzElement, &d));
        return d;
    }

    QrvErrorLogScope m_zErrors;
    std::vector<AX_ELEMENT*> m_vpzInstance;
};

// The placed body sums to 1.5 + 0.5 = 2.0 with area 3.0 + 1.0 = 4.0, and its two instances give
// the assembly 4.0 and 8.0.
TEST_F(CalcAllVolumeTest, PlacedBodiesCountPerInstanceAndFreeBodiesOnce)
{
    _AX_BODY* pzPlaced = Body(1, {1.5, 0.5});
    _AX_BODY* pzFree = Body(2, {3.0});
    _AX_ASSEMBLY* pzTop = AddAssembly(1);
    Place(pzTop, pzPlaced);
    Place(pzTop, pzPlaced);

    ASSERT_EQ(0, ax_CalcAllElementVolumeSurfaceArea()) << QrvErrorLogScope::Count();
    EXPECT_EQ(2.0, Get(ax_GetBodyVolume, pzPlaced));
    EXPECT_EQ(4.0, Get(ax_GetBodySurfaceArea, pzPlaced));
    EXPECT_EQ(3.0, Get(ax_GetBodyVolume, pzFree));
    EXPECT_EQ(4.0, Get(ax_GetAssemblyVolume, pzTop));
    EXPECT_EQ(8.0, Get(ax_GetAssemblySurfaceArea, pzTop));
    // 2 x 2.0 through the instances, 3.0 free; the placed body not again.
    EXPECT_EQ(7.0, Get(ax_GetModelVolume, ax_GetModel()));
    // Area 8.0 from the assembly plus 6.0 from the free body.
    EXPECT_EQ(14.0, Get(ax_GetModelSurfaceArea, ax_GetModel()));
    // No converted values anywhere: nothing converted is stored.
    EXPECT_EQ(-1.0, Get(ax_GetModelConvertedVolume, ax_GetModel()));
    EXPECT_EQ(-1.0, Get(ax_GetBodyConvertedVolume, pzPlaced));
    EXPECT_EQ(-1.0, Get(ax_GetAssemblyConvertedSurfaceArea, pzTop));
}

// The sub-assembly holds the body twice, 2 x 2.0 = 4.0. The top assembly adds the body once more
// and reaches 6.0, with an area of 12.0.
TEST_F(CalcAllVolumeTest, SubAssembliesAddUpThroughTheirInstances)
{
    _AX_BODY* pzBody = Body(1, {2.0});
    _AX_ASSEMBLY* pzTop = AddAssembly(1);
    _AX_ASSEMBLY* pzSub = AddAssembly(2);
    Place(pzSub, pzBody);
    Place(pzSub, pzBody);
    Place(pzTop, pzSub);
    Place(pzTop, pzBody);
    // Only the top assembly is walked from the model; the sub-assembly is
    // reached through its instance.
    int fEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pzSub, AX_LIST_MODEL_ASSEMBLY, &fEmpty));
    // The result is kept and asserted after the sub-assembly is back in the model's list, because
    // a fatal assertion here would end the test with the list still changed.
    const int iRc = ax_CalcAllElementVolumeSurfaceArea();
    ASSERT_EQ(0, ax_PushBack(pzSub, m_pzModel, AX_LIST_MODEL_ASSEMBLY));
    ASSERT_EQ(0, iRc);
    // Stored on the sub-assembly although it was not in the model's list during the run: the
    // instance step leads to it.
    EXPECT_EQ(4.0, Get(ax_GetAssemblyVolume, pzSub));
    EXPECT_EQ(6.0, Get(ax_GetAssemblyVolume, pzTop));
    EXPECT_EQ(12.0, Get(ax_GetAssemblySurfaceArea, pzTop));
    EXPECT_EQ(6.0, Get(ax_GetModelVolume, ax_GetModel()));
}

// Gives three levels a value of their own in different quantities: a body's volume, the model's
// area and another body's converted volume.
TEST_F(CalcAllVolumeTest, StoredValuesAreNeitherRecomputedNorReplaced)
{
    _AX_BODY* pzBody = Body(1, {1.0, 2.0});
    _AX_BODY* pzOther = Body(2, {4.0});
    ASSERT_EQ(0, ax_SetBodyVolume(pzBody, 10.0));
    ASSERT_EQ(0, ax_SetModelSurfaceArea(ax_GetModel(), 100.0));
    // The volumes of this body have no converted values, so the 5.0 can reach the model from the
    // body alone.
    ASSERT_EQ(0, ax_SetBodyConvertedVolume(pzOther, 5.0));

    ASSERT_EQ(0, ax_CalcAllElementVolumeSurfaceArea());
    EXPECT_EQ(10.0, Get(ax_GetBodyVolume, pzBody));
    // The body's area had no value of its own: its volumes' sum.
    EXPECT_EQ(6.0, Get(ax_GetBodySurfaceArea, pzBody));
    // The stored 10.0 plus 4.0 of the other body; the 1.0 + 2.0 of the first body's volumes is not
    // used.
    EXPECT_EQ(14.0, Get(ax_GetModelVolume, ax_GetModel()));
    // The bodies' areas add up to 6.0 + 8.0 = 14.0, which must not replace the stored 100.0.
    EXPECT_EQ(100.0, Get(ax_GetModelSurfaceArea, ax_GetModel()));
    EXPECT_EQ(5.0, Get(ax_GetModelConvertedVolume, ax_GetModel()));
    EXPECT_EQ(-1.0, Get(ax_GetModelConvertedSurfaceArea, ax_GetModel()));
}

TEST_F(CalcAllVolumeTest, MissingVolumeValuesAreNoPartOfTheSum)
{
    // A volume without values between two with values: 1.0 + 2.0, not 2.0.
    _AX_BODY* pzBody = Body(1, {1.0, -1.0, 2.0});
    _AX_BODY* pzEmpty = Body(2, {-1.0});
    ASSERT_EQ(0, ax_CalcAllElementVolumeSurfaceArea());
    EXPECT_EQ(3.0, Get(ax_GetBodyVolume, pzBody));
    // A body whose one volume has no value stays without one; a 0.0 here would claim a known
    // volume of nothing.
    EXPECT_EQ(-1.0, Get(ax_GetBodyVolume, pzEmpty));
    EXPECT_EQ(3.0, Get(ax_GetModelVolume, ax_GetModel()));
}

// Missing values are no error: the run returns 0, and -1 passes from the volume through body,
// instance and assembly up to the model.
TEST_F(CalcAllVolumeTest, NoMassPropertiesAnywhereStoresNothing)
{
    _AX_BODY* pzBody = Body(1, {-1.0});
    _AX_ASSEMBLY* pzTop = AddAssembly(1);
    Place(pzTop, pzBody);
    ASSERT_EQ(0, ax_CalcAllElementVolumeSurfaceArea());
    EXPECT_EQ(-1.0, Get(ax_GetBodyVolume, pzBody));
    EXPECT_EQ(-1.0, Get(ax_GetAssemblyVolume, pzTop));
    EXPECT_EQ(-1.0, Get(ax_GetModelVolume, ax_GetModel()));
    EXPECT_EQ(-1.0, Get(ax_GetModelSurfaceArea, ax_GetModel()));
}

// The instance is linked to an assembly but given no content, which the instance step refuses.
TEST_F(CalcAllVolumeTest, AnEmptyInstanceStopsTheRun)
{
    _AX_ASSEMBLY* pzTop = AddAssembly(1);
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    m_vpzInstance.push_back(pzInstance);
    ASSERT_EQ(0, ax_PushBack(pzInstance, pzTop, AX_LIST_ASSEMBLY_ASMINST));
    // The code is the plain family's base 20 plus 1 for its assembly walk; the cause itself is
    // found in the error record of the instance step.
    EXPECT_EQ(21, ax_CalcAllElementVolumeSurfaceArea());
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcAllElementVolumeSurfaceAreaInInstance", "NULL pointer"));
}

} // namespace
