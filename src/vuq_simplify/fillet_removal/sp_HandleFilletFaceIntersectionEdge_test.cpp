// The intersection-edge mark on a cuboid: its text and related elements for
// every choice of end edges, read back; a second marking keeps the first;
// short and inconsistent marks. The marks made are handed to the fuzzer
// of the mark readers as seeds.
#include "vuq_simplify/fillet_removal/sp_HandleFilletFaceIntersectionEdge.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each test starts from a fresh unit cuboid whose edges and faces are kept in list order, so that
// the cases can name elements by index. The error log scope is a member and so covers the whole
// test, failures provoked on purpose included.
class IntersectionEdgeMarkTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        rmtest::RemoveFacesFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        m_vEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
        m_vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
        // The read-back test takes three edges for each of its four cases, up to index 3 * 3 + 2 =
        // 11, so all twelve edges are needed. Faces are used up to index 3.
        ASSERT_EQ(12u, m_vEdge.size());
        ASSERT_GE(m_vFace.size(), 4u);
    }
    // The seed of the reader fuzzer for a mark on these elements: kind 0,
    // the related elements by kind and index in list order, the text.
    void WriteSeed(const std::string& strName, AX_ELEMENT* pzAttr)
    {
        std::string strBytes(1, '\0');
        std::string strRelated;
        int n = 0;
        char* acType = nullptr;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz));
        for (int i = 0; i < n; ++i) {
            const auto itE = std::find(m_vEdge.begin(), m_vEdge.end(), apz[i]);
            const auto itF = std::find(m_vFace.begin(), m_vFace.end(), apz[i]);
            // The lowest bit tells the kind: an edge gives index * 2, a face index * 2 + 1, so
            // edge 3 becomes 6 and face 2 becomes 5. What is not among the edges is taken for a
            // face, so the mark must sit on elements of this cuboid.
            strRelated.push_back(itE != m_vEdge.end() ? static_cast<char>((itE - m_vEdge.begin()) << 1)
                                                      : static_cast<char>(((itF - m_vFace.begin()) << 1) | 1));
        }
        // Both arrays belong to the caller of the reader. The release takes the address of a void
        // pointer, so each typed pointer goes through pv.
        void* pv = acType;
        ax_free(&pv);
        pv = apz;
        ax_free(&pv);
        // The count precedes the elements and the text comes last, without a terminator. Edge 0
        // and faces 0, 1 and 2 with the text "0 0" give the bytes 0, 4, 0, 1, 3, 5 and then the
        // text.
        strBytes.push_back(static_cast<char>(n));
        strBytes += strRelated;
        char* acData = nullptr;
        if (ax_GetAttrData(pzAttr, 0, &acData) == 0 && acData != nullptr)
            strBytes += acData;
        pv = acData;
        ax_free(&pv);
        QrvWriteFuzzSeed("fillet_marks_read", strName, strBytes);
    }

    QrvErrorLogScope m_zLog;
    std::vector<AX_ELEMENT*> m_vEdge, m_vFace;
};

