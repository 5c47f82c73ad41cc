// The value texts of the check records byte for byte, their reading back,
// and the rows of the record table held to their rules.
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Writes through the codec and returns the text up to its first zero. The codec is given no field
// count, so vField must hold at least as many values as the format has fields.
std::string Format(CkTextFormat eFormat, std::vector<double> vField)
{
    // The longest text fits with room for its zero: three reals take 75 bytes, and five integers
    // at their widest (a blank and up to 11 characters) take 60, against 88.
    char acText[CK_VALUE_TEXT_SIZE];
    // A fresh stack buffer may hold zeros by chance, so it is filled with 'x' to make a byte the
    // codec left untouched show up below.
    std::memset(acText, 'x', sizeof acText);
    EXPECT_EQ(0, st_FormatValueText(eFormat, vField.data(), acText)) << st_ValueTextFormatName(eFormat);
    // The rest of the buffer stays zero.
    const size_t n = std::strlen(acText);
    // Starts at the terminator itself: for "    7" the bytes 5 to 87 are checked.
    for (size_t i = n; i < sizeof acText; ++i)
        EXPECT_EQ('\0', acText[i]) << i;
    return acText;
}

TEST(ErrorRecordValueText, BytesAreThoseOfTheFixedFormats)
{
    // A real takes 25 columns and its longest form, a sign and a three-digit exponent, has 24
    // characters, so a blank is left before it. Integers have no such margin, hence the cases on
    // both sides of -999 and 9999.
    const struct {
        const char* acCase;
        CkTextFormat eFormat;
        std::vector<double> vField;
        const char* acBytes;
    } aCase[] = {
        {"real", CK_TEXT_E, {0.125}, "   1.2500000000000000E-01"},
        {"negative real", CK_TEXT_E, {-1.0 / 3.0}, "  -3.3333333333333331E-01"},
        {"negative zero", CK_TEXT_E, {-0.0}, "  -0.0000000000000000E+00"},
        {"widest real", CK_TEXT_E, {-DBL_MAX}, " -1.7976931348623157E+308"},
        {"denormal", CK_TEXT_E, {5e-324}, "  4.9406564584124654E-324"},
        {"two reals", CK_TEXT_EE, {2.5, 1e300}, "   2.5000000000000000E+00  1.0000000000000001E+300"},
        {"three reals", CK_TEXT_EEE, {0.75, -2.25, 90.0},
         "   7.5000000000000000E-01  -2.2500000000000000E+00   9.0000000000000000E+01"},
        {"integer", CK_TEXT_D, {7}, "    7"},
        {"integer at the upper field limit", CK_TEXT_D, {9999}, " 9999"},
        {"integer at the lower field limit", CK_TEXT_D, {-999}, " -999"},
        {"two integers", CK_TEXT_DD, {2, 0}, "    2    0"},
        {"integer and real", CK_TEXT_DE, {1, 12.5}, "    1   1.2500000000000000E+01"},
        {"real and integer", CK_TEXT_ED, {0.125, 4}, "   1.2500000000000000E-01    4"},
        {"three integers and a real", CK_TEXT_DDDE, {3, 12, 0, 2.5}, "    3   12    0   2.5000000000000000E+00"},
        {"plain integer", CK_TEXT_L, {0}, "0"},
        {"plain negative integer", CK_TEXT_L, {-2147483648.0}, "-2147483648"},
        {"wide integer", CK_TEXT_W, {174}, "       174"},
        // Beyond its field an integer keeps one blank before it.
        {"integer above the field", CK_TEXT_DD, {10000, 10000}, " 10000 10000"},
        {"integer below the field", CK_TEXT_DD, {-1000, 5}, " -1000    5"},
        {"widest integers", CK_TEXT_DDDE, {2147483647.0, -2147483648.0, 1, -1.0},
         " 2147483647 -2147483648    1  -1.0000000000000000E+00"},
        {"integer above the field after a real", CK_TEXT_ED, {0.125, 10000}, "   1.2500000000000000E-01 10000"},
        {"integer and two reals", CK_TEXT_DEE, {2, 0.5, -2.25},
         "    2   5.0000000000000000E-01  -2.2500000000000000E+00"},
        {"two integers and a real", CK_TEXT_DDE, {9999, -999, 0.75}, " 9999 -999   7.5000000000000000E-01"},
        {"five integers", CK_TEXT_DDDDD, {2147483647.0, -2147483648.0, 10000, -1000, 0},
         " 2147483647 -2147483648 10000 -1000    0"},
        {"four integers", CK_TEXT_DDDD, {3, 4, 1, 2}, "    3    4    1    2"},
    };
    // Format returns a std::string, so this compares contents and not pointers.
    for (const auto& c : aCase)
        EXPECT_EQ(c.acBytes, Format(c.eFormat, c.vField)) << c.acCase;
}

