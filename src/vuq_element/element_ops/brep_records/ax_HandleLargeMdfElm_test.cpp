// Marks that repairs leave for the log: made in the element's body with the
// next attribute id, read back by the reader of their type only.
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/brep_records/ax_HandleFaceWithChangedSurfaceType.h"
#include "vuq_element/element_ops/brep_records/ax_HandleG1ToG0Edge.h"
#include "vuq_element/element_ops/brep_records/ax_HandleGeomNegativeWeight.h"

#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads marks back through the body by type, since the marking functions return only a code and no
// handle to the attribute they made. The helpers use EXPECT because they return a value, and gtest
// allows ASSERT only in functions returning void.
class MarkAttributeTest : public axtest::BrepCubeFixture {
protected:
    // The body's attributes of one type.
    std::vector<AX_ELEMENT*> Marks(int iType)
    {
        // The start values 0 and null give an empty vector when the query fails without filling
        // them, since adding 0 to a null pointer is valid.
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        // The array belongs to the caller. ax_free wants the address of a void pointer, so the
        // array pointer is copied into one first. The vector holds copies of the element pointers,
        // so it stays usable after the free.
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static int32_t IdOf(AX_ELEMENT* pz)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
    QrvErrorLogScope m_zErrors;
};

TEST_F(MarkAttributeTest, ALargeModificationKeepsItsDistanceAsText)
{
    // 0.25 is exact in binary, so the distance can be compared with EXPECT_EQ after its way
    // through text and back.
    ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vTSur[0], 0.25));
    const std::vector<AX_ELEMENT*> v = Marks(AX_ATTR_LARGE_MODIFIED);
    ASSERT_EQ(1u, v.size());
    char acText[64] = {0};
    int bFound = 0;
    ASSERT_EQ(0, ax_GetAttributeOnePropertyValue(v[0], "LARGE_MDF_DIST", sizeof(acText), &bFound, acText));
    EXPECT_EQ(1, bFound);
    // The leading blanks belong to the stored text, so a change of the number format in the writer
    // shows up here even if the value still parses.
    EXPECT_STREQ("   2.5000000000000000E-01", acText);
    AX_ELEMENT* pzElement = nullptr;
    char cType = 0;
    double dDistance = 0.0;
    ASSERT_EQ(0, ax_GetInfoLargeMdfElmAttr(v[0], &pzElement, &cType, &dDistance));
    EXPECT_EQ(m_zCube.vTSur[0], pzElement);
    EXPECT_EQ(AX_TYPE_TSUR, cType);
    EXPECT_EQ(0.25, dDistance);
}

TEST_F(MarkAttributeTest, ALargeModificationWithoutDistanceReadsMinusOne)
{
    // A distance of 0.0 counts as none given: the mark is made without the property, and the
    // reader answers -1.0 in its place.
    ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vEdge[0], 0.0));
    const std::vector<AX_ELEMENT*> v = Marks(AX_ATTR_LARGE_MODIFIED);
    ASSERT_EQ(1u, v.size());
    // Starts at 1 so that the 0 checked below must have been written by the call. Size 0 with a
    // null buffer asks only whether the property exists.
    int bFound = 1;
    ASSERT_EQ(0, ax_GetAttributeOnePropertyValue(v[0], "LARGE_MDF_DIST", 0, &bFound, nullptr));
    EXPECT_EQ(0, bFound);
    AX_ELEMENT* pzElement = nullptr;
    double dDistance = 0.0;
    ASSERT_EQ(0, ax_GetInfoLargeMdfElmAttr(v[0], &pzElement, nullptr, &dDistance));
    EXPECT_EQ(m_zCube.vEdge[0], pzElement);
    EXPECT_EQ(-1.0, dDistance);
}

TEST_F(MarkAttributeTest, AFaceCannotBeMarkedAsLargeModification)
{
    // The refusal leaves nothing behind: the body has no attribute of this type afterwards, not
    // even an unattached one.
    EXPECT_EQ(-1, ax_MarkLargeMdfElm(m_zCube.vFace[0], 1.0));
    EXPECT_TRUE(Marks(AX_ATTR_LARGE_MODIFIED).empty());
}

