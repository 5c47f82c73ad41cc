// Replacing an edge's curve: the analytic form settled against the old
// one, the stale marks dropped, the moved-curve log, and nothing changed
// by a refused or failed replacement.
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axtest::BrepObjectOf;

// The message callback takes no user pointer, so the texts it collects need a place that both the
// callback and the tests can reach. The list outlives a single test, which is why a test clears it
// before it counts.
std::vector<std::string>& Messages()
{
    static std::vector<std::string> v;
    return v;
}

// Counts through the pointer given at registration. The counter has to live as long as the
// registration does, so the test declares it before the holder.
int CountCurveModification(AX_ELEMENT*, void* pUserData)
{
    ++*static_cast<int*>(pUserData);
    return 0;
}

// The text is copied into a string, so the list does not depend on the caller's buffer after the
// return.
int CollectMessage(int, int, const char* acText)
{
    Messages().emplace_back(acText);
    return 0;
}

// Each test works on edge 0 of a fresh cube and on that edge's curve, which SetUp marks as a line
// so that there is an old analytic form to keep or lose.
class ReplaceCurveTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        m_pEdge = m_zCube.vEdge[0]; // (0,0,0) -> (1,0,0)
        m_pCurve = axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(m_pEdge)->GetCurve());
        // Its curve is known to be a line.
        ac_SetNbcType(BrepObjectOf<mox::KxmBrepCurve>(m_pCurve)->GetGeometryPtr(), NW_TYPE_LINE);
    }
    void TearDown() override
    {
        // The replacement stores copies, so the records built here still belong to the test.
        // Freeing them cannot touch the geometry in the model.
        for (NW_CURVE* p : m_vzRecord)
            nwFreNbs(&p);
        axtest::BrepCubeFixture::TearDown();
    }
    // Gives the record held by the model, not a copy. Comparing the pointer before and after a
    // call therefore shows whether the record was exchanged.
    const NW_CURVE* Stored() const
    {
        return BrepObjectOf<mox::KxmBrepCurve>(m_pCurve)->GetCurveForVuqInternalUse();
    }
    // Points (x, y, z) with weight 1 on uniform clamped knots over [0, 1].
    NW_CURVE* Record(int iOrder, const std::vector<std::array<double, 3>>& vP, int iType)
    {
        std::vector<double> vCpnt, vKnot(iOrder, 0.0);
        for (const auto& p : vP)
            vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
        // A clamped knot vector has as many knots as points plus order. Order 3 with 3 points has
        // no inner knot and gives 0,0,0,1,1,1; order 2 with 3 points would get one inner knot at
        // 1/2.
        const int nInner = static_cast<int>(vP.size()) - iOrder;
        for (int i = 1; i <= nInner; ++i)
            vKnot.push_back(static_cast<double>(i) / (nInner + 1));
        vKnot.insert(vKnot.end(), iOrder, 1.0);
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vP.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
        // The type is set after construction so that a test decides what the record claims to be;
        // -1 leaves the form undetermined.
        pz->type = iType;
        m_vzRecord.push_back(pz);
        return pz;
    }
    std::vector<AX_ELEMENT*> Uvcs() const { return axtest::BrepListOf(m_pEdge, AX_LIST_EDGE_UVC); }

    AX_ELEMENT* m_pEdge = nullptr;
    AX_ELEMENT* m_pCurve = nullptr;
    std::vector<NW_CURVE*> m_vzRecord;
    QrvErrorLogScope m_zLog;
};

TEST_F(ReplaceCurveTest, ALineReplacedByALineStaysALine)
{
    ASSERT_EQ(0, ax_ReplaceCurveGeometry(m_pCurve, Record(2, {{0, 0, 0}, {1, 0, 0}}, NW_TYPE_LINE)));
    EXPECT_EQ(Stored()->type, NW_TYPE_LINE);
}

