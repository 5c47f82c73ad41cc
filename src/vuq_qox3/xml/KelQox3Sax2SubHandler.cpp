/*
 * Supplies the shared defaults of the sub-handlers: empty callbacks for start, end and text, and
 * the helpers that derived handlers apply to what the parser passes them. Attribute lookup goes
 * through FindAttribute into IsName, which compares with names converted to UTF-16 beforehand,
 * three of them by the constructor. Anchor marking stands apart: it is static and depends on a
 * setting of the whole process.
 */
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuCharSetMode.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "vuq_qox3/xml/KelQox3Document.h"

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdlib>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const char ANCHOR_ID_VARIABLE[] = "QRV_LOAD_ELEMENT_ANCHOR_ID";
const char ANCHOR_KEY[] = "zmt/anchor";

// Only this value of the variable turns the marking on.
enum : int32_t { ANCHOR_ID_ON = 1 };

// Read once, on first use; the initialisation of a function-local static
// is itself thread-safe.
int32_t st_AnchorIdSetting()
{
    static const int32_t iSetting = [] {
        const char* acValue = std::getenv(ANCHOR_ID_VARIABLE);
        // An unset variable counts as 0, which differs from ANCHOR_ID_ON, so marking is off by
        // default.
        return acValue == nullptr ? 0 : mog_atol(acValue);
    }();
    return iSetting;
}

} // namespace

KelQox3Sax2SubHandler::KelQox3Sax2SubHandler()
    : m_strKeyName(MakeXmlName(vuq::qox3::A_KEY)), m_strTypeName(MakeXmlName(vuq::qox3::A_TYPE)),
      m_strValueName(MakeXmlName(vuq::qox3::A_VALUE)), m_iDepth(0), m_byKeepTolerances(0)
{
}

KelQox3Sax2SubHandler::~KelQox3Sax2SubHandler() = default;

void KelQox3Sax2SubHandler::StartHandler() {}

void KelQox3Sax2SubHandler::EndHandler() {}

void KelQox3Sax2SubHandler::Characters(const XMLCh* /*acText*/, XMLSize_t /*nLength*/) {}

void KelQox3Sax2SubHandler::SetAnchorId(const KxmSmartPtr<KxmElement>& pzElement, int32_t iId)
{
    KXU_GUARD("KelQox3Sax2SubHandler::SetAnchorId", [&] {
        // With marking off the call returns before the null check, so a null element is accepted
        // then.
        if (st_AnchorIdSetting() != ANCHOR_ID_ON)
            return;
        KXU_ASSERT(!pzElement.IsNull());
        pzElement->SetIntegerProperty(ANCHOR_KEY, iId);
    });
}

std::u16string KelQox3Sax2SubHandler::MakeXmlName(const char* acName)
{
    std::u16string str;
    // Each byte becomes one code unit, which is right for ASCII only. The cast through unsigned
    // char prevents sign extension: 0xE9 becomes 0x00E9, not 0xFFE9.
    for (const char* p = acName; *p != '\0'; ++p)
        str.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return str;
}

bool KelQox3Sax2SubHandler::IsName(const XMLCh* acName, const std::u16string& strName)
{
    return acName != nullptr && XMLString::equals(acName, strName.c_str());
}

const XMLCh* KelQox3Sax2SubHandler::FindAttribute(const Attributes& zAttributes, const std::u16string& strName)
{
    const XMLSize_t n = zAttributes.getLength();
    for (XMLSize_t i = 0; i < n; ++i) {
        // The value belongs to the parser's attribute list, so a handler that needs it after
        // StartElement has to copy it.
        if (IsName(zAttributes.getQName(i), strName))
            return zAttributes.getValue(i);
    }
    return nullptr;
}

std::string KelQox3Sax2SubHandler::ToAcpText(const XMLCh* acText)
{
    return KxuUnicodeUtil::ConvertStringUCS2IntoAcp(acText);
}

std::string KelQox3Sax2SubHandler::ToUtf8Text(const XMLCh* acText)
{
    return KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(acText);
}

std::string KelQox3Sax2SubHandler::ToCurrentModeText(const XMLCh* acText)
{
    return KxuString::GetCurrentCharSetMode() == KXU_CHARSET_UTF8 ? ToUtf8Text(acText) : ToAcpText(acText);
}

} // namespace mox
