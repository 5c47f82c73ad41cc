// The thin entries of the repair steps whose element work lies in other
// subsystems, on factory bodies: three cubes, the third not loaded. A model
// entry does its element work in every loaded body and leaves the others;
// a body entry in its body alone.
#include "vuq_cleaner/face_surface_repair/ax_AdjustSpherePoleAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanCurveOnSeamAll.h"
#include "vuq_cleaner/face_surface_repair/ax_MarkFaceWithChangedSurfaceTypeAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RecalcHighCurvatureSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RemoveForbidChangeAttrRelatedElemAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RepairFaceBadRatioAll.h"
#include "vuq_cleaner/face_surface_repair/ax_SetForbidChangeAttrRelatedElemAll.h"
#include "vuq_cleaner/face_surface_repair/ax_SplitVertexByLoopsAll.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ChangeShowFlagAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveVolAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RestoreShellOpenCloseAll.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/ax_StoreOriginalSurfaceTypeAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/element_ops/properties/ax_HandleOriginalSurfaceType.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

using namespace axtest;

// Type of the attribute that marks a face whose surface type changed.
const int kChangedTypeMark = 59;

class RepairEntriesTest : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        m_apzBody[0] = m_pzBody;
        m_azCube[0] = m_zCube;
        for (int i = 1; i < 3; ++i) {
            m_apzBody[i] = NewBody();
            BrepBodyBuilder zBuilder(m_apzBody[i]);
            m_azCube[i] = AddCube(zBuilder, {3.0 * i, 0, 0});
        }
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(0, ax_SetBodyLoadF(m_apzBody[i], i < 2 ? 1 : 0));
        ASSERT_EQ(0, ax_SetCurrentBody(m_apzBody[0]));
    }
    AX_ELEMENT* BodyOf(int i) const { return reinterpret_cast<AX_ELEMENT*>(m_apzBody[i]); }
    static bool Loaded(int i) { return i < 2; }
    static NF_SURFACE* Geometry(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }
    // The edges of the face's loops, in loop order.
    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                v.push_back(pEdge);
            }
        return v;
    }
    static bool Forbidden(AX_ELEMENT* p)
    {
        int bForbid = -1;
        EXPECT_EQ(0, ax_IsElementForbidChange(p, &bForbid, nullptr));
        return bForbid == 1;
    }
    static int CurveShown(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        int i = -1;
        EXPECT_EQ(0, ax_GetCurveDispAttr(pCurve, 1, &i));
        return i;
    }
    static void ShowCurve(AX_ELEMENT* pEdge, int iShown)
    {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_SetCurveDispAttr(pCurve, 1, iShown));
    }

    _AX_BODY* m_apzBody[3] = {nullptr, nullptr, nullptr};
    BrepHandles m_azCube[3];
};

// A face of a plane records its original type; once its surface turns
// general, the mark step marks it. Both visit the loaded bodies only; the
// body entries their body only.
TEST_F(RepairEntriesTest, OriginalTypeStoredAndChangedTypeMarked)
{
    for (int i = 0; i < 3; ++i)
        for (size_t f = 0; f < m_azCube[i].vFace.size(); ++f)
            ASSERT_EQ(0, ac_SetNbfType(Geometry(m_azCube[i].vFace[f]), f == 0 ? NF_TYPE_PLANE : NF_TYPE_GENERAL));
    EXPECT_EQ(0, ax_StoreOriginalSurfaceTypeAll());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int bExist = -1;
        int32_t iType = -1;
        ASSERT_EQ(0, ax_GetFaceOriginalSurfaceType(m_azCube[i].vFace[0], &bExist, &iType));
        EXPECT_EQ(Loaded(i) ? 1 : 0, bExist);
        if (Loaded(i)) {
            EXPECT_EQ(NF_TYPE_PLANE, iType);
        }
        ASSERT_EQ(0, ax_GetFaceOriginalSurfaceType(m_azCube[i].vFace[1], &bExist, &iType));
        EXPECT_EQ(0, bExist);
    }
    ASSERT_EQ(0, ax_SetCurrentBody(m_apzBody[2]));
    EXPECT_EQ(0, ax_StoreOriginalSurfaceTypeInBody(BodyOf(2)));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, ac_SetNbfType(Geometry(m_azCube[i].vFace[0]), NF_TYPE_GENERAL));
    EXPECT_EQ(0, ax_MarkFaceWithChangedSurfaceTypeAll());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Loaded(i) ? 1u : 0u, MarksOf(m_azCube[i].vFace[0], kChangedTypeMark).size());
        EXPECT_TRUE(MarksOf(m_azCube[i].vFace[1], kChangedTypeMark).empty());
    }
    EXPECT_EQ(0, ax_MarkFaceWithChangedSurfaceTypeInBody(BodyOf(2)));
    EXPECT_EQ(1u, MarksOf(m_azCube[2].vFace[0], kChangedTypeMark).size());
    EXPECT_EQ(0, TakeErrors());
    for (auto pf : {ax_StoreOriginalSurfaceTypeInBody, ax_MarkFaceWithChangedSurfaceTypeInBody})
        EXPECT_EQ(1, pf(nullptr));
    EXPECT_EQ(2, TakeErrors());
}

