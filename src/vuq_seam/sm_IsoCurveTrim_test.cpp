/*
 * Tests the steps around iso curve trimming one by one on hand-made infos, with no face involved:
 * recognising the ends of a curve, merging coincident infos, cutting out the inside pieces and
 * refining a curve with knots. Except for the refinement, all of it happens on a straight line of
 * length 10 over [0, 1], so parameter t lies at x = 10 t. Merge cases supply connection types and
 * expect sides; trim cases supply the sides directly, so a failure in one step does not disturb
 * the tests of the other.
 */
#include "vuq_seam/sm_CheckIntersectCurveTerminate.h"
#include "vuq_seam/sm_IntersectCurveCurveOnFace.h"
#include "vuq_seam/sm_MergeIntersectInfo.h"
#include "vuq_seam/sm_TrimIsoCurve.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_env/environment/KevTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

const double TOL[3] = {1e-6, 1e-12, 1e-4};
const double LENGTH = 10.0;

// The iso curve of the tests: the x axis from 0 to 10 over [0, 1].
struct IsoLine {
    NW_CURVE* p = nullptr;
    IsoLine()
    {
        // Two control points of equal weight over the knots 0, 0, 1, 1 give a curve of degree 1,
        // so x = 10 t holds exactly and expected values need no curve evaluation.
        const double adCpnt[] = {0, 0, 0, 1, LENGTH, 0, 0, 1};
        const double adKnot[] = {0, 0, 1, 1};
        EXPECT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &p));
    }
    ~IsoLine() { nwFreNbs(&p); }
};

// One table row, read in this order. The merge cases set only the parameter and the last two
// columns; the trim cases set the kind and the sides and leave both types unknown.
struct Info {
    double t;
    int iKind;
    int iSideBefore;
    int iSideAfter;
    int iTypeBefore;
    int iTypeAfter;
};

// The caller owns the returned list and puts it straight into a holder. Rows with equal parameters
// stay in table order, which decides which info of a coincident group is kept.
SM_INTERSECT_INFO_LIST* MakeList(int iDirection, const std::vector<Info>& aInfo)
{
    SM_INTERSECT_INFO_LIST* pzList = nullptr;
    EXPECT_EQ(0, allocIntersectInfoList(iDirection, &pzList));
    for (const Info& c : aInfo) {
        SM_INTERSECT_INFO* p = nullptr;
        EXPECT_EQ(0, sm_AllocIntersectInfo(&p));
        p->dParam = c.t;
        // The point has to agree with the parameter: the list is ordered by parameter, but the
        // merge decides by the distance between points whether two infos coincide.
        p->adPoint[0] = LENGTH * c.t;
        p->adPoint[1] = p->adPoint[2] = 0.0;
        p->iKind = c.iKind;
        p->iSideBefore = c.iSideBefore;
        p->iSideAfter = c.iSideAfter;
        p->iTypeBefore = c.iTypeBefore;
        p->iTypeAfter = c.iTypeAfter;
        EXPECT_EQ(0, sm_InsertIntersectInfo(pzList, p));
    }
    return pzList;
}

// The x range of a piece, from its ends.
std::pair<double, double> XRange(const NW_CURVE* pzPiece)
{
    double t0 = 0, t1 = 0, a[3], b[3];
    EXPECT_EQ(0, ac_GetNbcStartParam(pzPiece, &t0));
    EXPECT_EQ(0, ac_GetNbcEndParam(pzPiece, &t1));
    // A piece must come back over its own range [0, 1], not over its stretch of the parent curve:
    // the piece from 0.2 to 0.7 also has to start at 0 and end at 1.
    EXPECT_DOUBLE_EQ(0.0, t0);
    EXPECT_DOUBLE_EQ(1.0, t1);
    const ZB_TOL z = {TOL[0], TOL[1], TOL[2]};
    double d[3];
    EXPECT_EQ(0, nwGtPtVc(&z, 0, t0, pzPiece, a, d, nullptr));
    EXPECT_EQ(0, nwGtPtVc(&z, 0, t1, pzPiece, b, d, nullptr));
    return {a[0], b[0]};
}

