/*
 * String helpers for text in the current character-set mode, UTF-8 or the ANSI code page, that cut
 * and filter without splitting a character. CharLength supplies the step for walking such text,
 * and it asks for the mode at each call, so the mode must not change during a walk. Failures come
 * back as return codes with an entry for the error stack; the parser just returns false.
 */
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/MogStrUtil.h"
#include "nurbs/zb/er_stack.h"
#include "platform/codepage.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

const char* const STRING_UTIL_SOURCE = "src/vuq_utility/ax_StringUtil";

bool IsUtf8Mode()
{
    return KxuString::GetCurrentCharSetMode() == KXU_CHARSET_UTF8;
}

// In UTF-8 the bytes 0x80 to 0xBF occur only inside a character, never at its start.
bool IsContinuation(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

// Bytes of the character at p: in UTF-8 the lead byte and its continuation
// bytes, otherwise one code-page character (a lead byte before the end of the
// text counts alone, so a walk never passes the terminator).
size_t CharLength(const char* p)
{
    const unsigned char* q = reinterpret_cast<const unsigned char*>(p);
    if (IsUtf8Mode()) {
        size_t n = 1;
        // The terminator is no continuation byte, so the loop ends there at the latest. C3 A9
        // gives 2.
        while (IsContinuation(q[n]))
            ++n;
        return n;
    }
    if (PlatIsLeadByte(PLAT_CP_ACP, q[0]) && q[1] != '\0')
        return 2;
    return 1;
}

// True when the code-page character p[0..nLength) is one of the set's.
bool AcpSetHolds(const char* acSet, const char* p, size_t nLength)
{
    // Steps by whole characters, so the trail byte of a double-byte character in the set is not
    // taken for a character of its own.
    for (const char* s = acSet; *s != '\0';) {
        size_t n = CharLength(s);
        if (n == nLength && std::memcmp(s, p, n) == 0)
            return true;
        s += n;
    }
    return false;
}

// A plain substring search is enough: in well-formed UTF-8 a whole character cannot match from the
// middle of another.
bool Utf8SetHolds(const char* acSet, const char* p, size_t nLength)
{
    return std::string_view(acSet).find(std::string_view(p, nLength)) != std::string_view::npos;
}

} // namespace

// Copies as many whole characters as fit with the NUL into nBuffer bytes. Cutting is not an error
// and also returns 0. A rejected argument leaves the output untouched, and the two buffers must
// not overlap.
int ax_CopyMbcsString(const char* acInput, int nBuffer, char* acOutput)
{
    if (acInput == nullptr) {
        ax_ErrorPush("ax_CopyMbcsString", 1, "pcInput == NULL", STRING_UTIL_SOURCE, __LINE__);
        return 1;
    }
    if (acOutput == nullptr) {
        ax_ErrorPush("ax_CopyMbcsString", 2, "pcOutput == NULL", STRING_UTIL_SOURCE, __LINE__);
        return 2;
    }
    if (nBuffer < 1) {
        ax_ErrorPush("ax_CopyMbcsString", 3, "nBuffer < 1", STRING_UTIL_SOURCE, __LINE__);
        return 3;
    }
    const size_t nSize = static_cast<size_t>(nBuffer);
    const size_t nInput = std::strlen(acInput);
    if (nInput < nSize) {
        std::memcpy(acOutput, acInput, nInput + 1);
        return 0;
    }
    // For the bytes 61 C3 A9 and a buffer of 3, A9 and then C3 are zeroed and "a" remains.
    if (IsUtf8Mode()) {
        // Back off from the last byte that fits over the continuation bytes;
        // the byte reached then starts the character that did not fit.
        std::memcpy(acOutput, acInput, nSize);
        size_t i = nSize - 1;
        unsigned char* q = reinterpret_cast<unsigned char*>(acOutput);
        while (i > 0 && IsContinuation(q[i]))
            q[i--] = '\0';
        q[i] = '\0';
        return 0;
    }
    size_t nUsed = 0;
    for (;;) {
        size_t n = CharLength(acInput + nUsed);
        // Equality stops as well, since one byte is needed for the NUL. The input is at least
        // nSize long here, so the walk ends before its terminator.
        if (nUsed + n >= nSize)
            break;
        nUsed += n;
    }
    std::memcpy(acOutput, acInput, nUsed);
    acOutput[nUsed] = '\0';
    return 0;
}

