// Shrinking a passing wall group: groups without a long mixed loop stay
// whole; a group that runs on past its opening shrinks to the faces along
// the opening when they alone are a hole.
#include "vuq_simplify/hole_recognition/st_RemoveUnnecessaryFacesFromWallRegion.h"

#include "vuq_simplify/hole_recognition/GeneralHoleBlockTestSupport.h"
#include "vuq_simplify/hole_recognition/st_FirstCheckQueries.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RemoveUnnecessaryWallFacesTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::BrepBodyFixture::TearDown();
    }
};

// The walls of a square through hole: two convex rims, no mixed loop, so the
// group is kept as it is and the call succeeds.
TEST_F(RemoveUnnecessaryWallFacesTest, AThroughHoleWithOnlyConvexRimsStaysWhole)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, {});
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 10.0, 20.0, 1, 1));
    std::vector<AX_ELEMENT*> vWall(z.apzWall.begin(), z.apzWall.end());
    const std::vector<AX_ELEMENT*> vBefore = vWall;
    int nFace = static_cast<int>(vWall.size());
    const st_ElementIdSet setCandidate(vWall.begin(), vWall.end());
    EXPECT_EQ(0, st_RemoveUnnecessaryFacesFromWallRegion(0, nullptr, nullptr, nullptr, 100.0, 0, setCandidate, &nFace,
                                                         vWall.data()));
    EXPECT_EQ(static_cast<int>(vBefore.size()), nFace);
    EXPECT_EQ(vBefore, vWall);
}

// The walls of a square hole from the top into a groove, with one of the
// groove's two ceiling faces taken into the group: the group's loops are the
// hole's rim (convex, length 8) and a mixed loop around the groove far
// longer than 1.5 x 8. The rim's four faces alone are a hole opening through
// the top, so the group shrinks to them and the ceiling face loses its wall
// mark; without the top's loops to open through they are no hole and the
// group stays whole.
TEST_F(RemoveUnnecessaryWallFacesTest, AGroupRunningOnPastItsOpeningShrinksToTheRimFaces)
{
    for (bool bParent : {true, false})
        for (bool bReverse : {false, true}) {
            SCOPED_TRACE(std::string(bParent ? "with" : "without") + " parent loops" + (bReverse ? ", reversed" : ""));
            _AX_BODY* pzBody = NewBody();
            axtest::BrepBodyBuilder b(pzBody);
            const ghtest::HoleIntoGroove z = ghtest::AddHoleIntoGroove(b, {}, bReverse);
            ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
            ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.01, 10.0, 20.0,
                                                             1, 1));
            AX_ELEMENT* pzTop = z.Face(2);
            ASSERT_EQ(0, st_SetNonHoleProperty(pzTop));
            std::vector<AX_ELEMENT*> vGroup(z.apzRimFace.begin(), z.apzRimFace.end());
            vGroup.push_back(z.apzCeiling[0]);
            for (AX_ELEMENT* pzFace : vGroup)
                ASSERT_EQ(0, st_SetGeneralHoleWallProperty(pzFace));
            const st_ElementIdSet setGroup(vGroup.begin(), vGroup.end());
            const std::vector<AX_ELEMENT*> vSorted(setGroup.begin(), setGroup.end());

            // The top's loops: its outline and the hole's rim.
            int nLoop = 0;
            int* anSize = nullptr;
            AX_ELEMENT*** aapzLoop = nullptr;
            ASSERT_EQ(0, ax_GetBoundayLoopsOfConnectedFaces(1, &pzTop, &nLoop, &anSize, &aapzLoop));
            ASSERT_EQ(2, nLoop);
            std::vector<double> vdLength(2, 0.0);
            for (int i = 0; i < nLoop; ++i)
                ASSERT_EQ(0, st_CalcLengthOfEdgeLoop(anSize[i], aapzLoop[i], &vdLength[static_cast<size_t>(i)]));
            EXPECT_NEAR(36.0 + 8.0, vdLength[0] + vdLength[1], 1e-9);

            std::vector<AX_ELEMENT*> vFace = vGroup;
            int nFace = static_cast<int>(vFace.size());
            EXPECT_EQ(0, st_RemoveUnnecessaryFacesFromWallRegion(bParent ? nLoop : 0, anSize, aapzLoop,
                                                                 vdLength.data(), 100.0, 0, setGroup, &nFace,
                                                                 vFace.data()));
            for (int i = 0; i < nLoop; ++i) {
                void* pv = aapzLoop[i];
                ax_free(&pv);
            }
            void* pv = aapzLoop;
            ax_free(&pv);
            pv = anSize;
            ax_free(&pv);

            int iCeiling = ST_SEARCH_NONE;
            ASSERT_EQ(0, st_GetHoleSearchType(z.apzCeiling[0], &iCeiling));
            if (bParent) {
                const st_ElementIdSet setRim(z.apzRimFace.begin(), z.apzRimFace.end());
                ASSERT_EQ(4, nFace);
                EXPECT_EQ(std::vector<AX_ELEMENT*>(setRim.begin(), setRim.end()),
                          std::vector<AX_ELEMENT*>(vFace.begin(), vFace.begin() + 4));
                EXPECT_EQ(nullptr, vFace[4]);
                EXPECT_EQ(ST_SEARCH_NONE, iCeiling);
            } else {
                EXPECT_EQ(5, nFace);
                EXPECT_EQ(vGroup, vFace);
                EXPECT_EQ(ST_SEARCH_WALL, iCeiling);
            }
            for (AX_ELEMENT* pzFace : z.apzRimFace) {
                int iType = ST_SEARCH_NONE;
                EXPECT_EQ(0, st_GetHoleSearchType(pzFace, &iType));
                EXPECT_EQ(ST_SEARCH_WALL, iType);
            }
        }
}

TEST_F(RemoveUnnecessaryWallFacesTest, AMissingCountIsRefused)
{
    const st_ElementIdSet setCandidate;
    EXPECT_EQ(99, st_RemoveUnnecessaryFacesFromWallRegion(0, nullptr, nullptr, nullptr, 1.0, 0, setCandidate, nullptr,
                                                          nullptr));
}

} // namespace
