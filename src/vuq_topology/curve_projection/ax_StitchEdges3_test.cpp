// Stitching coincident edges of factory-built squares, and what is not
// built yet being refused without a change.
#include "vuq_topology/curve_projection/ax_StitchEdges3.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_env/list_types/KevAutoRestoreSpecialValue.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using duptest::Point3;

const Point3 kO = {0, 0, 0}, kX = {1, 0, 0}, kY = {0, 1, 0};

class StitchEdgesTest : public duptest::DuplicateFaceFixture {
protected:
    size_t EdgeCount() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size(); }
    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                v.push_back(pEdge);
            }
        return v;
    }
};

// Two squares side by side, built apart: their common side is two edges
// until stitched; the other sides find no partner.
TEST_F(StitchEdgesTest, CoincidentEdgesBecomeOne)
{
    duptest::FactoryFaces f(nullptr), g(nullptr);
    AX_ELEMENT* pA = f.Face(kO, kX, kY, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AX_ELEMENT* pB = g.Face(kO, kX, kY, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    std::vector<AX_ELEMENT*> vEdge = EdgesOf(pA);
    for (AX_ELEMENT* p : EdgesOf(pB))
        vEdge.push_back(p);
    const size_t nEdge = EdgeCount();
    ASSERT_EQ(0, ax_StitchEdges3(static_cast<int>(vEdge.size()), vEdge.data(), 1, 0, 0, nullptr, nullptr));
    EXPECT_EQ(nEdge - 1, EdgeCount());
    EXPECT_EQ(EdgesOf(pA)[1], EdgesOf(pB)[3]);
}

// Under the merge-shell flag 2 the common side of squares of two shells
// becomes one edge used by both shells, which stay apart.
TEST_F(StitchEdgesTest, EdgesOfTwoShellsAreSharedUnderFlag2)
{
    vuq::KelBrepFactory zFactory;
    AX_ELEMENT* pOtherShell = zFactory.CreateShell(m_pVolume, nullptr);
    duptest::FactoryFaces f(m_pShell), g(pOtherShell);
    AX_ELEMENT* pA = f.Face(kO, kX, kY, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AX_ELEMENT* pB = g.Face(kO, kX, kY, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    AX_ELEMENT* apEdge[2] = {EdgesOf(pA)[1], EdgesOf(pB)[3]};
    const size_t nEdge = EdgeCount();
    {
        vuq::KevAutoRestoreFlagToMergeShellInStitchEdges zFlag(2);
        ASSERT_EQ(0, ax_StitchEdges3(2, apEdge, 1, 0, 0, nullptr, nullptr));
    }
    EXPECT_EQ(nEdge - 1, EdgeCount());
    EXPECT_EQ(EdgesOf(pA)[1], EdgesOf(pB)[3]);
    EXPECT_EQ(2u, axtest::BrepListOf(m_pVolume, AX_LIST_VOLUME_SHELL).size());
}

TEST_F(StitchEdgesTest, WhatIsNotBuiltIsRefused)
{
    // Faces of two shells would have to be merged.
    vuq::KelBrepFactory zFactory;
    AX_ELEMENT* pOtherShell = zFactory.CreateShell(m_pVolume, nullptr);
    duptest::FactoryFaces f(m_pShell), g(pOtherShell);
    AX_ELEMENT* pA = f.Face(kO, kX, kY, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AX_ELEMENT* pB = g.Face(kO, kX, kY, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    AX_ELEMENT* apEdge[2] = {EdgesOf(pA)[1], EdgesOf(pB)[3]};
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const struct {
        const char* acName;
        int aiOption[3];
        int* pn;
        AX_ELEMENT*** pap;
        int iRc;
    } aCase[] = {
        // Under the model's merge-shell flag (1) the two shells would have
        // to be merged.
        {"two shells", {1, 0, 0}, nullptr, nullptr, AX_RC_NOT_AVAILABLE},
        {"other options", {0, 0, 0}, nullptr, nullptr, AX_RC_NOT_AVAILABLE},
        {"output lists", {1, 0, 0}, &n, &ap, AX_RC_NOT_AVAILABLE},
    };
    const size_t nEdge = EdgeCount();
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.iRc, ax_StitchEdges3(2, apEdge, c.aiOption[0], c.aiOption[1], c.aiOption[2], c.pn, c.pap));
        EXPECT_TRUE(zLog.HasName("ax_StitchEdges3"));
        EXPECT_EQ(nEdge, EdgeCount());
    }
    EXPECT_EQ(1, ax_StitchEdges3(2, nullptr, 1, 0, 0, nullptr, nullptr));
}

} // namespace
