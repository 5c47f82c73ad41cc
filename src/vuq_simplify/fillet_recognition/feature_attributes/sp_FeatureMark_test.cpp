// Marks and con-lists on a built cube: each mark set, read and cleared as
// its kind says; a chain grown around the cube's ring of side faces.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/FeatureAttrTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FaceConList.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_model/brep/KxmBrepEdge.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets marks on the faces, edges and body of the fixture's cube, reads them back through the
// matching queries, and then grows con-lists around the side faces. Flags and pointers are often
// preset to a value the query would not return, so an output left unwritten shows up. MakeRaw
// builds attributes with related elements the setters would not produce, which is how the readers'
// own failure codes are reached. Most calls expected to fail run under a QrvErrorLogScope, and
// some tests also check the record it caught. The con-list tests share one list member, which is
// released before every new growth and at teardown.
class FeatureMarkTest : public spattrtest::FeatureAttrFixture {};

TEST_F(FeatureMarkTest, NoExtensionFlagsAreStoredAsAMask)
{
    // Flags 0 and 1 are set, so the mask is 1 + 2 = 3 and must read back as 1 1 0 0.
    const int abFlag[4] = {1, 1, 0, 0};
    ASSERT_EQ(0, sp_SetFaceProhibited2BeExtended(Face(0), abFlag));
    // With null flags the face is marked but has no mask, which must read back as all four
    // boundaries set, not as none.
    ASSERT_EQ(0, sp_SetFaceProhibited2BeExtended(Face(1), nullptr));
    const struct {
        const char* acCase;
        AX_ELEMENT* pzFace;
        int bProhibited;
        std::vector<int> vbFlag;
    } aCase[] = {
        {"flags 1 1 0 0", Face(0), 1, {1, 1, 0, 0}},
        {"marked without flags", Face(1), 1, {1, 1, 1, 1}},
        {"not marked", Face(2), 0, {0, 0, 0, 0}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        int b = -1;
        // 7 is neither flag value, so the comparison also proves that all four entries are written
        // for the face that is not marked.
        int ab[4] = {7, 7, 7, 7};
        ASSERT_EQ(0, sp_IsFaceProhibited2BeExtended(c.pzFace, &b, ab));
        EXPECT_EQ(c.bProhibited, b);
        EXPECT_EQ(c.vbFlag, std::vector<int>(ab, ab + 4));
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_IsFaceProhibited2BeExtended(Face(0), nullptr, nullptr));
}

TEST_F(FeatureMarkTest, ForcedMarksAndAFaceWithoutElement)
{
    ASSERT_EQ(0, sp_MarkForcedNonFilletFace(Face(0)));
    ASSERT_EQ(0, sp_MarkForcedNonFilletCorner(Face(0)));
    int b = -1;
    ASSERT_EQ(0, sp_IsForcedNonFilletFace(Face(0), &b));
    EXPECT_EQ(1, b);
    ASSERT_EQ(0, sp_IsForcedNonFilletCorner(Face(0), &b));
    EXPECT_EQ(1, b);
    ASSERT_EQ(0, sp_RemoveForcedNonFilletCornerMark(Face(0)));
    ASSERT_EQ(0, sp_IsForcedNonFilletCorner(Face(0), &b));
    EXPECT_EQ(0, b);
    // Face 1 never got a mark, so this checks that marking face 0 does not show on another face.
    ASSERT_EQ(0, sp_IsForcedNonFilletFace(Face(1), &b));
    EXPECT_EQ(0, b);
    // No element: not marked, result 1; the setter stores nothing.
    EXPECT_EQ(0, sp_MarkForcedNonFilletFace(nullptr));
    // Reset to -1 so that the 0 expected below proves the query writes its flag even when it
    // returns 1.
    b = -1;
    EXPECT_EQ(1, sp_IsForcedNonFilletFace(nullptr, &b));
    EXPECT_EQ(0, b);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_IsForcedNonFilletCorner(Face(0), nullptr));
    EXPECT_TRUE(zLog.Has("sp_IsForcedNonFilletCorner", "pbIsNonFilletCorner"));
}

