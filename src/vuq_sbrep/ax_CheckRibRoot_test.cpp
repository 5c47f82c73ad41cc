// Rib roots and facing STEdges on a rib standing on a plate: a T-section
// prism whose rib walls meet the plate at two concave edges a rib's
// thickness apart, and on a clean cube, which has no root.
#include "vuq_sbrep/ax_CheckSliverSFace.h"

#include "vuq_sbrep/ax_GetMaxAngleBetweenSFaces.h"
#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepEdgeUse;
using axtest::BrepPoint3;

class RibRootTest : public sbreptest::SbrepFixture {
protected:
    // The prism over a counter-clockwise polygon in z = 0, up to z = h, in
    // one closed shell: bottom, top, then one side face per polygon edge.
    axtest::BrepHandles AddPrism(BrepBodyBuilder& zBuilder, const std::vector<BrepPoint3>& vPolygon, double h)
    {
        const size_t n = vPolygon.size();
        std::vector<AX_ELEMENT*> vLow, vHigh, vBottom, vTop, vUp;
        for (const BrepPoint3& p : vPolygon) {
            vLow.push_back(zBuilder.AddVertex(p));
            vHigh.push_back(zBuilder.AddVertex({p[0], p[1], p[2] + h}));
        }
        for (size_t i = 0; i < n; ++i) {
            vBottom.push_back(zBuilder.AddLineEdge(vLow[i], vLow[(i + 1) % n]));
            vTop.push_back(zBuilder.AddLineEdge(vHigh[i], vHigh[(i + 1) % n]));
            vUp.push_back(zBuilder.AddLineEdge(vLow[i], vHigh[i]));
        }
        AX_ELEMENT* pzShell = zBuilder.AddShell(zBuilder.AddVolume());
        std::vector<BrepEdgeUse> vBottomLoop, vTopLoop;
        for (size_t i = n; i-- > 0;)
            vBottomLoop.push_back({vBottom[i], -1});
        for (size_t i = 0; i < n; ++i)
            vTopLoop.push_back({vTop[i], 1});
        zBuilder.AddPlanarFace(pzShell, vBottomLoop);
        zBuilder.AddPlanarFace(pzShell, vTopLoop);
        for (size_t i = 0; i < n; ++i)
            zBuilder.AddPlanarFace(pzShell, {{vBottom[i], 1}, {vUp[(i + 1) % n], 1}, {vTop[i], -1}, {vUp[i], -1}});
        return zBuilder.Handles();
    }
    // A plate [0, 10] x [0, 1] with a rib [5 - t/2, 5 + t/2] x [1, 4] on it,
    // 10 deep, with its S-brep; every SEdge convex or concave by its angle.
    // m_pzWallA and m_pzWallB are the rib's walls x = 5 + t/2 and 5 - t/2.
    void BuildRib(double t)
    {
        _AX_BODY* pzRib = AddBody(2);
        m_pzBody = pzRib;
        BrepBodyBuilder zBuilder(pzRib);
        const double a = 5 - t / 2, b = 5 + t / 2;
        m_zShape = AddPrism(zBuilder, {{0, 0, 0}, {10, 0, 0}, {10, 1, 0}, {b, 1, 0}, {b, 4, 0}, {a, 4, 0}, {a, 1, 0},
                                       {0, 1, 0}},
                            10);
        Finish();
        m_pzWallA = m_z.vSFace[2 + 3];
        m_pzWallB = m_z.vSFace[2 + 5];
    }
    void BuildCube()
    {
        m_zShape = m_zCube;
        Finish();
    }
    void Finish()
    {
        m_z = sbreptest::BuildBoxSbrep(m_pzBody, m_zShape);
        ax_GetTol(m_adTol);
        for (const auto& zEdge : m_z.mapSEdge) {
            double dAngle = 0.0;
            ASSERT_EQ(0, ax_GetMaxAngleBetweenSFaces(m_adTol, zEdge.second, &dAngle));
            ASSERT_EQ(0, ax_SetSEdgeConvexityType(zEdge.second, dAngle > 0 ? AX_SEDGE_CONVEXITY_CONVEX
                                                                            : AX_SEDGE_CONVEXITY_CONCAVE));
        }
    }
    // The STEdge of the SFace on the edge between the two points.
    AX_ELEMENT* STEdgeOn(AX_ELEMENT* pzSFace, const BrepPoint3& p, const BrepPoint3& q)
    {
        int nSLoop = 0;
        AX_ELEMENT** apzSLoop = nullptr;
        EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &apzSLoop));
        for (AX_ELEMENT* pzSLoop : sbreptest::Take(nSLoop, apzSLoop)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
            for (AX_ELEMENT* pzSTEdge : sbreptest::Take(n, apz)) {
                AX_ELEMENT* pzSEdge = nullptr;
                EXPECT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
                for (const auto& zEdge : m_z.mapSEdge) {
                    if (zEdge.second != pzSEdge)
                        continue;
                    const BrepPoint3 s = BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(zEdge.first));
                    const BrepPoint3 e = BrepBodyBuilder::PointOf(BrepBodyBuilder::EndOf(zEdge.first));
                    if ((Same(s, p) && Same(e, q)) || (Same(s, q) && Same(e, p)))
                        return pzSTEdge;
                }
            }
        }
        ADD_FAILURE() << "no such STEdge";
        return nullptr;
    }
    static bool Same(const BrepPoint3& p, const BrepPoint3& q)
    {
        return std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]) < 1e-9;
    }
    axtest::BrepHandles m_zShape;
    sbreptest::BoxSbrep m_z;
    double m_adTol[3] = {};
    AX_ELEMENT* m_pzWallA = nullptr;
    AX_ELEMENT* m_pzWallB = nullptr;
};

