// The shared machinery of the annotation accessors: keys with indices,
// warning records and the hook that marks them read, the lock, the typed
// helpers of double arrays, transformations and polygon sets, and the
// indexed rows through the shape implementations.
#include "vuq_element/annotation/KelAnnotationCore.h"

#include "vuq_element/annotation/KelAnnotationStemImpl.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using anntest::TakeArray;
using anntest::TakeText;

// A pad width from 2 to 5 sets a fixed digit count for each index, so 12 and 7 at width 5 become
// "00012/00007"; other widths, such as -1 and 6, give plain decimals. A negative first index drops
// the second one too, which is why the "no index" case passes j = 5 and still expects the bare
// base key.
TEST(AnnotationKeys, IndicesArePaddedToTheStemWidth)
{
    const struct {
        const char* acName;
        const char* acBase;
        int32_t i, j, iPad;
        const char* acKey;
    } aCase[] = {
        {"width 2", "$gdt/prefix", 3, -1, 2, "$gdt/prefix/03"},
        {"width 2 top", "$gdt/prefix", 99, -1, 2, "$gdt/prefix/99"},
        {"width 5 two indices", "$table/cell", 12, 7, 5, "$table/cell/00012/00007"},
        {"width 3", "$x", 7, 8, 3, "$x/007/008"},
        {"unpadded", "$ann/raw-2d-polyline", 4, -1, -1, "$ann/raw-2d-polyline/4"},
        {"unpadded large", "$ann/raw-2d-polyline", 123456, -1, -1, "$ann/raw-2d-polyline/123456"},
        {"no index", "$ann/xyz", -1, 5, 2, "$ann/xyz"},
        {"width 6 is unpadded", "$k", 5, -1, 6, "$k/5"},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.acKey, kelann::IndexedKey(c.acBase, c.i, c.j, c.iPad)) << c.acName;
}

// Ten to the power of the width is the first index refused: width 2 takes 0 to 99 and refuses 100,
// width 5 refuses 100000. A larger index would need more digits than the stem's keys have. A
// negative index is refused at a padded and at an unpadded width.
TEST(AnnotationKeys, TheBoundFillsThePaddedField)
{
    const struct {
        int32_t i, iPad;
        bool bOk;
    } aCase[] = {{0, 2, true},      {99, 2, true},      {100, 2, false},       {-1, 2, false},
                 {99999, 5, true},  {100000, 5, false}, {2147483647, -1, true}, {-1, -1, false}};
    for (const auto& c : aCase)
        EXPECT_EQ(c.bOk, kelann::IsIndexInRange(c.i, c.iPad)) << c.i << " width " << c.iPad;
}

// Origins are the single codes 1, 2 and 4. The value 3 is refused like any unknown code, not taken
// as codes 1 and 2 combined.
TEST(AnnotationKeys, WarningKeysNameTheOrigin)
{
    EXPECT_EQ("$gdt/prefix/03/$wrn/writer", kelann::WarningKey("$gdt/prefix", 3, -1, 2, 1));
    EXPECT_EQ("$ann/$wrn/kernel", kelann::WarningKey("$ann", -1, -1, -1, 2));
    EXPECT_EQ("$t/00001/00002/$wrn/reader", kelann::WarningKey("$t", 1, 2, 5, 4));
    for (int32_t eBad : {0, 3, 5, 8, -1}) {
        QrvErrorLogScope zLog;
        EXPECT_THROW(kelann::WarningKey("$t", -1, -1, -1, eBad), KxuException) << eBad;
        EXPECT_TRUE(QrvErrorLogScope::Has("st_GetWarningKeyString", "st_GetWarningKeyString::eFrom Invalid"));
    }
}

// Rows of indexed shapes, as later kind tables will have them.
const kelann::StemRow s_zRowW2 = {"$t/val", kelann::ValueKind::INT, 0u, 1, 2, KEL_AN_ANY, KEL_AN_ANY,
                                  "pzAn && pVal && pbOK && 0<=iIndex && iIndex<nMax",
                                  "pzAn && 0<=iIndex && iIndex<nMax"};
// Two index components of five digits each, so row 12 and column 7 address "$t/cell/00012/00007".
// The last two strings are the check texts of the getter and of the setter.
const kelann::StemRow s_zCellW5 = {"$t/cell", kelann::ValueKind::TEXT, 0u, 2, 5, KEL_AN_ANY, KEL_AN_ANY,
                                   "pzAn && ppcText && pnLength && pbOK && 0<=iRow && iRow<nMax && 0<=iCol && iCol<nMax",
                                   "pzAn && pVal && 0<=iRow && iRow<nMax && 0<=iCol && iCol<nMax"};

