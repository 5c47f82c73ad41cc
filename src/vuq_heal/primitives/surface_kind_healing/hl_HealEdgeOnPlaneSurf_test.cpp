// Healing the edge of the unit cube between the planes x = 0 and y = 0
// after its curve drifted off both.
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPlaneSurf.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_list/ax_ElementType.h"

namespace {

// DriftedEdge fills m_vUvc, so a test must call it before indexing that vector or asking for a
// face or surface id.
class PlaneEdgeHealTest : public healtest::HealEdgeFixture {
protected:
    enum class Flags { None, Own, Opposite };
    // Calls Cube() each time, so that a case in a loop does not start from the edge its
    // predecessor healed. The flags are set after the drift because the drift clears them.
    AX_ELEMENT* DriftedEdge(const healtest::P3& d, Flags eFlags)
    {
        Cube();
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        m_vUvc = UvcsOf(pEdge);
        Drift(pEdge, d);  // first: it clears the boundary flags
        for (AX_ELEMENT* pUvc : m_vUvc) {
            const int f = SideFlag(pUvc);
            // Sides are paired 1 with 2 and 3 with 4, so the opposite of an odd flag is the next
            // number and that of an even flag the one before: 3 becomes 4, and 4 becomes 3.
            // Flags::None writes -1.
            const int iFlag = eFlags == Flags::Own ? f : eFlags == Flags::Opposite ? (f % 2 == 1 ? f + 1 : f - 1) : -1;
            EXPECT_EQ(0, ax_SetUvcBndFlag(pUvc, iFlag));
        }
        return pEdge;
    }
    AX_ELEMENT* FaceOf(AX_ELEMENT* pUvc) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pUvc, &p));
        return p;
    }
    int32_t TSurIdOf(AX_ELEMENT* pUvc) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcTSur(pUvc, &p));
        return axtest::BrepIdOf(p);
    }
    std::vector<AX_ELEMENT*> m_vUvc;
};

TEST_F(PlaneEdgeHealTest, DriftedEdgeComesBackToThePlanes)
{
    struct Case {
        const char* acName;
        Flags eFlags;
        int bHealed;  // a plane intersection was stored (not a side move)
    };
    const Case azCase[] = {
        // The partial-boundary move finds the common side.
        {"moved onto the side of a face", Flags::None, 0},
        {"moved onto the side named by the flag", Flags::Own, 0},
        // Flags naming the far sides: the intersection line of the planes.
        {"plane intersection", Flags::Opposite, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // The edge runs along z, so this shift is at right angles to it and 0.05 long, leaving the
        // curve 0.03 off one plane and 0.04 off the other.
        AX_ELEMENT* pEdge = DriftedEdge({0.03, 0.04, 0.0}, c.eFlags);
        std::vector<int16_t> vStatus(64, 0);
        int bHealed = -1;
        // The face of the second uv-curve is passed as the plane, so the first one belongs to the
        // other surface. That is why only the first one's surface id is expected to carry the
        // status 2 below, also when *pbHealed stays 0 after a side move.
        ASSERT_EQ(0, hl_HealEdgeOnPlaneSurf(m_adTol, pEdge, m_vUvc[0], m_vUvc[1], FaceOf(m_vUvc[1]), &bHealed,
                                            vStatus.data()));
        EXPECT_EQ(c.bHealed, bHealed);
        EXPECT_LT(SurfaceGap(pEdge), 1e-9);
        EXPECT_EQ(2, vStatus[static_cast<size_t>(TSurIdOf(m_vUvc[0]))]);
        EXPECT_EQ(0, vStatus[static_cast<size_t>(TSurIdOf(m_vUvc[1]))]);
        for (AX_ELEMENT* pUvc : m_vUvc) {
            int bExist = 0, iValue = -1;
            ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
            EXPECT_EQ(0, iValue);
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

TEST_F(PlaneEdgeHealTest, GoodOrTooFarEdgesStay)
{
    struct Case {
        const char* acName;
        healtest::P3 d;
        double dLimit;  // model tolerance 10, the limit of modification
        int iRc;
    };
    // The shifts are 0.005 and 0.05 long. The second exceeds the limit of 0.02 set for it, so the
    // healer must answer -100; the -1.0 of the first case leaves the limit as it is.
    const Case azCase[] = {
        {"within model tolerance 0", {0.003, 0.004, 0.0}, -1.0, 0},
        {"move beyond the limit", {0.03, 0.04, 0.0}, 0.02, -100},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        if (c.dLimit > 0) {
            ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 10, c.dLimit));
        }
        // The far-side flags keep the move onto a side from settling the edge, so the second case
        // gets as far as the intersection and its limit.
        AX_ELEMENT* pEdge = DriftedEdge(c.d, Flags::Opposite);
        // Taken after the drift, which changes the edge itself. An equal number afterwards shows
        // that the healer stored nothing on the edge.
        const int nBefore = ModifyNumber(pEdge);
        std::vector<int16_t> vStatus(64, 0);
        int bHealed = -1;
        EXPECT_EQ(c.iRc, hl_HealEdgeOnPlaneSurf(m_adTol, pEdge, m_vUvc[0], m_vUvc[1], FaceOf(m_vUvc[1]), &bHealed,
                                                vStatus.data()));
        EXPECT_EQ(0, bHealed);
        EXPECT_EQ(nBefore, ModifyNumber(pEdge));
        for (int16_t s : vStatus)
            EXPECT_EQ(0, s);
    }
}

} // namespace
