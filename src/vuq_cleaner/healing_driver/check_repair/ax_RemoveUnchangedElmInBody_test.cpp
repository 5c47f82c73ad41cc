#include "vuq_cleaner/healing_driver/check_repair/ax_RemoveUnchangedElmInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ResetModifyNumInBody.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

class RemoveUnchangedElmTest : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        // The build itself counts as a change; healing starts from here.
        ASSERT_EQ(0, ax_ResetModifyNumInBody(Body(), 1));
    }

    // Ids of the body's elements of a list.
    std::set<int32_t> IdsOf(int iListType) const
    {
        std::set<int32_t> set;
        for (AX_ELEMENT* p : BrepListOf(Body(), iListType))
            set.insert(BrepIdOf(p));
        return set;
    }
};

// Nothing changed: the whole body goes, faces first and then what they
// left without use.
TEST_F(RemoveUnchangedElmTest, UnchangedBodyLosesEverything)
{
    EXPECT_EQ(0, ax_RemoveUnchangedElmInBody(Body()));
    for (int iList : {AX_LIST_BODY_FACE, AX_LIST_BODY_EDGE, AX_LIST_BODY_VERTEX, AX_LIST_BODY_TSUR})
        EXPECT_TRUE(BrepListOf(Body(), iList).empty()) << iList;
    EXPECT_EQ(0, TakeErrors());
}

// The bottom face changed: it keeps its trimmed surface, its four edges
// and corners; the rest goes.
TEST_F(RemoveUnchangedElmTest, ChangedFaceKeepsItsBoundary)
{
    ASSERT_EQ(0, ax_IncrementFaceModification(m_zCube.vFace[0]));
    EXPECT_EQ(0, ax_RemoveUnchangedElmInBody(Body()));
    EXPECT_EQ(std::set<int32_t>({1}), IdsOf(AX_LIST_BODY_FACE));
    EXPECT_EQ(std::set<int32_t>({1}), IdsOf(AX_LIST_BODY_TSUR));
    EXPECT_EQ(std::set<int32_t>({1, 2, 3, 4}), IdsOf(AX_LIST_BODY_EDGE));
    EXPECT_EQ(std::set<int32_t>({1, 2, 3, 4}), IdsOf(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(0, TakeErrors());
}

// A moved corner (vertex 5) changes its three edges, and through their
// loops the top, front and left faces. The edges that only the bottom,
// right and back faces used (v2-v3, v3-v4, v3-v7) go, and corner 3 with
// them.
TEST_F(RemoveUnchangedElmTest, MovedVertexKeepsTheFacesAroundIt)
{
    ASSERT_EQ(0, ax_IncrementVertexModification(m_zCube.vVertex[4]));
    EXPECT_EQ(0, ax_RemoveUnchangedElmInBody(Body()));
    EXPECT_EQ(std::set<int32_t>({2, 3, 6}), IdsOf(AX_LIST_BODY_FACE));
    EXPECT_EQ(std::set<int32_t>({2, 3, 6}), IdsOf(AX_LIST_BODY_TSUR));
    EXPECT_EQ(std::set<int32_t>({1, 4, 5, 6, 7, 8, 9, 10, 12}), IdsOf(AX_LIST_BODY_EDGE));
    EXPECT_EQ(std::set<int32_t>({1, 2, 4, 5, 6, 7, 8}), IdsOf(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(0, TakeErrors());
}

// Of two edges without uv-curves the one whose vertex moved stays, with
// both its vertices; the other goes with its own.
TEST_F(RemoveUnchangedElmTest, EdgeWithoutFacesStaysWhenItsVertexMoved)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* apVertex[4] = {zBuilder.AddVertex({5, 0, 0}), zBuilder.AddVertex({6, 0, 0}),
                               zBuilder.AddVertex({5, 1, 0}), zBuilder.AddVertex({6, 1, 0})};
    AX_ELEMENT* pMoved = zBuilder.AddLineEdge(apVertex[0], apVertex[1]);
    AX_ELEMENT* pStill = zBuilder.AddLineEdge(apVertex[2], apVertex[3]);
    const int32_t iMoved = BrepIdOf(pMoved);
    ASSERT_EQ(13, iMoved);
    ASSERT_EQ(14, BrepIdOf(pStill));
    ASSERT_EQ(0, ax_ResetModifyNumInBody(Body(), 1));
    ASSERT_EQ(0, ax_IncrementFaceModification(m_zCube.vFace[0]));
    ASSERT_EQ(0, ax_IncrementVertexModification(apVertex[1]));
    EXPECT_EQ(0, ax_RemoveUnchangedElmInBody(Body()));
    EXPECT_EQ(std::set<int32_t>({1, 2, 3, 4, 13}), IdsOf(AX_LIST_BODY_EDGE));
    EXPECT_EQ(std::set<int32_t>({1, 2, 3, 4, 9, 10}), IdsOf(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(0, TakeErrors());
}

// Faces that share a non-empty identification stand or fall together; an
// empty one is judged alone.
TEST_F(RemoveUnchangedElmTest, IdentificationGroupsDecideTogether)
{
    struct Case {
        const char* acName;
        std::vector<std::string> vsText;  // per face (bottom, top, front, ...)
        std::set<int> setModified;        // face indices
        std::set<int32_t> setKept;        // face ids
    };
    const Case azCase[] = {
        {"same text, one modified", {"A", "A", "", "", "", ""}, {1}, {1, 2}},
        {"empty texts beside a modified one", {"", "", "", "", "", ""}, {2}, {3}},
        {"different texts", {"A", "B", "", "", "", ""}, {1}, {2}},
        {"group of three, last modified", {"C", "", "C", "", "C", ""}, {4}, {1, 3, 5}},
        {"two groups, one modified each", {"A", "B", "A", "B", "", ""}, {0, 3}, {1, 2, 3, 4}},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
        AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(pzBody);
        for (size_t i = 0; i < zCube.vFace.size(); ++i) {
            if (!z.vsText[i].empty()) {
                ASSERT_EQ(0, ax_CreateIdentification(zCube.vFace[i], z.vsText[i].c_str()));
            }
        }
        ASSERT_EQ(0, ax_ResetModifyNumInBody(pBody, 1));
        for (int i : z.setModified)
            ASSERT_EQ(0, ax_IncrementFaceModification(zCube.vFace[static_cast<size_t>(i)]));
        EXPECT_EQ(0, ax_RemoveUnchangedElmInBody(pBody));
        std::set<int32_t> setKept;
        for (AX_ELEMENT* p : BrepListOf(pBody, AX_LIST_BODY_FACE))
            setKept.insert(BrepIdOf(p));
        EXPECT_EQ(z.setKept, setKept);
        EXPECT_EQ(0, TakeErrors());
    }
}

// The model form reaches every loaded body.
TEST_F(RemoveUnchangedElmTest, ModelFormVisitsLoadedBodies)
{
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    ASSERT_EQ(0, ax_IncrementFaceModification(m_zCube.vFace[5]));
    EXPECT_EQ(0, ax_RemoveUnchangedElmAll());
    EXPECT_EQ(std::set<int32_t>({6}), IdsOf(AX_LIST_BODY_FACE));
    EXPECT_EQ(4u, BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
}

TEST_F(RemoveUnchangedElmTest, NullBodyIsRefused)
{
    EXPECT_EQ(1, ax_RemoveUnchangedElmInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

} // namespace
