// Balloons and balloon stacks: the label elements, which each label holds
// once and a write replaces, and the stack's ordered list of balloons.
#include "vuq_element/annotation/KelAnnotationBalloon.h"

#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "vuq_env/environment/KacElementCast.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using anntest::TakeArray;

// The helpers look at a stack or label in two ways: through the public getters, and through the
// relations actually stored under a key. The second view reveals leftovers that a getter would not
// report.
class AnnotationBalloonTest : public anntest::AnnotationFixture {
protected:
    // Gives the format-3 counterpart of a legacy face of the fixture's cube, so both accessor
    // forms can be compared on the same face. The raw pointer holds no reference of its own.
    mox::KxmElement* Face(int i) const
    {
        return vuq::KacElementCast::GetElementForAttrUse(m_zCubeA.vFace[i], true).Get();
    }
    static size_t RelationsUnder(_AX_ATTRIBUTE* pzAn, const char* acKey) { return RelatedUnder(pzAn, acKey).size(); }
    // Expects the getter to succeed, so tests of refused reads call the getter directly. An empty
    // result alone does not tell a missing list from a stored count of 0; *pbOK does.
    std::vector<_AX_ATTRIBUTE*> Balloons(_AX_ATTRIBUTE* pzStack, int32_t* pnElem, int32_t* pbOK)
    {
        _AX_ATTRIBUTE** ap = nullptr;
        EXPECT_EQ(0, q3_GetBalloonStackBalloonElement(pzStack, &ap, pnElem, pbOK));
        return TakeArray(ap, *pnElem);
    }
    std::vector<_AX_ATTRIBUTE*> NewBalloons(int n)
    {
        std::vector<_AX_ATTRIBUTE*> v;
        for (int k = 0; k < n; ++k)
            v.push_back(NewAnnotation(KEL_AN_BALLOON_ELEMENT));
        return v;
    }
    int SetBalloons(_AX_ATTRIBUTE* pzStack, const std::vector<_AX_ATTRIBUTE*>& v)
    {
        return q3_SetBalloonStackBalloonElement(pzStack, v.data(), static_cast<int32_t>(v.size()));
    }
};

// The two labels and their accessors in both element forms.
const struct {
    const char* acName;
    const char* acKey;
    // Read after a write to acKey, to show that the write did not reach the other label.
    const char* acOtherKey;
    int (*pfnGet)(_AX_ATTRIBUTE*, AX_ELEMENT**, int32_t*);
    int (*pfnGet3)(_AX_ATTRIBUTE*, mox::KxmElement**, int32_t*);
    int (*pfnSet)(_AX_ATTRIBUTE*, AX_ELEMENT*);
    int (*pfnSet3)(_AX_ATTRIBUTE*, mox::KxmElement*);
    int (*pfnRemove)(_AX_ATTRIBUTE*);
} s_aLabel[] = {
    {"first label", "$balloon/label1/elem", "$balloon/label2/elem", q3_GetBalloonElem1stLabelElement,
     q3_GetBalloonElem1stLabelElement3, q3_SetBalloonElem1stLabelElement, q3_SetBalloonElem1stLabelElement3,
     q3_RemoveBalloonElem1stLabelElement},
    {"second label", "$balloon/label2/elem", "$balloon/label1/elem", q3_GetBalloonElem2ndLabelElement,
     q3_GetBalloonElem2ndLabelElement3, q3_SetBalloonElem2ndLabelElement, q3_SetBalloonElem2ndLabelElement3,
     q3_RemoveBalloonElem2ndLabelElement},
};

