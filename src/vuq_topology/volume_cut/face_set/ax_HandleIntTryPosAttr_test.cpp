// Try-position attributes on the unit cube: the vertex link, replacing and
// clearing the edge and in-face vertex links, and malformed attributes.
#include "vuq_topology/volume_cut/face_set/ax_HandleIntTryPosAttr.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmAttribute.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepIdOf;

// Each test makes its attribute on the cube body of the fixture and reads it back through the
// getter, so the setters are checked only by what the getter then reports. The malformed cases go
// round the setters on purpose.
class IntTryPosAttrTest : public axtest::RepairStepCubeFixture {
protected:
    AX_ELEMENT* Vertex(int i) const { return m_zCube.vVertex.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge.at(static_cast<size_t>(i)); }
    // A failed creation is recorded but does not stop the test, since a helper that returns a
    // value cannot use ASSERT; the caller may then receive null.
    AX_ELEMENT* NewAttr(AX_ELEMENT* pzVertex)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateIntTryPosAttr(pzVertex, &pzAttr));
        return pzAttr;
    }
    struct Links {
        AX_ELEMENT *pzVertex, *pzEdge, *pzInFace;
    };
    Links Read(AX_ELEMENT* pzAttr)
    {
        // Edge(11) is linked by no test here, so a null read back proves that the getter wrote it
        // instead of leaving the output untouched.
        Links z{Edge(11), Edge(11), Edge(11)};
        EXPECT_EQ(0, ax_GetIntTryPosAttrData(pzAttr, &z.pzVertex, &z.pzEdge, &z.pzInFace));
        return z;
    }
};

TEST_F(IntTryPosAttrTest, NewAttributeLinksItsVertexOnly)
{
    int iMax = -1;
    // The largest id has to be read before the creation, because the new attribute raises it.
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    AX_ELEMENT* pzAttr = NewAttr(Vertex(2));
    ASSERT_NE(pzAttr, nullptr);
    EXPECT_EQ(BrepIdOf(pzAttr), iMax + 1);
    const Links z = Read(pzAttr);
    EXPECT_EQ(z.pzVertex, Vertex(2));
    EXPECT_EQ(z.pzEdge, nullptr);
    EXPECT_EQ(z.pzInFace, nullptr);
    EXPECT_EQ(axtest::MarksOf(Vertex(2), AX_ATTR_INT_TRY_POS), std::vector<AX_ELEMENT*>{pzAttr});
    EXPECT_EQ(0, ax_GetIntTryPosAttrData(pzAttr, nullptr, nullptr, nullptr));
}

TEST_F(IntTryPosAttrTest, LinksAreReplacedAndCleared)
{
    AX_ELEMENT* pzAttr = NewAttr(Vertex(0));
    EXPECT_EQ(0, ax_SetIntTryPosIntEdge(pzAttr, Edge(0)));
    // The second edge must take the place of the first. Were it added, the getter would find two
    // links and return 99.
    EXPECT_EQ(0, ax_SetIntTryPosIntEdge(pzAttr, Edge(3)));
    EXPECT_EQ(0, ax_SetIntTryPosVtxInFace(pzAttr, Vertex(5)));
    Links z = Read(pzAttr);
    EXPECT_EQ(z.pzVertex, Vertex(0));
    EXPECT_EQ(z.pzEdge, Edge(3));
    EXPECT_EQ(z.pzInFace, Vertex(5));
    // Looks from the side of the replaced edge, which must no longer lead to the attribute.
    EXPECT_TRUE(axtest::MarksOf(Edge(0), AX_ATTR_INT_TRY_POS).empty());

    EXPECT_EQ(0, ax_SetIntTryPosIntEdge(pzAttr, nullptr));
    EXPECT_EQ(0, ax_SetIntTryPosVtxInFace(pzAttr, nullptr));
    z = Read(pzAttr);
    EXPECT_EQ(z.pzVertex, Vertex(0));
    EXPECT_EQ(z.pzEdge, nullptr);
    EXPECT_EQ(z.pzInFace, nullptr);
}

TEST_F(IntTryPosAttrTest, MalformedAttributesFailToRead)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzAttr = NewAttr(Vertex(0));
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    // The setters replace a link, so duplicates are inserted directly as properties. NewAttr
    // already linked Vertex(0), so one more "$Vertex" makes two, while "$IntEdge" starts empty and
    // needs both insertions.
    pzQox3->InsertElementProperty("$Vertex", vuq::KacElementCast::GetElementForAttrUse(Vertex(1), true));
    pzQox3->InsertElementProperty("$IntEdge", vuq::KacElementCast::GetElementForAttrUse(Edge(0), true));
    pzQox3->InsertElementProperty("$IntEdge", vuq::KacElementCast::GetElementForAttrUse(Edge(1), true));
    AX_ELEMENT* pzOut = nullptr;
    EXPECT_EQ(99, ax_GetIntTryPosAttrData(pzAttr, &pzOut, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetIntTryPosAttrData", "> 1 link to Vertex"));
    // The vertex link is still doubled here; asking for the edge alone shows that its own check is
    // reached.
    EXPECT_EQ(99, ax_GetIntTryPosAttrData(pzAttr, nullptr, &pzOut, nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetIntTryPosAttrData", "> 1 link to IntEdge"));

    // An attribute of the type made without its vertex.
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    AX_ELEMENT* pzBare = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, AX_ATTR_INT_TRY_POS, Body(), &pzBare));
    EXPECT_EQ(99, ax_GetIntTryPosAttrData(pzBare, &pzOut, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetIntTryPosAttrData", "no link to Vertex"));
    // The missing vertex fails only a call that asks for it, and an edge that is not linked reads
    // as null with success.
    EXPECT_EQ(0, ax_GetIntTryPosAttrData(pzBare, nullptr, &pzOut, nullptr));
    EXPECT_EQ(pzOut, nullptr);

    // Not an attribute; a null output.
    EXPECT_EQ(99, ax_GetIntTryPosAttrData(Edge(0), nullptr, nullptr, nullptr));
    EXPECT_EQ(99, ax_SetIntTryPosIntEdge(Edge(0), Edge(1)));
    EXPECT_EQ(99, ax_CreateIntTryPosAttr(Vertex(0), nullptr));
    EXPECT_TRUE(zLog.Has("ax_CreateIntTryPosAttr", "ppzAttr"));
}

} // namespace
