// Kind tests of annotations and the nesting of the warning lock.
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Checks which attributes count as annotations, how a kind code divides into element and
// composite, and how the warning lock counts. A table built from the kind list pairs each kind
// test with its code, so one loop takes them all through a match, a mismatch, a missing kind and
// null arguments. Return code and answer are separate throughout: 0 means the call worked, and the
// yes or no comes back through the output pointer. The lock tests also write the stored counter
// directly, so they can start from a chosen number or from a value of another type.
struct KindTest {
    const char* acName;
    int32_t iCode;
    int (*pfn)(_AX_ATTRIBUTE*, int32_t*);
};

// The include expands to one row for each KEL_ANN_KIND entry. The macro makes the trace name and
// the function name from the same token, so an entry without a matching q3_IsAnn function does not
// compile.
const KindTest s_azKind[] = {
#define KEL_ANN_KIND(Name, ENUM_NAME, iCode) {#Name, iCode, &q3_IsAnn##Name},
#include "vuq_element/annotation/KelAnnotationKinds.def"
};

class AnnotationKindTest : public anntest::AnnotationFixture {};

TEST_F(AnnotationKindTest, EachKindTestAcceptsOnlyItsCode)
{
    // Adding a kind to the list or dropping one changes the row count, so this number has to
    // change with it.
    EXPECT_EQ(29u, sizeof(s_azKind) / sizeof(s_azKind[0]));
    _AX_ATTRIBUTE* pzPlain = NewAnnotation(0);
    for (const KindTest& t : s_azKind) {
        SCOPED_TRACE(t.acName);
        // Starts at neither 0 nor 1, so a call that returns 0 without writing its answer fails the
        // next check.
        int32_t bYes = -1;
        ASSERT_EQ(0, t.pfn(NewAnnotation(t.iCode), &bYes));
        EXPECT_EQ(1, bYes);
        // The wrong kind is the leader, except in the leader's own row, where it is the polyline.
        const int32_t iOther = t.iCode == KEL_AN_LEADER ? KEL_AN_POLYLINE : KEL_AN_LEADER;
        ASSERT_EQ(0, t.pfn(NewAnnotation(iOther), &bYes));
        EXPECT_EQ(0, bYes);
        ASSERT_EQ(0, t.pfn(pzPlain, &bYes));
        EXPECT_EQ(0, bYes) << "an attribute without a kind is no annotation";
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, t.pfn(nullptr, &bYes));
        EXPECT_EQ(99, t.pfn(pzPlain, nullptr));
    }
}