// GoogleTest builds a new fixture object for each test, so no test may count on annotations or
// keys that another one made.
class AnnotationCoreTest : public anntest::AnnotationFixture {};

TEST_F(AnnotationCoreTest, IndexedRowsReadTheirOwnIndexAndRefuseIndicesOutOfRange)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_GDT);
    // The value comes before the index in the setter, and a row with one index passes -1 as the
    // second.
    ASSERT_EQ(0, kelann::Set_INT(s_zRowW2, "set", pzAn, 11, 0, -1));
    ASSERT_EQ(0, kelann::Set_INT(s_zRowW2, "set", pzAn, 99, 99, -1));
    EXPECT_EQ(11, IntAt(pzAn, "$t/val/00"));
    EXPECT_EQ(99, IntAt(pzAn, "$t/val/99"));
    int32_t iValue = -1;
    int32_t bOK = -1;
    ASSERT_EQ(0, kelann::Get_INT(s_zRowW2, "get", pzAn, &iValue, 99, -1, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(99, iValue);
    // Index 5 is in range but was not stored. That is an ordinary result, code 0 with found 0,
    // unlike the failures below.
    ASSERT_EQ(0, kelann::Get_INT(s_zRowW2, "get", pzAn, &iValue, 5, -1, &bOK));
    EXPECT_EQ(0, bOK);
    // These are the nearest values on either side of 0..99. The check matters most for -1, because
    // IndexedKey turns a negative index into the base key, so an unchecked call would read or
    // write "$t/val" itself.
    for (int32_t iBad : {100, -1}) {
        QrvErrorLogScope zLog;
        // Neither found value is -1, so the flag shows whether the getter wrote to it before
        // failing.
        bOK = -1;
        EXPECT_EQ(99, kelann::Get_INT(s_zRowW2, "get", pzAn, &iValue, iBad, -1, &bOK)) << iBad;
        EXPECT_EQ(-1, bOK) << "the found flag is cleared only after the check";
        EXPECT_TRUE(QrvErrorLogScope::Raised("pzAn && pVal && pbOK && 0<=iIndex && iIndex<nMax"));
        EXPECT_EQ(99, kelann::Set_INT(s_zRowW2, "set", pzAn, 1, iBad, -1)) << iBad;
    }
    EXPECT_FALSE(HasKey(pzAn, "$t/val/100"));

    ASSERT_EQ(0, kelann::Set_TEXT(s_zCellW5, "set", pzAn, "cell", 12, 7));
    EXPECT_TRUE(HasKey(pzAn, "$t/cell/00012/00007"));
    // 100000 is the first column that does not fit five digits. The row is valid here, so the
    // refusal shows that the second index is checked as well.
    EXPECT_EQ(99, kelann::Set_TEXT(s_zCellW5, "set", pzAn, "cell", 12, 100000));
}

TEST_F(AnnotationCoreTest, IndexedRemoversRemoveEveryEntryOfTheirStemOnly)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_GDT);
    for (int32_t i : {0, 5, 99})
        ASSERT_EQ(0, kelann::Set_INT(s_zRowW2, "set", pzAn, i, i, -1));
    // This record lies below the key of a removed entry, at "$t/val/05/$wrn/reader/stat". It has
    // to outlive that entry, so removal cannot simply clear everything under a matching key.
    ASSERT_EQ(0, kelann::SetWarning(s_zRowW2, pzAn, 5, -1, KEL_ANN_WARNING_READER, 1, "w"));
    Attr(pzAn)->SetIntegerProperty("$t/val", 1);        // the base key itself
    Attr(pzAn)->SetIntegerProperty("$t/val/n", 3);      // another property below the base
    Attr(pzAn)->SetIntegerProperty("$t/val/123", 3);    // not of the stem's width
    Attr(pzAn)->SetIntegerProperty("$t/values/01", 3);  // another stem
    ASSERT_EQ(0, kelann::Remove(s_zRowW2, "q3_RemoveT", pzAn));
    for (const char* ac : {"$t/val/00", "$t/val/05", "$t/val/99", "$t/val"})
        EXPECT_FALSE(HasKey(pzAn, ac)) << ac;
    for (const char* ac : {"$t/val/05/$wrn/reader/stat", "$t/val/n", "$t/val/123", "$t/values/01"})
        EXPECT_TRUE(HasKey(pzAn, ac)) << ac;

    // Starts as true so that the false expected below must have been written by the call.
    bool bRemoved = true;
    // The keys that survived above still begin with "$t/val", yet none is the base key or has
    // exactly one two-digit component, so they do not count as entries.
    ASSERT_EQ(0, kelann::RemoveIndexedEntries("r", Attr(pzAn), "$t/val", 1, 2, &bRemoved));
    EXPECT_FALSE(bRemoved) << "nothing left to remove";
    ASSERT_EQ(0, kelann::Set_TEXT(s_zCellW5, "set", pzAn, "a", 0, 1));
    ASSERT_EQ(0, kelann::RemoveIndexedEntries("r", Attr(pzAn), "$t/cell", 2, 5, &bRemoved));
    EXPECT_TRUE(bRemoved);
    EXPECT_FALSE(HasKey(pzAn, "$t/cell/00000/00001"));
}

