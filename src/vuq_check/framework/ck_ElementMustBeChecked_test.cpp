/*
 * Tests which elements, bodies and bare curves a check item would select: each test builds a
 * model, switches on one rule, asks for must and compares the answer. The selection flags and the
 * modification limit are set through free functions and outlive a test, so the fixtures reset the
 * control data on both sides of it, and the cube fixture puts the limit back as well. The origin
 * rules are tried with tables of statuses written onto the cube and asked through the restriction
 * rules alone. Most other cube tests use the full rule, and bodies under assemblies have their own
 * fixture.
 */
#include "vuq_check/framework/ck_ElementMustBeChecked.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The restriction rules alone (a vertex's modification number may not pass
// the limit).
int Restricted(AX_ELEMENT* pz, int32_t iId)
{
    // -1 is no possible answer, so a call that returns 0 without writing its output shows up in
    // the comparison.
    int bMust = -1;
    EXPECT_EQ(0, ck_ElementMustBeCheckedByRestriction(pz, iId, &bMust));
    return bMust;
}

// Each test begins with the flags reset and the limit at -1, so it only has to switch on the rule
// it examines.
class SelectionTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        // Read after the reset, so TearDown puts back the limit as that call left it.
        m_iSavedLimit = ax_GetCheckedModifyNum();
        // A number of 0 or more is above -1, so the limit leaves nothing out until a test raises
        // it.
        ax_SetCheckedModifyNum(-1);
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLimit);
        // Without this a flag set by the test would still restrict the elements of the next one.
        ck_InitControlData2(1);
        BrepCubeFixture::TearDown();
    }
    // Asks the full rule, restrictions and modification numbers together, and expects it to
    // succeed. A kind without a modification number therefore has to be asked by a direct call.
    static int Must(AX_ELEMENT* pz, int32_t iId = 0, int bSkipIfError = 0)
    {
        int bMust = -1;
        EXPECT_EQ(0, ck_ElementMustBeChecked2(pz, iId, bSkipIfError, &bMust));
        return bMust;
    }
    // Makes an attribute of type iId in the cube's body and attaches it to pzOn, which is what
    // counts as an error of that check. The number is one above the highest in the body, so
    // several errors can be added in turn.
    AX_ELEMENT* NewError(int32_t iId, AX_ELEMENT* pzOn)
    {
        AX_ELEMENT* pzAttr = nullptr;
        int iMax = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, iId, m_pzBody, &pzAttr));
        EXPECT_EQ(0, ax_AttachAttribute(pzOn, pzAttr));
        return pzAttr;
    }

    // "$GeometryOrigin" of an edge, UV curve or trimmed surface; -1 none.
    static void SetOrigin(AX_ELEMENT* pz, int iStatus)
    {
        char cType = 0;
        ASSERT_EQ(0, ax_GetElementType(pz, &cType));
        // Going through unsigned char keeps a type code above 127 from becoming negative where
        // char is signed.
        const int iType = static_cast<unsigned char>(cType);
        int iRc = 0;
        // Each kind has its own set and remove calls. What is neither edge nor UV curve goes to
        // the trimmed-surface calls, so callers may pass these three kinds only.
        if (iType == AX_TYPE_EDGE)
            iRc = iStatus < 0 ? ax_RemoveEdgeGeometryOrigin(pz) : ax_SetEdgeGeometryOrigin(pz, iStatus);
        else if (iType == AX_TYPE_UVCRV)
            iRc = iStatus < 0 ? ax_RemoveUvcGeometryOrigin(pz) : ax_SetUvcGeometryOrigin(pz, iStatus);
        else
            iRc = iStatus < 0 ? ax_RemoveTSurGeometryOrigin(pz) : ax_SetTSurGeometryOrigin(pz, iStatus);
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_EQ(0, iRc);
    }

    // Holds the messages logged during the test, so a test can look for the text of a failure it
    // provokes.
    QrvErrorLogScope m_zLog;
    int m_iSavedLimit = -1;
};

