#include "vuq_file/log/processing/KfiAttributeEditUtilityFuncs.h"

#include "vuq_file/log/processing/KfiAttributeConverter.h"
#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuUnicodeUtil.h"

#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <vector>

using xercesc::DOMNode;

namespace KfiAttrEditUtil {

namespace {

[[noreturn]] void st_Raise(const char* acText, int iLine)
{
    throw KxuRuntimeError(acText, __FILE__, iLine);
}

void st_CheckHandler(KfiAttributeEditErrorHandlerBase* pzError)
{
    if (pzError == nullptr)
        st_Raise("pzError != 0", __LINE__);
}

// A document text in the current character-set mode.
std::string st_Text(const XMLCh* ac)
{
    if (ac == nullptr)
        return std::string();
    return KxuString(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(ac), KXU_CHARSET_UTF8).GetString();
}

std::string st_NodeName(const DOMNode* pzNode)
{
    return st_Text(pzNode->getNodeName());
}

std::string st_RuleText(int32_t iRuleNumber)
{
    char ac[32];
    std::snprintf(ac, sizeof(ac), "%" PRId32, iRuleNumber);
    return ac;
}

} // namespace

const DOMNode* GetNextElementNode(const DOMNode* pzNode)
{
    for (const DOMNode* p = pzNode; p != nullptr; p = p->getNextSibling())
        if (p->getNodeType() == DOMNode::ELEMENT_NODE)
            return p;
    return nullptr;
}

void SetWarningOfInvalidRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber,
                             const std::string& strText, bool bIgnored, int32_t iCode)
{
    KXU_GUARD("KfiAttrEditUtil::SetWarningOfInvalidRule", [&] {
        st_CheckHandler(pzError);
        const std::string strMessage =
            "<Rule " + st_RuleText(iRuleNumber) + (bIgnored ? " is ignored> " : "> ") + strText;
        pzError->PrintLog(iCode, strMessage.c_str());
    });
}

void SetWarningOfInvalidNode(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, const DOMNode* pzNode,
                             const std::string& strText, int32_t iCode)
{
    KXU_GUARD("KfiAttrEditUtil::SetWarningOfInvalidNode", [&] {
        st_CheckHandler(pzError);
        std::string strPath;
        for (const DOMNode* p = pzNode; p != nullptr && p->getNodeType() != DOMNode::DOCUMENT_NODE;
             p = p->getParentNode()) {
            const std::string strName = st_NodeName(p);
            if (strName == "Rule")
                break;
            strPath += "\"" + strName + "\" in ";
        }
        const std::string strMessage =
            "<Node " + strPath + "Rule " + st_RuleText(iRuleNumber) + " is ignored> " + strText;
        pzError->PrintLog(iCode, strMessage.c_str());
    });
}

void WarnNonexistentKey(KfiAttributeEditErrorHandlerBase* pzError, const attr_edit::AttributeKey& zKey)
{
    KXU_GUARD("KfiAttrEditUtil::WarnNonexistentKey", [&] {
        st_CheckHandler(pzError);
        if (ax_GetDebugLevel() < 3)
            return;
        const std::string strMessage = "  <Rule skipped> Attribute \"" + zKey.GetKeyString() + "\" was not found";
        pzError->PrintLog(KFI_AE_WARN_NOT_FOUND, strMessage.c_str());
    });
}

