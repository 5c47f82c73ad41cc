// The tessellation points of the uses of a square's loop, set by hand: the
// joins made when the loop saves them, the walk round the loop, insertion
// and removal, and the lookups.
#include "tessellator/meshing/QvUseTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

using namespace QvTess;

// Fixture for the tests on the four uses of one square loop. SetUp builds and binds the face, Temp
// puts hand-made temporary points on a use, and saving the loop turns them into joined tess
// points. WalkUv and ExpectJoined then read the result back, the first as uv pairs, the second
// link by link.
class QvUvEdgePoints : public qvtest::QvUseFixture {
protected:
    // The square [0, 2] x [0, 1] at z = 0.5 over the uv square; the uses run
    // (0,0)-(1,0), (1,0)-(1,1), (1,1)-(0,1), (0,1)-(0,0).
    void SetUp() override
    {
        QvUseFixture::SetUp();
        const uvtest::P3 a = {0, 0, 0.5}, b = {2, 0, 0.5}, c = {2, 1, 0.5}, d = {0, 1, 0.5};
        NewFace(rectest::MakePatch(rectest::PatchKind::Plane), {a, b, c, d},
                {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {2, 3, uvtest::Line(c, d)},
                 {3, 0, uvtest::Line(d, a)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        WithUv(m_pFace);
        Bind(m_pFace);
        m_vUse = Uses(*m_vpLoop[0]);
        // The tests index m_vUse from 0 to 3 without a check. A fatal failure in SetUp makes gtest
        // skip the test body, so a wrong count stops here.
        ASSERT_EQ(4u, m_vUse.size());
    }

    // Temp points of use i at the uv fractions along it (0 and 1 its ends,
    // which take the vertex indices; the others new body points).
    void Temp(size_t i, const std::vector<double>& vdAt)
    {
        CQvUvEdge& z = *m_vUse[i];
        double adS[2], adE[2];
        int32_t aiNdx[2];
        z.GetUvEndPoints(adS, adE, aiNdx);
        for (double t : vdAt) {
            const double adUv[2] = {adS[0] + t * (adE[0] - adS[0]), adS[1] + t * (adE[1] - adS[1])};
            // The comparisons are exact, so ends must be passed as 0 and 1 themselves. Other
            // fractions get a new body point from the plane's map (u, v) to (2u, v, 0.5): t = 0.5
            // on use 0 gives uv (0.5, 0) and the point (1, 0, 0.5).
            int32_t i3d = t == 0.0 ? aiNdx[0] : t == 1.0 ? aiNdx[1] : m_pBody->AddPoint({2 * adUv[0], adUv[1], 0.5});
            z.AddTempTessPoint(adUv, i3d);
        }
    }
    // The usual loop: a midpoint on the first and third use.
    void SaveSquare()
    {
        // Ten temporary points in all, 3 + 2 + 3 + 2. Each of the four corners is given twice, as
        // the end of one use and the start of the next, so the saved loop counts 10 - 4 = 6.
        Temp(0, {0, 0.5, 1});
        Temp(1, {0, 1});
        Temp(2, {0, 0.5, 1});
        Temp(3, {0, 1});
        Save(*m_vpLoop[0]);
    }
    std::array<double, 2> UvOf(int32_t iFaceUv) const
    {
        return {m_pQvFace->m_uvPoints.at(iFaceUv)[0], m_pQvFace->m_uvPoints.at(iFaceUv)[1]};
    }
    std::vector<std::array<double, 2>> WalkUv(bool bForward = true)
    {
        std::vector<std::array<double, 2>> v;
        for (int32_t i : Walk(*m_vpLoop[0], bForward))
            v.push_back(UvOf(i));
        return v;
    }
    // Every use ends on the first point of the next use with points.
    void ExpectJoined()
    {
        // Also checks that a point names the use that holds it and that its stored position leads
        // back to itself. A failed ASSERT leaves only this helper; the calling test goes on.
        for (CQvUvEdge* p : m_vUse) {
            if (p->m_tessPoints.empty())
                continue;
            // Single points must count here: after a removal a use may keep just one point, which
            // is then both its first and its last.
            CQvUvEdge* pNext = CQvUvEdge::GetNextTessellatedUvImpl(p, true, true, false);
            ASSERT_NE(nullptr, pNext);
            EXPECT_EQ(p->m_tessPoints.back().iFaceUv, pNext->m_tessPoints.front().iFaceUv);
            for (const TessPoint& z : p->m_tessPoints) {
                EXPECT_EQ(p, z.pOwner);
                EXPECT_EQ(&z, &*z.itSelf);
            }
        }
    }

    std::vector<CQvUvEdge*> m_vUse;
};

using PointsUv = std::array<double, 2>;

TEST_F(QvUvEdgePoints, SavedUsesJoinAndTheWalkGoesRoundBothWays)
{
    SaveSquare();
    ExpectJoined();
    EXPECT_EQ(6, m_vpLoop[0]->GetLoopTessPointNum());
    const std::vector<PointsUv> vExpected = {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0, 1}};
    EXPECT_EQ(vExpected, WalkUv());
    std::vector<PointsUv> vBack = WalkUv(false);
    ASSERT_EQ(6u, vBack.size());
    // The backward walk starts at the same point, (0, 0), and then runs (0, 1), (0.5, 1) and so
    // on. Reversing what follows the first point gives the forward order.
    std::reverse(vBack.begin() + 1, vBack.end());
    EXPECT_EQ(vExpected, vBack);
    for (CQvUvEdge* p : m_vUse)
        EXPECT_TRUE(p->m_tempPoints.empty());
}

TEST_F(QvUvEdgePoints, AGapKeepsTheUsesOwnEndAndGainsTheNextStart)
{
    Temp(0, {0, 0.5, 1});
    Temp(1, {0, 1});
    Temp(2, {0, 0.5, 1});
    Temp(3, {0, 1});
    // The flag has to be set before the save, because the save makes the joints and decides there
    // whether the use keeps its own end.
    m_vUse[1]->m_bGap = 1;
    Save(*m_vpLoop[0]);
    ExpectJoined();
    // Use 1 now holds its start (1, 0), its own end (1, 1) and the start of use 2, also at (1, 1).
    ASSERT_EQ(3u, m_vUse[1]->m_tessPoints.size());
    // Its own end and the next use's start are two face points at one place.
    const PointsUv zOwnEnd = UvOf(std::next(m_vUse[1]->m_tessPoints.begin())->iFaceUv);
    const PointsUv zNextStart = UvOf(m_vUse[1]->m_tessPoints.back().iFaceUv);
    EXPECT_EQ(zOwnEnd, zNextStart);
    EXPECT_NE(std::next(m_vUse[1]->m_tessPoints.begin())->iFaceUv, m_vUse[1]->m_tessPoints.back().iFaceUv);
    EXPECT_EQ(3u, m_vUse[0]->m_tessPoints.size());  // no gap: its end is the next start
    // One more than the usual 6, since the corner (1, 1) is held as two face points.
    EXPECT_EQ(7, m_vpLoop[0]->GetLoopTessPointNum());
}

TEST_F(QvUvEdgePoints, TheNextTessellatedUseDependsOnWhatCounts)
{
    // One row of the search table: the points laid on each use, the search options and the use
    // that should be found.
    struct Case {
        const char* acName;
        std::vector<std::vector<double>> vvAt;  // temp points per use
        size_t iStart;
        bool bForward, bSingle;
        int iExpected;  // index of the use, -1 none
    };
    // In the third row use 1 has one point and use 2 none, so the search from use 0 lands on use
    // 3. In the fifth no other use has two points, and the full turn ends on the start itself. In
    // the last the start has only one point too, so nothing is found.
    const Case aCase[] = {
        {"next forward", {{0, 1}, {0, 1}, {0, 1}, {0, 1}}, 0, true, false, 1},
        {"next backward", {{0, 1}, {0, 1}, {0, 1}, {0, 1}}, 0, false, false, 3},
        {"single points passed over", {{0, 1}, {0}, {}, {0, 1}}, 0, true, false, 3},
        {"single points allowed", {{0, 1}, {0}, {}, {0, 1}}, 0, true, true, 1},
        {"only the start after a full turn", {{0, 1}, {0}, {}, {0}}, 0, true, false, 0},
        {"nothing at all", {{0}, {}, {0}, {}}, 0, true, false, -1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        for (size_t i = 0; i < 4; ++i) {
            // The uses are shared by the rows, so points left from the row before must go first.
            m_vUse[i]->CleanUp();
            Temp(i, c.vvAt[i]);
        }
        // The last argument selects the temporary points; with false the search looks at the saved
        // ones.
        CQvUvEdge* p = CQvUvEdge::GetNextTessellatedUvImpl(m_vUse[c.iStart], c.bForward, c.bSingle, true);
        EXPECT_EQ(c.iExpected < 0 ? nullptr : m_vUse[static_cast<size_t>(c.iExpected)], p);
        // Tess points are not temp points.
        EXPECT_EQ(nullptr, CQvUvEdge::GetNextTessellatedUvImpl(m_vUse[c.iStart], c.bForward, true, false));
    }
}

TEST_F(QvUvEdgePoints, InsertedPointsGoBeforeTheirPlaceAndNeverTwice)
{
    SaveSquare();
    CQvUvEdge& z0 = *m_vUse[0];
    CQvUvEdge& z1 = *m_vUse[1];
    TessPoint* pEnd0 = &z0.m_tessPoints.back();  // (1, 0), also z1's first
    // This pointer is used again after two insertions, so a point must keep its address while
    // others are put in beside it.
    TessPoint* pMid0 = &*std::next(z0.m_tessPoints.begin());
    // The point itself and its predecessor are already there.
    EXPECT_EQ(nullptr, z0.InsertTessPoint(pEnd0, pEnd0->iFaceUv, false));
    // Null means nothing was inserted. The overload with an index takes an existing face point;
    // the one with a uv pair, used below, makes a new one.
    EXPECT_EQ(nullptr, z0.InsertTessPoint(pEnd0, pMid0->iFaceUv, false));
    EXPECT_EQ(6, m_vpLoop[0]->GetLoopTessPointNum());

    const double adA[2] = {0.75, 0};
    TessPoint* pA = z0.InsertTessPoint(pEnd0, adA, false);
    ASSERT_NE(nullptr, pA);
    EXPECT_EQ(&z0, pA->pOwner);
    EvPoint3 zA{};
    const int32_t iA = m_pQvFace->GetXyzPnt(pA->iFaceUv, zA);
    // The plane maps u = 0.75 to x = 2 * 0.75 = 1.5.
    EXPECT_NEAR(1.5, zA.x, 1e-12);
    EXPECT_EQ(3, m_pBody->GetPntType(iA));  // a boundary point inserted by a use

    // Before the first point of a use: at the end of the previous one.
    const double adB[2] = {0.875, 0};
    // The first point of z1 is the joint (1, 0), which z0 also ends on. A point before it
    // therefore belongs to z0, ahead of that shared end, and z1 still starts at the corner.
    TessPoint* pB = z1.InsertTessPoint(&z1.m_tessPoints.front(), adB, false);
    ASSERT_NE(nullptr, pB);
    EXPECT_EQ(&z0, pB->pOwner);
    const std::vector<PointsUv> vExpected = {{0, 0}, {0.5, 0}, {0.75, 0}, {0.875, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0, 1}};
    EXPECT_EQ(vExpected, WalkUv());
    ExpectJoined();

    // With the snap flag only a point of type 2 goes in; a straight edge on
    // a plane does not register it for snapping.
    auto NewFacePoint = [&](double u, int32_t& i3d) {
        const QvUvPair zUv{u, 0};
        int32_t i = -1;
        m_pQvFace->AddUvPnt(1, &zUv, nullptr, &i);
        EvPoint3 z{};
        i3d = m_pQvFace->GetXyzPnt(i, z);
        // Returns the face index, which InsertTessPoint takes, and hands out the body index
        // through i3d, which the type calls need.
        return i;
    };
    int32_t i3d = -1;
    const int32_t iTyped = NewFacePoint(0.25, i3d);
    // Changes the type of this point, so the insertion with the snap flag refuses it. The point at
    // u = 0.3 is left as it was made and goes in.
    m_pBody->UpdateBndPntMap(i3d, 1);
    EXPECT_EQ(nullptr, z0.InsertTessPoint(pMid0, iTyped, true));
    const int32_t iPlain = NewFacePoint(0.3, i3d);
    EXPECT_NE(nullptr, z0.InsertTessPoint(pMid0, iPlain, true));
    // AddToSnap returns early for an edge of order 2 on a plane, so SnapInsertedPnts would have
    // nothing to move here.
    EXPECT_EQ(0, z0.m_nSnap);
    // i3d was overwritten by the second call of the lambda, so this is the point at u = 0.3; its
    // insertion made it a boundary point of type 3.
    EXPECT_EQ(3, m_pBody->GetPntType(i3d));
    // The 6 points of the square plus those at u = 0.75, 0.875 and 0.3; the refused ones add
    // nothing.
    EXPECT_EQ(9, m_vpLoop[0]->GetLoopTessPointNum());
    EXPECT_THROW(z0.InsertTessPoint(nullptr, adA, false), _eTessError);
}

TEST_F(QvUvEdgePoints, RemovingAUsesLastPointMovesTheJoint)
{
    SaveSquare();
    CQvUvEdge& z0 = *m_vUse[0];
    // (1, 0) is z0's last and z1's first point: z1 loses it, and z0 then
    // ends where z1 now starts.
    TessPointPos it = z0.RemoveTessPoint(&z0.m_tessPoints.back(), true);
    // The returned position is the new last point of z0, now at (1, 1).
    EXPECT_EQ(std::prev(z0.m_tessPoints.end()), it);
    const std::vector<PointsUv> vExpected = {{0, 0}, {0.5, 0}, {1, 1}, {0.5, 1}, {0, 1}};
    EXPECT_EQ(vExpected, WalkUv());
    ExpectJoined();
    // Only (1, 1) is left in z1. It serves as the end z0 joins to and as the joint with use 2.
    EXPECT_EQ(1u, m_vUse[1]->m_tessPoints.size());

    // An inner point just goes.
    TessPointPos itAfter = z0.RemoveTessPoint(&*std::next(z0.m_tessPoints.begin()), false);
    // The position returned is the one after the removed point, here the last of the two that
    // remain.
    EXPECT_EQ(std::prev(z0.m_tessPoints.end()), itAfter);
    EXPECT_EQ(4u, WalkUv().size());
    ExpectJoined();

    // A point of another use, or none, is refused.
    EXPECT_THROW(z0.RemoveTessPoint(&m_vUse[2]->m_tessPoints.front(), false), _eTessError);
    EXPECT_THROW(z0.RemoveTessPoint(nullptr, false), _eTessError);
    // The refused calls must leave the loop as it was.
    EXPECT_EQ(4u, WalkUv().size());
}

TEST_F(QvUvEdgePoints, RemovingAFirstPointJoinsThePreviousUseToTheNewFirst)
{
    SaveSquare();
    CQvUvEdge& z2 = *m_vUse[2];  // (1,1) (0.5,1) (0,1)
    // Use 2 now starts at (0.5, 1), and the end of use 1 has to follow it there; otherwise the
    // walk would still pass (1, 1).
    z2.RemoveTessPoint(&z2.m_tessPoints.front(), false);
    EXPECT_EQ((std::vector<PointsUv>{{0, 0}, {0.5, 0}, {1, 0}, {0.5, 1}, {0, 1}}), WalkUv());
    ExpectJoined();
}

TEST_F(QvUvEdgePoints, PointsAreFoundByTheirMergedBodyPointAndListedInThreeForms)
{
    SaveSquare();
    CQvUvEdge& z0 = *m_vUse[0];
    TessPoint& zMid = *std::next(z0.m_tessPoints.begin());
    const int32_t iMid3d = m_pQvFace->m_uvXyzIndex.at(zMid.iFaceUv);
    const int32_t iOther = m_pBody->AddPoint({1, 0, 0.5});
    // The second argument becomes the root. Both indices must find the same tess point afterwards,
    // so the lookup has to compare roots and not the stored indices.
    m_pBody->Merge3dPoints(iMid3d, iOther);
    EXPECT_EQ(&zMid, z0.FindPointBy3DNdx(iOther));
    EXPECT_EQ(&zMid, z0.FindPointBy3DNdx(iMid3d));
    EXPECT_EQ(nullptr, z0.FindPointBy3DNdx(-1));
    // An index far beyond the body's points gives null, like a negative one, and does not throw.
    EXPECT_EQ(nullptr, z0.FindPointBy3DNdx(1 << 20));
    EXPECT_EQ(nullptr, m_vUse[2]->FindPointBy3DNdx(iOther));

    int32_t n = 0;
    // A null target asks for the count alone. The cast chooses the overload, since a bare nullptr
    // would fit the one for double** as well.
    z0.GetTessPoints(n, static_cast<TessPointRef**>(nullptr));
    EXPECT_EQ(3, n);
    TessPointRef* pzRefs = nullptr;
    z0.GetTessPoints(n, &pzRefs);
    // The array comes from new[] and belongs to the caller, so it is wrapped at once, before an
    // ASSERT can leave the test.
    std::unique_ptr<TessPointRef[]> pRefs(pzRefs);
    ASSERT_EQ(3, n);
    EXPECT_EQ(m_pQvFace.get(), pRefs[1].pFace);
    EXPECT_EQ(zMid.iFaceUv, pRefs[1].iFaceUv);
    EXPECT_EQ(iOther, pRefs[1].i3d);  // the root

    int32_t* piNdx = nullptr;
    EvPoint3* pzPnt = nullptr;
    z0.GetTessPoints(n, &piNdx, &pzPnt);
    std::unique_ptr<int32_t[]> pNdx(piNdx);
    std::unique_ptr<EvPoint3[]> pPnt(pzPnt);
    ASSERT_EQ(3, n);
    EXPECT_EQ(iOther, pNdx[1]);
    EXPECT_DOUBLE_EQ(1.0, pPnt[1].x);  // the root's coordinates
    EXPECT_DOUBLE_EQ(2.0, pPnt[2].x);

    double* pdUv = nullptr;
    z0.GetTessPoints(n, &pdUv);
    std::unique_ptr<double[]> pUv(pdUv);
    // Three points as a flat run of u, v pairs, six numbers in all.
    EXPECT_EQ((std::vector<double>{0, 0, 0.5, 0, 1, 0}), std::vector<double>(pUv.get(), pUv.get() + 6));
}

TEST_F(QvUvEdgePoints, TheOpenPlaceholderIsNoFacePoint)
{
    Temp(0, {0, 0.5, 1});
    // Saves this use alone, without its neighbours. The end is then a placeholder for the start of
    // the next use, with index -1 and no owner.
    m_vUse[0]->SaveTempTessResultForInternalUse();
    ASSERT_EQ(3u, m_vUse[0]->m_tessPoints.size());
    EXPECT_EQ(-1, m_vUse[0]->m_tessPoints.back().iFaceUv);
    EXPECT_EQ(nullptr, m_vUse[0]->m_tessPoints.back().pOwner);
    int32_t n = 0;
    TessPointRef* pzRefs = nullptr;
    // A try block instead of EXPECT_THROW, because the value of the error is checked and not just
    // its type.
    try {
        m_vUse[0]->GetTessPoints(n, &pzRefs);
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_UV_INDEX, e);
    }
    // After the failure the caller holds no array and has nothing to free.
    EXPECT_EQ(nullptr, pzRefs);
    EXPECT_THROW(CQvUvEdge::GetNextTessPoint(&m_vUse[0]->m_tessPoints.back()), _eTessError);
    EXPECT_THROW(CQvUvEdge::GetPrevTessPoint(nullptr), _eTessError);
    m_vUse[0]->CleanUp();
    EXPECT_TRUE(m_vUse[0]->m_tessPoints.empty());
}

TEST_F(QvUvEdgePoints, CleanUpEmptiesTheUsesAndKeepsThemInTheirLoop)
{
    SaveSquare();
    // Set by hand, since straight edges on a plane register nothing. A count that outlived CleanUp
    // would make SnapInsertedPnts read entries that no longer apply.
    m_vUse[0]->m_nSnap = 1;
    for (CQvUvEdge* p : m_vUse)
        p->CleanUp();
    EXPECT_EQ(Uses(*m_vpLoop[0]), m_vUse);
    for (CQvUvEdge* p : m_vUse) {
        EXPECT_TRUE(p->m_tessPoints.empty());
        EXPECT_TRUE(p->m_tempPoints.empty());
        EXPECT_EQ(0, p->m_nSnap);
        ASSERT_NE(nullptr, p->m_pEdge);
        // The edge must still list this use, and only once, or the use could not be tessellated
        // again as part of its edge.
        EXPECT_EQ(std::vector<CQvUvEdge*>{p}, p->m_pEdge->GetUvEdges());
    }
    // And they tessellate again.
    SaveSquare();
    EXPECT_EQ(6u, Walk(*m_vpLoop[0]).size());
}

// A disc: one closed use is its own next use.
class QvUvEdgeOneUse : public qvtest::QvUseFixture {};

TEST_F(QvUvEdgeOneUse, ALoopOfOneUseClosesOnItsOwnStart)
{
    // The four corners lie at x and y = -1 or 1, z = 0.5, so the circle through (0.5, 0, 0.5)
    // stays well inside the patch.
    std::vector<rectest::PatchPoint> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({2.0 * i - 1, 2.0 * j - 1, 0.5, 1.0});
    NewFace(rectest::MakePatchSurface(2, 2, 2, 2, v, {0, 0, 1, 1}, {0, 0, 1, 1}, NF_TYPE_PLANE, 0, 0, 0, 0, -1),
            {{0.5, 0, 0.5}}, {{0, 0, uvtest::Circle(0.5, 0.5)}}, {{{0, 1}}});
    WithUv(m_pFace);
    Bind(m_pFace);
    CQvLoop& zLoop = *m_vpLoop[0];
    ASSERT_EQ(1u, zLoop.m_uvEdges.size());
    CQvUvEdge& z = zLoop.m_uvEdges.front();
    // With a single use the search for a neighbour comes back to it, so the joint is made between
    // its own end and its own start.
    EXPECT_EQ(&z, z.GetNextUv());
    z.Tessellate(z.GetBndFlag(), 6);
    ASSERT_EQ(6u, z.m_tempPoints.size());
    Save(zLoop);
    ASSERT_EQ(6u, z.m_tessPoints.size());
    EXPECT_EQ(z.m_tessPoints.front().iFaceUv, z.m_tessPoints.back().iFaceUv);
    // Six saved points, but the first and last are one face point, which counts once: 6 - 1 = 5.
    EXPECT_EQ(5, zLoop.GetLoopTessPointNum());
    const std::vector<int32_t> vWalk = Walk(zLoop);
    EXPECT_EQ(5u, vWalk.size());
    // The set drops duplicates, so five entries show that the walk visits no face point twice.
    EXPECT_EQ(5u, std::set<int32_t>(vWalk.begin(), vWalk.end()).size());
    EXPECT_EQ(5u, Walk(zLoop, false).size());
}

}  // namespace
