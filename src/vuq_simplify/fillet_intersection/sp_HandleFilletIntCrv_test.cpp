// Fillet intersection curves on a built box body: every field read back,
// faces attached once, refused creations that leave nothing, the curves of
// a fillet face, branch merging by connector or by position, refitting to
// connector points, geometry updates and deletion with the relations.
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fictest::Point;

// The helpers check each call with EXPECT, which does not stop the test, so a failed creation
// shows up as a failure and a null result rather than as an abort. They leave the attributes on
// the fixture's one body, where they stay until the test ends or deletes them.
class FilletIntCrvTest : public fictest::FilletIntCrvFixture {
protected:
    // t0 and t1 are both the line's own parameter range and the used stretch, so the new curve is
    // used over its whole length. A test that needs a shorter stretch sets it afterwards with
    // sp_UpdateFilletIntCrvGeometry.
    mox::KxmAttribute* NewSimple(AX_ELEMENT* pzFace, const Point& a, const Point& b, double t0 = 0.0,
                                 double t1 = 1.0)
    {
        const sp_fic::CurvePtr pzLine = Line(a, b, t0, t1);
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrv(0, pzFace, 0, nullptr, pzLine.get(), t0, t1, 0, &pz));
        return pz;
    }
    // A branch curve is type 1 and has no fillet face of its own, hence the null second argument;
    // its faces go in as the array at side. The vector is taken by value because the call wants a
    // pointer to non-const elements.
    mox::KxmAttribute* NewBranch(std::vector<AX_ELEMENT*> vpzFace, const Point& a, const Point& b)
    {
        const sp_fic::CurvePtr pzLine = Line(a, b);
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrv(1, nullptr, static_cast<int>(vpzFace.size()), vpzFace.data(),
                                           pzLine.get(), 0.0, 1.0, 0, &pz));
        return pz;
    }
    mox::KxmAttribute* NewCon(const Point& p)
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), p.data(), nullptr, &pz));
        return pz;
    }
    // Ties the curve's start and end to the two connectors.
    void Tie(mox::KxmAttribute* pzCrv, mox::KxmAttribute* pzStart, mox::KxmAttribute* pzEnd)
    {
        // The second argument picks the end, 1 for the start and 2 for the end. Connectors() reads
        // them back in the same order, as elements 0 and 1.
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, 1, pzStart, nullptr));
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, 2, pzEnd, nullptr));
    }
    std::array<mox::KxmAttribute*, 2> Connectors(mox::KxmAttribute* pzCrv)
    {
        // Starts as two null pointers, so a failed read compares as no connectors and not as stray
        // values.
        std::array<mox::KxmAttribute*, 2> a{};
        EXPECT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pzCrv, &a[0], &a[1]));
        return a;
    }
    std::vector<AX_ELEMENT*> FacesAtSide(mox::KxmAttribute* pzCrv)
    {
        // The count starts at -1, a value no list can have, so that a count left unwritten cannot
        // pass for an empty list.
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, &n, &apz));
        return Take(n, apz);
    }
    // The used stretch of the curve, as its two end points.
    std::array<Point, 2> UsedEnds(mox::KxmAttribute* pzCrv, double* pdStart = nullptr, double* pdEnd = nullptr)
    {
        NW_CURVE* pzRead = nullptr;
        double dStart = 0, dEnd = 0;
        EXPECT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, nullptr, &pzRead, &dStart, &dEnd, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr));
        // The read hands out a copy of the base curve, so the holder takes it over and releases it
        // at the end of the helper.
        const sp_fic::CurvePtr pz(pzRead);
        if (pdStart != nullptr)
            *pdStart = dStart;
        if (pdEnd != nullptr)
            *pdEnd = dEnd;
        double dLo = 0, dHi = 0;
        // This is the range of the whole base curve, which can be wider than the used stretch
        // between dStart and dEnd.
        EXPECT_EQ(0, gm_GetCurveParamRange(pz.get(), &dLo, &dHi));
        // The curves here are straight and uniform: the point at t by
        // linear interpolation of the ends.
        const std::array<Point, 2> a = Ends(pz.get());
        // Maps t to a share s of the length. For a line from y = 0 to y = 4 over [-1, 3], t = 0
        // gives s = 0.25 and y = 1. The range must not be empty, as its length is the divisor.
        auto at = [&](double t) {
            const double s = (t - dLo) / (dHi - dLo);
            return Point{a[0][0] + s * (a[1][0] - a[0][0]), a[0][1] + s * (a[1][1] - a[0][1]),
                         a[0][2] + s * (a[1][2] - a[0][2])};
        };
        return {at(dStart), at(dEnd)};
    }
};

