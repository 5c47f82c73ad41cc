/*
 * Tests the face pair functions and the face against group functions on one cube, whose face
 * numbering fixes which faces touch. The fixture builds the cube for each test and owns at most
 * one group vector, which Group replaces and TearDown deletes. Both count and yes/no variants run
 * on the same tables, so their agreement, and their one difference for a face with itself, is
 * checked case by case.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_IsFaceFaceConnected.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsFaceFaceGroupConnected.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_utility/ax_QVector.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Faces of the unit cube: 0 bottom, 1 top, 2 front, 3 right, 4 back, 5
// left; neighbours share one edge, opposite faces none.
class FaceConnectedTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because NewBody belongs to it; TearDown goes the other
        // way round and drops the group before the base.
        axtest::BrepBodyFixture::SetUp();
        axtest::BrepBodyBuilder b(NewBody());
        m_z = axtest::AddCube(b);
    }
    void TearDown() override
    {
        if (m_pzGroup != nullptr)
            ax_PVectorDelete(&m_pzGroup);
        axtest::BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Face(int i) const { return m_z.vFace[static_cast<size_t>(i)]; }
    // The returned vector stays owned by the fixture and is valid only until the next call of
    // Group, which deletes it. Failures are reported with EXPECT, since the ASSERT macros cannot
    // be used in a function that returns a value.
    QVector* Group(std::initializer_list<int> l)
    {
        if (m_pzGroup != nullptr)
            ax_PVectorDelete(&m_pzGroup);
        EXPECT_EQ(0, ax_PVectorNew(&m_pzGroup));
        for (int i : l)
            EXPECT_EQ(0, ax_PVectorPushBack(m_pzGroup, Face(i)));
        return m_pzGroup;
    }
    axtest::BrepHandles m_z;
    QVector* m_pzGroup = nullptr;
};

TEST_F(FaceConnectedTest, FacePairs)
{
    struct Case {
        const char* acName;
        int iA, iB;
        int nShared;
    };
    const Case aCase[] = {
        {"neighbours", 0, 2, 1},
        {"neighbours the other way", 3, 1, 1},
        {"opposite", 0, 1, 0},
        {"itself", 4, 4, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int n = -1, b = -1;
        ASSERT_EQ(0, ax_IsFaceFaceConnected(Face(c.iA), Face(c.iB), &n));
        EXPECT_EQ(c.nShared, n);
        ASSERT_EQ(0, ax_IsFaceFaceConnected2(Face(c.iA), Face(c.iB), &b));
        // The second test sees the face's own edges.
        EXPECT_EQ(c.iA == c.iB || c.nShared > 0 ? 1 : 0, b);
    }
    int n = -1, b = -1;
    EXPECT_EQ(10, ax_IsFaceFaceConnected(nullptr, Face(0), &n));
    EXPECT_EQ(0, n);
    EXPECT_EQ(10, ax_IsFaceFaceConnected2(Face(0), nullptr, &b));
    EXPECT_EQ(0, b);
    // What cannot be read is a failure, not "not connected".
    AX_ELEMENT* pzEdge = m_z.vEdge[0];
    // An edge passed in place of a face has no readable loop list. The code tells which argument
    // failed, 20 for the first and 40 for the second, while the group function reports 20 for its
    // pair test too.
    EXPECT_EQ(20, ax_IsFaceFaceConnected2(pzEdge, Face(0), &b));
    EXPECT_EQ(40, ax_IsFaceFaceConnected2(Face(0), pzEdge, &b));
    EXPECT_EQ(20, ax_IsFaceFaceGroupConnected2(pzEdge, Group({0}), &b));
}

// A face against groups: the count of touching members, and a group that
// holds the face itself answers 0 however many members touch it.
TEST_F(FaceConnectedTest, FaceAgainstGroups)
{
    struct Case {
        const char* acName;
        std::initializer_list<int> lGroup;
        int nCount;
    };
    // Face 0 touches 2 and 3 but not the opposite face 1, hence 2 in the first row. With the face
    // last, three neighbours have been counted before it is met, and the answer must still fall
    // back to 0.
    const Case aCase[] = {
        {"two sides and the top", {2, 3, 1}, 2},
        {"opposite only", {1}, 0},
        {"empty", {}, 0},
        {"holds the face last", {2, 3, 5, 0}, 0},
        {"holds the face first", {0, 2, 3}, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int n = -1, b = -1;
        ASSERT_EQ(0, ax_IsFaceFaceGroupConnected(Face(0), Group(c.lGroup), &n));
        EXPECT_EQ(c.nCount, n);
        ASSERT_EQ(0, ax_IsFaceFaceGroupConnected2(Face(0), Group(c.lGroup), &b));
        EXPECT_EQ(c.nCount > 0 ? 1 : 0, b);
    }
    int n = -1, b = -1;
    EXPECT_EQ(10, ax_IsFaceFaceGroupConnected(Face(0), nullptr, &n));
    EXPECT_EQ(10, ax_IsFaceFaceGroupConnected2(nullptr, Group({1}), &b));
}

} // namespace