TEST_F(IntersectionEdgeMarkTest, EveryChoiceOfEndEdgesReadsBack)
{
    struct Case {
        const char* acName;
        bool bFirst, bSecond;
        const char* acText;
        int nRelated;
    };
    // The text holds one flag for each end edge slot. The related elements are the edge, the
    // fillet face and the two side faces, plus one for each flag that is set, so "0 1" goes with 4
    // + 1 = 5.
    const Case aCase[] = {
        {"no end edge", false, false, "0 0", 4},
        {"first end edge", true, false, "1 0", 5},
        {"second end edge", false, true, "0 1", 5},
        {"both end edges", true, true, "1 1", 6},
    };
    for (size_t k = 0; k < sizeof(aCase) / sizeof(aCase[0]); ++k) {
        const Case& c = aCase[k];
        SCOPED_TRACE(c.acName);
        // Edges of their own each: an end edge of a mark counts as marked.
        AX_ELEMENT* pzEdge = m_vEdge[3 * k];
        AX_ELEMENT* const apzSide[2] = {m_vFace[1], m_vFace[2]};
        // Case k owns the edges 3k to 3k + 2: the last one marks edge 9 with the end edges 10 and
        // 11. An absent end edge is passed as null in its slot, which keeps the other one at its
        // own position.
        AX_ELEMENT* const apzEnd[2] = {c.bFirst ? m_vEdge[3 * k + 1] : nullptr,
                                       c.bSecond ? m_vEdge[3 * k + 2] : nullptr};
        ASSERT_EQ(0, sp_MarkFilletFaceIntersectionEdge(pzEdge, m_vFace[0], apzSide, apzEnd));
        int bMarked = 0;
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_IsFilletFaceIntersectionEdge(pzEdge, &bMarked, &pzAttr));
        ASSERT_EQ(1, bMarked);
        ASSERT_NE(nullptr, pzAttr);
        char* acData = nullptr;
        ASSERT_EQ(0, ax_GetAttrData(pzAttr, 0, &acData));
        EXPECT_STREQ(c.acText, acData);
        void* pv = acData;
        ax_free(&pv);
        int n = 0;
        char* acType = nullptr;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz));
        EXPECT_EQ(c.nRelated, n);
        pv = acType;
        ax_free(&pv);
        pv = apz;
        ax_free(&pv);
        AX_ELEMENT *pzReadEdge = nullptr, *pzReadFillet = nullptr;
        AX_ELEMENT* apzReadSide[2] = {};
        // The end slots start out holding a face, so an absent end edge passes the comparison
        // below only if the reader really writes null.
        AX_ELEMENT* apzReadEnd[2] = {m_vFace[0], m_vFace[0]};
        ASSERT_EQ(0, sp_GetInfoFilletFaceIntersectionEdge(pzAttr, &pzReadEdge, &pzReadFillet, apzReadSide,
                                                          apzReadEnd));
        EXPECT_EQ(pzEdge, pzReadEdge);
        EXPECT_EQ(m_vFace[0], pzReadFillet);
        EXPECT_EQ(apzSide[0], apzReadSide[0]);
        EXPECT_EQ(apzSide[1], apzReadSide[1]);
        EXPECT_EQ(apzEnd[0], apzReadEnd[0]);
        EXPECT_EQ(apzEnd[1], apzReadEnd[1]);
        WriteSeed(std::string("intersection edge ") + c.acName, pzAttr);
        // Marked again, with other faces: the first mark stays, no new one.
        const int nMarks = rmtest::AttributeTypes(m_pzBody)[SP_ATTR_TYPE_FILLET_FACE_INTERSECTION_EDGE];
        AX_ELEMENT* const apzOther[2] = {m_vFace[0], m_vFace[1]};
        // The end edge array itself may be null as well. The call still returns 0, because finding
        // the edge marked already is no failure.
        ASSERT_EQ(0, sp_MarkFilletFaceIntersectionEdge(pzEdge, m_vFace[2], apzOther, nullptr));
        EXPECT_EQ(nMarks, rmtest::AttributeTypes(m_pzBody)[SP_ATTR_TYPE_FILLET_FACE_INTERSECTION_EDGE]);
        // Reading the first attribute again shows that its content is untouched: the fillet face
        // is still face 0, not the face 2 given in the second call. The null arguments show that
        // outputs can be left out one by one.
        ASSERT_EQ(0, sp_GetInfoFilletFaceIntersectionEdge(pzAttr, nullptr, &pzReadFillet, nullptr, nullptr));
        EXPECT_EQ(m_vFace[0], pzReadFillet);
    }
}