bool GetNodeAttributeKey(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, const DOMNode* pzNode,
                         const char* acExpected, attr_edit::AttributeKey* pzAttrKey)
{
    return KXU_GUARD("KfiAttrEditUtil::GetNodeAttributeKey", [&] {
        st_CheckHandler(pzError);
        if (pzAttrKey == nullptr)
            st_Raise("pzAttrKey != 0", __LINE__);
        if (pzNode == nullptr) {
            SetWarningOfInvalidRule(pzError, iRuleNumber, "Node not found", false, KFI_AE_WARN_INVALID);
            return false;
        }
        const std::string strExpected = acExpected != nullptr ? acExpected : "";
        if (st_NodeName(pzNode) != strExpected) {
            SetWarningOfInvalidNode(pzError, iRuleNumber, pzNode, "This node name must be " + strExpected,
                                    KFI_AE_WARN_INVALID);
            return false;
        }
        bool bKey = false;
        bool bType = false;
        std::string strKey;
        int32_t iKind = attr_edit::KEY_KIND_NONE;
        const xercesc::DOMNamedNodeMap* pzAttrs = pzNode->getAttributes();
        const XMLSize_t n = pzAttrs != nullptr ? pzAttrs->getLength() : 0;
        for (XMLSize_t i = 0; i < n; ++i) {
            const DOMNode* pzAttr = pzAttrs->item(i);
            const std::string strName = st_NodeName(pzAttr);
            if (strName == "key") {
                strKey = st_Text(pzAttr->getNodeValue());
                bKey = true;
            } else if (strName == "type") {
                const std::string strType = st_Text(pzAttr->getNodeValue());
                if (strType == "system") {
                    iKind = attr_edit::KEY_KIND_SYSTEM;
                } else if (strType == "user") {
                    iKind = attr_edit::KEY_KIND_USER;
                } else {
                    SetWarningOfInvalidNode(pzError, iRuleNumber, pzNode,
                                            "Attribute type must be \"system\" or \"user\"", KFI_AE_WARN_INVALID);
                    return false;
                }
                bType = true;
            }
        }
        if (!bKey || !bType) {
            SetWarningOfInvalidNode(pzError, iRuleNumber, pzNode, "Lack of necessary Attribute ( key or type )",
                                    KFI_AE_WARN_INVALID);
            return false;
        }
        if (iKind == attr_edit::KEY_KIND_SYSTEM) {
            strKey.insert(0, 1, '$');
            const std::set<std::string> setAllowed = KfiAttributeConverter::GetAllowedSystemKeySet();
            if (setAllowed.count(strKey) == 0) {
                SetWarningOfInvalidNode(pzError, iRuleNumber, pzNode,
                                        "\"" + strKey.substr(1) + "\" is unknown system attribute key",
                                        KFI_AE_WARN_UNKNOWN_SYSTEM_KEY);
                return false;
            }
        }
        if (strKey.size() > MAX_KEY_BYTES) {
            const std::string strMessage = "<Key \"" + strKey + "\" is cut> Too long (over " +
                                           std::to_string(static_cast<long>(MAX_KEY_BYTES)) + " characters)";
            pzError->PrintLog(KFI_AE_WARN_KEY_CUT, strMessage.c_str());
            std::vector<char> vcCut(MAX_KEY_BYTES + 1, '\0');
            if (ax_CopyMbcsString(strKey.c_str(), MAX_KEY_BYTES + 1, vcCut.data()) != 0)
                st_Raise("ax_CopyMbcsString", __LINE__);
            strKey = vcCut.data();
        }
        *pzAttrKey = attr_edit::AttributeKey(strKey, iKind);
        return true;
    });
}

bool GetNodeDigitOfSerialNumber(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber,
                                const DOMNode* pzNode, int32_t* piDigit)
{
    return KXU_GUARD("KfiAttrEditUtil::GetNodeDigitOfSerialNumber", [&] {
        st_CheckHandler(pzError);
        if (pzNode == nullptr)
            st_Raise("pzNode != 0", __LINE__);
        if (piDigit == nullptr)
            st_Raise("piDigit != 0", __LINE__);
        const xercesc::DOMNamedNodeMap* pzAttrs = pzNode->getAttributes();
        if (pzAttrs == nullptr || pzAttrs->getLength() == 0)
            return true;
        const DOMNode* pzFirst = pzAttrs->item(0);
        if (st_NodeName(pzFirst) != "digit") {
            SetWarningOfInvalidNode(pzError, iRuleNumber, pzNode, "Only \"digit\" attribute is allowed",
                                    KFI_AE_WARN_INVALID);
            return false;
        }
        const long lDigit = std::strtol(st_Text(pzFirst->getNodeValue()).c_str(), nullptr, 10);
        if (lDigit < 1) {
            SetWarningOfInvalidRule(pzError, iRuleNumber, "\"digit\" must be integer between 1 and 20. digit is not set.",
                                    false, KFI_AE_WARN_INVALID);
            *piDigit = 1;
        } else if (lDigit > 20) {
            SetWarningOfInvalidRule(pzError, iRuleNumber, "\"digit\" must be less than 21. digit is set 20.", false,
                                    KFI_AE_WARN_INVALID);
            *piDigit = 20;
        } else {
            *piDigit = static_cast<int32_t>(lDigit);
        }
        return true;
    });
}

bool GetNodeStringValue(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, const DOMNode* pzNode,
                        std::string* pstrValue)
{
    return KXU_GUARD("KfiAttrEditUtil::GetNodeStringValue", [&] {
        st_CheckHandler(pzError);
        if (pzNode == nullptr)
            st_Raise("pzNode != 0", __LINE__);
        if (pstrValue == nullptr)
            st_Raise("pstrValue != 0", __LINE__);
        const xercesc::DOMNamedNodeMap* pzAttrs = pzNode->getAttributes();
        if (pzAttrs == nullptr || pzAttrs->getLength() == 0) {
            SetWarningOfInvalidNode(pzError, iRuleNumber, pzNode, "No attribute (\"value\" attribute is necessary)",
                                    KFI_AE_WARN_INVALID);
            return false;
        }
        const DOMNode* pzFirst = pzAttrs->item(0);
        if (st_NodeName(pzFirst) != "value") {
            SetWarningOfInvalidNode(pzError, iRuleNumber, pzNode, "Only \"value\" attribute is allowed",
                                    KFI_AE_WARN_INVALID);
            return false;
        }
        *pstrValue = st_Text(pzFirst->getNodeValue());
        return true;
    });
}

} // namespace KfiAttrEditUtil
