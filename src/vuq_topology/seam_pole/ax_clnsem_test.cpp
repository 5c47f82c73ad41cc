// The seam edges of a loop: a cylinder face whose loop runs up its seam
// edge and back down lists that edge once; a loop without such an edge lists
// nothing and hands back no array.
#include "vuq_topology/seam_pole/ax_clnsem.h"

#include "vuq_seam/SeamTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SeamEdgesInLoop : public seamtest::SeamFaceFixture {
protected:
    std::vector<AX_ELEMENT*> SeamEdgesOf(AX_ELEMENT* pFace, bool* pbNullArray)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            int n = -1;
            AX_ELEMENT* apStale[1] = {nullptr};
            AX_ELEMENT** ap = apStale;  // must be replaced
            EXPECT_EQ(0, ax_GetSeamEdgesInLoop(pLoop, &n, &ap));
            *pbNullArray = ap == nullptr;
            v.insert(v.end(), ap, ap + n);
            ax_free(reinterpret_cast<void**>(&ap));
        }
        return v;
    }
};

TEST_F(SeamEdgesInLoop, AnEdgeUsedBothWaysIsListedOnce)
{
    BuildSeamCylinder();
    bool bNull = true;
    const std::vector<AX_ELEMENT*> v = SeamEdgesOf(m_pUpper, &bNull);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(m_pShared, v[0]);
    EXPECT_FALSE(bNull);

    AX_ELEMENT* pPart = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
    EXPECT_TRUE(SeamEdgesOf(pPart, &bNull).empty());
    EXPECT_TRUE(bNull);

    QrvErrorLogScope log;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(1, ax_GetSeamEdgesInLoop(nullptr, &n, &ap));
}

} // namespace
