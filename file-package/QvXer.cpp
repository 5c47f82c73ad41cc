/*
 * Builds and checks the text of XML attributes and supplies the heap that Xerces-C can be given.
 * Escape rewrites markup characters and the three blanks but does not look at encoding, so
 * malformed UTF-8 and other control characters pass through it; IsXmlText is the check that
 * refuses them. IsXmlName does the same for names, which MakeXmlAttribute escapes but does not
 * check.
 */
#include "file-package/QvXer.h"

#include <xercesc/util/OutOfMemoryException.hpp>

#include <cstdint>
#include <cstdlib>

namespace QvXer {

void* SimpleMemoryManager::allocate(XMLSize_t nSize)
{
    // malloc(0) may return null, which the test below would take for exhausted memory, so an empty
    // request asks for one byte.
    void* p = std::malloc(nSize != 0 ? nSize : 1);
    if (p == nullptr)
        throw xercesc::OutOfMemoryException();
    return p;
}

void SimpleMemoryManager::deallocate(void* p)
{
    std::free(p);
}

SimpleMemoryManager& GetMemoryManager()
{
    static SimpleMemoryManager s_zManager;
    return s_zManager;
}

std::string Escape(const std::string& strText)
{
    std::string strOut;
    // A lower bound only: "a<b" grows from 3 bytes to 6.
    strOut.reserve(strText.size());
    for (const char c : strText) {
        switch (c) {
        case '"':
            strOut += "&quot;";
            break;
        case '&':
            strOut += "&amp;";
            break;
        case '\'':
            strOut += "&apos;";
            break;
        case '<':
            strOut += "&lt;";
            break;
        case '>':
            strOut += "&gt;";
            break;
        case '\t':
            strOut += "&#x9;";
            break;
        case '\n':
            strOut += "&#xA;";
            break;
        case '\r':
            strOut += "&#xD;";
            break;
        default:
            strOut += c;
            break;
        }
    }
    return strOut;
}

std::string MakeXmlAttribute(const std::string& strName, const std::string& strValue)
{
    return " " + Escape(strName) + "=\"" + Escape(strValue) + "\" ";
}

bool IsXmlText(const std::string& strText)
{
    const auto* p = reinterpret_cast<const unsigned char*>(strText.data());
    const size_t n = strText.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        uint32_t c;
        size_t nMore;
        if (b < 0x80) {
            c = b;
            nMore = 0;
        } else if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1Fu;
            nMore = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            c = b & 0x0Fu;
            nMore = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07u;
            nMore = 3;
        } else {
            // Continuation bytes 0x80 to 0xBF cannot lead, 0xC0 and 0xC1 would start only overlong
            // forms, and 0xF5 upwards exceeds U+10FFFF.
            return false;
        }
        // Bytes left after the lead byte; i < n keeps the subtraction from wrapping.
        if (n - i - 1 < nMore)
            return false;
        for (size_t k = 1; k <= nMore; ++k) {
            if ((p[i + k] & 0xC0u) != 0x80u)
                return false;
            // Six bits per continuation byte: E2 82 AC gives 0x2, 0x82, then 0x20AC.
            c = (c << 6) | (p[i + k] & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF.
        if ((nMore == 2 && c < 0x800) || (nMore == 3 && (c < 0x10000 || c > 0x10FFFF)))
            return false;
        if (c >= 0xD800 && c <= 0xDFFF)
            return false;
        // The characters XML 1.0 allows.
        if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        i += nMore + 1;
    }
    return true;
}

bool IsXmlName(const std::string& strName)
{
    if (strName.empty())
        return false;
    // Explicit ranges keep the locale out of it; a colon is refused, so prefixed names fail.
    auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!isLetter(strName[0]))
        return false;
    for (const char c : strName) {
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.')
            return false;
    }
    return true;
}

} // namespace QvXer