// With every flag off and the limit -1, every kind with a modification
// number is selected, factory-made vertices included; kinds without one fail.
TEST_F(SelectionTest, EveryElementIsSelectedWhenNothingRestricts)
{
    for (AX_ELEMENT* pz : {m_zCube.vVertex[0], m_zCube.vEdge[0], m_zCube.vUvc[0], m_zCube.vLoop[0],
                           m_zCube.vFace[0], m_zCube.vTSur[0]})
        EXPECT_EQ(1, Must(pz)) << static_cast<int>(pz->m_eTypeSelf);
    int bMust = -1;
    // The restrictions let the shell through, since the code is 21 and not 11. must is still
    // written, as 0, so a caller that overlooks the code skips the element.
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
    // The number compared for an edge is its own plus its curve's. With 1 on the edge and 2 on the
    // curve, limit 3 leaves the edge out and limit 2 takes it.
    ax_SetCheckedModifyNum(iEdge + iCurve);
    EXPECT_EQ(0, Must(pzEdge));
    ax_SetCheckedModifyNum(iEdge + iCurve - 1);
    EXPECT_EQ(1, Must(pzEdge));

    int bMust = -1;
    // Asked as bare geometry the curve counts with its own number alone, so the boundary moves to
    // iCurve.
    ax_SetCheckedModifyNum(iCurve);
    EXPECT_EQ(0, ck_CurveMustBeChecked(pzCurve, &bMust));
    EXPECT_EQ(0, bMust);
    ax_SetCheckedModifyNum(iCurve - 1);
    EXPECT_EQ(0, ck_CurveMustBeChecked(pzCurve, &bMust));
    EXPECT_EQ(1, bMust);
    // Code 1 and not 2: the null output is noticed before the number of the null surface is asked
    // for.
    EXPECT_EQ(1, ck_SurfaceMustBeChecked(nullptr, nullptr));
}

// Healing and the element access set the same limit under their own
// names: the level they set is the one the checks see.
TEST_F(SelectionTest, TheCheckedModifyLevelIsTheLimit)
{
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(m_zCube.vEdge[0], &pzCurve));
    int iCurve = 0;
    ASSERT_EQ(0, ax_GetCurveModifyNum(pzCurve, &iCurve));
    int bMust = -1;
    // Tries both sides of the boundary: at iCurve the curve is left out, one lower it is taken.
    for (int iLevel : {iCurve, iCurve - 1}) {
        ax_SetCheckedModifyLevel(iLevel);
        EXPECT_EQ(iLevel, ax_GetCheckedModifyNum());
        EXPECT_EQ(0, ck_CurveMustBeChecked(pzCurve, &bMust));
        EXPECT_EQ(iLevel < iCurve ? 1 : 0, bMust) << iLevel;
    }
    // The other way round: a value set under one name is read back under the other two.
    ax_SetCheckedModifyNum(7);
    EXPECT_EQ(7, ax_GetCheckedModifyLevel());
    EXPECT_EQ(7, ax_GetModifyNumLimit());
    // The third name has a setter too, and the curve check must follow it at once.
    ax_SetModifyNumLimit(iCurve - 1);
    EXPECT_EQ(iCurve - 1, ax_GetCheckedModifyNum());
    EXPECT_EQ(0, ck_CurveMustBeChecked(pzCurve, &bMust));
    EXPECT_EQ(1, bMust);
}

