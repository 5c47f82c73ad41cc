// Edges of the unit square at the origin (plane z = 0) against target faces
// that run along them: tilted planes through the edge x = 1 (the G1 angle
// limits), planes that hold only part of the edge, chains of edges for the
// terminal flags, traced continuations of edges and curves that fold back
// on themselves.
#include "vuq_simplify/extension_bridge/st_IsG1ContinuousEdgeToTarget.h"

#include "vuq_simplify/extension_bridge/SurfaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTol0 = 0.01;

class G1EdgeToTargetTest : public setest::SurfaceExtensionFixture {
protected:
    NW_CURVE* CurveOf(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        return pz;
    }
    axtest::BrepPoint3 At(NW_CURVE* pzCurve, double t)
    {
        double adP[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t, pzCurve, adP, nullptr, nullptr));
        return {adP[0], adP[1], adP[2]};
    }
    // A rectangle on a plane no larger than itself: corner o, sides du, dv.
    AX_ELEMENT* BoundedRectangle(const axtest::BrepPoint3& o, const axtest::BrepPoint3& du,
                                 const axtest::BrepPoint3& dv)
    {
        auto at = [&](double s, double t) {
            return axtest::BrepPoint3{o[0] + s * du[0] + t * dv[0], o[1] + s * du[1] + t * dv[1],
                                      o[2] + s * du[2] + t * dv[2]};
        };
        std::vector<AX_ELEMENT*> vV = {Vertex(at(0, 0)), Vertex(at(1, 0)), Vertex(at(1, 1)), Vertex(at(0, 1))};
        const std::array<double, 2> aUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<fptest::UvcUse> vUse;
        for (int i = 0; i < 4; ++i)
            vUse.push_back({Edge(vV[i], vV[(i + 1) % 4]), 1, aUv[i], aUv[(i + 1) % 4], 0});
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        return fptest::AddFaceOnSurface(*m_pzBuilder, pShell, geotest::Plane(o, du, dv), vUse);
    }
    NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace) { return const_cast<NF_SURFACE*>(fptest::SurfaceOf(pFace)); }
    static double Dist(const axtest::BrepPoint3& a, const axtest::BrepPoint3& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    int ErrorCount()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        return n;
    }
};

// The plane through the square's edge x = 1 turned by a degrees about it,
// reaching from y = -1 to 2: its normal makes a (or 180 - a) degrees with
// the square's.
TEST_F(G1EdgeToTargetTest, AngleLimits)
{
    struct Case {
        double dDeg;
        bool bG1;
    };
    const Case aCase[] = {{0, true}, {5, true}, {10, true}, {11, false}, {90, false}, {169, false}, {170, true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dDeg);
        const SquareFace zSquare = Square({0, 0, 0}, 1.0, false);
        const double a = c.dDeg * M_PI / 180.0;
        const PolygonFace zTarget = Polygon({{1, -1, 0}, {1 + std::cos(a), -1, std::sin(a)},
                                             {1 + std::cos(a), 2, std::sin(a)}, {1, 2, 0}});
        AX_ELEMENT* pEdge = zSquare.vEdge[1];
        StEdgeTerminalData zTerm{-7, -7};
        EXPECT_EQ(c.bG1, st_IsG1ContinuousEdgeToTarget(m_adTol, kTol0, pEdge, zSquare.pFace, zTarget.pFace,
                                                       SurfaceOf(zSquare.pFace), SurfaceOf(zTarget.pFace), &zTerm));
        // Both vertices lie on the target: the whole edge, no search.
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(CurveOf(pEdge), &t0, &t1));
        EXPECT_DOUBLE_EQ(t0, zTerm.first);
        EXPECT_DOUBLE_EQ(t1, zTerm.second);
        EXPECT_EQ(0, ErrorCount());
        erClear();
    }
}

