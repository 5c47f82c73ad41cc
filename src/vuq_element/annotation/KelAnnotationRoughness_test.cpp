// Roughness symbols and line welds: the fixed keys of the ten fields and
// of the line-weld element sizes, the leader lists and the two sides of a
// line weld.
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Runs tables of accessor function pointers through shared assertions, so a stem with the same
// shape is covered by adding a row. Values go in by one route and are checked by another: a setter
// is followed by a look at the stored key or relation, and a text written as a raw property is
// read by the getter. A setter and getter that agreed on a wrong key would therefore still fail.
// The text and list helpers expect success, so calls meant to be refused invoke the accessor
// directly and then check the return code, the log and the unchanged state.
class AnnotationWeldSymbolTest : public anntest::AnnotationFixture {
protected:
    // The flag starts at 0, so a call that succeeds without writing it counts as not live. The
    // kind is fetched only because the call has an output for it.
    static bool IsLive(_AX_ATTRIBUTE* pz)
    {
        KelAnType eType = KelAnType(0);
        int32_t bYES = 0;
        return q3_IsAnnotation(pz, &eType, &bYES) == 0 && bYES == 1;
    }
    // Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
    // A failed getter is reported, and the test goes on with whatever the outputs hold.
    template <class Get>
    static std::vector<_AX_ATTRIBUTE*> List(Get pfnGet, _AX_ATTRIBUTE* pzAn, int32_t* pbOK)
    {
        _AX_ATTRIBUTE** apz = nullptr;
        int32_t n = -1;
        EXPECT_EQ(0, pfnGet(pzAn, &apz, &n, pbOK));
        return anntest::TakeArray(apz, n);
    }
    // The length is received but not compared, and the text is taken up to its terminating zero.
    // An absent key and an empty text both compare equal to "", so callers check the flag as well.
    template <class Get>
    static std::string Text(Get pfnGet, _AX_ATTRIBUTE* pzAn, int32_t* pbOK)
    {
        char* pc = nullptr;
        int32_t n = -1;
        EXPECT_EQ(0, pfnGet(pzAn, &pc, &n, pbOK));
        return anntest::TakeText(pc);
    }
};

using GetText = int (*)(_AX_ATTRIBUTE*, char**, int32_t*, int32_t*);
using SetText = int (*)(_AX_ATTRIBUTE*, const char*);

