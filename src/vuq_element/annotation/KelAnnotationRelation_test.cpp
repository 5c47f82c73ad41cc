// Relations of annotations: related model elements, stacks, parents,
// ordered element lists and label elements.
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/KelAnnotationCore.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmElementOwner.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using anntest::TakeArray;

// Exercises the relations of annotations through the public functions, and the ordered lists and
// label elements through the kelann helpers. The fixture's read helpers call a getter, expect it
// to succeed and turn the returned block into a vector, so the tests compare content and order as
// plain values. Relate inserts a relation straight into the attribute, which lets a test build
// states such as a face on a stack. Faces of one cube serve as the related model elements and are
// compared by address.
class AnnotationRelationTest : public anntest::AnnotationFixture {
protected:
    mox::KxmElement* Face(int i) const
    {
        // Gives the plain pointer to the model element behind a face. Repeated calls for one index
        // must give the same address, since the tests compare these pointers.
        return vuq::KacElementCast::GetElementForAttrUse(m_zCubeA.vFace[i], true).Get();
    }
    std::vector<mox::KxmElement*> RelElem3(_AX_ATTRIBUTE* pzAn, int32_t* pbOK)
    {
        // Stays null when nothing is related, as the getter then writes just the length and the
        // flag.
        mox::KxmElement** ap = nullptr;
        int32_t n = -1;
        EXPECT_EQ(0, q3_GetAnnRelElem3(pzAn, &ap, &n, pbOK));
        return TakeArray(ap, n);
    }
    std::vector<mox::KxmElement*> AllRelElem3(_AX_ATTRIBUTE* pzAn)
    {
        mox::KxmElement** ap = nullptr;
        int32_t n = -1;
        int32_t bOK = -1;
        EXPECT_EQ(0, q3_GetAnnAllRelElem3(pzAn, &ap, &n, &bOK));
        // For related elements the flag is 1 exactly when the list is not empty. The stack helper
        // below has no such check, because a stack may report flag 1 with length 0.
        EXPECT_EQ(bOK == 0, n == 0);
        return TakeArray(ap, n);
    }
    std::vector<_AX_ATTRIBUTE*> Stack(_AX_ATTRIBUTE* pzAn, int32_t* pbOK)
    {
        _AX_ATTRIBUTE** ap = nullptr;
        int32_t n = -1;
        EXPECT_EQ(0, q3_GetAnnStack(pzAn, &ap, &n, pbOK));
        return TakeArray(ap, n);
    }
    // Adds one relation under any key without the checks of the public writers. The overload below
    // does the same for an annotation as target.
    void Relate(_AX_ATTRIBUTE* pzFrom, const char* acKey, mox::KxmElement* pzTo)
    {
        Attr(pzFrom)->InsertElementProperty(acKey, mox::KxmSmartPtr<mox::KxmElement>(pzTo));
    }
    void Relate(_AX_ATTRIBUTE* pzFrom, const char* acKey, _AX_ATTRIBUTE* pzTo)
    {
        Attr(pzFrom)->InsertElementProperty(acKey, mox::KxmSmartPtr<mox::KxmElement>(Attr(pzTo)));
    }
    std::vector<_AX_ATTRIBUTE*> Ordered(_AX_ATTRIBUTE* pzAn, int32_t* pnElem, int32_t* pbOK)
    {
        _AX_ATTRIBUTE** ap = nullptr;
        // Kind and key are fixed, so this helper suits annotations of kind KEL_AN_BALLOON_STACK;
        // for another kind the expected return code of 0 would fail.
        EXPECT_EQ(0, kelann::GetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", &ap, pnElem, pbOK));
        return TakeArray(ap, *pnElem);
    }
};

TEST_F(AnnotationRelationTest, RelatedElementsAccumulateInOrderOncePerElement)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    int32_t bOK = -1;
    EXPECT_TRUE(RelElem3(pzAn, &bOK).empty());
    EXPECT_EQ(0, bOK);
    mox::KxmElement* apzFirst[] = {Face(0), Face(1)};
    // Face 1 is in both arrays. The second write must append face 2 alone, which gives 0, 1, 2 and
    // not 0, 1, 1, 2.
    mox::KxmElement* apzSecond[] = {Face(1), Face(2)};
    ASSERT_EQ(0, q3_SetAnnRelElem3(pzAn, apzFirst, 2));
    ASSERT_EQ(0, q3_SetAnnRelElem3(pzAn, apzSecond, 2));
    EXPECT_EQ((std::vector<mox::KxmElement*>{Face(0), Face(1), Face(2)}), RelElem3(pzAn, &bOK));
    EXPECT_EQ(1, bOK);

