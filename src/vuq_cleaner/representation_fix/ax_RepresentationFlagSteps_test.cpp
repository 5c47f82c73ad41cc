#include "vuq_cleaner/representation_fix/ax_ResetLoopTypeAll.h"
#include "vuq_cleaner/representation_fix/ax_ResetRationalFlag.h"
#include "vuq_cleaner/representation_fix/ax_UvCurveForm.h"
#include "vuq_cleaner/representation_fix/ax_cptsur.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"
#include "vuq_cleaner/repair_steps/ax_RecalcRationalUvc.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace axtest;

class RepresentationFlagStepTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    int LoopType(AX_ELEMENT* pLoop) const
    {
        int iType = -9;
        EXPECT_EQ(0, ax_GetLoopType(pLoop, &iType));
        return iType;
    }
    static int Count(AX_ELEMENT* pParent, int iList)
    {
        static int s_n;
        s_n = 0;
        EXPECT_EQ(0, ax_DoForAll(pParent, iList, [](AX_ELEMENT*) { return ++s_n, 0; }, 0));
        return s_n;
    }
    // The first UV curve of the first edge gets this 2D curve.
    AX_ELEMENT* UvcWith(const std::vector<double>& vdCpnt, const std::vector<double>& vdKnot, int iOrder,
                        int iRational = 0)
    {
        AX_ELEMENT* pEdge = m_zCube.vEdge[0];
        AX_ELEMENT* pUvc = nullptr;
        EXPECT_EQ(0, ax_GetEdgeFirstUvc(pEdge, &pUvc));
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vdCpnt.size() / 4), vdCpnt.data(), vdKnot.data(), 2,
                               iRational, &pz));
        EXPECT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
        nwFreNbs(&pz);
        return pUvc;
    }
    static NW_CURVE* TwoD(AX_ELEMENT* pUvc)
    {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz));
        return iStatus == 0 ? nullptr : pz;
    }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
};