// Each text stem reads its own key only: none shares a key with another,
// and the spelling of the key is the stored one.
TEST_F(AnnotationWeldSymbolTest, EveryTextStemReadsItsOwnKeyOnly)
{
    // The kind column says which annotation a row is tried on. The underscore in staggered_size is
    // part of the stored key although its neighbours use hyphens; changing it would cut the getter
    // off from values stored under the old spelling.
    const struct {
        const char* acKey;
        SetText pfnSet;
        GetText pfnGet;
        int32_t iKind;
    } aCase[] = {
        {"$rough/field/1", q3_SetRoughnessField1, q3_GetRoughnessField1, KEL_AN_ROUGHNESS},
        {"$rough/field/2", q3_SetRoughnessField2, q3_GetRoughnessField2, KEL_AN_ROUGHNESS},
        {"$rough/field/3", q3_SetRoughnessField3, q3_GetRoughnessField3, KEL_AN_ROUGHNESS},
        {"$rough/field/4", q3_SetRoughnessField4, q3_GetRoughnessField4, KEL_AN_ROUGHNESS},
        {"$rough/field/5", q3_SetRoughnessField5, q3_GetRoughnessField5, KEL_AN_ROUGHNESS},
        {"$rough/field/6", q3_SetRoughnessField6, q3_GetRoughnessField6, KEL_AN_ROUGHNESS},
        {"$rough/field/7", q3_SetRoughnessField7, q3_GetRoughnessField7, KEL_AN_ROUGHNESS},
        {"$rough/field/8", q3_SetRoughnessField8, q3_GetRoughnessField8, KEL_AN_ROUGHNESS},
        {"$rough/field/9", q3_SetRoughnessField9, q3_GetRoughnessField9, KEL_AN_ROUGHNESS},
        {"$rough/field/10", q3_SetRoughnessField10, q3_GetRoughnessField10, KEL_AN_ROUGHNESS},
        {"$lnwld/directive", q3_SetLineWeldSpecialDirective, q3_GetLineWeldSpecialDirective, KEL_AN_LINE_WELD},
        {"$lnwld/coord-entity", q3_SetLineWeldCoordinateEntities, q3_GetLineWeldCoordinateEntities,
         KEL_AN_LINE_WELD},
        {"$lnwldelm/weld-size", q3_SetLWElemWeldSize, q3_GetLWElemWeldSize, KEL_AN_LINE_WELD_ELEMENT},
        {"$lnwldelm/long-size", q3_SetLWElemLongitudinalSize, q3_GetLWElemLongitudinalSize,
         KEL_AN_LINE_WELD_ELEMENT},
        {"$lnwldelm/staggered_size", q3_SetLWElemStaggeredSize, q3_GetLWElemStaggeredSize,
         KEL_AN_LINE_WELD_ELEMENT},
        {"$lnwldelm/total-size", q3_SetLWElemTotalSize, q3_GetLWElemTotalSize, KEL_AN_LINE_WELD_ELEMENT},
    };
    // Written through the element properties, read through the getters.
    std::set<int32_t> setKind;
    // The set reduces the sixteen rows to three kinds, so one annotation per kind carries all of
    // that kind's keys.
    for (const auto& c : aCase)
        setKind.insert(c.iKind);
    for (int32_t iKind : setKind) {
        _AX_ATTRIBUTE* pzAn = NewAnnotation(iKind);
        // All keys of the kind are written before the first read. A getter that took a neighbour's
        // key, such as field 1 reading field 10, would then return the neighbour's text and not
        // just an empty one.
        for (const auto& c : aCase)
            if (c.iKind == iKind)
                Attr(pzAn)->SetTextProperty(c.acKey, (std::string("value of ") + c.acKey).c_str());
        for (const auto& c : aCase) {
            if (c.iKind != iKind)
                continue;
            // Starting at -1, which is neither answer, shows that the getter really wrote the
            // flag.
            int32_t bOK = -1;
            EXPECT_EQ(std::string("value of ") + c.acKey, Text(c.pfnGet, pzAn, &bOK)) << c.acKey;
            EXPECT_EQ(1, bOK) << c.acKey;
        }
    }
    // Written through a setter, no other stem sees it.
    for (const auto& c : aCase) {
        // A fresh annotation per row holds just the one key under test, so a text found by another
        // getter can only come from that key.
        _AX_ATTRIBUTE* pzAn = NewAnnotation(c.iKind);
        ASSERT_EQ(0, c.pfnSet(pzAn, "12.5 mm")) << c.acKey;
        EXPECT_TRUE(HasKey(pzAn, c.acKey)) << c.acKey;
        // The inner loop also crosses kinds: a line-weld getter runs on a roughness annotation and
        // must return 0 with the flag at 0, not a kind error. A row skips itself by comparing
        // getter pointers.
        for (const auto& d : aCase) {
            if (d.pfnGet == c.pfnGet)
                continue;
            int32_t bOK = -1;
            EXPECT_EQ("", Text(d.pfnGet, pzAn, &bOK)) << c.acKey << " seen by " << d.acKey;
            EXPECT_EQ(0, bOK) << c.acKey << " seen by " << d.acKey;
        }
    }
}

// Keys match exactly: a padded index (01 for 1), a split one (1/0 for 10) or a hyphen in place of
// the underscore names a different property. The text is really stored, so the empty answer comes
// from the key and not from a missing value.
TEST_F(AnnotationWeldSymbolTest, LookAlikeKeysAreOtherProperties)
{
    const struct {
        const char* acStored;
        GetText pfnGet;
    } aCase[] = {
        {"$rough/field/01", q3_GetRoughnessField1},
        {"$rough/field/010", q3_GetRoughnessField10},
        {"$rough/field/1/0", q3_GetRoughnessField10},
        {"$lnwldelm/staggered-size", q3_GetLWElemStaggeredSize},
    };
    for (const auto& c : aCase) {
        // A roughness annotation serves the line-weld element row too, since the plain text
        // getters do not look at the kind.
        _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_ROUGHNESS);
        Attr(pzAn)->SetTextProperty(c.acStored, "x");
        int32_t bOK = -1;
        EXPECT_EQ("", Text(c.pfnGet, pzAn, &bOK)) << c.acStored;
        EXPECT_EQ(0, bOK) << c.acStored;
    }
}

