// The clean-ups after a fillet removal on tiled-top boxes: slivers embedded
// in one neighbour go, others stay; reversed new faces go and the shell is
// whole again; cut-off face groups go; the gates (new ids, the modified-face
// set, the acute-connection setting) decide what is looked at.
#include "vuq_simplify/fillet_removal/st_CleanModifiedShapeFinal.h"

#include "vuq_simplify/fillet_removal/sp_CreateIntersectionCurve4Fillet.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using degentest::TopTile;

class CleanAfterFilletRemovalTest : public rmtest::RemoveFacesFixture {
protected:
    static int32_t Id(AX_ELEMENT* pz)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
    int32_t MaxFaceId() const
    {
        int32_t iMax = 0;
        for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            iMax = std::max(iMax, Id(pz));
        return iMax;
    }
    // The top tiled into a big face with a hole and the thin strip that
    // fills it, W wide and 0.5 long.
    degentest::TiledTopBox StripInHole()
    {
        const double W = rmtest::W, a = 0.25, b = 0.75, y0 = 0.5 - W / 2, y1 = 0.5 + W / 2;
        const std::vector<degentest::P2> vStrip = {{a, y0}, {b, y0}, {b, y1}, {a, y1}};
        std::vector<degentest::P2> vHole(vStrip.rbegin(), vStrip.rend());
        return Tiled({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {vHole}}, {vStrip, {}}});
    }
    QrvErrorLogScope m_zLog;
};

// The embedded-sliver test, case by case: a strip lying in one coplanar
// face; a strip between the top and the right side (two neighbours); a
// strip whose neighbour was deleted, so that it lies in no face at all.
TEST_F(CleanAfterFilletRemovalTest, SliverIsEmbeddedOnlyInOneNeighbour)
{
    const double dTol = 0.05, dAngleTol = 5.0;
    {
        const degentest::TiledTopBox z = StripInHole();
        EXPECT_TRUE(st_IsSliverFaceEmbeddedInSingleFace(dTol, dAngleTol, z.vTile[1]));
        // A sliver that is not thin enough is no sliver.
        EXPECT_FALSE(st_IsSliverFaceEmbeddedInSingleFace(0.001, dAngleTol, z.vTile[1]));
    }
    {
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        EXPECT_FALSE(st_IsSliverFaceEmbeddedInSingleFace(dTol, dAngleTol, z.vTile[1]));
    }
    {
        degentest::TiledTopBox z = StripInHole();
        ASSERT_EQ(0, ax_delfac(0, z.vTile[0]));
        EXPECT_FALSE(st_IsSliverFaceEmbeddedInSingleFace(dTol, dAngleTol, z.vTile[1]));
    }
}

// Only new faces and faces of the modified set are looked at; the strip of
// the set goes, and the shell is closed again with the box's volume.
TEST_F(CleanAfterFilletRemovalTest, EmbeddedSliverOfModifiedSetIsRemoved)
{
    const degentest::TiledTopBox z = StripInHole();
    const int32_t iMax = MaxFaceId();
    const int nFace = Count(AX_LIST_BODY_FACE);
    EXPECT_EQ(0, st_RemoveEmbeddedFaceAllInBody(Body(), 0.05, 5.0, iMax, {}));
    EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));

    const SP_MODIFIED_FACE_SET zModified = {{Id(Body()), Id(z.vTile[1])}};
    EXPECT_EQ(0, st_RemoveEmbeddedFaceAllInBody(Body(), 0.05, 5.0, iMax, zModified));
    erClear();
    EXPECT_EQ(nFace - 1, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9);
}

// A new face whose first loop the self-intersecting division marked
// reversed is removed with fix-up; the face-direction check's switch is
// the caller's again. Without such a face nothing is touched.
TEST_F(CleanAfterFilletRemovalTest, ReversedNewFaceIsRemoved)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    // Off by the caller, so that a switch left on shows.
    int iSwitch = -1;
    ASSERT_EQ(0, ck_GetCheckSwitch(AX_CHECK_FACE_DIR, &iSwitch));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_FACE_DIR, 0));
    const std::string strBefore = degentest::ShapeOf(Body());

    EXPECT_EQ(0, st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision(Body(), 0));
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));

    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pzTop, &pzLoop));
    ASSERT_EQ(0, ax_MarkReversedLoopInDividingSelfInt(pzLoop));
    // Not new: kept.
    EXPECT_EQ(0, st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision(Body(), MaxFaceId()));
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));

    EXPECT_EQ(0, st_RemoveReversedFaceCreatedInSelfIntersectingLoopDivision(Body(), Id(pzTop) - 1));
    erClear();
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(2.0, degentest::SignedVolume(Body()), 1e-9);
    int iAfter = -1;
    ASSERT_EQ(0, ck_GetCheckSwitch(AX_CHECK_FACE_DIR, &iAfter));
    EXPECT_EQ(0, iAfter);
    ck_SetCheckSwitch(AX_CHECK_FACE_DIR, iSwitch);
}

// The whole clean-up on a strip of the modified set: it goes in the first
// round and the shell is closed with the box's volume.
TEST_F(CleanAfterFilletRemovalTest, FinalCleanUpRemovesEmbeddedStrip)
{
    const degentest::TiledTopBox z = StripInHole();
    const int nFace = Count(AX_LIST_BODY_FACE);
    const SP_MODIFIED_FACE_SET zModified = {{Id(Body()), Id(z.vTile[1])}};
    int32_t iEdgeMax = 0;
    for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
        iEdgeMax = std::max(iEdgeMax, Id(pz));
    EXPECT_EQ(0, st_CleanModifiedShapeFinal(Body(), 0.05, 5.0, iEdgeMax, MaxFaceId(), zModified));
    erClear();
    EXPECT_EQ(nFace - 1, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9);
}

