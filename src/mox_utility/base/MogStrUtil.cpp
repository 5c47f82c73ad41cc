/*
 * Searches, steps through, trims and cleans C strings by whole characters, in the code page or in
 * UTF-8. The overloads without a mode read the current one and pass it on, so the work is done by
 * helpers that take the mode as an argument; only the substring search reads it itself. Code-page
 * walks must start on a character boundary, because a trail byte can look like an ASCII character.
 * The two editing functions work in place and never lengthen the text.
 */
#include "mox_utility/base/MogStrUtil.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "platform/codepage.h"

#include <cstring>

namespace {

// Length of the code-page character at p (1 or 2). A lead byte before the
// terminator is taken alone, so a walk never passes the end of the text.
size_t AcpCharLength(const char* p)
{
    if (PlatIsLeadByte(PLAT_CP_ACP, static_cast<unsigned char>(p[0])) && p[1] != '\0')
        return 2;
    return 1;
}

// nLength must come from AcpCharLength for the same p. 83 5C gives 0x835C, which cannot be
// confused with a lone 5C.
unsigned AcpCharValue(const char* p, size_t nLength)
{
    unsigned v = static_cast<unsigned char>(p[0]);
    if (nLength == 2)
        v = (v << 8) | static_cast<unsigned char>(p[1]);
    return v;
}

// Last = false: the first match; true: the last.
const char* AcpFindChar(const char* s, unsigned c, bool bLast)
{
    const char* pFound = nullptr;
    const char* p = s;
    // Steps by whole characters, so trail bytes are not compared by themselves. The loop leaves p
    // on the terminator, which the search for 0 returns.
    for (; *p != '\0'; p += AcpCharLength(p)) {
        if (AcpCharValue(p, AcpCharLength(p)) == c) {
            if (!bLast)
                return p;
            pFound = p;
        }
    }
    if (c == 0)
        return p; // the terminator, as strchr finds it
    return pFound;
}

const char* FindChar(const char* s, int c, bool bLast, KxuCharSetMode eMode)
{
    if (s == nullptr)
        return nullptr;
    if (eMode == KXU_CHARSET_ACP) {
        // A byte passed as a signed char means that byte.
        if (c < 0 && c >= -128)
            c &= 0xFF;
        return AcpFindChar(s, static_cast<unsigned>(c), bLast);
    }
    // UTF-8: only ASCII can be searched as a byte.
    if (c < 0 || c >= 128)
        return nullptr;
    // A plain byte search is enough: in UTF-8 the bytes of a longer character are all 80 or above,
    // so an ASCII value cannot match inside one. A search for 0 finds the terminator.
    return bLast ? std::strrchr(s, c) : std::strchr(s, c);
}

const char* FindString(const char* s, const char* pattern)
{
    if (s == nullptr || pattern == nullptr)
        return nullptr;
    if (KxuString::GetCurrentCharSetMode() != KXU_CHARSET_ACP)
        return std::strstr(s, pattern);
    size_t nPattern = std::strlen(pattern);
    // The comparison comes before the end test, so an empty pattern matches at once, even in an
    // empty text. strncmp stops at the terminator and does not read past it when the rest is
    // shorter than the pattern.
    for (const char* p = s;; p += AcpCharLength(p)) {
        if (std::strncmp(p, pattern, nPattern) == 0)
            return p;
        if (*p == '\0')
            return nullptr;
    }
}

// Moves at least one byte, so pcCurrent must not stand on the terminator. In UTF-8 the first byte
// is taken whatever it is, then the continuation bytes after it.
const char* Inc(const char* pcCurrent, KxuCharSetMode eMode)
{
    const char* pResult = nullptr;
    bool bOk = KXU_GUARD_CLEAR("mog_strinc", "unexpected exception", [&] {
        KXU_ASSERT(pcCurrent != NULL);
        if (eMode == KXU_CHARSET_ACP) {
            pResult = pcCurrent + AcpCharLength(pcCurrent);
        } else if (eMode == KXU_CHARSET_UTF8) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(pcCurrent) + 1;
            while (*p >= 0x80 && *p <= 0xBF)
                ++p;
            pResult = reinterpret_cast<const char*>(p);
        } else {
            KXU_THROW("invalid character set mode");
        }
    });
    // After a failure the result still advances by one byte, so a loop that walks with it comes to
    // an end.
    if (!bOk)
        return pcCurrent != nullptr ? pcCurrent + 1 : nullptr;
    return pResult;
}

} // namespace

const char* mog_strchr(const char* s, int c)
{
    return FindChar(s, c, false, KxuString::GetCurrentCharSetMode());
}

// The cast only gives back the write access the caller's own pointer already had.
char* mog_strchr(char* s, int c)
{
    return const_cast<char*>(FindChar(s, c, false, KxuString::GetCurrentCharSetMode()));
}

const char* mog_strchr(const char* s, int c, KxuCharSetMode eMode)
{
    return FindChar(s, c, false, eMode);
}

const char* mog_strrchr(const char* s, int c)
{
    return FindChar(s, c, true, KxuString::GetCurrentCharSetMode());
}

