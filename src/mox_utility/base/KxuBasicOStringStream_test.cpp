/*
 * Checks that number formatting stays the same under a foreign global locale, both in the stream
 * itself and in the error records built with it, and that the string buffer handles every byte
 * value. A scoped helper installs a locale with decimal comma and grouping, and the first test
 * proves with a standard stream that it is in force.
 */
#include "mox_utility/base/KxuBasicOStringStream.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuLexicalCastUtil.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <istream>
#include <locale>
#include <sstream>
#include <string>

namespace {

// Decimal comma and grouping by threes: what a host application may set.
class CommaNumpunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 is a group size, not the digit "3".
    std::string do_grouping() const override { return "\3"; }
};

class GlobalCommaLocale {
public:
    // Setting the global locale returns the previous one, which is kept for the destructor. The
    // new locale owns the facet, so nobody deletes it here.
    GlobalCommaLocale() : m_zOld(std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct))) {}
    ~GlobalCommaLocale() { std::locale::global(m_zOld); }

private:
    std::locale m_zOld;
};

TEST(KxuBasicOStringStream, ClassicFormattingWhateverTheGlobalLocale)
{
    GlobalCommaLocale zComma;
    std::ostringstream osPlain;
    osPlain << 1.5 << ' ' << 12345;
    ASSERT_EQ(osPlain.str(), "1,5 12.345"); // the global locale is in force

    KxuBasicOStringStream os;
    EXPECT_EQ(os.str(), "");
    os << 1.5 << 12345;
    EXPECT_EQ(os.str(), "1.512345");
    EXPECT_EQ(KxuLexicalCastToString(int64_t(-42)), "-42");
    EXPECT_EQ(KxuLexicalCastToString(INT64_MIN), "-9223372036854775808");
}

TEST(KxuBasicOStringStream, ErrorRecordsFormatLinesPlainly)
{
    GlobalCommaLocale zComma;
    // Without the flag ErrorPush returns at once and there would be no entry to compare. It is
    // switched off again at the end because it is static and would carry over to later tests.
    KxuErrorLog::SetLoggingFlag(true);
    erSetFileName("");
    erClear();
    KxuErrorLog::ErrorPush("f", 7, "m", "a.cpp", 12345);
    // A line number formatted with the global locale would read 12.345 here.
    EXPECT_STREQ(zbGetThreadContext()->zErStack.aEntry[0].acComment, "m,[a.cpp],[12345]");
    erClear();
    KxuErrorLog::SetLoggingFlag(false);
}

TEST(KxuStringBuf, WritesReachTheTextAndReadBackEveryByte)
{
    KxuStringBuf zBuf;
    EXPECT_EQ(zBuf.sputc('a'), 'a');
    EXPECT_EQ(zBuf.GetText(), "a");
    std::ostream os(&zBuf);
    // The explicit length keeps the zero byte; without it the string would end after the first
    // byte.
    os << std::string("\xFF\0z", 3);
    ASSERT_EQ(zBuf.GetText(), std::string("a\xFF\0z", 4));

    std::istream is(&zBuf);
    EXPECT_EQ(is.peek(), 'a');
    EXPECT_EQ(is.get(), 'a');
    EXPECT_EQ(is.get(), 0xFF); // as an unsigned byte, not end of file
    EXPECT_EQ(is.get(), 0);
    EXPECT_EQ(is.get(), 'z');
    EXPECT_EQ(is.get(), std::char_traits<char>::eof());
    EXPECT_TRUE(is.eof());
}

// Writing the end-of-file marker adds nothing.
class OverflowProbe : public KxuStringBuf {
public:
    // Makes the protected function callable, since the end-of-file value can't be passed through
    // sputc as a character.
    int_type Overflow(int_type c) { return overflow(c); }
};

TEST(KxuStringBuf, EndOfFileMarkerWritesNothing)
{
    OverflowProbe zBuf;
    // The result 0 means success; the end-of-file value would mean failure.
    EXPECT_EQ(zBuf.Overflow(std::char_traits<char>::eof()), 0);
    EXPECT_EQ(zBuf.GetText(), "");
}

} // namespace
