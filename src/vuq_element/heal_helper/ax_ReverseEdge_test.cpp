// Edges turned around in place with their uv-curves and vertices, and
// collapsed loops.
#include "vuq_element/heal_helper/ax_ReverseEdge.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// Evaluates the curve at its first or last parameter. It serves edge curves and uv-curves alike; p
// starts at zero, so a coordinate the evaluation does not set compares equal.
P3 CurvePoint(NW_CURVE* pz, bool fStart)
{
    double t = 0.0;
    EXPECT_EQ(0, fStart ? ac_GetNbcStartParam(pz, &t) : ac_GetNbcEndParam(pz, &t));
    double adTol[3] = {};
    EXPECT_EQ(0, ax_GetTol(adTol));
    P3 p{};
    double ad[3];
    EXPECT_EQ(0, ax_gtptvc(adTol, 0, t, pz, p.data(), ad, nullptr));
    return p;
}

// The pointer belongs to the model and is not freed here. It has to be fetched again after a
// reversal, which replaces the curve's geometry.
NW_CURVE* EdgeNurbs(AX_ELEMENT* pEdge)
{
    AX_ELEMENT* pCurve = nullptr;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    EXPECT_EQ(0, ax_GetCurveGeometryPtr(pCurve, &pz));
    return pz;
}

// What reversal must turn: the curve's ends, the vertices, per uv-curve the
// flag and its 2D curve's ends.
struct EdgeState {
    // viFlag has one entry per uv-curve, but the uv points only cover those with a 2D curve. Index
    // i means the same uv-curve in both only when the sizes agree.
    P3 start, end;
    AX_ELEMENT *pStart, *pEnd;
    std::vector<int> viFlag;
    std::vector<P3> vUvStart, vUvEnd;
};

// Takes a copy of the points and flags, so a state taken before a reversal can still be compared
// after it.
EdgeState StateOf(AX_ELEMENT* pEdge)
{
    EdgeState z{};
    NW_CURVE* pz = EdgeNurbs(pEdge);
    z.start = CurvePoint(pz, true);
    z.end = CurvePoint(pz, false);
    EXPECT_EQ(0, ax_GetEdgeStartVertex(pEdge, &z.pStart));
    EXPECT_EQ(0, ax_GetEdgeEndVertex(pEdge, &z.pEnd));
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
        int iFlag = 0;
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iFlag));
        z.viFlag.push_back(iFlag);
        AX_ELEMENT* pGeom = nullptr;
        NW_CURVE* pz2D = nullptr;
        EXPECT_EQ(0, ax_GetUvcGeom(pUvc, &pGeom));
        if (pGeom != nullptr && ax_GetUvgGeometryPtr(pGeom, &pz2D) == 0 && pz2D != nullptr) {
            z.vUvStart.push_back(CurvePoint(pz2D, true));
            z.vUvEnd.push_back(CurvePoint(pz2D, false));
        }
    }
    return z;
}

void ExpectNear(const P3& a, const P3& b)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], 1e-12) << i;
}

class ReverseEdgeTest : public shapetest::ElementShapesFixture {};

// States are taken before, after one and after two reversals. The first must swap start and end
// everywhere, the second must bring back the first state. The comparison by index relies on the
// edge listing its uv-curves in the same order each time.
TEST_F(ReverseEdgeTest, EverythingTurnsTogetherAndTwiceRestores)
{
    BuildCube();
    AX_ELEMENT* pEdge = m_zShape.vEdge[0];
    const EdgeState z0 = StateOf(pEdge);
    // A cube edge lies between two faces and so has two uv-curves, each with a 2D curve. Both
    // sizes are asserted because the loops below index the vectors.
    ASSERT_EQ(2u, z0.viFlag.size());
    ASSERT_EQ(2u, z0.vUvStart.size());

    ASSERT_EQ(0, ax_ReverseEdge(pEdge));
    const EdgeState z1 = StateOf(pEdge);
    ExpectNear(z0.end, z1.start);
    ExpectNear(z0.start, z1.end);
    EXPECT_EQ(z0.pEnd, z1.pStart);
    EXPECT_EQ(z0.pStart, z1.pEnd);
    ASSERT_EQ(z0.viFlag.size(), z1.viFlag.size());
    for (size_t i = 0; i < z0.viFlag.size(); ++i) {
        // Negation is the expected result for 1 and -1, and holds for 0 too.
        EXPECT_EQ(-z0.viFlag[i], z1.viFlag[i]);
        ExpectNear(z0.vUvEnd[i], z1.vUvStart[i]);
        ExpectNear(z0.vUvStart[i], z1.vUvEnd[i]);
    }

    ASSERT_EQ(0, ax_ReverseEdge(pEdge));
    const EdgeState z2 = StateOf(pEdge);
    ExpectNear(z0.start, z2.start);
    EXPECT_EQ(z0.pStart, z2.pStart);
    EXPECT_EQ(z0.pEnd, z2.pEnd);
    EXPECT_EQ(z0.viFlag, z2.viFlag);
    for (size_t i = 0; i < z0.vUvStart.size(); ++i)
        ExpectNear(z0.vUvStart[i], z2.vUvStart[i]);
}