TEST_F(FilletIntCrvTest, ASimpleCurveReadsBackFieldByField)
{
    AX_ELEMENT* pzFace = NewFilletFace();
    // The line runs over [0, 10] while only 2 to 7.5 is used, so a reader that mixed up the
    // curve's own range and the used one would be noticed.
    const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {0, 0, 10}, 0.0, 10.0);
    mox::KxmAttribute* pzCrv = nullptr;
    // The degenerate flag goes in as 5 and is expected back as 1: any nonzero value is kept as a
    // plain yes.
    ASSERT_EQ(0, sp_CreateFilletIntCrv(0, pzFace, 0, nullptr, pzLine.get(), 2.0, 7.5, 5, &pzCrv));
    ASSERT_NE(pzCrv, nullptr);

    int iType = -1, bDegen = -1, nAdj = -1, nSide = -1;
    NW_CURVE* pzBase = nullptr;
    double dStart = 0, dEnd = 0;
    mox::KxmAttribute** apzAdj = nullptr;
    // The relation pointers start out non-null, so the null expected for an untied curve proves
    // that the call wrote them.
    mox::KxmAttribute* pzStartRel = pzCrv;
    mox::KxmAttribute* pzEndRel = pzCrv;
    AX_ELEMENT* pzReadFace = nullptr;
    AX_ELEMENT** apzSide = nullptr;
    ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, &iType, &pzBase, &dStart, &dEnd, &bDegen, &nAdj, &apzAdj,
                                        &pzStartRel, &pzEndRel, &pzReadFace, &nSide, &apzSide));
    const sp_fic::CurvePtr pzBaseHeld(pzBase);
    EXPECT_EQ(iType, 0);
    EXPECT_NE(pzBase, pzLine.get()) << "a copy is handed out";
    // The base curve comes back in full, from z = 0 to z = 10; the used stretch is kept beside it
    // and does not cut it.
    EXPECT_EQ(Ends(pzBase), (std::array<Point, 2>{Point{0, 0, 0}, Point{0, 0, 10}}));
    EXPECT_EQ(dStart, 2.0);
    EXPECT_EQ(dEnd, 7.5);
    EXPECT_EQ(bDegen, 1);
    EXPECT_EQ(nAdj, 0);
    EXPECT_EQ(pzStartRel, nullptr);
    EXPECT_EQ(pzEndRel, nullptr);
    EXPECT_EQ(pzReadFace, pzFace);
    EXPECT_EQ(nSide, 0);
    EXPECT_EQ(apzSide, nullptr);
    Take(nAdj, apzAdj);

    // Attaching the same face again keeps one entry.
    ASSERT_EQ(0, sp_AttachFilletFace2IntCrv(pzFace, pzCrv));
    ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, &pzReadFace, nullptr, nullptr));
    EXPECT_EQ(pzReadFace, pzFace);
    // A simple curve takes no faces at side.
    QrvErrorLogScope zLog;
    // This refusal returns -1 and logs a message, unlike a refused creation, which returns 99.
    EXPECT_EQ(-1, sp_AttachFilletFace2BranchIntCrv(pzCrv, pzFace));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_AttachFilletFace2BranchIntCrv", "The intersection curve is not branch"));
}

TEST_F(FilletIntCrvTest, ABranchCurveHoldsEachFaceAtSideOnce)
{
    const std::vector<AX_ELEMENT*> vpzFace = {NewFilletFace(), NewFilletFace(), NewFilletFace()};
    mox::KxmAttribute* pzCrv = NewBranch(vpzFace, {0, 0, 0}, {1, 0, 0});
    // The comparison is of whole vectors, so the faces must also come back in the order they were
    // given.
    EXPECT_EQ(FacesAtSide(pzCrv), vpzFace);
    // Attaching the middle face again must neither add an entry nor move one, which the same full
    // comparison shows.
    ASSERT_EQ(0, sp_AttachFilletFace2BranchIntCrv(pzCrv, vpzFace[1]));
    EXPECT_EQ(FacesAtSide(pzCrv), vpzFace);
    AX_ELEMENT* pzFourth = NewFilletFace();
    ASSERT_EQ(0, sp_AttachFilletFace2BranchIntCrv(pzCrv, pzFourth));
    // Only the number is checked here, so the place of the newly attached face in the list is left
    // open.
    EXPECT_EQ(FacesAtSide(pzCrv).size(), 4u);
    // A made-up non-null address that is never followed; the call has to overwrite it with null,
    // since a branch curve has no single fillet face.
    AX_ELEMENT* pzFace = reinterpret_cast<AX_ELEMENT*>(1);
    int iType = -1;
    ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, &pzFace, nullptr, nullptr));
    EXPECT_EQ(iType, 1);
    EXPECT_EQ(pzFace, nullptr);
}

