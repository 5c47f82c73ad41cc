#include "vuq_cleaner/model_cleanup/display_attributes/ax_CompleteFeatureGroupCatiaV5InBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_PrepareGeometryFeatureForElement.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace axtest;

std::vector<AX_ELEMENT*> Take(int n, KutAxBlock<AX_ELEMENT*>& z)
{
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < n && z.Get() != nullptr; ++i)
        v.push_back(z[static_cast<size_t>(i)]);
    return v;
}

class FeatureGroupTest : public HealStepFixture {
protected:
    static int TypeOf(AX_ELEMENT* pzGroup)
    {
        int i = -99;
        EXPECT_EQ(0, ax_GetFeatureGroupType(pzGroup, &i));
        return i;
    }
    static std::string NameOf(AX_ELEMENT* pzGroup)
    {
        KutAxBlock<char> z;
        EXPECT_EQ(0, ax_GetFeatureGroupName(pzGroup, z.Out()));
        return z.Get() != nullptr ? z.Get() : "";
    }
    static std::vector<AX_ELEMENT*> Parents(AX_ELEMENT* pzElement)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetElementParentFeatureGroup(pzElement, &n, z.Out()));
        return Take(n, z);
    }
    static std::vector<AX_ELEMENT*> Children(AX_ELEMENT* pzGroup)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetFeatureGroupChildren(pzGroup, &n, nullptr, z.Out()));
        return Take(n, z);
    }
    static std::vector<int> TopTypes(AX_ELEMENT* pzBody)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllTopFeatureGroup(pzBody, &n, z.Out()));
        std::vector<int> v;
        for (AX_ELEMENT* p : Take(n, z))
            v.push_back(TypeOf(p));
        std::sort(v.begin(), v.end());
        return v;
    }
    static AX_ELEMENT* Group(AX_ELEMENT* pzBody, int iType, std::vector<AX_ELEMENT*> vChild, const char* acName)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateFeatureGroup(-1, pzBody, iType, static_cast<int>(vChild.size()), vChild.data(), acName,
                                           &pz));
        return pz;
    }
};

// The closed cube: its volume gets a solid feature under a new type 20
// group. A second run changes nothing.
TEST_F(FeatureGroupTest, CubeGetsItsFeatureTree)
{
    ASSERT_EQ(0, ax_SetShellOpenClose(m_zCube.vShell[0], 1));
    EXPECT_EQ(0, ax_CompleteFeatureGroupCatiaV5InBody(Body()));
    const std::vector<AX_ELEMENT*> vVolParent = Parents(m_zCube.vVolume[0]);
    ASSERT_EQ(1u, vVolParent.size());
    EXPECT_EQ(12, TypeOf(vVolParent[0]));
    const std::vector<AX_ELEMENT*> vSolidParent = Parents(vVolParent[0]);
    ASSERT_EQ(1u, vSolidParent.size());
    EXPECT_EQ(20, TypeOf(vSolidParent[0]));
    // Planes get features only as isolated trimmed surfaces.
    for (AX_ELEMENT* pzTSur : m_zCube.vTSur)
        EXPECT_TRUE(Parents(pzTSur).empty());
    EXPECT_EQ((std::vector<int>{20}), TopTypes(Body()));
    EXPECT_EQ(0, ax_CompleteFeatureGroupInBody(Body(), 1));
    EXPECT_EQ((std::vector<int>{20}), TopTypes(Body()));
    EXPECT_EQ(1u, Parents(m_zCube.vVolume[0]).size());
    // Other modes do nothing.
    EXPECT_EQ(0, ax_CompleteFeatureGroup(2));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_CompleteFeatureGroupCatiaV5InBody(nullptr));
    TakeErrors();
}

// Top groups of type 10 go, and so do those of type 0 that become top
// groups when their parent went.
TEST_F(FeatureGroupTest, InvalidTopGroupsAreRemovedPassByPass)
{
    ASSERT_EQ(0, ax_SetShellOpenClose(m_zCube.vShell[0], 1));
    AX_ELEMENT* pzInner = Group(Body(), 0, {m_zCube.vVolume[0]}, "inner");
    Group(Body(), 10, {pzInner}, "outer");
    EXPECT_EQ(0, ax_CompleteFeatureGroup(1));
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), AX_ATTR_FEATURE_GROUP, &n, z.Out()));
    for (AX_ELEMENT* p : Take(n, z)) {
        const int iType = TypeOf(p);
        EXPECT_TRUE(iType != 0 && iType != 10) << iType;
    }
    ASSERT_EQ(1u, Parents(m_zCube.vVolume[0]).size());
    EXPECT_EQ(12, TypeOf(Parents(m_zCube.vVolume[0])[0]));
    EXPECT_EQ(0, TakeErrors());
}

