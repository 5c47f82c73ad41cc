// Removing tangent vertices from the loops of a set of faces.
#include "vuq_topology/illegal_face/ax_ConnectTanCrvInFaces.h"

#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using tjtest::P3;

// The straight line a -> b as a cubic of two Bezier pieces joined at 0.5
// with full multiplicity: its joint knot can go.
NW_CURVE* SplitLine(const P3& a, const P3& b)
{
    std::vector<double> v4;
    for (int i = 0; i <= 6; ++i)
        v4.insert(v4.end(), {a[0] + (b[0] - a[0]) * i / 6.0, a[1] + (b[1] - a[1]) * i / 6.0,
                             a[2] + (b[2] - a[2]) * i / 6.0, 1.0});
    const double adKnot[11] = {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 7, v4.data(), adKnot, 3, 0, &pz));
    return pz;
}

// The old edge ids of every join, each pair ascending, in join order.
std::vector<std::pair<int, int>>* g_pvJoin = nullptr;

int RecordJoin(AX_ELEMENT* apzOld[2], const int32_t*, AX_ELEMENT*, void*, int* pbReject)
{
    *pbReject = 0;
    const int a = axtest::BrepIdOf(apzOld[0]), b = axtest::BrepIdOf(apzOld[1]);
    g_pvJoin->emplace_back(std::min(a, b), std::max(a, b));
    return 0;
}

class ConnectTanCrvInFacesTest : public tjtest::TangentJoinFixture {
protected:
    void TearDown() override
    {
        ax_SetOnConnectTanCrvCBFunc(nullptr, nullptr);
        g_pvJoin = nullptr;
        tjtest::TangentJoinFixture::TearDown();
    }
    // One face below the chain (0,0) -> (1,0) -> (2,0) -> (3,0) of edges 1,
    // 2, 3 (ids), closed by (3,-1) and (0,-1); vertex ids 1 to 6 in that
    // order. The bottom edge (id 5) is a straight cubic with a removable
    // joint knot.
    _AX_BODY* NewChain()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, -1, 0}, {0, -1, 0}};
        return NewBody(v,
                       {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                        {3, 4, Line(v[3], v[4])}, {4, 5, SplitLine(v[4], v[5])}, {5, 0, Line(v[5], v[0])}},
                       {{{{{4, -1}, {3, -1}, {2, -1}, {1, -1}, {0, -1}, {5, -1}}}}});
    }
    static std::vector<int> EdgeIds(_AX_BODY* pzBody)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : EdgesOf(pzBody))
            v.push_back(IdOf(p));
        std::sort(v.begin(), v.end());
        return v;
    }
};

struct ChainCase {
    const char* acName;
    std::vector<int> vKeep;  // vertex indices
    std::vector<std::pair<int, int>> vJoin;
    std::vector<int> vEdgeId;
    int iTopId;       // the edge that ends at (3,0) on the chain
    P3 zOtherEnd;     // its other end
};

// Vertices go in ascending id order: (1,0) of id 2 first, which makes edge
// 7 over (0,0)-(2,0); (2,0) is found again by its id and joins edge 3 with
// edge 7 into edge 8. Kept vertices stay. The bottom edge existed before and
// keeps its seven control points.
TEST_F(ConnectTanCrvInFacesTest, ChainOfThreeTangentEdges)
{
    const std::vector<ChainCase> vCase = {
        {"none kept", {}, {{1, 2}, {3, 7}}, {4, 5, 6, 8}, 8, {0, 0, 0}},
        {"first kept", {1}, {{2, 3}}, {1, 4, 5, 6, 7}, 7, {1, 0, 0}},
        {"both kept", {1, 2}, {}, {1, 2, 3, 4, 5, 6}, 3, {2, 0, 0}},
    };
    for (const ChainCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewChain();
        std::vector<std::pair<int, int>> vJoin;
        g_pvJoin = &vJoin;
        ax_SetOnConnectTanCrvCBFunc(RecordJoin, nullptr);
        std::vector<AX_ELEMENT*> vKeep;
        for (int i : c.vKeep)
            vKeep.push_back(m_vVertex[static_cast<size_t>(i)]);
        AX_ELEMENT* pzFace = m_vFace[0];
        ASSERT_EQ(0, ax_ConnectTanCrvInFaces2(1, &pzFace, 0, static_cast<int>(vKeep.size()), vKeep.data()));
        ax_SetOnConnectTanCrvCBFunc(nullptr, nullptr);
        EXPECT_EQ(c.vJoin, vJoin);
        EXPECT_EQ(c.vEdgeId, EdgeIds(pzBody));
        for (AX_ELEMENT* p : EdgesOf(pzBody)) {
            if (IdOf(p) != c.iTopId)
                continue;
            // A join may run either way along the chain.
            const NW_CURVE* pzC = CurveOf(p);
            P3 a = tjtest::PointAt(pzC, pzC->knot[0]);
            P3 b = tjtest::PointAt(pzC, pzC->knot[pzC->ncpnt + pzC->mord - 1]);
            if (tjtest::Distance(a, {3, 0, 0}) < tjtest::Distance(b, {3, 0, 0}))
                std::swap(a, b);
            EXPECT_LT(tjtest::Distance(a, c.zOtherEnd), 1e-9);
            EXPECT_LT(tjtest::Distance(b, {3, 0, 0}), 1e-9);
        }
        for (AX_ELEMENT* p : EdgesOf(pzBody)) {
            if (IdOf(p) == 5) {
                EXPECT_EQ(7, CurveOf(p)->ncpnt);
            }
        }
        EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
    }
}

