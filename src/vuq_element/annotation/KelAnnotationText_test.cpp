// Texts, text properties and terminator symbols: no accessor looks at the
// kind, and texts are kept byte for byte.
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using anntest::TakeText;

// Needs no state beyond the annotation fixture. Each test makes its own annotation.
class AnnotationTextTest : public anntest::AnnotationFixture {};

// Text and terminator properties are written to a note, which shows that the kind is not
// consulted.
TEST_F(AnnotationTextTest, TheRowsAreReadOnAnyKind)
{
    _AX_ATTRIBUTE* pzNote = NewAnnotation(KEL_AN_NOTE);
    double d = -1;
    int32_t bOK = -1;
    ASSERT_EQ(0, q3_GetTextPropFontSize(pzNote, &d, &bOK));
    EXPECT_EQ(0, bOK);
    // For an absent property the call succeeds with flag 0 and leaves the value output as it was.
    EXPECT_EQ(-1, d);
    ASSERT_EQ(0, q3_SetTextPropFontSize(pzNote, 3.5));
    ASSERT_EQ(0, q3_GetTextPropFontSize(pzNote, &d, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(3.5, d);
    // A terminator type or an alignment is stored without a range test.
    ASSERT_EQ(0, q3_SetTermSymbolType(pzNote, -77));
    int32_t e = 0;
    ASSERT_EQ(0, q3_GetTermSymbolType(pzNote, &e, &bOK));
    EXPECT_EQ(-77, e);
}

// Covers content, length and the difference between an empty and an absent text.
TEST_F(AnnotationTextTest, TextsAreKeptByteForByte)
{
    _AX_ATTRIBUTE* pzText = NewAnnotation(KEL_AN_TEXT);
    // Bytes above 0x7F and markup characters would show any conversion or escaping. The length is
    // counted in bytes: 8 escaped ones and 4 plain ones give 12.
    const std::string strShift = "\x83\x65\x83\x4c\x83\x58\x83\x67 <&>";
    ASSERT_EQ(0, q3_SetTextString(pzText, strShift.c_str()));
    char* pc = nullptr;
    int32_t n = -1;
    int32_t bOK = 0;
    ASSERT_EQ(0, q3_GetTextString(pzText, &pc, &n, &bOK));
    EXPECT_EQ(static_cast<int32_t>(strShift.size()), n);
    EXPECT_EQ(strShift, TakeText(pc));

    ASSERT_EQ(0, q3_SetTextString(pzText, ""));
    EXPECT_TRUE(HasKey(pzText, "$text/string")) << "an empty text is a text";
    ASSERT_EQ(0, q3_GetTextString(pzText, &pc, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(0, n);
    // An empty text still hands out a block, which TakeText has to free.
    ASSERT_NE(nullptr, pc);
    TakeText(pc);

    ASSERT_EQ(0, q3_SetTextPropFontName(pzText, "Mincho"));
    QrvErrorLogScope zLog;
    // Null is refused, unlike the empty text above.
    EXPECT_EQ(99, q3_SetTextPropFontName(pzText, nullptr));
    ASSERT_EQ(0, q3_GetTextPropFontName(pzText, &pc, &n, &bOK));
    EXPECT_EQ("Mincho", TakeText(pc)) << "a refused write keeps the stored name";
}

} // namespace
