// Division of planar faces along spike edges and inner seams: the pieces
// cover the face (their areas add up to the face's), their loops close, lie
// on their edges and run the right way, and faces that cannot be divided
// come back as they were.
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceBySpikeEdge.h"

#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using tjtest::P3;
using tjtest::Use;
using uvtest::EdgeDef;
using uvtest::Line;

struct Outcome {
    int iRc = -9, bDivided = -9;
    AX_ELEMENT* pzHolder = nullptr;
    std::vector<AX_ELEMENT*> vFace;
};

// The square (0, 0) .. (10, 10) in z = 0, vertices 0 to 3 its corners
// counter-clockwise; further vertices and edges follow, edges numbered
// from 4 after the square's sides 0 (bottom) to 3 (left).
class SpikeDivisionTest : public spetest::DivisionFixture {
protected:
    void NewFace(std::vector<P3> vExtraVertex, std::vector<EdgeDef> vExtraEdge, std::vector<std::vector<Use>> vLoop)
    {
        std::vector<P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        v.insert(v.end(), vExtraVertex.begin(), vExtraVertex.end());
        std::vector<EdgeDef> vEdge;
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({i, (i + 1) % 4, Line(v[i], v[(i + 1) % 4])});
        vEdge.insert(vEdge.end(), vExtraEdge.begin(), vExtraEdge.end());
        tjtest::FaceDef zFace;
        zFace.vLoop = std::move(vLoop);
        m_pzBody = NewBody(v, vEdge, {zFace});
    }
    static EdgeDef Between(const std::vector<P3>& v, int a, int b) { return {a, b, Line(v.at(a), v.at(b))}; }

    Outcome Divide(bool bSeamOnly = false)
    {
        Outcome z;
        z.pzHolder = m_vFace.at(0);
        int nFace = -9;
        AX_ELEMENT** apzFace = nullptr;
        z.iRc = bSeamOnly ? ax_DivideFaceByInnerSeam(&z.pzHolder, &z.bDivided, &nFace, &apzFace)
                          : ax_DivideFaceBySpikeEdge(&z.pzHolder, &z.bDivided, &nFace, &apzFace);
        for (int i = 0; apzFace != nullptr && i < nFace; ++i)
            z.vFace.push_back(apzFace[i]);
        if (apzFace == nullptr) {
            EXPECT_EQ(0, nFace);
        }
        ax_free(reinterpret_cast<void**>(&apzFace));
        return z;
    }

