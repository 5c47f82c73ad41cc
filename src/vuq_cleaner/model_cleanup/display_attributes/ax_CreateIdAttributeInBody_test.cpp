#include "vuq_cleaner/model_cleanup/display_attributes/ax_CreateIdAttributeInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_BreakBodyNoteHierarchy.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_RemoveGapUvcGeomInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_UnstitchAllGapEdgeInBody.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CalculateElementVolumeAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CnvFacePartToVolInBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/conversion/ax_HandleElementVolume.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace axtest;

class SmallStepsTest : public HealStepFixture {
protected:
    static std::string Id(AX_ELEMENT* pz)
    {
        char ac[AX_IDENTIFICATION_SIZE + 1] = "";
        return ax_GetIdentification(pz, ac) == 0 ? ac : "<none>";
    }
};

// Mode 1: faces and edges without identification get one from their id,
// an edge that has one keeps it, volumes get none. Mode 2: body id and
// element id (volumes too; their identification reads as their name, so it
// is not read back here). Other modes refuse each element but the step
// goes on.
TEST_F(SmallStepsTest, IdentificationsFromIds)
{
    ASSERT_EQ(0, ax_CreateIdentification(m_zCube.vEdge[0], "mine"));
    EXPECT_EQ(0, ax_CreateIdAttributeInBody(Body(), 1));
    EXPECT_EQ("F3-VUQ", Id(m_zCube.vFace[2]));
    EXPECT_EQ("C2-VUQ", Id(m_zCube.vEdge[1]));
    EXPECT_EQ("mine", Id(m_zCube.vEdge[0]));
    EXPECT_EQ(0, TakeErrors());

    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zBuilder(pzOther);
    const BrepHandles z = AddCube(zBuilder);
    int32_t iBodyId = -1;
    ASSERT_EQ(0, ax_getidx(pzOther, &iBodyId));
    EXPECT_EQ(0, ax_CreateIdAttributeAll(2));
    const std::string strBody = std::to_string(iBodyId);
    EXPECT_EQ(strBody + " 5", Id(z.vFace[4]));
    EXPECT_EQ(strBody + " 7", Id(z.vEdge[6]));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(0, ax_CreateIdAttributeInBody(Body(), 3));
    TakeErrors();
}

// The unit cube's volume is 1; a body of a unit cube and a cube of edge 2
// stores 9 on the body, each volume its own; after healing the same into
// the other property.
TEST_F(SmallStepsTest, VolumesAreSummedOnTheBody)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles z = AddCube(zBuilder, {5, 0, 0}, 2.0);
    for (AX_ELEMENT* pzShell : {m_zCube.vShell[0], z.vShell[0]})
        ASSERT_EQ(0, ax_SetShellOpenClose(pzShell, 1));
    EXPECT_EQ(0, ax_CalculateElementVolumeInBody(Body(), 1));
    double d = -1.0;
    EXPECT_EQ(0, ax_GetVolumeVolumeBeforeHeal(m_zCube.vVolume[0], &d));
    EXPECT_NEAR(1.0, d, 1e-6);
    EXPECT_EQ(0, ax_GetVolumeVolumeBeforeHeal(z.vVolume[0], &d));
    EXPECT_NEAR(8.0, d, 1e-6);
    EXPECT_EQ(0, ax_GetBodyVolumeBeforeHeal(Body(), &d));
    EXPECT_NEAR(9.0, d, 1e-6);
    const int iAfter = 1;
    EXPECT_EQ(0, st_CalculateBodyVolume(Body(), &iAfter));
    EXPECT_EQ(0, ax_GetBodyVolumeAfterHeal(Body(), &d));
    EXPECT_NEAR(9.0, d, 1e-6);
    EXPECT_EQ(0, TakeErrors());
}

// The clean cube: nothing to unstitch, no notes, no face parts; the steps
// run and report nothing.
TEST_F(SmallStepsTest, CleanCubeRunsThrough)
{
    const int nEdge = BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    EXPECT_EQ(0, ax_UnstitchAllGapEdgeInBody(Body(), 0));
    EXPECT_EQ(0, ax_UnstitchAllGapEdge(1));
    EXPECT_EQ(nEdge, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, ax_RemoveGapUvcGeomAll());
    EXPECT_EQ(nEdge, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, ax_BreakBodyNoteHierarchyAll(1));
    EXPECT_EQ(0, ax_BreakNoteHierarchyAll(1));
    EXPECT_EQ(0, ax_CnvFacePartToVolAll());
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(0, TakeErrors());
    for (const int iRc : {ax_UnstitchAllGapEdgeInBody(nullptr, 0), ax_RemoveGapUvcGeomInBody(nullptr),
                          ax_BreakBodyNoteHierarchy(nullptr, 1), ax_CnvFacePartToVolInBody(nullptr),
                          ax_CreateIdAttributeInBody(nullptr, 1)})
        EXPECT_EQ(1, iRc);
    TakeErrors();
}

}  // namespace
