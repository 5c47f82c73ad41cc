// The illegal-face division driver on hand-made plane faces (x = 10 u,
// y = 10 v): a figure eight whose loop passes its vertex (5, 5) twice, a
// square whose hole is joined to the boundary by a cut, and faces that are
// left alone.
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

class IllegalFaceDriverTest : public illegaltest::IllegalFaceFixture {
protected:
    struct Outcome {
        int iRc = -9, bDivided = -9;
        std::vector<AX_ELEMENT*> vFace;
        AX_ELEMENT* pzHolder = nullptr;
    };
    Outcome Divide(int iDepth = -1)
    {
        Outcome z;
        z.pzHolder = m_pFace;
        int nFace = -9;
        AX_ELEMENT** ppFace = nullptr;
        z.iRc = iDepth < 0 ? ax_DivideIllegalFace(&z.pzHolder, &z.bDivided, &nFace, &ppFace)
                           : st_DivideIllegalFace(iDepth, 1, 1, &z.pzHolder, &z.bDivided, &nFace, &ppFace);
        for (int i = 0; ppFace != nullptr && i < nFace; ++i)
            z.vFace.push_back(ppFace[i]);
        if (ppFace == nullptr) {
            EXPECT_EQ(0, nFace);
        }
        ax_free(reinterpret_cast<void**>(&ppFace));
        return z;
    }
};

// Faces the driver leaves as they are, byte for byte: result 0, not
// divided, the holder kept, no faces handed out.
TEST_F(IllegalFaceDriverTest, FacesLeftAlone)
{
    struct Case {
        const char* acName;
        std::function<void()> build;
    };
    const std::vector<Case> vCases = {
        {"NoLoop", [this] { NewRings({{0, 0, 0}}, {}, {}); }},
        {"CreateStatus3",
         [this] {
             NewFigureEight();
             ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, 3));
         }},
        // Found free of self-intersecting loops before.
        {"CheckedBefore",
         [this] {
             NewFigureEight();
             ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(m_pFace, 1));
         }},
        {"CleanSquare", [this] { NewSquare(); }},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.acName);
        c.build();
        const axtest::BrepArchiveBytes vBefore = Archive();
        const Outcome z = Divide();
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(0, z.bDivided);
        EXPECT_EQ(m_pFace, z.pzHolder);
        EXPECT_TRUE(z.vFace.empty());
        EXPECT_TRUE(vBefore == Archive());
    }
}

// At depth 0 the driver refuses before it touches the face.
TEST_F(IllegalFaceDriverTest, DepthLimit)
{
    NewFigureEight();
    const axtest::BrepArchiveBytes vBefore = Archive();
    const Outcome z = Divide(0);
    EXPECT_EQ(-99, z.iRc);
    EXPECT_EQ(0, z.bDivided);
    EXPECT_EQ(m_pFace, z.pzHolder);
    EXPECT_TRUE(z.vFace.empty());
    EXPECT_TRUE(vBefore == Archive());
}

// The figure eight becomes its two lobes, neither with a split vertex; the
// face passed in stays for the caller.
TEST_F(IllegalFaceDriverTest, FigureEightBecomesTwoFaces)
{
    NewFigureEight();
    const double dArea = FaceArea(m_pFace);
    const Outcome z = Divide();
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bDivided);
    ASSERT_EQ(2u, z.vFace.size());
    EXPECT_EQ(m_pFace, z.pzHolder);
    EXPECT_TRUE(FaceExists(m_pFace));
    double dSum = 0.0;
    for (AX_ELEMENT* pzFace : z.vFace) {
        EXPECT_NE(m_pFace, pzFace);
        EXPECT_TRUE(FaceExists(pzFace));
        EXPECT_EQ((std::vector<size_t>{3}), LoopSizes(pzFace));
        EXPECT_LT(0.0, FaceArea(pzFace));
        dSum += FaceArea(pzFace);
    }
    EXPECT_NEAR(dArea, dSum, 1e-9);
    // Dividing a piece again finds nothing to do.
    AX_ELEMENT* pzPiece = z.vFace[0];
    int bDivided = -1, nFace = -1;
    ASSERT_EQ(0, ax_DivideIllegalFace(&pzPiece, &bDivided, &nFace, nullptr));
    EXPECT_EQ(0, bDivided);
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(z.vFace[0], pzPiece);
}