// Runs the same steps on each label: read while empty, replace, write in one form and read in the
// other, clear by null, and remove.
TEST_F(AnnotationBalloonTest, ALabelHoldsTheElementWrittenLast)
{
    for (const auto& c : s_aLabel) {
        SCOPED_TRACE(c.acName);
        _AX_ATTRIBUTE* pzBalloon = NewAnnotation(KEL_AN_BALLOON_ELEMENT);
        // Starts as a real face, so that the null expected below can only come from the getter.
        AX_ELEMENT* pzLegacy = m_zCubeA.vFace[5];
        int32_t bOK = -1;
        ASSERT_EQ(0, c.pfnGet(pzBalloon, &pzLegacy, &bOK));
        EXPECT_EQ(0, bOK);
        EXPECT_EQ(nullptr, pzLegacy) << "the legacy form clears its output";

        ASSERT_EQ(0, c.pfnSet3(pzBalloon, Face(0)));
        // The second write is what tests replacement: if the setter appended, two relations would
        // be counted under the key instead of one.
        ASSERT_EQ(0, c.pfnSet3(pzBalloon, Face(1)));
        EXPECT_EQ(1u, RelationsUnder(pzBalloon, c.acKey)) << "the earlier element is no longer related";
        mox::KxmElement* pz = nullptr;
        ASSERT_EQ(0, c.pfnGet3(pzBalloon, &pz, &bOK));
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(Face(1), pz);
        ASSERT_EQ(0, c.pfnGet(pzBalloon, &pzLegacy, &bOK));
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(m_zCubeA.vFace[1], pzLegacy);
        EXPECT_EQ(0u, RelationsUnder(pzBalloon, c.acOtherKey)) << "the other label is its own key";

        ASSERT_EQ(0, c.pfnSet(pzBalloon, m_zCubeA.vFace[2]));
        ASSERT_EQ(0, c.pfnGet3(pzBalloon, &pz, &bOK));
        EXPECT_EQ(Face(2), pz) << "both forms write the same relation";
        ASSERT_EQ(0, c.pfnSet(pzBalloon, nullptr));
        EXPECT_EQ(0u, RelationsUnder(pzBalloon, c.acKey)) << "a null element clears the label";
        // Preset to a face that was never written to the label, so an output that was touched
        // would be noticed.
        pz = Face(3);
        ASSERT_EQ(0, c.pfnGet3(pzBalloon, &pz, &bOK));
        EXPECT_EQ(0, bOK);
        EXPECT_EQ(Face(3), pz) << "the format-3 form leaves its output alone";

        // The label was emptied by the null write above, so it is filled again to give the remover
        // something to remove.
        ASSERT_EQ(0, c.pfnSet3(pzBalloon, Face(4)));
        ASSERT_EQ(0, c.pfnRemove(pzBalloon));
        EXPECT_EQ(0u, RelationsUnder(pzBalloon, c.acKey));
        EXPECT_EQ(0, c.pfnRemove(pzBalloon)) << "nothing to remove";
    }
}

// A note stands in for the balloon: the label accessors must work on it, since they do not check
// the kind.
TEST_F(AnnotationBalloonTest, LabelElementsNeedNoKindAndMarkNoWarnings)
{
    for (const auto& c : s_aLabel) {
        SCOPED_TRACE(c.acName);
        _AX_ATTRIBUTE* pzNote = NewAnnotation(KEL_AN_NOTE);
        ASSERT_EQ(0, c.pfnSet3(pzNote, Face(0)));
        // Plants an unread warning record (status 1) at the label's key. A getter that called the
        // reading hook would turn it into 2, so finding 1 after the read shows that the hook was
        // not called.
        Attr(pzNote)->SetIntegerProperty((std::string(c.acKey) + "/$wrn/reader/stat").c_str(), 1);
        mox::KxmElement* pz = nullptr;
        int32_t bOK = -1;
        ASSERT_EQ(0, c.pfnGet3(pzNote, &pz, &bOK));
        EXPECT_EQ(Face(0), pz);
        EXPECT_EQ(1, IntAt(pzNote, std::string(c.acKey) + "/$wrn/reader/stat")) << "no hook";

        QrvErrorLogScope zLog;
        AX_ELEMENT* pzLegacy = nullptr;
        EXPECT_EQ(99, c.pfnGet(nullptr, &pzLegacy, &bOK));
        EXPECT_EQ(99, c.pfnGet(pzNote, nullptr, &bOK));
        EXPECT_EQ(99, c.pfnGet3(pzNote, &pz, nullptr));
        EXPECT_EQ(99, c.pfnSet(nullptr, m_zCubeA.vFace[0]));
        EXPECT_EQ(99, c.pfnSet3(nullptr, Face(0)));
        EXPECT_EQ(99, c.pfnRemove(nullptr));
        // The element set at the start is still the only one, so none of the refused calls changed
        // the label.
        EXPECT_EQ(1u, RelationsUnder(pzNote, c.acKey));
    }
}

