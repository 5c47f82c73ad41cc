// The uses at a vertex come out clockwise about the surface normal: the
// successor of an arriving use is the sharpest left turn.
#include "vuq_topology/wireframe_faces/KtpVtxEdgeSorter.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using tjtest::P3;

// Edges leaving the origin: a line to a point, or a quarter arc that
// leaves along +x and bends up (+1) or down (-1) to (1, +-1).
struct Spoke {
    const char* acName;
    P3 zTo;
    int iBend;          // 0 a line
    bool bIntoCentre;   // the edge runs from the far end to the origin
};

NW_CURVE* BentArc(int iBend)
{
    const double s = std::sqrt(0.5);
    const double ad[12] = {0, 0, 0, 1, s, 0, 0, s, 1, static_cast<double>(iBend), 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 1, &pz));
    return pz;
}

class VtxEdgeSorterTest : public tjtest::TangentJoinFixture {
protected:
    // A wire body of the spokes about vertex 0 at the origin; the sorter
    // gets the uses at the origin in spoke order.
    KtpVtxEdgeSorter NewSpokes(const std::vector<Spoke>& v)
    {
        std::vector<P3> vVertex = {{0, 0, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        for (const Spoke& z : v) {
            vVertex.push_back(z.iBend != 0 ? P3{1, static_cast<double>(z.iBend), 0} : z.zTo);
            const int iFar = static_cast<int>(vVertex.size()) - 1;
            NW_CURVE* pz = z.iBend != 0 ? BentArc(z.iBend) : uvtest::Line(z.bIntoCentre ? z.zTo : P3{0, 0, 0},
                                                                               z.bIntoCentre ? P3{0, 0, 0} : z.zTo);
            vEdge.push_back(z.bIntoCentre ? uvtest::EdgeDef{iFar, 0, pz} : uvtest::EdgeDef{0, iFar, pz});
        }
        NewBody(vVertex, vEdge, {});
        KtpVtxEdgeSorter zSorter;
        for (size_t i = 0; i < v.size(); ++i) {
            AX_ELEMENT* pzVxe = nullptr;
            EXPECT_EQ(0, v[i].bIntoCentre ? ax_GetEdgeEndVtxEdg(m_vEdge[i], &pzVxe)
                                          : ax_GetEdgeStartVtxEdg(m_vEdge[i], &pzVxe));
            zSorter.Push(pzVxe);
            m_vUse.push_back(pzVxe);
            m_vName.push_back(v[i].acName);
        }
        return zSorter;
    }
    std::string NameOf(AX_ELEMENT* pzVxe) const
    {
        const auto it = std::find(m_vUse.begin(), m_vUse.end(), pzVxe);
        return it == m_vUse.end() ? "?" : m_vName[static_cast<size_t>(it - m_vUse.begin())];
    }
    std::vector<std::string> Names(const KtpVtxEdgeSorter& z) const
    {
        std::vector<std::string> v;
        for (AX_ELEMENT* p : z.GetVtxEdges())
            v.push_back(NameOf(p));
        return v;
    }
    // The cyclic order read from the named use on.
    std::vector<std::string> CycleFrom(const KtpVtxEdgeSorter& z, const std::string& acFirst) const
    {
        std::vector<std::string> v = Names(z);
        const auto it = std::find(v.begin(), v.end(), acFirst);
        std::rotate(v.begin(), it == v.end() ? v.begin() : it, v.end());
        return v;
    }
    AX_ELEMENT* Use(const std::string& acName) const
    {
        const auto it = std::find(m_vName.begin(), m_vName.end(), acName);
        return m_vUse.at(static_cast<size_t>(it - m_vName.begin()));
    }
    void SortOn(KtpVtxEdgeSorter& z, const geotest::SurfacePtr& pzPlane)
    {
        const double adTol[3] = {1e-4, 1e-12, 0.005};
        z.Sort(adTol, 0.01, pzPlane.get(), m_vVertex[0]);
    }

    std::vector<AX_ELEMENT*> m_vUse;
    std::vector<std::string> m_vName;
};

const std::vector<Spoke> s_vCross = {
    {"N", {0, 2, 0}, 0, false}, {"E", {2, 0, 0}, 0, false}, {"S", {0, -2, 0}, 0, true}, {"W", {-2, 0, 0}, 0, false}};

// On the plane x = u, y = v (normal +z) the order runs from the largest
// angle to +x down: S (270), W (180), N (90), E (0). With u along y and v
// along x the normal is -z and the order turns the other way.
TEST_F(VtxEdgeSorterTest, ClockwiseAboutTheNormal)
{
    const struct {
        const char* acName;
        P3 zU, zV;
        std::vector<std::string> vExpected;
    } azCase[] = {
        {"NormalUp", {20, 0, 0}, {0, 20, 0}, {"S", "W", "N", "E"}},
        {"NormalDown", {0, 20, 0}, {20, 0, 0}, {"W", "S", "E", "N"}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_vUse.clear();
        m_vName.clear();
        KtpVtxEdgeSorter z = NewSpokes(s_vCross);
        SortOn(z, geotest::Plane({-10, -10, 0}, {c.zU[0], c.zU[1], c.zU[2]}, {c.zV[0], c.zV[1], c.zV[2]}));
        EXPECT_EQ(c.vExpected, Names(z));
    }
}

TEST_F(VtxEdgeSorterTest, NextIsTheSharpestLeftTurn)
{
    KtpVtxEdgeSorter z = NewSpokes(s_vCross);
    SortOn(z, geotest::Plane({-10, -10, 0}, {20, 0, 0}, {0, 20, 0}));
    const struct {
        const char* acFrom;
        const char* acNext;
        const char* acPrev;
    } azCase[] = {{"W", "N", "S"}, {"E", "S", "N"}, {"S", "W", "E"}, {"N", "E", "W"}};
    for (const auto& c : azCase) {
        EXPECT_EQ(c.acNext, NameOf(z.GetNext(Use(c.acFrom)))) << c.acFrom;
        EXPECT_EQ(c.acPrev, NameOf(z.GetPrev(Use(c.acFrom)))) << c.acFrom;
    }
    QrvErrorLogScope zLog;
    EXPECT_THROW(z.GetNext(nullptr), KxuException);
    EXPECT_THROW(z.GetPrev(m_vVertex[0]), KxuException);
}

TEST_F(VtxEdgeSorterTest, TwoUsesKeepTheirOrder)
{
    KtpVtxEdgeSorter z = NewSpokes({{"E", {2, 0, 0}, 0, false}, {"N", {0, 2, 0}, 0, false}});
    SortOn(z, geotest::Plane({-10, -10, 0}, {20, 0, 0}, {0, 20, 0}));
    EXPECT_EQ((std::vector<std::string>{"E", "N"}), Names(z));
    EXPECT_EQ("N", NameOf(z.GetNext(Use("E"))));
    EXPECT_EQ("N", NameOf(z.GetPrev(Use("E"))));
}

// Two arcs leave along +x together; the one bending up lies to the left
// of the one bending down, whichever was pushed first. Two lines 20
// degrees apart group too and keep their geometric order.
TEST_F(VtxEdgeSorterTest, CloseDeparturesOrderedByPointsAlongTheEdges)
{
    const struct {
        const char* acName;
        std::vector<Spoke> v;
        std::vector<std::string> vExpected;
    } azCase[] = {
        {"TangentUpFirst",
         {{"Up", {}, 1, false}, {"Down", {}, -1, false}, {"W", {-2, 0, 0}, 0, false}},
         {"W", "Up", "Down"}},
        {"TangentDownFirst",
         {{"Down", {}, -1, false}, {"W", {-2, 0, 0}, 0, false}, {"Up", {}, 1, false}},
         {"W", "Up", "Down"}},
        {"TwentyDegrees",
         {{"A10", {2 * std::cos(0.1745), 2 * std::sin(0.1745), 0}, 0, false},
          {"A30", {2 * std::cos(0.5236), 2 * std::sin(0.5236), 0}, 0, true},
          {"W", {-2, 0, 0}, 0, false}},
         {"W", "A30", "A10"}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_vUse.clear();
        m_vName.clear();
        KtpVtxEdgeSorter z = NewSpokes(c.v);
        SortOn(z, geotest::Plane({-10, -10, 0}, {20, 0, 0}, {0, 20, 0}));
        EXPECT_EQ(c.vExpected, CycleFrom(z, "W"));
    }
}

TEST_F(VtxEdgeSorterTest, FailureKeepsTheOrderAndNamesTheSort)
{
    KtpVtxEdgeSorter z = NewSpokes(s_vCross);
    const std::vector<std::string> vBefore = Names(z);
    const double adTol[3] = {1e-4, 1e-12, 0.005};
    QrvErrorLogScope zLog;
    EXPECT_THROW(z.Sort(adTol, 0.01, nullptr, m_vVertex[0]), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("st_VertexData::Sort", "ax_stptos"));
    EXPECT_EQ(vBefore, Names(z));
}

} // namespace