TEST_F(ReplaceCurveTest, AStraightGeneralCurveBecomesTheExactLine)
{
    // The three control points lie on one straight line, but the middle one is at 0.4 and not
    // halfway. The point at parameter 0.5 is x = 0.5 * 0.4 + 0.25 * 1 = 0.45, so the shape is the
    // old line and only the parametrization differs.
    ASSERT_EQ(0, ax_ReplaceCurveGeometry(m_pCurve, Record(3, {{0, 0, 0}, {0.4, 0, 0}, {1, 0, 0}}, NW_TYPE_GENERAL)));
    EXPECT_EQ(Stored()->type, NW_TYPE_LINE);
    EXPECT_EQ(Stored()->mord, 2) << "the exact NURBS of the line";
}

TEST_F(ReplaceCurveTest, ACurvedRecordIsStoredAsGeneral)
{
    // The middle control point is 0.3 off the line, which lifts the curve to y = 0.5 * 0.3 = 0.15
    // at parameter 0.5. The old line form no longer fits.
    ASSERT_EQ(0, ax_ReplaceCurveGeometry(m_pCurve, Record(3, {{0, 0, 0}, {0.5, 0.3, 0}, {1, 0, 0}}, -1)));
    EXPECT_EQ(Stored()->type, NW_TYPE_GENERAL);
    EXPECT_EQ(Stored()->mord, 3);
}

TEST_F(ReplaceCurveTest, StaleMarksGoAndTheUvGeometryIsRemoved)
{
    const std::vector<AX_ELEMENT*> vUvc = Uvcs();
    ASSERT_EQ(vUvc.size(), 2u);
    ASSERT_EQ(0, ax_SetGapUvc(vUvc[0], 1, nullptr));
    ASSERT_EQ(0, ax_SetHealStatusToUvc(vUvc[0], 4));
    ASSERT_EQ(0, ax_SetGapUv3d(m_pEdge, 2));
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_GetParentElement(vUvc[1], AX_LIST_LOOP_UVC, &pLoop));
    ASSERT_EQ(0, ax_SetLoopCheckedNoSelfInt(pLoop, 0.01, 0.001));
    // A precondition: were the flag already -1 here, the check after the replacement would prove
    // nothing.
    ASSERT_NE(BrepObjectOf<mox::KxmBrepTEdge>(vUvc[1])->GetBoundaryForVuqInternalUse(), -1);

    ASSERT_EQ(0, ax_ReplaceCurveGeometry(m_pCurve, Record(3, {{0, 0, 0}, {0.5, 0.3, 0}, {1, 0, 0}}, -1)));
    // Starting at 1 makes the test fail if a query returns 0 without writing its answer.
    int bExist = 1, iValue = 0;
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(vUvc[0], &bExist, &iValue));
    EXPECT_EQ(bExist, 0);
    ASSERT_EQ(0, ax_HealStatusIsMarkedToUvc(vUvc[0], &bExist, &iValue));
    EXPECT_EQ(bExist, 0);
    ASSERT_EQ(0, ax_GetGapUv3d(m_pEdge, &bExist, &iValue));
    EXPECT_EQ(bExist, 0);
    ASSERT_EQ(0, ax_LoopCheckedNoSelfIntIsMarked(pLoop, 0.01, 0.001, &bExist));
    EXPECT_EQ(bExist, 0);
    for (AX_ELEMENT* pUvc : vUvc) {
        auto pz = BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
        EXPECT_EQ(pz->GetBoundaryForVuqInternalUse(), -1) << "the curve moved off the side";
        // The uv geometry counts as removed when the object is gone and also when it is still
        // there but holds no curve.
        EXPECT_TRUE(pz->GetUVGeom().IsNull() || pz->GetUVGeom()->GetUVCurveForVuqInternalUse() == nullptr);
    }
}