// Follows one stack through its states: no list, three balloons, several rewrites of other
// lengths, a list of length 0, and removal.
TEST_F(AnnotationBalloonTest, TheStackKeepsItsBalloonsInTheOrderWritten)
{
    _AX_ATTRIBUTE* pzStack = NewAnnotation(KEL_AN_BALLOON_STACK);
    int32_t n = -1;
    int32_t bOK = -1;
    EXPECT_TRUE(Balloons(pzStack, &n, &bOK).empty());
    EXPECT_EQ(0, bOK) << "no stored count";
    EXPECT_EQ(0, n);

    const std::vector<_AX_ATTRIBUTE*> vPQR = NewBalloons(3);
    ASSERT_EQ(0, SetBalloons(pzStack, vPQR));
    EXPECT_EQ(vPQR, Balloons(pzStack, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(3, IntAt(pzStack, "$blln-stack/balloon/$n"));
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{vPQR[0]}, RelatedUnder(pzStack, "$blln-stack/balloon/$0"));
    // Reset so that the 3 expected next must come from the call with the null array and not from
    // the read before it.
    n = -1;
    ASSERT_EQ(0, q3_GetBalloonStackBalloonElement(pzStack, nullptr, &n, &bOK));
    EXPECT_EQ(3, n) << "only the number";
    EXPECT_EQ(1, bOK);

    // The lengths run 2, 2, 1, 3 after an initial 3, so the list shrinks, keeps its length and
    // grows. The first row also reverses the order of two balloons, which a list sorted by age or
    // handle could not reproduce.
    const struct {
        const char* acName;
        std::vector<_AX_ATTRIBUTE*> v;
    } aWrite[] = {
        {"R, P", {vPQR[2], vPQR[0]}},
        {"two new", NewBalloons(2)},
        {"one", {vPQR[1]}},
        {"P, Q, R again", vPQR},
    };
    for (const auto& w : aWrite) {
        SCOPED_TRACE(w.acName);
        ASSERT_EQ(0, SetBalloons(pzStack, w.v));
        EXPECT_EQ(w.v, Balloons(pzStack, &n, &bOK));
        EXPECT_EQ(static_cast<int32_t>(w.v.size()), IntAt(pzStack, "$blln-stack/balloon/$n"));
        // Four slots are tested because the longest list has three. After "R, P", slots $0 and $1
        // hold one relation each, while $2, left from the first write, and $3 must be empty.
        for (size_t i = 0; i < 4; ++i) {
            const std::string strEntry = "$blln-stack/balloon/$" + std::to_string(i);
            EXPECT_EQ(i < w.v.size() ? 1u : 0u, RelatedUnder(pzStack, strEntry).size()) << strEntry;
        }
    }

    // The array is not null here; only the count of 0 makes the list empty.
    ASSERT_EQ(0, q3_SetBalloonStackBalloonElement(pzStack, vPQR.data(), 0)) << "a count of 0 empties the list";
    EXPECT_TRUE(Balloons(pzStack, &n, &bOK).empty());
    EXPECT_EQ(1, bOK) << "a stored count of 0";
    EXPECT_EQ(0, n);
    // Filled again so that the removal has a count and three entries to take away; $2 is then
    // tested as the last of them.
    ASSERT_EQ(0, SetBalloons(pzStack, vPQR));
    ASSERT_EQ(0, q3_RemoveBalloonStackBalloonElement(pzStack));
    EXPECT_FALSE(HasKey(pzStack, "$blln-stack/balloon/$n"));
    EXPECT_TRUE(RelatedUnder(pzStack, "$blln-stack/balloon/$2").empty());
    EXPECT_EQ(0, q3_RemoveBalloonStackBalloonElement(pzStack)) << "a stack without balloons";
}

// Every entry is checked before the first write, so a list with one bad entry must leave the old
// count and both old balloons in place.
TEST_F(AnnotationBalloonTest, ARefusedListLeavesTheStackAsItWas)
{
    _AX_ATTRIBUTE* pzStack = NewAnnotation(KEL_AN_BALLOON_STACK);
    const std::vector<_AX_ATTRIBUTE*> vOld = NewBalloons(2);
    ASSERT_EQ(0, SetBalloons(pzStack, vOld));
    // A live face under an attribute handle's type: the entry is neither null nor dangling, so
    // only a test for being an attribute can refuse it.
    _AX_ATTRIBUTE* pzFace = reinterpret_cast<_AX_ATTRIBUTE*>(m_zCubeA.vFace[0]);
    // The bad entry stands last, first and in the middle. Those with a good entry in front matter
    // most, since a setter that checked while writing would already have replaced slot $0.
    const struct {
        const char* acName;
        std::vector<_AX_ATTRIBUTE*> v;
    } aBad[] = {
        {"a null entry last", {NewAnnotation(KEL_AN_BALLOON_ELEMENT), nullptr}},
        {"a null entry first", {nullptr, NewAnnotation(KEL_AN_BALLOON_ELEMENT)}},
        {"an entry of no attribute", {NewAnnotation(KEL_AN_BALLOON_ELEMENT), pzFace, vOld[0]}},
    };
    for (const auto& c : aBad) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, SetBalloons(pzStack, c.v)) << c.acName;
        int32_t n = 0;
        int32_t bOK = 0;
        EXPECT_EQ(vOld, Balloons(pzStack, &n, &bOK)) << c.acName;
        EXPECT_EQ(2, IntAt(pzStack, "$blln-stack/balloon/$n")) << c.acName;
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_SetBalloonStackBalloonElement(pzStack, nullptr, 1));
    EXPECT_EQ(99, q3_SetBalloonStackBalloonElement(nullptr, vOld.data(), 2));
    EXPECT_EQ(99, q3_SetBalloonStackBalloonElement(pzStack, vOld.data(), -1));
}