// An element with an error of the check is skipped only when the caller
// asks for it; a UV curve also when its edge carries the error.
TEST_F(SelectionTest, ElementsWithAnErrorOfTheCheckAreSkippedOnRequest)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    // The error is attached to the edge alone, so the UV curve asked further down can find it only
    // by way of its edge.
    NewError(AX_CHECK_FACE_DIR, pzEdge);
    EXPECT_EQ(0, Must(pzEdge, AX_CHECK_FACE_DIR, 1));
    EXPECT_EQ(1, Must(pzEdge, AX_CHECK_FACE_DIR, 0));
    // The match is on the check: the error on this edge does not count for another check, even
    // when skipping is asked for.
    EXPECT_EQ(1, Must(pzEdge, AX_CHECK_EDGE_CLOSED, 1));

    AX_ELEMENT* pzUvc = nullptr;
    // Any UV curve of the edge would do here, as none of them carries an error itself.
    ASSERT_EQ(0, ax_GetEdgeFirstUvc(pzEdge, &pzUvc));
    EXPECT_EQ(0, Must(pzUvc, AX_CHECK_FACE_DIR, 1));
    EXPECT_EQ(1, Must(pzUvc, AX_CHECK_FACE_DIR, 0));

    int bHas = -1, n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ck_GetElementError(pzEdge, AX_CHECK_FACE_DIR, &bHas, &n, &apz));
    EXPECT_EQ(1, bHas);
    ASSERT_EQ(1, n);
    // The array belongs to the caller. ax_free takes the address of a void pointer, so the array
    // pointer is copied into one first.
    void* pv = apz;
    ax_free(&pv);
    // The call fails with 2 but still writes the flag, replacing the 1 left by the call before.
    EXPECT_EQ(2, ck_GetElementError(pzEdge, 99, &bHas, nullptr, nullptr));
    EXPECT_EQ(0, bHas);
    EXPECT_EQ(1, ck_GetElementError(pzEdge, AX_CHECK_FACE_DIR, nullptr, nullptr, nullptr));
}

// The curve restriction applies to curve checks only.
TEST_F(SelectionTest, TheCurveRestrictionAppliesToCurveChecksOnly)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0]; // two UV curves
    // The flag's value matters and not just whether it is set: this edge is left out of the curve
    // check with 1 and taken with 2.
    ASSERT_EQ(0, ch_SetFlagRestrictionForCurve(1));
    EXPECT_EQ(0, Must(pzEdge, AX_CHECK_CURVE_SHORT));
    EXPECT_EQ(1, Must(pzEdge, AX_CHECK_EDGE_FREE));
    ASSERT_EQ(0, ch_SetFlagRestrictionForCurve(2));
    EXPECT_EQ(1, Must(pzEdge, AX_CHECK_CURVE_SHORT));
    // The surface restriction works the same way: one trimmed surface, left out or taken by the
    // check that asks.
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
    // The last argument is the shown state: 0 hides the curve here, 1 shows it again at the end of
    // the test.
    ASSERT_EQ(0, ax_SetCurveDispAttr(pzCurve, 1, 0));
    // Hiding this face has no effect while its volume is shown, so both answers below stay 1.
    ASSERT_EQ(0, ax_SetFaceDispAttr(m_zCube.vFace[0], 1, 0));
    EXPECT_EQ(1, Must(m_zCube.vFace[0]));
    EXPECT_EQ(1, Must(pzEdge));
    // Hiding the volume takes its faces with it, including face 1, whose own flag was not touched.
    // The edge then has neither a shown curve nor a shown face and is left out.
    ASSERT_EQ(0, ax_SetVolDispAttr(m_zCube.vVolume[0], 1, 0));
    EXPECT_EQ(0, Must(m_zCube.vFace[1]));
    EXPECT_EQ(0, Must(pzEdge));
    EXPECT_EQ(0, Must(m_zCube.vUvc[0]));
    // A shown curve is enough by itself: the edge is taken although the volume is still hidden.
    ASSERT_EQ(0, ax_SetCurveDispAttr(pzCurve, 1, 1));
    EXPECT_EQ(1, Must(pzEdge));
}

