// The fringe grown around faces of a real filleted plate (one round hole,
// the back top edge rounded by a fillet tangent to the top and the back),
// with the S-brep built by the kernel: the fillet strip joins a group at a
// tangent edge, and nothing crosses the sharp edges.
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"

#include <gtest/gtest.h>


namespace {

class FringeFilletPlateTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        attrtest::AttributeModelFixture::SetUp();
        m_pzPlate = AddBody(1);
        rhplate::RoundHolePlateBuilder zBuilder(m_pzPlate);
        std::vector<AX_ELEMENT*> vHole;
        ASSERT_TRUE(zBuilder.Build(1, &vHole));
        m_pzWall = vHole.at(0);
        m_pzFillet = zBuilder.Fillet();
        // Faces in the builder's order: wall, fillet, top, bottom, front,
        // back, the ends x = 0 and x = 1.
        m_vFace = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzPlate), AX_LIST_BODY_FACE);
        ASSERT_EQ(8u, m_vFace.size());
        ASSERT_EQ(m_pzWall, m_vFace[0]);
        ASSERT_EQ(m_pzFillet, m_vFace[1]);
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(m_pzPlate), 0.01, 1.0, 20.0, 1, 1));
    }

    _AX_BODY* m_pzPlate = nullptr;
    AX_ELEMENT* m_pzWall = nullptr;
    AX_ELEMENT* m_pzFillet = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

TEST_F(FringeFilletPlateTest, TheFilletJoinsAGroupAtItsTangentEdge)
{
    int nSEdge = 0;
    AX_ELEMENT** apzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetElementAllSEdge(m_pzFillet, &nSEdge, &apzSEdge));
    ASSERT_EQ(1u, sbreptest::Take(nSEdge, apzSEdge).size()) << "the fillet is a strip of the S-brep";
    struct Case {
        const char* acName;
        std::vector<int> viGroup;
        std::vector<int> viGrown;
    };
    const Case aCase[] = {
        {"the top", {2}, {1, 2}},
        {"the back", {5}, {1, 5}},
        {"the hole wall", {0}, {0}},
        {"the front", {4}, {4}},
        {"the end x = 0", {6}, {6}},
    };
    for (const Case& c : aCase) {
        st_ElementIdSet setFace;
        for (int i : c.viGroup)
            setFace.insert(m_vFace[static_cast<size_t>(i)]);
        ASSERT_EQ(0, st_RemoveGeneralHoleFringeProperty(m_pzFillet));
        EXPECT_EQ(0, st_AddFringeFaces4FinalAttributeCreation(&setFace)) << c.acName;
        st_ElementIdSet setExpected;
        for (int i : c.viGrown)
            setExpected.insert(m_vFace[static_cast<size_t>(i)]);
        EXPECT_EQ(setExpected, setFace) << c.acName;
        int iType = -7;
        EXPECT_EQ(0, st_GetHoleSearchType(m_pzFillet, &iType));
        EXPECT_EQ(setFace.count(m_pzFillet) != 0 ? ST_SEARCH_FRINGE : ST_SEARCH_NONE, iType) << c.acName;
        // A second run on its own result adds nothing.
        const st_ElementIdSet setOnce = setFace;
        EXPECT_EQ(0, st_AddFringeFaces4FinalAttributeCreation(&setFace)) << c.acName;
        EXPECT_EQ(setOnce, setFace) << c.acName;
    }
    // The fillet meets the top tangentially, the top meets the front at a
    // right angle.
    EXPECT_TRUE(st_IsEdgeBetweenG1ContinuousFaces(holetest::SharedEdge(m_pzFillet, m_vFace[2])));
    EXPECT_FALSE(st_IsEdgeBetweenG1ContinuousFaces(holetest::SharedEdge(m_vFace[4], m_vFace[2])));
}

} // namespace
