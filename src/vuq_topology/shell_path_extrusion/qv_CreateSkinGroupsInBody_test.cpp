#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"

#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using geotest::Point3;
using pftest::PlaneRect;

const Point3 kLo = {0, 0, 0};
const Point3 kHi = {1, 1, 1};
enum { NEG_Z, POS_Z, NEG_Y, POS_Y, NEG_X, POS_X };

class SkinGroupsTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
    }

    AX_ELEMENT* Body() const { return m_pzBody; }

    // Loose faces of a box; the sides named in vFlip turned inside out.
    std::vector<AX_ELEMENT*> LooseBox(pftest::PlanarFaceBuilder& b, const std::vector<int>& vFlip = {},
                                      const Point3& lo = kLo, const Point3& hi = kHi, unsigned uSkip = 0)
    {
        std::vector<AX_ELEMENT*> v;
        const std::array<PlaneRect, 6> az = pftest::BoxRects(lo, hi);
        for (int i = 0; i < 6; ++i) {
            if (uSkip & (1u << i))
                continue;
            bool bFlip = false;
            for (int k : vFlip)
                bFlip = bFlip || k == i;
            v.push_back(b.AddRect(nullptr, bFlip ? pftest::Flipped(az[i]) : az[i]));
        }
        return v;
    }

    std::vector<AX_ELEMENT*> Volumes() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_VOLUME); }
    static std::vector<AX_ELEMENT*> Shells(AX_ELEMENT* pVolume) { return axtest::BrepListOf(pVolume, AX_LIST_VOLUME_SHELL); }
    static std::vector<AX_ELEMENT*> FacesOf(AX_ELEMENT* pShell) { return axtest::BrepFacesOfShell(pShell); }
    static std::string NameOf(AX_ELEMENT* pVolume)
    {
        char ac[80] = {};
        EXPECT_EQ(0, ax_GetVolName(pVolume, ac));
        return ac;
    }
    // The direction of the face's use, 9 for a face in no shell.
    static int DirectionOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstTFace(pFace, &pTFace));
        if (pTFace == nullptr)
            return 9;
        int i = 7;
        EXPECT_EQ(0, ax_GetTFaceDirection(pTFace, &i));
        return i;
    }
    static std::vector<int> DirectionsOf(const std::vector<AX_ELEMENT*>& vFace)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : vFace)
            v.push_back(DirectionOf(p));
        return v;
    }
    static int32_t IdOf(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    // The faces by id: a shell holds them in the order the fill met them.
    static std::vector<int32_t> IdsOf(const std::vector<AX_ELEMENT*>& v)
    {
        std::vector<int32_t> vi;
        for (AX_ELEMENT* p : v)
            vi.push_back(IdOf(p));
        std::sort(vi.begin(), vi.end());
        return vi;
    }
};

// A loose box, with none, one or the first of its sides turned over: one
// volume, one shell holding all six faces, and face-use directions that
// make the shell consistently oriented. The first face of the body starts
// the fill with direction 1, so turning it over turns every other use.
struct DirectionCase {
    const char* acName;
    std::vector<int> vFlip;
    std::vector<int> viDirection;  // -z, +z, -y, +y, -x, +x
};

class SkinDirectionCases : public SkinGroupsTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(SkinDirectionCases, LooseBoxBecomesAConsistentClosedShell)
{
    const DirectionCase& c = GetParam();
    pftest::PlanarFaceBuilder b;
    const std::vector<AX_ELEMENT*> vFace = LooseBox(b, c.vFlip);
    ASSERT_EQ(0, qv_CreateSkinGroupsInBody(Body()));

    const std::vector<AX_ELEMENT*> vVolume = Volumes();
    ASSERT_EQ(1u, vVolume.size());
    EXPECT_EQ("Skin_Group1", NameOf(vVolume[0]));
    const std::vector<AX_ELEMENT*> vShell = Shells(vVolume[0]);
    ASSERT_EQ(1u, vShell.size());
    EXPECT_EQ(IdsOf(vFace), IdsOf(FacesOf(vShell[0])));
    EXPECT_EQ(c.viDirection, DirectionsOf(vFace));