TEST(ErrorRecordValueText, EveryFormatReadsBackBitForBit)
{
    // 17 significant digits are enough to restore a double exactly. The values add the edges:
    // largest, smallest normal, smallest denormal and negative zero. Both arrays must keep nine
    // entries, since the loop and the modulo below use that number.
    const double adReal[] = {0.1, -1.0 / 3.0, DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, -0.0, 1e-300, 123456789.125};
    const double adInt[] = {0, 1, -1, 9999, -999, 10000, -1000, 2147483647.0, -2147483648.0};
    // Walks the enum by number, so a format added before CK_TEXT_FORMAT_COUNT is covered without a
    // change here.
    for (int f = 0; f < CK_TEXT_FORMAT_COUNT; ++f) {
        const CkTextFormat e = static_cast<CkTextFormat>(f);
        for (size_t k = 0; k < 9; ++k) {
            double ad[CK_TEXT_FIELDS_MAX];
            // Over the nine rounds every field meets all nine values of its kind. Integers step by
            // two so that neighbours differ in width: with k = 3, "%5ld%5ld" gets 9999 and 10000
            // and writes " 9999 10000".
            for (int i = 0; i < st_ValueTextFieldCount(e); ++i)
                ad[i] = st_ValueTextFieldIsReal(e, i) ? adReal[(k + i) % 9] : adInt[(k + 2 * i) % 9];
            char acText[CK_VALUE_TEXT_SIZE];
            ASSERT_EQ(0, st_FormatValueText(e, ad, acText));
            double adBack[CK_TEXT_FIELDS_MAX] = {};
            ASSERT_EQ(0, st_ParseValueText(e, acText, adBack)) << acText;
            for (int i = 0; i < st_ValueTextFieldCount(e); ++i) {
                // Compares the bytes because -0.0 == 0.0 holds, so a lost sign of zero would pass
                // an ordinary comparison.
                EXPECT_EQ(0, std::memcmp(&ad[i], &adBack[i], sizeof(double)))
                    << st_ValueTextFormatName(e) << " field " << i << ": " << acText;
            }
        }
    }
}

TEST(ErrorRecordValueText, TheFormatsOfTheFixedLayout)
{
    // Back to back with no separator: "%5ld%5ld" is ten bytes for two
    // small integers, and 10000 as the second runs into the first when
    // written as "%5ld" would write it. The codec keeps them apart.
    char acRunTogether[] = "    110000";
    double ad[2] = {};
    // Read as a single integer the text gives 110000, which shows that the border between 1 and
    // 10000 is gone.
    ASSERT_EQ(0, st_ParseValueText(CK_TEXT_D, acRunTogether, ad));
    EXPECT_EQ(110000.0, ad[0]);
    // Asked for two fields, the parser finds the second one missing and refuses the text instead
    // of guessing a split.
    EXPECT_NE(0, st_ParseValueText(CK_TEXT_DD, acRunTogether, ad));
    // The codec writes "    1 10000", where the added blank lets both fields be read back.
    ASSERT_EQ(0, st_ParseValueText(CK_TEXT_DD, Format(CK_TEXT_DD, {1, 10000}).c_str(), ad));
    EXPECT_EQ(1.0, ad[0]);
    EXPECT_EQ(10000.0, ad[1]);
    // The sets must match both ways. Two formats sharing a name would leave setSeen one short, and
    // a new format needs its name added here.
    const std::set<std::string> setName = {"%25.16E", "%25.16E%25.16E", "%25.16E%25.16E%25.16E",
                                           "%5ld",    "%5ld%5ld",       "%5ld%25.16E",
                                           "%25.16E%5ld", "%5ld%5ld%5ld%25.16E", "%ld", "%10ld",
                                           "%5ld%25.16E%25.16E", "%5ld%5ld%25.16E", "%5ld%5ld%5ld%5ld%5ld",
                                           "%5ld%5ld%5ld%5ld"};
    std::set<std::string> setSeen;
    for (int f = 0; f < CK_TEXT_FORMAT_COUNT; ++f)
        setSeen.insert(st_ValueTextFormatName(static_cast<CkTextFormat>(f)));
    EXPECT_EQ(setName, setSeen);
}