TEST_F(AnnotationWeldSymbolTest, PlainFieldsIgnoreTheKindAndKeepTheirValuesAsGiven)
{
    _AX_ATTRIBUTE* pzDim = NewAnnotation(KEL_AN_DIMENSION);
    ASSERT_EQ(0, q3_SetRoughnessField1(pzDim, "Ra 1.6"));
    EXPECT_TRUE(HasKey(pzDim, "$rough/field/1"));
    _AX_ATTRIBUTE* pzWeld = NewAnnotation(KEL_AN_LINE_WELD);
    ASSERT_EQ(0, q3_SetLWElemWeldType(pzWeld, -17));
    EXPECT_EQ(-17, IntAt(pzWeld, "$lnwldelm/weld-type")) << "no range check, no kind check";
    // A size is a free text, not a number.
    ASSERT_EQ(0, q3_SetLWElemWeldSize(pzWeld, "a5 / z7,1"));
    int32_t bOK = 0;
    EXPECT_EQ("a5 / z7,1", Text(q3_GetLWElemWeldSize, pzWeld, &bOK));
    // A plain line-weld getter on a spot weld without the key.
    _AX_ATTRIBUTE* pzSpot = NewAnnotation(KEL_AN_SPOT_WELD);
    // An absent key leaves the output alone, so 41 survives and a caller can preset a default. The
    // return code is still 0; only the flag tells that nothing was found.
    int32_t i = 41;
    bOK = -1;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_GetLineWeldFieldFlag(pzSpot, &i, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(41, i);
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << "no kind error";
}

using GetList = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE***, int32_t*, int32_t*);
using SetList = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE* const*, int32_t);
using RemoveFn = int (*)(_AX_ATTRIBUTE*);

// The two leader families share their signatures and error codes, so both run through the same
// tests. The key column lets a test inspect the stored relations without going through the getter.
const struct LeaderCase {
    const char* acName;
    int32_t iKind;
    const char* acKey;
    SetList pfnSet;
    GetList pfnGet;
    RemoveFn pfnRemove;
} s_aLeader[] = {
    {"roughness", KEL_AN_ROUGHNESS, "$rough/leader-curve", q3_SetRoughnessLeader, q3_GetRoughnessLeader,
     q3_RemoveRoughnessLeader},
    {"line weld", KEL_AN_LINE_WELD, "$lnwld/leader", q3_SetLineWeldLeader, q3_GetLineWeldLeader,
     q3_RemoveLineWeldLeader},
};

// Unlike the side elements below, setting a leader list adds to what is there. The remover drops
// the whole list of relations but not the annotations they point to.
TEST_F(AnnotationWeldSymbolTest, LeaderListsGrowInOrderAndOutliveTheirRemoval)
{
    for (const LeaderCase& c : s_aLeader) {
        SCOPED_TRACE(c.acName);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(c.iKind);
        int32_t bOK = -1;
        EXPECT_TRUE(List(c.pfnGet, pzAn, &bOK).empty());
        EXPECT_EQ(0, bOK);
        _AX_ATTRIBUTE* pzL1 = NewAnnotation(KEL_AN_LEADER);
        _AX_ATTRIBUTE* pzL2 = NewAnnotation(KEL_AN_LEADER);
        _AX_ATTRIBUTE* pzText = NewAnnotation(KEL_AN_TEXT); // any kind is taken as a leader
        _AX_ATTRIBUTE* const apzFirst[] = {pzL1, pzL2};
        // Overlaps the first list and repeats an entry within itself: {L1, L2} followed by {L2,
        // Text, Text} gives {L1, L2, Text}, three entries and not five, with first-seen order
        // kept.
        _AX_ATTRIBUTE* const apzSecond[] = {pzL2, pzText, pzText};
        ASSERT_EQ(0, c.pfnSet(pzAn, apzFirst, 2));
        ASSERT_EQ(0, c.pfnSet(pzAn, apzSecond, 3));
        EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{pzL1, pzL2, pzText}), List(c.pfnGet, pzAn, &bOK));
        EXPECT_EQ(1, bOK);
        {
            QrvErrorLogScope zLog;
            // An empty list is refused with 99 and does not clear the leaders; clearing takes the
            // remover.
            EXPECT_EQ(99, c.pfnSet(pzAn, apzFirst, 0));
        }
        EXPECT_EQ(3u, RelatedUnder(pzAn, c.acKey).size()) << "a refused call changes nothing";

        ASSERT_EQ(0, c.pfnRemove(pzAn));
        EXPECT_TRUE(List(c.pfnGet, pzAn, &bOK).empty());
        EXPECT_EQ(0, bOK);
        for (_AX_ATTRIBUTE* pz : {pzL1, pzL2, pzText})
            EXPECT_TRUE(IsLive(pz)) << "the leaders stay in the model";
    }
}