TEST_F(FeatureMarkTest, InvalidFilletFaceWithItsEndEdges)
{
    // The null first entry is skipped, not stored: edge 4 is read back below in slot 0, and slot 1
    // is null.
    AX_ELEMENT* const apzEnd[2] = {nullptr, Edge(4)};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_MarkInvalidFilletFaceWithEndEdge(Face(2), apzEnd, &pzAttr));
    // A second 506 mark on the same face is accepted; the lookup that follows must still return
    // the older one, pzAttr.
    ASSERT_EQ(0, sp_MarkInvalidFilletFace(Face(2)));
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, sp_GerRelatedInvalidFilletFaceAttr(Face(2), &pzFirst));
    EXPECT_EQ(pzAttr, pzFirst);
    int b = -1;
    ASSERT_EQ(0, sp_IsInvalidFilletFace(Face(2), &b));
    EXPECT_EQ(1, b);
    ASSERT_EQ(0, sp_IsInvalidFilletFace(Face(3), &b));
    EXPECT_EQ(0, b);
    AX_ELEMENT* pzFace = nullptr;
    // Both slots start with a face, so the null expected in slot 1 shows that the reader clears
    // what it does not fill.
    AX_ELEMENT* apzRead[2] = {Face(0), Face(0)};
    ASSERT_EQ(0, sp_GetInfoInvalidFilletFace(pzAttr, &pzFace, apzRead));
    EXPECT_EQ(Face(2), pzFace);
    EXPECT_EQ(Edge(4), apzRead[0]);
    EXPECT_EQ(nullptr, apzRead[1]);

    // Three edges: the reader fails after filling the first two.
    AX_ELEMENT* pzThree = MakeRaw(SP_ATTR_TYPE_INVALID_FILLET_FACE, {Face(3), Edge(0), Edge(1), Edge(2)}, {});
    QrvErrorLogScope zLog;
    EXPECT_EQ(12, sp_GetInfoInvalidFilletFace(pzThree, &pzFace, apzRead));
    EXPECT_EQ(Edge(0), apzRead[0]);
    EXPECT_EQ(Edge(1), apzRead[1]);
    EXPECT_TRUE(zLog.Has("sp_GetInfoInvalidFilletFace", "More than 2 end edges are related"));
    EXPECT_EQ(99, sp_IsInvalidFilletFace(Face(2), nullptr));
}

TEST_F(FeatureMarkTest, IntrudedAndG2MarksAreOnePerFace)
{
    ASSERT_EQ(0, sp_MarkIntrudedFilletFace(Face(1)));
    // The repeated call succeeds without adding anything: the count below stays at 1. The G2 mark
    // is tested the same way.
    ASSERT_EQ(0, sp_MarkIntrudedFilletFace(Face(1)));
    ASSERT_EQ(0, sp_CreateFilletFaceG2ContinuousAttr(Face(1)));
    ASSERT_EQ(0, sp_CreateFilletFaceG2ContinuousAttr(Face(1)));
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_INTRUDED_FILLET_FACE));
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_FILLET_FACE_G2_CONTINUOUS));
    int b = -1;
    ASSERT_EQ(0, sp_IsIntrudedFilletFace(Face(1), &b));
    EXPECT_EQ(1, b);
    ASSERT_EQ(0, sp_IsIntrudedFilletFace(Face(0), &b));
    EXPECT_EQ(0, b);
    AX_ELEMENT* pzG2 = nullptr;
    ASSERT_EQ(0, sp_GetRelatedFilletFaceG2ContinuousAttr(Face(1), &pzG2));
    ASSERT_NE(nullptr, pzG2);
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, sp_GetInfoFilletFaceG2ContinuousAttr(pzG2, &pzFace));
    EXPECT_EQ(Face(1), pzFace);

    QrvErrorLogScope zLog;
    // The reader cannot rely on the setter having related a face, so an attribute related to an
    // edge must be refused with 12.
    AX_ELEMENT* pzOnEdge = MakeRaw(SP_ATTR_TYPE_FILLET_FACE_G2_CONTINUOUS, {Edge(0)}, {});
    EXPECT_EQ(12, sp_GetInfoFilletFaceG2ContinuousAttr(pzOnEdge, &pzFace));
    AX_ELEMENT* pzIntrudedEdge = MakeRaw(SP_ATTR_TYPE_INTRUDED_FILLET_FACE, {Edge(0)}, {});
    EXPECT_EQ(13, sp_GetInfoIntrudedFilletFace(pzIntrudedEdge, &pzFace));
    AX_ELEMENT* pzEmpty = MakeRaw(SP_ATTR_TYPE_INTRUDED_FILLET_FACE, {}, {});
    // Preset to a face, because with no related element the reader returns 0 and leaves the output
    // alone; a null here would mean it had been cleared.
    pzFace = Face(5);
    EXPECT_EQ(0, sp_GetInfoIntrudedFilletFace(pzEmpty, &pzFace));
    EXPECT_EQ(Face(5), pzFace);
    EXPECT_EQ(1, sp_IsIntrudedFilletFace(Face(1), nullptr));
}