TEST(ErrorRecordValueText, MalformedTextsAndValuesAreRefused)
{
    // The 28-digit integer is refused although its value is 1, so length counts as well as range.
    // In the last case the first field is good, yet the whole text has to fail.
    const struct {
        const char* acCase;
        CkTextFormat eFormat;
        const char* acText;
    } aText[] = {
        {"empty", CK_TEXT_E, ""},
        {"blanks only", CK_TEXT_D, "     "},
        {"a word", CK_TEXT_E, "   abc"},
        {"one field of two", CK_TEXT_EE, "   1.0000000000000000E+00"},
        {"a real for an integer", CK_TEXT_D, "  x2"},
        {"integer beyond 32 bits", CK_TEXT_D, " 2147483648"},
        {"integer below 32 bits", CK_TEXT_L, "-2147483649"},
        {"integer of many digits", CK_TEXT_L, "0000000000000000000000000001"},
        {"sign alone", CK_TEXT_DD, "    1    -"},
    };
    for (const auto& c : aText) {
        // The sevens are markers. A parser that stored fields as it went would replace ad[0] with
        // 1 in the "sign alone" case before failing on the second field.
        double ad[CK_TEXT_FIELDS_MAX] = {7, 7, 7, 7};
        EXPECT_NE(0, st_ParseValueText(c.eFormat, c.acText, ad)) << c.acCase;
        EXPECT_EQ(7.0, ad[0]) << c.acCase << ": written although refused";
    }
    char acText[CK_VALUE_TEXT_SIZE];
    // One fraction, the first whole number beyond each end of the 32-bit range, and NaN, for which
    // every ordering comparison is false, so a check written as "too small or too large" would let
    // it through.
    const double adNotInt[] = {0.5, 2147483648.0, -2147483649.0, std::numeric_limits<double>::quiet_NaN()};
    for (double d : adNotInt) {
        EXPECT_NE(0, st_FormatValueText(CK_TEXT_D, &d, acText)) << d;
        // The buffer is cleared even when the value is refused, so a caller that ignores the code
        // finds an empty text and not leftover bytes.
        EXPECT_EQ('\0', acText[0]);
    }
    EXPECT_NE(0, st_FormatValueText(CK_TEXT_FORMAT_COUNT, adNotInt, acText));
    double adOut[1] = {0};
    EXPECT_NE(0, st_ParseValueText(CK_TEXT_E, nullptr, adOut));
}

TEST(ErrorRecordValueText, DecimalPointWhateverTheLocale)
{
    locale_t zComma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (zComma == static_cast<locale_t>(0))
        zComma = newlocale(LC_NUMERIC_MASK, "fr_FR.UTF-8", static_cast<locale_t>(0));
    // Skips before the thread's locale is switched, so there is nothing to restore.
    if (zComma == static_cast<locale_t>(0))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // uselocale changes the calling thread only and returns the locale to put back.
    const locale_t zOld = uselocale(zComma);
    const std::string strText = Format(CK_TEXT_DE, {3, 0.1});
    double ad[2] = {};
    const int iRc = st_ParseValueText(CK_TEXT_DE, strText.c_str(), ad);
    // The old locale has to be back in place before freelocale, since freeing a locale still in
    // use is undefined. The results are checked after that, so no early return can leave the comma
    // locale active.
    uselocale(zOld);
    freelocale(zComma);
    // The bytes are checked as well as the value read back, because a writer and a reader that
    // both used a comma would agree with each other.
    EXPECT_EQ("    3   1.0000000000000001E-01", strText);
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(0.1, ad[1]);
}