TEST_F(AnnotationWeldSymbolTest, LeaderListsBelongToTheirKindOnly)
{
    for (const LeaderCase& c : s_aLeader) {
        SCOPED_TRACE(c.acName);
        // The sum of both kinds minus the row's own gives the other one: the roughness row is
        // tried on a line weld and the line-weld row on a roughness symbol.
        const int32_t aiOther[] = {KEL_AN_DIMENSION, KEL_AN_SPOT_WELD, KEL_AN_ROUGHNESS + KEL_AN_LINE_WELD - c.iKind};
        for (int32_t iOther : aiOther) {
            _AX_ATTRIBUTE* pzOther = NewAnnotation(iOther);
            // The leader itself is acceptable, so the refusal can only come from the kind of the
            // owner.
            _AX_ATTRIBUTE* const apz[] = {NewAnnotation(KEL_AN_LEADER)};
            QrvErrorLogScope zLog;
            EXPECT_EQ(10, c.pfnSet(pzOther, apz, 1)) << iOther;
            EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Invalid arguments."));
            EXPECT_FALSE(HasKey(pzOther, c.acKey)) << iOther;
            _AX_ATTRIBUTE** apzGot = nullptr;
            int32_t n = -1;
            int32_t bOK = -1;
            // The kind check comes before the outputs are written, so the count keeps its -1.
            // Callers must test the return code before using the count.
            EXPECT_EQ(10, c.pfnGet(pzOther, &apzGot, &n, &bOK)) << iOther;
            EXPECT_EQ(nullptr, apzGot);
            EXPECT_EQ(-1, n) << "the count is not written";
        }
    }
}

using GetElem = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE**, int32_t*);
using SetElem = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE*);

// One element per side means the getter hands out a single pointer with no count, so there is no
// array to take over.
const struct SideCase {
    const char* acKey;
    SetElem pfnSet;
    GetElem pfnGet;
    RemoveFn pfnRemove;
} s_aSide[] = {
    {"$lnwld/upper", q3_SetLineWeldUpperElement, q3_GetLineWeldUpperElement, q3_RemoveLineWeldUpperElement},
    {"$lnwld/lower", q3_SetLineWeldLowerElement, q3_GetLineWeldLowerElement, q3_RemoveLineWeldLowerElement},
};