TEST_F(MarkAttributeTest, ADistanceThatIsNoNumberIsRefused)
{
    // The mark is made without a distance, so the property texts added below are the only ones it
    // carries.
    ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vVertex[0], 0.0));
    AX_ELEMENT* pzAttr = Marks(AX_ATTR_LARGE_MODIFIED)[0];
    ASSERT_EQ(0, ax_AddAttributeProperty(pzAttr, "LARGE_MDF_DIST", "far", 1));
    AX_ELEMENT* pzElement = nullptr;
    double dDistance = 0.0;
    // The element comes out null although the mark is attached to a vertex: with an unreadable
    // distance the caller gets no half-filled answer. Adding the valid text "1.0" afterwards does
    // not mend the mark, it only changes the code from 33 to 32.
    EXPECT_EQ(33, ax_GetInfoLargeMdfElmAttr(pzAttr, &pzElement, nullptr, &dDistance));
    EXPECT_EQ(nullptr, pzElement);
    ASSERT_EQ(0, ax_AddAttributeProperty(pzAttr, "LARGE_MDF_DIST", "1.0", 1));
    EXPECT_EQ(32, ax_GetInfoLargeMdfElmAttr(pzAttr, &pzElement, nullptr, &dDistance));
    // Without asking for the distance the element still reads.
    EXPECT_EQ(0, ax_GetInfoLargeMdfElmAttr(pzAttr, &pzElement, nullptr, nullptr));
    EXPECT_EQ(m_zCube.vVertex[0], pzElement);
}

TEST_F(MarkAttributeTest, MarksInARowGetConsecutiveIds)
{
    // Three marks of different types draw from one id sequence of the body. With n as the id of
    // the first, the others must get n + 1 and n + 2. The check is relative, so it does not depend
    // on the ids already in use.
    ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[0]));
    ASSERT_EQ(0, ax_MarkEdgeNegativeWeight(m_zCube.vEdge[1]));
    ASSERT_EQ(0, ax_MarkTSurNegativeWeight(m_zCube.vTSur[1]));
    const int32_t iFirst = IdOf(Marks(AX_ATTR_G1_TO_G0_EDGE)[0]);
    EXPECT_EQ(iFirst + 1, IdOf(Marks(AX_ATTR_EDGE_NEGATIVE_WEIGHT)[0]));
    EXPECT_EQ(iFirst + 2, IdOf(Marks(AX_ATTR_TSUR_NEGATIVE_WEIGHT)[0]));
}

// Each reader against marks of each type: only its own type reads, with
// the code of its table otherwise.
TEST_F(MarkAttributeTest, EachReaderReadsOnlyItsOwnMark)
{
    ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[0]));
    ASSERT_EQ(0, ax_MarkEdgeNegativeWeight(m_zCube.vEdge[1]));
    ASSERT_EQ(0, ax_MarkTSurNegativeWeight(m_zCube.vTSur[1]));
    // This mark is built by hand with an explicit id. It needs both calls: creation ties it to the
    // body, and attachment gives it the face that the reader returns.
    AX_ELEMENT* pzFaceMark = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(500, AX_ATTR_FACE_CHANGED_SURFACE_TYPE, m_pzBody, &pzFaceMark));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[2], pzFaceMark));
    AX_ELEMENT* const pzG1 = Marks(AX_ATTR_G1_TO_G0_EDGE)[0];
    AX_ELEMENT* const pzEdgeWeight = Marks(AX_ATTR_EDGE_NEGATIVE_WEIGHT)[0];
    AX_ELEMENT* const pzTSurWeight = Marks(AX_ATTR_TSUR_NEGATIVE_WEIGHT)[0];

    // One pointer type fits these four readers because they share a signature. The uv-curve reader
    // returns an edge and a face, so it is tested on its own.
    struct Case {
        const char* acName;
        int (*pfRead)(AX_ELEMENT*, AX_ELEMENT**);
        AX_ELEMENT* pzAttr;
        int iCode;
        AX_ELEMENT* pzExpected;
    };
    // The code for a foreign type differs by reader: 12 from the two edge readers, 3 from the
    // surface reader and 99 from the changed-type reader. A caller cannot test for one common
    // value.
    const Case aCase[] = {
        {"G1 mark", ax_GetInfoG1ToG0Edge, pzG1, 0, m_zCube.vEdge[0]},
        {"G1 reader on weight mark", ax_GetInfoG1ToG0Edge, pzEdgeWeight, 12, nullptr},
        {"edge weight mark", ax_GetInfoEdgeNegativeWeight, pzEdgeWeight, 0, m_zCube.vEdge[1]},
        {"edge weight reader on G1 mark", ax_GetInfoEdgeNegativeWeight, pzG1, 12, nullptr},
        {"surface weight mark", ax_GetInfoTSurNegativeWeight, pzTSurWeight, 0, m_zCube.vTSur[1]},
        {"surface weight reader on edge mark", ax_GetInfoTSurNegativeWeight, pzEdgeWeight, 3, nullptr},
        {"changed type mark", ax_GetInfoFaceWithChangedSurfaceType, pzFaceMark, 0, m_zCube.vFace[2]},
        {"changed type reader on G1 mark", ax_GetInfoFaceWithChangedSurfaceType, pzG1, 99, nullptr},
    };
    for (const Case& c : aCase) {
        // Reset for each case, so a pointer left from an earlier success cannot pass for the null
        // expected after a refusal.
        AX_ELEMENT* pzElement = nullptr;
        EXPECT_EQ(c.iCode, c.pfRead(c.pzAttr, &pzElement)) << c.acName;
        EXPECT_EQ(c.pzExpected, pzElement) << c.acName;
    }
}

