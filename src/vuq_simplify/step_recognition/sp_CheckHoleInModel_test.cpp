// The forwarding entry points: the fillet removal's heal asks for the
// direction repairs, and the model-wide hole checks walk every body and go
// on past one whose check fails.
#include "vuq_simplify/step_recognition/sp_CheckHoleInModel.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

namespace {

using namespace steptest;

class ForwarderTest : public StepFixture {};

// The wall's face use is turned round first, which changes the signed volume of the body; the heal
// has to bring back both the volume and a closed shell.
TEST_F(ForwarderTest, HealOfTheFilletRemovalTurnsAFaceThatPointsInwardsBack)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = AddSteppedBlock(b);
    AX_ELEMENT* const pzTFace = axtest::BrepListOf(z.pzWall, AX_LIST_FACE_TFACE).at(0);
    ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -1));
    // Makes sure the damage is real: if turning the face left the volume alone, the comparison
    // after the heal would pass without proving anything.
    ASSERT_NE(z.dVolume, PlanarBodyVolume(z.pzBody));
    QrvErrorLogScope zErrors;
    EXPECT_EQ(0, sp_HealResultOfFillingFilletWorkEdge(z.pzBody, 0.05));
    EXPECT_NEAR(z.dVolume, PlanarBodyVolume(z.pzBody), 1e-9);
    EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
}

// A return of 0 shows only that the walk reached its end, so the test also looks at what the walk
// leaves behind: the current body and the hole attributes.
TEST_F(ForwarderTest, ModelWideHoleChecksGoOnPastAFailingBody)
{
    axtest::BrepBodyBuilder b0 = NewBuilder();
    const PlainBox z0 = AddPlainBox(b0);
    axtest::BrepBodyBuilder b1 = NewBuilder();
    const SlottedBlock z1 = AddSlottedBlock(b1);
    ASSERT_EQ(0, ax_SetCurrentBody(z0.pzBody));
    QrvErrorLogScope zErrors;
    EXPECT_EQ(0, sp_CheckHoleInModel(0.01, 5.0));
    EXPECT_EQ(0, sp_CheckGeneralHoleInModel(0.01, 0.0, 0.5, 1, 0));
    // The first body was made current before the walks, while the second was built last, so a walk
    // that moved the current body on would show here.
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(z0.pzBody, pzCurrent);
    for (_AX_BODY* pzBody : {z0.pzBody, z1.pzBody}) {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), SP_ATTR_TYPE_HOLE, &n, &apz));
        EXPECT_EQ(0u, st_Take(n, apz).size());
    }
}

} // namespace
