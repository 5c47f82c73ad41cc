// Escaping of text for XML element content and attribute values.
#ifndef KXU_XML_UTIL_H
#define KXU_XML_UTIL_H

#include <string>

class KxuXmlUtil {
public:
    // In place: & < > " ' become their entities. A null pointer does nothing.
    static void ReplaceSpecialCharacters(std::string* pstrText);
    // As above, and tab, line feed and carriage return become character
    // references, so that attribute values keep them through normalisation.
    static void ReplaceSpecialCharactersForCDATAAttr(std::string* pstrText);
    // False for bytes 0x01-0x08, 0x0B-0x1F (CR included) and 0x7F; otherwise
    // whether the text has the shape of UTF-8. Throws for a null text.
    static bool IsWritableAsUTF8InXML(const char* pcText);
};

#endif
