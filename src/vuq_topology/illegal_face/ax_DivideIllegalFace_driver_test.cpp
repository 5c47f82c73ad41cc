// The illegal-face division driver on hand-made plane faces (x = 10 u,
// y = 10 v): a figure eight whose loop passes its vertex (5, 5) twice, a
// square whose hole is joined to the boundary by a cut, and faces that are
// left alone.
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "mox_assembly/KxmBody.h"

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
    axtest::BrepArchiveBytes Archive()
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(m_pzBody, &pzKxmBody));
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
    }
    static std::vector<size_t> LoopSizes(AX_ELEMENT* pzFace)
    {
        std::vector<size_t> v;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            v.push_back(axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC).size());
        return v;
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