// Mode 1 resets every loop; mode 2 only those of a face without an outer
// loop; other modes nothing.
TEST_F(RepresentationFlagStepTest, LoopTypesAreResetByMode)
{
    struct Case {
        const char* acName;
        int iMode;
        bool bAll, bInnerOnlyFace;
    };
    const Case aCase[] = {
        {"mode 0", 0, false, false}, {"mode 3", 3, false, false}, {"mode 1", 1, true, true}, {"mode 2", 2, false, true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        for (AX_ELEMENT* pLoop : m_zCube.vLoop)
            ASSERT_EQ(0, ax_SetLoopType(pLoop, 0));
        // The last face's only loop is marked inner: it has no outer loop.
        AX_ELEMENT* pOddLoop = m_zCube.vLoop.back();
        ASSERT_EQ(0, ax_SetLoopType(pOddLoop, 1));
        EXPECT_EQ(0, ax_ResetLoopTypeInBody(Body(), c.iMode));
        for (AX_ELEMENT* pLoop : m_zCube.vLoop)
            if (pLoop != pOddLoop) {
                EXPECT_EQ(c.bAll ? -1 : 0, LoopType(pLoop));
            }
        EXPECT_EQ(c.bInnerOnlyFace ? -1 : 1, LoopType(pOddLoop));
    }
    EXPECT_EQ(1, ax_ResetLoopTypeInBody(nullptr, 1));
}

TEST_F(RepresentationFlagStepTest, HighOrderUvCurvesLoseTheir2DGeometry)
{
    EXPECT_EQ(1, ax_RemoveHighOrderUvcAll(3));
    EXPECT_EQ(1, ax_RemoveHighOrderUvcInBody(Body(), 3));
    struct Case {
        int iOrder;
        bool bKept;
    } const aCase[] = {{5, false}, {4, true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iOrder);
        std::vector<double> vdCpnt, vdKnot(c.iOrder, 0.0);
        for (int i = 0; i < c.iOrder; ++i)
            vdCpnt.insert(vdCpnt.end(), {i / (c.iOrder - 1.0), 0.0, 0.0, 1.0});
        vdKnot.insert(vdKnot.end(), c.iOrder, 1.0);
        AX_ELEMENT* pUvc = UvcWith(vdCpnt, vdKnot, c.iOrder);
        ASSERT_NE(nullptr, TwoD(pUvc));
        EXPECT_EQ(0, ax_RemoveHighOrderUvcInBody(Body(), 4));
        EXPECT_EQ(c.bKept, TwoD(pUvc) != nullptr);
    }
    // Without 2D geometry a UV curve is passed over.
    EXPECT_EQ(0, ax_RemoveHighOrderUvcInBody(Body(), 4));
}

// A cubic Bezier curve stays as it is; a quadratic Bezier curve and a cubic
// with a simple interior knot are rebuilt, every interior knot then of
// multiplicity order - 1.
TEST_F(RepresentationFlagStepTest, UvCurvesAreBroughtIntoBezierForm)
{
    struct Case {
        const char* acName;
        int iOrder;
        std::vector<double> vdKnot;
        bool bRebuilt;
    };
    const Case aCase[] = {
        {"cubic Bezier", 4, {0, 0, 0, 0, 1, 1, 1, 1}, false},
        {"quadratic Bezier", 3, {0, 0, 0, 1, 1, 1}, true},
        {"cubic, simple knot", 4, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const int n = static_cast<int>(c.vdKnot.size()) - c.iOrder;
        std::vector<double> vdCpnt;
        for (int i = 0; i < n; ++i)
            vdCpnt.insert(vdCpnt.end(), {static_cast<double>(i), i * i * 0.1, 0.0, 1.0});
        AX_ELEMENT* pUvc = UvcWith(vdCpnt, c.vdKnot, c.iOrder);
        const NW_CURVE* pzBefore = TwoD(pUvc);
        const int nBefore = pzBefore->ncpnt;
        EXPECT_EQ(0, ax_CnvUvCrvIntoBezierInBody(Body()));
        const NW_CURVE* pzAfter = TwoD(pUvc);
        ASSERT_NE(nullptr, pzAfter);
        EXPECT_EQ(c.iOrder, pzAfter->mord);
        if (!c.bRebuilt) {
            EXPECT_EQ(pzBefore, pzAfter);
            continue;
        }
        EXPECT_NE(pzBefore, pzAfter);
        // Interior knots of multiplicity order - 1: one more point per
        // interior knot short of it.
        const int nInterior = static_cast<int>(c.vdKnot.size()) - 2 * c.iOrder;
        EXPECT_EQ(nBefore + nInterior * (c.iOrder - 2), pzAfter->ncpnt);
    }
}

// Flags that say rational for unit weights are decided again: 0.
TEST_F(RepresentationFlagStepTest, RationalFlagsAreDecidedFromTheWeights)
{
    // A 2D curve stored with (unit) weights, flagged rational.
    AX_ELEMENT* pUvc = UvcWith({0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}, 2, 1);
    ASSERT_EQ(1, TwoD(pUvc)->ratflg);
    NW_CURVE* pzEdgeCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzEdgeCurve));
    zbSetIntField(&pzEdgeCurve->chghdr, &pzEdgeCurve->ratflg, 1);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[0], &pzSurface));
    pzSurface->uratflg = pzSurface->vratflg = 1;

    EXPECT_EQ(0, ax_ResetCrvRationalFlagInBody(Body()));
    EXPECT_EQ(0, pzEdgeCurve->ratflg);
    EXPECT_EQ(0, TwoD(pUvc)->ratflg);
    EXPECT_EQ(0, ax_ResetSurRationalFlagInBody(Body()));
    EXPECT_EQ(0, pzSurface->uratflg);
    EXPECT_EQ(0, pzSurface->vratflg);
}

