// Confirming the boundary flags of a box face's loop: the four uv-curves
// lie on the four sides of the face's square.
#include "vuq_heal/primitives/surface_kind_healing/st_CheckBndFlagsOfUvcs.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_uv/UvFaceTestSupport.h"

namespace {

// The fixture takes the loop of the cube's first face and records the side flag that each of its
// uv-curves carries when built.
class BndFlagCheckTest : public healtest::HealEdgeFixture {
protected:
    void SetUp() override
    {
        HealEdgeFixture::SetUp();
        Cube();
        AX_ELEMENT* pLoop = axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).at(0);
        m_vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        // The tests index exactly four uv-curves, and a fatal failure in SetUp keeps the test body
        // from running on a shorter list.
        ASSERT_EQ(4u, m_vUvc.size());
        for (AX_ELEMENT* p : m_vUvc)
            m_viSide.push_back(SideFlag(p));
    }
    std::vector<AX_ELEMENT*> m_vUvc;
    // Parallel to m_vUvc and read before a test overwrites the flags, so a uv-curve's own side is
    // still known after earlier cases have changed it.
    std::vector<int> m_viSide;
};

TEST_F(BndFlagCheckTest, FlagsOfALoopAreCheckedAgainstTheirSides)
{
    struct Case {
        const char* acName;
        int iShift;  // 0 each uv-curve's own side, 1 its neighbour's
        int iAdd;    // 0 confirmed flags, 10 tentative
        int iRc;
        int bInconsistent;
    };
    const Case azCase[] = {
        {"own sides, confirmed", 0, 0, 0, 0},
        {"own sides, tentative", 0, 10, 0, 0},
        // Confirmed flags are believed without a look at the geometry.
        {"wrong sides, confirmed", 1, 0, 0, 0},
        {"wrong sides, tentative", 1, 10, 0, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // With shift 1 uv-curve 3 takes the side of uv-curve 0, so the same flags are only handed
        // round and no new repeat arises; only the geometry can show the error. Adding 10 makes
        // side 4 the tentative flag 14.
        for (size_t i = 0; i < 4; ++i)
            ASSERT_EQ(0, ax_SetUvcBndFlag(m_vUvc[i], m_viSide[(i + c.iShift) % 4] + c.iAdd));
        // Neither verdict is -1, so an output left unwritten fails the comparison.
        int bInconsistent = -1;
        EXPECT_EQ(c.iRc, st_CheckBndFlagsOfUvcs(4, m_vUvc.data(), &bInconsistent));
        EXPECT_EQ(c.bInconsistent, bInconsistent);
    }
}

TEST_F(BndFlagCheckTest, SidesTwiceOrNoSideGiveNoVerdictOrInconsistency)
{
    constexpr int kOwn = 99;
    struct Case {
        const char* acName;
        std::array<int, 4> aiFlag;  // kOwn for the uv-curve's own side
        int iRc;
        int bInconsistent;
    };
    // Flags 1 and 11 both reduce to side 1 modulo 10, a repeat that needs no geometry. The other
    // rows reduce to 0, -1, 5 or 6, outside 1 to 4, and give code 3.
    const Case azCase[] = {
        {"1 and 11", {1, 11, kOwn, kOwn}, 0, 1},
        {"flag 0", {0, kOwn, kOwn, kOwn}, 3, -1},
        {"flag -1", {-1, kOwn, kOwn, kOwn}, 3, -1},
        {"flag 5", {kOwn, 5, kOwn, kOwn}, 3, -1},
        {"flag 6", {kOwn, kOwn, 6, kOwn}, 3, -1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        for (size_t i = 0; i < 4; ++i)
            ASSERT_EQ(0, ax_SetUvcBndFlag(m_vUvc[i], c.aiFlag[i] == kOwn ? m_viSide[i] : c.aiFlag[i]));
        int bInconsistent = -1;
        const int iRc = st_CheckBndFlagsOfUvcs(4, m_vUvc.data(), &bInconsistent);
        EXPECT_EQ(c.iRc, iRc);
        // The -1 in the rows with code 3 is only a filler: no verdict is expected there, so the
        // output is not compared.
        if (c.iRc == 0) {
            EXPECT_EQ(c.bInconsistent, bInconsistent);
        }
    }
    // Five valid pointers, so that the count alone is the reason for code 1.
    std::vector<AX_ELEMENT*> v = m_vUvc;
    v.push_back(m_vUvc[0]);
    int bInconsistent = 0;
    EXPECT_EQ(1, st_CheckBndFlagsOfUvcs(5, v.data(), &bInconsistent));
    EXPECT_EQ(1, st_CheckBndFlagsOfUvcs(4, m_vUvc.data(), nullptr));
}

// The upper half sphere: equator (v min), meridian (u min and u max) and
// the pole (v max, collapsed to a point).
class PoleFlagCheckTest : public uvtest::UvFaceFixture {};

TEST_F(PoleFlagCheckTest, TentativeFlagOnAPoleIsInconsistent)
{
    NewHalfSphereFace(1.0);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(4u, vUvc.size());
    struct Case {
        const char* acName;
        std::array<int, 4> aiFlag;  // equator, meridian, pole, meridian back
        int bInconsistent;
    };
    // Only the flags of 11 and above are measured. The pole passes as a confirmed 2 in the first
    // row and fails as 12 in the second, although v max is its side both times.
    const Case azCase[] = {
        {"tentative equator, confirmed pole", {11, 3, 2, 4}, 0},
        {"tentative pole", {1, 3, 12, 4}, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        for (size_t i = 0; i < 4; ++i)
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[i], c.aiFlag[i]));
        int bInconsistent = -1;
        ASSERT_EQ(0, st_CheckBndFlagsOfUvcs(4, vUvc.data(), &bInconsistent));
        EXPECT_EQ(c.bInconsistent, bInconsistent);
    }
    int bOff = -1;
    ASSERT_EQ(0, st_IsUvcOffBoundarySide(vUvc[2], 2, &bOff));
    EXPECT_EQ(1, bOff);
    // bOff still holds 1 from the pole, so reading 0 proves that the call wrote it.
    ASSERT_EQ(0, st_IsUvcOffBoundarySide(vUvc[0], 1, &bOff));
    EXPECT_EQ(0, bOff);
    EXPECT_EQ(1, st_IsUvcOffBoundarySide(vUvc[0], 1, nullptr));
}

} // namespace
