/*
 * Checks the upkeep of direction flags on the faces of a cube, where the right flags are known.
 * Each test writes flags, runs the upkeep and compares a snapshot of flags and edge modification
 * counts taken before with one taken after. Loops that chain, a vertex loop and a loop that cannot
 * be tested must come out untouched, the others with the flags of the built cube.
 */
#include "vuq_topology/edge_sequence/ax_MaintainDirectionFlag.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DirectionFlag : public axtest::RepairStepCubeFixture {
protected:
    struct Look {
        std::vector<int> vFlag, vModify;
    };
    // The order, loop by loop and then along each loop, is the same at every call as long as the
    // topology stays, so index i means the same uv-curve in all snapshots of a face.
    static std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pFace)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC))
                v.push_back(pUvc);
        return v;
    }
    static Look LookAt(AX_ELEMENT* pFace)
    {
        Look z;
        for (AX_ELEMENT* pUvc : UvcsOf(pFace)) {
            // 9 is no direction flag and -1 no count, so a getter that wrote nothing would show up
            // in the comparisons.
            int iFlag = 9, iModify = -1;
            AX_ELEMENT* pEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iFlag));
            EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            EXPECT_EQ(0, ax_GetEdgeModifyNum(pEdge, &iModify));
            z.vFlag.push_back(iFlag);
            z.vModify.push_back(iModify);
        }
        return z;
    }
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(i); }
    static AX_ELEMENT* LoopOf(AX_ELEMENT* pFace) { return axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0); }
};

TEST_F(DirectionFlag, ChainingLoopsAreLeftAlone)
{
    // The whole archive is compared as well, since the snapshots would miss a change to anything
    // other than flags and counts.
    const axtest::BrepArchiveBytes zBefore = Archive();
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        const Look zOld = LookAt(pFace);
        // Starts at 7, neither 0 nor 1, to prove that the function writes the output even when
        // nothing changes.
        int bChanged = 7;
        EXPECT_EQ(0, ax_MaintainDirectionFlag(pFace, &bChanged));
        EXPECT_EQ(0, bChanged);
        const Look zNew = LookAt(pFace);
        EXPECT_EQ(zOld.vFlag, zNew.vFlag);
        EXPECT_EQ(zOld.vModify, zNew.vModify);
    }
    EXPECT_EQ(zBefore, Archive());
    EXPECT_EQ(0, TakeErrors());
}

// Flags of the front face (uses +1 +1 -1 -1) written wrong, then kept up.
TEST_F(DirectionFlag, WrongFlagsAreWorkedOutAgain)
{
    // A count rises only where the flag written differs from the one worked out. In OneSwapped {1,
    // 1, 1, -1} becomes {1, 1, -1, -1}: only the third uv-curve differs, hence the rises {0, 0, 1,
    // 0}. In AllSwapped all four differ.
    const struct {
        const char* acName;
        std::vector<int> vFlag;     // written before the upkeep
        int iLoopType;              // -1: as built
        int bChanged;
        std::vector<int> vExpected; // after it
        std::vector<int> vBump;     // modification count rises per uv-curve
    } azCase[] = {
        {"AllSwapped", {-1, -1, 1, 1}, -1, 1, {1, 1, -1, -1}, {1, 1, 1, 1}},
        {"OneSwapped", {1, 1, 1, -1}, -1, 1, {1, 1, -1, -1}, {0, 0, 1, 0}},
        {"VertexLoopNeverChanged", {-1, -1, 1, 1}, AX_LOOP_VERTEX, 0, {-1, -1, 1, 1}, {0, 0, 0, 0}},
        // An unknown flag cannot be tested: the loop is left, and logged.
        {"UntestableLoopLeft", {1, 0, 1, 1}, -1, 0, {1, 0, 1, 1}, {0, 0, 0, 0}},
    };
    for (const auto& c : azCase) {
        // A fresh cube per case, current.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder);
        AX_ELEMENT* pFace = Face(2);
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pFace);
        ASSERT_EQ(LookAt(pFace).vFlag, std::vector<int>({1, 1, -1, -1})) << c.acName;
        for (size_t i = 0; i < vUvc.size(); ++i)
            ASSERT_EQ(0, ax_SetUvcDirectionFlag(vUvc[i], c.vFlag.at(i)));
        if (c.iLoopType >= 0) {
            ASSERT_EQ(0, ax_SetLoopType(LoopOf(pFace), c.iLoopType));
        }
        // Taken after the wrong flags and the loop type were written, so that the rises measured
        // are those of the upkeep alone.
        const Look zOld = LookAt(pFace);
        int bChanged = 7;
        EXPECT_EQ(0, ax_MaintainDirectionFlag(pFace, &bChanged)) << c.acName;
        EXPECT_EQ(c.bChanged, bChanged) << c.acName;
        const Look zNew = LookAt(pFace);
        EXPECT_EQ(c.vExpected, zNew.vFlag) << c.acName;
        for (size_t i = 0; i < vUvc.size(); ++i)
            EXPECT_EQ(zOld.vModify[i] + c.vBump[i], zNew.vModify[i]) << c.acName << " uv-curve " << i;
        // The loop now chains, or was left: a second upkeep changes nothing.
        EXPECT_EQ(0, ax_MaintainDirectionFlag(pFace, &bChanged)) << c.acName;
        EXPECT_EQ(0, bChanged) << c.acName;
        // Empties the error record, so that entries logged by one case, as for the untestable
        // loop, do not reach the next.
        TakeErrors();
    }
}

TEST_F(DirectionFlag, RecoveringOneLoop)
{
    AX_ELEMENT* pLoop = LoopOf(Face(3));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(Face(3));
    // A loop that chains already keeps its flags.
    int bChanged = 7;
    EXPECT_EQ(0, ax_RecoverDirectionFlag(pLoop, &bChanged));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(std::vector<int>({1, 1, -1, -1}), LookAt(Face(3)).vFlag);
    // Called directly, the recovery makes no chaining test first, so even a loop with all flags 0,
    // which the face-level upkeep would leave, gets its flags back.
    for (AX_ELEMENT* p : vUvc)
        ASSERT_EQ(0, ax_SetUvcDirectionFlag(p, 0));
    EXPECT_EQ(0, ax_RecoverDirectionFlag(pLoop, &bChanged));
    EXPECT_EQ(1, bChanged);
    EXPECT_EQ(std::vector<int>({1, 1, -1, -1}), LookAt(Face(3)).vFlag);
    EXPECT_EQ(1, ax_RecoverDirectionFlag(nullptr, &bChanged));
    // The code is passed through from ax_GetFaceFirstLoop, so only its being non-zero is checked.
    // The output is 0 because it is cleared before the face is read.
    EXPECT_NE(0, ax_MaintainDirectionFlag(nullptr, &bChanged));
    EXPECT_EQ(0, bChanged);
    TakeErrors();
}

} // namespace