TEST_F(FeatureMarkTest, NonTargetMarksOfFacesAndBodies)
{
    // The model's own attributes need its id table.
    struct ModelAttrIndex {
        AX_INDEX_TABLE* pz = nullptr;
        ModelAttrIndex()
        {
            // EXPECT is used because the ASSERT macros return from the function, which a
            // constructor does not allow.
            EXPECT_EQ(0, ax_GetModelAttrIndex(ax_GetModel(), &pz));
            EXPECT_EQ(0, ax_InitializeIndexTable(pz));
        }
        // The destructor ends the table on every way out of the test, including the early return
        // of a failed ASSERT.
        ~ModelAttrIndex() { ax_TerminateIndexTable(pz); }
    } zIndex;
    ASSERT_EQ(0, sp_SetNonTargetElement(Face(0), 0));
    int bNonTarget = -1;
    int bStrong = -1;
    ASSERT_EQ(0, sp_IsNonTargetElement(Face(0), &bNonTarget, &bStrong));
    EXPECT_EQ(1, bNonTarget);
    EXPECT_EQ(0, bStrong);
    // This adds a second mark beside the weak one, and one strong mark is enough for the query to
    // answer strong. Both belong to the body, hence the count of 2 further down.
    ASSERT_EQ(0, sp_SetNonTargetElement(Face(0), 1));
    ASSERT_EQ(0, sp_IsNonTargetElement(Face(0), &bNonTarget, &bStrong));
    EXPECT_EQ(1, bStrong);
    ASSERT_EQ(0, sp_SetNonTargetElement(Body(), 0));
    ASSERT_EQ(0, sp_IsNonTargetElement(Body(), &bNonTarget, nullptr));
    EXPECT_EQ(1, bNonTarget);
    // bStrong still holds 1 from the face's query, since the body's query was given null for it;
    // the 0 expected below shows it is reset for an unmarked element.
    ASSERT_EQ(0, sp_IsNonTargetElement(Face(1), &bNonTarget, &bStrong));
    EXPECT_EQ(0, bNonTarget);
    EXPECT_EQ(0, bStrong);
    // The body's mark belongs to the model, the face's to the body.
    EXPECT_EQ(2, CountInBody(SP_ATTR_TYPE_NON_TARGET_ELEMENT));

    // The removal has to reach both owners: the two marks of the face under the body and the mark
    // of the body under the model.
    ASSERT_EQ(0, sp_RemoveAllNonTargetElementAttr());
    ASSERT_EQ(0, sp_IsNonTargetElement(Face(0), &bNonTarget, nullptr));
    EXPECT_EQ(0, bNonTarget);
    ASSERT_EQ(0, sp_IsNonTargetElement(Body(), &bNonTarget, nullptr));
    EXPECT_EQ(0, bNonTarget);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_IsNonTargetElement(Face(0), nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("sp_IsNonTargetElement", "pbIsNonTarget"));
}