    AX_ELEMENT** apu = nullptr;
    int32_t n = -1;
    ASSERT_EQ(0, q3_GetAnnRelElem(pzAn, &apu, &n, &bOK));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCubeA.vFace[0], m_zCubeA.vFace[1], m_zCubeA.vFace[2]}),
              TakeArray(apu, n))
        << "faces come back as their legacy handles";

    ASSERT_EQ(0, q3_RemoveAnnRelElem(pzAn));
    EXPECT_TRUE(RelElem3(pzAn, &bOK).empty());
    // The same face twice in a single call is also stored once.
    AX_ELEMENT* apuIn[] = {m_zCubeA.vFace[3], m_zCubeA.vFace[3]};
    ASSERT_EQ(0, q3_SetAnnRelElem(pzAn, apuIn, 2));
    EXPECT_EQ((std::vector<mox::KxmElement*>{Face(3)}), RelElem3(pzAn, &bOK));
    EXPECT_EQ(0, q3_SetAnnRelElem(pzAn, apuIn, 0)) << "nothing to relate";
}

TEST_F(AnnotationRelationTest, RelationWritersCheckEveryEntryBeforeTheFirstWrite)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzP = NewAnnotation(KEL_AN_NOTE);
    QrvErrorLogScope zLog;
    // The good entry comes first on purpose: a writer that stored while checking would leave a
    // relation behind, and the two HasKey checks below would find it.
    mox::KxmElement* apz[] = {Face(0), nullptr};
    EXPECT_EQ(99, q3_SetAnnRelElem3(pzAn, apz, 2));
    AX_ELEMENT* apu[] = {m_zCubeA.vFace[0], nullptr};
    EXPECT_EQ(99, q3_SetAnnRelElem(pzAn, apu, 2));
    _AX_ATTRIBUTE* apzStack[] = {pzP, nullptr};
    EXPECT_EQ(99, q3_SetAnnStack(pzAn, apzStack, 2));
    mox::KxmAttribute* apzStack3[] = {Attr(pzP).Get(), nullptr};
    EXPECT_EQ(99, q3_SetAnnStack3(pzAn, apzStack3, 2));
    EXPECT_FALSE(HasKey(pzAn, "$ann/relelm"));
    EXPECT_FALSE(HasKey(pzAn, "$ann/stack"));
    // With a count of 1 the null second entry is out of reach, so the null annotation is what
    // makes this call and the next one fail.
    EXPECT_EQ(99, q3_SetAnnStack(nullptr, apzStack, 1));
    EXPECT_EQ(99, q3_SetAnnRelElem(nullptr, apu, 1));
    // A count of 0 is refused by this writer, while q3_SetAnnRelElem accepts it.
    EXPECT_EQ(99, q3_SetAnnRelElem3(pzAn, apz, 0));
}

TEST_F(AnnotationRelationTest, StacksKeepTheirOrderAndLeaveOutWhatIsNoAttribute)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_BALLOON_STACK);
    _AX_ATTRIBUTE* apz[] = {NewAnnotation(KEL_AN_NOTE), NewAnnotation(KEL_AN_NOTE), NewAnnotation(KEL_AN_NOTE)};
    ASSERT_EQ(0, q3_SetAnnStack(pzAn, apz, 3));
    int32_t bOK = -1;
    EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{apz[0], apz[1], apz[2]}), Stack(pzAn, &bOK));
    mox::KxmAttribute** ap3 = nullptr;
    int32_t n = -1;
    // The second getter must list the same stack in the same order, as attribute objects.
    ASSERT_EQ(0, q3_GetAnnStack3(pzAn, &ap3, &n, &bOK));
    EXPECT_EQ((std::vector<mox::KxmAttribute*>{Attr(apz[0]).Get(), Attr(apz[1]).Get(), Attr(apz[2]).Get()}),
              TakeArray(ap3, n));

    _AX_ATTRIBUTE* pzOnlyFace = NewAnnotation(KEL_AN_NOTE);
    // The stack writers take attributes, so a face can get under this key only by direct
    // insertion.
    Relate(pzOnlyFace, "$ann/stack", Face(0));
    EXPECT_TRUE(Stack(pzOnlyFace, &bOK).empty());
    // The flag speaks of the key, not of the returned list, and so it is 1 although the list is
    // empty. After the removal below it is 0.
    EXPECT_EQ(1, bOK) << "the key has relations";
    ASSERT_EQ(0, q3_RemoveAnnStack(pzAn));
    EXPECT_TRUE(Stack(pzAn, &bOK).empty());
    EXPECT_EQ(0, bOK);
}