// Every refused creation is refused before the attribute exists.
TEST_F(FilletIntCrvTest, RefusedCreationsLeaveNoAttribute)
{
    AX_ELEMENT* pzFace = NewFilletFace();
    AX_ELEMENT* apzFaces[1] = {pzFace};
    const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {1, 0, 0});
    struct Case {
        const char* acName;
        int iType;
        AX_ELEMENT* pzFace;
        int nSide;
        AX_ELEMENT** apzSide;
        const NW_CURVE* pzCurve;
        const char* acRaised;
    };
    // Each case is named after what it lacks. The third lacks both the array and a positive count
    // and expects the message about the array; the fourth supplies the array so that the count
    // alone is at fault. The second shows that faces at side do not stand in for the fillet face
    // of a simple curve.
    const Case aCase[] = {
        {"no face at all", 0, nullptr, 0, nullptr, pzLine.get(), "NULL pointer"},
        {"simple curve without its face", 0, nullptr, 1, apzFaces, pzLine.get(), "pzFilletFace"},
        {"branch curve without faces at side", 1, pzFace, 0, nullptr, pzLine.get(), "apzFilletFaceAtSide != 0"},
        {"branch curve with a count of 0", 1, pzFace, 0, apzFaces, pzLine.get(), "nFilletFaceAtSide > 0"},
        {"no base curve", 0, pzFace, 0, nullptr, nullptr, "pzBaseCrv != 0"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        // The result starts as a non-null dummy, so a refusal must set it to null itself and not
        // merely leave it alone.
        mox::KxmAttribute* pzCrv = reinterpret_cast<mox::KxmAttribute*>(1);
        EXPECT_EQ(99, sp_CreateFilletIntCrv(c.iType, c.pzFace, c.nSide, c.apzSide, c.pzCurve, 0.0, 1.0, 0, &pzCrv));
        EXPECT_EQ(pzCrv, nullptr);
        EXPECT_TRUE(QrvErrorLogScope::Raised(c.acRaised));
        EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV), 0);
    }
}

TEST_F(FilletIntCrvTest, TheCurvesOfAFilletFaceComeApartByType)
{
    AX_ELEMENT* pzFace = NewFilletFace();
    AX_ELEMENT* pzOther = NewFilletFace();
    mox::KxmAttribute* pzSimple = NewSimple(pzFace, {0, 0, 0}, {1, 0, 0});
    // pzFace is the second face at side here and pzOther the first, while each also has a simple
    // curve of its own. The query must therefore select by face and by type, and must look beyond
    // the first face at side.
    mox::KxmAttribute* pzBranch = NewBranch({pzOther, pzFace}, {0, 1, 0}, {1, 1, 0});
    mox::KxmAttribute* pzElsewhere = NewSimple(pzOther, {0, 2, 0}, {1, 2, 0});
    int nSimple = -1, nBranch = -1;
    mox::KxmAttribute** apzSimple = nullptr;
    mox::KxmAttribute** apzBranch = nullptr;
    ASSERT_EQ(0, sp_GetIntCrvFromFilletFace(pzFace, &nSimple, &apzSimple, &nBranch, &apzBranch));
    EXPECT_EQ(Take(nSimple, apzSimple), std::vector<mox::KxmAttribute*>{pzSimple});
    EXPECT_EQ(Take(nBranch, apzBranch), std::vector<mox::KxmAttribute*>{pzBranch});
    // Counts alone allocate nothing.
    ASSERT_EQ(0, sp_GetIntCrvFromFilletFace(pzOther, &nSimple, nullptr, &nBranch, nullptr));
    EXPECT_EQ(nSimple, 1);
    EXPECT_EQ(nBranch, 1);
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    ASSERT_EQ(0, sp_GetAllFilletIntCrvInBody(Body(), &n, &apz));
    // The list for the whole body mixes both types and is expected in the order of creation.
    EXPECT_EQ(Take(n, apz), (std::vector<mox::KxmAttribute*>{pzSimple, pzBranch, pzElsewhere}));
}

