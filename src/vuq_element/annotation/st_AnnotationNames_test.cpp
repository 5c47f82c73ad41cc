// The names of warning origins, annotation kinds and handled statuses:
// each text against its code, the readers inverting the writers, and the
// empty text (or 0) for everything else.
#include "vuq_element/annotation/st_AnnotationNames.h"

#include "vuq_element/annotation/KelAnnotationTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// For warning origins the two texts are equal; for handled statuses they differ, which is why a
// case holds both.
struct NameCase {
    int32_t iCode;
    const char* acKey;  // the text read back
    const char* acName; // the name written
};

TEST(AnnotationNamesTest, WarningOriginsAreKeyTextsBothWays)
{
    const NameCase azCase[] = {
        {KEL_ANN_WARNING_WRITER, "writer", "writer"},
        {KEL_ANN_WARNING_KERNEL, "kernel", "kernel"},
        {KEL_ANN_WARNING_READER, "reader", "reader"},
    };
    for (const NameCase& c : azCase) {
        SCOPED_TRACE(c.iCode);
        EXPECT_STREQ(c.acName, st_GetWarningFromName(c.iCode));
        EXPECT_EQ(c.iCode, st_GetWarningFromFromName(c.acKey));
    }
    // 3 combines writer (1) and kernel (2), 8 is the next bit after reader (4) and -1 has every
    // bit set: none may match by its bits.
    for (int32_t i : {0, 3, 8, -1})
        EXPECT_STREQ("", st_GetWarningFromName(i)) << i;
    // Wrong case, empty text, trailing blank and bare prefix: only the whole, exact text counts.
    for (const char* ac : {"Writer", "", "writer ", "kern"})
        EXPECT_EQ(0, st_GetWarningFromFromName(ac)) << ac;
    EXPECT_EQ(0, st_GetWarningFromFromName(nullptr));
}

TEST(AnnotationNamesTest, HandledStatusesHaveAKeywordAndAReportName)
{
    const NameCase azCase[] = {
        {ST_HANDLED_IGNORED, "ignored", "Ignored"},
        {ST_HANDLED_HANDLED, "handled", "Handled but not status set"},
        {ST_HANDLED_OK, "ok", "OK"},
        {ST_HANDLED_FAIL, "fail", "Fail"},
        {ST_HANDLED_SKIPPED, "skipped", "Skipped by rule"},
        {ST_HANDLED_MODIFIED, "modified", "Modified"},
    };
    // The trace names the keyword, as a failure inside the loop would otherwise not tell which row
    // it came from.
    for (const NameCase& c : azCase) {
        SCOPED_TRACE(c.acKey);
        EXPECT_EQ(c.iCode, st_GetHandledStatusFromKeyword(c.acKey));
        EXPECT_STREQ(c.acName, st_GetHandledStatusName(c.iCode));
        // The report name is no keyword.
        EXPECT_EQ(0, st_GetHandledStatusFromKeyword(c.acName));
    }
    // One bit at a time: a combination has no name.
    for (int32_t i : {0, 3, 64, -1, ST_HANDLED_OK | ST_HANDLED_MODIFIED})
        EXPECT_STREQ("", st_GetHandledStatusName(i)) << i;
    EXPECT_EQ(0, st_GetHandledStatusFromKeyword("OK"));
    // An empty text must not match a row, and gives the same 0 as the null below.
    EXPECT_EQ(0, st_GetHandledStatusFromKeyword(""));
    EXPECT_EQ(0, st_GetHandledStatusFromKeyword(nullptr));
}

// The codes are written as numbers and not as enumerators, so renumbering a kind fails here even
// when the name table follows the enumeration.
TEST(AnnotationNamesTest, EveryAnnotationKindHasItsName)
{
    const struct {
        int32_t iCode;
        const char* acName;
    } azCase[] = {
        {1, "Reference Plane"},
        {2, "Leader Curve"},
        {3, "Text"},
        {4, "Text Properties"},
        {5, "Polyline"},
        {6, "Line Weld Element"},
        {7, "Witness"},
        {8, "Terminal Symbol"},
        {9, "Structured Value"},
        {10, "Data Cell"},
        {11, "Balloon Element"},
        {12, "Graphic Data Element"},
        {13, "Free Symbol Element"},
        {14, "Table Cell"},
        {100, "Note"},
        {101, "Datum"},
        {102, "Datum Target"},
        {103, "Roughness"},
        {104, "GD&T"},
        {105, "Dimension"},
        {106, "Locator"},
        {107, "Spot Weld"},
        {108, "Line Weld"},
        {109, "Balloon Stack"},
        {110, "Free Symbol PMI"},
        {111, "Table"},
        {197, "Mock PMI"},
        {198, "Graphic Data PMI"},
        {199, "Not Supported"},
    };
    for (const auto& c : azCase)
        EXPECT_STREQ(c.acName, st_GetAnnotationTypeName(c.iCode)) << c.iCode;
    // Every kind of the interface's own table is named.
    int nKind = 0;
// The included list expands this macro once per kind, so each kind is counted and checked for a
// name. A kind added to the list without a row in the name table fails here on the empty text.
#define KEL_ANN_KIND(Name, ENUM_NAME, iCode)                                                                 \
    ++nKind;                                                                                                 \
    EXPECT_STRNE("", st_GetAnnotationTypeName(KEL_AN_##ENUM_NAME)) << #Name;
#include "vuq_element/annotation/KelAnnotationKinds.def"
    // Ties the cases above to the list: 14 kinds from 1 to 14, 12 from 100 to 111 and 3 from 197
    // to 199 make 29. A new kind also needs a case here, or the counts differ.
    EXPECT_EQ(static_cast<int>(sizeof(azCase) / sizeof(azCase[0])), nKind);
    // The numbers are the neighbours of the three ranges: 0 and 15, 99 and 112, 196 and 200. The
    // last two constants belong to the interface but name no single kind; the braces give all
    // entries one type, which the list in the loop needs.
    for (int32_t i : {0, 15, 99, 112, 196, 200, int32_t{KEL_AN_ANY_COMPOSITE}, int32_t{KEL_AN_ATTRIBUTE_TYPE}})
        EXPECT_STREQ("", st_GetAnnotationTypeName(i)) << i;
}

} // namespace
