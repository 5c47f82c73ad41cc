#include "vuq_simplify/boss_rib/removal/st_CheckTooLargeSideFaceOfRib.h"

#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"
#include "vuq_simplify/boss_rib/removal/RegionCutTestSupport.h"
#include "vuq_simplify/boss_rib/removal/st_IsTooLargeRibWall.h"

#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

class RibWallTest : public regioncuttest::RegionCutFixture {
protected:
    void SetUp() override
    {
        RegionCutFixture::SetUp();
        m_z = BuildRibAgainstWall();
    }
    AX_ELEMENT* Face(int i) const { return m_z.vFace[static_cast<size_t>(i)]; }
    // The rib standing on the block: spine its top, side 0 the front, side
    // 1 its side at y = 4.
    AX_ELEMENT* StandingRib() { return Rib({ Face(8) }, {}, { Face(1) }, { Face(6) }); }
    // The uv-curve of the face from p to q in loop direction.
    static AX_ELEMENT* UvcOf(AX_ELEMENT* pzFace, const P3& p, const P3& q)
    {
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                double s[3] = {}, e[3] = {};
                if (ax_GetUvcInfoInLoop2(pzUvc, nullptr, nullptr, nullptr, nullptr, s, e, nullptr, nullptr) == 0
                    && Near(s, p) && Near(e, q))
                    return pzUvc;
            }
        ADD_FAILURE() << "no uv-curve";
        return nullptr;
    }
    static bool Near(const double* a, const P3& b)
    {
        return std::fabs(a[0] - b[0]) < 1e-9 && std::fabs(a[1] - b[1]) < 1e-9 && std::fabs(a[2] - b[2]) < 1e-9;
    }
    static std::vector<AX_ELEMENT*> SideWalls(AX_ELEMENT* pzRib, int iSide)
    {
        int n[2] = {};
        AX_ELEMENT** apz[2] = {};
        EXPECT_EQ(0, sp_GetInfoRibAttr2(pzRib, false, nullptr, nullptr, nullptr, nullptr, &n[0], &apz[0], &n[1],
                         &apz[1], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
        const std::vector<AX_ELEMENT*> v0 = st_Take(n[0], apz[0]);
        const std::vector<AX_ELEMENT*> v1 = st_Take(n[1], apz[1]);
        return iSide == 0 ? v0 : v1;
    }
    // The smallest and largest x of the face's corners.
    static double MinX(AX_ELEMENT* pzFace)
    {
        double d = 1e30;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (const degentest::P3& p : degentest::LoopPolygon(pzLoop))
                d = std::min(d, p[0]);
        return d;
    }
    static double MaxX(AX_ELEMENT* pzFace)
    {
        double d = -1e30;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (const degentest::P3& p : degentest::LoopPolygon(pzLoop))
                d = std::max(d, p[0]);
        return d;
    }
    axtest::BrepHandles m_z;
};

// The front's top edge runs along the rib's top from (20, 0, 20) to
// (0, 0, 20): the loop-end planes stand there with the normal -x, and the
// signed distances of the front's corners from them run over [-20, 20]
// and [-40, 0]; the rib side's over [0, 20] and [-20, 0]. Without a normal
// every sample counts 0; a range only widens.
TEST_F(RibWallTest, LoopEndPlanesAndRangesAreHandWorked)
{
    const st_RibWallMap mapWall;
    AX_ELEMENT* const pzTop = UvcOf(Face(1), { 20, 0, 20 }, { 0, 0, 20 });
    struct PlaneCase {
        bool bAtStart;
        P3 adPoint;
    };
    for (const PlaneCase& c : { PlaneCase { true, { 20, 0, 20 } }, PlaneCase { false, { 0, 0, 20 } } }) {
        SCOPED_TRACE(c.bAtStart);
        double adPoint[3] = {}, adNormal[3] = {};
        ASSERT_EQ(0, st_CalcPlanePerpendicular2Loop(mapWall, pzTop, c.bAtStart, adPoint, adNormal));
        EXPECT_TRUE(Near(adPoint, c.adPoint));
        EXPECT_TRUE(Near(adNormal, { -1, 0, 0 }));
    }
    struct RangeCase {
        const char* acName;
        int iFace;
        P3 adPoint;
        bool bNormal;
        std::array<double, 2> adStart, adExpected;
    };
    const std::vector<RangeCase> vCase = {
        { "front, start plane", 1, { 20, 0, 20 }, true, { 1e10, -1e10 }, { -20, 20 } },
        { "front, end plane", 1, { 0, 0, 20 }, true, { 1e10, -1e10 }, { -40, 0 } },
        { "rib side, start plane", 6, { 20, 0, 20 }, true, { 1e10, -1e10 }, { 0, 20 } },
        { "rib side, end plane", 6, { 0, 0, 20 }, true, { 1e10, -1e10 }, { -20, 0 } },
        { "no normal", 1, { 20, 0, 20 }, false, { 1e10, -1e10 }, { 0, 0 } },
        { "wider start kept", 6, { 20, 0, 20 }, true, { -30, 30 }, { -30, 30 } },
    };
    const double adNormal[3] = { -1, 0, 0 };
    for (const RangeCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        double adRange[2] = { c.adStart[0], c.adStart[1] };
        ASSERT_EQ(0, st_CalcFaceRangeAgainstPlane(mapWall, Face(c.iFace), c.adPoint.data(),
                         c.bNormal ? adNormal : nullptr, adRange));
        EXPECT_NEAR(c.adExpected[0], adRange[0], 1e-9);
        EXPECT_NEAR(c.adExpected[1], adRange[1], 1e-9);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CalcFaceRangeAgainstPlane(mapWall, Face(1), adNormal, adNormal, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcFaceRangeAgainstPlane", "adRangeOfSignedDistance"));
}

// Each wall maps to the walls across its rib; a wall that two ribs list
// keeps the opposite walls of the rib visited last.
TEST_F(RibWallTest, WallMapKeepsTheLastRibOfASharedWall)
{
    AX_ELEMENT* const pzStanding = StandingRib();
    AX_ELEMENT* const pzOther = Rib({ Face(5) }, {}, { Face(1) }, { Face(4) });
    st_RibWallMap mapWall;
    const st_CollectRibWallInformation zCollect { mapWall };
    zCollect(pzStanding);
    zCollect(pzOther);
    ASSERT_EQ(3u, mapWall.size());
    ASSERT_EQ(1u, mapWall.count(Face(1)));
    EXPECT_EQ(Face(4), mapWall.find(Face(1))->second);
    EXPECT_EQ(Face(1), mapWall.find(Face(6))->second);
    EXPECT_EQ(Face(1), mapWall.find(Face(4))->second);
}

// The front runs 20 past the rib's end along the rib: it is cut where the
// rib side ends (x = 20) and the piece beyond leaves side 0 of the rib;
// the rib side, no larger than the front, stays whole. A front that runs
// past both ends loses the larger excess (30 beyond x = 0) first. Without
// walls on the other side there is nothing to measure against and the
// wall stays whole in the rib.
TEST_F(RibWallTest, WallReachingBeyondTheRibIsDividedAtItsEnd)
{
    struct Case {
        const char* acName;
        bool bLongWall;
        bool bEmptySide1;
        size_t nFaceAdded;
        double dMinX, dMaxX;
    };
    const std::vector<Case> vCase = {
        { "past one end", false, false, 1, 0.0, 20.0 },
        { "past both ends", true, false, 1, 0.0, 40.0 },
        { "no opposite wall", false, true, 0, 0.0, 40.0 },
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        m_z = c.bLongWall ? BuildRibOnLongWall() : BuildRibAgainstWall();
        QrvErrorLogScope zLog;
        AX_ELEMENT* const pzSpine = Face(c.bLongWall ? 9 : 8);
        AX_ELEMENT* const pzRib = Rib({ pzSpine }, {}, { Face(1) }, { Face(6) });
        if (c.bEmptySide1) {
            AX_ELEMENT* apzSide[1] = { Face(6) };
            ASSERT_EQ(0, sp_ReplaceSideWallFaceOfRibAttr(pzRib, 1, 1, apzSide, 0, nullptr));
        }
        const size_t nFace = Faces().size();
        const double dVolume = Volume();
        st_RibWallMap mapWall;
        st_ElementIdSet setExcluded;
        ASSERT_EQ(0, st_CheckTooLargeSideFaceOfRib({ pzRib }, {}, setExcluded, mapWall));
        EXPECT_EQ(nFace + c.nFaceAdded, Faces().size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dVolume, Volume(), 1e-6);
        const std::vector<AX_ELEMENT*> vWall0 = SideWalls(pzRib, 0);
        ASSERT_FALSE(vWall0.empty());
        double dMin = 1e30, dMax = -1e30;
        for (AX_ELEMENT* pzWall : vWall0) {
            dMin = std::min(dMin, MinX(pzWall));
            dMax = std::max(dMax, MaxX(pzWall));
        }
        EXPECT_NEAR(c.dMinX, dMin, 1e-9);
        EXPECT_NEAR(c.dMaxX, dMax, 1e-9);
        EXPECT_EQ(c.bEmptySide1 ? std::vector<AX_ELEMENT*> {} : std::vector<AX_ELEMENT*> { Face(6) },
            SideWalls(pzRib, 1));
    }
}

} // namespace