// Merging two branch curves: the ends pair by a shared connector, else by
// the nearer points, and the kept curve's two ends never become one
// connector.
TEST_F(FilletIntCrvTest, MergingBranchCurvesPairsTheirEnds)
{
    struct Case {
        const char* acName;
        bool bReversed;    // the absorbed curve runs the other way
        bool bShare;       // the curves share one connector
    };
    const Case aCase[] = {
        {"same way, sharing the start", false, true},
        {"reversed, sharing the kept start", true, true},
        {"same way, apart", false, false},
        {"reversed, apart", true, false},
    };
    // The cases share one body and leave their curves behind, at the same positions as the next
    // case's. The checks therefore go through the pointers made in this round and not through
    // counts over the body.
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzFaceA = NewFilletFace();
        AX_ELEMENT* pzFaceB = NewFilletFace();
        // The kept curve runs from x = 0 to x = 10 and has its own connector at each end; these
        // two have to survive every merge.
        mox::KxmAttribute* pzKept = NewBranch({pzFaceA}, {0, 0, 0}, {10, 0, 0});
        mox::KxmAttribute* pzKs = NewCon({0, 0, 0});
        mox::KxmAttribute* pzKe = NewCon({10, 0, 0});
        Tie(pzKept, pzKs, pzKe);
        mox::KxmAttribute* pzGone = NewBranch({pzFaceB}, {0, 0, 0}, {10, 0, 0});
        // Without sharing, the connector lies 0.001 from the kept start and 10 from the kept end,
        // so only the distance can pair it with the start.
        mox::KxmAttribute* pzNearStart = c.bShare ? pzKs : NewCon({0.001, 0, 0});
        mox::KxmAttribute* pzNearEnd = NewCon({10.001, 0, 0});
        // Only the ties are swapped for the reversed cases; the line below both curves still runs
        // from x = 0 to x = 10. The pairing must thus follow the connectors and not assume start
        // to start.
        if (c.bReversed)
            Tie(pzGone, pzNearEnd, pzNearStart);
        else
            Tie(pzGone, pzNearStart, pzNearEnd);
        // Something else meets at the absorbed curve's far end.
        mox::KxmAttribute* pzThird = NewBranch({pzFaceB}, {10, 0, 0}, {10, 5, 0});
        Tie(pzThird, pzNearEnd, NewCon({10, 5, 0}));

        // The pointer goes in by address because the merge deletes the curve and sets it to null;
        // pzGone itself must not be used afterwards.
        mox::KxmAttribute* pzAbsorbed = pzGone;
        ASSERT_EQ(0, sp_MergeFilletIntCrvs(pzKept, &pzAbsorbed));
        EXPECT_EQ(pzAbsorbed, nullptr);
        EXPECT_EQ(Connectors(pzKept), (std::array<mox::KxmAttribute*, 2>{pzKs, pzKe}));
        EXPECT_EQ(Connectors(pzThird)[0], pzKe) << "the far end joined the kept end";
        // The kept curve takes over the faces of the absorbed one, after its own.
        EXPECT_EQ(FacesAtSide(pzKept), (std::vector<AX_ELEMENT*>{pzFaceA, pzFaceB}));
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        ASSERT_EQ(0, sp_GetFilletIntCrvsFromConnector(pzKe, &n, &apz));
        EXPECT_EQ(Take(n, apz), (std::vector<mox::KxmAttribute*>{pzKept, pzThird}));
        // In the sharing cases the absorbed curve was tied to pzKs as well, so a count of 1 shows
        // that its relation went with it.
        ASSERT_EQ(0, sp_GetFilletIntCrvsFromConnector(pzKs, &n, nullptr));
        EXPECT_EQ(n, 1);
    }
}

TEST_F(FilletIntCrvTest, MergingRefusesCurvesThatAreNotBranches)
{
    AX_ELEMENT* pzFace = NewFilletFace();
    mox::KxmAttribute* pzBranch = NewBranch({pzFace}, {0, 0, 0}, {1, 0, 0});
    mox::KxmAttribute* pzSimple = NewSimple(pzFace, {0, 0, 0}, {1, 0, 0});
    QrvErrorLogScope zLog;
    // A second pointer is passed, so the test can see that a refused merge leaves the caller's
    // pointer alone. The count of 2 below then shows that neither curve was deleted.
    mox::KxmAttribute* pz = pzSimple;
    EXPECT_EQ(-1, sp_MergeFilletIntCrvs(pzBranch, &pz));
    EXPECT_EQ(pz, pzSimple);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV), 2);
}