    // The pieces' areas, in ascending order, each face checked clean.
    static std::vector<double> Areas(const std::vector<AX_ELEMENT*>& vFace)
    {
        std::vector<double> v;
        for (AX_ELEMENT* pzFace : vFace) {
            v.push_back(Area(pzFace));
            ExpectCleanFace(pzFace, true);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
};

std::vector<P3> Points(std::vector<P3> vExtra)
{
    std::vector<P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    v.insert(v.end(), vExtra.begin(), vExtra.end());
    return v;
}

// The bottom side split at vertex 4 (5, 0); the spike runs from there up to
// vertex 5, out and back between the bottom's two halves (edges 4, 5).
TEST_F(SpikeDivisionTest, SpikeProlongedToTheOppositeSide)
{
    const struct {
        const char* acName;
        P3 tip;
        bool bTopVertex;  // the top side split at (5, 10) by vertex 6
        std::vector<double> vdArea;
    } azCase[] = {
        // The ray breaks the top side and ends the new edge there.
        {"RayBreaksTheTop", {5, 4, 0}, false, {50, 50}},
        {"RayEndsAtAVertex", {5, 4, 0}, true, {50, 50}},
        // A slanted spike: its ray leaves it along its own direction.
        {"SlantedSpike", {6, 4, 0}, false, {37.5, 62.5}},
        // The tip within the tolerance of the top: joined to it, the spike
        // itself divides the face.
        {"TipTouchesTheTop", {5, 9.995, 0}, false, {50, 50}},
        {"TipTouchesTheTopVertex", {5, 9.995, 0}, true, {50, 50}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<P3> v = Points({{5, 0, 0}, c.tip, {5, 10, 0}});
        // Edges: 4 (0)-(4), 5 (4)-(1), 6 spike (4)-(5), then the top.
        std::vector<EdgeDef> vEdge = {Between(v, 0, 4), Between(v, 4, 1), Between(v, 4, 5)};
        std::vector<Use> vLoop = {{4, 1}, {6, 1}, {6, -1}, {5, 1}, {1, 1}};
        if (c.bTopVertex) {
            vEdge.push_back(Between(v, 2, 6));
            vEdge.push_back(Between(v, 6, 3));
            vLoop.insert(vLoop.end(), {{7, 1}, {8, 1}, {3, 1}});
        } else {
            vLoop.insert(vLoop.end(), {{2, 1}, {3, 1}});
        }
        std::vector<P3> vExtra(v.begin() + 4, v.end());
        NewFace(vExtra, std::move(vEdge), {vLoop});
        const double dFace = Area(m_vFace[0]);
        const Outcome z = Divide();
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(1, z.bDivided);
        // The face was replaced by its pieces.
        EXPECT_EQ(nullptr, z.pzHolder);
        const std::vector<double> vdArea = Areas(z.vFace);
        ASSERT_EQ(c.vdArea.size(), vdArea.size());
        double dSum = 0;
        for (size_t i = 0; i < vdArea.size(); ++i) {
            EXPECT_NEAR(c.vdArea[i], vdArea[i], 0.05) << i;
            dSum += vdArea[i];
        }
        EXPECT_NEAR(dFace, dSum, 0.05);
    }
}

// Faces given by their extra vertices (from 4), extra edges (from 4, as
// vertex pairs) and loops; the pieces' areas, ascending.
TEST_F(SpikeDivisionTest, RaysAcrossHolesAndAlongEdges)
{
    using Pair = std::pair<int, int>;
    const struct {
        const char* acName;
        std::vector<P3> vExtra;
        std::vector<Pair> vEdge;
        std::vector<std::vector<Use>> vLoop;
        std::vector<double> vdArea;
    } azCase[] = {
        // The notch [6, 10] x [5, 6] cut into the right side: the ray from
        // the spike (0, 5) -> (3, 5) runs along the notch's lower side and
        // ends at its corner (6, 5).
        {"RayAlongABoundaryEdge",
         {{0, 5, 0}, {3, 5, 0}, {10, 5, 0}, {6, 5, 0}, {6, 6, 0}, {10, 6, 0}},
         {{1, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 2}, {3, 4}, {4, 0}, {4, 5}},
         {{{0, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {2, 1}, {9, 1}, {11, 1}, {11, -1}, {10, 1}}},
         {46, 50}},
        // The spike (5, 0) -> (5, 2) meets the hole (3, 3) .. (7, 7) at the
        // middle of its lower side; the spike and its prolongation become a
        // cut to the hole, prolonged in turn through the hole to the top.
        {"SpikeTowardsAHole",
         {{5, 0, 0}, {5, 2, 0}, {3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}},
         {{0, 4}, {4, 1}, {4, 5}, {6, 9}, {9, 8}, {8, 7}, {7, 6}},
         {{{4, 1}, {6, 1}, {6, -1}, {5, 1}, {1, 1}, {2, 1}, {3, 1}}, {{7, 1}, {8, 1}, {9, 1}, {10, 1}}},
         {42, 42}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<P3> v = Points(c.vExtra);
        std::vector<EdgeDef> vEdge;
        for (const Pair& e : c.vEdge)
            vEdge.push_back(Between(v, e.first, e.second));
        NewFace(c.vExtra, std::move(vEdge), c.vLoop);
        const Outcome z = Divide();
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(1, z.bDivided);
        const std::vector<double> vdArea = Areas(z.vFace);
        ASSERT_EQ(c.vdArea.size(), vdArea.size());
        for (size_t i = 0; i < vdArea.size(); ++i)
            EXPECT_NEAR(c.vdArea[i], vdArea[i], 0.05) << i;
    }
}

// The plane (u - 10, v - 10, 0) over [0, 20] x [0, 20]: the square lies at
// (10, 10) .. (20, 20) of the parameter plane, outside the unit square, and
// the spike's ray must still reach the top.
TEST_F(SpikeDivisionTest, RayKeepsToTheSurfacesParameterRange)
{
    std::vector<double> vCpnt;
    for (double u : {0.0, 20.0})
        for (double v : {0.0, 20.0})
            vCpnt.insert(vCpnt.end(), {u - 10, v - 10, 0, 1});
    const double adKnot[4] = {0, 0, 20, 20};
    NF_SURFACE* pzPlane = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, vCpnt.data(), adKnot, adKnot, &pzPlane));
    geotest::SetFlags(pzPlane, 0);
    m_vzOwnSurface.resize(1);
    m_vzOwnSurface[0].reset(pzPlane);
    const std::vector<P3> v = Points({{5, 0, 0}, {5, 4, 0}});
    NewFace({{5, 0, 0}, {5, 4, 0}}, {Between(v, 0, 4), Between(v, 4, 1), Between(v, 4, 5)},
            {{{4, 1}, {6, 1}, {6, -1}, {5, 1}, {1, 1}, {2, 1}, {3, 1}}});
    const Outcome z = Divide();
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bDivided);
    const std::vector<double> vdArea = Areas(z.vFace);
    ASSERT_EQ(2u, vdArea.size());
    EXPECT_NEAR(50, vdArea[0], 0.05);
    EXPECT_NEAR(50, vdArea[1], 0.05);
}

// A face without spike or seam comes back as the only result; a spike
// whose ray meets nothing leaves its face as it was, listed all the same.
TEST_F(SpikeDivisionTest, FacesLeftAlone)
{
    {
        SCOPED_TRACE("Square");
        NewFace({}, {}, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        const Outcome z = Divide();
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(0, z.bDivided);
        EXPECT_EQ(m_vFace[0], z.pzHolder);
        EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vFace[0]}, z.vFace);
    }
    {
        // The loop is nothing but the spike's two uses.
        SCOPED_TRACE("LoneSpike");
        NewFace({{5, 5, 0}}, {{0, 4, Line({0, 0, 0}, {5, 5, 0})}}, {{{4, 1}, {4, -1}}});
        const std::vector<std::vector<int>> vLoop = LoopsOf(m_vFace[0]);
        const Outcome z = Divide();
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(0, z.bDivided);
        EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vFace[0]}, z.vFace);
        EXPECT_EQ(vLoop, LoopsOf(m_vFace[0]));
    }
}