// The rib's walls meet the plate at right angles: the root pair is searched
// with 1.5 times the width and found when the rib is thinner than that.
TEST_F(RibRootTest, TheRootOfARibOnAPlate)
{
    struct Case {
        const char* acName;
        double dWidth;
        bool bFound;
    };
    const std::vector<Case> vCase = {
        {"wider than the rib", 0.3, true},
        {"1.5 times just reaches the rib", 0.2 / 1.5 + 1e-3, true},
        {"narrower than the rib", 0.1, false},
    };
    BuildRib(0.2);
    AX_ELEMENT* pzRootA = STEdgeOn(m_pzWallA, {5.1, 1, 0}, {5.1, 1, 10});
    AX_ELEMENT* pzRootB = STEdgeOn(m_pzWallB, {4.9, 1, 0}, {4.9, 1, 10});
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        std::vector<AX_RIB_ROOT_PAIR> vPair = {{nullptr, nullptr, -1.0}};
        ASSERT_EQ(0, ax_CheckRibRootFromSFacePair(m_pzWallA, m_pzWallB, z.dWidth, &vPair));
        if (!z.bFound) {
            EXPECT_TRUE(vPair.empty());
            continue;
        }
        ASSERT_EQ(1u, vPair.size());
        EXPECT_EQ(pzRootA, vPair[0].pzSTEdgeA);
        EXPECT_EQ(pzRootB, vPair[0].pzSTEdgeB);
        EXPECT_NEAR(1.5 * z.dWidth, vPair[0].dWidth, 1e-9);
    }
}

// The convex form pairs the rib's top edges and its two end edges, each
// with its parallel twin on the other wall, and nothing else.
TEST_F(RibRootTest, TheTopOfARib)
{
    BuildRib(0.2);
    std::vector<AX_STEDGE_PAIR> vPair;
    ASSERT_EQ(0, ax_CheckRibRootFromSFacePair(m_pzWallA, m_pzWallB, 0.3, &vPair));
    const std::vector<AX_STEDGE_PAIR> vWant = {
        {STEdgeOn(m_pzWallA, {5.1, 1, 0}, {5.1, 4, 0}), STEdgeOn(m_pzWallB, {4.9, 1, 0}, {4.9, 4, 0})},
        {STEdgeOn(m_pzWallA, {5.1, 4, 0}, {5.1, 4, 10}), STEdgeOn(m_pzWallB, {4.9, 4, 0}, {4.9, 4, 10})},
        {STEdgeOn(m_pzWallA, {5.1, 1, 10}, {5.1, 4, 10}), STEdgeOn(m_pzWallB, {4.9, 1, 10}, {4.9, 4, 10})},
    };
    for (const AX_STEDGE_PAIR& zWant : vWant)
        EXPECT_EQ(1, std::count(vPair.begin(), vPair.end(), zWant));
    EXPECT_EQ(vWant.size(), vPair.size());
    ASSERT_EQ(0, ax_CheckRibRootFromSFacePair(m_pzWallA, m_pzWallB, 0.05, &vPair));
    EXPECT_TRUE(vPair.empty());
}