// Also fills the kind column of the merge tables, where -1 is SM_KIND_UNSET.
const int U = -1;  // unknown side or type
const int CROSS = SM_KIND_CROSSING;
const int END = SM_KIND_ISO_END;
const int POLE = SM_KIND_ISO_END_POLE;
const int SKIP = SM_KIND_IGNORED;

class IsoCurveTrim : public kevtest::VuqModelFixture {};

} // namespace

// The cases expect the parameter to choose the end to compare with, by the half of the range it
// lies in, and the point to decide. Parameter 0.01 with x = 0.5e-6 is at the start, being within
// 1e-6 of it. Parameter 0.9 with x = 0 is at no end, since the end belonging to it lies at x = 10.
TEST(IsoCurveTerminate, PointsAtTheEndsOfTheCurve)
{
    IsoLine iso;
    struct Case {
        const char* acName;
        double t;
        double x;
        int iEnd;
    };
    const Case aCase[] = {
        {"at the start", 0.0, 0.0, SM_END_START},
        {"near the start", 0.01, 0.5e-6, SM_END_START},
        {"first half, point away from the start", 0.3, 3.0, SM_END_NONE},
        {"at the end", 1.0, LENGTH, SM_END_END},
        {"second half, point at the start", 0.9, 0.0, SM_END_NONE},
        {"first half, point at the end", 0.1, LENGTH, SM_END_NONE},
    };
    for (const Case& c : aCase) {
        const double adPoint[3] = {c.x, 0.0, 0.0};
        int iEnd = -7;
        EXPECT_EQ(0, sm_CheckIntersectCurveTerminate(TOL, c.t, adPoint, iso.p, &iEnd)) << c.acName;
        EXPECT_EQ(c.iEnd, iEnd) << c.acName;
    }
    QrvErrorLogScope log;
    int iEnd = 0;
    const double adPoint[3] = {0, 0, 0};
    EXPECT_EQ(100, sm_CheckIntersectCurveTerminate(TOL, 0.0, adPoint, nullptr, &iEnd));
}

// In the first case the types (1, unknown) and (unknown, 0) combine to (1, 0), which means inside
// before and outside after; the same pair in a v list comes out exchanged. In the touching case
// they combine to (0, 0), outside on both sides, and the info disappears.
TEST(IsoCurveMerge, CoincidentInfosMergeIntoOneWithSides)
{
    IsoLine iso;
    struct Case {
        const char* acName;
        int iDirection;
        std::vector<Info> aInfo;
        // Expected infos after the merge: parameter, side before, side after.
        std::vector<std::array<double, 3>> aExpected;
    };
    const Case aCase[] = {
        // A crossing through a boundary vertex: the edge ending there knows
        // the side before, the edge starting there the side after.
        {"crossing at a vertex, u list", SM_ISO_U,
         {{0.5, U, U, U, 1, U}, {0.5, U, U, U, U, 0}},
         {{0.5, SM_SIDE_INSIDE, SM_SIDE_OUTSIDE}}},
        {"crossing at a vertex, v list swaps the sides", SM_ISO_V,
         {{0.5, U, U, U, 1, U}, {0.5, U, U, U, U, 0}},
         {{0.5, SM_SIDE_OUTSIDE, SM_SIDE_INSIDE}}},
        // The curve touches the vertex from outside and leaves outside.
        {"touching at a vertex cancels", SM_ISO_U, {{0.5, U, U, U, 0, U}, {0.5, U, U, U, U, 0}}, {}},
        {"separate crossings stay apart", SM_ISO_U,
         {{0.2, U, U, U, 0, 1}, {0.7, U, U, U, 1, 0}},
         {{0.2, SM_SIDE_OUTSIDE, SM_SIDE_INSIDE}, {0.7, SM_SIDE_INSIDE, SM_SIDE_OUTSIDE}}},
        // Running along the boundary from a vertex: the side after is left
        // to the next point.
        {"along the boundary after a crossing", SM_ISO_U,
         {{0.3, U, U, U, 0, U}, {0.3, U, U, U, U, 3}},
         {{0.3, SM_SIDE_UNKNOWN, SM_SIDE_INSIDE}}},
    };
    for (const Case& c : aCase) {
        SmIntersectInfoListHolder list;
        *list.Out() = MakeList(c.iDirection, c.aInfo);
        ASSERT_EQ(0, sm_MergeIntersectInfo(TOL, iso.p, list.Get())) << c.acName;
        ASSERT_EQ(static_cast<int>(c.aExpected.size()), list.Get()->nCount) << c.acName;
        const SM_INTERSECT_INFO* p = list.Get()->pzFirst;
        for (const auto& e : c.aExpected) {
            EXPECT_DOUBLE_EQ(e[0], p->dParam) << c.acName;
            // The expected sides share an array of doubles with the parameter; values as small as
            // -1, 0 and 1 survive the cast unchanged.
            EXPECT_EQ(static_cast<int>(e[1]), p->iSideBefore) << c.acName;
            EXPECT_EQ(static_cast<int>(e[2]), p->iSideAfter) << c.acName;
            // The infos went in with an unset kind; the merge has to mark each survivor as a
            // crossing.
            EXPECT_EQ(SM_KIND_CROSSING, p->iKind) << c.acName;
            p = p->pzNext;
        }
    }
}

