#include "vuq_check/framework/ck_ElementMustBeChecked.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class SelectionTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLimit = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLimit);
        ck_InitControlData2(1);
        BrepCubeFixture::TearDown();
    }
    static int Must(AX_ELEMENT* pz, int32_t iId = 0, int bSkipIfError = 0)
    {
        int bMust = -1;
        EXPECT_EQ(0, ck_ElementMustBeChecked2(pz, iId, bSkipIfError, &bMust));
        return bMust;
    }
    AX_ELEMENT* NewError(int32_t iId, AX_ELEMENT* pzOn)
    {
        AX_ELEMENT* pzAttr = nullptr;
        int iMax = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, iId, m_pzBody, &pzAttr));
        EXPECT_EQ(0, ax_AttachAttribute(pzOn, pzAttr));
        return pzAttr;
    }

    QrvErrorLogScope m_zLog;
    int m_iSavedLimit = -1;
};

// With every flag off and the limit -1, every kind with a modification
// number is selected; kinds without one fail. (A vertex counts its point's
// number too, which a point never modified holds as -1.)
TEST_F(SelectionTest, EveryElementIsSelectedWhenNothingRestricts)
{
    for (AX_ELEMENT* pz : {m_zCube.vEdge[0], m_zCube.vUvc[0], m_zCube.vLoop[0],
                           m_zCube.vFace[0], m_zCube.vTSur[0]})
        EXPECT_EQ(1, Must(pz)) << static_cast<int>(pz->m_eTypeSelf);
    int bMust = -1;
    EXPECT_EQ(21, ck_ElementMustBeChecked(m_zCube.vShell[0], &bMust));
    EXPECT_EQ(0, bMust);
    EXPECT_TRUE(m_zLog.Has(nullptr, "Invalid type of element"));
    EXPECT_EQ(1, ck_ElementMustBeChecked(m_zCube.vEdge[0], nullptr));
}

// The limit is "checked up to": an edge whose number equals it is left
// out, one below it is taken.
TEST_F(SelectionTest, TheModificationLimitDecides)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
    int iEdge = 0, iCurve = 0;
    ASSERT_EQ(0, ax_GetEdgeModifyNum(pzEdge, &iEdge));
    ASSERT_EQ(0, ax_GetCurveModifyNum(pzCurve, &iCurve));
    ax_SetCheckedModifyNum(iEdge + iCurve);
    EXPECT_EQ(0, Must(pzEdge));
    ax_SetCheckedModifyNum(iEdge + iCurve - 1);
    EXPECT_EQ(1, Must(pzEdge));

    int bMust = -1;
    ax_SetCheckedModifyNum(iCurve);
    EXPECT_EQ(0, ck_CurveMustBeChecked(pzCurve, &bMust));
    EXPECT_EQ(0, bMust);
    ax_SetCheckedModifyNum(iCurve - 1);
    EXPECT_EQ(0, ck_CurveMustBeChecked(pzCurve, &bMust));
    EXPECT_EQ(1, bMust);
    EXPECT_EQ(1, ck_SurfaceMustBeChecked(nullptr, nullptr));
}

// Healing sets the same limit under its own name: the level it sets is
// the one the checks see.
TEST_F(SelectionTest, TheCheckedModifyLevelIsTheLimit)
{
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(m_zCube.vEdge[0], &pzCurve));
    int iCurve = 0;
    ASSERT_EQ(0, ax_GetCurveModifyNum(pzCurve, &iCurve));
    int bMust = -1;
    for (int iLevel : {iCurve, iCurve - 1}) {
        ax_SetCheckedModifyLevel(iLevel);
        EXPECT_EQ(iLevel, ax_GetCheckedModifyNum());
        EXPECT_EQ(0, ck_CurveMustBeChecked(pzCurve, &bMust));
        EXPECT_EQ(iLevel < iCurve ? 1 : 0, bMust) << iLevel;
    }
    ax_SetCheckedModifyNum(7);
    EXPECT_EQ(7, ax_GetCheckedModifyLevel());
}