// The geometry-origin rules of edges: their own status, and for some
// checks the statuses of their UV curves (statuses 1 and 2 are the ones the
// checks look for; -1 is no origin at all).
TEST_F(SelectionTest, TheGeometryOriginRuleOfEdges)
{
    // One row gives the check, the 3D flag, the statuses to put on the edge and its two UV curves,
    // and the expected answer.
    struct Case {
        const char* acName;
        int32_t iId;
        unsigned uIn3dIfUvEmpty;
        int iEdge, iUvc0, iUvc1;
        int iMust;
    };
    // The two gap rules run in opposite directions. For the face gap, an edge with 1 is taken with
    // UV statuses 3 and 1, because 3 is no target, and left out with 1 and 2. For the UV face gap,
    // 1 and 2 select the edge even if it has no origin, while 1 and 3 do not. In 3D, a short-curve
    // edge with 3 is taken only when neither UV curve has a target: -1 and 4 pass, -1 and 1 fail.
    const Case azCase[] = {
        {"no origin: never", AX_CHECK_EDGE_FREE, 0, -1, 1, 1, 0},
        {"any status for other checks", AX_CHECK_EDGE_FREE, 0, 5, -1, -1, 1},
        {"short curve: a target", AX_CHECK_CURVE_SHORT, 0, 2, -1, -1, 1},
        {"short curve: not a target", AX_CHECK_CURVE_SHORT, 0, 3, 1, 1, 0},
        {"short curve in 3D: a UV curve has the target", AX_CHECK_CURVE_SHORT, 1, 3, -1, 1, 0},
        {"short curve in 3D: no UV curve has it", AX_CHECK_CURVE_SHORT, 1, 3, -1, 4, 1},
        {"self-intersection in 3D: the edge has it too", AX_CHECK_CURVE_SELF_INT, 1, 2, 1, 1, 1},
        {"face gap: not a target", AX_CHECK_UV_CURVE_GAP, 0, 3, -1, -1, 0},
        {"face gap: a UV curve without origin", AX_CHECK_UV_CURVE_GAP, 0, 1, 1, -1, 1},
        {"face gap: a UV curve not a target", AX_CHECK_UV_CURVE_GAP, 0, 1, 3, 1, 1},
        {"face gap: every UV curve a target", AX_CHECK_UV_CURVE_GAP, 0, 1, 1, 2, 0},
        {"face gap in 3D: the edge need not be a target", AX_CHECK_UV_CURVE_GAP, 1, 3, 1, 3, 1},
        {"cusp: status 1 only", AX_CHECK_CURVE_CUSP, 0, 2, -1, -1, 0},
        {"short segment: status 1", AX_CHECK_CURVE_SHORT_SEG, 0, 1, -1, -1, 1},
        {"duplicate curves: a target", AX_CHECK_CURVES_DUPLICATE, 0, 2, -1, -1, 1},
        {"terminal gap: not a target", AX_CHECK_EDGE_UV3D_TERMINAL_GAP, 0, 4, 1, 1, 0},
        {"UV face gap: only the UV curves count", AX_CHECK_UV3D_GAP, 0, -1, 1, 2, 1},
        {"UV face gap: a UV curve without origin", AX_CHECK_UV3D_GAP, 0, 1, 1, -1, 0},
        {"UV face gap: a UV curve not a target", AX_CHECK_UV3D_GAP, 0, 1, 1, 3, 0},
    };
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
    // The table has a column for each of two UV curves, and the loop below indexes both without a
    // further test.
    ASSERT_EQ(2u, vUvc.size());
    ASSERT_EQ(0, ch_SetFlagCheckOnlyElemWithGeomOrigin(1));
    // Each row writes the 3D flag and all three statuses anew, so the rows do not depend on their
    // order.
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ch_SetFlagCheckIn3dIfUvEmpty(c.uIn3dIfUvEmpty));
        SetOrigin(pzEdge, c.iEdge);
        SetOrigin(vUvc[0], c.iUvc0);
        SetOrigin(vUvc[1], c.iUvc1);
        EXPECT_EQ(c.iMust, Restricted(pzEdge, c.iId));
    }
    ch_SetFlagCheckIn3dIfUvEmpty(0);
}

