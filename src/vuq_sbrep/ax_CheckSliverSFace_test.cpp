// Sliver SFaces and sliver edge loops on bodies built for them: a thin
// wall, whose four narrow side faces are slivers and whose broad faces are
// not, and a clean cube, which has none.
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
    // The wall's edge along x at y = 0 and height z, and the direction in
    // which it runs towards +x.
    std::pair<AX_ELEMENT*, int> EdgeAlongX(double z) const
    {
        for (AX_ELEMENT* pzEdge : m_zWall.vEdge) {
            const axtest::BrepPoint3 a = BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(pzEdge));
            const axtest::BrepPoint3 b = BrepBodyBuilder::PointOf(BrepBodyBuilder::EndOf(pzEdge));
            if (std::fabs(a[1]) < 1e-9 && std::fabs(b[1]) < 1e-9 && std::fabs(a[2] - z) < 1e-9 &&
                std::fabs(b[2] - z) < 1e-9)
                return {pzEdge, a[0] < b[0] ? 1 : -1};
        }
        ADD_FAILURE() << "no edge along x at height " << z;
        return {nullptr, 1};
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
    const std::pair<AX_ELEMENT*, int> zLow = EdgeAlongX(0.0);
    const std::pair<AX_ELEMENT*, int> zHigh = EdgeAlongX(0.2);
    struct Case {
        const char* acName;
        int nGroup;
        int eLowDir, eHighDir;
        double dWidth;
        bool bSliver;
    };
    const std::vector<Case> vCase = {
        {"opposite, within the width", 2, zLow.second, -zHigh.second, 0.5, true},
        {"opposite, wider than the width", 2, zLow.second, -zHigh.second, 0.1, false},
        {"the same way", 2, zLow.second, zHigh.second, 0.5, false},
        {"one group", 1, zLow.second, -zHigh.second, 0.5, false},
    };
    for (const Case& zCase : vCase) {
        SCOPED_TRACE(zCase.acName);
        AX_ELEMENT* apzLow[1] = {zLow.first};
        AX_ELEMENT* apzHigh[1] = {zHigh.first};
        const int aeLow[1] = {zCase.eLowDir};
        const int aeHigh[1] = {zCase.eHighDir};
        const int anEdge[2] = {1, 1};
        AX_ELEMENT* const* aapz[2] = {apzLow, apzHigh};
        const int* aae[2] = {aeLow, aeHigh};
        bool b = !zCase.bSliver;
        ASSERT_EQ(0, ax_IsSliverLoopByEdgeGroups(zCase.dWidth, zCase.nGroup, anEdge, aapz, aae, &b));
        EXPECT_EQ(zCase.bSliver, b);
    }
}

// Counts, arrays and directions are checked before any edge is read.
TEST_F(SliverSFaceTest, BadEdgeGroupsAreRefused)
{
    BuildWall(0.2);
    AX_ELEMENT* apz[1] = {EdgeAlongX(0.0).first};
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