// Texts held in memory go through the same value steps as an attribute's.
TEST(ErrorRecordValueText, ReaderOverTextsInMemory)
{
    QrvErrorLogScope zLog;
    // The first text holds the counts 2 and 1, so the next two texts belong to the first list and
    // the last one to the second: 1 + 2 + 1 = 4 texts.
    const std::vector<std::string> vText = {"    2    1", "    4", "   11", "    9"};
    // The reader keeps a pointer to vText and no copy, so the vector must outlive it.
    CkRecordReader zReader("reader", vText);
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH);
    int nU = -1, nV = -1;
    int32_t* piU = nullptr;
    int32_t* piV = nullptr;
    CkRecordOutputs zOut;
    zOut.apnCount[0] = &nU;
    zOut.apnCount[1] = &nV;
    zOut.apvList[0] = &piU;
    zOut.apvList[1] = &piV;
    ASSERT_EQ(0, st_ReadRecordValues(zRow, zReader, &zOut));
    EXPECT_EQ(2, nU);
    EXPECT_EQ(1, nV);
    ASSERT_NE(nullptr, piU);
    ASSERT_NE(nullptr, piV);
    EXPECT_EQ(4, piU[0]);
    EXPECT_EQ(11, piU[1]);
    EXPECT_EQ(9, piV[0]);
    // The getter allocated both arrays and the caller owns them. ax_free takes the address of a
    // void*, and an int32_t** does not convert to that, hence the copy in pv.
    void* pv = piU;
    ax_free(&pv);
    pv = piV;
    ax_free(&pv);
    // This reader has no attribute behind it, so the type step must fail even for the id whose row
    // was just used.
    EXPECT_NE(0, zReader.CheckType(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, 11, 12));
}

TEST(ErrorRecordTable, EveryRowKeepsTheRules)
{
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_GT(st_ErrorRecordLayoutCount(), 0);
    int32_t iLast = 0;
    for (int i = 0; i < st_ErrorRecordLayoutCount(); ++i) {
        const CkRecordLayout& z = st_ErrorRecordLayoutAt(i);
        EXPECT_EQ(0, st_CheckRecordLayout(z)) << z.iCheck;
        EXPECT_GT(z.iCheck, iLast) << "rows in check-id order, one per id";
        iLast = z.iCheck;
        EXPECT_GE(z.iCheck, AX_CHECK_CURVE_SHORT);
        EXPECT_LT(z.iCheck, AX_CHECK_ID_END_DUMMY);
        EXPECT_EQ(0, std::strncmp(z.acSetter, "ck_SetError", 11)) << z.acSetter;
        EXPECT_EQ(0, std::strncmp(z.acGetter, "ck_GetErrorInfo", 15)) << z.acGetter;
        // The getter of 161 kept here is its list form, "...Patch2"; the
        // analytic surface is set by its type and read by its form, and the
        // degenerate patch boundaries are set as "SmallBndPatch" and read
        // as "PatchSmallBnd".
        if (z.iCheck != AX_CHECK_SURFACE_ANALYTIC && z.iCheck != AX_CHECK_SURFACE_PATCH_SMALL_BND) {
            // Compares over the length of the setter's tail only, so the getter may carry a suffix
            // such as "2".
            EXPECT_EQ(0, std::strncmp(z.acSetter + 11, z.acGetter + 15, std::strlen(z.acSetter + 11)))
                << z.acSetter << " and " << z.acGetter << " name one item";
        }
        // Compares addresses: the lookup must hand out the table's own row and not a copy.
        EXPECT_EQ(&z, st_FindErrorRecordLayout(z.iCheck));
    }
    EXPECT_EQ(nullptr, st_FindErrorRecordLayout(AX_CHECK_ID_END_DUMMY));
    EXPECT_EQ(0, st_ErrorRecordLayout(AX_CHECK_ID_END_DUMMY).iCheck);
}