// A target plane that starts at y = y0 and holds the upper part of the
// edge x = 1 (from (1, 0) to (1, 1)): the crossing with its boundary is the
// start of the terminal part; a part shorter than the third calculation
// tolerance gives no, and so does a plane the edge never reaches.
TEST_F(G1EdgeToTargetTest, PartOfTheEdgeOnTheTarget)
{
    struct Case {
        const char* acName;
        double y0;
        bool bG1;
    };
    const double dShort = 0.4 * m_adTol[2];
    const Case aCase[] = {
        {"upper half", 0.5, true},
        {"upper tenth", 0.9, true},
        {"a sliver", 1.0 - dShort, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const SquareFace zSquare = Square({0, 0, 0}, 1.0, false);
        AX_ELEMENT* pTarget = BoundedRectangle({0.5, c.y0, 0}, {1.5, 0, 0}, {0, 2.0 - c.y0, 0});
        AX_ELEMENT* pEdge = zSquare.vEdge[1];
        StEdgeTerminalData zTerm{-7, -7};
        EXPECT_EQ(c.bG1, st_IsG1ContinuousEdgeToTarget(m_adTol, kTol0, pEdge, zSquare.pFace, pTarget,
                                                       SurfaceOf(zSquare.pFace), SurfaceOf(pTarget), &zTerm));
        NW_CURVE* pzCurve = CurveOf(pEdge);
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
        EXPECT_NEAR(0.0, Dist(At(pzCurve, zTerm.first), {1, c.y0, 0}), 1e-6);
        EXPECT_DOUBLE_EQ(t1, zTerm.second);
        erClear();
    }
}

TEST_F(G1EdgeToTargetTest, EdgeAwayFromTheTargetIsNotG1)
{
    const SquareFace zSquare = Square({0, 0, 0}, 1.0, false);
    // Level with the square but beside it, beyond the edge's far end.
    AX_ELEMENT* pTarget = BoundedRectangle({0.5, 2, 0}, {1.5, 0, 0}, {0, 1, 0});
    StEdgeTerminalData zTerm;
    EXPECT_FALSE(st_IsG1ContinuousEdgeToTarget(m_adTol, kTol0, zSquare.vEdge[1], zSquare.pFace, pTarget,
                                               SurfaceOf(zSquare.pFace), SurfaceOf(pTarget), &zTerm));
    // A null output is a failure recorded under the test's name, not a crash.
    EXPECT_FALSE(st_IsG1ContinuousEdgeToTarget(m_adTol, kTol0, zSquare.vEdge[1], zSquare.pFace, pTarget,
                                               SurfaceOf(zSquare.pFace), SurfaceOf(pTarget), nullptr));
    erClear();
}

// The square's first two edges as a chain (the end of edge 0 is the start
// of edge 1): only the chain's outer ends are flagged, and only where the
// terminal part reaches the vertex.
TEST_F(G1EdgeToTargetTest, TerminalFlagsOfAChain)
{
    const SquareFace zSquare = Square({0, 0, 0}, 1.0, false);
    AX_ELEMENT* pE0 = zSquare.vEdge[0];
    AX_ELEMENT* pE1 = zSquare.vEdge[1];
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    ASSERT_EQ(0, gm_GetCurveParamRange(CurveOf(pE0), &a0, &a1));
    ASSERT_EQ(0, gm_GetCurveParamRange(CurveOf(pE1), &b0, &b1));
    struct Case {
        const char* acName;
        StEdgeTerminalData z0, z1;
        StEdgeTerminalFlags f0, f1;
    };
    const Case aCase[] = {
        {"whole edges", {a0, a1}, {b0, b1}, {{1, 0}}, {{0, 1}}},
        {"first edge cut at its start", {0.5 * (a0 + a1), a1}, {b0, b1}, {{0, 0}}, {{0, 1}}},
        {"second edge cut at its end", {a0, a1}, {b0, 0.5 * (b0 + b1)}, {{1, 0}}, {{0, 0}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        StEdgeTerminalDataMap mapTerm;
        mapTerm[pE0] = c.z0;
        mapTerm[pE1] = c.z1;
        StEdgeTerminalFlagMap mapFlags;
        mapFlags[zSquare.vEdge[3]] = {{1, 1}}; // emptied first
        st_MakeEdgeTerminalData(m_adTol, kTol0, mapTerm, &mapFlags);
        ASSERT_EQ(2u, mapFlags.size());
        EXPECT_EQ(c.f0, mapFlags[pE0]);
        EXPECT_EQ(c.f1, mapFlags[pE1]);
    }
    // A lone edge is flagged at both ends.
    StEdgeTerminalDataMap mapOne;
    mapOne[pE1] = {b0, b1};
    StEdgeTerminalFlagMap mapFlags;
    st_MakeEdgeTerminalData(m_adTol, kTol0, mapOne, &mapFlags);
    EXPECT_EQ((StEdgeTerminalFlags{{1, 1}}), mapFlags[pE1]);
    EXPECT_THROW(st_MakeEdgeTerminalData(m_adTol, kTol0, mapOne, nullptr), KxuException);
    erClear();
}

// The square's plane against the upright plane x = 1: the curve along the
// edge x = 1 goes on along the line x = 1, z = 0, away from the edge.
TEST_F(G1EdgeToTargetTest, ExtrapolatedCurveContinuesTheEdge)
{
    const SquareFace zSquare = Square({0, 0, 0}, 1.0, false);
    const geotest::SurfacePtr pzWall = geotest::Plane({1, -5, -5}, {0, 10, 0}, {0, 0, 10});
    NW_CURVE* pzEdgeCurve = CurveOf(zSquare.vEdge[1]); // (1, 0) to (1, 1)
    for (bool bAtStart : {true, false}) {
        SCOPED_TRACE(bAtStart);
        NW_CURVE* pzOut = nullptr;
        ASSERT_EQ(0, st_CreateExtrapolationIntCurveBetweenG1Nbf(m_adTol, kTol0, 1.0, SurfaceOf(zSquare.pFace),
                                                                pzWall.get(), pzEdgeCurve, bAtStart, zSquare.pFace,
                                                                &pzOut));
        ASSERT_NE(nullptr, pzOut);
        geotest::CurvePtr zOwn(pzOut);
        double s0 = 0, s1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pzOut, &s0, &s1));
        const axtest::BrepPoint3 p0 = At(pzOut, s0), p1 = At(pzOut, s1);
        const axtest::BrepPoint3 pm = At(pzOut, 0.5 * (s0 + s1));
        EXPECT_NEAR(0.0, Dist(p0, {1, bAtStart ? 0.0 : 1.0, 0}), kTol0);
        for (const axtest::BrepPoint3& p : {p0, pm, p1}) {
            EXPECT_NEAR(1.0, p[0], kTol0);
            EXPECT_NEAR(0.0, p[2], kTol0);
        }
        // Away from the edge.
        if (bAtStart)
            EXPECT_LT(p1[1], -0.5);
        else
            EXPECT_GT(p1[1], 1.5);
    }
    EXPECT_EQ(0, ErrorCount());
}

// The line y = 0.5 from x = 1 to x = 2 beside the square, against the plane
// y = 0.5: continued at its start it runs across the square, so the
// square's loop rejects it; without a face it is kept.
TEST_F(G1EdgeToTargetTest, ExtrapolatedCurveCrossingTheLoopIsDropped)
{
    const SquareFace zSquare = Square({0, 0, 0}, 1.0, false);
    const geotest::SurfacePtr pzWall = geotest::Plane({-5, 0.5, -5}, {10, 0, 0}, {0, 0, 10});
    const geotest::CurvePtr pzLine = Polyline({{1, 0.5, 0}, {2, 0.5, 0}});
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(-1, st_CreateExtrapolationIntCurveBetweenG1Nbf(m_adTol, kTol0, 1.0, SurfaceOf(zSquare.pFace),
                                                             pzWall.get(), pzLine.get(), true, zSquare.pFace, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(0, st_CreateExtrapolationIntCurveBetweenG1Nbf(m_adTol, kTol0, 1.0, SurfaceOf(zSquare.pFace),
                                                            pzWall.get(), pzLine.get(), true, nullptr, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    geotest::CurvePtr zOwn(pzOut);
    EXPECT_EQ(99, st_CreateExtrapolationIntCurveBetweenG1Nbf(m_adTol, kTol0, 1.0, SurfaceOf(zSquare.pFace),
                                                             pzWall.get(), pzLine.get(), true, nullptr, nullptr));
    erClear();
}

TEST_F(G1EdgeToTargetTest, SelfIntersectingCurves)
{
    struct Case {
        const char* acName;
        std::vector<axtest::BrepPoint3> vp;
        bool bKept;
        double dLength; // of the curve handed back
    };
    const double dTiny = 0.1 * m_adTol[1];
    const Case aCase[] = {
        {"a plain line", {{0, 0, 0}, {2, 0, 0}}, true, 2.0},
        {"out and back", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, true, 1.0},
        {"out fast, back slowly", {{0, 0, 0}, {1, 0, 0}, {0.5, 0, 0}, {0, 0, 0}}, true, 1.0},
        {"crossing in its middle", {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, -1, 0}}, false, 0},
        {"too short", {{0, 0, 0}, {dTiny, 0, 0}}, false, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pz = Polyline(c.vp).release();
        ASSERT_EQ(0, st_RemoveSelfIntCurve(m_adTol, kTol0, &pz));
        geotest::CurvePtr zOwn(pz);
        ASSERT_EQ(c.bKept, pz != nullptr);
        if (pz == nullptr)
            continue;
        double s0 = 0, s1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pz, &s0, &s1));
        const axtest::BrepPoint3 p0 = At(pz, s0), p1 = At(pz, s1);
        EXPECT_NEAR(0.0, Dist(p0, {0, 0, 0}), kTol0);
        EXPECT_NEAR(c.dLength, Dist(p0, p1), kTol0);
        erClear();
    }
    EXPECT_EQ(99, st_RemoveSelfIntCurve(m_adTol, kTol0, nullptr));
    erClear();
}

} // namespace
