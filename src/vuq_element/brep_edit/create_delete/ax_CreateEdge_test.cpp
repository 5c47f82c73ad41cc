// Edge and curve creation: records from arrays, unit scaling, flags, ids,
// counters, and nothing left behind by a failure.
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using axtest::BrepObjectOf;

const ZB_TOL kTol{1e-6, 1e-12, 1e-4};

// The creation calls take no body argument and work on the current body, so SetUp makes a new body
// for each test and the edge counts start from zero.
class CreateEdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    // Null for an edge without a curve, which is how the tests tell that no record was stored. The
    // tests only read through the pointer.
    const NW_CURVE* RecordOf(AX_ELEMENT* pEdge) const
    {
        auto pzCurve = BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve();
        return pzCurve.IsNull() ? nullptr : pzCurve->GetCurveForVuqInternalUse();
    }
    // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. The edge must
    // have a curve, since the record goes straight to the evaluator.
    std::array<double, 3> PointAt(AX_ELEMENT* pEdge, double t) const
    {
        std::array<double, 3> p{};
        EXPECT_EQ(0, nwGtPtVc(&kTol, 0, t, RecordOf(pEdge), p.data(), nullptr, nullptr));
        return p;
    }
    int nEdges() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE); }

    _AX_BODY* m_pzBody = nullptr;
    QrvErrorLogScope m_zLog;
};

// Clamped knots for two points of order 2, so 2 + 2 = 4 values. They run from 0 to 2, which lets a
// check for 1.0 tell normalised knots from copied ones.
const double kKnot[4] = {0.0, 0.0, 2.0, 2.0};

TEST_F(CreateEdgeTest, AnEdgeWithoutCurveGetsItsIdAndCounter)
{
    // Only a positive id is stored as given: 7 stays 7, while 0 and -5 both end up as 0. The null
    // knot and point arrays are what make the edge come without a curve.
    for (int iId : {0, -5, 7}) {
        SCOPED_TRACE(iId);
        AX_ELEMENT* pEdge = nullptr;
        AX_MATERIAL_COLOR zColor{};
        ASSERT_EQ(0, ax_CreateEdgeOpt(iId, 0, 0, 0, zColor, 0, 0, 0, 0, 0, 0, 0, 3, 2, 0, nullptr, nullptr, nullptr, 1,
                                      2, &pEdge));
        ASSERT_NE(pEdge, nullptr);
        EXPECT_EQ(axtest::BrepIdOf(pEdge), iId > 0 ? iId : 0);
        EXPECT_EQ(RecordOf(pEdge), nullptr);
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetModifyCountForVuqInternalUse(), 1);
    }
    // Two of the three edges carry the stored id 0, so a repeated 0 is not refused.
    EXPECT_EQ(nEdges(), 3);
}

// Widening of control points by coordinates per point and rational flag.
TEST_F(CreateEdgeTest, ControlPointsAreWidenedByTheTable)
{
    // adFirst is the first point as x, y, z and weight. With three coordinates the flag decides
    // what the third one is: (1, 2, 0.5) taken as rational gives z 0 and weight 0.5, while (1, 2,
    // 3) taken as polynomial gives z 3 and weight 1. The undecided flag -1 is widened like the
    // rational case but keeps dimension 3.
    const struct {
        const char* acName;
        int nCoord, iRational;
        double adIn[8];
        double adFirst[4];
        int iDim;
    } azCases[] = {
        {"4 coordinates", 4, 0, {1, 2, 3, 1, 4, 5, 6, 1}, {1, 2, 3, 1}, 3},
        {"3 rational", 3, 1, {1, 2, 0.5, 4, 5, 1}, {1, 2, 0, 0.5}, 2},
        {"3 polynomial", 3, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 1}, 3},
        {"3 undecided", 3, -1, {1, 2, 0.5, 4, 5, 1}, {1, 2, 0, 0.5}, 3},
        {"2 coordinates", 2, 0, {1, 2, 4, 5}, {1, 2, 0, 1}, 2},
    };
    int iId = 1;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_CreateEdge2(iId++, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, c.iRational, c.nCoord, 2, 2, kKnot, c.adIn,
                                    nullptr, &pEdge));
        const NW_CURVE* pz = RecordOf(pEdge);
        ASSERT_NE(pz, nullptr);
        EXPECT_EQ(pz->dim, c.iDim);
        double ad[4];
        nwGetXYZW(pz, 0, ad);
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(ad[k], c.adFirst[k]) << k;
        // With two points this is knot[2], which is 2.0 in kKnot and must have become 1.0.
        EXPECT_DOUBLE_EQ(pz->knot[pz->ncpnt], 1.0) << "knots normalised";
    }
}

TEST_F(CreateEdgeTest, FiveCoordinatesPerPointAreRefusedAndNothingIsMade)
{
    // Two full points of five values, so the array is long enough and the refusal can only come
    // from the coordinate count.
    const double adIn[10] = {0, 0, 0, 1, 0, 1, 1, 1, 1, 0};
    AX_ELEMENT* pEdge = nullptr;
    AX_MATERIAL_COLOR zColor{};
    EXPECT_EQ(2, ax_CreateEdgeOpt(1, 0, 0, 0, zColor, 0, 0, 0, 0, 0, 0, 0, 5, 2, 2, kKnot, adIn, nullptr, 0, 2, &pEdge));
    EXPECT_EQ(pEdge, nullptr);
    EXPECT_EQ(nEdges(), 0);
}

