/*
 * Escapes text for XML by building a new string in one pass and swapping it into the caller's,
 * with a flag that adds the whitespace references attributes need. A separate check rejects
 * control bytes and then leaves the UTF-8 test to KxuUnicodeUtil.
 */
#include "mox_utility/misc/KxuXmlUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuUnicodeUtil.h"

namespace {

// Returns null for a character that is to be copied as it is.
const char* Entity(char c, bool bAttribute)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    case '\t':
        return bAttribute ? "&#x9;" : nullptr;
    case '\n':
        return bAttribute ? "&#xA;" : nullptr;
    case '\r':
        return bAttribute ? "&#xD;" : nullptr;
    default:
        return nullptr;
    }
}

// One walk from the start; an entity written is never looked at again, so
// its "&" is not replaced a second time.
void Replace(std::string* pstrText, bool bAttribute)
{
    if (pstrText == nullptr)
        return;
    std::string strOut;
    strOut.reserve(pstrText->size());
    // Going byte by byte does not harm UTF-8, since the bytes of a multibyte character are all
    // 0x80 or above and match no case in Entity.
    for (char c : *pstrText) {
        const char* acEntity = Entity(c, bAttribute);
        if (acEntity != nullptr)
            strOut += acEntity;
        else
            strOut += c;
    }
    pstrText->swap(strOut);
}

} // namespace

void KxuXmlUtil::ReplaceSpecialCharacters(std::string* pstrText)
{
    Replace(pstrText, false);
}

void KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr(std::string* pstrText)
{
    Replace(pstrText, true);
}

bool KxuXmlUtil::IsWritableAsUTF8InXML(const char* pcText)
{
    KXU_ASSERT(pcText != NULL);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pcText); *p != 0; ++p) {
        unsigned char b = *p;
        // The gap between the two ranges lets tab (0x09) and line feed (0x0A) through.
        if ((b >= 0x01 && b <= 0x08) || (b >= 0x0B && b <= 0x1F) || b == 0x7F)
            return false;
    }
    return KxuUnicodeUtil::IsProcessableAsUTF8String(pcText);
}
