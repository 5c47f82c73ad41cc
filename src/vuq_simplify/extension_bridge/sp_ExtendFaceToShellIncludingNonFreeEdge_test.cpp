// The extension along edges that need not be free: argument checks, and
// the split of the edges into chains, each run and judged on its own.
#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShellIncludingNonFreeEdge.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"

#include "vuq_utility/ax_ShowProgress.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>


#include <vector>

namespace {

void NoteProgress(int) {}

class ExtendIncludingNonFreeEdgeTest : public bridgetest::BridgeFixture {
};

TEST_F(ExtendIncludingNonFreeEdgeTest, RefusesBadArguments)
{
    const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
    AX_ELEMENT* const apzEdge[1] = {z.vSide0[0]};
    AX_ELEMENT* const apzFace0[1] = {z.pLower};
    AX_ELEMENT* const apzFace1[1] = {z.pUpper};
    struct Case {
        int nEdge;
        AX_ELEMENT* const* apzEdge;
        AX_ELEMENT* const* apzFace0;
        int nFace1;
        const char* acText;
    };
    const Case aCase[] = {
        {0, apzEdge, apzFace0, 1, "nEdge > 0"},
        {1, apzEdge, apzFace0, 0, "nFace1 > 0"},
        {1, nullptr, apzFace0, 1, "apzEdge != 0"},
        {1, apzEdge, nullptr, 1, "apzFace0 != 0"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acText);
        QrvErrorLogScope zLog;
        int fNoIntersection = 7;
        EXPECT_EQ(99, sp_ExtendFaceToShellIncludingNonFreeEdge2(c.nEdge, c.apzEdge, c.apzFace0, c.nFace1, apzFace1,
                                                                0.0, 0, 0, 0, 0, 1, nullptr, nullptr, nullptr,
                                                                nullptr, &fNoIntersection));
        EXPECT_TRUE(zLog.Has(nullptr, c.acText));
    }
}

// The top edges of the lower face and the bottom edges of the upper face,
// given out of order, make two chains; the flat faces cannot reach the
// flat shell face beside them, so no chain is extended and the call fails
// as a whole, with the flag of several chains left at 0 and the progress
// callback of channel 0 back in place.
TEST_F(ExtendIncludingNonFreeEdgeTest, FailsWhenNoChainIsExtended)
{
    const GapBody z = Gap({0, 0.5, 1}, {0, 0.5, 1}, 0.5, false);
    std::vector<AX_ELEMENT*> vEdge = {z.vSide0[0], z.vSide1[1], z.vSide0[1], z.vSide1[0]};
    std::vector<AX_ELEMENT*> vFace0 = {z.pLower, z.pUpper, z.pLower, z.pUpper};
    AX_ELEMENT* const apzFace1[2] = {z.pUpper, z.pLower};
    QrvErrorLogScope zLog;
    const AX_PROGRESS_CALLBACK pfOld = ax_SetProgressCallbackCh(0, NoteProgress);
    int fNoIntersection = 7;
    EXPECT_EQ(99, sp_ExtendFaceToShellIncludingNonFreeEdge2(4, vEdge.data(), vFace0.data(), 2, apzFace1, 0.0, 0, 0,
                                                            0, 0, 1, nullptr, nullptr, nullptr, nullptr,
                                                            &fNoIntersection));
    EXPECT_TRUE(zLog.Has(nullptr, "failed to extend all"));
    EXPECT_EQ(0, fNoIntersection);
    EXPECT_EQ(&NoteProgress, ax_SetProgressCallbackCh(0, pfOld));
}

} // namespace