TEST(IsoCurveMerge, ConflictingOrCrowdedGroupsAreRefused)
{
    IsoLine iso;
    // Both infos claim the type before, 1 and 0, and one record cannot hold two.
    const std::vector<Info> aConflict = {{0.5, U, U, U, 1, U}, {0.5, U, U, U, 0, U}};
    // Three infos at one place are refused by their number alone, although the first two would
    // merge and the third carries no type.
    const std::vector<Info> aThree = {{0.5, U, U, U, 1, U}, {0.5, U, U, U, U, 0}, {0.5, U, U, U, U, U}};
    for (const auto& aInfo : {aConflict, aThree}) {
        QrvErrorLogScope log;
        SmIntersectInfoListHolder list;
        *list.Out() = MakeList(SM_ISO_U, aInfo);
        EXPECT_EQ(130, sm_MergeIntersectInfo(TOL, iso.p, list.Get()));
        EXPECT_TRUE(log.Has("sp_MergeCoincidentPnt", "Invalid intersection num of pair !"));
    }
}

// A stretch is expected as a piece when its first info is inside after and its second inside
// before: sides (0, 1) at 0.2 and (1, 0) at 0.7 give x from 2 to 7. An info in the middle of the
// inside still divides it, so the unknown one at 0.4 leads to two pieces. The reversed flag is
// expected only where two crossings leave nothing cut; pole ends or a single info do not raise it.
TEST_F(IsoCurveTrim, InsidePiecesAreCutBetweenTheirInfos)
{
    IsoLine iso;
    struct Case {
        const char* acName;
        std::vector<Info> aInfo;
        std::vector<std::pair<double, double>> aPiece;  // x ranges
        int bStartHit;
        int bEndHit;
        int bReversed;
    };
    const Case aCase[] = {
        {"once in, once out", {{0.2, CROSS, 0, 1, U, U}, {0.7, CROSS, 1, 0, U, U}}, {{2.0, 7.0}}, 0, 0, 0},
        {"from the start of the curve", {{0.0, END, U, 1, U, U}, {0.5, CROSS, 1, 0, U, U}}, {{0.0, 5.0}}, 1, 0, 0},
        {"to the end of the curve", {{0.4, CROSS, 0, 1, U, U}, {1.0, END, 1, U, U, U}}, {{4.0, 10.0}}, 0, 1, 0},
        {"two pieces",
         {{0.1, CROSS, 0, 1, U, U}, {0.3, CROSS, 1, 0, U, U}, {0.6, CROSS, 0, 1, U, U}, {0.8, CROSS, 1, 0, U, U}},
         {{1.0, 3.0}, {6.0, 8.0}},
         0,
         0,
         0},
        {"outside between two crossings: the face runs the other way",
         {{0.2, CROSS, 1, 0, U, U}, {0.7, CROSS, 0, 1, U, U}},
         {},
         0,
         0,
         1},
        {"an unknown side takes its neighbour's",
         {{0.2, CROSS, 0, 1, U, U}, {0.4, CROSS, U, U, U, U}, {0.6, CROSS, 1, 0, U, U}},
         {{2.0, 4.0}, {4.0, 6.0}},
         0,
         0,
         0},
        // Two crossings with nothing cut between them count as the other way round.
        {"contradicting sides cut nothing", {{0.2, CROSS, 0, 1, U, U}, {0.6, CROSS, 0, 1, U, U}}, {}, 0, 0, 1},
        {"ignored infos are stepped over",
         {{0.2, CROSS, 0, 1, U, U}, {0.5, SKIP, 0, 0, U, U}, {0.7, CROSS, 1, 0, U, U}},
         {{2.0, 7.0}},
         0,
         0,
         0},
        {"pole ends with unknown sides are outside", {{0.0, POLE, U, U, U, U}, {1.0, POLE, U, U, U, U}}, {}, 0, 0, 0},
        {"pole ends inside at both ends give the whole curve",
         {{0.0, POLE, U, 1, U, U}, {1.0, POLE, 1, U, U, U}},
         {{0.0, 10.0}},
         1,
         1,
         0},
        {"a single info cuts nothing", {{0.5, CROSS, 1, 1, U, U}}, {}, 0, 0, 0},
    };
    for (const Case& c : aCase) {
        SmIntersectInfoListHolder list;
        *list.Out() = MakeList(SM_ISO_U, c.aInfo);
        int n = -1, bStart = -1, bEnd = -1, bRev = -1;
        NW_CURVE** apzPiece = nullptr;
        ASSERT_EQ(0, sm_TrimIsoCurve(TOL, iso.p, list.Get(), &n, &apzPiece, &bStart, &bEnd, &bRev)) << c.acName;
        ASSERT_EQ(static_cast<int>(c.aPiece.size()), n) << c.acName;
        for (int i = 0; i < n; ++i) {
            const auto r = XRange(apzPiece[i]);
            EXPECT_NEAR(c.aPiece[i].first, r.first, 1e-9) << c.acName;
            EXPECT_NEAR(c.aPiece[i].second, r.second, 1e-9) << c.acName;
            int iType = -2;
            EXPECT_EQ(0, ac_GetNbcType(apzPiece[i], &iType));
            EXPECT_EQ(0, iType) << c.acName;
        }
        // The array is handed out only together with at least one piece; with none the pointer has
        // to be null.
        EXPECT_EQ(n == 0, apzPiece == nullptr) << c.acName;
        EXPECT_EQ(c.bStartHit, bStart) << c.acName;
        EXPECT_EQ(c.bEndHit, bEnd) << c.acName;
        EXPECT_EQ(c.bReversed, bRev) << c.acName;
        // Also called with n = 0 and a null array, which has to count as success.
        EXPECT_EQ(0, ac_FreeNbcArray2(n, &apzPiece));
    }
}