// The same flags on forbid-change elements stay as they are: each element
// function answers -100, the body forms walk on with 0, and the edge
// curves, surfaces and the 2D curve come out as they went in.
TEST_F(RepresentationFlagStepTest, ForbidChangeElementsKeepTheirRationalFlags)
{
    AX_ELEMENT* pUvc = UvcWith({0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}, 2, 1);
    NW_CURVE* pzEdgeCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzEdgeCurve));
    zbSetIntField(&pzEdgeCurve->chghdr, &pzEdgeCurve->ratflg, 1);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[0], &pzSurface));
    pzSurface->uratflg = pzSurface->vratflg = 1;
    MarkAllForbidChange(m_zCube);
    auto Now = [&] {
        std::vector<GeometrySnapshot> v = SnapAll(m_zCube);
        v.push_back(SnapCurve(TwoD(pUvc)));
        return v;
    };
    struct Case {
        const char* acName;
        std::function<int()> fnElement, fnBody;
    } const aCase[] = {
        {"edge and UV curves", [&] { return st_ResetRationalFlagOfEdgeAndUvc(m_zCube.vEdge[0]); },
         [&] { return ax_ResetCrvRationalFlagInBody(Body()); }},
        {"UV curve", [&] { return st_ResetRationalFlagOfUvc(pUvc); },
         [&] { return ax_RecalcRationalUvcInBody(Body()); }},
        {"trimmed surface", [&] { return st_ResetRationalFlagOfTSur(m_zCube.vTSur[0]); },
         [&] { return ax_ResetSurRationalFlagInBody(Body()); }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<GeometrySnapshot> vBefore = Now();
        EXPECT_EQ(-100, c.fnElement());
        EXPECT_EQ(0, c.fnBody());
        EXPECT_TRUE(vBefore == Now());
    }
    EXPECT_EQ(1, pzEdgeCurve->ratflg);
    EXPECT_EQ(1, TwoD(pUvc)->ratflg);
    EXPECT_EQ(1, pzSurface->uratflg);
}

// Value 2 copies only the trimmed surfaces of faces whose surface is shown;
// any other value copies every trimmed surface.
TEST_F(RepresentationFlagStepTest, TrimmedSurfacesAreDuplicated)
{
    const int nTSur = Count(Body(), AX_LIST_BODY_TSUR);
    ASSERT_EQ(6, nTSur);
    for (std::size_t i = 0; i < m_zCube.vTSur.size(); ++i) {
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(m_zCube.vTSur[i], &pSurface));
        ASSERT_EQ(0, ax_SetSurfDispAttr(pSurface, 1, i < 2 ? 1 : 0));
    }
    EXPECT_EQ(0, ax_cptsurInBody(Body(), 2));
    EXPECT_EQ(nTSur + 2, Count(Body(), AX_LIST_BODY_TSUR));
    EXPECT_EQ(0, ax_cptsurInBody(Body(), 1));
    EXPECT_EQ(2 * (nTSur + 2), Count(Body(), AX_LIST_BODY_TSUR));
}

// The step row runs over the loaded bodies only when its switch is set, and
// takes the switch's value as the mode.
TEST_F(RepresentationFlagStepTest, TheStepRowFollowsItsSwitch)
{
    QrvSwitchScope zSwitches;
    for (int iSwitch : {0, 1}) {
        SCOPED_TRACE(iSwitch);
        for (AX_ELEMENT* pLoop : m_zCube.vLoop)
            ASSERT_EQ(0, ax_SetLoopType(pLoop, 0));
        ax_SetSwitch(314, iSwitch);
        EXPECT_EQ(0, st_RunHealStepByName("Exec_ResetLoopTypeAll", {AX_HEAL_TARGET_MODEL, nullptr}));
        for (AX_ELEMENT* pLoop : m_zCube.vLoop)
            EXPECT_EQ(iSwitch == 1 ? -1 : 0, LoopType(pLoop));
    }
}

// A UV curve of high order on a face marked forbid-change keeps its 2D
// geometry though its edge is not marked: the marked face is not computed
// again. The same edge's UV curve on the unmarked face loses it.
TEST_F(RepresentationFlagStepTest, HighOrderUvCurveOfAMarkedFaceIsKept)
{
    AX_ELEMENT* pUvc = UvcWith({0, 0, 0, 1, 0.25, 0, 0, 1, 0.5, 0, 0, 1, 0.75, 0, 0, 1, 1, 0, 0, 1},
                               {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, 5);
    AX_ELEMENT* pOther = nullptr;
    ASSERT_EQ(0, ax_GetUvcNextInEdge(pUvc, &pOther));
    ASSERT_NE(nullptr, pOther);
    ASSERT_NE(pUvc, pOther);
    NW_CURVE* pz = nullptr;
    const std::vector<double> vdCpnt = {0, 0, 0, 1, 0.25, 0, 0, 1, 0.5, 0, 0, 1, 0.75, 0, 0, 1, 1, 0, 0, 1};
    const std::vector<double> vdKnot = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    ASSERT_EQ(0, nwStNURB2(5, 5, vdCpnt.data(), vdKnot.data(), 2, 0, &pz));
    ASSERT_EQ(0, ax_AttachUvcGeometry(pOther, pz, 1));
    nwFreNbs(&pz);
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pFace, AX_FORBID_TYPE_PLAIN));
    const GeometrySnapshot zBefore = SnapCurve(TwoD(pUvc));
    EXPECT_EQ(-100, st_RemoveHighOrderUvc(pUvc, 4));
    EXPECT_EQ(0, ax_RemoveHighOrderUvcInBody(Body(), 4));
    ASSERT_NE(nullptr, TwoD(pUvc));
    EXPECT_EQ(zBefore, SnapCurve(TwoD(pUvc)));
    EXPECT_EQ(nullptr, TwoD(pOther));
}

