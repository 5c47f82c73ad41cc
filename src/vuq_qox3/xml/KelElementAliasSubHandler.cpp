/*
 * Publishes elements of an owner under alias indices while the document is being read.
 * SetAliasOwner has to come first, since StartHandler insists on both the parent and the owner.
 * StartElement then parses the index, asks the parent handler for the referenced element, creates
 * the alias in the owner's scope and passes alias and element to RegisterIndexToElementMap. The
 * map filled there belongs to the reader, and KelElementOwnerSax2SubHandler::GetElementFromRefData
 * walks it to resolve reference data.
 */
#include "vuq_qox3/xml/KelElementAliasSubHandler.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "vuq_qox3/xml/KelElementOwnerSax2SubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax2/Attributes.hpp>

#include <cinttypes>
#include <cstdint>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

// The alias index: a decimal integer, white space around it allowed. A text
// that is no number or lies beyond the 32-bit range ends the read, and so
// does a negative index, which no alias can have. (The parser's own integer
// conversion wraps numbers beyond 32 bits on 64-bit systems.)
int32_t st_ParseAliasIndex(const XMLCh* acText)
{
    const std::string strText = KxuUnicodeUtil::ConvertStringUCS2IntoAcp(acText);
    const char* acWhiteSpace = " \t\r\n";
    // For empty or all-blank text both searches give npos, and the number becomes an empty string
    // that is refused below. For " 12 " they give 1 and 2, so two characters are taken.
    const size_t iBegin = strText.find_first_not_of(acWhiteSpace);
    const size_t iEnd = strText.find_last_not_of(acWhiteSpace);
    std::string strNumber = iBegin == std::string::npos ? std::string() : strText.substr(iBegin, iEnd - iBegin + 1);
    size_t i = 0;
    if (!strNumber.empty() && (strNumber[0] == '+' || strNumber[0] == '-'))
        ++i;
    // An empty string and a lone sign leave no digit to read and count as invalid.
    bool bValid = i < strNumber.size();
    int64_t iValue = 0;
    for (; bValid && i < strNumber.size(); ++i) {
        const char c = strNumber[i];
        // Testing the range before multiplying keeps the 64-bit value from overflowing: it is at
        // most 2147483647 here, and ten times that plus 9 still fits. "99999999999" stops at its
        // eleventh digit, while "2147483648" gets through the loop and is refused by the range
        // test after it.
        if (c < '0' || c > '9' || iValue > INT32_MAX) {
            bValid = false;
            break;
        }
        iValue = iValue * 10 + (c - '0');
    }
    if (!strNumber.empty() && strNumber[0] == '-')
        iValue = -iValue;
    if (!bValid || iValue > INT32_MAX || iValue < INT32_MIN)
        throw KxuRuntimeErrorWithMsg("Alias id is not a 32-bit integer.", __FILE__, __LINE__);
    const int32_t iIndex = static_cast<int32_t>(iValue);
    // "-5" is a 32-bit integer and gets this far, so the sign needs a check of its own; "-0"
    // passes as 0.
    KXU_ASSERT(iIndex >= 0);
    return iIndex;
}

} // namespace

KelElementAliasSubHandler::KelElementAliasSubHandler(KelQox3XmlReader* pzReader)
    : m_strAliasName(MakeXmlName(vuq::qox3::ALIAS)), m_strIdName(MakeXmlName(vuq::qox3::A_ID)),
      m_strRefName(MakeXmlName(vuq::qox3::A_REF)), m_pzParentSubHandler(nullptr), m_pzReader(pzReader)
{
}

KelElementAliasSubHandler::~KelElementAliasSubHandler() = default;

void KelElementAliasSubHandler::SetAliasOwner(KelElementOwnerSax2SubHandler* pzParent,
                                              const KxmSmartPtr<KxmElementOwner>& pzOwner)
{
    // Only the pointer is kept, so the parent has to stay alive while aliases are read.
    m_pzParentSubHandler = pzParent;
    m_pzAliasOwner = pzOwner;
}

void KelElementAliasSubHandler::StartHandler()
{
    KXU_GUARD("KelElementAliasSubHandler::StartHandler", [&] {
        KXU_ASSERT(m_pzParentSubHandler != 0);
        KXU_ASSERT(!m_pzAliasOwner.IsNull());
    });
}

KelQox3Sax2SubHandler* KelElementAliasSubHandler::StartElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                               const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelElementAliasSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        if (GetDepth() != 1 || !IsName(acQName, m_strAliasName) || m_pzAliasOwner.IsNull())
            return nullptr;
        KXU_ASSERT(m_pzParentSubHandler != 0);
        // -1 marks a missing "id", because 0 is a valid index with its own meaning below.
        int32_t iIndex = -1;
        std::string strIdText;
        const XMLSize_t n = zAttributes.getLength();
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strIdName))
                iIndex = st_ParseAliasIndex(zAttributes.getValue(i));
            else if (IsName(acName, m_strRefName))
                strIdText = ToAcpText(zAttributes.getValue(i));
        }
        // Without an index there is nothing to publish the element under.
        KXU_ASSERT(iIndex >= 0);

        // The lookup is virtual, so a derived parent can offer more than attributes. Nothing is
        // queued for a later element: with the base lookup the attribute must already have been
        // made.
        const KxmSmartPtr<KxmElement> pzElement = m_pzParentSubHandler->FindElementInOwnerById(m_pzAliasOwner, strIdText);
        if (pzElement.IsNull()) {
            std::string strMessage;
            mog_sprintf(strMessage, "%s is not found for Alias(%" PRId32 ").", strIdText.c_str(), iIndex);
            ax_ErrorPush("KelElementAliasSubHandler::StartElement", 0, strMessage.c_str(), __FILE__, __LINE__);
            return nullptr;
        }
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = m_pzAliasOwner->OnGetChildScope();
        KXU_ASSERT(!pzScope.IsNull());
        const KxmSmartPtr<KxmElementAlias> pzAlias =
            pzScope->CreateElementAliasWithSpecifiedIndex(static_cast<uint64_t>(iIndex), pzElement);
        // Index 0 lets the scope choose one, which the document cannot name.
        if (iIndex != 0)
            RegisterIndexToElementMap(pzAlias, pzElement);
        return nullptr;
    });
}

void KelElementAliasSubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* /*acQName*/) {}

void KelElementAliasSubHandler::RegisterIndexToElementMap(const KxmSmartPtr<KxmElementAlias>& pzAlias,
                                                          const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_GUARD("KelElementAliasSubHandler::RegisterIndexToElementMap", [&] {
        KXU_ASSERT(!pzAlias.IsNull());
        KXU_ASSERT(m_pzReader != 0);
        const uint64_t uIndex = pzAlias->GetAliasIndex();
        if (uIndex == 0)
            return;
        // The key holds the element's own owner, because GetElementFromRefData searches by owner
        // and index at each step of a path.
        const KelQox3XmlReader::IndexKey zKey(pzElement->GetElementOwner(), uIndex);
        // A later element with the same owner and index replaces the earlier entry.
        m_pzReader->GetIndexToElementMap()[zKey] = pzElement;
    });
}

} // namespace mox
