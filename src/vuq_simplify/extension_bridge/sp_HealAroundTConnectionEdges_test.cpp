// Healing around T-connection edges on the prism over [0, 10]^2 whose
// corner (10, 10) is cut by a chamfer of leg c; the T-connection edge is
// the vertical edge at (10, 10 - c) between the side x = 10 and the
// chamfer face. The side edges at the ends of T-connection edges on the
// unit square face, whose edges are all free.
#include "vuq_simplify/extension_bridge/sp_HealAroundTConnectionEdges.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Flags {
    int bSpike, bDegenFace, bDivide3, bDivide1, bMergeSliver, bConnectTan, bStitch, bRemoveWorkEdge, bTrim;
};
const Flags kNone = {0, 0, 0, 0, 0, 0, 0, 0, 0};
const Flags kAll = {1, 1, 1, 1, 1, 1, 1, 1, 1};

class HealAroundTConnectionEdgesTest : public degentest::DegenerateRepairFixture {
protected:
    // The attribute relating the given edges of the current body.
    AX_ELEMENT* Attribute(const std::vector<AX_ELEMENT*>& vEdge)
    {
        AX_ELEMENT* pAttr = nullptr;
        EXPECT_EQ(0, ax_CreateTConnectionEdgesAttr(Body(), &pAttr));
        if (!vEdge.empty()) {
            EXPECT_EQ(0, ax_AddTConnectionEdges(pAttr, static_cast<int>(vEdge.size()), vEdge.data()));
        }
        return pAttr;
    }
    static int Heal(AX_ELEMENT* pAttr, const Flags& f)
    {
        return sp_HealAroundTConnectionEdges(pAttr, f.bSpike, f.bDegenFace, f.bDivide3, f.bDivide1, f.bMergeSliver,
                                             f.bConnectTan, f.bStitch, f.bRemoveWorkEdge, f.bTrim, 0, nullptr);
    }
    int Faces() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE); }
    int Edges() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE); }
};

// Steps that change nothing: an attribute without edges with every flag
// on, and every flag on around a chamfer one unit wide.
TEST_F(HealAroundTConnectionEdgesTest, NothingToHealLeavesTheBodyAsItWas)
{
    degentest::Prism z = ChamferPrism(1.0);
    AX_ELEMENT* pEmpty = Attribute({});
    // The first reading of a new attribute's relations settles its record.
    EXPECT_EQ(0, Heal(pEmpty, kNone));
    const axtest::BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, Heal(pEmpty, kAll));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(zBefore == Archive());
    EXPECT_EQ(0, Heal(Attribute({z.vUp[2]}), kAll));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(7, Faces());
    EXPECT_EQ(15, Edges());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// A chamfer 0.007 wide, below the distance tolerance 0.01: the degenerate-
// face step removes it, with or without the other steps, and the shell
// stays closed; without that step (or the division at level 3) it stays.
TEST_F(HealAroundTConnectionEdgesTest, DegenerateFaceAtTheTConnectionIsRemoved)
{
    struct Case {
        const char* acName;
        Flags zFlags;
        int nFace;
    };
    const Case aCase[] = {
        {"degenerate faces", {0, 1, 0, 0, 0, 0, 0, 0, 0}, 6},
        {"all", kAll, 6},
        {"none", kNone, 7},
        {"spikes, tangent joins and trimming", {1, 0, 0, 0, 0, 1, 0, 0, 1}, 7},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        degentest::Prism z = ChamferPrism(0.005);
        const int32_t iChamferId = axtest::BrepIdOf(z.Chamfer());
        EXPECT_EQ(0, Heal(Attribute({z.vUp[2]}), c.zFlags));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(c.nFace, Faces());
        bool bChamfer = false;
        for (AX_ELEMENT* pFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            bChamfer = bChamfer || axtest::BrepIdOf(pFace) == iChamferId;
        EXPECT_EQ(c.nFace == 7, bChamfer);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// A failure that ends the healing is reported (a null attribute); the
// sliver merge around a chamfer 0.028 wide finds no neighbour that continues
// it, so the body stays closed with its seven faces.
TEST_F(HealAroundTConnectionEdgesTest, FailuresThatEndTheHealingAreReported)
{
    degentest::Prism z = ChamferPrism(0.02);
    EXPECT_EQ(99, Heal(nullptr, kNone));
    EXPECT_LE(1, TakeErrors());
    EXPECT_EQ(0, Heal(Attribute({z.vUp[2]}), {0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(7, Faces());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// A fillet work edge of two faces at the end of a T-connection edge is no
// side edge: asking for work-edge removal changes nothing.
TEST_F(HealAroundTConnectionEdgesTest, WorkEdgeOfTwoFacesIsNoSideEdge)
{
    degentest::Prism z = ChamferPrism(1.0);
    ASSERT_EQ(0, sp_MarkFilletWorkEdge(z.vBottom[1], 3));
    EXPECT_EQ(0, Heal(Attribute({z.vUp[2]}), {0, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(15, Edges());
}

class HealSideEdgesTest : public fetest::FaceExtensionFixture {};

// T-connection edge 0 of the square: edge 3 ends at its start, edge 2 is
// nowhere near its ends. Only a free work edge of kind 3 at an end is
// removed, and the removal, not built yet, ends the healing with 99; the
// stitching of side edges logs its refusal and goes on.
TEST_F(HealSideEdgesTest, FreeWorkEdgesAtTheEndsAreSideEdges)
{
    struct Case {
        const char* acName;
        int iMarked;
        int32_t iKind;
        Flags zFlags;
        int iRc;
    };
    const Flags kRemove = {0, 0, 0, 0, 0, 0, 0, 1, 0};
    const Flags kStitch = {0, 0, 0, 0, 0, 0, 1, 0, 0};
    const Case aCase[] = {
        {"kind 3 at an end, removal", 3, 3, kRemove, 99},
        {"kind 1 at an end, removal", 3, 1, kRemove, 0},
        {"kind 3 away from the ends, removal", 2, 3, kRemove, 0},
        {"kind 3 at an end, stitching", 3, 3, kStitch, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const SquareFace zSquare = Square({0, 0, 0}, 1.0, false);
        ASSERT_EQ(0, sp_MarkFilletWorkEdge(zSquare.vEdge.at(static_cast<size_t>(c.iMarked)), c.iKind));
        AX_ELEMENT* pAttr = nullptr;
        ASSERT_EQ(0, ax_CreateTConnectionEdgesAttr(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &pAttr));
        ASSERT_EQ(0, ax_AddTConnectionEdges(pAttr, 1, &zSquare.vEdge[0]));
        EXPECT_EQ(c.iRc, sp_HealAroundTConnectionEdges(pAttr, c.zFlags.bSpike, c.zFlags.bDegenFace, c.zFlags.bDivide3,
                                                       c.zFlags.bDivide1, c.zFlags.bMergeSliver, c.zFlags.bConnectTan,
                                                       c.zFlags.bStitch, c.zFlags.bRemoveWorkEdge, c.zFlags.bTrim, 0,
                                                       nullptr));
        erClear();
        for (AX_ELEMENT* pEdge : zSquare.vEdge)
            EXPECT_EQ(1, static_cast<int>(axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size()));
    }
}

} // namespace