// Setting a side replaces its element where a leader list would grow. Neither replacing nor
// removing deletes the element.
TEST_F(AnnotationWeldSymbolTest, EachSideHoldsOneElementTheLastSet)
{
    for (const SideCase& c : s_aSide) {
        SCOPED_TRACE(c.acKey);
        _AX_ATTRIBUTE* pzWeld = NewAnnotation(KEL_AN_LINE_WELD);
        _AX_ATTRIBUTE* pzE1 = NewAnnotation(KEL_AN_LINE_WELD_ELEMENT);
        _AX_ATTRIBUTE* pzE2 = NewAnnotation(KEL_AN_LINE_WELD_ELEMENT);
        ASSERT_EQ(0, c.pfnSet(pzWeld, pzE1));
        ASSERT_EQ(0, c.pfnSet(pzWeld, pzE1));
        EXPECT_EQ(1u, RelatedUnder(pzWeld, c.acKey).size()) << "the same element twice is one relation";
        ASSERT_EQ(0, c.pfnSet(pzWeld, pzE2));
        EXPECT_EQ(std::vector<_AX_ATTRIBUTE*>{pzE2}, RelatedUnder(pzWeld, c.acKey));
        _AX_ATTRIBUTE* pzGot = nullptr;
        int32_t bOK = -1;
        ASSERT_EQ(0, c.pfnGet(pzWeld, &pzGot, &bOK));
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(pzE2, pzGot);
        EXPECT_TRUE(IsLive(pzE1)) << "the replaced element stays in the model";
        ASSERT_EQ(0, c.pfnRemove(pzWeld));
        // The pointer still holds E2 from the earlier read, so the flag alone decides whether the
        // side is empty.
        ASSERT_EQ(0, c.pfnGet(pzWeld, &pzGot, &bOK));
        EXPECT_EQ(0, bOK);
        EXPECT_TRUE(IsLive(pzE2));
    }
}

// Each side is a relation under its own key, so one element can be the target of both, and
// removing the upper relation leaves the lower one to the same element intact.
TEST_F(AnnotationWeldSymbolTest, TheSidesAreIndependentAndMayShareAnElement)
{
    _AX_ATTRIBUTE* pzWeld = NewAnnotation(KEL_AN_LINE_WELD);
    _AX_ATTRIBUTE* pzE = NewAnnotation(KEL_AN_LINE_WELD_ELEMENT);
    ASSERT_EQ(0, q3_SetLineWeldUpperElement(pzWeld, pzE));
    _AX_ATTRIBUTE* pzGot = nullptr;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetLineWeldLowerElement(pzWeld, &pzGot, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(nullptr, pzGot);
    ASSERT_EQ(0, q3_SetLineWeldLowerElement(pzWeld, pzE));
    for (const SideCase& c : s_aSide) {
        // Reset for each side, so that a getter which wrote nothing cannot pass on the pointer the
        // previous side left.
        pzGot = nullptr;
        ASSERT_EQ(0, c.pfnGet(pzWeld, &pzGot, &bOK)) << c.acKey;
        EXPECT_EQ(pzE, pzGot) << c.acKey;
    }
    ASSERT_EQ(0, q3_RemoveLineWeldUpperElement(pzWeld));
    ASSERT_EQ(0, q3_GetLineWeldLowerElement(pzWeld, &pzGot, &bOK));
    EXPECT_EQ(1, bOK) << "removing one side keeps the other";
    EXPECT_EQ(pzE, pzGot);
}

// The codes tell which argument was wrong: 10 for the annotation that should be a line weld, 20
// for the element. Each row gets exactly one of the two kinds wrong, so the expected code is
// unambiguous.
TEST_F(AnnotationWeldSymbolTest, TheSidesTakeLineWeldElementsOfLineWeldsOnly)
{
    const struct {
        const char* acName;
        int32_t iWeld;
        int32_t iElem;
        int iRc;
    } aCase[] = {
        {"a note as element", KEL_AN_LINE_WELD, KEL_AN_NOTE, 20},
        {"a leader as element", KEL_AN_LINE_WELD, KEL_AN_LEADER, 20},
        {"on a spot weld", KEL_AN_SPOT_WELD, KEL_AN_LINE_WELD_ELEMENT, 10},
        {"on a line-weld element", KEL_AN_LINE_WELD_ELEMENT, KEL_AN_LINE_WELD_ELEMENT, 10},
    };
    for (const auto& c : aCase) {
        for (const SideCase& s : s_aSide) {
            SCOPED_TRACE(std::string(c.acName) + " " + s.acKey);
            _AX_ATTRIBUTE* pzWeld = NewAnnotation(c.iWeld);
            QrvErrorLogScope zLog;
            EXPECT_EQ(c.iRc, s.pfnSet(pzWeld, NewAnnotation(c.iElem)));
            EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Invalid arguments."));
            // The refusal must come before anything is stored, so no key may be left behind.
            EXPECT_FALSE(HasKey(pzWeld, s.acKey));
        }
    }
}

} // namespace