// The hole (3, 3) .. (7, 7) split at (3, 5) and (7, 5) on its left and
// right sides, the outer square at (0, 5) and (10, 5): a cut from (0, 5)
// to the hole's (3, 5) is an inner seam; prolonged through the hole to the
// right side it halves the face.
TEST_F(SpikeDivisionTest, InnerSeamThroughAHole)
{
    // Vertices 4 (0, 5), 5 (10, 5); hole 6 (3, 3), 7 (7, 3), 8 (7, 5),
    // 9 (7, 7), 10 (3, 7), 11 (3, 5).
    const std::vector<P3> v =
        Points({{0, 5, 0}, {10, 5, 0}, {3, 3, 0}, {7, 3, 0}, {7, 5, 0}, {7, 7, 0}, {3, 7, 0}, {3, 5, 0}});
    // Edges: 4 (1)-(5), 5 (5)-(2), 6 (3)-(4), 7 (4)-(0) split the right
    // and left sides; 8 to 13 the hole clockwise from (3, 3): (6)-(11),
    // (11)-(10), (10)-(9), (9)-(8), (8)-(7), (7)-(6); 14 the cut (4)-(11).
    std::vector<EdgeDef> vEdge = {Between(v, 1, 5),  Between(v, 5, 2),  Between(v, 3, 4),  Between(v, 4, 0),
                                  Between(v, 6, 11), Between(v, 11, 10), Between(v, 10, 9), Between(v, 9, 8),
                                  Between(v, 8, 7),  Between(v, 7, 6),  Between(v, 4, 11)};
    const std::vector<Use> vOuterWithCut = {{0, 1},  {4, 1},  {5, 1},  {2, 1}, {6, 1},  {14, 1}, {9, 1},
                                            {10, 1}, {11, 1}, {12, 1}, {13, 1}, {8, 1}, {14, -1}, {7, 1}};
    for (bool bSeamOnly : {true, false}) {
        SCOPED_TRACE(bSeamOnly ? "SeamOnly" : "SpikesFirst");
        std::vector<EdgeDef> vCopy;
        for (const EdgeDef& e : vEdge)
            vCopy.push_back({e.iStart, e.iEnd, Line(v.at(e.iStart), v.at(e.iEnd))});
        NewFace(std::vector<P3>(v.begin() + 4, v.end()), std::move(vCopy), {vOuterWithCut});
        const Outcome z = Divide(bSeamOnly);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(1, z.bDivided);
        const std::vector<double> vdArea = Areas(z.vFace);
        ASSERT_EQ(2u, vdArea.size());
        EXPECT_NEAR(42, vdArea[0], 0.05);
        EXPECT_NEAR(42, vdArea[1], 0.05);
    }
    for (auto& e : vEdge)
        nwFreNbs(&e.pzCurve);
}