// The root STEdges face each other across the rib; a root and a top edge,
// or a width below the rib's thickness, do not.
TEST_F(RibRootTest, FacingSTEdges)
{
    BuildRib(0.2);
    AX_ELEMENT* pzRootA = STEdgeOn(m_pzWallA, {5.1, 1, 0}, {5.1, 1, 10});
    AX_ELEMENT* pzRootB = STEdgeOn(m_pzWallB, {4.9, 1, 0}, {4.9, 1, 10});
    AX_ELEMENT* pzTopB = STEdgeOn(m_pzWallB, {4.9, 4, 0}, {4.9, 4, 10});
    struct Case {
        const char* acName;
        AX_ELEMENT* pzSecond;
        double dWidth;
        bool bPair;
    };
    const std::vector<Case> vCase = {
        {"the roots", pzRootB, 0.3, true},
        {"the roots, a narrow width", pzRootB, 0.1, false},
        {"a root and a top edge", pzTopB, 0.3, false},
    };
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* const apz[2] = {pzRootA, z.pzSecond};
        bool b = !z.bPair;
        ASSERT_EQ(0, ax_IsSTEdgePair(m_adTol, z.dWidth, apz, &b));
        EXPECT_EQ(z.bPair, b);
    }
}

// A cube's opposite faces lie too far apart, and it has no concave edge.
TEST_F(RibRootTest, ACleanCubeHasNone)
{
    BuildCube();
    for (size_t i = 0; i < m_z.vSFace.size(); ++i)
        for (size_t j = 0; j < m_z.vSFace.size(); ++j) {
            if (i == j)
                continue;
            std::vector<AX_RIB_ROOT_PAIR> vRoot;
            EXPECT_EQ(0, ax_CheckRibRootFromSFacePair(m_z.vSFace[i], m_z.vSFace[j], 0.3, &vRoot));
            EXPECT_TRUE(vRoot.empty());
        }
}

// A sharp SEdge has no fillet radius, nor has a fillet SEdge without
// fillet faces (the filleted box's radius is in the construction tests).
TEST_F(RibRootTest, SignedFilletRadius)
{
    BuildCube();
    EXPECT_EQ(0.0, ax_GetSEdgeFilletRadiusWithConvexity(m_z.mapSEdge.begin()->second));
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_FILLET, &pzFillet));
    QrvErrorLogScope zLog;
    EXPECT_EQ(0.0, ax_GetSEdgeFilletRadiusWithConvexity(pzFillet));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

// A width of 0, below 0 or NaN, or a null output, is refused.
TEST_F(RibRootTest, BadArgumentsAreRefused)
{
    BuildRib(0.2);
    std::vector<AX_RIB_ROOT_PAIR> vRoot;
    std::vector<AX_STEDGE_PAIR> vTop;
    AX_ELEMENT* const apz[2] = {STEdgeOn(m_pzWallA, {5.1, 1, 0}, {5.1, 1, 10}),
                                STEdgeOn(m_pzWallB, {4.9, 1, 0}, {4.9, 1, 10})};
    bool b = false;
    for (double dWidth : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(dWidth);
        EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckRibRootFromSFacePair(m_pzWallA, m_pzWallB, dWidth, &vRoot); },
                                     "dWidth > 0"));
        EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckRibRootFromSFacePair(m_pzWallA, m_pzWallB, dWidth, &vTop); },
                                     "dWidth > 0"));
        EXPECT_TRUE(sbreptest::Fails([&] { return ax_IsSTEdgePair(m_adTol, dWidth, apz, &b); }, "dWidth > 0"));
    }
    std::vector<AX_RIB_ROOT_PAIR>* pvNoRoot = nullptr;
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckRibRootFromSFacePair(m_pzWallA, m_pzWallB, 0.3, pvNoRoot); },
                                 "pvzSTEdgePair != 0"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_IsSTEdgePair(m_adTol, 0.3, apz, nullptr); }, "pbIsPair != 0"));
}

} // namespace
