// Services without state that the neutral format 3 writers share: the alias
// path text of an element, the tests that decide whether a text is written
// as it is, escaped or binary-coded, and the escaping itself.
#ifndef KEL_XML_WRITER_H
#define KEL_XML_WRITER_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <string>

namespace vuq {

class KelXmlWriter {
public:
    // "c<component id>/<path>" of the element's alias, which is made when
    // missing, so that its owner's "Aliases" list carries it afterwards.
    // "!pElem.IsNull()", "!pElemOwner.IsNull()", "!pAlias.IsNull()".
    static std::string GetAliasPathFor(const mox::KxmSmartPtr<mox::KxmElement>& pElem);

    // True when the text holds a byte other than tab, line feed and 32 to
    // 126. "pcText != 0".
    static bool IsNeedEncode(const char* pcText);
    // The same over every byte of the string; a zero byte needs coding.
    static bool IsNeedEncode(const std::string& strText);
    // False for a byte 1 to 8, 11 to 31 or 127 or text that is not UTF-8.
    static bool IsWritableAsUTF8InXML(const char* pcText);
    // The same over every byte of the string; a zero byte is not writable.
    static bool IsWritableAsUTF8InXML(const std::string& strText);

    // Tab, line feed, carriage return and the five markup characters
    // replaced, for an attribute value.
    static std::string EscapeForAttribute(std::string strText);
    // The five markup characters replaced, for element text.
    static std::string EscapeForText(std::string strText);

    // A short text of the current character-set mode as attribute value:
    // its UTF-8 form escaped when writable in XML, else binary-coded, which
    // *pbEncoded tells.
    static std::string MakeAttributeText(const std::string& strText, bool* pbEncoded);
};

} // namespace vuq

#endif
