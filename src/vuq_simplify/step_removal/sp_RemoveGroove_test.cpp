/*
 * Checks groove removal on a grooved shaft by measuring the body before and after. The first test
 * runs twice, each time on a fresh body: once with the groove's attribute, once with only the
 * body. It compares volume, free edges, face ids and the process-wide removal settings. The second
 * test gives the attribute no walls and expects the face count to stay. The fixture's helper
 * builds the attribute from the shaft's own faces, so it has to run before either removal call.
 */
#include "vuq_simplify/step_removal/sp_RemoveGroove.h"

#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"

#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_simplify/fillet_removal/sp_FillFreeEdgesWithMinimumCleaning.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using steptest::GroovedShaft;

// Drops the mesh of each face first, so that the volume comes from the present geometry and not
// from a mesh made before the removal. A failed calculation is reported but does not stop the
// test.
double MeshVolume(_AX_BODY* pzBody)
{
    for (AX_ELEMENT* pFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE))
        EXPECT_EQ(0, ax_RemoveFaceMesh(pFace));
    const double adMeshTol[2] = {0.001, 2.0};
    double dVolume = 0.0;
    EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(pzBody), &dVolume, nullptr));
    return dVolume;
}

class RemoveGrooveTest : public steptest::StepFixture {
protected:
    // Returns null when creation fails, since EXPECT does not end the test; the caller has to
    // check the result before using it.
    AX_ELEMENT* GrooveOf(const GroovedShaft& z)
    {
        const double aadLoc[2][3] = {{2, 0, 5}, {1.5, 0, 5}};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateGrooveAttr(2, z.apzWall.data(), 1, &z.pzBottom, 2, z.apzTop.data(), z.dGrooveHeight,
                                         aadLoc, z.dGrooveWidth, aadLoc, &pzAttr));
        return pzAttr;
    }
};

TEST_F(RemoveGrooveTest, GroovedShaftIsFilledUpDirectlyAndThroughTheWorkBodyLoop)
{
    // The groove's walls and bottom go and the tops close the ring: the
    // volume grows by pi (R^2 - r^2) w, the shell stays closed.
    for (bool bAll : {false, true}) {
        SCOPED_TRACE(bAll ? "all grooves of the body" : "one groove");
        // The body is built anew in each pass because the removal changes it.
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::GroovedShaftSize s;
        const GroovedShaft z = steptest::AddGroovedShaft(b, s);
        ASSERT_TRUE(axtest::CheckClosedShell(b.Body()));
        const double dBefore = MeshVolume(b.Body());
        AX_ELEMENT* pzAttr = GrooveOf(z);
        ASSERT_NE(nullptr, pzAttr);
        // Read before the removal, so that the checks after it can tell whether the chooser and
        // the switch were put back.
        const SP_PRIOR_FACE_FUNCTION pfBefore = sp_GetFunctionToGetPriorFace();
        const int iBridge = sp_GetParallelBridgeSwitch();
        // Ids are taken while the three faces still exist; their handles must not be read after
        // the removal.
        std::vector<int32_t> vGoneId;
        for (AX_ELEMENT* pzGone : {z.pzBottom, z.apzWall[0], z.apzWall[1]}) {
            int32_t iId = -1;
            ASSERT_EQ(0, ax_getidx(pzGone, &iId));
            vGoneId.push_back(iId);
        }
        // The whole-body call gets no attribute, so it has to find the one created above through
        // the body.
        EXPECT_EQ(0, bAll ? st_RemoveAllGrooveInOneWorkBody(b.Body()) : sp_RemoveGroove(pzAttr));
        EXPECT_EQ(pfBefore, sp_GetFunctionToGetPriorFace());
        EXPECT_EQ(iBridge, sp_GetParallelBridgeSwitch());
        EXPECT_TRUE(sp_OtherSideFaceSet().empty());
        {
            // No free edge is left; the face uses' senses are the face
            // removal's, made consistent here before the volume is read.
            int nFree = -1;
            AX_ELEMENT** apzFree = nullptr;
            EXPECT_EQ(0, ax_CollectFreeEdgeInBody(reinterpret_cast<AX_ELEMENT*>(b.Body()), &nFree, &apzFree));
            ax_free(reinterpret_cast<void**>(&apzFree));
            EXPECT_EQ(0, nFree);
            for (AX_ELEMENT* pzShell : axtest::BrepListOf(b.Body(), AX_LIST_BODY_SHELL))
                EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(pzShell, 0, 0));
            EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        }
        // By id: a removed face's handle may be reused by a new face.
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(b.Body(), AX_LIST_BODY_FACE)) {
            int32_t iId = -1;
            EXPECT_EQ(0, ax_getidx(pzFace, &iId));
            EXPECT_EQ(vGoneId.end(), std::find(vGoneId.begin(), vGoneId.end(), iId)) << iId;
        }
        const double dGroove = M_PI * (s.R * s.R - s.r * s.r) * s.w;
        // The tolerance is 1% of the groove's volume, not of the shaft's: a removal that filled
        // nothing would miss by 100 times the tolerance.
        EXPECT_NEAR(dBefore + dGroove, MeshVolume(b.Body()), 0.01 * dGroove);
    }
}

TEST_F(RemoveGrooveTest, GrooveWithoutWallsRemovesNothing)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const GroovedShaft z = steptest::AddGroovedShaft(b);
    const double aadLoc[2][3] = {{2, 0, 5}, {1.5, 0, 5}};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_CreateGrooveAttr(0, nullptr, 1, &z.pzBottom, 2, z.apzTop.data(), z.dGrooveHeight, aadLoc,
                                     z.dGrooveWidth, aadLoc, &pzAttr));
    int nRemove = -1;
    AX_ELEMENT** apzRemove = nullptr;
    // Null top outputs ask for the walls and bottom only, and the final 0 leaves the groove
    // unprepared. The count starts at -1, so a 0 shows it was written.
    ASSERT_EQ(0, st_DetermineFaces2RemoveFromGrooveAttr(pzAttr, &nRemove, &apzRemove, nullptr, nullptr, 0));
    EXPECT_EQ(0, nRemove);
    EXPECT_EQ(0, sp_RemoveGroove(pzAttr));
    // The bottom face was in the attribute, yet it stays: without walls nothing is removed and the
    // call still succeeds.
    EXPECT_EQ(7, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
}

} // namespace