// UV curves, trimmed surfaces, loops, vertices and faces.
TEST_F(SelectionTest, TheGeometryOriginRuleOfTheOtherElements)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pzUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)[0];
    AX_ELEMENT* pzTSur = m_zCube.vTSur[0];
    AX_ELEMENT* pzLoop = m_zCube.vLoop[0];
    AX_ELEMENT* pzVertex = m_zCube.vVertex[0];
    // A loop lists UV curves and not edges, so its edges are collected by way of them.
    std::vector<AX_ELEMENT*> vLoopEdge;
    for (AX_ELEMENT* p : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pzLoopEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(p, &pzLoopEdge));
        vLoopEdge.push_back(pzLoopEdge);
    }
    // The steps below change the edge with index 3 and rely on there being four.
    ASSERT_EQ(4u, vLoopEdge.size());
    ASSERT_EQ(0, ch_SetFlagCheckOnlyElemWithGeomOrigin(1));

    // A UV curve's own origin, or for check 105 its edge's.
    const struct {
        const char* acName;
        int32_t iId;
        int iEdge, iUvc;
        int iMust;
    } azUvc[] = {
        {"edge surface gap reads the edge", AX_CHECK_EDGE_SURFACE_GAP, 1, -1, 1},
        {"edge surface gap: the edge has none", AX_CHECK_EDGE_SURFACE_GAP, -1, 1, 0},
        {"tiny UV edge: a target", AX_CHECK_UV3D_SHORT, -1, 2, 1},
        {"tiny UV edge: not a target", AX_CHECK_UV3D_SHORT, 1, 3, 0},
        {"any status for other checks", AX_CHECK_LOOP_GAP, -1, 7, 1},
        {"no origin: never", AX_CHECK_LOOP_GAP, 1, -1, 0},
    };
    // In each row the edge and the UV curve would give opposite answers, so a rule that read the
    // wrong one of them would fail. With -1 on the edge and 2 on the UV curve, for example, the
    // tiny-edge check must say 1.
    for (const auto& c : azUvc) {
        SCOPED_TRACE(c.acName);
        SetOrigin(pzEdge, c.iEdge);
        SetOrigin(pzUvc, c.iUvc);
        EXPECT_EQ(c.iMust, Restricted(pzUvc, c.iId));
    }

    // A trimmed surface is judged by its own status alone, so a row needs no second one.
    const struct {
        const char* acName;
        int32_t iId;
        int iStatus;
        int iMust;
    } azTSur[] = {
        {"no origin: never", AX_CHECK_SURFACE_SELF_INTERSECT, -1, 0},
        {"no origin: never, also for a check without rule", AX_CHECK_FACE_CLOSED, -1, 0},
        {"crease: status 1", AX_CHECK_SURFACE_CREASE, 1, 1},
        {"crease: status 2 is not enough", AX_CHECK_SURFACE_CREASE, 2, 0},
        {"small patch boundary: status 2 is not enough", AX_CHECK_SURFACE_PATCH_SMALL_BND, 2, 0},
        {"any status for other checks", AX_CHECK_SURFACE_SELF_INTERSECT, 2, 1},
    };
    for (const auto& c : azTSur) {
        SCOPED_TRACE(c.acName);
        SetOrigin(pzTSur, c.iStatus);
        EXPECT_EQ(c.iMust, Restricted(pzTSur, c.iId));
    }

    // A loop for check 111 needs a target on every edge.
    for (AX_ELEMENT* p : vLoopEdge)
        SetOrigin(p, 2);
    EXPECT_EQ(1, Restricted(pzLoop, AX_CHECK_LOOP_SELF_INTERSECT));
    // The gap check turns the loop down even with a target on every edge, whereas the check for
    // crossing loops further down takes it with an origin missing.
    EXPECT_EQ(0, Restricted(pzLoop, AX_CHECK_LOOP_GAP));
    // One edge of the four is enough to turn the loop down, first with a status that is no target,
    // then with no origin.
    SetOrigin(vLoopEdge[3], 3);
    EXPECT_EQ(0, Restricted(pzLoop, AX_CHECK_LOOP_SELF_INTERSECT));
    SetOrigin(vLoopEdge[3], -1);
    EXPECT_EQ(0, Restricted(pzLoop, AX_CHECK_LOOP_SELF_INTERSECT));
    EXPECT_EQ(1, Restricted(pzLoop, AX_CHECK_LOOPS_INTERSECT));

    // A vertex for check 205 needs an origin, of any status, on an edge at
    // it or on one of that edge's UV curves.
    for (AX_ELEMENT* p : m_zCube.vEdge) {
        // Clears every edge and UV curve of the cube, so the one origin set further down is the
        // only thing that can change the answer for the vertex.
        SetOrigin(p, -1);
        for (AX_ELEMENT* q : axtest::BrepListOf(p, AX_LIST_EDGE_UVC))
            SetOrigin(q, -1);
    }
    EXPECT_EQ(0, Restricted(pzVertex, AX_CHECK_EDGE_UV3D_TERMINAL_GAP));
    // Same vertex, still without any origin around it: this check does not ask for one.
    EXPECT_EQ(1, Restricted(pzVertex, AX_CHECK_VERTEX_NON_MANIFOLD));
    std::vector<AX_ELEMENT*> vVxe = axtest::BrepListOf(pzVertex, AX_LIST_VERTEX_VXE);
    ASSERT_FALSE(vVxe.empty());
    AX_ELEMENT* pzVertexEdge = nullptr;
    ASSERT_EQ(0, ax_GetVxeEdge(vVxe.back(), &pzVertexEdge));
    // The hardest place to find: the last edge use of the vertex, the second UV curve, and the
    // edge itself without origin. A search that stopped at the first edge or the first UV curve
    // would miss it. Status 9 is no target of the other rules, so it shows that any status counts.
    SetOrigin(axtest::BrepListOf(pzVertexEdge, AX_LIST_EDGE_UVC)[1], 9);
    EXPECT_EQ(1, Restricted(pzVertex, AX_CHECK_EDGE_UV3D_TERMINAL_GAP));

    // A face is never taken for check 101 and has no other rule.
    EXPECT_EQ(0, Must(m_zCube.vFace[0], AX_CHECK_FACE_SMALL));
    // The origin flag is still on, so the two answers for this face differ by the check alone.
    EXPECT_EQ(1, Must(m_zCube.vFace[0], AX_CHECK_FACE_CLOSED));
    // Without the flag no origin is asked for.
    ASSERT_EQ(0, ch_SetFlagCheckOnlyElemWithGeomOrigin(0));
    SetOrigin(pzTSur, -1);
    EXPECT_EQ(1, Restricted(pzTSur, AX_CHECK_SURFACE_CREASE));
    // Leaving out faces for this check belongs to the origin flag as well: the call that gave 0
    // above now gives 1.
    EXPECT_EQ(1, Must(m_zCube.vFace[0], AX_CHECK_FACE_SMALL));
}