TEST_F(MarkAttributeTest, AMarkOnTwoElementsOrTheWrongKindIsRefused)
{
    // Both marks carry the type their reader expects, so the refusal comes from what they are
    // attached to: two edges give 22, a face in place of an edge gives 24.
    AX_ELEMENT* pzTwo = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(600, AX_ATTR_EDGE_NEGATIVE_WEIGHT, m_pzBody, &pzTwo));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vEdge[0], pzTwo));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vEdge[1], pzTwo));
    AX_ELEMENT* pzOnFace = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(601, AX_ATTR_G1_TO_G0_EDGE, m_pzBody, &pzOnFace));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[0], pzOnFace));
    AX_ELEMENT* pzElement = nullptr;
    EXPECT_EQ(22, ax_GetInfoEdgeNegativeWeight(pzTwo, &pzElement));
    EXPECT_EQ(24, ax_GetInfoG1ToG0Edge(pzOnFace, &pzElement));
    // The same mark gave 22 above. Getting 1 here shows that the null output pointer is checked
    // before the mark's content.
    EXPECT_EQ(1, ax_GetInfoEdgeNegativeWeight(pzTwo, nullptr));
    EXPECT_EQ(nullptr, pzElement);
}

// The first uv-curve of the cube runs along edge 4 in the bottom face's
// loop: its mark lands on that edge and that face, edge first.
TEST_F(MarkAttributeTest, AUvcMarkIsKeptOnItsEdgeThenItsFace)
{
    // Serves as the id reference: the uv-curve mark made next must get the following id, and a
    // single one although it covers two elements.
    ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[0]));
    ASSERT_EQ(0, ax_MarkUvcNegativeWeight(m_zCube.vUvc[0]));
    const std::vector<AX_ELEMENT*> v = Marks(56);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(IdOf(Marks(AX_ATTR_G1_TO_G0_EDGE)[0]) + 1, IdOf(v[0]));
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ax_GetInfoUvcNegativeWeight(v[0], &pzEdge, &pzFace));
    EXPECT_EQ(m_zCube.vEdge[3], pzEdge);
    EXPECT_EQ(m_zCube.vFace[0], pzFace);
    EXPECT_EQ(1, ax_GetInfoUvcNegativeWeight(v[0], &pzEdge, nullptr));
    // The two-element mark is not an edge mark, and an edge mark is no
    // uv-curve mark.
    AX_ELEMENT* pzOther = nullptr;
    // The first element of this mark is an edge, yet the edge reader refuses it: the attribute's
    // type decides, not the kind of element found.
    EXPECT_EQ(12, ax_GetInfoEdgeNegativeWeight(v[0], &pzOther));
    EXPECT_EQ(12, ax_GetInfoUvcNegativeWeight(Marks(AX_ATTR_G1_TO_G0_EDGE)[0], &pzEdge, &pzFace));
}

