/*
 * Checks the lookup and removal of attributes attached to elements of a cube body, and the
 * failed-intersection marks that rest on the same lookup. The base fixture builds the cube and
 * creates attributes with rising ids; a derived fixture adds one edge and its two uv-curves, one
 * for each adjoining face. Results are compared as whole vectors, so order counts as well as
 * content. Arrays that come back are copied and freed in one step, after which the raw pointer
 * must not be read again.
 */
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeFailToRecalcIntAttr.h"

#include "mox_model/object/KxmAttribute.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the array into a vector and frees it. A null array gives an empty vector whatever the
// count says, so a call that found nothing can be passed through as well. The caller's own pointer
// dangles afterwards, because only a local copy of it reaches ax_free.
std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ap)
{
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    // ax_free takes the address of a void pointer, which the typed parameter cannot supply without
    // a copy.
    void* pv = ap;
    ax_free(&pv);
    return v;
}

class RelatedAttributeTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder);
    }
    // Creates an attribute owned by a body or the model and attaches it to pzOn, or leaves it
    // unattached when pzOn is null. Ids start at 1 and rise by one per call, so no two attributes
    // of a test share an id. The checks are EXPECT, since a fatal assertion cannot be used in a
    // function that returns a value.
    AX_ELEMENT* New(int iType, AX_ELEMENT* pzOwner, AX_ELEMENT* pzOn)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iNextId, iType, pzOwner, &pzAttr));
        if (pzOn != nullptr) {
            EXPECT_EQ(0, ax_AttachAttribute(pzOn, pzAttr));
        }
        return pzAttr;
    }
    // Asks through a smart pointer that the test took before the deletion, because the raw handle
    // is no basis for a question about an object that may be gone.
    static bool IsGone(const mox::KxmSmartPtr<mox::KxmObject>& pzHeld)
    {
        return pzHeld->IsDeletedObject();
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    int m_iNextId = 0;
};

TEST_F(RelatedAttributeTest, TheAttributesOfAnElementByType)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    AX_ELEMENT* const pzUser1 = New(23, m_pzBody, pzFace);
    AX_ELEMENT* const pzNote = New(6, m_pzBody, pzFace);
    AX_ELEMENT* const pzUser2 = New(23, m_pzBody, pzFace);
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    // The note of type 6 lies between the two attributes of type 23, so this shows both that the
    // filter skips it and that the use order survives the skipping.
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzFace, 23, &n, &ap));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzUser1, pzUser2}), Take(n, ap));
    // With a null array argument only the count is delivered, and there is nothing to free.
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzFace, AX_ANY_ATTR_TYPE, &n, nullptr));
    EXPECT_EQ(3, n) << "the number of uses";
    ASSERT_EQ(0, ax_GetElmRelatedAttribute2(pzFace, AX_ANY_ATTR_TYPE, &n, &ap));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzUser1, pzNote, pzUser2}), Take(n, ap));
    // Without attributes: count 0 and no array.
    ap = reinterpret_cast<AX_ELEMENT**>(&n);
    // The address of n serves as a recognisable non-null value: finding it unchanged proves that
    // the call does not write the array pointer when the count is 0. A caller must therefore look
    // at the count, or preset the pointer, before using or freeing it.
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(m_zCube.vFace[1], 23, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(&n), ap);

    QrvErrorLogScope zLog;
    // A null element gives 10 here but 1 from ax_GetElmRelatedAttribute3 below, so the codes of
    // the two functions cannot be compared with each other.
    EXPECT_EQ(10, ax_GetElmRelatedAttribute(nullptr, 23, &n, nullptr));
    EXPECT_EQ(10, ax_GetElmRelatedAttribute(pzFace, 23, nullptr, nullptr));
    EXPECT_EQ(1, ax_GetElmRelatedAttribute3(nullptr, 23, 0, &n, nullptr));
}

TEST_F(RelatedAttributeTest, TheModelsOwnAttributesWithoutElements)
{
    AX_ELEMENT* const pzLoose = New(23, m_pzModel, nullptr);
    // A model attribute reaches a B-rep element only in the legacy
    // connection mode.
    AX_ELEMENT* const pzOnFace = New(23, m_pzModel, nullptr);
    ASSERT_EQ(0, ax_ForceToAttachAttribute(m_zCube.vFace[0], pzOnFace));
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    // Without the flag only the loose attribute counts; with it, in the next call, the one on the
    // face joins in and the count becomes 2.
    ASSERT_EQ(0, ax_GetElmRelatedAttribute3(m_pzModel, 23, 0, &n, &ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzLoose}, Take(n, ap));
    ASSERT_EQ(0, ax_GetElmRelatedAttribute3(m_pzModel, 23, 1, &n, nullptr));
    EXPECT_EQ(2, n);
    // ax_GetElmRelatedAttribute2 behaves like the call with the flag cleared: of the two model
    // attributes it reports only the one without elements.
    ASSERT_EQ(0, ax_GetElmRelatedAttribute2(m_pzModel, AX_ANY_ATTR_TYPE, &n, nullptr));
    EXPECT_EQ(1, n);
}

