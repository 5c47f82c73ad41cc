#include "vuq_qox3/xml/KelXercesKutString.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuUnicodeUtil.h"

#include <cstdint>

namespace mox {

namespace {

// The code-point limits of the UTF-8 forms, one to five bytes.
const uint32_t ONE_BYTE_LIMIT = 0x7F;
const uint32_t TWO_BYTE_LIMIT = 0x7FF;
const uint32_t THREE_BYTE_LIMIT = 0xFFFF;
const uint32_t FOUR_BYTE_LIMIT = 0x1FFFFF;

const char16_t SURROGATE_FIRST = 0xD800;
const char16_t SURROGATE_LAST = 0xDFFF;
// (lead - 0xD7C0) << 10 + (trail - 0xDC00) is the code point of a pair.
const uint32_t LEAD_OFFSET = 0xD7C0;
const uint32_t TRAIL_OFFSET = 0xDC00;

void st_AppendContinuation(std::string& str, uint32_t uCode, int iShift)
{
    str.push_back(static_cast<char>(0x80 | ((uCode >> iShift) & 0x3F)));
}

void st_AppendCodePoint(std::string& str, uint32_t uCode)
{
    if (uCode <= ONE_BYTE_LIMIT) {
        str.push_back(static_cast<char>(uCode));
        return;
    }
    int nContinuation = 0;
    uint32_t uLead = 0;
    if (uCode <= TWO_BYTE_LIMIT) {
        nContinuation = 1;
        uLead = 0xC0;
    } else if (uCode <= THREE_BYTE_LIMIT) {
        nContinuation = 2;
        uLead = 0xE0;
    } else if (uCode <= FOUR_BYTE_LIMIT) {
        nContinuation = 3;
        uLead = 0xF0;
    } else {
        nContinuation = 4;
        uLead = 0xF8;
    }
    str.push_back(static_cast<char>(uLead | (uCode >> (6 * nContinuation))));
    for (int i = nContinuation - 1; i >= 0; --i)
        st_AppendContinuation(str, uCode, 6 * i);
}

} // namespace

std::string KelXercesKutString::TranscodeUTF16ToUTF8(const XMLCh* pcUTF16)
{
    return KXU_GUARD("KelXercesKutString::TranscodeUTF16ToUTF8", [&] {
        KXU_ASSERT(pcUTF16 != 0);
        std::string str;
        for (const XMLCh* p = pcUTF16; *p != 0; ++p) {
            uint32_t uCode = static_cast<uint32_t>(*p);
            // A lead unit right before the end stands alone: the terminator
            // is never taken as its partner.
            if (*p >= SURROGATE_FIRST && *p <= SURROGATE_LAST && p[1] != 0) {
                ++p;
                uCode = ((uCode - LEAD_OFFSET) << 10) + (static_cast<uint32_t>(*p) - TRAIL_OFFSET);
            }
            st_AppendCodePoint(str, uCode);
        }
        return str;
    });
}

KxuString KelXercesKutString::ToKxuString(const XMLCh* pcText, KxuCharSetMode eMode)
{
    return KXU_GUARD("KelXercesKutString::ToKxuString", [&] {
        KXU_ASSERT(pcText != 0);
        if (eMode == KXU_CHARSET_UTF8)
            return KxuString(TranscodeUTF16ToUTF8(pcText), KXU_CHARSET_UTF8);
        return KxuString(KxuUnicodeUtil::ConvertStringUCS2IntoAcp(pcText), KXU_CHARSET_ACP);
    });
}

} // namespace mox