TEST_F(AnnotationRelationTest, AllRelatedElementsFollowOneLevelOfElementAnnotations)
{
    _AX_ATTRIBUTE* pzNote = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzLeader = NewAnnotation(KEL_AN_LEADER);
    _AX_ATTRIBUTE* pzText = NewAnnotation(KEL_AN_TEXT);
    _AX_ATTRIBUTE* pzSymbol = NewAnnotation(KEL_AN_TERM_SYMBOL);
    _AX_ATTRIBUTE* pzGdt = NewAnnotation(KEL_AN_GDT);
    mox::KxmElement* apzF[] = {Face(0)};
    // Face 0 also belongs to the note. It comes second here, so the test can tell the first
    // position from the last one.
    mox::KxmElement* apzLeader[] = {Face(1), Face(0)};
    mox::KxmElement* apzDeep[] = {Face(4)};
    mox::KxmElement* apzGdt[] = {Face(5)};
    ASSERT_EQ(0, q3_SetAnnRelElem3(pzNote, apzF, 1));
    ASSERT_EQ(0, q3_SetAnnRelElem3(pzLeader, apzLeader, 2));
    ASSERT_EQ(0, q3_SetAnnRelElem3(pzText, apzF, 1));
    ASSERT_EQ(0, q3_SetAnnRelElem3(pzSymbol, apzDeep, 1));
    ASSERT_EQ(0, q3_SetAnnRelElem3(pzGdt, apzGdt, 1));
    Relate(pzNote, "$note/leader", pzLeader);
    Relate(pzNote, "$note/label", pzText);
    // The GDT is related directly to the note but is a composite, so face 5 must not appear in the
    // result.
    Relate(pzNote, "$note/other", pzGdt);
    // The symbol hangs on the leader, two levels below the note, so face 4 must not appear either.
    Relate(pzLeader, "$poly/head", pzSymbol);
    EXPECT_EQ((std::vector<mox::KxmElement*>{Face(0), Face(1)}), AllRelElem3(pzNote))
        << "each element once, at its first place; composites and deeper levels not followed";

    AX_ELEMENT** apu = nullptr;
    int32_t n = -1;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetAnnAllRelElem(pzNote, &apu, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCubeA.vFace[0], m_zCubeA.vFace[1]}), TakeArray(apu, n));
    // Without relations the call succeeds with an empty list, and the helper checks that flag and
    // length agree.
    EXPECT_TRUE(AllRelElem3(NewAnnotation(KEL_AN_NOTE)).empty());
}

TEST_F(AnnotationRelationTest, ParentsNeedAnAnnotation)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_TEXT);
    _AX_ATTRIBUTE** ap = nullptr;
    int32_t n = -1;
    int32_t bOK = -1;
    // An annotation without parents is no error: return code 0, flag 0 and length 0.
    ASSERT_EQ(0, q3_GetAnnParents(pzAn, &ap, &n, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
    _AX_ATTRIBUTE* pzP1 = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzP2 = NewAnnotation(KEL_AN_GDT);
    Relate(pzAn, "$ann/parents", pzP1);
    Relate(pzAn, "$ann/parents", pzP2);
    // A face under the parents key is passed over, and the two annotations keep the order in which
    // they were inserted.
    Relate(pzAn, "$ann/parents", Face(0));
    ASSERT_EQ(0, q3_GetAnnParents(pzAn, &ap, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzP1, pzP2}), TakeArray(ap, n));
    QrvErrorLogScope zLog;
    // No kind and a negative kind both give 10, whereas the null length pointer after them gives
    // 99.
    EXPECT_EQ(10, q3_GetAnnParents(NewAnnotation(0), &ap, &n, &bOK));
    EXPECT_EQ(10, q3_GetAnnParents(NewAnnotation(-4), &ap, &n, &bOK));
    EXPECT_EQ(99, q3_GetAnnParents(pzAn, &ap, nullptr, &bOK));
}