// A solid feature over a closed and an open volume under a type 20 group:
// the closed one gets a solid feature under that group, the open one a
// skin feature under a new type 2 group named like it.
TEST_F(FeatureGroupTest, MixedSolidFeatureIsSplitPerVolume)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zOpen = AddCube(zBuilder, {3, 0, 0}, 1.0, BREP_CUBE_ALL & ~BREP_CUBE_TOP);
    AX_ELEMENT* pzClosed = m_zCube.vVolume[0];
    AX_ELEMENT* pzOpen = zOpen.vVolume[0];
    AX_ELEMENT* pzSolid = Group(Body(), 12, {pzClosed, pzOpen}, "solid");
    AX_ELEMENT* pzParent = Group(Body(), 20, {pzSolid}, "body");
    EXPECT_EQ(0, ax_CompleteFeatureGroupCatiaV5InBody(Body()));
    const std::vector<AX_ELEMENT*> vClosed = Parents(pzClosed);
    const std::vector<AX_ELEMENT*> vOpen = Parents(pzOpen);
    ASSERT_EQ(1u, vClosed.size());
    ASSERT_EQ(1u, vOpen.size());
    EXPECT_EQ(12, TypeOf(vClosed[0]));
    EXPECT_EQ(13, TypeOf(vOpen[0]));
    EXPECT_EQ("solid", NameOf(vClosed[0]));
    EXPECT_EQ("solid", NameOf(vOpen[0]));
    ASSERT_EQ(1u, Parents(vClosed[0]).size());
    EXPECT_EQ(pzParent, Parents(vClosed[0])[0]);
    ASSERT_EQ(1u, Parents(vOpen[0]).size());
    AX_ELEMENT* pzNewParent = Parents(vOpen[0])[0];
    EXPECT_EQ(2, TypeOf(pzNewParent));
    EXPECT_EQ("body", NameOf(pzNewParent));
    // The old feature is gone: the parent holds the new solid feature only.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vClosed[0]}), Children(pzParent));
    EXPECT_EQ(0, TakeErrors());
}

// Isolated edges tied by one wire link with the same name form one wire
// feature with that name; with different names it has none. Preparing
// one of them separates it into a feature of its own.
TEST_F(FeatureGroupTest, LinkedWireEdgesShareOneFeature)
{
    for (const bool bSameName : {true, false}) {
        SCOPED_TRACE(bSameName ? "same name" : "other name");
        _AX_BODY* pzBody = NewBody();
        AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
        AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
        AX_ELEMENT* c = zBuilder.AddVertex({2, 0, 0});
        AX_ELEMENT* apzEdge[2] = {zBuilder.AddLineEdge(a, b), zBuilder.AddLineEdge(b, c)};
        ASSERT_EQ(0, ax_SetEdgeNameProperty(apzEdge[0], "rail"));
        ASSERT_EQ(0, ax_SetEdgeNameProperty(apzEdge[1], bSameName ? "rail" : "other"));
        AX_ELEMENT* pzLink = nullptr;
        ASSERT_EQ(0, ax_CreateAttributeWithRelElm(1000011, 2, apzEdge, &pzLink));
        EXPECT_EQ(0, ax_CompleteFeatureGroupCatiaV5InBody(pzBodyElement));
        const std::vector<AX_ELEMENT*> v0 = Parents(apzEdge[0]);
        ASSERT_EQ(1u, v0.size());
        EXPECT_EQ(14, TypeOf(v0[0]));
        EXPECT_EQ(v0, Parents(apzEdge[1]));
        EXPECT_EQ(bSameName ? "rail" : "", NameOf(v0[0]));

        AX_ELEMENT* pzOwn = nullptr;
        EXPECT_EQ(0, ax_PrepareGeometryFeatureForElement(apzEdge[1], &pzOwn));
        ASSERT_NE(nullptr, pzOwn);
        EXPECT_NE(v0[0], pzOwn);
        EXPECT_EQ((std::vector<AX_ELEMENT*>{apzEdge[1]}), Children(pzOwn));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{apzEdge[0]}), Children(v0[0]));
        EXPECT_EQ(14, TypeOf(pzOwn));
        // The feature stands alone now: prepared again, it is the same.
        AX_ELEMENT* pzAgain = nullptr;
        EXPECT_EQ(0, ax_PrepareGeometryFeatureForElement(apzEdge[1], &pzAgain));
        EXPECT_EQ(pzOwn, pzAgain);
        EXPECT_EQ(0, TakeErrors());
    }
}

// A trimmed surface's feature is made in the body that holds it, also
// while another body is current.
TEST_F(FeatureGroupTest, PlaneFeatureGoesToTheSurfacesBody)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles z = AddCube(zBuilder, {5, 0, 0});
    // The face is flat; its surface is marked as the plane it is.
    NF_SURFACE* pzGeometry = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(z.vTSur[0], &pzGeometry));
    ASSERT_EQ(0, ac_SetNbfType(pzGeometry, NF_TYPE_PLANE));
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    AX_ELEMENT* pzOwn = nullptr;
    ASSERT_EQ(0, ax_PrepareGeometryFeatureForElement(z.vTSur[0], &pzOwn)) << ErrorStackText();
    EXPECT_EQ(16, TypeOf(pzOwn));
    EXPECT_EQ((std::vector<int>{16}), TopTypes(reinterpret_cast<AX_ELEMENT*>(pzBody)));
    EXPECT_TRUE(TopTypes(reinterpret_cast<AX_ELEMENT*>(m_pzBody)).empty());
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
