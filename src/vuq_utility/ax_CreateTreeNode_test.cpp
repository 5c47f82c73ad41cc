#include "vuq_utility/ax_CreateTreeNode.h"

#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

NF_SURFACE* MakePlane()
{
    const double adCpnt[] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz), 0);
    return pz;
}

const double BOX[6] = {0, 0, 0, 1, 1, 0};

TEST(TreeNode, PlainKindsCopyTheCallersFields)
{
    int a = 0, b = 0, c = 0;
    AX_TREE_NODE_VALUES2 z2{&a, &b};
    AX_TREE_NODE* pz1 = nullptr;
    ASSERT_EQ(ax_CreateTreeNode(&z2, &pz1), 0);
    EXPECT_EQ(pz1->iKind, 1);
    EXPECT_EQ(pz1->pzLeft, nullptr);
    EXPECT_EQ(pz1->pzRight, nullptr);
    EXPECT_EQ(pz1->piMarks, nullptr);
    EXPECT_EQ(pz1->nMarks, 0);
    const AX_TREE_NODE_DATA2* pzData2 = static_cast<const AX_TREE_NODE_DATA2*>(pz1->pData);
    EXPECT_EQ(pzData2->iZero, 0);
    EXPECT_EQ(pzData2->pFirst, &a);
    EXPECT_EQ(pzData2->pSecond, &b);

    AX_TREE_NODE_VALUES3 z3{&a, &b, &c};
    AX_TREE_NODE* pz2 = nullptr;
    ASSERT_EQ(ax_CreateTreeNode(&z3, &pz2), 0);
    EXPECT_EQ(pz2->iKind, 2);
    EXPECT_EQ(static_cast<const AX_TREE_NODE_DATA3*>(pz2->pData)->pThird, &c);

    EXPECT_EQ(ax_FreeTreeNode(&pz1), 0);
    EXPECT_EQ(pz1, nullptr);
    EXPECT_EQ(ax_FreeTreeNode(&pz2), 0);
    EXPECT_EQ(ax_FreeTreeNode(&pz2), 0); // null: nothing

    QrvErrorLogScope zLog;
    EXPECT_EQ(ax_CreateTreeNode(&z2, nullptr), 1);
    EXPECT_EQ(ax_CreateTreeNode(&z3, nullptr), 1);
    ASSERT_EQ(zLog.Count(), 2);
    // Recorded without a source position.
    EXPECT_STREQ(zLog.Top().acName, "ax_CreateTreeNode");
    EXPECT_STREQ(zLog.Top().acComment, "NULL Input");
}