TEST_F(AnnotationRelationTest, TheOwnerIsTheAttributesOwner)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    mox::KxmElementOwner* pzOwner = nullptr;
    ASSERT_EQ(0, q3_GetAnnotationOwner(pzAn, &pzOwner));
    EXPECT_NE(nullptr, pzOwner);
    // Compared with the owner the attribute itself reports, since the fixture does not say which
    // owner to expect.
    EXPECT_EQ(Attr(pzAn)->GetElementOwner().Get(), pzOwner);
    EXPECT_EQ(99, q3_GetAnnotationOwner(pzAn, nullptr));
}

TEST_F(AnnotationRelationTest, OrderedListsReplaceTheirEntries)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_BALLOON_STACK);
    _AX_ATTRIBUTE* pzP = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzQ = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzR = NewAnnotation(KEL_AN_NOTE);
    int32_t n = -1;
    int32_t bOK = -1;
    // A list that has not been written reads as flag 0 and count 0, unlike a stored list of length
    // zero, which has flag 1.
    EXPECT_TRUE(Ordered(pzAn, &n, &bOK).empty());
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
    _AX_ATTRIBUTE* apzFirst[] = {pzP, pzQ, pzR};
    // Shorter than the first list and in another order, so the rewrite has to overwrite entries
    // and also drop one.
    _AX_ATTRIBUTE* apzSecond[] = {pzR, pzP};
    ASSERT_EQ(0, kelann::SetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", apzFirst, 3));
    EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzP, pzQ, pzR}), Ordered(pzAn, &n, &bOK));
    ASSERT_EQ(0, kelann::SetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", apzSecond, 2));
    // The count lies under "$n" and each entry under its own numbered key, which is how the order
    // is kept: R at 0 and P at 1.
    EXPECT_EQ(2, IntAt(pzAn, "$bs/elm/$n"));
    EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzR}), RelatedUnder(pzAn, "$bs/elm/$0"));
    EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzP}), RelatedUnder(pzAn, "$bs/elm/$1"));
    // Going from three entries to two must delete key 2, or the old pzR would stay behind the new
    // end.
    EXPECT_FALSE(HasKey(pzAn, "$bs/elm/$2"));
    EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzR, pzP}), Ordered(pzAn, &n, &bOK));
    EXPECT_EQ(1, bOK);
    // With a null array pointer the call returns the count and hands out no block.
    ASSERT_EQ(0, kelann::GetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", nullptr, &n, &bOK));
    EXPECT_EQ(2, n) << "the count alone";

    // A bad entry leaves the list as it was.
    _AX_ATTRIBUTE* apzBad[] = {pzQ, nullptr};
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, kelann::SetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", apzBad, 2));
    EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzR, pzP}), Ordered(pzAn, &n, &bOK));

    // A count of 0 empties the list but keeps "$n" with the value 0. The array pointer must still
    // be valid, as the null one in the last check is refused.
    ASSERT_EQ(0, kelann::SetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", apzSecond, 0));
    EXPECT_EQ(0, IntAt(pzAn, "$bs/elm/$n"));
    EXPECT_FALSE(HasKey(pzAn, "$bs/elm/$0"));
    EXPECT_EQ(99, kelann::SetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", nullptr, 0));
}

TEST_F(AnnotationRelationTest, OrderedListsCheckTheKind)
{
    _AX_ATTRIBUTE* apz[] = {NewAnnotation(KEL_AN_NOTE)};
    int32_t n = 0;
    int32_t bOK = 0;
    // Two ways to miss the expected kind: another kind, and none at all. Setter, getter and
    // remover must refuse both with 99.
    for (_AX_ATTRIBUTE* pzAn : {NewAnnotation(KEL_AN_NOTE), NewAnnotation(0)}) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, kelann::SetOrderedMultiElem("q3_SetX", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", apz, 1));
        // The helper logs under the name it was given, so the entry points to the calling
        // function.
        EXPECT_TRUE(QrvErrorLogScope::Has("q3_SetX", "st_VerifyAnnotationType"));
        EXPECT_EQ(99, kelann::GetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", nullptr, &n, &bOK));
        EXPECT_EQ(99, kelann::RemoveOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm"));
        // The refused write must not leave even a count behind.
        EXPECT_FALSE(HasKey(pzAn, "$bs/elm/$n"));
    }
}

TEST_F(AnnotationRelationTest, StoredCountsSizeNothing)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_BALLOON_STACK);
    _AX_ATTRIBUTE* pzP = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* pzQ = NewAnnotation(KEL_AN_NOTE);
    Relate(pzAn, "$bs/elm/$0", pzP);
    // Entries sit at 0, 5 and 7 with gaps between them, and 7 holds a face. A read must step over
    // the gaps and leave out the face.
    Relate(pzAn, "$bs/elm/$5", pzQ);
    Relate(pzAn, "$bs/elm/$7", Face(0));
    // The stored count limits which indexes are read, but must not set the amount of memory or
    // work. INT32_MAX still yields just P and Q, 3 covers indexes 0 to 2 and so yields P alone, 0
    // yields an empty list, and a negative count is an error.
    const struct {
        const char* acName;
        int32_t nStored;
        int iRc;
        std::vector<_AX_ATTRIBUTE*> vpz;
    } aCase[] = {
        {"huge", INT32_MAX, 0, {pzP, pzQ}},
        {"short", 3, 0, {pzP}},
        {"zero", 0, 0, {}},
        {"negative", -2, 99, {}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        Attr(pzAn)->SetIntegerProperty("$bs/elm/$n", c.nStored);
        _AX_ATTRIBUTE** ap = nullptr;
        int32_t n = -1;
        int32_t bOK = -1;
        QrvErrorLogScope zLog;
        ASSERT_EQ(c.iRc, kelann::GetOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm", &ap, &n, &bOK));
        if (c.iRc != 0)
            continue;
        // Holds for the stored count of 0 too: the list exists and is empty.
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(c.vpz, TakeArray(ap, n));
    }
    // The removal has to find the numbered keys that exist instead of counting up to the stored
    // number, and it must also delete entry 7, which the getter leaves out.
    Attr(pzAn)->SetIntegerProperty("$bs/elm/$n", INT32_MAX);
    ASSERT_EQ(0, kelann::RemoveOrderedMultiElem("", KEL_AN_BALLOON_STACK, pzAn, "$bs/elm"));
    for (const char* ac : {"$bs/elm/$n", "$bs/elm/$0", "$bs/elm/$5", "$bs/elm/$7"})
        EXPECT_FALSE(HasKey(pzAn, ac)) << ac;
}

TEST_F(AnnotationRelationTest, LabelElementsAreReplacedAndClearedByNull)
{
    _AX_ATTRIBUTE* pzBalloon = NewAnnotation(KEL_AN_BALLOON_ELEMENT);
    // The first write passes a model element and the second a legacy handle. Both go to the same
    // key, so the second replaces the first, and either getter sees face 1.
    ASSERT_EQ(0, kelann::SetBalloonElemLabelElement3("", pzBalloon, "$blm/label-elm", Face(0)));
    ASSERT_EQ(0, kelann::SetBalloonElemLabelElement("", pzBalloon, "$blm/label-elm", m_zCubeA.vFace[1]));
    mox::KxmElement* pz = nullptr;
    int32_t bOK = -1;
    ASSERT_EQ(0, kelann::GetBalloonElemLabelElement3("", pzBalloon, "$blm/label-elm", &pz, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(Face(1), pz) << "the later element replaces the earlier one";
    AX_ELEMENT* pu = nullptr;
    ASSERT_EQ(0, kelann::GetBalloonElemLabelElement("", pzBalloon, "$blm/label-elm", &pu, &bOK));
    EXPECT_EQ(m_zCubeA.vFace[1], pu);
    // A null element is the way to clear the label, after which the getter succeeds with flag 0
    // and a null pointer. A null annotation, as in the last check, is an error.
    ASSERT_EQ(0, kelann::SetBalloonElemLabelElement("", pzBalloon, "$blm/label-elm", nullptr));
    ASSERT_EQ(0, kelann::GetBalloonElemLabelElement("", pzBalloon, "$blm/label-elm", &pu, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(nullptr, pu);
    EXPECT_EQ(99, kelann::SetBalloonElemLabelElement3("", nullptr, "$blm/label-elm", Face(0)));
}

} // namespace
