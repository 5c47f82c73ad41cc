/*
 * Turns element references and texts into a form that can stand in an XML document. A text is
 * first tested byte by byte or by KxuXmlUtil, and the outcome decides between escaping and binary
 * coding; MakeAttributeText runs that whole path. No state is kept between calls.
 */
#include "vuq_qox3/xml/KelXmlWriter.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/misc/KxuXmlUtil.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"

using mox::KxmElement;
using mox::KxmElementAlias;
using mox::KxmElementOwner;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

// Carriage return is not plain, and neither is a byte of 128 or more. The unsigned parameter
// matters: as a signed char, 0xC3 would be negative instead of 195.
bool st_IsPlainByte(unsigned char c)
{
    return c == '\t' || c == '\n' || (c >= 32 && c <= 126);
}

} // namespace

std::string KelXmlWriter::GetAliasPathFor(const KxmSmartPtr<KxmElement>& pElem)
{
    return KXU_GUARD("KelXmlWriter::GetAliasPathFor", [&] {
        KXU_ASSERT(!pElem.IsNull());
        // The owner is checked before the alias is prepared, so an element without an owner fails
        // before an alias is made for it.
        const KxmSmartPtr<KxmElementOwner> pElemOwner = pElem->GetElementOwner();
        KXU_ASSERT(!pElemOwner.IsNull());
        const KxmSmartPtr<KxmElementAlias> pAlias = pElem->PrepareElementAlias();
        KXU_ASSERT(!pAlias.IsNull());
        return pAlias->GetAliasPath().ToString();
    });
}

bool KelXmlWriter::IsNeedEncode(const char* pcText)
{
    return KXU_GUARD("KelXmlWriter::IsNeedEncode", [&] {
        KXU_ASSERT(pcText != 0);
        for (const char* p = pcText; *p != '\0'; ++p)
            if (!st_IsPlainByte(static_cast<unsigned char>(*p)))
                return true;
        return false;
    });
}

bool KelXmlWriter::IsNeedEncode(const std::string& strText)
{
    for (char c : strText)
        if (!st_IsPlainByte(static_cast<unsigned char>(c)))
            return true;
    return false;
}

bool KelXmlWriter::IsWritableAsUTF8InXML(const char* pcText)
{
    return KxuXmlUtil::IsWritableAsUTF8InXML(pcText);
}

bool KelXmlWriter::IsWritableAsUTF8InXML(const std::string& strText)
{
    // The C-string test would stop at a zero byte and pass what follows it.
    return strText.find('\0') == std::string::npos && KxuXmlUtil::IsWritableAsUTF8InXML(strText.c_str());
}

std::string KelXmlWriter::EscapeForAttribute(std::string strText)
{
    KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr(&strText);
    return strText;
}

std::string KelXmlWriter::EscapeForText(std::string strText)
{
    KxuXmlUtil::ReplaceSpecialCharacters(&strText);
    return strText;
}

std::string KelXmlWriter::MakeAttributeText(const std::string& strText, bool* pbEncoded)
{
    return KXU_GUARD("KelXmlWriter::MakeAttributeText", [&] {
        KXU_ASSERT(pbEncoded != 0);
        // Converted first, because the test and both output forms work on UTF-8. A text "a<b" is
        // escaped and sets the flag to false; one holding a byte 1 is coded and sets it to true.
        const std::string strUtf8 = KxuString(strText, KxuString::GetCurrentCharSetMode()).GetUTF8String();
        *pbEncoded = !IsWritableAsUTF8InXML(strUtf8);
        return *pbEncoded ? KelBinaryDataCoder::Encode(strUtf8) : EscapeForAttribute(strUtf8);
    });
}

} // namespace vuq