TEST_F(FilletIntCrvTest, RefittingMovesTheAskedEndsOntoTheirConnectors)
{
    struct Case {
        const char* acName;
        // Element 0 asks for the start to be moved and element 1 for the end; an end not asked for
        // stays on the line even though it has a connector.
        int abFit[2];
        Point start, end;
    };
    const Case aCase[] = {
        {"start only", {1, 0}, {2, 1, 0}, {8, 0, 0}},
        {"end only", {0, 1}, {2, 0, 0}, {8, 0, 1}},
        {"both", {1, 1}, {2, 1, 0}, {8, 0, 1}},
        {"neither: the used stretch alone", {0, 0}, {2, 0, 0}, {8, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Uses [2, 8] of a line over [0, 10]; the connectors lie off it.
        mox::KxmAttribute* pzCrv = NewSimple(NewFilletFace(), {0, 0, 0}, {10, 0, 0}, 0.0, 10.0);
        const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {10, 0, 0}, 0.0, 10.0);
        ASSERT_EQ(0, sp_UpdateFilletIntCrvGeometry(pzCrv, pzLine.get(), 0, 2.0, 8.0));
        // The start connector is off the line by 1 in y and the end connector by 1 in z, so a
        // moved end also tells which connector it went to.
        Tie(pzCrv, NewCon({2, 1, 0}), NewCon({8, 0, 1}));
        ASSERT_EQ(0, sp_FitFilletIntCrvBaseGeometry2Connectors(pzCrv, c.abFit));
        NW_CURVE* pzRead = nullptr;
        double dStart = 0, dEnd = 0;
        ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, nullptr, &pzRead, &dStart, &dEnd, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr));
        const sp_fic::CurvePtr pzFitted(pzRead);
        double dLo = 0, dHi = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pzFitted.get(), &dLo, &dHi));
        // Fitting cuts the base curve to the used stretch whatever the flags say, so its own range
        // and the stored one must agree exactly. With neither end asked for, the line from 0 to 10
        // is left running from x = 2 to x = 8.
        EXPECT_EQ(dStart, dLo);
        EXPECT_EQ(dEnd, dHi);
        const std::array<Point, 2> a = Ends(pzFitted.get());
        // The points are computed, so they are compared with a small tolerance, unlike the
        // parameters above.
        EXPECT_LT(Distance(a[0], c.start), 1e-9);
        EXPECT_LT(Distance(a[1], c.end), 1e-9);
    }
}

TEST_F(FilletIntCrvTest, RefittingWithoutAConnectorChangesNothing)
{
    mox::KxmAttribute* pzCrv = NewSimple(NewFilletFace(), {0, 0, 0}, {10, 0, 0}, 0.0, 10.0);
    const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {10, 0, 0}, 0.0, 10.0);
    ASSERT_EQ(0, sp_UpdateFilletIntCrvGeometry(pzCrv, pzLine.get(), 0, 2.0, 8.0));
    QrvErrorLogScope zLog;
    const int abFit[2] = {1, 1};
    // The curve has no connectors tied to it, so a request to fit both ends fails with 12, while
    // missing flags give 99. After both, the stretch from 2 to 8 must still be in place, which
    // shows that nothing was cut before the failure.
    EXPECT_EQ(12, sp_FitFilletIntCrvBaseGeometry2Connectors(pzCrv, abFit));
    EXPECT_EQ(99, sp_FitFilletIntCrvBaseGeometry2Connectors(pzCrv, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("abFit"));
    double dStart = 0, dEnd = 0;
    EXPECT_EQ(UsedEnds(pzCrv, &dStart, &dEnd), (std::array<Point, 2>{Point{2, 0, 0}, Point{8, 0, 0}}));
    EXPECT_EQ(dStart, 2.0);
    EXPECT_EQ(dEnd, 8.0);
}

