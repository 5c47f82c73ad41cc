#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_MergeSkinVolume.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkOrgVolAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/qv_MergeSkinGroupOneShell.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace axtest;

class SkinVolumeTest : public HealStepFixture {
protected:
    // A body of open boxes side by side, each in a volume of its own; with
    // nFace 1 each is a single square.
    _AX_BODY* Boxes(int nBox, unsigned uFaces, std::vector<BrepHandles>* pv)
    {
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        for (int i = 0; i < nBox; ++i)
            pv->push_back(AddCube(zBuilder, {3.0 * i, 0, 0}, 1.0, uFaces));
        return pzBody;
    }
    static AX_ELEMENT* Group(AX_ELEMENT* pzBody, int iType, std::vector<AX_ELEMENT*> vChild, const char* acName)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateFeatureGroup(-1, pzBody, iType, static_cast<int>(vChild.size()), vChild.data(), acName,
                                           &pz));
        return pz;
    }
    static std::string VolName(AX_ELEMENT* pzVolume)
    {
        char ac[81] = "";
        int n = 0;
        EXPECT_EQ(0, ax_GetVolName2(pzVolume, sizeof ac, &n, ac));
        return ac;
    }
};

// The skin features of a structure group move into one new volume named
// like the group; display -1 gives layer 0, display and pick 1. A group
// without skin features still gets its empty volume.
TEST_F(SkinVolumeTest, SkinFeaturesMoveIntoOneVolumePerGroup)
{
    std::vector<BrepHandles> v;
    _AX_BODY* pzBody = Boxes(3, BREP_CUBE_ALL & ~BREP_CUBE_TOP, &v);
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    AX_ELEMENT* pzSkinA = Group(pzBodyElement, 13, {v[0].vVolume[0], v[1].vVolume[0]}, "a");
    AX_ELEMENT* pzSkinB = Group(pzBodyElement, 13, {v[2].vVolume[0]}, "b");
    Group(pzBodyElement, 20, {pzSkinA, pzSkinB}, "Part");
    Group(pzBodyElement, 2, {}, "Empty");
    EXPECT_EQ(0, st_MergeSkinVolume(pzBodyElement, 2));
    const std::vector<AX_ELEMENT*> vVolume = BrepListOf(pzBodyElement, AX_LIST_BODY_VOLUME);
    ASSERT_EQ(2u, vVolume.size());
    EXPECT_EQ("Part", VolName(vVolume[0]));
    EXPECT_EQ("Empty", VolName(vVolume[1]));
    EXPECT_EQ(3u, BrepListOf(vVolume[0], AX_LIST_VOLUME_SHELL).size());
    EXPECT_TRUE(BrepListOf(vVolume[1], AX_LIST_VOLUME_SHELL).empty());
    int i = -1;
    EXPECT_EQ(0, ax_GetVolDispAttr(vVolume[0], 0, &i));
    EXPECT_EQ(0, i);
    EXPECT_EQ(0, ax_GetVolDispAttr(vVolume[0], 1, &i));
    EXPECT_EQ(1, i);
    EXPECT_EQ(0, ax_GetVolDispAttr(vVolume[0], 2, &i));
    EXPECT_EQ(1, i);
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
    EXPECT_EQ(0, TakeErrors());
}

// Mode 1 visits every group, mode 2 only those reached from the top
// through structure groups; other modes are refused.
TEST_F(SkinVolumeTest, ModeChoosesTheGroups)
{
    std::vector<BrepHandles> v;
    _AX_BODY* pzBody = Boxes(1, BREP_CUBE_ALL & ~BREP_CUBE_TOP, &v);
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    AX_ELEMENT* pzSkin = Group(pzBodyElement, 13, {v[0].vVolume[0]}, "s");
    AX_ELEMENT* pzInner = Group(pzBodyElement, 1, {pzSkin}, "inner");
    Group(pzBodyElement, 14, {pzInner}, "wire on top");
    EXPECT_EQ(0, st_MergeSkinVolume(pzBodyElement, 2));
    EXPECT_EQ(1, BrepCount(pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(0, ax_MergeSkinVolumeAll(1));
    const std::vector<AX_ELEMENT*> vVolume = BrepListOf(pzBodyElement, AX_LIST_BODY_VOLUME);
    ASSERT_EQ(1u, vVolume.size());
    EXPECT_EQ("inner", VolName(vVolume[0]));
    EXPECT_EQ(0, st_MergeSkinVolume(pzBodyElement, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(13, st_MergeSkinVolume(pzBodyElement, 3));
    EXPECT_EQ(1, st_MergeSkinVolume(nullptr, 1));
    TakeErrors();
}

// Three open one-face volumes end as the first, its shell holding the
// three faces; a volume marked as original and a closed one stay.
TEST_F(SkinVolumeTest, OneFaceVolumesShareTheFirstShell)
{
    std::vector<BrepHandles> v;
    _AX_BODY* pzBody = Boxes(4, BREP_CUBE_BOTTOM, &v);
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    AX_ELEMENT* pzMark = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_ATTR_ORG_VOLUME, 1, &v[3].vVolume[0], &pzMark));
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zCube = AddCube(zBuilder, {20, 0, 0});
    EXPECT_EQ(0, qv_MergeSkinGroupOneShell());
    const std::vector<AX_ELEMENT*> vVolume = BrepListOf(pzBodyElement, AX_LIST_BODY_VOLUME);
    ASSERT_EQ(3u, vVolume.size());
    EXPECT_EQ(v[0].vVolume[0], vVolume[0]);
    EXPECT_EQ(v[3].vVolume[0], vVolume[1]);
    EXPECT_EQ(zCube.vVolume[0], vVolume[2]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{v[0].vFace[0], v[1].vFace[0], v[2].vFace[0]}),
              BrepFacesOfShell(v[0].vShell[0]));
    EXPECT_EQ(4, BrepCount(pzBody, AX_LIST_BODY_FACE) - 6);
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
    EXPECT_EQ(0, TakeErrors());
}

// The body entry merges in the body it is given, also while another body
// is current.
TEST_F(SkinVolumeTest, OneFaceVolumesMergeInTheGivenBody)
{
    std::vector<BrepHandles> v;
    _AX_BODY* pzBody = Boxes(2, BREP_CUBE_BOTTOM, &v);
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    EXPECT_EQ(0, qv_MergeSkinGroupOneShellInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{v[0].vVolume[0]}),
              BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VOLUME));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{v[0].vFace[0], v[1].vFace[0]}), BrepFacesOfShell(v[0].vShell[0]));
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
