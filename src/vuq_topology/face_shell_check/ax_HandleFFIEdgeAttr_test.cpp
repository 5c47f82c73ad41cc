// The FFI edge lists of the unit cube's faces: kept, returned, collected,
// reduced to the edges that are not yet face edges, and cleared.
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::MarksOf;

// Adds helpers for edge lists to the cube fixture. Listed reads through the function under test
// and expects it to succeed, so it does not suit a face whose lookup should fail.
class FFIEdgeAttrTest : public axtest::RepairStepCubeFixture {
protected:
    std::vector<AX_ELEMENT*> Listed(AX_ELEMENT* pzFace)
    {
        // Starts at -1 so that a count the call never wrote shows up in the size check below.
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceFFIEdge(pzFace, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        EXPECT_EQ(v.size(), static_cast<size_t>(n));
        void* pv = apz;
        ax_free(&pv);
        // Sorted by id because the order in which the attribute returns its edges is not what
        // these tests check.
        std::sort(v.begin(), v.end(), [](AX_ELEMENT* a, AX_ELEMENT* b) { return BrepIdOf(a) < BrepIdOf(b); });
        return v;
    }
    static std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pzFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pzFace, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // The cube's edges that are not edges of the face, ascending id.
    std::vector<AX_ELEMENT*> OtherEdges(AX_ELEMENT* pzFace)
    {
        const std::vector<AX_ELEMENT*> vOwn = EdgesOf(pzFace);
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* p : m_zCube.vEdge)
            if (std::find(vOwn.begin(), vOwn.end(), p) == vOwn.end())
                v.push_back(p);
        return v;
    }
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }
};

// Adds to one face in several steps and to a second face once, checking that the first attribute
// is reused and that new attributes take consecutive ids.
TEST_F(FFIEdgeAttrTest, EdgesAddedOnceAndAttributeTakesTheNextId)
{
    const std::vector<AX_ELEMENT*> vOther = OtherEdges(Face(0));
    // A cube has 12 edges and each face 4, which leaves 8.
    ASSERT_EQ(vOther.size(), 8u);
    int iMax = -1;
    ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));

    // No edges: the attribute is still made.
    EXPECT_EQ(0, ax_AddFaceFFIEdge(Face(0), 0, nullptr));
    std::vector<AX_ELEMENT*> vAttr = MarksOf(Face(0), AX_ATTR_FFI_EDGE);
    ASSERT_EQ(vAttr.size(), 1u);
    EXPECT_EQ(BrepIdOf(vAttr[0]), iMax + 1);
    EXPECT_TRUE(Listed(Face(0)).empty());

    EXPECT_EQ(0, ax_AddFaceFFIEdge(Face(0), 2, vOther.data()));
    EXPECT_EQ(0, ax_AddFaceFFIEdge(Face(0), 3, vOther.data() + 1));  // the second edge again
    // The first call gives edges 0 and 1 of vOther, the second 1, 2 and 3; together that makes
    // four, not five.
    EXPECT_EQ(Listed(Face(0)), std::vector<AX_ELEMENT*>(vOther.begin(), vOther.begin() + 4));
    // Further additions must extend the attribute made by the empty call instead of making
    // another.
    EXPECT_EQ(MarksOf(Face(0), AX_ATTR_FFI_EDGE), vAttr);

    // Another face of the body gets an attribute of its own id.
    EXPECT_EQ(0, ax_AddFaceFFIEdge(Face(1), 1, vOther.data()));
    const std::vector<AX_ELEMENT*> vAttr1 = MarksOf(Face(1), AX_ATTR_FFI_EDGE);
    ASSERT_EQ(vAttr1.size(), 1u);
    // The attribute of face 0 took iMax + 1, so the next free id in the body is one higher.
    EXPECT_EQ(BrepIdOf(vAttr1[0]), iMax + 2);
    EXPECT_EQ(Listed(Face(1)), std::vector<AX_ELEMENT*>{vOther[0]});
    EXPECT_EQ(TakeErrors(), 0);
}

// Reading, cleaning and clearing must not create an attribute as a side effect; comparing the
// body's archive before and after would reveal one.
TEST_F(FFIEdgeAttrTest, FaceWithoutAttributeAnswersNothingAndIsLeftAlone)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    int n = -1;
    // A non-null start value shows whether the call wrote to the array pointer.
    AX_ELEMENT* apzSentinel[1] = {nullptr};
    AX_ELEMENT** apz = apzSentinel;
    EXPECT_EQ(0, ax_GetFaceFFIEdge(Face(2), &n, &apz));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(apz, apzSentinel);
    EXPECT_EQ(0, ax_CleanFaceFFIEdgeRelation(Face(2)));
    ax_ClearFaceFFIEdge(Face(2));
    EXPECT_EQ(Archive(), zBefore);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(FFIEdgeAttrTest, CollectionGivesEachEdgeOnceInIdOrder)
{
    const std::vector<AX_ELEMENT*> vEdge = m_zCube.vEdge;
    // Face 0 lists edges 6 and 2, face 1 lists edges 2 and 9: edge 2 twice.
    AX_ELEMENT* apz0[2] = {vEdge[6], vEdge[2]};
    AX_ELEMENT* apz1[2] = {vEdge[2], vEdge[9]};
    ASSERT_EQ(0, ax_AddFaceFFIEdge(Face(0), 2, apz0));
    ASSERT_EQ(0, ax_AddFaceFFIEdge(Face(1), 2, apz1));
    // The faces are passed out of order, with one that has no list in between, so the expected
    // order can only come from the ids.
    AX_ELEMENT* apzFace[3] = {Face(1), Face(3), Face(0)};

    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_CollectFFIEdgesFromFaces(3, apzFace, &n, &apz));
    ASSERT_EQ(n, 3);
    EXPECT_EQ(std::vector<AX_ELEMENT*>(apz, apz + n), (std::vector<AX_ELEMENT*>{vEdge[2], vEdge[6], vEdge[9]}));
    void* pv = apz;
    ax_free(&pv);

    n = -1;
    // Without an array pointer only the count is returned, and it must already leave out the
    // repeated edge.
    EXPECT_EQ(0, ax_CollectFFIEdgesFromFaces(3, apzFace, &n, nullptr));
    EXPECT_EQ(n, 3);
    n = -1;
    // With no faces a null face array is allowed.
    EXPECT_EQ(0, ax_CollectFFIEdgesFromFaces(0, nullptr, &n, nullptr));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(TakeErrors(), 0);
}