// A face forbidden to change hands its mark to its edges in the loaded
// bodies; the removal takes the edges' marks off again and leaves the face
// its own.
TEST_F(RepairEntriesTest, ForbidChangeMarkSpreadsToTheEdgesAndGoes)
{
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, ax_MarkForbidChangeFace(m_azCube[i].vFace[0]));
        for (AX_ELEMENT* pEdge : EdgesOf(m_azCube[i].vFace[0]))
            ASSERT_FALSE(Forbidden(pEdge));
    }
    EXPECT_EQ(0, ax_SetForbidChangeAttrRelatedElemAll());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (AX_ELEMENT* pEdge : EdgesOf(m_azCube[i].vFace[0]))
            EXPECT_EQ(Loaded(i), Forbidden(pEdge));
        EXPECT_TRUE(Forbidden(m_azCube[i].vFace[0]));
    }
    EXPECT_EQ(0, ax_RemoveForbidChangeAttrRelatedElemAll());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        for (AX_ELEMENT* pEdge : EdgesOf(m_azCube[i].vFace[0]))
            EXPECT_FALSE(Forbidden(pEdge));
        EXPECT_TRUE(Forbidden(m_azCube[i].vFace[0]));
    }
    ASSERT_EQ(0, ax_SetCurrentBody(m_apzBody[2]));
    EXPECT_EQ(0, ax_SetForbidChangeAttrRelatedElemInBody(BodyOf(2)));
    for (AX_ELEMENT* pEdge : EdgesOf(m_azCube[2].vFace[0]))
        EXPECT_TRUE(Forbidden(pEdge));
    EXPECT_EQ(0, TakeErrors());
}

// Edges that trim a face get their curve hidden; a free edge keeps its
// display flag, as does every edge of the body not loaded.
TEST_F(RepairEntriesTest, TrimmingEdgesAreHiddenFreeEdgesKeepTheirFlag)
{
    BrepBodyBuilder zBuilder(m_apzBody[0]);
    AX_ELEMENT* pFree = zBuilder.AddLineEdge(zBuilder.AddVertex({0, 0, 5}), zBuilder.AddVertex({1, 0, 5}));
    ShowCurve(pFree, 1);
    for (int i = 0; i < 3; ++i)
        for (AX_ELEMENT* pEdge : m_azCube[i].vEdge)
            ShowCurve(pEdge, 1);
    EXPECT_EQ(0, ax_ChangeShowFlagAll());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (AX_ELEMENT* pEdge : m_azCube[i].vEdge)
            EXPECT_EQ(Loaded(i) ? 0 : 1, CurveShown(pEdge));
    }
    EXPECT_EQ(1, CurveShown(pFree));
    ASSERT_EQ(0, ax_SetCurrentBody(m_apzBody[2]));
    EXPECT_EQ(0, ax_ChangeShowFlagInBody(BodyOf(2)));
    EXPECT_EQ(0, CurveShown(m_azCube[2].vEdge[0]));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_ChangeShowFlagInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// Every volume of a loaded body goes with its shell; its faces stay, and