// Every field of every row as text, so that a change of the table, whatever
// its spelling, shows.
std::string RowText(const CkRecordLayout& z)
{
    std::string str;
    // The comma keeps neighbouring numbers apart; without it 1, 12 and 11, 2 would give the same
    // text.
    auto add = [&](long long i) { str += std::to_string(i) + ","; };
    auto text = [&](const char* ac) {
        // Real strings are quoted, so a null message differs from an empty one and from one
        // spelling "(null)".
        str += ac == nullptr ? std::string("(null)") : '"' + std::string(ac) + '"';
        str += ",";
    };
    add(z.iCheck);
    text(z.acSetter);
    text(z.acGetter);
    add(z.nGroup);
    for (int i = 0; i < z.nGroup; ++i)
        for (int v : {z.aGroup[i].iType, z.aGroup[i].nMin, z.aGroup[i].nMax, z.aGroup[i].iAttach,
                      z.aGroup[i].iTypeRead, z.aGroup[i].iKind})
            add(v);
    add(z.nCount);
    add(z.nList);
    for (int i = 0; i < z.nList; ++i) {
        for (int v : {int(z.aList[i].bReal), z.aList[i].nStride, int(z.aList[i].bScalar), z.aList[i].iAlloc})
            add(v);
        text(z.aList[i].acAlloc);
    }
    add(z.nRun);
    for (int i = 0; i < z.nRun; ++i) {
        const CkTextRun& r = z.aRun[i];
        for (int v : {int(r.eKind), r.iCount, r.nText, r.nTarget})
            add(v);
        // Writes all text slots, those beyond nText included, so a value left in an unused slot
        // changes the fingerprint too. Groups, lists and targets are written only up to their
        // counts.
        for (int k = 0; k < CK_RUN_TEXTS_MAX; ++k)
            for (int v : {int(r.aeFormat[k]), r.aiWrite[k], r.aiRead[k]})
                add(v);
        for (int k = 0; k < r.nTarget; ++k)
            add(r.aiTarget[k]);
    }
    for (int v : {z.iRefuse, z.iBody, z.iCreate, z.iArray, z.iAppend})
        add(v);
    text(z.acTextAlloc);
    add(z.iNull);
    text(z.acNull);
    for (int v : {int(z.bNullAttribute), z.iTypeRead, z.iType, z.iRelRead, z.iRelCount, z.iDataLen, z.nMinData,
                  z.iShort})
        add(v);
    text(z.acShort);
    add(z.iMismatch);
    text(z.acMismatch);
    return str + "\n";
}

// The whole table, pinned: its rows may be written another way, but any
// change of what they hold is a change of the records, and changes this
// fingerprint (64-bit FNV-1a of the rows' texts) with them.
TEST(ErrorRecordTable, TheRowsHoldWhatTheyHeld)
{
    std::string str;
    for (int i = 0; i < st_ErrorRecordLayoutCount(); ++i)
        str += RowText(st_ErrorRecordLayoutAt(i));
    // The enum values enter the text as numbers, so reordering CkTextFormat or CkRunKind changes
    // the fingerprint even when no row was edited. The same holds for changing what RowText writes
    // or its order.
    uint64_t h = 14695981039346656037ull;
    // Unsigned bytes keep a character above 127 from being sign-extended into the upper bits of
    // the hash.
    for (const unsigned char c : str)
        h = (h ^ c) * 1099511628211ull;
    EXPECT_EQ(115, st_ErrorRecordLayoutCount());
    // A mismatch prints the whole table as text, which can be compared with the text of an earlier
    // state to find the changed row.
    EXPECT_EQ(0x97595495d4220a0cull, h) << str;

}

TEST(ErrorRecordTable, BrokenRowsAreCaught)
{
    // Each case below starts from a fresh copy of this sound row and changes one thing, so a
    // refusal can be traced to that change.
    const CkRecordLayout zGood = st_ErrorRecordLayout(AX_CHECK_SURFACE_NARROW_PATCH);
    ASSERT_EQ(0, st_CheckRecordLayout(zGood));
    CkRecordLayout zRealIntoInt = zGood;
    zRealIntoInt.aList[1].bReal = false;
    EXPECT_NE(0, st_CheckRecordLayout(zRealIntoInt));
    CkRecordLayout zShortStride = zGood;
    // An item of this run now yields three integers and a real, which is no longer what its lists
    // take.
    zShortStride.aRun[1].aeFormat[0] = CK_TEXT_DDDE;
    EXPECT_NE(0, st_CheckRecordLayout(zShortStride));
    CkRecordLayout zUnfed = zGood;
    // Adds a list that no run fills; 49 is merely its allocation code.
    zUnfed.IntList(49);
    EXPECT_NE(0, st_CheckRecordLayout(zUnfed));
    CkRecordLayout zRealCount = zGood;
    // Puts a real field into the counts text, whose fields must be integers to fill count slots.
    zRealCount.aRun[0].aeFormat[0] = CK_TEXT_DE;
    EXPECT_NE(0, st_CheckRecordLayout(zRealCount));
}

} // namespace
