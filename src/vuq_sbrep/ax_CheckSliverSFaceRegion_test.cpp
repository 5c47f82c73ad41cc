// Sliver regions inside SFaces on bodies built for them: the narrow side
// faces of a thin wall hold one region between their two long STEdges;
// a clean cube holds none.
#include "vuq_sbrep/ax_CheckSliverSFace.h"

#include "vuq_sbrep/ax_CalcSTEdgeLength.h"
#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Check = int (*)(double, AX_ELEMENT*, std::vector<AX_STEDGE_PAIR>*);

class SliverRegionTest : public sbreptest::SbrepFixture {
protected:
    // A box body [0, 10] x [0, 10] x [0, t] with its S-brep.
    sbreptest::BoxSbrep BuildWall(double t)
    {
        _AX_BODY* pzWall = AddBody(2);
        axtest::BrepBodyBuilder zBuilder(pzWall);
        m_zWall = axtest::AddBox(zBuilder, {0, 0, 0}, {10, 10, t});
        m_pzBody = pzWall;
        return sbreptest::BuildBoxSbrep(m_pzBody, m_zWall);
    }
    static std::vector<AX_ELEMENT*> STEdgesOf(AX_ELEMENT* pzSFace)
    {
        std::vector<AX_ELEMENT*> v;
        int nSLoop = 0;
        AX_ELEMENT** apzSLoop = nullptr;
        EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &apzSLoop));
        for (AX_ELEMENT* pzSLoop : sbreptest::Take(nSLoop, apzSLoop)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
            for (AX_ELEMENT* pz : sbreptest::Take(n, apz))
                v.push_back(pz);
        }
        return v;
    }
    static double LengthOf(AX_ELEMENT* pzSTEdge)
    {
        double adTol[3] = {};
        ax_GetTol(adTol);
        double d = 0.0;
        EXPECT_EQ(0, ax_CalcSTEdgeLength(adTol, pzSTEdge, &d));
        return d;
    }
    static int32_t IdOf(AX_ELEMENT* pz) { return KelCompareIdElementPtr::IdOf(pz); }
    axtest::BrepHandles m_zWall;
};

// A narrow side of the wall: its two long STEdges, smaller id first, once;
// the short ends and the STEdges with themselves are no pair. The broad
// faces have none, and a width below the thickness finds nothing.
TEST_F(SliverRegionTest, TheNarrowSidesOfAThinWall)
{
    struct Case {
        const char* acName;
        Check pfCheck;
        double dWidth;
        bool bFound;
    };
    const std::vector<Case> vCase = {
        {"rib test", ax_CheckSliverSFace, 0.5, true},
        {"mid-surface test", ax_CheckSliverSFace4Midsurf, 0.5, true},
        {"rib test, narrower than the wall", ax_CheckSliverSFace, 0.1, false},
    };
    for (const Case& zCase : vCase) {
        SCOPED_TRACE(zCase.acName);
        sbreptest::BoxSbrep z = BuildWall(0.2);
        int nSide = 0;
        for (AX_ELEMENT* pzFace : m_zWall.vFace) {
            AX_ELEMENT* pzSFace = z.mapSFace[pzFace];
            std::vector<AX_ELEMENT*> vLong;
            for (AX_ELEMENT* pzSTEdge : STEdgesOf(pzSFace))
                if (std::fabs(LengthOf(pzSTEdge) - 10.0) < 1e-6)
                    vLong.push_back(pzSTEdge);
            std::vector<AX_STEDGE_PAIR> vPair;
            ASSERT_EQ(0, zCase.pfCheck(zCase.dWidth, pzSFace, &vPair));
            if (vLong.size() != 2 || !zCase.bFound) {
                EXPECT_TRUE(vPair.empty());
                continue;
            }
            ++nSide;
            if (IdOf(vLong[1]) < IdOf(vLong[0]))
                std::swap(vLong[0], vLong[1]);
            ASSERT_EQ(1u, vPair.size());
            EXPECT_EQ(vLong[0], vPair[0].first);
            EXPECT_EQ(vLong[1], vPair[0].second);
        }
        EXPECT_EQ(zCase.bFound ? 4 : 0, nSide);
    }
}