// Marks made by hand, as a damaged file could hold them. Every output is
// answered: what the mark does not give, or what a failure stopped short
// of, is null, never a handle the caller held from an earlier mark.
TEST_F(IntersectionEdgeMarkTest, ShortAndInconsistentMarksAreToldApart)
{
    struct Case {
        const char* acName;
        std::vector<int> viRelated;  // >= 0 an edge index, < 0 a face (-1 - index)
        const char* acText;
        int iRc;
        int nRead;  // of the edge, the fillet face and the two sides, how many are read
    };
    // The reader goes by position: edge, fillet face, two sides, then the end edges the flags ask
    // for. With four elements "1 1" is accepted because the text is not consulted; with five, the
    // second flag asks for a sixth element and the result is 15. An edge in a side position stops
    // the reading with 14 after two elements.
    const Case aCase[] = {
        {"two elements read as nothing", {0, -1}, "0 0", 0, 0},
        {"three elements read as nothing", {0, -1, -2}, "0 0", 0, 0},
        {"flag beyond the elements", {0, -1, -2, -3}, "1 1", 0, 4},  // four: no text read
        {"second flag beyond the elements", {0, -1, -2, -3, 1}, "1 1", 15, 4},
        {"end element no edge", {0, -1, -2, -3, -4}, "1 0", 17, 4},
        {"first element no edge", {-1, -2, -3, -4}, "0 0", 12, 0},
        {"side element no face", {0, -1, 1, -3}, "0 0", 14, 2},
        {"text without flags", {0, -1, -2, -3, 1}, "x", 21, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int iMax = 0;
        // The new id is one above the highest in the body, so it cannot clash with an attribute
        // already there.
        ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, SP_ATTR_TYPE_FILLET_FACE_INTERSECTION_EDGE, Body(), &pzAttr));
        // Attaching order matters, since the reader tells the elements apart by position. A
        // negative entry i means face -1 - i, so -3 attaches face 2.
        for (int i : c.viRelated)
            ASSERT_EQ(0, ax_AttachAttribute(i >= 0 ? m_vEdge[static_cast<size_t>(i)]
                                                   : m_vFace[static_cast<size_t>(-1 - i)],
                                            pzAttr));
        const char* const aac[1] = {c.acText};
        ASSERT_EQ(0, ax_addatr2(pzAttr, 1, aac, AX_ADDATR_NO_CUT));
        // Face 3 is never an expected answer, so an output that still holds it was not written by
        // the reader.
        AX_ELEMENT* const pzStale = m_vFace[3];
        AX_ELEMENT *pzReadEdge = pzStale, *pzReadFillet = pzStale;
        AX_ELEMENT* apzSide[2] = {pzStale, pzStale};
        AX_ELEMENT* apzEnd[2] = {pzStale, pzStale};
        const int iRc = sp_GetInfoFilletFaceIntersectionEdge(pzAttr, &pzReadEdge, &pzReadFillet, apzSide, apzEnd);
        EXPECT_EQ(c.iRc, iRc);
        // nRead counts from the front: with 2 the edge and the fillet face must be read and both
        // sides must be null.
        EXPECT_EQ(c.nRead > 0 ? m_vEdge[0] : nullptr, pzReadEdge);
        EXPECT_EQ(c.nRead > 1 ? m_vFace[0] : nullptr, pzReadFillet);
        EXPECT_EQ(c.nRead > 2 ? m_vFace[1] : nullptr, apzSide[0]);
        EXPECT_EQ(c.nRead > 3 ? m_vFace[2] : nullptr, apzSide[1]);
        // Whether the first end edge is kept when the second one fails is left open here. Edge 1
        // is the only edge attached in an end position, so any other handle is wrong.
        for (AX_ELEMENT* pzEnd : apzEnd)
            EXPECT_TRUE(pzEnd == nullptr || pzEnd == m_vEdge[1]);
        // The provoked errors are cleared and the mark is deleted before the next case, which
        // attaches a new mark to the same edge 0.
        erClear();
        ax_delatr(&pzAttr);
    }
}

// The flag output is required, while the attribute output may be null. Starting bMarked at -1
// proves that an unmarked edge gets an explicit 0.
TEST_F(IntersectionEdgeMarkTest, TheTestNeedsItsOutput)
{
    EXPECT_EQ(1, sp_IsFilletFaceIntersectionEdge(m_vEdge[0], nullptr, nullptr));
    erClear();
    int bMarked = -1;
    ASSERT_EQ(0, sp_IsFilletFaceIntersectionEdge(m_vEdge[0], &bMarked, nullptr));
    EXPECT_EQ(0, bMarked);
}

} // namespace