TEST_F(CreateEdgeTest, TheLowerCaseFamilyScalesByTheUnitAndTheMixedCaseDoesNot)
{
    // With unit 0.001 the end point (1000, 2000) is stored as (1, 2) by the lower case call and
    // stays as it is with the mixed case one. Both are evaluated at 1.0, the end of the normalised
    // range, not at 2.0.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 0.001));
    const double adIn[8] = {0, 0, 0, 1, 1000, 2000, 0, 1};
    AX_ELEMENT *pScaled = nullptr, *pPlain = nullptr;
    ASSERT_EQ(0, ax_addedg(1, 0, 0, 0, -1, 0, 0, AX_EDGE_KIND_LINE, 0, 1, 0, 4, 2, 2, kKnot, adIn, nullptr, &pScaled));
    ASSERT_EQ(0, ax_AddEdge(2, 0, 0, 0, -1, 0, 0, AX_EDGE_KIND_LINE, 0, 1, 0, 4, 2, 2, kKnot, adIn, nullptr, &pPlain));
    const auto a = PointAt(pScaled, 1.0), b = PointAt(pPlain, 1.0);
    EXPECT_NEAR(a[0], 1.0, 1e-12);
    EXPECT_NEAR(a[1], 2.0, 1e-12);
    EXPECT_NEAR(b[0], 1000.0, 1e-9);
    EXPECT_EQ(RecordOf(pScaled)->type, NW_TYPE_LINE);
}

TEST_F(CreateEdgeTest, KindsSetTypeAndDegenerateFlag)
{
    const double adIn[8] = {0, 0, 0, 1, 1, 1, 0, 1};
    // Only the degenerate kind raises the flag. Kind 9 is accepted as well and gives an ordinary
    // edge.
    const struct {
        int iKind, iType, iDegen;
    } azCases[] = {{AX_EDGE_KIND_LINE, 1, 0}, {AX_EDGE_KIND_DEGENERATE, 0, 1}, {9, 0, 0}};
    int iId = 1;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.iKind);
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_AddEdge(iId++, 0, 0, 0, -1, 0, 0, c.iKind, 0, 1, 0, 4, 2, 2, kKnot, adIn, nullptr, &pEdge));
        auto pzCurve = BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve();
        EXPECT_EQ(pzCurve->GetDegenerateForVuqInternalUse(), c.iDegen);
        // An order-2 curve of two points is always stored as a line.
        EXPECT_EQ(pzCurve->GetCurveForVuqInternalUse()->type, NW_TYPE_LINE);
    }
}

TEST_F(CreateEdgeTest, AnUnknownColourIdCreatesNothing)
{
    const double adIn[8] = {0, 0, 0, 1, 1, 1, 0, 1};
    AX_ELEMENT* pEdge = nullptr;
    // No colour 50 was set up in this model. The call must fail without leaving a half-made edge
    // in the body, hence the count after it.
    EXPECT_EQ(11, ax_AddEdge2(1, 0, 0, 0, 50, 0, 0, AX_EDGE_KIND_LINE, 0, 1, 0, 4, 2, 2, kKnot, adIn, nullptr,
                              &pEdge));
    EXPECT_EQ(pEdge, nullptr);
    EXPECT_EQ(nEdges(), 0);
}

TEST_F(CreateEdgeTest, WithoutCurrentBodyNothingIsMade)
{
    // Both ways to an edge, from arrays and from a curve element, must answer 1 and leave the
    // handle null.
    ax_ClearCurrentBodyForVuqInternalUse();
    AX_ELEMENT* pEdge = nullptr;
    AX_MATERIAL_COLOR zColor{};
    EXPECT_EQ(1, ax_CreateEdgeOpt(1, 0, 0, 0, zColor, 0, 0, 0, 0, 0, 0, 0, 3, 2, 0, nullptr, nullptr, nullptr, 0, 2,
                                  &pEdge));
    EXPECT_EQ(1, ax_creedg(1, nullptr, &pEdge));
    EXPECT_EQ(pEdge, nullptr);
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    EXPECT_EQ(nEdges(), 0);
}

TEST_F(CreateEdgeTest, ACurveTakenByAnEdgeIsRefusedForAnother)
{
    const double adIn[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, adIn, kKnot, &pz));
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_CreateCurve(0, 0, 0, -1, 0, 0, 0, pz, &pCurve));
    // knot[3] was copied from kKnot as 2.0, so reading 1.0 here shows that ax_CreateCurve changed
    // the record it was given.
    EXPECT_DOUBLE_EQ(pz->knot[3], 1.0) << "the caller's record is normalised in place";
    AX_ELEMENT *pEdge = nullptr, *pOther = nullptr;
    ASSERT_EQ(0, ax_creedg(3, pCurve, &pEdge));
    EXPECT_EQ(axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()), pCurve);
    // A curve belongs to at most one edge. The second call has to take back whatever it made
    // before the refusal, so the body still counts one edge.
    EXPECT_NE(0, ax_creedg(4, pCurve, &pOther));
    EXPECT_EQ(pOther, nullptr);
    EXPECT_EQ(nEdges(), 1) << "the refused edge is gone";
    // The record remains the caller's to free even after a curve was made from it.
    nwFreNbs(&pz);
}

} // namespace