// A clean cube has no sliver region at any width below its size.
TEST_F(SliverRegionTest, ACleanCubeHasNone)
{
    sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    for (Check pfCheck : {ax_CheckSliverSFace, ax_CheckSliverSFace4Midsurf})
        for (AX_ELEMENT* pzSFace : z.vSFace) {
            std::vector<AX_STEDGE_PAIR> vPair;
            EXPECT_EQ(0, pfCheck(0.5, pzSFace, &vPair));
            EXPECT_TRUE(vPair.empty());
        }
}

// A plate face with a hole 0.3 from its front side and 1 from the others:
// the strip between an outer side and the hole's side along it is a
// region between the two SLoops, recorded once for both orders of them.
TEST_F(SliverRegionTest, TheStripsBesideAHole)
{
    _AX_BODY* pzPlate = AddBody(2);
    m_pzBody = pzPlate;
    axtest::BrepBodyBuilder zBuilder(pzPlate);
    auto Ring = [&](const std::vector<axtest::BrepPoint3>& vPoint) {
        std::vector<AX_ELEMENT*> vVertex;
        for (const axtest::BrepPoint3& p : vPoint)
            vVertex.push_back(zBuilder.AddVertex(p));
        std::vector<axtest::BrepEdgeUse> vUse;
        for (size_t i = 0; i < vVertex.size(); ++i)
            vUse.push_back({zBuilder.AddLineEdge(vVertex[i], vVertex[(i + 1) % vVertex.size()]), 1});
        return vUse;
    };
    const std::vector<axtest::BrepEdgeUse> vOuter = Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    const std::vector<axtest::BrepEdgeUse> vHole = Ring({{1, 0.3, 0}, {1, 9, 0}, {9, 9, 0}, {9, 0.3, 0}});
    AX_ELEMENT* pzFace = zBuilder.AddPlanarFace(zBuilder.AddShell(zBuilder.AddVolume()), vOuter);
    zBuilder.AddLoop(pzFace, vHole, 1);
    sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(m_pzBody, zBuilder.Handles());
    AX_ELEMENT* pzSFace = z.mapSFace.at(pzFace);
    // The STEdge of each side: outer front, right, back, left; hole left,
    // back, right, front.
    std::vector<AX_ELEMENT*> vSide;
    for (const std::vector<axtest::BrepEdgeUse>* pv : {&vOuter, &vHole})
        for (const axtest::BrepEdgeUse& zUse : *pv)
            for (AX_ELEMENT* pzSTEdge : STEdgesOf(pzSFace)) {
                AX_ELEMENT* pzSEdge = nullptr;
                ASSERT_EQ(0, ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
                if (pzSEdge == z.mapSEdge.at(zUse.pEdge))
                    vSide.push_back(pzSTEdge);
            }
    ASSERT_EQ(8u, vSide.size());
    auto Pair = [&](size_t i, size_t j) {
        return IdOf(vSide[i]) < IdOf(vSide[j]) ? AX_STEDGE_PAIR{vSide[i], vSide[j]}
                                                 : AX_STEDGE_PAIR{vSide[j], vSide[i]};
    };
    struct Case {
        double dWidth;
        std::vector<AX_STEDGE_PAIR> vWant;
    };
    const std::vector<Case> vCase = {
        {0.2, {}},
        {0.5, {Pair(0, 7)}},
        {1.5, {Pair(0, 7), Pair(1, 6), Pair(2, 5), Pair(3, 4)}},
    };
    for (const Case& zCase : vCase) {
        SCOPED_TRACE(zCase.dWidth);
        std::vector<AX_STEDGE_PAIR> vPair;
        ASSERT_EQ(0, ax_CheckSliverSFace(zCase.dWidth, pzSFace, &vPair));
        EXPECT_EQ(zCase.vWant.size(), vPair.size());
        for (const AX_STEDGE_PAIR& zWant : zCase.vWant)
            EXPECT_EQ(1, std::count(vPair.begin(), vPair.end(), zWant));
    }
}

// An SFace without faces pairs the STEdges of its fillet SEdges: the only
// two in STEdge order; more of them only where their SEdges share a side
// edge, which these have not. Sharp STEdges take no part.
TEST_F(SliverRegionTest, AnSFaceWithoutFacesPairsItsFillets)
{
    struct Case {
        const char* acName;
        std::vector<int> veType;
        std::vector<std::pair<size_t, size_t>> vWant;
    };
    const std::vector<Case> vCase = {
        {"two fillets", {AX_SEDGE_TYPE_FILLET, AX_SEDGE_TYPE_FILLET}, {{0, 1}}},
        {"a fillet, a sharp SEdge and a chamfer",
         {AX_SEDGE_TYPE_FILLET, AX_SEDGE_TYPE_SHARP, AX_SEDGE_TYPE_CHAMFER},
         {{0, 2}}},
        {"three fillets", {AX_SEDGE_TYPE_FILLET, AX_SEDGE_TYPE_FILLET, AX_SEDGE_TYPE_FILLET}, {}},
        {"sharp SEdges only", {AX_SEDGE_TYPE_SHARP, AX_SEDGE_TYPE_SHARP}, {}},
    };
    for (const Case& zCase : vCase) {
        SCOPED_TRACE(zCase.acName);
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
        AX_ELEMENT* pzSLoop = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
        std::vector<AX_ELEMENT*> vSTEdge;
        for (int eType : zCase.veType) {
            AX_ELEMENT* pzSEdge = nullptr;
            ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, eType, &pzSEdge));
            AX_ELEMENT* pzSTEdge = nullptr;
            ASSERT_EQ(0, ax_AddSLoopSEdge(pzSLoop, pzSEdge, AX_SBREP_DIR_ALONG, &pzSTEdge));
            vSTEdge.push_back(pzSTEdge);
        }
        std::vector<AX_STEDGE_PAIR> vPair;
        ASSERT_EQ(0, ax_CheckSliverSFace(0.5, pzSFace, &vPair));
        ASSERT_EQ(zCase.vWant.size(), vPair.size());
        for (size_t i = 0; i < vPair.size(); ++i) {
            EXPECT_EQ(vSTEdge[zCase.vWant[i].first], vPair[i].first);
            EXPECT_EQ(vSTEdge[zCase.vWant[i].second], vPair[i].second);
        }
    }
}