// A spike from the hole's right side out to (8.5, 5): its ray meets the
// square's right side, and the spike with its prolongation becomes a cut
// from the hole to the boundary, an inner seam, prolonged in turn through
// the hole to the left side.
TEST_F(SpikeDivisionTest, SpikeFromAHoleBecomesASeamAndHalvesTheFace)
{
    const std::vector<P3> v = Points({{3, 3, 0}, {7, 3, 0}, {7, 5, 0}, {7, 7, 0}, {3, 7, 0}, {8.5, 5, 0}});
    // Edges 4 to 8 the hole clockwise: (4)-(8), (8)-(7), (7)-(6), (6)-(5),
    // (5)-(4); 9 the spike (6)-(9).
    std::vector<EdgeDef> vEdge = {Between(v, 4, 8), Between(v, 8, 7), Between(v, 7, 6),
                                  Between(v, 6, 5), Between(v, 5, 4), Between(v, 6, 9)};
    NewFace(std::vector<P3>(v.begin() + 4, v.end()), std::move(vEdge),
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, 1}, {5, 1}, {6, 1}, {9, 1}, {9, -1}, {7, 1}, {8, 1}}});
    const Outcome z = Divide();
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bDivided);
    const std::vector<double> vdArea = Areas(z.vFace);
    ASSERT_EQ(2u, vdArea.size());
    EXPECT_NEAR(42, vdArea[0], 0.05);
    EXPECT_NEAR(42, vdArea[1], 0.05);
}

// The top side may not be broken: the spike's division fails, and the
// face comes back as it stood, without the new edge.
TEST_F(SpikeDivisionTest, FailedDivisionListsTheFaceAsItStands)
{
    const std::vector<P3> v = Points({{5, 0, 0}, {5, 4, 0}});
    NewFace({{5, 0, 0}, {5, 4, 0}}, {Between(v, 0, 4), Between(v, 4, 1), Between(v, 4, 5)},
            {{{4, 1}, {6, 1}, {6, -1}, {5, 1}, {1, 1}, {2, 1}, {3, 1}}});
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vEdge[2], AX_FORBID_TYPE_MARGINAL));
    const std::vector<std::vector<int>> vLoop = LoopsOf(m_vFace[0]);
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    const Outcome z = Divide();
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bDivided);
    EXPECT_EQ(m_vFace[0], z.pzHolder);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vFace[0]}, z.vFace);
    EXPECT_EQ(vLoop, LoopsOf(m_vFace[0]));
    EXPECT_EQ(nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    erClear();
}

TEST_F(SpikeDivisionTest, Refused)
{
    int bDivided = -9, nFace = -9;
    AX_ELEMENT** apzFace = reinterpret_cast<AX_ELEMENT**>(this);
    EXPECT_EQ(99, ax_DivideFaceBySpikeEdge(nullptr, &bDivided, &nFace, &apzFace));
    EXPECT_EQ(0, bDivided);
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(nullptr, apzFace);
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(99, ax_DivideFaceByInnerSeam(&pzNone, nullptr, nullptr, nullptr));
    erClear();
}

} // namespace