    int bInconsistent = 1, bNonManifold = 0, bOpen = 0;
    ASSERT_EQ(0, ax_CheckFaceDirectionConsistencyInShell(vShell[0], &bInconsistent, &bNonManifold, &bOpen));
    EXPECT_EQ(0, bInconsistent);
    EXPECT_EQ(0, bOpen);
    int iStatus = 7;
    ASSERT_EQ(0, ax_CheckShellStatus(vShell[0], 0, 1, &iStatus));
    EXPECT_EQ(1, iStatus);
}

const DirectionCase kDirectionCases[] = {
    {"AllOutward", {}, {1, 1, 1, 1, 1, 1}},
    {"TopTurnedOver", {POS_Z}, {1, -1, 1, 1, 1, 1}},
    {"TwoSidesTurnedOver", {NEG_Y, POS_X}, {1, 1, -1, 1, 1, -1}},
    {"StartFaceTurnedOver", {NEG_Z}, {1, -1, -1, -1, -1, -1}},
};

INSTANTIATE_TEST_SUITE_P(Boxes, SkinDirectionCases, ::testing::ValuesIn(kDirectionCases),
                         [](const ::testing::TestParamInfo<DirectionCase>& i) { return std::string(i.param.acName); });

// Groups by connectivity: a box and an open box apart, and two squares side
// by side whose coincident sides are two free edges (nothing joins them).
TEST_F(SkinGroupsTest, EachConnectedGroupGetsAVolumeOfItsOwn)
{
    pftest::PlanarFaceBuilder b;
    const std::vector<AX_ELEMENT*> vBox = LooseBox(b);
    const std::vector<AX_ELEMENT*> vOpen = LooseBox(b, {}, {5, 0, 0}, {6, 1, 1}, 1u << POS_Z);
    pftest::PlanarFaceBuilder bLeft, bRight;
    AX_ELEMENT* pLeft = bLeft.AddRect(nullptr, {{0, 5, 0}, {1, 0, 0}, {0, 1, 0}});
    AX_ELEMENT* pRight = bRight.AddRect(nullptr, {{1, 5, 0}, {1, 0, 0}, {0, 1, 0}});

    ASSERT_EQ(0, qv_CreateSkinGroupsInBody(Body()));
    const std::vector<AX_ELEMENT*> vVolume = Volumes();
    ASSERT_EQ(4u, vVolume.size());
    const std::vector<std::vector<AX_ELEMENT*>> vvExpected = {vBox, vOpen, {pLeft}, {pRight}};
    for (size_t i = 0; i < vVolume.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ("Skin_Group" + std::to_string(i + 1), NameOf(vVolume[i]));
        EXPECT_EQ(static_cast<int32_t>(i + 1), IdOf(vVolume[i]));
        const std::vector<AX_ELEMENT*> vShell = Shells(vVolume[i]);
        ASSERT_EQ(1u, vShell.size());
        EXPECT_EQ(IdsOf(vvExpected[i]), IdsOf(FacesOf(vShell[0])));
        EXPECT_EQ(std::vector<int>(vvExpected[i].size(), 1), DirectionsOf(vvExpected[i]));
    }
    int iStatus = 7;
    ASSERT_EQ(0, ax_CheckShellStatus(Shells(vVolume[1])[0], 0, 1, &iStatus));
    EXPECT_EQ(0, iStatus);

    // Everything is placed now: a second run of either grouping adds nothing.
    ASSERT_EQ(0, qv_CreateSkinGroupsInBody(Body()));
    ASSERT_EQ(0, qv_CreateSkinOneGroupInBody(Body(), 1));
    EXPECT_EQ(vVolume, Volumes());
}