// With every face and edge marked forbid-change, each step is given what it
// would change (a quadratic or a quintic 2D curve, decided loop types,
// shown surfaces to copy) and answers -100 for the element; its body form
// walks on with 0, and the UV curve, the loop types and the trimmed
// surfaces are as they were.
TEST_F(RepresentationFlagStepTest, ForbidChangeElementsAreLeftAlone)
{
    MarkAllForbidChange(m_zCube);
    for (AX_ELEMENT* pLoop : m_zCube.vLoop)
        ASSERT_EQ(0, ax_SetLoopType(pLoop, 0));
    for (AX_ELEMENT* pTSur : m_zCube.vTSur) {
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        ASSERT_EQ(0, ax_SetSurfDispAttr(pSurface, 1, 1));
    }
    AX_ELEMENT* pUvc = nullptr;
    ASSERT_EQ(0, ax_GetEdgeFirstUvc(m_zCube.vEdge[0], &pUvc));
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    AX_ELEMENT* pTSur = m_zCube.vTSur[0];
    // The UV curve needs 2D geometry for its record to say anything.
    ASSERT_NE(nullptr, TwoD(pUvc));
    auto Bezier = [this] { UvcWith({0, 0, 0, 1, 1, 0.1, 0, 1, 2, 0.4, 0, 1}, {0, 0, 0, 1, 1, 1}, 3); };
    auto Quintic = [this] {
        UvcWith({0, 0, 0, 1, 0.25, 0, 0, 1, 0.5, 0, 0, 1, 0.75, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, 5);
    };
    struct State {
        GeometrySnapshot zUvc;
        std::vector<int> viLoopType;
        int nTSur;
        bool operator==(const State& o) const
        {
            return zUvc == o.zUvc && viLoopType == o.viLoopType && nTSur == o.nTSur;
        }
    };
    auto Now = [&] {
        State z{SnapCurve(TwoD(pUvc)), {}, Count(Body(), AX_LIST_BODY_TSUR)};
        for (AX_ELEMENT* pLoop : m_zCube.vLoop)
            z.viLoopType.push_back(LoopType(pLoop));
        return z;
    };
    struct Case {
        const char* acName;
        std::function<void()> fnGive;
        std::function<int()> fnElement, fnBody;
    } const aCase[] = {
        {"loop types", [] {}, [&] { return ax_ResetLoopTypeForFace(pFace, 1); },
         [&] { return ax_ResetLoopTypeInBody(Body(), 1); }},
        {"copy", [] {}, [&] { return st_DuplicateTSurface(pTSur); }, [&] { return ax_cptsurInBody(Body(), 1); }},
        {"copy when shown", [] {}, [&] { return st_DuplicateTSurOfFaceInShow(pFace); },
         [&] { return ax_cptsurInBody(Body(), 2); }},
        {"Bezier form", Bezier, [&] { return st_CnvUvCrvIntoBezier(pUvc); },
         [&] { return ax_CnvUvCrvIntoBezierInBody(Body()); }},
        {"high order", Quintic, [&] { return st_RemoveHighOrderUvc(pUvc, 4); },
         [&] { return ax_RemoveHighOrderUvcInBody(Body(), 4); }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        c.fnGive();
        const State zBefore = Now();
        EXPECT_EQ(-100, c.fnElement());
        EXPECT_EQ(0, c.fnBody());
        EXPECT_TRUE(zBefore == Now());
    }
}

}  // namespace