// Modification numbers near the top of the 32-bit range: an edge's number
// and its curve's add up past it without wrapping below the limit.
TEST_F(SelectionTest, LargeModificationNumbersDoNotWrap)
{
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
    // The numbers are written straight onto the model objects behind the elements, because real
    // modifications could not count up this far.
    mox::KxmSmartPtr<mox::KxmBrepCurve> pzKxmCurve = axtest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve);
    mox::KxmSmartPtr<mox::KxmBrepEdge> pzKxmEdge = axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge);
    ASSERT_FALSE(pzKxmCurve.IsNull());
    ASSERT_FALSE(pzKxmEdge.IsNull());
    pzKxmCurve->SetModifyNumbersForVuqInternalUse(INT32_MAX, INT32_MAX);
    pzKxmEdge->SetModifyCountsForVuqInternalUse(2, 2);
    // An edge number of 2 on top of the curve's 2147483647 makes 2147483649. Kept in 32 bits it
    // would read as -2147483647, fall below the limit of 1000 and leave the edge out.
    ax_SetModifyNumLimit(1000);
    EXPECT_EQ(1, Must(pzEdge));
    // Even the highest limit an int32_t can hold is below that sum, so the edge is still taken.
    ax_SetModifyNumLimit(INT32_MAX);
    EXPECT_EQ(1, Must(pzEdge));
    // With nothing from the edge the sum is exactly INT32_MAX. It equals the limit, so the edge is
    // left out.
    pzKxmEdge->SetModifyCountsForVuqInternalUse(0, 0);
    EXPECT_EQ(0, Must(pzEdge));
}