// One group: a single volume named after the body (id 3, while the new
// volume's id is 2), one shell per connected group; faces placed before
// stay where they were.
TEST_F(SkinGroupsTest, OneGroupPutsEveryGroupIntoOneVolume)
{
    NewBody();
    m_pzBody = NewBody();  // id 3
    pftest::PlanarFaceBuilder b;
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pOldShell = b.AddShell(zBuilder.AddVolume());
    const std::vector<AX_ELEMENT*> vPlaced = b.AddBoxFaces(pOldShell, {0, 0, 5}, {1, 1, 6});
    const std::vector<AX_ELEMENT*> vBox = LooseBox(b, {POS_X});
    const std::vector<AX_ELEMENT*> vOpen = LooseBox(b, {}, {5, 0, 0}, {6, 1, 1}, 1u << NEG_Z);

    ASSERT_EQ(0, qv_CreateSkinOneGroupInBody(Body(), 0));
    const std::vector<AX_ELEMENT*> vVolume = Volumes();
    ASSERT_EQ(2u, vVolume.size());
    EXPECT_EQ(vPlaced, FacesOf(Shells(vVolume[0]).at(0)));
    EXPECT_EQ(1u, Shells(vVolume[0]).size());
    EXPECT_EQ("Skin_Group3", NameOf(vVolume[1]));
    EXPECT_EQ(2, IdOf(vVolume[1]));
    const std::vector<AX_ELEMENT*> vShell = Shells(vVolume[1]);
    ASSERT_EQ(2u, vShell.size());
    EXPECT_EQ(IdsOf(vBox), IdsOf(FacesOf(vShell[0])));
    EXPECT_EQ(IdsOf(vOpen), IdsOf(FacesOf(vShell[1])));
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, -1}), DirectionsOf(vBox));
    EXPECT_EQ(std::vector<int>(5, 1), DirectionsOf(vOpen));
    EXPECT_EQ(std::vector<int>(6, 1), DirectionsOf(vPlaced));
}

// A group limits what is placed: faces outside it are crossed but get no
// use, and a group face reached only across them has no placed neighbour
// to judge from (direction 0).
TEST_F(SkinGroupsTest, GroupFacesAloneArePlaced)
{
    pftest::PlanarFaceBuilder b;
    const std::vector<AX_ELEMENT*> vFace = LooseBox(b, {NEG_Y});
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pShell = b.AddShell(zBuilder.AddVolume());
    const int32_t iShellId = IdOf(pShell);

    AX_ELEMENT* apGroup[] = {vFace[NEG_Z], vFace[POS_Z]};
    ASSERT_EQ(0, qv_AttachRelatedFaceInGroupToShell(vFace[NEG_Z], iShellId, 2, apGroup));
    EXPECT_EQ((std::vector<int>{1, 0, 9, 9, 9, 9}), DirectionsOf(vFace));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vFace[NEG_Z], vFace[POS_Z]}), FacesOf(pShell));

    // The rest, without a group, from +y: the faces placed stay as they
    // are, the turned-over -y is judged from -x.
    ASSERT_EQ(0, qv_AttachRelatedFaceToShell(vFace[POS_Y], iShellId));
    EXPECT_EQ((std::vector<int>{1, 0, -1, 1, 1, 1}), DirectionsOf(vFace));
    EXPECT_EQ(6u, FacesOf(pShell).size());
}

// The volume takes what all its faces share and nothing else.
struct AttrCase {
    const char* acName;
    int aiLayer[6];         // -1: none
    int aiColorId[6];       // -1: none
    const char* aacId[6];   // null: none
    int iLayer;             // of the volume
    int iColorId;           // -1: the default colour
    const char* acVolume;   // its name
};

class SkinAttrCases : public SkinGroupsTest, public ::testing::WithParamInterface<AttrCase> {};

TEST_P(SkinAttrCases, VolumeTakesTheFacesCommonAttributes)
{
    const AttrCase& c = GetParam();
    pftest::PlanarFaceBuilder b;
    const std::vector<AX_ELEMENT*> vFace = LooseBox(b);
    for (int i = 0; i < 6; ++i) {
        if (c.aiLayer[i] >= 0) {
            ASSERT_EQ(0, ax_SetFaceLayer(vFace[i], c.aiLayer[i]));
        }
        if (c.aiColorId[i] >= 0) {
            AX_MATERIAL_COLOR z{};
            ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColorRgb(c.aiColorId[i], &z));
            ASSERT_EQ(0, ax_SetFaceMaterialColor(vFace[i], &z));
        }
        if (c.aacId[i] != nullptr) {
            ASSERT_EQ(0, ax_CreateIdentification(vFace[i], c.aacId[i]));
        }
    }
    ASSERT_EQ(0, qv_CreateSkinGroupsInBody(Body()));
    const std::vector<AX_ELEMENT*> vVolume = Volumes();
    ASSERT_EQ(1u, vVolume.size());
    AX_ELEMENT* pVolume = vVolume[0];

    int iLayer = -7;
    ASSERT_EQ(0, ax_GetVolDispAttr(pVolume, 0, &iLayer));
    EXPECT_EQ(c.iLayer, iLayer);
    AX_MATERIAL_COLOR zExpected{};
    const int iExpected = c.iColorId >= 0 ? ax_ConvertQox2ColorIdToMaterialColorRgb(c.iColorId, &zExpected)
                                          : ax_GetDefaultMaterialColor(&zExpected);
    ASSERT_EQ(0, iExpected);
    AX_MATERIAL_COLOR zColor{};
    int bOk = 0;
    ASSERT_EQ(0, ax_GetVolMaterialColor(pVolume, &zColor, &bOk));
    ASSERT_EQ(1, bOk);
    int bEqual = 0;
    ASSERT_EQ(0, ax_IsEqualMaterialColor(zExpected, zColor, &bEqual));
    EXPECT_EQ(1, bEqual);
    EXPECT_EQ(c.acVolume, NameOf(pVolume));
}