// Reading one index touches the warnings of that full key alone, whatever their origin, and
// changes status 1 to 2 while leaving other statuses as they are.
TEST_F(AnnotationCoreTest, TheHookMarksOnlyUnreadWarningsOfTheKeyRead)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_GDT);
    ASSERT_EQ(0, kelann::Set_INT(s_zRowW2, "set", pzAn, 1, 3, -1));
    ASSERT_EQ(0, kelann::Set_INT(s_zRowW2, "set", pzAn, 1, 4, -1));
    // Index 3 holds two unread records and one with status 5, index 4 holds an unread one, and
    // index -1 puts a record on the base key.
    const struct {
        int32_t i;
        int32_t eFrom;
        int32_t iStat;
    } aRecord[] = {{3, 4, 1}, {3, 2, 5}, {3, 1, 1}, {4, 4, 1}, {-1, 4, 1}};
    for (const auto& r : aRecord)
        ASSERT_EQ(0, kelann::SetWarning(s_zRowW2, pzAn, r.i, -1, r.eFrom, r.iStat, "m"));
    int32_t iValue = 0;
    int32_t bOK = 0;
    ASSERT_EQ(0, kelann::Get_INT(s_zRowW2, "get", pzAn, &iValue, 3, -1, &bOK));
    EXPECT_EQ(2, IntAt(pzAn, "$t/val/03/$wrn/reader/stat"));
    EXPECT_EQ(5, IntAt(pzAn, "$t/val/03/$wrn/kernel/stat"));
    EXPECT_EQ(2, IntAt(pzAn, "$t/val/03/$wrn/writer/stat"));
    EXPECT_EQ(1, IntAt(pzAn, "$t/val/04/$wrn/reader/stat")) << "another index";
    EXPECT_EQ(1, IntAt(pzAn, "$t/val/$wrn/reader/stat")) << "the base key";
    // The status is stored as given, so the earlier change to 2 does not stick.
    ASSERT_EQ(0, kelann::SetWarning(s_zRowW2, pzAn, 3, -1, 4, 1, "again"));
    EXPECT_EQ(1, IntAt(pzAn, "$t/val/03/$wrn/reader/stat")) << "a new write makes it unread again";
}