// The setter and remover must refuse the wrong kind just as the getter does, and do so before they
// touch anything.
TEST_F(AnnotationBalloonTest, OnlyABalloonStackHasStackedBalloons)
{
    const struct {
        const char* acName;
        int32_t iKind;
    } aCase[] = {{"balloon element", KEL_AN_BALLOON_ELEMENT}, {"note", KEL_AN_NOTE}, {"no annotation", 0}};
    const std::vector<_AX_ATTRIBUTE*> v = NewBalloons(1);
    for (const auto& c : aCase) {
        QrvErrorLogScope zLog;
        _AX_ATTRIBUTE* pzAn = NewAnnotation(c.iKind);
        // Gives the annotation a complete list of one balloon. Without the kind check the getter
        // would succeed, so the 99 can be put down to the kind alone.
        Attr(pzAn)->SetIntegerProperty("$blln-stack/balloon/$n", 1);
        Attr(pzAn)->InsertElementProperty("$blln-stack/balloon/$0", mox::KxmSmartPtr<mox::KxmElement>(Attr(v[0])));
        int32_t n = -1;
        int32_t bOK = -1;
        _AX_ATTRIBUTE** ap = nullptr;
        EXPECT_EQ(99, q3_GetBalloonStackBalloonElement(pzAn, &ap, &n, &bOK)) << c.acName;
        EXPECT_EQ(nullptr, ap) << c.acName;
        EXPECT_TRUE(QrvErrorLogScope::Has("q3_GetBalloonStackBalloonElement", "st_VerifyAnnotationType")) << c.acName;
        // Two balloons are offered against a stored count of 1, so a write that slipped through
        // would show as a 2.
        EXPECT_EQ(99, SetBalloons(pzAn, NewBalloons(2))) << c.acName;
        EXPECT_EQ(1, IntAt(pzAn, "$blln-stack/balloon/$n")) << c.acName << ": nothing written";
        EXPECT_EQ(99, q3_RemoveBalloonStackBalloonElement(pzAn)) << c.acName;
        EXPECT_TRUE(HasKey(pzAn, "$blln-stack/balloon/$0")) << c.acName;
    }
}

// The stored count is overwritten behind the setter's back to make it disagree with the two
// entries held: far too large, too small, and negative.
TEST_F(AnnotationBalloonTest, AStoredCountSizesNothingBeyondTheEntriesHeld)
{
    _AX_ATTRIBUTE* pzStack = NewAnnotation(KEL_AN_BALLOON_STACK);
    const std::vector<_AX_ATTRIBUTE*> v = NewBalloons(2);
    ASSERT_EQ(0, SetBalloons(pzStack, v));
    // With 8-byte pointers, an array sized from this count would take 16 GB. The getter must
    // return just the two entries that exist.
    Attr(pzStack)->SetIntegerProperty("$blln-stack/balloon/$n", 2000000000);
    int32_t n = -1;
    int32_t bOK = -1;
    EXPECT_EQ(v, Balloons(pzStack, &n, &bOK));
    EXPECT_EQ(1, bOK);
    Attr(pzStack)->SetIntegerProperty("$blln-stack/balloon/$n", 1);
    EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{v[0]}, Balloons(pzStack, &n, &bOK)) << "entries beyond the count are not read";
    Attr(pzStack)->SetIntegerProperty("$blln-stack/balloon/$n", -3);
    QrvErrorLogScope zLog;
    // The getter is called directly because the helper expects success. n still holds 1 from the
    // read before, so the 0 expected below shows that the failed call cleared it.
    _AX_ATTRIBUTE** ap = nullptr;
    EXPECT_EQ(99, q3_GetBalloonStackBalloonElement(pzStack, &ap, &n, &bOK)) << "a negative count";
    EXPECT_EQ(nullptr, ap);
    EXPECT_EQ(0, n);
}

} // namespace