// the faces of a displayed volume are shown.
TEST_F(RepairEntriesTest, VolumesGoTheirFacesStayAndAreShown)
{
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(1, BrepCount(m_apzBody[i], AX_LIST_BODY_VOLUME));
        ASSERT_EQ(0, ax_SetVolDispAttr(m_azCube[i].vVolume[0], 1, 1));
        for (AX_ELEMENT* pFace : m_azCube[i].vFace)
            ASSERT_EQ(0, ax_SetFaceDispAttr(pFace, 1, 0));
    }
    EXPECT_EQ(0, ax_RemoveVolAll());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Loaded(i) ? 0 : 1, BrepCount(m_apzBody[i], AX_LIST_BODY_VOLUME));
        EXPECT_EQ(Loaded(i) ? 0 : 1, BrepCount(m_apzBody[i], AX_LIST_BODY_SHELL));
        EXPECT_EQ(6, BrepCount(m_apzBody[i], AX_LIST_BODY_FACE));
        for (AX_ELEMENT* pFace : m_azCube[i].vFace) {
            int iShown = -1;
            ASSERT_EQ(0, ax_GetFaceDispAttr(pFace, 1, &iShown));
            EXPECT_EQ(Loaded(i) ? 1 : 0, iShown);
        }
    }
    ASSERT_EQ(0, ax_SetCurrentBody(m_apzBody[2]));
    EXPECT_EQ(0, ax_RemoveVolInBody(BodyOf(2)));
    EXPECT_EQ(0, BrepCount(m_apzBody[2], AX_LIST_BODY_VOLUME));
    EXPECT_EQ(0, TakeErrors());
}

// A shell gets back the flag its record keeps, and the record goes; a shell
// without a record keeps its flag.
TEST_F(RepairEntriesTest, ShellsGetTheirRecordedFlagBack)
{
    BrepBodyBuilder zBuilder(m_apzBody[0]);
    AX_ELEMENT* pBare = zBuilder.AddShell(zBuilder.AddVolume());
    ASSERT_EQ(0, ax_SetShellOpenClose(pBare, 1));
    for (int i = 0; i < 3; ++i) {
        AX_ELEMENT* pShell = m_azCube[i].vShell[0];
        ASSERT_EQ(0, ax_SetShellOpenClose(pShell, 1));
        ASSERT_EQ(0, ax_SetOrgShellOpenCloseAttr(pShell, 0));
    }
    EXPECT_EQ(0, ax_RestoreShellOpenCloseAll());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        AX_ELEMENT* pShell = m_azCube[i].vShell[0];
        int iState = -1, iRecord = -2;
        ASSERT_EQ(0, ax_GetShellOpenClose(pShell, &iState));
        EXPECT_EQ(Loaded(i) ? 0 : 1, iState);
        EXPECT_EQ(Loaded(i) ? -1 : 0, ax_GetOrgShellOpenCloseAttr(pShell, &iRecord));
        EXPECT_EQ(Loaded(i) ? -1 : 0, iRecord);
    }
    int iBare = -1;
    ASSERT_EQ(0, ax_GetShellOpenClose(pBare, &iBare));
    EXPECT_EQ(1, iBare);
    ASSERT_EQ(0, ax_SetCurrentBody(m_apzBody[2]));
    EXPECT_EQ(0, ax_RestoreShellOpenCloseInBody(BodyOf(2)));
    int iState = -1;
    ASSERT_EQ(0, ax_GetShellOpenClose(m_azCube[2].vShell[0], &iState));
    EXPECT_EQ(0, iState);
    EXPECT_EQ(0, TakeErrors());
}