int ax_StrRightCut(int nMaxLength, char* acText)
{
    // A negative length would turn into a huge size_t in the cast below.
    if (nMaxLength <= 0) {
        ax_ErrorPush("ax_StrRightCut", 1, "no max-length input", STRING_UTIL_SOURCE, __LINE__);
        return 1;
    }
    return KXU_GUARD_RC("ax_StrRightCut", 99, [&] {
        MogStrRightCut(static_cast<size_t>(nMaxLength), acText);
        return 0;
    });
}

int ax_StrValidate(const char* acSet, char cFill, char* acText)
{
    return KXU_GUARD_RC("ax_StrValidate", 99, [&] {
        MogStrValidate(acSet, cFill, acText);
        return 0;
    });
}

// Overwrites in place each character that is not in the set, byte by byte, so the text keeps its
// length: a rejected two-byte character becomes two fill bytes.
int ax_StrValidate2(const char* acSet, char cFill, char* acText)
{
    // These go to the stack whatever the log switch says.
    if (acSet == nullptr || acText == nullptr) {
        erPush("ax_StrValidate2", 1, "NULL char*");
        return 1;
    }
    // The fill byte is repeated for each byte of a character, so it has to be a complete character
    // by itself.
    if (static_cast<unsigned char>(cFill) >= 128) {
        erPush("ax_StrValidate2", 1, "only ASCII character is supported (cMod)");
        return 1;
    }
    const bool bUtf8 = IsUtf8Mode();
    for (char* p = acText; *p != '\0';) {
        size_t n = CharLength(p);
        // In UTF-8 mode a lead byte with more than five continuation bytes is replaced without a
        // search.
        bool bKeep = bUtf8 ? (n <= 6 && Utf8SetHolds(acSet, p, n)) : AcpSetHolds(acSet, p, n);
        if (!bKeep)
            std::memset(p, cFill, n);
        p += n;
    }
    return 0;
}

const char* ax_StrChr(const char* acText, int iChar)
{
    return mog_strchr(acText, iChar);
}

const char* ax_StrRChr(const char* acText, int iChar)
{
    return mog_strrchr(acText, iChar);
}

// Puts a backslash before a double quote, dollar sign or backquote and encloses a percent sign in
// double quotes: a$b% becomes a\$b"%". The output size is not checked, so the caller provides up
// to three bytes per input byte plus the NUL, in a separate buffer.
int ax_EscapeSpecialCharacters(const char* acText, char* acOutput)
{
    if (acText == nullptr) {
        ax_ErrorPush("ax_EscapeSpecialCharacters", 1, "NULL pointer", STRING_UTIL_SOURCE, __LINE__);
        return 1;
    }
    if (acOutput == nullptr) {
        ax_ErrorPush("ax_EscapeSpecialCharacters", 2, "NULL pointer", STRING_UTIL_SOURCE, __LINE__);
        return 2;
    }
    char* q = acOutput;
    for (const char* p = acText; *p != '\0'; ++p) {
        switch (*p) {
        case '"':
        case '$':
        case '`':
            *q++ = '\\';
            *q++ = *p;
            break;
        case '%':
            *q++ = '"';
            *q++ = '%';
            *q++ = '"';
            break;
        default:
            *q++ = *p;
            break;
        }
    }
    *q = '\0';
    return 0;
}

// Accepts a text only if it is one finite number apart from blanks around it: " +1.5 " gives 1.5,
// while "1.5x" and an empty text give false. *pd is written on success only.
bool ax_ParseWholeReal(const char* acText, double* pd)
{
    if (acText == nullptr || pd == nullptr)
        return false;
    const auto bBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const char* ac = acText;
    while (bBlank(*ac))
        ++ac;
    // std::from_chars does not accept a leading plus sign, so it is skipped here.
    if (*ac == '+')
        ++ac;
    const char* acEnd = ac + std::strlen(ac);
    while (acEnd > ac && bBlank(acEnd[-1]))
        --acEnd;
    double d = 0.0;
    const auto z = std::from_chars(ac, acEnd, d);
    // The end pointer rejects trailing characters, the error code covers values out of range, and
    // isfinite is needed because from_chars also reads "inf" and "nan".
    if (z.ec != std::errc() || z.ptr != acEnd || !std::isfinite(d))
        return false;
    *pd = d;
    return true;
}