TEST_F(FilletIntCrvTest, UpdatingTakesTheGivenRangeOrTheCurvesOwn)
{
    mox::KxmAttribute* pzCrv = NewSimple(NewFilletFace(), {0, 0, 0}, {1, 0, 0});
    const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {0, 4, 0}, -1.0, 3.0);
    // With the flag set, the given 7 and 9 are ignored and the curve's own range of -1 to 3 is
    // taken.
    ASSERT_EQ(0, sp_UpdateFilletIntCrvGeometry(pzCrv, pzLine.get(), 1, 7.0, 9.0));
    double dStart = 0, dEnd = 0;
    EXPECT_EQ(UsedEnds(pzCrv, &dStart, &dEnd), (std::array<Point, 2>{Point{0, 0, 0}, Point{0, 4, 0}}));
    EXPECT_EQ(dStart, -1.0);
    EXPECT_EQ(dEnd, 3.0);
    // With the flag at 0 the given range counts: parameters 0 and 1 lie at 1/4 and 2/4 of the
    // range, hence y = 1 and y = 2. These fractions are exact in binary, so the points can be
    // compared for equality.
    ASSERT_EQ(0, sp_UpdateFilletIntCrvGeometry(pzCrv, pzLine.get(), 0, 0.0, 1.0));
    EXPECT_EQ(UsedEnds(pzCrv, &dStart, &dEnd), (std::array<Point, 2>{Point{0, 1, 0}, Point{0, 2, 0}}));
    EXPECT_EQ(dStart, 0.0);
    EXPECT_EQ(dEnd, 1.0);
}

TEST_F(FilletIntCrvTest, DeletingACurveTakesItsRelationsButNotItsConnectors)
{
    mox::KxmAttribute* pzCrv = NewSimple(NewFilletFace(), {0, 0, 0}, {1, 0, 0});
    mox::KxmAttribute* pzStart = NewCon({0, 0, 0});
    mox::KxmAttribute* pzEnd = NewCon({1, 0, 0});
    Tie(pzCrv, pzStart, pzEnd);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL), 2);
    const sp_fic::SurfacePtr pzPlane = Plane(0.0);
    AX_ELEMENT* apzUvc[2] = {m_zBox.vUvc[0], m_zBox.vUvc[1]};
    mox::KxmAttribute* pzAdj = nullptr;
    // Links an adjacent surface to the curve, so the deletion also has to undo a link held by an
    // attribute that stays.
    ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzCrv, AX_SP_FILLET_ADJACENT_SURFACE_FACE, pzPlane.get(),
                                                m_zBox.vFace[0], apzUvc, 1, &pzAdj));
    // Taken after all attributes exist and right before the deletion, so the difference is due to
    // the deletion alone. It must be 3: the curve and its two connector relations.
    const size_t nListed = axtest::BrepListOf(Body(), AX_LIST_BODY_ATTRIBUTE).size();
    int32_t iId = -1;
    AX_ELEMENT* pzLegacy = sp_fic::LegacyHandleOf(pzCrv);
    // The id has to be read while the curve still exists, as it is the key for the lookup after
    // the deletion.
    ASSERT_EQ(0, ax_getidx(pzLegacy, &iId));
    ASSERT_EQ(0, sp_DeleteFilletIntCrv(&pzCrv));
    // Gone from the body's list and id table too, with its two relations.
    EXPECT_EQ(axtest::BrepListOf(Body(), AX_LIST_BODY_ATTRIBUTE).size(), nListed - 3);
    AX_ELEMENT* pzFound = nullptr;
    // The return code is not checked, because not finding the id is the expected outcome; the
    // pointer decides.
    ax_CheckIndexTable(Body(), AX_TYPE_ATTRIBUTE, iId, &pzFound);
    EXPECT_EQ(pzFound, nullptr);
    EXPECT_EQ(pzCrv, nullptr);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV), 0);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL), 0);
    EXPECT_EQ(Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR), 2);
    // The adjacent surface stays, without the curve.
    EXPECT_EQ(Count(SP_ATTR_FILLET_ADJACENT_SURFACE), 1);
    int nOnAdj = -1;
    ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, &nOnAdj, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(nOnAdj, 0);
    // The connectors outlive the curve but must no longer list it, or they would lead to a deleted
    // attribute.
    for (mox::KxmAttribute* pzCon : {pzStart, pzEnd}) {
        int n = -1;
        ASSERT_EQ(0, sp_GetFilletIntCrvsFromConnector(pzCon, &n, nullptr));
        EXPECT_EQ(n, 0);
    }
    // The model's ids go on after the deletion.
    EXPECT_NE(NewSimple(NewFilletFace(), {0, 0, 0}, {1, 0, 0}), nullptr);
}

} // namespace