// Three lobes in a chain, touching at (4, 5) and (6, 5): the first
// division leaves a piece that still has a split vertex; it is divided
// again and deleted, and the three lobes replace the face.
TEST_F(IllegalFaceDriverTest, PieceWithSplitVertexIsDividedAgain)
{
    NewRings({{4, 5, 0}, {1, 8, 0}, {1, 2, 0}, {5, 3, 0}, {6, 5, 0}, {9, 2, 0}, {9, 8, 0}, {5, 7, 0}},
             {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 4}, {4, 7}, {7, 0}},
             {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}});
    const double dArea = FaceArea(m_pFace);
    const Outcome z = Divide();
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bDivided);
    ASSERT_EQ(3u, z.vFace.size());
    EXPECT_EQ(m_pFace, z.pzHolder);
    double dSum = 0.0;
    std::vector<size_t> vSize;
    for (AX_ELEMENT* pzFace : z.vFace) {
        EXPECT_TRUE(FaceExists(pzFace));
        const std::vector<size_t> v = LoopSizes(pzFace);
        ASSERT_EQ(1u, v.size());
        vSize.push_back(v[0]);
        dSum += FaceArea(pzFace);
    }
    EXPECT_NEAR(dArea, dSum, 1e-9);
    std::sort(vSize.begin(), vSize.end());
    EXPECT_EQ((std::vector<size_t>{3, 3, 4}), vSize);
    // The given face and the three lobes, nothing in between.
    EXPECT_EQ(4u, axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE).size());
}

// A face whose only fault is the cut to its hole: the cut goes, the face
// that stands is handed back alone and counts as not divided.
TEST_F(IllegalFaceDriverTest, BridgeOnlyFace)
{
    NewCutToHole();
    const double dArea = FaceArea(m_pFace);
    int32_t iOldId = 0;
    ASSERT_EQ(0, ax_getidx(m_pFace, &iOldId));
    const Outcome z = Divide();
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bDivided);
    ASSERT_EQ(1u, z.vFace.size());
    EXPECT_TRUE(FaceExists(z.vFace[0]));
    EXPECT_EQ((std::vector<size_t>{4, 4}), LoopSizes(z.vFace[0]));
    EXPECT_NEAR(dArea, FaceArea(z.vFace[0]), 1e-9);
    // The rebuilt face replaced the one passed in, which the holder says.
    EXPECT_EQ(nullptr, z.pzHolder);
    // Asked by id: the old handle is dead.
    AX_ELEMENT* pzById = nullptr;
    EXPECT_TRUE(ax_cmoxid(iOldId, &pzById) != 0 || pzById != m_pFace);
    erClear();
}

// Pieces of a split-vertex division get their wire frame cleaned when
// switch DIVIDE_SELFINT_FACE is 2 or more: the short edge at the corner
// (1, 1) of the figure eight's first lobe goes then, and stays otherwise.
TEST_F(IllegalFaceDriverTest, PiecesOfASplitVertexDivisionCleanedBySwitch)
{
    struct SwitchKept {
        int iValue = ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr);
        ~SwitchKept() { ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, iValue); }
    } zKept;
    for (int iSwitch : {0, 1, 2, 3}) {
        SCOPED_TRACE(iSwitch);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, iSwitch);
        double dTol0 = 0.0;
        ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
        // Short, but longer than the vertex merging of the driver would take.
        ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 5, 4.0 * dTol0));
        const double s = 2.0 * dTol0;
        NewRings({{5, 5, 0}, {1, 9, 0}, {1, 1 + s, 0}, {1, 1, 0}, {9, 1, 0}, {9, 9, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}});
        const double dArea = FaceArea(m_pFace);
        const Outcome z = Divide();
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(1, z.bDivided);
        ASSERT_EQ(2u, z.vFace.size());
        std::vector<size_t> vSize;
        double dSum = 0.0;
        for (AX_ELEMENT* pzFace : z.vFace) {
            const std::vector<size_t> v = LoopSizes(pzFace);
            ASSERT_EQ(1u, v.size());
            vSize.push_back(v[0]);
            dSum += FaceArea(pzFace);
        }
        std::sort(vSize.begin(), vSize.end());
        EXPECT_EQ(iSwitch >= 2 ? (std::vector<size_t>{3, 3}) : (std::vector<size_t>{3, 4}), vSize);
        EXPECT_NEAR(dArea, dSum, 1e-6);

        // A clean square is left as it is.
        NewSquare();
        const axtest::BrepArchiveBytes vBefore = Archive();
        const Outcome zClean = Divide();
        EXPECT_EQ(0, zClean.iRc);
        EXPECT_EQ(0, zClean.bDivided);
        EXPECT_TRUE(vBefore == Archive());
    }
}

TEST_F(IllegalFaceDriverTest, NullArgumentsRefused)
{
    NewSquare();
    AX_ELEMENT* pzFace = m_pFace;
    int nFace = -1;
    EXPECT_EQ(1, ax_DivideIllegalFace(&pzFace, nullptr, &nFace, nullptr));
    EXPECT_EQ(0, nFace);
    int bDivided = -1;
    EXPECT_EQ(1, ax_DivideIllegalFace(nullptr, &bDivided, nullptr, nullptr));
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(1, ax_DivideIllegalFace(&pzNull, &bDivided, nullptr, nullptr));
    EXPECT_EQ(m_pFace, pzFace);
}

} // namespace
