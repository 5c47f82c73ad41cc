/*
 * Forms the elements of the XML log and writes them to a stream in the ANSI code page.
 * ax_LogOStreamOpenTag builds a whole element as one string from its tag name, cleaned attribute
 * names and escaped values, and then writes it in one go. The encoding mode is kept apart from
 * this as one value for the process, read from the environment when first asked for or when
 * ax_LogReadEncoding is called.
 */
#include "vuq_file/ax_LogXML.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/misc/KxuXmlUtil.h"

#include <atomic>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

enum : int { AX_LOG_ENCODING_SJIS = 0, AX_LOG_ENCODING_UTF8 = 1, AX_LOG_ENCODING_UNREAD = -1 };
enum : int { AX_LOG_RC_EXCEPTION = 99 };

// Atomic because any thread may ask first. Two threads that both find it unread each read the
// environment and store what they found.
std::atomic<int> s_iLogEncoding{AX_LOG_ENCODING_UNREAD};

int st_EncodingFromEnvironment()
{
    const char* acValue = std::getenv("QRV_WRITE_SJIS_XML_LOG");
    // The value 1 gives Shift_JIS, while 0, a negative number or an unset variable gives UTF-8.
    return acValue != nullptr && mog_atol(acValue) > 0 ? AX_LOG_ENCODING_SJIS : AX_LOG_ENCODING_UTF8;
}

std::string st_ToAcp(const std::string& str)
{
    return KxuString(str, KxuString::GetCurrentCharSetMode()).GetAcpString();
}

// A name of the log may not hold a special character of XML. None of them
// can be the trail byte of a double-byte character.
std::string st_ValidName(const char* acName)
{
    // Characters are replaced one for one, so a name such as a&b becomes a_b and keeps its length.
    std::string str(acName);
    for (char& c : str)
        if (c == '&' || c == '"' || c == '<' || c == '>' || c == '\'')
            c = '_';
    return st_ToAcp(str);
}

std::string st_EscapedText(const char* acText)
{
    std::string str(acText);
    // Escaping comes before the conversion, so it works on the text in the current character set
    // and not on code page bytes.
    KxuXmlUtil::ReplaceSpecialCharacters(&str);
    return st_ToAcp(str);
}

} // namespace

int ax_LogGetEncoding()
{
    int iEncoding = s_iLogEncoding.load();
    if (iEncoding == AX_LOG_ENCODING_UNREAD) {
        iEncoding = st_EncodingFromEnvironment();
        s_iLogEncoding.store(iEncoding);
    }
    return iEncoding;
}

void ax_LogReadEncoding()
{
    s_iLogEncoding.store(st_EncodingFromEnvironment());
}

int ax_LogOStreamOpenTag(std::ostream& os, const char* acTagName, int nAttr, const char* const* aacAttrName,
                         const char* const* aacAttrValue, const char* acText, int bClose)
{
    return KXU_GUARD_RC("ax_LogOStreamOpenTag", static_cast<int>(AX_LOG_RC_EXCEPTION), [&] {
        KXU_ASSERT(acTagName != 0);
        KXU_ASSERT(nAttr == 0 || (aacAttrName != 0 && aacAttrValue != 0));
        // The whole element is formed first, so that a refused argument
        // leaves nothing of it in the stream.
        const std::string strTag = st_ToAcp(acTagName);
        std::string strOut = "<" + strTag + " ";
        for (int i = 0; i < nAttr; ++i) {
            KXU_ASSERT(aacAttrName[i] != 0);
            KXU_ASSERT(aacAttrValue[i] != 0);
            strOut += st_ValidName(aacAttrName[i]) + "=\"" + st_EscapedText(aacAttrValue[i]) + "\" ";
        }
        if (acText != nullptr) {
            strOut += ">\n" + st_EscapedText(acText) + "\n";
            // With a text and bClose of 0 the element stays open, and the caller has to write the
            // end tag after its children.
            if (bClose != 0)
                strOut += "</" + strTag + ">\n";
        } else {
            strOut += bClose != 0 ? "/>\n" : ">\n";
        }
        os.write(strOut.data(), static_cast<std::streamsize>(strOut.size()));
        // The state of the stream is tested after the write, so a stream that had already failed
        // before the call is reported too.
        if (!os)
            KXU_THROW("the stream refused the element");
        return 0;
    });
}