// The result is appended to, never cleared.
TEST_F(SliverRegionTest, ResultsAreAppended)
{
    sbreptest::BoxSbrep z = BuildWall(0.2);
    for (AX_ELEMENT* pzFace : m_zWall.vFace) {
        std::vector<AX_STEDGE_PAIR> vOnce;
        ASSERT_EQ(0, ax_CheckSliverSFace(0.5, z.mapSFace[pzFace], &vOnce));
        std::vector<AX_STEDGE_PAIR> vTwice = vOnce;
        ASSERT_EQ(0, ax_CheckSliverSFace(0.5, z.mapSFace[pzFace], &vTwice));
        ASSERT_EQ(2 * vOnce.size(), vTwice.size());
        EXPECT_TRUE(std::equal(vOnce.begin(), vOnce.end(), vTwice.begin() + static_cast<long>(vOnce.size())));
    }
}

// An SFace without faces and without fillet SEdges is handled and pairs
// nothing; null arguments are refused.
TEST_F(SliverRegionTest, AnEmptySFaceAndBadArguments)
{
    AX_ELEMENT* pzEmpty = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzEmpty));
    std::vector<AX_STEDGE_PAIR> vPair;
    EXPECT_EQ(0, ax_CheckSliverSFace(0.5, pzEmpty, &vPair));
    EXPECT_TRUE(vPair.empty());
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckSliverSFace(0.5, nullptr, &vPair); }, "pzSFace != 0"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CheckSliverSFace4Midsurf(0.5, pzEmpty, nullptr); },
                                 "pvSTEdgePair != 0"));
}

} // namespace
