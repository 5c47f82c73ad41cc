// Sliver SFaces and sliver edge loops on bodies built for them: a thin
// wall, whose four narrow side faces are slivers and whose broad faces are
// not, the opening of a thin slot between two blocks, and a clean cube,
// which has none.
#include "vuq_sbrep/ax_CheckSliverSFace.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;

class SliverSFaceTest : public sbreptest::SbrepFixture {
protected:
    // A box body [0, 10] x [0, 10] x [0, t] with its S-brep.
    sbreptest::BoxSbrep BuildWall(double t)
    {
        _AX_BODY* pzWall = AddBody(2);
        BrepBodyBuilder zBuilder(pzWall);
        m_zWall = axtest::AddBox(zBuilder, {0, 0, 0}, {10, 10, t});
        m_pzBody = pzWall;
        return sbreptest::BuildBoxSbrep(m_pzBody, m_zWall);
    }
    // Whether all vertices of the face lie at one height.
    static bool IsFlatInZ(AX_ELEMENT* pzFace)
    {
        std::vector<double> vZ;
        for (AX_ELEMENT* pzLoop : shapetest::LoopsOf(pzFace))
            for (AX_ELEMENT* pzUvc : shapetest::UvcsOf(pzLoop)) {
                AX_ELEMENT* pzEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                vZ.push_back(BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(pzEdge))[2]);
            }
        return std::all_of(vZ.begin(), vZ.end(), [&](double z) { return std::fabs(z - vZ[0]) < 1e-9; });
    }
    // The edge between the two points and the direction that runs it from
    // a to b.
    static std::pair<AX_ELEMENT*, int> EdgeFromTo(const axtest::BrepHandles& z, const axtest::BrepPoint3& a,
                                                  const axtest::BrepPoint3& b)
    {
        auto Same = [](const axtest::BrepPoint3& p, const axtest::BrepPoint3& q) {
            return std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]) < 1e-9;
        };
        for (AX_ELEMENT* pzEdge : z.vEdge) {
            const axtest::BrepPoint3 s = BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(pzEdge));
            const axtest::BrepPoint3 e = BrepBodyBuilder::PointOf(BrepBodyBuilder::EndOf(pzEdge));
            if (Same(s, a) && Same(e, b))
                return {pzEdge, 1};
            if (Same(s, b) && Same(e, a))
                return {pzEdge, -1};
        }
        ADD_FAILURE() << "no such edge";
        return {nullptr, 1};
    }
    // Whether the two edges, each a group, run as given make a sliver loop.
    static bool IsSliverPair(double dWidth, int nGroup, const std::pair<AX_ELEMENT*, int>& zFirst,
                             const std::pair<AX_ELEMENT*, int>& zSecond)
    {
        AX_ELEMENT* apzFirst[1] = {zFirst.first};
        AX_ELEMENT* apzSecond[1] = {zSecond.first};
        const int aeFirst[1] = {zFirst.second};
        const int aeSecond[1] = {zSecond.second};
        const int anEdge[2] = {1, 1};
        AX_ELEMENT* const* aapz[2] = {apzFirst, apzSecond};
        const int* aae[2] = {aeFirst, aeSecond};
        bool b = false;
        EXPECT_EQ(0, ax_IsSliverLoopByEdgeGroups(dWidth, nGroup, anEdge, aapz, aae, &b));
        return b;
    }
    // The face's SFace again, its loop walked the other way round.
    AX_ELEMENT* ReversedSFace(AX_ELEMENT* pzFace, const sbreptest::BoxSbrep& z)
    {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
        for (AX_ELEMENT* pzLoop : shapetest::LoopsOf(pzFace)) {
            AX_ELEMENT* pzSLoop = nullptr;
            EXPECT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
            std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(pzLoop);
            std::reverse(vUvc.begin(), vUvc.end());
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                int eDir = 0;
                EXPECT_EQ(0, ax_getdir(pzUvc, &eDir));
                AX_ELEMENT* pzSTEdge = nullptr;
                EXPECT_EQ(0, ax_AddSLoopSEdge(pzSLoop, z.mapSEdge.at(pzEdge), -eDir, &pzSTEdge));
                const int aeAgainst[1] = {AX_SBREP_DIR_AGAINST};
                EXPECT_EQ(0, ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, 1, &pzUvc, aeAgainst));
            }
        }
        return pzSFace;
    }
    static bool IsSliver(double dWidth, AX_ELEMENT* pzSFace)
    {
        bool b = false;
        EXPECT_EQ(0, ax_IsSliverSFace(1e-6, dWidth, pzSFace, &b));
        return b;
    }
    axtest::BrepHandles m_zWall;
};