// An element with an error of the check is skipped only when the caller
// asks for it; a UV curve also when its edge carries the error.
TEST_F(SelectionTest, ElementsWithAnErrorOfTheCheckAreSkippedOnRequest)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    NewError(AX_CHECK_FACE_DIR, pzEdge);
    EXPECT_EQ(0, Must(pzEdge, AX_CHECK_FACE_DIR, 1));
    EXPECT_EQ(1, Must(pzEdge, AX_CHECK_FACE_DIR, 0));
    EXPECT_EQ(1, Must(pzEdge, AX_CHECK_EDGE_CLOSED, 1));

    AX_ELEMENT* pzUvc = nullptr;
    ASSERT_EQ(0, ax_GetEdgeFirstUvc(pzEdge, &pzUvc));
    EXPECT_EQ(0, Must(pzUvc, AX_CHECK_FACE_DIR, 1));
    EXPECT_EQ(1, Must(pzUvc, AX_CHECK_FACE_DIR, 0));

    int bHas = -1, n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ck_GetElementError(pzEdge, AX_CHECK_FACE_DIR, &bHas, &n, &apz));
    EXPECT_EQ(1, bHas);
    ASSERT_EQ(1, n);
    void* pv = apz;
    ax_free(&pv);
    EXPECT_EQ(2, ck_GetElementError(pzEdge, 99, &bHas, nullptr, nullptr));
    EXPECT_EQ(0, bHas);
    EXPECT_EQ(1, ck_GetElementError(pzEdge, AX_CHECK_FACE_DIR, nullptr, nullptr, nullptr));
}

// The curve restriction applies to curve checks only.
TEST_F(SelectionTest, TheCurveRestrictionAppliesToCurveChecksOnly)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0]; // two UV curves
    ASSERT_EQ(0, ch_SetFlagRestrictionForCurve(1));
    EXPECT_EQ(0, Must(pzEdge, AX_CHECK_CURVE_SHORT));
    EXPECT_EQ(1, Must(pzEdge, AX_CHECK_EDGE_FREE));
    ASSERT_EQ(0, ch_SetFlagRestrictionForCurve(2));
    EXPECT_EQ(1, Must(pzEdge, AX_CHECK_CURVE_SHORT));
    ASSERT_EQ(0, ch_SetFlagRestrictionForSurface(1));
    EXPECT_EQ(0, Must(m_zCube.vTSur[0], AX_CHECK_SURFACE_SMALL));
    EXPECT_EQ(1, Must(m_zCube.vTSur[0], AX_CHECK_FACE_SMALL));
}

// With the shown rule, a face with a volume is shown by the volume's flag,
// not its own; an edge whose curve is hidden is shown by its faces.
TEST_F(SelectionTest, FacesAreShownByTheirVolumeAndEdgesByTheirFaces)
{
    ASSERT_EQ(0, ch_SetFlagCheckOnlyShowElement(1));
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
    ASSERT_EQ(0, ax_SetCurveDispAttr(pzCurve, 1, 0));
    ASSERT_EQ(0, ax_SetFaceDispAttr(m_zCube.vFace[0], 1, 0));
    EXPECT_EQ(1, Must(m_zCube.vFace[0]));
    EXPECT_EQ(1, Must(pzEdge));
    ASSERT_EQ(0, ax_SetVolDispAttr(m_zCube.vVolume[0], 1, 0));
    EXPECT_EQ(0, Must(m_zCube.vFace[1]));
    EXPECT_EQ(0, Must(pzEdge));
    EXPECT_EQ(0, Must(m_zCube.vUvc[0]));
    ASSERT_EQ(0, ax_SetCurveDispAttr(pzCurve, 1, 1));
    EXPECT_EQ(1, Must(pzEdge));
}

// Origins of geometry cannot be read yet: the rule fails clearly instead
// of selecting; a face is never selected for check 101.
TEST_F(SelectionTest, TheGeometryOriginRuleFailsWhereItCannotRead)
{
    ASSERT_EQ(0, ch_SetFlagCheckOnlyElemWithGeomOrigin(1));
    int bMust = -1;
    EXPECT_EQ(40, ck_ElementMustBeCheckedByRestriction(m_zCube.vTSur[0], AX_CHECK_SURFACE_SMALL, &bMust));
    EXPECT_EQ(11, ck_ElementMustBeChecked2(m_zCube.vEdge[0], AX_CHECK_CURVE_SHORT, 0, &bMust));
    EXPECT_EQ(0, bMust);
    EXPECT_EQ(0, Must(m_zCube.vFace[0], AX_CHECK_FACE_SMALL));
    EXPECT_EQ(1, Must(m_zCube.vFace[0], AX_CHECK_FACE_CLOSED));
}

TEST_F(SelectionTest, BodiesWithoutInstancesAreShown)
{
    int bMust = -1;
    ASSERT_EQ(0, ch_SetFlagCheckOnlyShowBody(1));
    EXPECT_EQ(0, ck_BodyMustBeChecked(m_pzBody, &bMust));
    EXPECT_EQ(1, bMust);
    EXPECT_EQ(1, ck_BodyMustBeChecked(m_pzBody, nullptr));
}

} // namespace