TEST_F(MarkAttributeTest, AUvcMarkOnTheWrongElementsIsRefused)
{
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vpzRelated;
        int iCode;
    };
    // The elements are attached in the order listed, and that order matters. A single edge fails
    // on the count (22), a face in first place on the first element (24), and a second edge where
    // the face belongs on the second element (26).
    const Case aCase[] = {
        {"one edge only", {m_zCube.vEdge[0]}, 22},
        {"face before edge", {m_zCube.vFace[0], m_zCube.vEdge[0]}, 24},
        {"two edges", {m_zCube.vEdge[0], m_zCube.vEdge[1]}, 26},
    };
    int iId = 700;
    for (const Case& c : aCase) {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(iId++, 56, m_pzBody, &pzAttr)) << c.acName;
        for (AX_ELEMENT* pz : c.vpzRelated)
            ASSERT_EQ(0, ax_AttachAttribute(pz, pzAttr)) << c.acName;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(c.iCode, ax_GetInfoUvcNegativeWeight(pzAttr, &pzEdge, &pzFace)) << c.acName;
        // Holds for the two-edge case too, where the first element alone would be valid: the edge
        // is handed out only once the whole mark has passed.
        EXPECT_EQ(nullptr, pzEdge) << c.acName;
    }
}

TEST_F(MarkAttributeTest, TheMarksOfABodyAreListedWithTheirElements)
{
    // Starts at -1 to show that the count is written even for a body without marks. Both arrays
    // stay null then, so there is nothing to free.
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    char* ac = nullptr;
    ASSERT_EQ(0, ax_GetAllLargeMdfElmInBody(m_pzBody, &n, &apz, &ac));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(nullptr, ac);

    // One mark has a distance and one has none, and both must be listed. The two G1 marks must not
    // be counted, so the result is 2 and not 4.
    ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vVertex[2], 0.5));
    ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vTSur[4], 0.0));
    ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[5]));
    ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[6]));

    ASSERT_EQ(0, ax_GetAllLargeMdfElmAttrInBody(m_pzBody, &n, &apz));
    EXPECT_EQ(2, n);
    void* pv = apz;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetAllLargeMdfElmInBody(m_pzBody, &n, &apz, &ac));
    ASSERT_EQ(2, n);
    // The elements come in the order they were marked, and the type at index i belongs to the
    // element at index i.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vVertex[2], m_zCube.vTSur[4]}), std::vector<AX_ELEMENT*>(apz, apz + n));
    EXPECT_EQ(AX_TYPE_VERTEX, ac[0]);
    EXPECT_EQ(AX_TYPE_TSUR, ac[1]);
    pv = apz;
    ax_free(&pv);
    pv = ac;
    ax_free(&pv);
    // The types are optional.
    ASSERT_EQ(0, ax_GetAllLargeMdfElmInBody(m_pzBody, &n, &apz, nullptr));
    EXPECT_EQ(2, n);
    pv = apz;
    ax_free(&pv);

    ASSERT_EQ(0, ax_GetAllG1ToG0EdgeAttrInBody(m_pzBody, &n, &apz));
    EXPECT_EQ(2, n);
    pv = apz;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetAllG1ToG0EdgeInBody(m_pzBody, &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vEdge[5], m_zCube.vEdge[6]}), std::vector<AX_ELEMENT*>(apz, apz + n));
    pv = apz;
    ax_free(&pv);

    // The count and the element array are required outputs, unlike the types.
    EXPECT_EQ(1, ax_GetAllLargeMdfElmInBody(m_pzBody, nullptr, &apz, nullptr));
    EXPECT_EQ(1, ax_GetAllG1ToG0EdgeInBody(m_pzBody, &n, nullptr));
}

// A mark that no longer reads stops the listing; what was filled before it
// stays with the caller and the count tells how much.
TEST_F(MarkAttributeTest, ABrokenMarkStopsTheListingWithWhatWasFilled)
{
    // The good mark comes first so that one entry is filled before the bad one is reached. The bad
    // one has to be built by hand, because ax_MarkLargeMdfElm refuses a face.
    ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vEdge[1], 0.0));
    AX_ELEMENT* pzBroken = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(900, AX_ATTR_LARGE_MODIFIED, m_pzBody, &pzBroken));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[1], pzBroken));
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    char* ac = nullptr;
    EXPECT_EQ(21, ax_GetAllLargeMdfElmInBody(m_pzBody, &n, &apz, &ac));
    EXPECT_EQ(1, n);
    ASSERT_NE(nullptr, apz);
    EXPECT_EQ(m_zCube.vEdge[1], apz[0]);
    // Both arrays belong to the caller even though the listing returned 21, so a caller that frees
    // only on 0 would leak them.
    void* pv = apz;
    ax_free(&pv);
    pv = ac;
    ax_free(&pv);
}

} // namespace