// The bad-aspect repair takes its option from the value: 1 and 3 without
// the knot gate, 2 with it, any other value leaves every face alone. The
// cube's faces are square: no value changes them. The high-curvature
// repair of the cube's planes changes nothing either, before or after an
// extension.
TEST_F(RepairEntriesTest, CleanCubesComeThroughTheSurfaceRepairsUnchanged)
{
    const BrepArchiveBytes vBefore = Archive();
    for (const int iValue : {0, 1, 2, 3, 4, -1}) {
        SCOPED_TRACE(iValue);
        EXPECT_EQ(0, ax_RepairFaceBadAspectAll(iValue));
        EXPECT_EQ(0, ax_RepairFaceBadAspectInBody(Body(), iValue));
    }
    ax_SetSwitch(AX_SW_RECALC_HIGH_CURVATURE_SRF, 1);
    EXPECT_EQ(0, ax_RecalcHighCurvatureSurfaceAll());
    EXPECT_EQ(0, ax_RecalcHighCurvatureSurfaceAfterExtensionInBody(Body()));
    ax_SetSwitch(AX_SW_RECALC_HIGH_CURVATURE_SRF, 0);
    EXPECT_EQ(0, ax_AdjustSpherePoleAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    // A record without a face is nothing to do.
    AX_ELEMENT* pNone = nullptr;
    EXPECT_EQ(0, ax_AdjustSpherePoleToVertexForFace(&pNone));
    EXPECT_EQ(0, ax_AdjustSpherePoleToVertexForFace(nullptr));
    for (auto pf : {ax_RecalcHighCurvatureSurfaceInBody, ax_RecalcHighCurvatureSurfaceAfterExtensionInBody,
                    ax_AdjustSpherePoleInBody})
        EXPECT_EQ(1, pf(nullptr));
    EXPECT_EQ(1, ax_RepairFaceBadAspectInBody(nullptr, 1));
    EXPECT_EQ(4, TakeErrors());
}

// Seam edges of full cylinder faces 0.005 off their closing line are
// pulled onto it in the loaded bodies; the body not loaded keeps its own.
class CleanSeamEntriesTest : public RepairEntriesTest {
protected:
    void SetUp() override
    {
        RepairEntriesTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            BrepBodyBuilder zBuilder(m_apzBody[i]);
            m_apSeam[i] = fptest::AddSeamCylinder(zBuilder, kR).pSeam;
            fptest::SetEdgeCurve(m_apSeam[i], geotest::Line({kR + 0.005, 0, 0}, {kR + 0.005, 0, 1}));
        }
    }
    // x of the seam's curve at the middle.
    static double SeamX(AX_ELEMENT* pSeam)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pSeam, &pz));
        if (pz == nullptr)
            return -1.0;
        const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
        const ZB_TOL zTol{1e-7, 1e-14, 1e-7};
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, 0.5 * (a + b), pz, ad, nullptr, nullptr));
        return ad[0];
    }
    static constexpr double kR = 2.0;
    AX_ELEMENT* m_apSeam[3] = {nullptr, nullptr, nullptr};
};

TEST_F(CleanSeamEntriesTest, StrayingSeamEdgesArePulledOntoTheSeamInLoadedBodies)
{
    EXPECT_EQ(0, ax_CleanCurveOnSeamAll());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Loaded(i) ? kR : kR + 0.005, SeamX(m_apSeam[i]), 1e-6);
    }
    // A body entry works on the current body, as the healing run makes it.
    ASSERT_EQ(0, ax_SetCurrentBody(m_apzBody[2]));
    EXPECT_EQ(0, ax_CleanCurveOnSeamInBody(BodyOf(2)));
    EXPECT_NEAR(kR, SeamX(m_apSeam[2]), 1e-6);
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_CleanCurveOnSeamInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// Two triangles of z = 0 that touch at the origin only: splitting by loops
// gives the touching vertex a twin, in the loaded body by the model entry,
// in the other by its body entry.
class SplitVertexEntriesTest : public tjtest::TangentJoinFixture {
protected:
    _AX_BODY* NewBowTie()
    {
        using uvtest::Line;
        const std::vector<tjtest::P3> v = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}};
        const std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                                    {2, 0, Line(v[2], v[0])}, {0, 3, Line(v[0], v[3])},
                                                    {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}};
        const std::vector<tjtest::FaceDef> vFace = {{{{{0, 1}, {1, 1}, {2, 1}}}}, {{{{3, 1}, {4, 1}, {5, 1}}}}};
        return NewBody(v, vEdge, vFace);
    }
};

TEST_F(SplitVertexEntriesTest, TouchingLoopsGetAVertexEachInLoadedBodies)
{
    _AX_BODY* pzLoaded = NewBowTie();
    _AX_BODY* pzOther = NewBowTie();
    ASSERT_EQ(0, ax_SetBodyLoadF(pzLoaded, 1));
    ASSERT_EQ(0, ax_SetBodyLoadF(pzOther, 0));
    ASSERT_EQ(5, BrepCount(pzLoaded, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(0, ax_SplitVertexByLoopsAll());
    EXPECT_EQ(6, BrepCount(pzLoaded, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(5, BrepCount(pzOther, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(0, ax_SplitVertexByLoopsInBody(reinterpret_cast<AX_ELEMENT*>(pzOther)));
    EXPECT_EQ(6, BrepCount(pzOther, AX_LIST_BODY_VERTEX));
    // Split once, nothing is left to split.
    EXPECT_EQ(0, ax_SplitVertexByLoopsAll());
    EXPECT_EQ(6, BrepCount(pzLoaded, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(1, ax_SplitVertexByLoopsInBody(nullptr));
    erClear();
}

}  // namespace
