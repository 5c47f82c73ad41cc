// The two short entries of the face extension on the open box and its lid:
// each closes the shell as the full operation does, and a refused input
// comes back with the full operation's code and text.
#include "vuq_simplify/fillet_removal/sp_ExtendFaceToShell.h"
#include "vuq_simplify/fillet_removal/sp_ExtendFaceToShellIncludingNonFreeEdge.h"

#include "vuq_simplify/extension_bridge/OpenBoxTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_removal/OrientationTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ExtendFaceToShellShortEntryTest : public bridgetest::OpenBoxAndLidFixture {
protected:
    void ExpectClosed()
    {
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        for (AX_ELEMENT* pz : m_eLid)
            EXPECT_EQ(2, FaceCount(pz));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    }
};

TEST_F(ExtendFaceToShellShortEntryTest, FreeEdgesGrowToTheLid)
{
    OpenBoxAndLid();
    int iNoInt = 7;
    ASSERT_EQ(0, sp_ExtendFaceToShell(4, m_eTop.data(), 1, &m_pzLid, -1.0, 1, 0, &iNoInt));
    EXPECT_EQ(0, iNoInt);
    ExpectClosed();
}

// The walls are given per edge; the top edges are free here, but the entry
// does not ask for it.
TEST_F(ExtendFaceToShellShortEntryTest, FacesGivenPerEdgeGrowToTheLid)
{
    OpenBoxAndLid();
    int nFace0 = -1, nFace1 = -1, iNoInt = 7;
    AX_ELEMENT **apzFace0 = nullptr, **apzFace1 = nullptr;
    ASSERT_EQ(0, sp_ExtendFaceToShellIncludingNonFreeEdge(4, m_eTop.data(), m_vpzWall.data(), 1, &m_pzLid, -1.0, 1,
                                                          1, 0, &nFace0, &apzFace0, &nFace1, &apzFace1, &iNoInt));
    EXPECT_EQ(0, iNoInt);
    EXPECT_EQ(4, nFace0);
    EXPECT_EQ(1, nFace1);
    void* pv = apzFace0;
    ax_free(&pv);
    pv = apzFace1;
    ax_free(&pv);
    ExpectClosed();
}

// Walls leaning in or out (the open frustum of a unit square at z = 0 whose
// top square is t inside it at z = 1) grow to the lid at z = 1.5 that their
// planes meet at its edges: the shell closes in six faces, its faces facing
// one side, with the frustum's volume up to the lid.
TEST_F(ExtendFaceToShellShortEntryTest, LeaningWallsGrowToTheLid)
{
    for (double t : {0.2, -0.15}) {
        SCOPED_TRACE(t);
        NewOpenBoxAndLid(t);
        int iNoInt = 7;
        ASSERT_EQ(0, sp_ExtendFaceToShell(4, m_eTop.data(), 1, &m_pzLid, -1.0, 1, 0, &iNoInt));
        EXPECT_EQ(0, iNoInt);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(12, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_TRUE(steptest::EdgesAgainstTheirShell(m_pzBody).empty());
        // Side a at z = 0, b = 1 - 3 t at the lid: h (a^2 + a b + b^2) / 3.
        const double b = 1.0 - 2 * bridgetest::kLid * t;
        EXPECT_NEAR(bridgetest::kLid * (1 + b + b * b) / 3, steptest::PlanarBodyVolume(m_pzBody), 1e-9);
    }
}

TEST_F(ExtendFaceToShellShortEntryTest, RefusalsComeBackUnchanged)
{
    OpenBoxAndLid();
    const int nFace = axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE);
    struct Case {
        const char* acName;
        bool bPerEdge;
        int nEdge;
        bool bNoFace0;
        const char* acFunction;
        const char* acText;
    };
    const Case aCase[] = {
        {"no edge", false, 0, false, "sp_ExtendFaceToShell4", "nEdge > 0"},
        {"per edge, no edge", true, 0, false, "sp_ExtendFaceToShellIncludingNonFreeEdge2", "nEdge > 0"},
        {"per edge, no faces", true, 4, true, "sp_ExtendFaceToShellIncludingNonFreeEdge2", "apzFace0 != 0"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        int iNoInt = 7;
        const int rc = c.bPerEdge ? sp_ExtendFaceToShellIncludingNonFreeEdge(
                                        c.nEdge, m_eTop.data(), c.bNoFace0 ? nullptr : m_vpzWall.data(), 1,
                                        &m_pzLid, -1.0, 1, 1, 0, nullptr, nullptr, nullptr, nullptr, &iNoInt)
                                  : sp_ExtendFaceToShell(c.nEdge, m_eTop.data(), 1, &m_pzLid, -1.0, 1, 0, &iNoInt);
        EXPECT_EQ(99, rc);
        EXPECT_TRUE(QrvErrorLogScope::Has(c.acFunction, c.acText));
        erClear();
        EXPECT_EQ(nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    }
}

}  // namespace