// The thin wall's narrow faces are slivers up to the wall's thickness
// (a width equal to it included); its broad faces are not.
TEST_F(SliverSFaceTest, AThinWallHasSliverSides)
{
    struct Case {
        const char* acName;
        double t, dWidth;
        bool bSideSliver;
    };
    const std::vector<Case> vCase = {
        {"thinner than the width", 0.2, 0.5, true},
        {"as thick as the width", 0.5, 0.5, true},
        {"thicker than the width", 0.2, 0.15, false},
    };
    for (const Case& zCase : vCase) {
        SCOPED_TRACE(zCase.acName);
        sbreptest::BoxSbrep z = BuildWall(zCase.t);
        int nSide = 0;
        for (AX_ELEMENT* pzFace : m_zWall.vFace) {
            const bool bSide = !IsFlatInZ(pzFace);
            nSide += bSide ? 1 : 0;
            EXPECT_EQ(bSide && zCase.bSideSliver, IsSliver(zCase.dWidth, z.mapSFace[pzFace]));
        }
        EXPECT_EQ(4, nSide);
    }
}

// A clean block has no sliver SFace; an SFace without SLoop has nothing to
// disprove it.
TEST_F(SliverSFaceTest, ACleanBlockHasNone)
{
    sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    for (AX_ELEMENT* pzSFace : z.vSFace)
        EXPECT_FALSE(IsSliver(0.5, pzSFace));
    AX_ELEMENT* pzEmpty = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzEmpty));
    EXPECT_TRUE(IsSliver(0.5, pzEmpty));
}

// Walked the other way round, N x d points out of the face: no side of the
// wall lies on the region's side, so the narrow face is no sliver.
TEST_F(SliverSFaceTest, TheRegionMustLieOnTheInnerSide)
{
    sbreptest::BoxSbrep z = BuildWall(0.2);
    AX_ELEMENT* pzSide = nullptr;
    for (AX_ELEMENT* pzFace : m_zWall.vFace)
        if (!IsFlatInZ(pzFace))
            pzSide = pzFace;
    ASSERT_NE(nullptr, pzSide);
    EXPECT_TRUE(IsSliver(0.5, z.mapSFace[pzSide]));
    EXPECT_FALSE(IsSliver(0.5, ReversedSFace(pzSide, z)));
}

TEST_F(SliverSFaceTest, BadArgumentsAreRefused)
{
    sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    bool b = false;
    for (double dWidth : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(dWidth);
        EXPECT_TRUE(sbreptest::Fails([&] { return ax_IsSliverSFace(1e-6, dWidth, z.vSFace[0], &b); }, "dWidth > 0"));
    }
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_IsSliverSFace(1e-6, 0.5, nullptr, &b); }, "pzSFace != 0"));
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_IsSliverSFace(1e-6, 0.5, z.vSFace[0], nullptr); },
                                 "pbIsSliver != 0"));
}