// Two boxes in one body: the faces reached from a face of the first are its
// six; cleaning by an edge of the first deletes the second; an edge id that
// is gone deletes nothing.
TEST_F(CleanAfterFilletRemovalTest, CutOffFaceGroupIsDeleted)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const double o1[3] = {0, 0, 0}, o2[3] = {5, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o1, u, v, n, &pzShell, &pzBottom, &pzTop));
    AX_ELEMENT *pzShell2 = nullptr, *pzBottom2 = nullptr, *pzTop2 = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o2, u, v, n, &pzShell2, &pzBottom2, &pzTop2));
    ASSERT_EQ(12, Count(AX_LIST_BODY_FACE));

    std::set<AX_ELEMENT*> zGroup;
    EXPECT_EQ(0, st_CollectTopologicallyConnectedFaces(Body(), pzTop, &zGroup));
    EXPECT_EQ(6u, zGroup.size());
    EXPECT_EQ(1u, zGroup.count(pzBottom));
    EXPECT_EQ(0u, zGroup.count(pzTop2));

    EXPECT_EQ(0, st_CleanIsolatedFaceGroups(Body(), 1 << 30));
    EXPECT_EQ(12, Count(AX_LIST_BODY_FACE));
    AX_ELEMENT* pzEdge = axtest::BrepListOf(axtest::BrepListOf(pzTop, AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC)[0];
    AX_ELEMENT* pzEdgeOfUvc = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pzEdge, &pzEdgeOfUvc));
    EXPECT_EQ(0, st_CleanIsolatedFaceGroups(Body(), Id(pzEdgeOfUvc)));
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
        EXPECT_EQ(1u, zGroup.count(pz));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
}

// A fillet corner relating to no face goes; one relating to three faces is
// replaced by one corner per face, except where a face has one already.
TEST_F(CleanAfterFilletRemovalTest, FilletCornersRelateToOneFaceEach)
{
    const degentest::TiledTopBox z = StripInHole();
    AX_ELEMENT* pzShared = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(z.vSide[1], &pzShared));
    ASSERT_EQ(0, ax_AttachAttribute(z.vSide[2], pzShared));
    ASSERT_EQ(0, ax_AttachAttribute(z.vSide[3], pzShared));
    AX_ELEMENT* pzOwn = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(z.vSide[3], &pzOwn));
    AX_ELEMENT* pzEmpty = nullptr;
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, SP_ATTR_TYPE_FILLET_CORNER, Body(), &pzEmpty));
    ASSERT_EQ(0, sp_CleanFilletCornerInBody(Body()));
    erClear();
    int nCorner = 0;
    AX_ELEMENT** apzCorner = nullptr;
    ASSERT_EQ(0, sp_GetAllFilletCornerAttrInBody(Body(), &nCorner, &apzCorner));
    std::set<AX_ELEMENT*> zFaces;
    for (int i = 0; i < nCorner; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(0, sp_GetInfoFilletCornerAttr(apzCorner[i], &pzFace));
        zFaces.insert(pzFace);
    }
    void* pv = apzCorner;
    ax_free(&pv);
    EXPECT_EQ(3, nCorner);
    EXPECT_EQ((std::set<AX_ELEMENT*>{z.vSide[1], z.vSide[2], z.vSide[3]}), zFaces);
    AX_ELEMENT* pzOf3 = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletCornerAttr(z.vSide[3], &pzOf3));
    EXPECT_EQ(pzOwn, pzOf3);
}

// Loops whose uv curves already share their vertices stay as they are.
TEST_F(CleanAfterFilletRemovalTest, ClosedLoopsStayUnchanged)
{
    const degentest::TiledTopBox z = StripInHole();
    const std::string strBefore = degentest::ShapeOf(Body());
    for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
        EXPECT_EQ(0, st_RepairOpenLoopsOfFace(pz));
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
}

// The acute-connection steps follow the setting: switched off through the
// environment they do nothing, not even look at the body.
TEST_F(CleanAfterFilletRemovalTest, AcuteRepairFollowsItsSetting)
{
    const char* acKey = "QRV_SIMP_CLEAN_ACUTE_CON_FACES";
    ASSERT_EQ(0, setenv(acKey, "0", 1));
    EXPECT_EQ(0, st_RepairAcuteConnectionAroundNewEdgeAllInBody(nullptr, 0));
    ASSERT_EQ(0, setenv(acKey, "1", 1));
    EXPECT_EQ(99, st_RepairAcuteConnectionAroundNewEdgeAllInBody(nullptr, 0));
    erClear();
    unsetenv(acKey);
    const degentest::TiledTopBox z = StripInHole();
    const std::string strBefore = degentest::ShapeOf(Body());
    EXPECT_EQ(0, st_RepairAcuteConnectionAroundNewEdgeAllInBody(Body(), 1 << 30));
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
}

// No fillets: no curves, a count of 0, the caller's array untouched.
TEST_F(CleanAfterFilletRemovalTest, NoFilletsGiveNoCurves)
{
    int nEdge = -1;
    AX_ELEMENT* apzMine[1] = {nullptr};
    AX_ELEMENT** apzEdge = apzMine;
    EXPECT_EQ(0, sp_CreateIntersectionCurve4Fillet(0.01, 10.0, 5.0, 0, nullptr, &nEdge, &apzEdge));
    EXPECT_EQ(0, nEdge);
    EXPECT_EQ(apzMine, apzEdge);
}

} // namespace