// The two infos are 10 * 1e-9 = 1e-8 apart, far below the tolerance of 1e-6, so there is no usable
// stretch between them. Trimming the whole list treats this as nothing to cut and succeeds, while
// the cut of the single stretch reports it as an error.
TEST_F(IsoCurveTrim, InfosAtOneEndCannotBeTrimmed)
{
    IsoLine iso;
    QrvErrorLogScope log;
    SmIntersectInfoListHolder list;
    *list.Out() = MakeList(SM_ISO_U, {{1.0 - 1e-9, CROSS, 0, 1, U, U}, {1.0, END, 1, U, U, U}});
    int n = -1;
    NW_CURVE** apzPiece = nullptr;
    // The two hit flags and the reversed flag are optional outputs; this call passes null for
    // them.
    ASSERT_EQ(0, sm_TrimIsoCurve(TOL, iso.p, list.Get(), &n, &apzPiece, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apzPiece);

    NW_CURVE* pzPiece = nullptr;
    int bS = 0, bE = 0;
    // Drops whatever the trim above logged, so that the message found next can only come from the
    // direct call.
    log.Clear();
    EXPECT_EQ(265, sp_TrimIsoCurve(TOL, iso.p, list.Get()->pzFirst, list.Get()->pzLast, &pzPiece, &bS, &bE));
    EXPECT_TRUE(log.Has("sp_TrimIsoCurve", "cannot be trimmed"));
    // The same info as both ends makes a stretch of zero length, which is refused with another
    // code than two distinct infos that lie too close.
    EXPECT_EQ(140, sp_TrimIsoCurve(TOL, iso.p, list.Get()->pzFirst, list.Get()->pzFirst, &pzPiece, &bS, &bE));
    EXPECT_TRUE(log.Has("sp_TrimIsoCurve", "Invalid trim parameter !"));
    EXPECT_EQ(nullptr, pzPiece);
}

// With every info stepped over, the walk has no point to start from. That is an error, unlike a
// list with a single crossing, which just cuts nothing. The piece count must still be set to 0.
TEST_F(IsoCurveTrim, OnlyIgnoredInfosAreAFailure)
{
    IsoLine iso;
    QrvErrorLogScope log;
    SmIntersectInfoListHolder list;
    *list.Out() = MakeList(SM_ISO_U, {{0.2, SKIP, 0, 1, U, U}, {0.7, SKIP, 1, 0, U, U}});
    int n = -1;
    NW_CURVE** apzPiece = nullptr;
    EXPECT_EQ(211, sm_TrimIsoCurve(TOL, iso.p, list.Get(), &n, &apzPiece, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_TRUE(log.Has("sm_TrimIsoCurve", "null pointer"));
}

// Four steps need three inner knots, hence 3 for the first arc. The second arc turns by the same
// 100 degrees but is only about 0.17 long instead of 3.5 and is expected to stay as it is, so the
// turning angle alone does not call for knots.
TEST(IsoCurveRefine, TurningSpansGetKnotsAndKeepTheirShape)
{
    const double d100 = 100.0 * M_PI / 180.0;
    struct Case {
        const char* acName;
        geotest::CurvePtr pzCurve;
        int nInserted;  // -1: no refined copy
    };
    Case aCase[] = {
        // 100 degrees in one span: 1 + floor(100 / 30) = 4 steps.
        {"arc of radius 2", geotest::Arc({0, 0, 0}, 2.0, 0, d100, 1), 3},
        {"short arc turning as much", geotest::Arc({0, 0, 0}, 0.1, 0, d100, 1), -1},
        {"straight line", geotest::Line({0, 0, 0}, {5, 0, 0}), -1},
    };
    for (Case& c : aCase) {
        NW_CURVE* pzRefined = nullptr;
        ASSERT_EQ(0, st_InsKnot(TOL, c.pzCurve.get(), &pzRefined)) << c.acName;
        if (c.nInserted < 0) {
            // Success with a null result: the curve needed no knots and no copy was made.
            EXPECT_EQ(nullptr, pzRefined) << c.acName;
            continue;
        }
        ASSERT_NE(nullptr, pzRefined) << c.acName;
        // Each inserted knot adds one control point, so the difference in control points counts
        // the knots.
        EXPECT_EQ(c.pzCurve->ncpnt + c.nInserted, pzRefined->ncpnt) << c.acName;
        const ZB_TOL z = {TOL[0], TOL[1], TOL[2]};
        // Inserting knots changes neither the shape nor the parametrisation, so both curves must
        // give the same point at the same t, not merely lie on one another.
        for (double t : {0.1, 0.37, 0.8}) {
            double a[3], b[3], d[3];
            ASSERT_EQ(0, nwGtPtVc(&z, 0, t, c.pzCurve.get(), a, d, nullptr));
            ASSERT_EQ(0, nwGtPtVc(&z, 0, t, pzRefined, b, d, nullptr));
            EXPECT_NEAR(0.0, std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2])), 1e-9) << c.acName;
        }
        nwFreNbs(&pzRefined);
    }
}