const int kRed = 100 + 100 * 10201;
const int kBlue = 100 + 100;

#define ST_ALL(x) {x, x, x, x, x, x}
const AttrCase kAttrCases[] = {
    {"AllAgree", ST_ALL(5), ST_ALL(kRed), ST_ALL("lid"), 5, kRed, "lid"},
    {"OneOtherLayer", {5, 5, 5, 6, 5, 5}, ST_ALL(kRed), ST_ALL(nullptr), 0, kRed, "Skin_Group1"},
    {"OneWithoutLayer", {5, 5, 5, 5, 5, -1}, ST_ALL(kBlue), ST_ALL(nullptr), 0, kBlue, "Skin_Group1"},
    {"OneWithoutColour", ST_ALL(5), {kRed, kRed, -1, kRed, kRed, kRed}, ST_ALL(nullptr), 5, -1, "Skin_Group1"},
    {"OneOtherColour", ST_ALL(-1), {kRed, kRed, kRed, kRed, kRed, kBlue}, ST_ALL(nullptr), 0, -1, "Skin_Group1"},
    {"OneOtherName", ST_ALL(-1), ST_ALL(-1), {"lid", "lid", "lid", "lid", "box", "lid"}, 0, -1, "Skin_Group1"},
    {"OneWithoutName", ST_ALL(-1), ST_ALL(-1), {"lid", "lid", "lid", "lid", "lid", nullptr}, 0, -1, "Skin_Group1"},
};
#undef ST_ALL

INSTANTIATE_TEST_SUITE_P(Faces, SkinAttrCases, ::testing::ValuesIn(kAttrCases),
                         [](const ::testing::TestParamInfo<AttrCase>& i) { return std::string(i.param.acName); });

TEST_F(SkinGroupsTest, BadArgumentsAreRefused)
{
    pftest::PlanarFaceBuilder b;
    const std::vector<AX_ELEMENT*> vFace = LooseBox(b);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, qv_CreateSkinGroupsInBody(nullptr));
    EXPECT_EQ(99, qv_CreateSkinOneGroupInBody(vFace[0], 0));
    EXPECT_EQ(1, qv_AttachRelatedFaceToShell(vFace[0], 77));
    EXPECT_TRUE(zLog.HasName("qv_AttachRelatedFaceInGroupToShell"));
    EXPECT_EQ(99, qv_AttachRelatedFaceInGroupToShell(vFace[0], 1, -1, nullptr));
    EXPECT_EQ(99, qv_AttachRelatedFaceInGroupToShell(nullptr, 1, 0, nullptr));
    EXPECT_TRUE(Volumes().empty());
    EXPECT_EQ(std::vector<int>(6, 9), DirectionsOf(vFace));
}

// The body given is the one worked on, whichever is current; the current
// one comes back.
TEST_F(SkinGroupsTest, WorksInTheGivenBodyAndKeepsTheCurrentOne)
{
    pftest::PlanarFaceBuilder b;
    const std::vector<AX_ELEMENT*> vFace = LooseBox(b);
    _AX_BODY* pzTarget = m_pzBody;
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, qv_CreateSkinGroupsInBody(pzTarget));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
    EXPECT_TRUE(axtest::BrepListOf(pzOther, AX_LIST_BODY_SHELL).empty());
    ASSERT_EQ(1u, Volumes().size());
    EXPECT_EQ(IdsOf(vFace), IdsOf(FacesOf(Shells(Volumes()[0]).at(0))));
}

} // namespace