TEST_F(ReplaceCurveTest, TheSameSplineKeepsTheBoundaryFlagsAndKeepUvKeepsTheUvGeometry)
{
    // The flags are noted first because the test compares them with their own earlier values, not
    // with fixed numbers.
    const std::vector<AX_ELEMENT*> vUvc = Uvcs();
    std::vector<int> vBoundary;
    for (AX_ELEMENT* p : vUvc)
        vBoundary.push_back(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetBoundaryForVuqInternalUse());
    ASSERT_EQ(0, ax_SetGapUvc(vUvc[0], 0, nullptr));
    // The record describes the same spline as the edge's present curve. Boundary flags survive for
    // that reason, while the uv geometry survives because of the KeepUv variant.
    ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(m_pCurve, Record(2, {{0, 0, 0}, {1, 0, 0}}, -1)));
    for (size_t i = 0; i < vUvc.size(); ++i) {
        auto pz = BrepObjectOf<mox::KxmBrepTEdge>(vUvc[i]);
        EXPECT_EQ(pz->GetBoundaryForVuqInternalUse(), vBoundary[i]);
        ASSERT_FALSE(pz->GetUVGeom().IsNull());
        EXPECT_NE(pz->GetUVGeom()->GetUVCurveForVuqInternalUse(), nullptr);
    }
    int bExist = 1;
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(vUvc[0], &bExist, nullptr));
    EXPECT_EQ(bExist, 0) << "gap marks go whether the curves are the same or not";
}

TEST_F(ReplaceCurveTest, ARefusingContinuityCheckChangesNothing)
{
    // The two faces meet at 90 degrees: a mark of 1 cannot be kept.
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_pEdge, 1));
    ASSERT_EQ(0, ax_SetGapUvc(Uvcs()[0], 1, nullptr));
    // The pointer and the gap mark together show that the refusal comes before both the store and
    // the clean-up.
    const NW_CURVE* pzBefore = Stored();
    EXPECT_EQ(-1, ax_ReplaceCurveGeometry2(m_pCurve, Record(3, {{0, 0, 0}, {0.5, 0.3, 0}, {1, 0, 0}}, -1), 1));
    EXPECT_EQ(Stored(), pzBefore);
    int bExist = 0;
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(Uvcs()[0], &bExist, nullptr));
    EXPECT_EQ(bExist, 1);
    // Without a mark the check lets it through.
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_pEdge, -1));
    EXPECT_EQ(0, ax_ReplaceCurveGeometry2(m_pCurve, Record(3, {{0, 0, 0}, {0.5, 0.3, 0}, {1, 0, 0}}, -1), 1));
}

TEST_F(ReplaceCurveTest, AFailingMoveLogIsReportedAndTheCurveStaysAsItWas)
{
    // Only the flag is switched on. The log tolerance keeps its negative value, which the log
    // refuses with code 2 before the curve is stored.
    ax_SetFlagWriteInfoCurveMove(m_pzModel, 1);
    const NW_CURVE* pzBefore = Stored();
    ASSERT_EQ(0, ax_SetGapUvc(Uvcs()[0], 1, nullptr));
    EXPECT_EQ(2, ax_ReplaceCurveGeometry(m_pCurve, Record(3, {{0, 0, 0}, {0.5, 0.3, 0}, {1, 0, 0}}, -1)))
        << "the log tolerance is -1";
    EXPECT_TRUE(m_zLog.Has(nullptr, "invalid tolerance"));
    EXPECT_EQ(Stored(), pzBefore);
    int bExist = 0;
    ASSERT_EQ(0, ax_GapIsMarkedToUvc(Uvcs()[0], &bExist, nullptr));
    EXPECT_EQ(bExist, 1) << "no mark went either";
    ax_SetFlagWriteInfoCurveMove(m_pzModel, 0);
}