TEST_F(AnnotationCoreTest, TheLockStopsWritingAndMarkingWarnings)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    // The value and its unread warning are stored before locking, so the getter has something to
    // find and a status it could mark.
    ASSERT_EQ(0, q3_SetAnnLayerNum(pzAn, 3));
    ASSERT_EQ(0, q3_SetAnnLayerNumWarning(pzAn, KEL_ANN_WARNING_READER, 1, "m"));
    ASSERT_EQ(0, q3_LockAnnotationWarning(pzAn));
    // Locks nest: two calls need two unlocks, and only the second unlock removes the
    // "$ann/warning-lock" key.
    ASSERT_EQ(0, q3_LockAnnotationWarning(pzAn));
    // A write under the lock reports 0 although nothing is stored, so a caller cannot learn from
    // the result that the warning was dropped.
    EXPECT_EQ(0, q3_SetAnnFeatureNameWarning(pzAn, KEL_ANN_WARNING_READER, 1, "m"));
    EXPECT_FALSE(HasKey(pzAn, "$ann/feature-name/$wrn/reader/stat")) << "no write under the lock";
    int32_t iValue = 0;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetAnnLayerNum(pzAn, &iValue, &bOK));
    EXPECT_EQ(1, IntAt(pzAn, "$ann/layer-number/$wrn/reader/stat")) << "not marked under the lock";
    int32_t iStat = 0;
    ASSERT_EQ(0, q3_GetAnnLayerNumWarning(pzAn, KEL_ANN_WARNING_READER, &iStat, nullptr, &bOK))
        << "reading a record ignores the lock";
    ASSERT_EQ(0, q3_UnlockAnnotationWarning(pzAn));
    EXPECT_EQ(0, q3_SetAnnFeatureNameWarning(pzAn, KEL_ANN_WARNING_READER, 1, "m"));
    EXPECT_FALSE(HasKey(pzAn, "$ann/feature-name/$wrn/reader/stat")) << "one lock is still held";
    ASSERT_EQ(0, q3_UnlockAnnotationWarning(pzAn));
    EXPECT_FALSE(HasKey(pzAn, "$ann/warning-lock"));
    EXPECT_EQ(0, q3_SetAnnFeatureNameWarning(pzAn, KEL_ANN_WARNING_READER, 1, "m"));
    EXPECT_TRUE(HasKey(pzAn, "$ann/feature-name/$wrn/reader/stat"));
    // The warning written before the lock is still unread, and the same getter that left it at 1
    // now changes it to 2.
    ASSERT_EQ(0, q3_GetAnnLayerNum(pzAn, &iValue, &bOK));
    EXPECT_EQ(2, IntAt(pzAn, "$ann/layer-number/$wrn/reader/stat"));
}

TEST_F(AnnotationCoreTest, WarningReadsNeedThePartsAskedFor)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    // Stored directly as a property to get a status without a message, since the warning setter
    // writes both.
    Attr(pzAn)->SetIntegerProperty("$ann/layer-number/$wrn/kernel/stat", 4);
    int32_t iStat = 0;
    char* pc = nullptr;
    int32_t bOK = -1;
    // A null message pointer means the text is not asked for, so its absence does no harm; the
    // same record fails once the text is wanted.
    EXPECT_EQ(0, q3_GetAnnLayerNumWarning(pzAn, KEL_ANN_WARNING_KERNEL, &iStat, nullptr, &bOK));
    EXPECT_EQ(4, iStat);
    EXPECT_EQ(1, bOK);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_GetAnnLayerNumWarning(pzAn, KEL_ANN_WARNING_KERNEL, &iStat, &pc, &bOK));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "GetTextProperty"));
    EXPECT_EQ(nullptr, pc);
    // No record exists for this origin. That is a failure with 99, not code 0 with found 0 as for
    // a missing value.
    EXPECT_EQ(99, q3_GetAnnLayerNumWarning(pzAn, KEL_ANN_WARNING_WRITER, &iStat, nullptr, &bOK));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "GetIntegerProperty"));
}

TEST_F(AnnotationCoreTest, AFailingHookFailsTheGetterAndHandsNothingOut)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    ASSERT_EQ(0, q3_SetAnnFeatureName(pzAn, "flange"));
    // The hook expects an integer status. Text under that key makes it throw after the name was
    // found, and the getter turns the exception into 99.
    Attr(pzAn)->SetTextProperty("$ann/feature-name/$wrn/reader/stat", "not a status");
    char* pc = nullptr;
    int32_t n = -1;
    int32_t bOK = -1;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_GetAnnFeatureName(pzAn, &pc, &n, &bOK));
    EXPECT_EQ(nullptr, pc) << "the copy is freed, not handed out";
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_OnGetterInvoked"));
}

// An empty text counts as present: found is 1, the length is 0, and the caller still receives a
// block that it must release.
TEST_F(AnnotationCoreTest, EmptyTextsComeBackAsATerminator)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    ASSERT_EQ(0, q3_SetAnnFeatureName(pzAn, ""));
    char* pc = nullptr;
    int32_t n = -1;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetAnnFeatureName(pzAn, &pc, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(0, n);
    ASSERT_NE(nullptr, pc);
    EXPECT_EQ('\0', pc[0]);
    TakeText(pc);
}