TEST_F(AnnotationKindTest, IsAnnotationReportsTheKind)
{
    KelAnType eType = KEL_AN_ANY;
    int32_t bYes = -1;
    ASSERT_EQ(0, q3_IsAnnotation(NewAnnotation(KEL_AN_TABLE), &eType, &bYes));
    EXPECT_EQ(1, bYes);
    EXPECT_EQ(KEL_AN_TABLE, eType);
    // The kind output is optional, while a null yes/no output is refused with 99 further down.
    ASSERT_EQ(0, q3_IsAnnotation(NewAnnotation(KEL_AN_NOTE), nullptr, &bYes));
    EXPECT_EQ(1, bYes);
    // Preset to a kind the attribute does not have, so a write to eType would show.
    eType = KEL_AN_GDT;
    ASSERT_EQ(0, q3_IsAnnotation(NewAnnotation(0), &eType, &bYes));
    EXPECT_EQ(0, bYes);
    EXPECT_EQ(KEL_AN_GDT, eType) << "no kind, no output";
    // Here a null handle is a valid question with the answer no; the single kind tests return 99
    // for it.
    ASSERT_EQ(0, q3_IsAnnotation(nullptr, &eType, &bYes)) << "a null handle is no annotation";
    EXPECT_EQ(0, bYes);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_IsAnnotation(NewAnnotation(KEL_AN_NOTE), &eType, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pbYES"));
    // The cast passes a face off as an attribute, so the callee has to notice the wrong type at
    // run time.
    _AX_ATTRIBUTE* pzFace = reinterpret_cast<_AX_ATTRIBUTE*>(m_zCubeA.vFace[0]);
    EXPECT_EQ(99, q3_IsAnnotation(pzFace, &eType, &bYes)) << "a handle of no attribute";
    EXPECT_EQ(1, q3_IsAnnLeader(pzFace, &bYes)) << "the kind tests report the failed annotation test as 1";
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_IsAnnLeader", "q3_IsAnnotation"));
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    ASSERT_EQ(0, q3_RemoveAnnType(pzAn));
    ASSERT_EQ(0, q3_IsAnnotation(pzAn, &eType, &bYes));
    EXPECT_EQ(0, bYes) << "without its kind an attribute is no annotation";
}

TEST(AnnotationKindCodes, ElementsAndCompositesByCode)
{
    // The cases sit on both sides of each border: 1 and 99 are elements, 100 and above are
    // composites, 0 and negative codes are neither.
    const struct {
        int32_t iCode;
        int32_t bElement;
        int32_t bComposite;
    } aCase[] = {{0, 0, 0},   {1, 1, 0},   {99, 1, 0},  {100, 0, 1},
                 {199, 0, 1}, {500, 0, 1}, {-5, 0, 0}, {-1, 0, 0}};
    for (const auto& c : aCase) {
        int32_t bYes = -1;
        ASSERT_EQ(0, q3_IsAnTypeElement(c.iCode, &bYes));
        EXPECT_EQ(c.bElement, bYes) << c.iCode;
        ASSERT_EQ(0, q3_IsAnTypeComposite(c.iCode, &bYes));
        EXPECT_EQ(c.bComposite, bYes) << c.iCode;
    }
    QrvErrorLogScope zLog;
    // A null output gives 1 here, not the 99 of the kind tests above.
    EXPECT_EQ(1, q3_IsAnTypeElement(1, nullptr));
    EXPECT_EQ(1, q3_IsAnTypeComposite(100, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_IsAnTypeComposite", "NULL input"));
}

TEST_F(AnnotationKindTest, AnUnlockAtACounterOfOneOrLessEndsTheLock)
{
    const struct {
        const char* acName;
        int32_t iStored;
    } aCase[] = {{"one", 1}, {"zero", 0}, {"negative", -3}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
        // The counter is written straight into the property, so the unlock meets zero and negative
        // values as well as one.
        Attr(pzAn)->SetIntegerProperty("$ann/warning-lock", c.iStored);
        ASSERT_EQ(0, q3_UnlockAnnotationWarning(pzAn));
        // The key is deleted, not left behind with a count of zero.
        EXPECT_FALSE(HasKey(pzAn, "$ann/warning-lock"));
        EXPECT_EQ(0, q3_SetAnnLayerNumWarning(pzAn, KEL_ANN_WARNING_WRITER, 1, "m"));
        EXPECT_TRUE(HasKey(pzAn, "$ann/layer-number/$wrn/writer/stat")) << "warnings are written again";
    }
}

TEST_F(AnnotationKindTest, LocksNestAndRefuseALockOfAnotherKind)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    ASSERT_EQ(0, q3_UnlockAnnotationWarning(pzAn));
    EXPECT_FALSE(HasKey(pzAn, "$ann/warning-lock")) << "an unlock without a lock creates nothing";
    // Three locks count to 3 and one unlock leaves 2, so the lock holds until each lock has been
    // matched.
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(0, q3_LockAnnotationWarning(pzAn));
    EXPECT_EQ(3, IntAt(pzAn, "$ann/warning-lock"));
    ASSERT_EQ(0, q3_UnlockAnnotationWarning(pzAn));
    EXPECT_EQ(2, IntAt(pzAn, "$ann/warning-lock"));

    _AX_ATTRIBUTE* pzText = NewAnnotation(KEL_AN_NOTE);
    // A text under the counter's key is no counter. Both calls fail with 99 and must leave the
    // text as it was, which the last check reads back.
    Attr(pzText)->SetTextProperty("$ann/warning-lock", "on");
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_LockAnnotationWarning(pzText));
    EXPECT_EQ(99, q3_UnlockAnnotationWarning(pzText));
    std::string str;
    EXPECT_TRUE(Attr(pzText)->GetTextProperty("$ann/warning-lock", &str));
    EXPECT_EQ("on", str);
}

} // namespace
