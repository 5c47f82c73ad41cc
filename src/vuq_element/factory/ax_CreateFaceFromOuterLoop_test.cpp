/*
 * Tests that a face made from an outer loop matches its model in shell uses, trimmed surface and
 * edges, and that an inner loop is refused. Expected uses are written as pairs of shell and
 * direction, so one comparison covers their number, order and values. Face counts of the body show
 * whether a call made a face or left the body alone.
 */
#include "vuq_element/factory/ax_CreateFaceFromOuterLoop.h"

#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

class FaceFromOuterLoopTest : public shapetest::ElementShapesFixture {
protected:
    // (shell, direction) of every use of the face, in face-use order.
    static std::vector<std::pair<AX_ELEMENT*, int>> UsesOf(AX_ELEMENT* pFace)
    {
        // The list is in face-use order, so comparing two results also compares the order of the
        // uses.
        std::vector<std::pair<AX_ELEMENT*, int>> v;
        for (AX_ELEMENT* pTFace : BrepListOf(pFace, AX_LIST_FACE_TFACE)) {
            AX_ELEMENT* pShell = nullptr;
            int iDirection = 0;
            EXPECT_EQ(0, ax_GetTFaceShell(pTFace, &pShell));
            EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &iDirection));
            v.emplace_back(pShell, iDirection);
        }
        return v;
    }
};

// The first face of the pair is used by its shell and, reversed, by a
// second shell: the copy is used by both the same way.
TEST_F(FaceFromOuterLoopTest, CopyIsUsedByTheSameShellsInTheSameDirections)
{
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    AX_ELEMENT* pFace = m_zShape.vFace.at(0);
    vuq::KelBrepFactory f;
    AX_ELEMENT* pSecond = f.CreateShell(m_zShape.vVolume.at(0), nullptr);
    // Adds a second use with direction -1, so that a copy that always used 1 would be noticed.
    ASSERT_EQ(0, ax_addtfc(pFace, pSecond, -1, nullptr));
    const std::vector<std::pair<AX_ELEMENT*, int>> vExpect = {{m_zShape.vShell.at(0), 1}, {pSecond, -1}};
    // Checks the setup first, so a mismatch later points to the copy and not to the model.
    ASSERT_EQ(vExpect, UsesOf(pFace));

    AX_ELEMENT* pOuter = shapetest::LoopsOf(pFace).at(0);
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_CreateFaceFromOuterLoop(pOuter, &pNew));
    ASSERT_NE(nullptr, pNew);
    EXPECT_NE(pFace, pNew);
    EXPECT_EQ(vExpect, UsesOf(pNew));
    AX_ELEMENT* pTSur = nullptr;
    AX_ELEMENT* pNewTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    ASSERT_EQ(0, ax_GetFaceTSur(pNew, &pNewTSur));
    // The surface is shared, not duplicated, so the pointers must be equal.
    EXPECT_EQ(pTSur, pNewTSur);
    const std::vector<AX_ELEMENT*> vLoop = shapetest::LoopsOf(pNew);
    ASSERT_EQ(1u, vLoop.size());
    const std::vector<AX_ELEMENT*> vOld = shapetest::UvcsOf(pOuter), vNew = shapetest::UvcsOf(vLoop[0]);
    ASSERT_EQ(vOld.size(), vNew.size());
    // The copied curves lie on the same edges in the same order as the outer loop of the model.
    for (size_t i = 0; i < vOld.size(); ++i)
        EXPECT_EQ(bftest::LookAt(vOld[i]).pEdge, bftest::LookAt(vNew[i]).pEdge);
    EXPECT_EQ(UsesOf(pFace), vExpect); // the model face keeps its uses
}

TEST_F(FaceFromOuterLoopTest, InnerLoopIsRefusedAndNothingIsMade)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace.at(0);
    AX_ELEMENT* pHole = shapetest::LoopsOf(pFace).at(1);
    const int nFace = BrepCount(m_pzBody, AX_LIST_BODY_FACE);
    // A non-null marker that is never dereferenced; finding null afterwards proves that the output
    // was reset.
    AX_ELEMENT* pNew = reinterpret_cast<AX_ELEMENT*>(1);
    EXPECT_EQ(3, ax_CreateFaceFromFaceAndOuterLoop(pFace, pHole, &pNew));
    EXPECT_EQ(nullptr, pNew);
    // The same refusal seen through the outer function, which turns the inner 3 into 11.
    EXPECT_EQ(11, ax_CreateFaceFromOuterLoop(pHole, &pNew));
    EXPECT_EQ(nFace, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    // The output is checked before the loop, so this gives 1 although the loop is an inner one.
    EXPECT_EQ(1, ax_CreateFaceFromOuterLoop(pHole, nullptr));

    // The outer loop of the plate works, and a face without uses gives a
    // copy without uses.
    ASSERT_EQ(0, ax_CreateFaceFromOuterLoop(shapetest::LoopsOf(pFace).at(0), &pNew));
    // Exactly one face is added, so the earlier refused calls left none behind.
    EXPECT_EQ(nFace + 1, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    vuq::KelBrepFactory f;
    AX_ELEMENT* pLone = f.CreateFaceWithPrototype(bftest::FactoryTSur(geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0})),
                                                  nullptr, nullptr);
    ASSERT_EQ(0, ax_CopyFaceTFaceRelation(pLone, pNew));
    // The one use came with the plate's copy; copying from the lone face added nothing to it.
    EXPECT_EQ(1u, UsesOf(pNew).size());
}

} // namespace