// The vertex (1,0) of the strip joins edges 1 and 2, which bound the faces
// below and above; a third face that runs along edge 2 alone (out and
// back) makes their face sets differ, and the vertex stays.
TEST_F(ConnectTanCrvInFacesTest, EdgesOfDifferentFacesAreNotJoined)
{
    for (bool bThird : {false, true}) {
        SCOPED_TRACE(bThird ? "third face" : "strip");
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, -1, 0}, {0, -1, 0}, {0, 1, 0}, {3, 1, 0}};
        std::vector<tjtest::FaceDef> vFace = {{{{{3, -1}, {2, -1}, {1, -1}, {0, -1}, {4, -1}}}},
                                              {{{{0, 1}, {1, 1}, {7, -1}, {6, -1}, {5, -1}}}}};
        if (bThird)
            vFace.push_back({{{{1, 1}, {1, -1}}}});
        _AX_BODY* pzBody = NewBody(v,
                                   {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
                                    {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}, {0, 5, Line(v[0], v[5])},
                                    {5, 6, Line(v[5], v[6])}, {6, 2, Line(v[6], v[2])}},
                                   vFace);
        std::vector<AX_ELEMENT*> vF = m_vFace;
        ASSERT_EQ(0, ax_ConnectTanCrvInFaces(static_cast<int>(vF.size()), vF.data()));
        EXPECT_EQ(bThird ? 8 : 7, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    }
}

NW_CURVE* Bezier(const std::vector<P3>& v)
{
    std::vector<double> vd;
    for (const P3& p : v)
        vd.insert(vd.end(), {p[0], p[1], p[2], 1.0});
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 4, vd.data(), adKnot, 3, 0, &pz));
    return pz;
}

// The two halves of the Bezier (0,0) (1,2) (3,2) (4,0), split at its middle
// (2,1.5), bound the face from above. Their join keeps the joint knot three
// times over; the tidying afterwards takes it out again, leaving the
// Bezier's four points.
TEST_F(ConnectTanCrvInFacesTest, JoinedEdgeIsTidied)
{
    using uvtest::Line;
    const std::vector<P3> v = {{0, 0, 0}, {2, 1.5, 0}, {4, 0, 0}, {4, -1, 0}, {0, -1, 0}};
    _AX_BODY* pzBody = NewBody(v,
                               {{0, 1, Bezier({{0, 0, 0}, {0.5, 1, 0}, {1.25, 1.5, 0}, {2, 1.5, 0}})},
                                {1, 2, Bezier({{2, 1.5, 0}, {2.75, 1.5, 0}, {3.5, 1, 0}, {4, 0, 0}})},
                                {2, 3, Line(v[2], v[3])}, {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}},
                               {{{{{3, -1}, {2, -1}, {1, -1}, {0, -1}, {4, -1}}}}});
    AX_ELEMENT* pzFace = m_vFace[0];
    ASSERT_EQ(0, ax_ConnectTanCrvInFaces(1, &pzFace));
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6}), EdgeIds(pzBody));
    AX_ELEMENT* pzNew = NewestEdge(pzBody);
    ASSERT_NE(nullptr, pzNew);
    const NW_CURVE* pz = CurveOf(pzNew);
    EXPECT_EQ(4, pz->ncpnt);
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pz, 0.5 * (t0 + t1)), {2, 1.5, 0}), 1e-9);
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

TEST_F(ConnectTanCrvInFacesTest, NoFacesChangeNothing)
{
    _AX_BODY* pzBody = NewChain();
    EXPECT_EQ(0, ax_ConnectTanCrvInFaces(0, nullptr));
    EXPECT_EQ(0, ax_ConnectTanCrvInFaces2(0, m_vFace.data(), 0, 0, nullptr));
    EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
}

} // namespace