TEST(TreeNode, UvNodesHangUnderTheirParentOnTheirSide)
{
    QrvErrorLogScope zLog;
    AX_TREE_NODE* pzRoot = nullptr;
    ASSERT_EQ(ax_CreateUVTreeNode(0, 1, 0.0, 1.0, 0.0, 1.0, BOX, MakePlane(), 7, nullptr, &pzRoot), 0);
    const AX_TREE_UV_PATCH* pzPatch = static_cast<const AX_TREE_UV_PATCH*>(pzRoot->pData);
    EXPECT_EQ(pzRoot->iKind, 3);
    EXPECT_EQ(pzPatch->iId, 1);
    EXPECT_EQ(pzPatch->dUMax, 1.0);
    EXPECT_EQ(pzPatch->adBox[3], 1.0);
    EXPECT_EQ(pzPatch->iFlag, 7);
    EXPECT_NE(pzPatch->pzSurface, nullptr);

    AX_TREE_NODE* pzLeft = nullptr;
    AX_TREE_NODE* pzRight = nullptr;
    ASSERT_EQ(ax_CreateUVTreeNode(AX_TREE_NODE_LEFT, 2, 0.0, 0.5, 0.0, 1.0, BOX, MakePlane(), 0, pzRoot, &pzLeft), 0);
    ASSERT_EQ(ax_CreateUVTreeNode(AX_TREE_NODE_RIGHT, 3, 0.5, 1.0, 0.0, 1.0, BOX, nullptr, 0, pzRoot, &pzRight), 0);
    EXPECT_EQ(pzRoot->pzLeft, pzLeft);
    EXPECT_EQ(pzRoot->pzRight, pzRight);

    // A taken side is refused; the parent and the caller's surface stay.
    NF_SURFACE* pzSpare = MakePlane();
    AX_TREE_NODE* pzNew = reinterpret_cast<AX_TREE_NODE*>(1);
    EXPECT_EQ(ax_CreateUVTreeNode(AX_TREE_NODE_LEFT, 4, 0, 1, 0, 1, BOX, pzSpare, 0, pzRoot, &pzNew), 4);
    EXPECT_TRUE(zLog.HasExact("ax_CreateTreeNode", "AX_TREE_NODE_LEFT"));
    EXPECT_EQ(pzNew, nullptr);
    EXPECT_EQ(ax_CreateUVTreeNode(AX_TREE_NODE_RIGHT, 4, 0, 1, 0, 1, BOX, pzSpare, 0, pzRoot, &pzNew), 5);
    EXPECT_TRUE(zLog.HasExact("ax_CreateTreeNode", "AX_TREE_NODE_RIGHT"));
    EXPECT_EQ(pzRoot->pzLeft, pzLeft);
    EXPECT_EQ(pzRoot->pzRight, pzRight);

    // Side 2 makes a node that is nobody's child.
    AX_TREE_NODE* pzOrphan = nullptr;
    ASSERT_EQ(ax_CreateUVTreeNode(2, 5, 0, 1, 0, 1, BOX, pzSpare, 0, pzLeft, &pzOrphan), 0);
    EXPECT_EQ(pzLeft->pzLeft, nullptr);
    EXPECT_EQ(pzLeft->pzRight, nullptr);

    // Two levels: a grandchild with marks. Everything goes, surfaces included.
    AX_TREE_NODE* pzGrand = nullptr;
    ASSERT_EQ(ax_CreateUVTreeNode(AX_TREE_NODE_RIGHT, 6, 0, 1, 0, 1, BOX, MakePlane(), 0, pzLeft, &pzGrand), 0);
    void* pMarks = nullptr;
    ASSERT_EQ(ax_calloc(5, sizeof(int), &pMarks), 0);
    pzGrand->piMarks = static_cast<int*>(pMarks);
    pzGrand->nMarks = 5;
    EXPECT_EQ(ax_FreeTree(&pzRoot), 0);
    EXPECT_EQ(pzRoot, nullptr);
    EXPECT_EQ(ax_FreeTree(&pzRoot), 0);
    EXPECT_EQ(ax_FreeTreeNode(&pzOrphan), 0); // releases pzSpare with it

    EXPECT_EQ(ax_CreateUVTreeNode(0, 1, 0, 1, 0, 1, BOX, nullptr, 0, nullptr, nullptr), 1);
    EXPECT_TRUE(zLog.HasExact("ax_CreateTreeNode", "NULL Input"));
}

TEST(TreeNode, TreeRecordReleasesTheTreeInItsFourthField)
{
    void* pRecord = nullptr;
    ASSERT_EQ(ax_calloc(4, sizeof(void*), &pRecord), 0);
    AX_TREE_NODE* pzRoot = nullptr;
    ASSERT_EQ(ax_CreateUVTreeNode(0, 1, 0, 1, 0, 1, BOX, MakePlane(), 0, nullptr, &pzRoot), 0);
    AX_TREE_NODE* pzChild = nullptr;
    ASSERT_EQ(ax_CreateUVTreeNode(0, 2, 0, 1, 0, 1, BOX, nullptr, 0, pzRoot, &pzChild), 0);
    static_cast<AX_TREE_NODE**>(pRecord)[3] = pzRoot;
    EXPECT_EQ(ax_FreeTreeRecord(&pRecord), 0);
    EXPECT_EQ(pRecord, nullptr);
    EXPECT_EQ(ax_FreeTreeRecord(&pRecord), 0);
    EXPECT_EQ(ax_FreeTreeRecord(nullptr), 0);
}

TEST(TreeNode, ADeepOneSidedTreeIsReleased)
{
    AX_TREE_NODE* pzRoot = nullptr;
    ASSERT_EQ(ax_CreateUVTreeNode(0, 0, 0, 1, 0, 1, BOX, nullptr, 0, nullptr, &pzRoot), 0);
    AX_TREE_NODE* pzAt = pzRoot;
    for (int i = 1; i < 100000; ++i) {
        AX_TREE_NODE* pzNext = nullptr;
        ASSERT_EQ(ax_CreateUVTreeNode(i % 2, i, 0, 1, 0, 1, BOX, nullptr, 0, pzAt, &pzNext), 0);
        pzAt = pzNext;
    }
    EXPECT_EQ(ax_FreeTree(&pzRoot), 0);
    EXPECT_EQ(pzRoot, nullptr);
}

} // namespace