char* mog_strrchr(char* s, int c)
{
    return const_cast<char*>(FindChar(s, c, true, KxuString::GetCurrentCharSetMode()));
}

const char* mog_strrchr(const char* s, int c, KxuCharSetMode eMode)
{
    return FindChar(s, c, true, eMode);
}

const char* mog_strstr(const char* s, const char* pattern)
{
    return FindString(s, pattern);
}

char* mog_strstr(char* s, const char* pattern)
{
    return const_cast<char*>(FindString(s, pattern));
}

const char* mog_strinc(const char* p)
{
    return Inc(p, KxuString::GetCurrentCharSetMode());
}

char* mog_strinc(char* p)
{
    return const_cast<char*>(Inc(p, KxuString::GetCurrentCharSetMode()));
}

const char* mog_strinc(const char* p, KxuCharSetMode eMode)
{
    return Inc(p, eMode);
}

void MogStrRightCut(size_t nMaxBytes, char* acStr)
{
    MogStrRightCut(nMaxBytes, acStr, KxuString::GetCurrentCharSetMode());
}

void MogStrRightCut(size_t nMaxBytes, char* acStr, KxuCharSetMode eMode)
{
    KXU_GUARD("MogStrRightCut", [&] {
        KXU_ASSERT(acStr != NULL);
        // One pass: remember where the run of trailing blanks starts and
        // where the byte limit cuts; past the limit keep walking only while
        // blanks might still reach the end of the text.
        char* pBlankRun = nullptr;
        char* pCut = nullptr;
        char* p = acStr;
        while (*p != '\0') {
            unsigned char b = static_cast<unsigned char>(*p);
            // Everything else, that is 01 to 20 and 7F, counts as blank. Any other character ends
            // the run, so pBlankRun is set at the end only if the blanks reach it.
            if (b >= 0x80 || (b >= 0x21 && b <= 0x7E))
                pBlankRun = nullptr;
            else if (pBlankRun == nullptr)
                pBlankRun = p;
            char* pNext = const_cast<char*>(Inc(p, eMode));
            // The first character that ends beyond the limit fixes pCut at its start; later ones
            // leave it alone. Once no blank run is open, the rest of the text cannot change the
            // result.
            if (static_cast<size_t>(pNext - acStr) > nMaxBytes) {
                if (pCut == nullptr && static_cast<size_t>(p - acStr) <= nMaxBytes)
                    pCut = p;
                if (pBlankRun == nullptr)
                    break;
            }
            p = pNext;
        }
        // The earlier of the two places wins. "abc" with three blanks and limit 4 has pCut at 4
        // and the run at 3, so it is cut at 3. In "abc   def" the walk stops at 'd', the run is
        // dropped and the cut stays at 4.
        if (*p == '\0' && pBlankRun != nullptr && (pCut == nullptr || pCut > pBlankRun))
            pCut = pBlankRun;
        if (pCut != nullptr)
            *pCut = '\0';
    });
}

void MogStrValidate(const char* acInvalid, char cMod, char* acText)
{
    MogStrValidate(acInvalid, cMod, acText, KxuString::GetCurrentCharSetMode());
}

void MogStrValidate(const char* acInvalid, char cMod, char* acText, KxuCharSetMode eMode)
{
    KXU_GUARD("MogStrValidate", [&] {
        if (acInvalid == nullptr || acText == nullptr)
            KXU_THROW("NULL char*");
        // cMod is written once per byte, so only a character that is a single byte in both modes
        // keeps the text well formed.
        if (static_cast<unsigned char>(cMod) >= 128)
            KXU_THROW("only ASCII character is supported (cMod)");
        if (eMode == KXU_CHARSET_UTF8) {
            char* p = acText;
            while (*p != '\0') {
                size_t n = 1;
                while (static_cast<unsigned char>(p[n]) >= 0x80 && static_cast<unsigned char>(p[n]) <= 0xBF)
                    ++n;
                // Runs of up to 6 bytes fit into acChar with a terminator to spare; longer ones
                // are no character and are replaced without a look at the set.
                bool bReplace = n > 6;
                if (!bReplace) {
                    char acChar[8] = {};
                    std::memcpy(acChar, p, n);
                    // The whole character must occur in the set: C3 A9 is not found in a set that
                    // holds only A9.
                    bReplace = std::strstr(acInvalid, acChar) != nullptr;
                }
                if (bReplace)
                    std::memset(p, cMod, n);
                p += n;
            }
            // Leaves the lambda, and with it the UTF-8 case; the code below is for code-page text.
            return;
        }
        for (char* p = acText; *p != '\0';) {
            size_t n = AcpCharLength(p);
            unsigned v = AcpCharValue(p, n);
            bool bInvalid = false;
            // The set is walked by characters as well, so the trail byte of a double-byte entry
            // does not make a backslash invalid.
            for (const char* q = acInvalid; *q != '\0' && !bInvalid; q += AcpCharLength(q))
                bInvalid = AcpCharValue(q, AcpCharLength(q)) == v;
            if (bInvalid)
                std::memset(p, cMod, n);
            p += n;
        }
    });
}