TEST_F(ReplaceCurveTest, TheMoveLogNamesEveryFaceOfTheEdge)
{
    ax_SetFlagWriteInfoCurveMove(m_pzModel, 1);
    ax_SetTolWriteInfoCurveMove(m_pzModel, 0.1);
    ASSERT_EQ(0, ax_SetModelTopFuncName(m_pzModel, "HealBody"));
    const int iLevel = ax_GetDebugLevel();
    ax_SetDebugLevel(1);
    AX_MESSAGE_CALLBACK pfOld = ax_SetMessageCallback(CollectMessage);
    Messages().clear();
    // At parameter 0.5 the new curve is 0.5 * 0.6 = 0.3 away from the old line, more than the log
    // tolerance of 0.1.
    ASSERT_EQ(0, ax_ReplaceCurveGeometry(m_pCurve, Record(3, {{0, 0, 0}, {0.5, 0.6, 0}, {1, 0, 0}}, -1)));
    int nLines = 0;
    // Searching backwards from position 0 can match only at the very start, so this counts the
    // messages with exactly that prefix.
    for (const std::string& s : Messages())
        nLines += s.rfind("LogForBDF,CurveMove,HealBody,", 0) == 0 ? 1 : 0;
    EXPECT_EQ(nLines, 2) << "one line per face";
    Messages().clear();
    // The comparison is now with the curve just stored. The middle control point rises by 0.01 and
    // the curve by at most 0.005, well below 0.1.
    ASSERT_EQ(0, ax_ReplaceCurveGeometry(m_pCurve, Record(3, {{0, 0, 0}, {0.5, 0.61, 0}, {1, 0, 0}}, -1)));
    EXPECT_TRUE(Messages().empty()) << "a move below the log tolerance";
    ax_SetMessageCallback(pfOld);
    ax_SetDebugLevel(iLevel);
    ax_SetFlagWriteInfoCurveMove(m_pzModel, 0);
}

TEST_F(ReplaceCurveTest, UpdatingInheritsFlagsAndCountsTheModification)
{
    auto pz = BrepObjectOf<mox::KxmBrepCurve>(m_pCurve);
    const int iBefore = pz->GetModifyNumberForVuqInternalUse();
    NW_CURVE* pzNew = Record(3, {{0, 0, 0}, {0.5, 0.3, 0}, {1, 0, 0}}, -1);
    // Both flags are made undetermined to show that they are filled in differently: one from the
    // old record, the other from the weights, which are all 1.
    pzNew->clsflg = -1;
    pzNew->ratflg = -1;
    int nHeard = 0;
    vuq::KacElementModifyCallBack zHolder;
    zHolder.Set(AX_MODIFY_KIND_CURVE, CountCurveModification, &nHeard);
    ASSERT_EQ(0, ax_UpdateCurveGeometry(m_pCurve, pzNew));
    EXPECT_EQ(1, nHeard) << "the raised modify number runs the curve callbacks";
    EXPECT_EQ(Stored()->clsflg, 0) << "from the old record";
    EXPECT_EQ(Stored()->ratflg, 0) << "from the weights";
    // The record bulges by 0.15, yet it is stored as a line: the plain update takes over the old
    // type without comparing shapes. Settling the form against the geometry is part of the full
    // replacement only.
    EXPECT_EQ(Stored()->type, NW_TYPE_LINE) << "the old form is inherited by an undetermined one";
    EXPECT_EQ(pz->GetModifyNumberForVuqInternalUse(), iBefore + 1);
    EXPECT_DOUBLE_EQ(pz->GetLengthForVuqInternalUse(), -1.0);
}

TEST_F(ReplaceCurveTest, HandlesThatAreNoLiveCurveOfAnEdgeAreRefused)
{
    NW_CURVE* pzNew = Record(2, {{0, 0, 0}, {1, 0, 0}}, -1);
    axtest::BrepDeletedHandle zDeleted(m_zCube.vEdge[11]);
    // The edge is a live handle of the wrong kind, so the refusal depends on the kind of the
    // element and not just on null or deletion.
    for (AX_ELEMENT* p : {static_cast<AX_ELEMENT*>(nullptr), m_pEdge, zDeleted.Get()}) {
        EXPECT_EQ(1, ax_ReplaceCurveGeometry(p, pzNew));
        EXPECT_EQ(1, ax_UpdateCurveGeometry(p, pzNew));
    }
    // The update tells a null record (2) from a bad curve (1), while the full replacement answers
    // 1 to both.
    EXPECT_EQ(2, ax_UpdateCurveGeometry(m_pCurve, nullptr));
    EXPECT_EQ(1, ax_ReplaceCurveGeometry(m_pCurve, nullptr));
    // The edge function expects the edge itself; handing it the curve finds no edge to take a
    // curve from.
    EXPECT_EQ(1, ax_ReplaceEdgeGeometry(m_pCurve, pzNew));
    EXPECT_EQ(0, ax_ReplaceEdgeGeometry(m_pEdge, pzNew));
}

} // namespace