TEST_F(RelatedAttributeTest, RemovingDeletesOnlyTheAttributesOfTheType)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    AX_ELEMENT* const pzUser = New(23, m_pzBody, pzFace);
    AX_ELEMENT* const pzNote = New(6, m_pzBody, pzFace);
    AX_ELEMENT* const pzOther = New(23, m_pzBody, pzFace);
    // The second user attribute hangs on the first too: deleting the first
    // may take it along, and the removal must not touch it again.
    ASSERT_EQ(0, ax_AttachAttribute(pzUser, pzOther));
    // Must be taken before the removal, so that the note can still be asked about its state
    // afterwards even if it was deleted by mistake.
    const mox::KxmSmartPtr<mox::KxmObject> pzHeldNote(reinterpret_cast<mox::KxmObjectHeader*>(pzNote));
    EXPECT_EQ(0, ax_RemoveRelatedAttribute(pzFace, 23));
    EXPECT_FALSE(IsGone(pzHeldNote));
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    // The survivor is looked for twice, once through the face and once through the body's own
    // list, since a deleted attribute has to vanish from both.
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzFace, AX_ANY_ATTR_TYPE, &n, &ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzNote}, Take(n, ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzNote}, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE));
}

TEST_F(RelatedAttributeTest, TheFormat3ViewByRelationKey)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    AX_ELEMENT* const pzUser = New(23, m_pzBody, pzFace);
    New(6, m_pzBody, pzFace);
    // The handle is an object header in disguise; the format-3 functions take the object behind
    // it. The static_cast holds because a face is a KxmElement.
    mox::KxmElement* pzObject =
        static_cast<mox::KxmElement*>(reinterpret_cast<mox::KxmObjectHeader*>(pzFace)->GetObject());
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    // ax_AttachAttribute relates attribute and element under this key, which is why attributes
    // made through the version-2 interface are found here.
    ASSERT_EQ(0, ax_GetQox3ElementRelatedAttribute(pzObject, 23, "$RelElem", &n, &ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzUser}, Take(n, ap));
    ASSERT_EQ(0, ax_GetQox3ElementRelatedAttribute(pzObject, AX_ANY_ATTR_TYPE, "$RelElem", &n, nullptr));
    EXPECT_EQ(2, n);
    // Another key matches no relation, even with references included. Here the array pointer is
    // set to null for an empty result, unlike in ax_GetElmRelatedAttribute, which leaves it alone.
    ASSERT_EQ(0, ax_GetQox3ElementRelatedAttribute2(pzObject, 23, "$OtherKey", 1, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetQox3ElementRelatedAttribute(nullptr, 23, "$RelElem", &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzElement != 0"));
    EXPECT_EQ(99, ax_GetQox3ElementRelatedAttribute(pzObject, 23, "$RelElem", nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pnAttr != 0"));
}

// ---- The failed-intersection mark ----

class FailToRecalcMarkTest : public RelatedAttributeTest {
protected:
    // The base set-up has to run first because it builds the cube. The tests index both uv-curves,
    // hence the fatal check for exactly two.
    void SetUp() override
    {
        RelatedAttributeTest::SetUp();
        m_pzEdge = m_zCube.vEdge[0];
        m_vpzUvc = axtest::BrepListOf(m_pzEdge, AX_LIST_EDGE_UVC);
        ASSERT_EQ(2u, m_vpzUvc.size());
    }
    // Starts from -1, so a query that fails without writing its result is mistaken for neither 0
    // nor 1.
    static int Marked(AX_ELEMENT* pzUvc)
    {
        int bMarked = -1;
        EXPECT_EQ(0, ax_IsMarkUvcFailToRecalcIntAttr(pzUvc, &bMarked));
        return bMarked;
    }
    // Counts the marks on the edge for both faces together, so it can be 2 while each uv-curve has
    // one mark.
    int MarkCount() const
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(m_pzEdge, AX_FAIL_TO_RECALC_INT_ATTR, &n, nullptr));
        return n;
    }

    AX_ELEMENT* m_pzEdge = nullptr;
    std::vector<AX_ELEMENT*> m_vpzUvc;
};

TEST_F(FailToRecalcMarkTest, TheMarkRelatesTheEdgeAndOneFace)
{
    EXPECT_EQ(0, Marked(m_vpzUvc[0]));
    AX_ELEMENT* pzMark = nullptr;
    ASSERT_EQ(0, ax_MarkEdgeFailToRecalcIntAttr(m_vpzUvc[0], &pzMark));
    ASSERT_NE(nullptr, pzMark);
    EXPECT_EQ(1, Marked(m_vpzUvc[0]));
    EXPECT_EQ(0, Marked(m_vpzUvc[1])) << "the other face has none";
    int iType = 0;
    EXPECT_EQ(0, ax_GetAttrType(pzMark, &iType));
    EXPECT_EQ(AX_FAIL_TO_RECALC_INT_ATTR, iType);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzMark}, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE));

    // Marking again makes no second mark.
    AX_ELEMENT* pzAgain = nullptr;
    // The second call succeeds but returns before it writes the output, so pzAgain keeps its null.
    // The existing mark is not handed out.
    EXPECT_EQ(0, ax_MarkEdgeFailToRecalcIntAttr(m_vpzUvc[0], &pzAgain));
    EXPECT_EQ(nullptr, pzAgain);
    EXPECT_EQ(1, MarkCount());

    // Same edge, other face: this makes a separate mark, and deleting the first one below must
    // leave it in place.
    ASSERT_EQ(0, ax_MarkEdgeFailToRecalcIntAttr(m_vpzUvc[1], nullptr));
    EXPECT_EQ(2, MarkCount());
    EXPECT_EQ(0, ax_DeleteUvcFailToRecalcIntAttr(m_vpzUvc[0]));
    EXPECT_EQ(0, Marked(m_vpzUvc[0]));
    EXPECT_EQ(1, Marked(m_vpzUvc[1]));
    EXPECT_EQ(0, ax_DeleteUvcFailToRecalcIntAttr(m_vpzUvc[0])) << "nothing to delete";
}