// Covers a flag that has no opposite, an edge without uv-curves and a null edge.
TEST_F(ReverseEdgeTest, UnknownFlagsBecomeZeroAndWireEdgesTurn)
{
    BuildCube();
    AX_ELEMENT* pEdge = m_zShape.vEdge[1];
    AX_ELEMENT* pUvc = axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)[0];
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, 0));
    ASSERT_EQ(0, ax_ReverseEdge(pEdge));
    // The start value -5 is no result of the reversal, so a flag that was not read cannot pass for
    // 0.
    int iFlag = -5;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iFlag));
    EXPECT_EQ(0, iFlag);

    axtest::BrepBodyBuilder b(m_pzBody);
    // This edge belongs to no face, so the plan for its uv-curves is empty. The line between x = 5
    // and x = 6 and its two vertices must be swapped all the same.
    AX_ELEMENT* pWire = b.AddLineEdge(b.AddVertex({5, 0, 0}), b.AddVertex({6, 0, 0}));
    const EdgeState z0 = StateOf(pWire);
    ASSERT_EQ(0, ax_ReverseEdge(pWire));
    const EdgeState z1 = StateOf(pWire);
    ExpectNear(z0.end, z1.start);
    EXPECT_EQ(z0.pEnd, z1.pStart);
    // A null edge counts as success.
    EXPECT_EQ(0, ax_ReverseEdge(nullptr));
}

// Goes through the loop check by number of uv-curves: four, one, two on the same edge, and two on
// different edges.
TEST_F(ReverseEdgeTest, CollapsedLoops)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* c[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({3, 0, 0}), b.AddVertex({3, 3, 0}),
                        b.AddVertex({0, 3, 0})};
    std::vector<axtest::BrepEdgeUse> vOuter;
    // The modulo closes the square: the last edge runs from corner 3 back to corner 0. Four
    // uv-curves are more than two, so the answer is 0 without a look at the edges.
    for (int i = 0; i < 4; ++i)
        vOuter.push_back({b.AddLineEdge(c[i], c[(i + 1) % 4]), 1});
    AX_ELEMENT* pFace = b.AddPlanarFace(b.AddShell(b.AddVolume()), vOuter);
    int f = -1;
    ASSERT_EQ(0, ax_CheckDegeneratedLoop(shapetest::LoopsOf(pFace)[0], &f));
    EXPECT_EQ(0, f);

    AX_ELEMENT* v = b.AddVertex({0.5, 0.5, 0});
    // Start and end are the same vertex, so this single edge has no length and the short-curve
    // check decides.
    AX_ELEMENT* pLoop = b.AddLoop(pFace, {{b.AddLineEdge(v, v), 1}}, 1);
    ASSERT_EQ(0, ax_CheckDegeneratedLoop(pLoop, &f));
    EXPECT_EQ(1, f) << "one uv-curve on an edge of length 0";

    AX_ELEMENT* w0 = b.AddVertex({2.5, 2.5, 0});
    AX_ELEMENT* w1 = b.AddVertex({2.8, 2.5, 0});
    // Both lines join the same two points, 0.3 apart, but they are two edges. The loop that uses
    // pThere twice is collapsed; the one made of pThere and pBack is not, although it encloses no
    // area either.
    AX_ELEMENT* pThere = b.AddLineEdge(w0, w1);
    AX_ELEMENT* pBack = b.AddLineEdge(w1, w0);
    ASSERT_EQ(0, ax_CheckDegeneratedLoop(b.AddLoop(pFace, {{pThere, 1}, {pThere, -1}}, 1), &f));
    EXPECT_EQ(1, f) << "there and back on one edge";
    ASSERT_EQ(0, ax_CheckDegeneratedLoop(b.AddLoop(pFace, {{pThere, 1}, {pBack, 1}}, 1), &f));
    EXPECT_EQ(0, f) << "two edges";
    EXPECT_EQ(1, ax_CheckDegeneratedLoop(pLoop, nullptr));
}

} // namespace
