/*
 * Converts NUL-terminated text between UTF-16 and either UTF-8 or a legacy code page. Both public
 * conversions follow one path: resolve the code page number, refuse an unknown one, take a
 * shortcut for pure ASCII, else decode or encode into a growing string that CopyOut measures or
 * copies for the caller. UTF-8 is handled by hand; other code pages go through RunIconv, whose
 * callback supplies the output wherever iconv stops at a character. The one piece of shared state
 * is the selected ANSI code page, which PlatSetAnsiCodePage changes only after iconv has opened
 * converters in both directions.
 */
#include "platform/codepage.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <string>
#include <type_traits>

namespace {

// Relaxed access is enough because the number stands alone: no other data is published through it.
std::atomic<uint32_t> s_uiAnsiCodePage{1252};

constexpr char16_t kReplacement = 0xFFFD;

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
// Naming the byte order makes iconv use the machine's own layout, so its bytes can be taken as
// char16_t, and keeps a byte order mark out of the output.
constexpr const char* kUtf16Name = "UTF-16BE";
#else
constexpr const char* kUtf16Name = "UTF-16LE";
#endif

bool IsKnownCodePage(uint32_t cp)
{
    return cp == 874 || cp == 932 || cp == 936 || cp == 949 || cp == 950 || (cp >= 1250 && cp <= 1258);
}

uint32_t Resolve(uint32_t cp)
{
    // Only 0 is replaced. The stored value can't itself be 0 or 65001, since PlatSetAnsiCodePage
    // refuses both, so one step is enough.
    return cp == PLAT_CP_ACP ? s_uiAnsiCodePage.load(std::memory_order_relaxed) : cp;
}

std::string IconvName(uint32_t cp)
{
    // The longest result is "CP", ten digits and the terminator, 13 bytes.
    char acName[16];
    std::snprintf(acName, sizeof acName, "CP%u", cp);
    return acName;
}

// Windows-1252 leaves five bytes undefined and maps them to the C1 controls
// of the same value; iconv rejects them.
bool IsCp1252Hole(uint32_t u)
{
    return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
}

// Owns one iconv descriptor for the length of a conversion. Copying is deleted because two owners
// would close the same descriptor twice.
class Iconv {
public:
    Iconv(const char* acTo, const char* acFrom) : m_cd(iconv_open(acTo, acFrom)) {}
    ~Iconv()
    {
        if (Ok())
            iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    // iconv_open reports failure as -1 cast to iconv_t, not as null.
    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Runs iconv over [in, in + nIn) appending to out; on a byte or unit it
// cannot convert calls onBad(position) which appends its own output and
// returns how many input bytes to skip.
template <class Out, class OnBad>
bool RunIconv(iconv_t cd, const char* in, size_t nIn, Out& out, OnBad onBad)
{
    char acChunk[1024];
    char* pIn = const_cast<char*>(in);
    size_t nLeft = nIn;
    while (nLeft > 0) {
        char* pOut = acChunk;
        size_t nOut = sizeof acChunk;
        size_t rc = iconv(cd, &pIn, &nLeft, &pOut, &nOut);
        // Appended before the result is looked at: iconv may have converted text ahead of the
        // point where it stopped, and that must come before whatever onBad adds.
        out.append(reinterpret_cast<const typename Out::value_type*>(acChunk),
                   (sizeof acChunk - nOut) / sizeof(typename Out::value_type));
        if (rc != static_cast<size_t>(-1))
            continue;
        // The chunk is full. pIn and nLeft have already moved on, so the next round resumes there
        // with an empty chunk.
        if (errno == E2BIG)
            continue;
        // EINVAL is a character cut off by the end of the input; it goes to onBad just like an
        // invalid one (EILSEQ).
        if (errno != EILSEQ && errno != EINVAL)
            return false;
        iconv(cd, nullptr, nullptr, nullptr, nullptr); // reset shift state
        size_t nSkip = onBad(pIn, nLeft);
        // At least one byte is skipped, or the loop could meet the same byte for ever, and never
        // more than nLeft, or the unsigned count would wrap.
        if (nSkip == 0)
            nSkip = 1;
        if (nSkip > nLeft)
            nSkip = nLeft;
        pIn += nSkip;
        nLeft -= nSkip;
    }
    return true;
}

// UTF-8 decoding by hand: invalid sequences become U+FFFD per maximal
// ill-formed subpart, as the Windows decoder does since Vista.
void DecodeUtf8(const unsigned char* s, size_t n, std::u16string& out)
{
    size_t i = 0;
    while (i < n) {
        unsigned b = s[i];
        if (b < 0x80) {
            out.push_back(static_cast<char16_t>(b));
            ++i;
            continue;
        }
        int nTrail;
        // Range allowed for the next trail byte. Some lead bytes narrow it for the first trail
        // only, which shuts out overlong forms, surrogates and values above U+10FFFF; E0 80 80,
        // for instance, fails at its second byte.
        unsigned lo = 0x80, hi = 0xBF;
        uint32_t cp;
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        if (b >= 0xC2 && b <= 0xDF) {
            nTrail = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            nTrail = 2;
            cp = b & 0x0F;
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            nTrail = 3;
            cp = b & 0x07;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool bOk = true;
        for (int k = 0; k < nTrail; ++k, ++j) {
            unsigned t = j < n ? s[j] : 0;
            // On failure j stays on the offending byte, which is then decoded afresh: E2 82 41
            // gives one U+FFFD and then "A", while ED A0 80 gives three U+FFFD.
            if (j >= n || t < lo || t > hi) {
                bOk = false;
                break;
            }
            cp = (cp << 6) | (t & 0x3F);
            lo = 0x80;
            hi = 0xBF;
        }
        if (!bOk) {
            out.push_back(kReplacement);
            i = j;
            continue;
        }
        // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and whose lower ten bits 0x200
        // give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i = j;
    }
}

void EncodeUtf8(const char16_t* s, size_t n, std::string& out)
{
    for (size_t i = 0; i < n; ++i) {
        uint32_t cp = s[i];
        // The bound is tested before s[i + 1] is read, so a high surrogate at the end of the text
        // counts as lone.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
}

bool DecodeCodePage(uint32_t cp, const char* s, size_t n, std::u16string& out)
{
    Iconv cd(kUtf16Name, IconvName(cp).c_str());
    if (!cd.Ok())
        return false;
    return RunIconv(cd.Get(), s, n, out, [&](const char* p, size_t nLeft) -> size_t {
        unsigned char b = static_cast<unsigned char>(*p);
        out.push_back(cp == 1252 && IsCp1252Hole(b) ? static_cast<char16_t>(b) : kReplacement);
        // A broken double-byte pair is one character, unless its second
        // byte cannot be a trail byte at all (a control or a digit stays).
        bool bPair = PlatIsLeadByte(cp, b) && nLeft >= 2 && static_cast<unsigned char>(p[1]) >= 0x40;
        // In 932, 0x81 followed by a newline skips one byte, so the newline is converted next; a
        // bad pair whose second byte is 0x40 or above yields a single U+FFFD.
        return bPair ? 2 : 1;
    });
}

bool EncodeCodePage(uint32_t cp, const char16_t* s, size_t n, std::string& out, const char* acDefault)
{
    Iconv cd(IconvName(cp).c_str(), kUtf16Name);
    if (!cd.Ok())
        return false;
    const char* acSub = acDefault != nullptr ? acDefault : "?";
    // RunIconv counts bytes, so the callback returns 2 for one UTF-16 unit and 4 for a surrogate
    // pair.
    return RunIconv(cd.Get(), reinterpret_cast<const char*>(s), n * sizeof(char16_t), out,
                    [&](const char* p, size_t nLeft) -> size_t {
                        char16_t u;
                        std::memcpy(&u, p, sizeof u);
                        if (cp == 1252 && IsCp1252Hole(u)) {
                            out.push_back(static_cast<char>(u));
                            return 2;
                        }
                        // The default text is inserted as it stands, without conversion, so the
                        // caller must give it in the target code page.
                        out.append(acSub);
                        // A surrogate pair is one character.
                        if (u >= 0xD800 && u <= 0xDBFF && nLeft >= 4) {
                            char16_t v;
                            std::memcpy(&v, p + 2, sizeof v);
                            if (v >= 0xDC00 && v <= 0xDFFF)
                                return 4;
                        }
                        return 2;
                    });
}

template <class Ch>
bool IsAscii(const Ch* p, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (static_cast<uint32_t>(static_cast<typename std::make_unsigned<Ch>::type>(p[i])) >= 0x80)
            return false;
    }
    return true;
}

template <class Ch>
size_t CopyOut(const std::basic_string<Ch>& str, Ch* pDst, size_t nDst)
{
    // The terminator is counted, so success is at least 1 and 0 can only mean failure. Output is
    // all or nothing: a buffer one unit too small is left untouched.
    size_t nNeed = str.size() + 1;
    if (nDst == 0)
        return nNeed;
    if (pDst == nullptr || nDst < nNeed)
        return 0;
    std::memcpy(pDst, str.data(), str.size() * sizeof(Ch));
    pDst[str.size()] = 0;
    return nNeed;
}

} // namespace

uint32_t PlatGetAnsiCodePage()
{
    return s_uiAnsiCodePage.load(std::memory_order_relaxed);
}

bool PlatIsSupportedCodePage(uint32_t uiCodePage)
{
    if (!IsKnownCodePage(uiCodePage))
        return false;
    // Text is converted both ways, so a converter must open in each direction; both are closed
    // again on return.
    Iconv a(kUtf16Name, IconvName(uiCodePage).c_str());
    Iconv b(IconvName(uiCodePage).c_str(), kUtf16Name);
    return a.Ok() && b.Ok();
}

bool PlatSetAnsiCodePage(uint32_t uiCodePage)
{
    if (!PlatIsSupportedCodePage(uiCodePage))
        return false;
    s_uiAnsiCodePage.store(uiCodePage, std::memory_order_relaxed);
    return true;
}

bool PlatIsLeadByte(uint32_t uiCodePage, unsigned char b)
{
    switch (Resolve(uiCodePage)) {
    // The gap between the two ranges matters: 0xA1 to 0xDF are half-width kana, single bytes in
    // this code page.
    case 932: // Shift-JIS
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936: // GBK
    case 949: // Unified Hangul
    case 950: // Big5
        return b >= 0x81 && b <= 0xFE;
    default:
        return false;
    }
}

size_t PlatMultiByteToWideChar(uint32_t uiCodePage, const char* acSrc, char16_t* pDst, size_t nDst)
{
    if (acSrc == nullptr)
        return 0;
    uint32_t cp = Resolve(uiCodePage);
    // Checked ahead of the ASCII shortcut, so that an unknown code page fails whatever the text
    // holds.
    if (cp != PLAT_CP_UTF8 && !IsKnownCodePage(cp))
        return 0;
    size_t n = std::strlen(acSrc);
    std::u16string out;
    if (IsAscii(acSrc, n)) {
        out.assign(acSrc, acSrc + n); // every supported code page extends ASCII
    } else if (cp == PLAT_CP_UTF8) {
        DecodeUtf8(reinterpret_cast<const unsigned char*>(acSrc), n, out);
    } else {
        if (!DecodeCodePage(cp, acSrc, n, out))
            return 0;
    }
    // A sizing call with nDst 0 has done the whole conversion by now, so sizing and then
    // converting does the work twice.
    return CopyOut(out, pDst, nDst);
}

size_t PlatWideCharToMultiByte(uint32_t uiCodePage, const char16_t* pSrc, char* acDst, size_t nDst,
                               const char* acDefault)
{
    if (pSrc == nullptr)
        return 0;
    uint32_t cp = Resolve(uiCodePage);
    if (cp != PLAT_CP_UTF8 && !IsKnownCodePage(cp))
        return 0;
    size_t n = 0;
    while (pSrc[n] != 0)
        ++n;
    std::string out;
    // Empty text counts as ASCII too and ends up as the terminator alone.
    if (IsAscii(pSrc, n)) {
        out.assign(pSrc, pSrc + n);
    } else if (cp == PLAT_CP_UTF8) {
        EncodeUtf8(pSrc, n, out);
    } else {
        if (!EncodeCodePage(cp, pSrc, n, out, acDefault))
            return 0;
    }
    return CopyOut(out, acDst, nDst);
}
