// The value pairs of attribute differences: element names by result type,
// value formats, bare elements for absent values, and the failures that
// end a pair without leaving the log ill-formed.
#include "vuq_file/log/comparison/st_OutputAttrDiff.h"

#include "vuq_file/log/comparison/AutoCloseXmlTag.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/st_WriteTextDiff.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <string>

namespace {

using rkdtest::ResultPair;
using rkdtest::RkdLog;

// One row of the dispatch table below: a result type with the element names expected in the log,
// in order. Two nulls mean that the body has to stay empty while the call still returns 0.
struct TagCase {
    int32_t eType;
    const char* acSource; // null: nothing is written
    const char* acTarget; // null: the target is not written
};

// Every result type with a log form and the elements it writes.
const TagCase kTagCases[] = {
    {1, "SourceColor", "TargetColor"},
    {2, "SourceVisible", "TargetVisible"},
    {3, "SourceLayer", "TargetLayer"},
    {4, "SourceName", "TargetName"},
    {5, "SourceMatrix", "TargetMatrix"},
    {6, "SourceActive", "TargetActive"},
    {10, "SourcePolylineTerminal", nullptr},
    {12, "SourceUserAttribute", "TargetUserAttribute"},
    {100, "SourceNoteLabelText", "TargetNoteLabelText"},
    {101, "SourceDatumLabelString", "TargetDatumLabelString"},
    {102, "SourceDatumTargetUpperString", "TargetDatumTargetUpperString"},
    {103, "SourceDatumTargetLowerString", "TargetDatumTargetLowerString"},
    {104, "SourceRoughnessField1", "TargetRoughnessField1"},
    {108, "SourceRoughnessField5", "TargetRoughnessField5"},
    {113, "SourceRoughnessField10", "TargetRoughnessField10"},
    {114, "SourceGdtRow", "TargetGdtRow"},
    {115, "SourceGdtType", "TargetGdtType"},
    {116, "SourceGdtValue", "TargetGdtValue"},
    {117, "SourceLineWeldSpecialDirective", "TargetLineWeldSpecialDirective"},
    {118, "SourceLineWeldUpperElementLongitudinalSize", "TargetLineWeldUpperElementLongitudinalSize"},
    {119, "SourceLineWeldLowerElementLongitudinalSize", "TargetLineWeldLowerElementLongitudinalSize"},
    {120, "SourceLineWeldUpperElementWeldSize", "TargetLineWeldUpperElementWeldSize"},
    {121, "SourceLineWeldLowerElementWeldSize", "TargetLineWeldLowerElementWeldSize"},
    {122, "SourceDimensionStructuredValue", "TargetDimensionStructuredValue"},
    {123, "SourceDimensionStructuredValueToleranceUpper", "TargetDimensionStructuredValueToleranceUpper"},
    {124, "SourceDimensionStructuredValueToleranceLower", "TargetDimensionStructuredValueToleranceLower"},
    {125, "SourceDimensionStructuredValueUpperString", "TargetDimensionStructuredValueUpperString"},
    {126, "SourceDimensionStructuredValueLowerString", "TargetDimensionStructuredValueLowerString"},
    {127, "SourceDimensionStructuredValuePrefix", "TargetDimensionStructuredValuePrefix"},
    {128, "SourceDimensionStructuredValueSuffix", "TargetDimensionStructuredValueSuffix"},
    {129, "SourceDimensionSecondStructuredValue", "TargetDimensionSecondStructuredValue"},
    {130, "SourceDimensionSecondStructuredValueToleranceUpper", "TargetDimensionSecondStructuredValueToleranceUpper"},
    {131, "SourceDimensionSecondStructuredValueToleranceLower", "TargetDimensionSecondStructuredValueToleranceLower"},
    {132, "SourceDimensionSecondStructuredValueUpperString", "TargetDimensionSecondStructuredValueUpperString"},
    {133, "SourceDimensionSecondStructuredValueLowerString", "TargetDimensionSecondStructuredValueLowerString"},
    {134, "SourceDimensionSecondStructuredValuePrefix", "TargetDimensionSecondStructuredValuePrefix"},
    {135, "SourceDimensionSecondStructuredValueSuffix", "TargetDimensionSecondStructuredValueSuffix"},
    {136, "SourceDimensionType", "TargetDimensionType"},
    {150, "SourceSpotWeldType", "TargetSpotWeldType"},
    {151, "SourceSpotWeldDiameter", "TargetSpotWeldDiameter"},
    {152, "SourceSpotWeldTempleteInfo", "TargetSpotWeldTempleteInfo"},
    {153, "SourceSpotWeldXYZ", "TargetSpotWeldXYZ"},
    {154, "SourceSpotWeldNormalVec", "TargetSpotWeldNormalVec"},
    {200, "SourceCameraRotationMatrix", "TargetCameraRotationMatrix"},
    {201, "SourceCameraTransformationVec", "TargetCameraTransformationVec"},
    {202, "SourceCameraClippingPlane", "TargetCameraClippingPlane"},
    {205, "SourceCameraViewDirection", "TargetCameraViewDirection"},
    {207, "SourceNoteCoordinateXYZ", "TargetNoteCoordinateXYZ"},
    // No log form: nothing written, success.
    {0, nullptr, nullptr},
    {7, nullptr, nullptr},
    {8, nullptr, nullptr},
    {11, nullptr, nullptr},
    {137, nullptr, nullptr},
    {999, nullptr, nullptr},
};

// Reduces a log body to its element names, each followed by a semicolon, by cutting from every "<"
// to the next blank, slash or ">". A body of "<SourceColor r=... />" and "<TargetColor/>" gives
// "SourceColor;TargetColor;". A closing tag would yield an empty name, since the slash follows "<"
// at once, so the result fits only pairs of self-closing elements. A "<" inside a value does not
// disturb the scan as long as it is written as "&lt;".
std::string ElementNames(const std::string& strBody)
{
    std::string strNames;
    size_t n = 0;
    while ((n = strBody.find('<', n)) != std::string::npos) {
        // The argument is a set of three characters, not a sequence, so both "<A x=" and "<A/>"
        // end the name after "A".
        const size_t nEnd = strBody.find_first_of(" />", n + 1);
        strNames += strBody.substr(n + 1, nEnd - n - 1) + ";";
        // Resuming at the end of the name moves past the current "<", which guarantees progress;
        // if no end was found, this is npos and the next find ends the loop.
        n = nEnd;
    }
    return strNames;
}

// Runs the dispatcher once per table row and compares names only, so a type routed to the wrong
// writer or given a swapped tag shows up here, whereas the value formats are left to the next
// test.
TEST(StOutputAttrDiff, EachResultTypeWritesItsElementPair)
{
    // A new log for each row keeps the body down to what this single call wrote.
    for (const TagCase& z : kTagCases) {
        RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        ResultPair zPair(z.eType);
        EXPECT_EQ(0, st_OutputAttrDiff(zPair.az)) << z.eType;
        // The expected text has the same form as ElementNames gives: type 10 becomes
        // "SourcePolylineTerminal;", type 4 becomes "SourceName;TargetName;", and type 0 stays
        // empty.
        std::string strExpected;
        if (z.acSource != nullptr)
            strExpected += std::string(z.acSource) + ";";
        if (z.acTarget != nullptr)
            strExpected += std::string(z.acTarget) + ";";
        EXPECT_EQ(strExpected, ElementNames(zLog.Body())) << z.eType;
    }
}

// Compares the complete body, including attribute order, blanks and line ends, so a change of
// format in any writer covered here has to be matched in these strings.
TEST(StOutputAttrDiff, ValuesAreWrittenInTheirFixedFormats)
{
    // The fill function is a plain function pointer, which the lambdas convert to only because
    // they capture nothing; whatever differs between the two sides has to come from iSide, 0 for
    // the source and 1 for the target.
    struct Case {
        const char* acName;
        int32_t eType;
        void (*pfnFill)(KRK_COMP_ATTR_RESULT&, int iSide);
        const char* acExpected;
    };
    const Case azCase[] = {
        {"colour", 1,
         [](KRK_COMP_ATTR_RESULT& z, int i) {
             z.m_adValue[0] = 1.0;
             z.m_adValue[1] = 0.5;
             // Gives 0 for the source and 0.25 for the target, so exchanged sides would change the
             // text.
             z.m_adValue[2] = 0.25 * i;
             // A value with no finite decimal form shows the rounding to six places: 0.333333.
             z.m_adValue[3] = 1.0 / 3.0;
         },
         "<SourceColor r=\"1.000000\" g=\"0.500000\" b=\"0.000000\" a=\"0.333333\" />\n"
         "<TargetColor r=\"1.000000\" g=\"0.500000\" b=\"0.250000\" a=\"0.333333\" />\n"},
        {"display flags", 2, [](KRK_COMP_ATTR_RESULT& z, int i) { z.m_iValue = i; },
         "<SourceVisible value=\"false\" />\n<TargetVisible value=\"true\" />\n"},
        {"other display value", 2, [](KRK_COMP_ATTR_RESULT& z, int i) { z.m_iValue = 2 + i; },
         "<SourceVisible value=\"\" />\n<TargetVisible value=\"\" />\n"},
        {"layer from the second integer", 3,
         [](KRK_COMP_ATTR_RESULT& z, int i) {
             // A decoy: if the writer took the first integer, both sides would read 99 instead of
             // -1 and 12.
             z.m_iValue = 99;
             z.m_iValue2 = i == 0 ? -1 : 12;
         },
         "<SourceLayer value=\"-1\" />\n<TargetLayer value=\"12\" />\n"},
        {"name escaped", 4, [](KRK_COMP_ATTR_RESULT& z, int i) { z.m_strText = i == 0 ? "a<b" : "\"c\"&d"; },
         "<SourceName value=\"a&lt;b\" />\n<TargetName value=\"&quot;c&quot;&amp;d\" />\n"},
        {"4 by 4 identity", 5,
         [](KRK_COMP_ATTR_RESULT& z, int) {
             // The diagonal of a 4 by 4 matrix stored in 16 consecutive values lies at k * 5, that
             // is 0, 5, 10 and 15. The entries not set here are expected to be 0 already.
             for (int k = 0; k < 4; ++k)
                 z.m_adValue[k * 5] = 1.0;
         },
         "<SourceMatrix value=\"1.000000 0.000000 0.000000 0.000000 0.000000 1.000000 0.000000 0.000000 "
         "0.000000 0.000000 1.000000 0.000000 0.000000 0.000000 0.000000 1.000000 \" />\n"
         "<TargetMatrix value=\"1.000000 0.000000 0.000000 0.000000 0.000000 1.000000 0.000000 0.000000 "
         "0.000000 0.000000 1.000000 0.000000 0.000000 0.000000 0.000000 1.000000 \" />\n"},
        {"active flags", 6, [](KRK_COMP_ATTR_RESULT& z, int i) { z.m_iValue = 1 - i; },
         "<SourceActive value=\"true\" />\n<TargetActive value=\"false\" />\n"},
        {"display polyline: source only", 10,
         [](KRK_COMP_ATTR_RESULT& z, int) {
             // The first three values are the point with six decimals; the fourth is the ratio,
             // expected in the short form "0.125" and not "0.125000".
             z.m_adValue[0] = 1.5;
             z.m_adValue[1] = -2.0;
             z.m_adValue[2] = 0.0;
             z.m_adValue[3] = 0.125;
         },
         "<SourcePolylineTerminal x=\"1.500000\" y=\"-2.000000\" z=\"0.000000\" diffRatio=\"0.125\" />\n"},
        {"user attribute without target value", 12,
         [](KRK_COMP_ATTR_RESULT& z, int i) {
             // Both sides hold the same key and value texts, so the attribute missing from the
             // target can only come from m_bValid2 being 0. The key is written regardless of that
             // flag.
             z.m_strText = "key";
             z.m_strText2 = "v";
             z.m_bValid2 = i == 0 ? 1 : 0;
         },
         "<SourceUserAttribute key=\"key\" value=\"v\" />\n<TargetUserAttribute key=\"key\" />\n"},
        {"text without a target value", 100,
         [](KRK_COMP_ATTR_RESULT& z, int i) {
             // The text is set on both sides, which proves that the target's bare element follows
             // from m_bValid and not from an empty text.
             z.m_strText = "<note>";
             z.m_bValid = i == 0 ? 1 : 0;
         },
         "<SourceNoteLabelText value=\"&lt;note&gt;\" />\n<TargetNoteLabelText/>\n"},
        {"GD&T row", 114, [](KRK_COMP_ATTR_RESULT& z, int i) { z.m_iValue = 3 + i; },
         "<SourceGdtRow value=\"3\" />\n<TargetGdtRow value=\"4\" />\n"},
        {"row and text with only the text", 115,
         [](KRK_COMP_ATTR_RESULT& z, int) {
             // With m_bValid 0 this type still writes a full element, unlike the plain text of
             // type 100: the row appears as 0 and the text is kept.
             z.m_bValid = 0;
             z.m_strText = "flat";
         },
         "<SourceGdtType row=\"0\" value=\"flat\" />\n<TargetGdtType row=\"0\" value=\"flat\" />\n"},
        {"spot weld diameter", 151, [](KRK_COMP_ATTR_RESULT& z, int i) { z.m_adValue[0] = 2.0 + i; },
         "<SourceSpotWeldDiameter value=\"2.000000\" />\n<TargetSpotWeldDiameter value=\"3.000000\" />\n"},
        {"spot weld point", 153,
         [](KRK_COMP_ATTR_RESULT& z, int i) {
             z.m_adValue[0] = 1.0;
             z.m_adValue[1] = 2.0;
             // The target's 1e-7 disappears in six decimals, so two different values can appear as
             // equal texts in the log.
             z.m_adValue[2] = 1e-7 * i;
         },
         "<SourceSpotWeldXYZ x=\"1.000000\" y=\"2.000000\" z=\"0.000000\" />\n"
         "<TargetSpotWeldXYZ x=\"1.000000\" y=\"2.000000\" z=\"0.000000\" />\n"},
        {"3 by 3 rotation", 200,
         [](KRK_COMP_ATTR_RESULT& z, int) {
             // Numbering the nine values 0 to 8 makes their order visible: a transposed matrix
             // would start with 0, 3, 6. The blank after the last value is part of the format.
             for (int k = 0; k < 9; ++k)
                 z.m_adValue[k] = k;
         },
         "<SourceCameraRotationMatrix value=\"0.000000 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 "
         "7.000000 8.000000 \" />\n"
         "<TargetCameraRotationMatrix value=\"0.000000 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 "
         "7.000000 8.000000 \" />\n"},
        {"clipping plane at the origin", 202,
         [](KRK_COMP_ATTR_RESULT& z, int i) {
             // The nine values are three triples, o at 0 to 2, u at 3 to 5 and v at 6 to 8, so
             // index 3 is the first part of u and index 7 the second part of v.
             z.m_adValue[3] = 1.0;
             z.m_adValue[7] = 1.0;
             z.m_bValid = i == 0 ? 1 : 0;
         },
         "<SourceCameraClippingPlane o=\"0.000000 0.000000 0.000000 \" u=\"1.000000 0.000000 0.000000 \" "
         "v=\"0.000000 1.000000 0.000000 \" />\n<TargetCameraClippingPlane/>\n"},
    };
    for (const Case& z : azCase) {
        RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        ResultPair zPair(z.eType);
        z.pfnFill(zPair.az[0], 0);
        z.pfnFill(zPair.az[1], 1);
        EXPECT_EQ(0, st_OutputAttrDiff(zPair.az)) << z.acName;
        // The body is a std::string, so this compares characters, not pointers.
        EXPECT_EQ(z.acExpected, zLog.Body()) << z.acName;
    }
}

// Calls the writer while the thread uses a decimal comma. Type 10 covers both number forms at
// once: the comma would give "1,500000" for x and "0,25" for the ratio.
TEST(StOutputAttrDiff, NumbersIgnoreTheCallersLocale)
{
    locale_t zComma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (zComma == static_cast<locale_t>(0))
        zComma = newlocale(LC_NUMERIC_MASK, "fr_FR.UTF-8", static_cast<locale_t>(0));
    // Without either locale the condition cannot be set up, so the test is skipped rather than
    // failed or passed without having checked anything.
    if (zComma == static_cast<locale_t>(0))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    ResultPair zPair(10);
    zPair.az[0].m_adValue[0] = 1.5;
    zPair.az[0].m_adValue[3] = 0.25;
    // Switches the calling thread only and returns its former locale, which is needed to switch
    // back.
    const locale_t zOld = uselocale(zComma);
    const int iRc = st_OutputAttrDiff(zPair.az);
    // The old locale has to be in use again before the other is freed, because freeing a locale
    // that a thread still uses is undefined. The checks wait until after that, so a failed one
    // cannot leave the comma in force.
    uselocale(zOld);
    freelocale(zComma);
    EXPECT_EQ(0, iRc);
    EXPECT_EQ("<SourcePolylineTerminal x=\"1.500000\" y=\"0.000000\" z=\"0.000000\" diffRatio=\"0.25\" />\n",
              zLog.Body());
}

// Each side follows its own m_bValid: a source without a value keeps its place as a bare element,
// and the target after it is still written in full.
TEST(StOutputAttrDiff, AColourWithoutSourceValueIsABareElement)
{
    RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    ResultPair zPair(1);
    zPair.az[0].m_bValid = 0;
    zPair.az[1].m_adValue[0] = 1.0;
    EXPECT_EQ(0, st_OutputAttrDiff(zPair.az));
    EXPECT_EQ("<SourceColor/>\n<TargetColor r=\"1.000000\" g=\"0.000000\" b=\"0.000000\" a=\"0.000000\" />\n",
              zLog.Body());
}

// The pair starts with type 1 on both sides and only the target is changed to 2. The empty body
// shows that the types are compared before the first element is written.
TEST(StOutputAttrDiff, ResultsOfDifferentTypesFailWithoutWriting)
{
    QrvErrorLogScope zErrors;
    RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    ResultPair zPair(1);
    zPair.az[1].m_eType = 2;
    EXPECT_EQ(99, st_OutputAttrDiff(zPair.az));
    EXPECT_EQ("", zLog.Body());
}

// The empty body matters as much as the 99: the check has to come before the source element, or
// half a pair would remain in the log.
TEST(StOutputAttrDiff, ACameraVisibilityWithoutCountOrElementFailsBeforeWriting)
{
    QrvErrorLogScope zErrors;
    for (int32_t eType : {203, 204, 206}) {
        RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        ResultPair zPair(eType);
        // Counts of 0 and no element: broken preconditions.
        EXPECT_EQ(99, st_OutputAttrDiff(zPair.az)) << eType;
        EXPECT_EQ("", zLog.Body()) << eType;
    }
}

TEST(StOutputAttrDiff, AFailedPairInsideAnElementLeavesTheLogWellFormed)
{
    QrvErrorLogScope zErrors;
    RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    {
        // The inner block ends the life of this tag before the body is read, and that is what puts
        // "</DiffFace>" into the text compared below.
        AutoCloseXmlTag zTag("DiffFace");
        zTag.OpenTagOneAttr("diffGroup", "1");
        ResultPair zGood(4);
        EXPECT_EQ(0, st_OutputAttrDiff(zGood.az));
        // Fails on its missing count and element without writing, so only the good pair before it
        // stands between the opening and the closing tag.
        ResultPair zBad(206);
        EXPECT_EQ(99, st_OutputAttrDiff(zBad.az));
    }
    EXPECT_EQ("<DiffFace diffGroup=\"1\" >\n<SourceName value=\"\" />\n<TargetName value=\"\" />\n</DiffFace>\n",
              zLog.Body());
    // The exact text is compared in every run; the parse by the external tool is added only where
    // that tool is installed.
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

// With no log open, the first write of each pair fails, and the code returned names that write.
// For the colour, 30 stands for the full source element and 20 for the bare one, whereas type 100
// gives 20 and 10.
TEST(StOutputAttrDiff, AFailedSourceElementStopsBeforeTheTarget)
{
    QrvErrorLogScope zErrors;
    // A log left open elsewhere would let the writes succeed and turn the expected codes into 0,
    // so the test stops here in that case.
    ASSERT_FALSE(ax_LogIsOpen());
    struct Case {
        const char* acName;
        int32_t eType;
        int iValid;
        int iExpected;
    };
    const Case azCase[] = {
        {"colour with value", 1, 1, 30}, {"colour bare", 1, 0, 20},  {"display", 2, 1, 30},
        {"layer bare", 3, 0, 20},        {"name", 4, 1, 30},         {"matrix bare", 5, 0, 20},
        {"text with value", 100, 1, 20}, {"text bare", 100, 0, 10},  {"plane bare", 202, 0, 20},
        {"plane with value", 202, 1, 30}, {"polyline", 10, 1, 20},
    };
    for (const Case& z : azCase) {
        ResultPair zPair(z.eType);
        // Both sides get the same flag, which chooses between the full and the bare element and
        // thereby the expected code.
        zPair.az[0].m_bValid = zPair.az[1].m_bValid = z.iValid;
        EXPECT_EQ(z.iExpected, st_OutputAttrDiff(zPair.az)) << z.acName;
    }
}

// Calls two writers directly, past the dispatcher, which would give 0 for type 0. They refuse the
// default-constructed results themselves with 99, before writing anything.
TEST(StWriteTextDiff, AResultWithoutTypeIsRefused)
{
    QrvErrorLogScope zErrors;
    RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    KRK_COMP_ATTR_RESULT az[2];
    EXPECT_EQ(99, st_WriteTextDiff("S", "T", az));
    EXPECT_EQ(99, st_WriteFloat3Diff("S", "T", az));
    EXPECT_EQ("", zLog.Body());
}

} // namespace