// The type word is part of the match: six doubles stored with 0x20008 are found under that word,
// while asking with 0x10008 gives found 0, length 0 and no array, still with code 0.
TEST_F(AnnotationCoreTest, DoubleArraysOfAnotherLayoutOrEmptyReadAsAbsent)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    const double ad[] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(0, kelann::SetterFRY(pzAn, "$t/arr", ad, 6, 0x20008u));
    // A count of zero is accepted by the setter, although the key then reads as absent.
    ASSERT_EQ(0, kelann::SetterFRY(pzAn, "$t/empty", ad, 0, 0x10008u));
    const struct {
        const char* acName;
        const char* acKey;
        uint32_t uWord;
        int32_t bFound;
    } aCase[] = {
        {"same layout", "$t/arr", 0x20008u, 1},
        {"other layout", "$t/arr", 0x10008u, 0},
        {"empty", "$t/empty", 0x10008u, 0},
        {"absent", "$t/none", 0x10008u, 0},
    };
    for (const auto& c : aCase) {
        double* pd = nullptr;
        int32_t n = -1;
        int32_t bOK = -1;
        ASSERT_EQ(0, kelann::GetterFRY(pzAn, c.acKey, c.uWord, &pd, &n, &bOK)) << c.acName;
        EXPECT_EQ(c.bFound, bOK) << c.acName;
        EXPECT_EQ(c.bFound ? 6 : 0, n) << c.acName;
        EXPECT_EQ(c.bFound != 0, pd != nullptr) << c.acName;
        TakeArray(pd, n);
    }
    // A null array with a positive count and a negative count are both refused with 99.
    EXPECT_EQ(99, kelann::SetterFRY(pzAn, "$t/arr", nullptr, 3, 8u));
    EXPECT_EQ(99, kelann::SetterFRY(pzAn, "$t/arr", ad, -1, 8u));
}

TEST_F(AnnotationCoreTest, TransformationsAndPolygonSetsRoundTrip)
{
    _AX_ATTRIBUTE* pzAn = NewAnnotation(KEL_AN_NOTE);
    double adIn[16];
    // The values run from 0 to 7.5 in halves, which doubles hold exactly, so comparing for
    // equality is sound, and all differ, so a swapped element would show.
    for (int k = 0; k < 16; ++k)
        adIn[k] = k * 0.5;
    ASSERT_EQ(0, kelann::SetterMTX(pzAn, "$t/mtx", adIn));
    double adOut[16] = {};
    int32_t bOK = -1;
    ASSERT_EQ(0, kelann::GetterMTX(pzAn, "$t/mtx", adOut, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(std::vector<double>(adIn, adIn + 16), std::vector<double>(adOut, adOut + 16));
    ASSERT_EQ(0, kelann::GetterMTX(pzAn, "$t/none", adOut, &bOK));
    EXPECT_EQ(0, bOK);

    mox::KxmDefaultPolygonSet zSet(2, 2);
    zSet.AddVertex({1, 2, 3});
    ASSERT_EQ(0, kelann::SetterPLGN("", pzAn, "$t/plgn", &zSet));
    // Changes the source after it was stored. Had the property kept a reference to it, the set
    // read back would have a vertex 2; vertex numbers start at 1.
    zSet.AddVertex({4, 5, 6});
    mox::KxmDefaultPolygonSet* pzRead = nullptr;
    ASSERT_EQ(0, kelann::GetterPLGN("", pzAn, "$t/plgn", &pzRead, &bOK));
    ASSERT_EQ(1, bOK);
    // The getter hands out a new clone, so the caller owns it and must delete it.
    std::unique_ptr<mox::KxmDefaultPolygonSet> pzOwned(pzRead);
    EXPECT_FALSE(pzOwned->IsValidVertexIndex(2)) << "the property keeps its own copy";
    EXPECT_EQ((mox::KxmPolygonSetPoint{1, 2, 3}), pzOwned->GetVertexCoord(1));
    QrvErrorLogScope zLog;
    // A bad argument comes back as code 99 and not as an exception, because these helpers catch
    // and log for themselves.
    EXPECT_EQ(99, kelann::GetterPLGN("", nullptr, "$t/plgn", &pzRead, &bOK)) << "a null handle is checked";
    EXPECT_EQ(99, kelann::SetterPLGN("", nullptr, "$t/plgn", &zSet));
    EXPECT_EQ(99, kelann::SetterPLGN("q3_SetX", pzAn, "$t/plgn", nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasName("q3_SetX"));
}

} // namespace