// The wall's two long edges on one narrow face, run opposite ways, are a
// sliver loop within the wall's thickness; one group alone, or both run
// the same way, are not.
TEST_F(SliverSFaceTest, EdgeGroupsOfAThinWall)
{
    BuildWall(0.2);
    const std::pair<AX_ELEMENT*, int> zLow = EdgeFromTo(m_zWall, {0, 0, 0}, {10, 0, 0});
    const std::pair<AX_ELEMENT*, int> zHigh = EdgeFromTo(m_zWall, {10, 0, 0.2}, {0, 0, 0.2});
    const std::pair<AX_ELEMENT*, int> zHighAlong = {zHigh.first, -zHigh.second};
    struct Case {
        const char* acName;
        int nGroup;
        std::pair<AX_ELEMENT*, int> zSecond;
        double dWidth;
        bool bSliver;
    };
    const std::vector<Case> vCase = {
        {"opposite, within the width", 2, zHigh, 0.5, true},
        {"opposite, wider than the width", 2, zHigh, 0.1, false},
        {"the same way", 2, zHighAlong, 0.5, false},
        {"one group", 1, zHigh, 0.5, false},
    };
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        EXPECT_EQ(z.bSliver, IsSliverPair(z.dWidth, z.nGroup, zLow, z.zSecond));
    }
}

// The opening of a slot 0.3 wide between two blocks: the blocks' facing
// top edges, run round the opening, are a sliver loop for widths from 0.3.
TEST_F(SliverSFaceTest, TheOpeningOfAThinSlot)
{
    const double g = 0.3;
    _AX_BODY* pzSlot = AddBody(2);
    BrepBodyBuilder zBuilder(pzSlot);
    const axtest::BrepHandles zLeft = axtest::AddBox(zBuilder, {0, 0, 0}, {4, 4, 1});
    const axtest::BrepHandles zRight = axtest::AddBox(zBuilder, {4 + g, 0, 0}, {4, 4, 1});
    const std::pair<AX_ELEMENT*, int> zUp = EdgeFromTo(zLeft, {4, 0, 1}, {4, 4, 1});
    const std::pair<AX_ELEMENT*, int> zDown = EdgeFromTo(zRight, {4 + g, 4, 1}, {4 + g, 0, 1});
    EXPECT_TRUE(IsSliverPair(0.5, 2, zUp, zDown));
    EXPECT_TRUE(IsSliverPair(0.3 + 1e-9, 2, zUp, zDown));
    EXPECT_FALSE(IsSliverPair(0.25, 2, zUp, zDown));
}

// Counts, arrays and directions are checked before any edge is read.
TEST_F(SliverSFaceTest, BadEdgeGroupsAreRefused)
{
    BuildWall(0.2);
    AX_ELEMENT* apz[1] = {EdgeFromTo(m_zWall, {0, 0, 0}, {10, 0, 0}).first};
    const int aeZero[1] = {0};
    const int aeAlong[1] = {1};
    const int anOne[1] = {1};
    const int anNegative[1] = {-1};
    AX_ELEMENT* const* aapz[1] = {apz};
    AX_ELEMENT* const* aapzNull[1] = {nullptr};
    const int* aaeZero[1] = {aeZero};
    const int* aaeAlong[1] = {aeAlong};
    struct Case {
        const char* acName;
        double dWidth;
        int nGroup;
        const int* an;
        AX_ELEMENT* const* const* aapz;
        const int* const* aae;
        const char* acCheck;
    };
    const std::vector<Case> vCase = {
        {"NaN width", std::nan(""), 1, anOne, aapz, aaeAlong, "dWidth > 0"},
        {"zero width", 0.0, 1, anOne, aapz, aaeAlong, "dWidth > 0"},
        {"negative group count", 0.5, -1, anOne, aapz, aaeAlong, "nGroup >= 0"},
        {"no count array", 0.5, 1, nullptr, aapz, aaeAlong, "anEdge != 0"},
        {"negative edge count", 0.5, 1, anNegative, aapz, aaeAlong, "anEdge[g] >= 0"},
        {"no edge array", 0.5, 1, anOne, aapzNull, aaeAlong, "aapzEdge[g] != 0"},
        {"direction 0", 0.5, 1, anOne, aapz, aaeZero, "ax_IsSbrepDirection(aaeEdgeDir[g][k])"},
    };
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        bool b = false;
        EXPECT_TRUE(sbreptest::Fails(
            [&] { return ax_IsSliverLoopByEdgeGroups(z.dWidth, z.nGroup, z.an, z.aapz, z.aae, &b); }, z.acCheck));
    }
}

} // namespace