TEST_F(FailToRecalcMarkTest, AMarkOnThreeElementsIsAnInternalError)
{
    AX_ELEMENT* pzMark = nullptr;
    ASSERT_EQ(0, ax_MarkEdgeFailToRecalcIntAttr(m_vpzUvc[0], &pzMark));
    // The vertex becomes the third element beside edge and face. The lookup accepts exactly two
    // and fails with 13, which the query reports as its own code 2.
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vVertex[0], pzMark));
    QrvErrorLogScope zLog;
    int bMarked = -1;
    EXPECT_EQ(2, ax_IsMarkUvcFailToRecalcIntAttr(m_vpzUvc[0], &bMarked));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("st_FindAttribute", "internal error"));
    EXPECT_EQ(1, ax_IsMarkUvcFailToRecalcIntAttr(nullptr, &bMarked));
    EXPECT_EQ(1, ax_IsMarkUvcFailToRecalcIntAttr(m_vpzUvc[0], nullptr));
    EXPECT_EQ(1, ax_MarkEdgeFailToRecalcIntAttr(nullptr, nullptr));
    EXPECT_EQ(1, ax_DeleteUvcFailToRecalcIntAttr(nullptr));
}

TEST_F(FailToRecalcMarkTest, AUvCurveWithoutFaceGetsNoMark)
{
    // A uv-curve taken out of its loop: there is no face to relate the mark
    // to, and no mark may stay behind on the edge.
    AX_ELEMENT* const pzUvc = m_vpzUvc[0];
    AX_ELEMENT* pzLoop = nullptr;
    // The loop is read before the removal, since afterwards the uv-curve no longer leads to it and
    // it could not be put back.
    ASSERT_EQ(0, ax_GetParentElement(pzUvc, AX_LIST_LOOP_UVC, &pzLoop));
    int fEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(pzUvc, AX_LIST_LOOP_UVC, &fEmpty));
    QrvErrorLogScope zLog;
    // The failure already comes from the query for an existing mark, which needs the face too, so
    // no attribute has been created at this point.
    EXPECT_NE(0, ax_MarkEdgeFailToRecalcIntAttr(pzUvc, nullptr));
    EXPECT_EQ(0, MarkCount());
    EXPECT_TRUE(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).empty());
    // Restores the loop's list of uv-curves before the fixture is torn down.
    ASSERT_EQ(0, ax_PushBack(pzUvc, pzLoop, AX_LIST_LOOP_UVC));
}

} // namespace
