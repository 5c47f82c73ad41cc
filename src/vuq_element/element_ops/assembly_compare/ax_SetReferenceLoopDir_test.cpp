// Direction flags given to a loop's uv-curves from the ends of their 3D
// curves: the flags a closed loop had are found again from its first one.
#include "vuq_element/element_ops/assembly_compare/ax_SetReferenceLoopDir.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ReferenceLoopDirTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    static std::vector<int> Flags(AX_ELEMENT* pzLoop)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            int i = 0;
            ax_GetUvcDirectionFlag(p, &i);
            v.push_back(i);
        }
        return v;
    }
    static void SetFlags(AX_ELEMENT* pzLoop, const std::vector<int>& v)
    {
        size_t i = 0;
        for (AX_ELEMENT* p : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC))
            ax_SetUvcDirectionFlag(p, v[i++]);
    }
    // A loop without a face on the edges, every flag 0.
    AX_ELEMENT* FreeLoop(const std::vector<AX_ELEMENT*>& vEdge)
    {
        int iMax = 0;
        EXPECT_EQ(0, ax_mxlpid2(&iMax));
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_addlop2(nullptr, iMax + 1, &pzLoop));
        for (AX_ELEMENT* pzEdge : vEdge) {
            int32_t iId = 0;
            ax_getidx(pzEdge, &iId);
            AX_ELEMENT* pzUvc = nullptr;
            EXPECT_EQ(0, ax_adduvc(0, iId, 0, 0, 0, 2, 2, 0, nullptr, nullptr, &pzUvc));
            EXPECT_EQ(0, ax_atlpuv2(pzLoop, pzUvc));
        }
        return pzLoop;
    }

    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(ReferenceLoopDirTest, TheFlagsOfACubeFaceAreFoundAgain)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0);
    for (AX_ELEMENT* pzLoop : zCube.vLoop) {
        const std::vector<int> vOriginal = Flags(pzLoop);
        ASSERT_EQ(4u, vOriginal.size());
        // The first flag kept: all the others come back as they were.
        std::vector<int> v(vOriginal.size(), 0);
        v[0] = vOriginal[0];
        SetFlags(pzLoop, v);
        ASSERT_EQ(0, ax_SetReferenceLoopDir(pzLoop));
        EXPECT_EQ(vOriginal, Flags(pzLoop));
        // Without any flag the first runs with its curve; the others follow
        // it head to tail, which gives the original flags back when the
        // first ran with its curve there too.
        SetFlags(pzLoop, std::vector<int>(vOriginal.size(), 0));
        ASSERT_EQ(0, ax_SetReferenceLoopDir(pzLoop));
        const std::vector<int> vFound = Flags(pzLoop);
        EXPECT_EQ(1, vFound[0]);
        if (vOriginal[0] == 1) {
            EXPECT_EQ(vOriginal, vFound);
        }
        for (int i : vFound)
            EXPECT_NE(0, i) << "every uv-curve got a flag";
    }
}

TEST_F(ReferenceLoopDirTest, TwoCurvesFromAToBRunThereAndBack)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzA = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* pzB = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* pzLoop = FreeLoop({zBuilder.AddLineEdge(pzA, pzB), zBuilder.AddLineEdge(pzA, pzB)});
    ASSERT_EQ(0, ax_SetReferenceLoopDir(pzLoop));
    EXPECT_EQ((std::vector<int>{1, -1}), Flags(pzLoop));
    // A first flag of -1 is kept: the first ends at A, the second starts there.
    SetFlags(pzLoop, {-1, 0});
    ASSERT_EQ(0, ax_SetReferenceLoopDir(pzLoop));
    EXPECT_EQ((std::vector<int>{-1, 1}), Flags(pzLoop));
}

TEST_F(ReferenceLoopDirTest, EqualDistancesGiveMinusOneAndAnEmptyLoopNothing)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzA = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* pzB = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* pzC = zBuilder.AddVertex({0.5, 1, 0});
    AX_ELEMENT* pzD = zBuilder.AddVertex({0.5, -1, 0});
    // The second curve's ends are both as far from B as from each other's
    // mirror: from C to D, equally far from the end (1, 0, 0) of the first.
    AX_ELEMENT* pzLoop = FreeLoop({zBuilder.AddLineEdge(pzA, pzB), zBuilder.AddLineEdge(pzC, pzD)});
    ASSERT_EQ(0, ax_SetReferenceLoopDir(pzLoop));
    EXPECT_EQ((std::vector<int>{1, -1}), Flags(pzLoop));
    EXPECT_EQ(0, ax_SetReferenceLoopDir(FreeLoop({})));
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_SetReferenceLoopDir(nullptr));
}

} // namespace