// Bodies of the model, placed by instances under assemblies.
class ShownBodyTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
    }
    void TearDown() override
    {
        // The test switches on both shown flags, and they must not reach the tests after it.
        ck_InitControlData2(1);
        KernelBodyFixture::TearDown();
    }
    QrvErrorLogScope m_zLog;
};

// A body placed by instances is shown when one of them is, through every
// assembly above it.
TEST_F(ShownBodyTest, BodiesAreShownThroughTheirInstancesAndAssemblies)
{
    // The lambda returns a value, so it can only use EXPECT; ASSERT needs a function returning
    // void.
    auto Instance = [](AX_ELEMENT* pzContent) {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzContent, nullptr, nullptr, &pz));
        return pz;
    };
    auto Assembly = [](AX_ELEMENT* pzInstance) {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzInstance, nullptr, &pz));
        return pz;
    };
    // The chain is built from the bottom up, because each instance needs its content and each
    // assembly its instance: body, instance, lower assembly, its instance, top assembly.
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(NewCubeBody());
    AX_ELEMENT* pzBodyInstance = Instance(pzBody);
    AX_ELEMENT* pzLower = Assembly(pzBodyInstance);
    AX_ELEMENT* pzLowerInstance = Instance(pzLower);
    AX_ELEMENT* pzTop = Assembly(pzLowerInstance);
    ASSERT_EQ(0, ch_SetFlagCheckOnlyShowBody(1));
    int bMust = -1;
    EXPECT_EQ(0, ck_BodyMustBeChecked(pzBody, &bMust));
    EXPECT_EQ(1, bMust);
    // Hides the link between the two assemblies. The body's own instance stays shown, but it is
    // the only way up from the body and passes through the hidden one, so the body counts as
    // hidden.
    ASSERT_EQ(0, ax_SetInstanceDispAttr(pzLowerInstance, 1, 0));
    EXPECT_EQ(0, ck_BodyMustBeChecked(pzBody, &bMust));
    EXPECT_EQ(0, bMust);
    // The element rule asks the same of an instance and an assembly.
    ASSERT_EQ(0, ch_SetFlagCheckOnlyShowElement(1));
    EXPECT_EQ(0, Restricted(pzBodyInstance, AX_CHECK_EDGE_FREE));
    EXPECT_EQ(0, Restricted(pzLower, AX_CHECK_EDGE_FREE));
    // The top assembly lies above the hidden instance and is placed by none itself, so it stays
    // shown.
    EXPECT_EQ(1, Restricted(pzTop, AX_CHECK_EDGE_FREE));
    ASSERT_EQ(0, ax_SetInstanceDispAttr(pzLowerInstance, 1, 1));
    EXPECT_EQ(1, Restricted(pzBodyInstance, AX_CHECK_EDGE_FREE));

    // Comes last, because the assembly and instance pointers above must not be used after it.
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
}

TEST_F(SelectionTest, BodiesWithoutInstancesAreShown)
{
    int bMust = -1;
    ASSERT_EQ(0, ch_SetFlagCheckOnlyShowBody(1));
    // No instance places this body, so there is none that could hide it, even with the flag on.
    EXPECT_EQ(0, ck_BodyMustBeChecked(m_pzBody, &bMust));
    EXPECT_EQ(1, bMust);
    EXPECT_EQ(1, ck_BodyMustBeChecked(m_pzBody, nullptr));
}

} // namespace