TEST_F(FeatureMarkTest, ExpandedSequenceKeepsItsOrder)
{
    // The faces are deliberately out of index order (4, 2, 3), so a reader that sorted them would
    // fail the comparison below.
    AX_ELEMENT* const apzFace[3] = {Face(4), Face(2), Face(3)};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_CreateExpandedFilletFaceSequenceAttr(3, apzFace, &pzAttr));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetAllExpandedFilletFaceSequenceAttrInBody(Body(), &n, &apz));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pzAttr, apz[0]);
    // ax_free takes the address of a void pointer, so the array goes through a copy. apz itself
    // keeps the old address until the next reader overwrites it.
    void* pv = apz;
    ax_free(&pv);
    ASSERT_EQ(0, sp_GetInfoExpandedFilletFaceSequenceAttr(pzAttr, &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>(apzFace, apzFace + 3)), std::vector<AX_ELEMENT*>(apz, apz + n));
    pv = apz;
    ax_free(&pv);
    QrvErrorLogScope zLog;
    AX_ELEMENT* const apzMixed[2] = {Face(0), OtherUvc()};
    // A refused creation must leave nothing behind: the output is null and the body still holds
    // only the sequence made above.
    EXPECT_EQ(99, sp_CreateExpandedFilletFaceSequenceAttr(2, apzMixed, &pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_EQ(1, CountInBody(SP_ATTR_TYPE_EXPANDED_FILLET_FACE_SEQUENCE));
}

// The cube's side faces as a ring of fillet faces, each ending at its two
// vertical edges: front 2 (edges 8, 9), right 3 (9, 10), back 4 (10, 11),
// left 5 (11, 8). Neighbours meet at 90 degrees.
class FaceConListTest : public spattrtest::FeatureAttrFixture {
protected:
    void SetUp() override
    {
        FeatureAttrFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        const int aiEnd[4][2] = {{8, 9}, {9, 10}, {10, 11}, {11, 8}};
        // Step i = 0 gives face 2 the edges 8 and 9, and step i = 3 gives face 5 the edges 11 and
        // 8, which closes the ring. Growth depends on these attributes: asking for another kind
        // finds no neighbour.
        for (int i = 0; i < 4; ++i) {
            AX_ELEMENT* const apzEnd[2] = {Edge(aiEnd[i][0]), Edge(aiEnd[i][1])};
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(2 + i), 0, 1, 1, 1, 0, 0, 0, nullptr, 0, nullptr, apzEnd, 1,
                                                 &pzAttr));
        }
    }
    void TearDown() override
    {
        ax_QVectorDelete(&m_zList.pzFaces);
        FeatureAttrFixture::TearDown();
    }
    // The list started at the front face and grown.
    std::vector<AX_ELEMENT*> Grow(double dAngleTol, int iKind = 501)
    {
        // Releases the list of the previous growth before the struct is filled again. On the first
        // call pzFaces is still null.
        ax_QVectorDelete(&m_zList.pzFaces);
        AX_ELEMENT* const apzEnd[2] = {Edge(8), Edge(9)};
        // A function that returns a value cannot use the ASSERT macros, so failures are recorded
        // with EXPECT and the growth goes on.
        EXPECT_EQ(0, sp_CreateFaceConListOf1Elm(Face(2), apzEnd, &m_zList));
        EXPECT_EQ(0, sp_CollectFacesForFaceConList(m_adTol, dAngleTol, &m_zList, iKind));
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < ax_QVectorGetSize(m_zList.pzFaces); ++i) {
            AX_ELEMENT* pz = nullptr;
            EXPECT_EQ(0, ax_QVectorGet(m_zList.pzFaces, i, &pz));
            v.push_back(pz);
        }
        return v;
    }
    double m_adTol[3] = {};
    SP_FACE_CON_LIST m_zList = {nullptr, nullptr, nullptr};
};

TEST_F(FaceConListTest, TheRingClosesWithEachFaceOnce)
{
    // Growth at the front goes over edge 8 to face 5, over 11 to face 4 and over 10 to face 3,
    // each put before the last. The next edge, 9, leads back to face 2, which is already listed,
    // so both ends of the list finish at edge 9.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(3), Face(4), Face(5), Face(2)}), Grow(91.0));
    EXPECT_EQ(Edge(9), m_zList.pzFrontEdge);
    EXPECT_EQ(Edge(9), m_zList.pzBackEdge);
}

TEST_F(FaceConListTest, GrowthStopsAtWhatMayNotBeCrossed)
{
    // The limit of 89 lies just below the 90 degrees between neighbours, so not even one face is
    // added; 91 lets them all pass.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(2)}, Grow(89.0));
    // Chamfer faces are looked for: there are none.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{Face(2)}, Grow(91.0, 508));
    // A face of a chain already stops the growth there.
    AX_ELEMENT* pzChain = nullptr;
    AX_ELEMENT* const apzChain[1] = {Face(4)};
    ASSERT_EQ(0, sp_CreateFilletAttr(1, apzChain, &pzChain));
    // Face 5 joins over edge 8 and face 3 over edge 9; both ends then stop in front of face 4, at
    // edges 11 and 10.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(5), Face(2), Face(3)}), Grow(91.0));
    // The chain has to go before the next growth, otherwise face 4 would still block it and hide
    // the effect of the edge property.
    ASSERT_EQ(0, ax_delatr(&pzChain));
    // So does an edge that must stay an S-edge.
    vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepEdge>(Edge(8))->SetIntegerProperty("$EdgeAsForcedSEdge", 1);
    // Edge 8 blocks the front, so the faces are all added at the back, over edges 9, 10 and 11.
    // The order therefore differs from the closed ring above.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(2), Face(3), Face(4), Face(5)}), Grow(91.0));
    ax_QVectorDelete(&m_zList.pzFaces);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_CreateFaceConListOf1Elm(Face(2), nullptr, nullptr));
}

} // namespace
