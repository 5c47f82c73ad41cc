// The edge-use census of a cube whose top is used by the shell forwards,
// reversed, or not at all: the shell's sense turns a uv-curve, a face in no
// shell has no sense in it and is counted as its loop runs.
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Uses the fixture as it stands; the cases differ only in how the cube's top face is added.
class EdgeUseCensusTest : public axtest::BrepBodyFixture {};

TEST_F(EdgeUseCensusTest, ShellSenseTurnsUvCurvesAndAFaceInNoShellRunsAsItsLoop)
{
    enum class Use { FORWARDS, REVERSED, NONE };
    struct Case {
        const char* acName;
        Use eUse;
        bool bLoopTurned;
        int nSameWay;
    };
    // The four top edges are shared with the side faces, so a top that runs the wrong way gives 4
    // and a sound one 0. Turning the loop and reversing the face cancel out: used reversed with
    // the loop turned is 0 again.
    const Case aCase[] = {
        {"used forwards", Use::FORWARDS, false, 0},
        {"used forwards, loop turned", Use::FORWARDS, true, 4},
        {"used reversed, loop turned", Use::REVERSED, true, 0},
        {"used reversed", Use::REVERSED, false, 4},
        {"in no shell", Use::NONE, false, 0},
        {"in no shell, loop turned", Use::NONE, true, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        // The cube is built without its top, so that edges 4 to 7 are left with one use and the
        // face added below supplies the second.
        const axtest::BrepHandles zBox =
            axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
        const std::vector<AX_ELEMENT*>& e = zBox.vEdge;
        // The turned loop takes the same edges in the opposite order and with sense -1, so it is
        // still one closed ring.
        const std::vector<axtest::BrepEdgeUse> vLoop =
            c.bLoopTurned ? std::vector<axtest::BrepEdgeUse>{{e[7], -1}, {e[6], -1}, {e[5], -1}, {e[4], -1}}
                          : std::vector<axtest::BrepEdgeUse>{{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}};
        // The builder appends to its handles, so the uv-curves past this count are those of the
        // new top face.
        const size_t nUvcBefore = zBuilder.Handles().vUvc.size();
        zBuilder.AddPlanarFace(c.eUse == Use::NONE ? nullptr : zBox.vShell[0], vLoop);
        if (c.eUse == Use::REVERSED) {
            ASSERT_EQ(0, ax_SetTFaceDirection(zBuilder.Handles().vTFace.back(), -1));
        }
        const std::vector<AX_ELEMENT*> vTopUvc(zBuilder.Handles().vUvc.begin() + static_cast<long>(nUvcBefore),
                                               zBuilder.Handles().vUvc.end());
        ASSERT_EQ(4u, vTopUvc.size());
        // The loop's sign times this factor is the expected sense: a turned loop in a reversed
        // face gives -1 * -1 = 1, and no shell gives 0 whatever the loop does.
        const int iUse = c.eUse == Use::FORWARDS ? 1 : c.eUse == Use::REVERSED ? -1 : 0;
        for (AX_ELEMENT* pzUvc : vTopUvc)
            EXPECT_EQ((c.bLoopTurned ? -1 : 1) * iUse, sp_UvcSenseInShell(pzUvc));

        const SpEdgeUseCensus z = sp_CountEdgeUses(reinterpret_cast<AX_ELEMENT*>(pzBody));
        EXPECT_EQ(0, z.nFree);
        EXPECT_EQ(0, z.nOverUsed);
        EXPECT_EQ(0, z.nWire);
        EXPECT_EQ(c.nSameWay, z.nSameWay);
        erClear();
    }
}

}  // namespace