// The recorded list against the face's own edges.
TEST_F(FFIEdgeAttrTest, CleaningKeepsOnlyEdgesThatAreNotFaceEdges)
{
    struct Case {
        const char* acName;
        int nOwn, nOther;  // recorded face edges and other edges
    };
    const Case azCases[] = {
        {"all recorded edges became face edges", 3, 0},
        {"some did", 2, 3},
        {"none did", 0, 3},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        // Removes what the previous case left behind, so that each case begins with a new
        // attribute.
        ax_ClearFaceFFIEdge(Face(0));
        const std::vector<AX_ELEMENT*> vOwn = EdgesOf(Face(0));
        const std::vector<AX_ELEMENT*> vOther = OtherEdges(Face(0));
        // In the middle case 3 other edges and 2 of the face's own are recorded, and cleaning must
        // leave just the 3.
        std::vector<AX_ELEMENT*> vRecord(vOther.begin(), vOther.begin() + c.nOther);
        vRecord.insert(vRecord.end(), vOwn.begin(), vOwn.begin() + c.nOwn);
        ASSERT_EQ(0, ax_AddFaceFFIEdge(Face(0), static_cast<int>(vRecord.size()), vRecord.data()));
        const std::vector<AX_ELEMENT*> vAttr = MarksOf(Face(0), AX_ATTR_FFI_EDGE);

        EXPECT_EQ(0, ax_CleanFaceFFIEdgeRelation(Face(0)));
        const std::vector<AX_ELEMENT*> vExpect(vOther.begin(), vOther.begin() + c.nOther);
        EXPECT_EQ(Listed(Face(0)), vExpect);
        const std::vector<AX_ELEMENT*> vAfter = MarksOf(Face(0), AX_ATTR_FFI_EDGE);
        // An emptied list takes its attribute with it. Otherwise exactly one must remain, which
        // also shows that a replacement does not stay beside the old one.
        EXPECT_EQ(vAfter.size(), vExpect.empty() ? 0u : 1u);
        if (c.nOwn == 0) {
            EXPECT_EQ(vAfter, vAttr);  // unchanged, the same attribute
        }
    }
    EXPECT_EQ(TakeErrors(), 0);
}

// Checks that a doubled attribute makes reading, adding and cleaning fail, and that clearing gets
// the face out of that state.
TEST_F(FFIEdgeAttrTest, TwoAttributesFailEveryLookupUntilCleared)
{
    AX_ELEMENT* apz[1] = {m_zCube.vEdge[0]};
    ASSERT_EQ(0, ax_AddFaceFFIEdge(Face(0), 1, apz));
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
    AX_ELEMENT* pzSecond = nullptr;
    // The second attribute is made by hand, because ax_AddFaceFFIEdge would reuse the first.
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, AX_ATTR_FFI_EDGE, m_pzBody, &pzSecond));
    ASSERT_EQ(0, ax_AttachAttribute(Face(0), pzSecond));
    {
        QrvErrorLogScope zLog;
        int n = 0;
        EXPECT_EQ(99, ax_GetFaceFFIEdge(Face(0), &n, nullptr));
        EXPECT_TRUE(zLog.Has("st_GetFFIEdgeAttr", "> 1 num of attr"));
        EXPECT_EQ(99, ax_AddFaceFFIEdge(Face(0), 1, apz));
        EXPECT_TRUE(zLog.Has("ax_AddFaceFFIEdge", "st_CreateFFIEdgeAttr"));
        EXPECT_EQ(99, ax_CleanFaceFFIEdgeRelation(Face(0)));
    }
    ax_ClearFaceFFIEdge(Face(0));
    // Both attributes are gone, and the lookup that failed above succeeds again with an empty
    // list.
    EXPECT_TRUE(MarksOf(Face(0), AX_ATTR_FFI_EDGE).empty());
    EXPECT_TRUE(Listed(Face(0)).empty());
}

// The two functions log different texts for a null count, and each is checked under its own
// function name.
TEST_F(FFIEdgeAttrTest, NullCountIsRefusedWithItsName)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetFaceFFIEdge(Face(0), nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_GetFaceFFIEdge", "pnEdge"));
    AX_ELEMENT* apzFace[1] = {Face(0)};
    EXPECT_EQ(99, ax_CollectFFIEdgesFromFaces(1, apzFace, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_CollectFFIEdgesFromFaces", "pnEdge != 0"));
}

} // namespace
