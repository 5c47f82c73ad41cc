// Reading the elements of a rule document, and the wording of the warnings
// of the attribute editing. Every function logs its own name on the way out
// of a failure and raises it again; a null handler fails "pzError != 0".
#ifndef KFI_ATTRIBUTE_EDIT_UTILITY_FUNCS_H
#define KFI_ATTRIBUTE_EDIT_UTILITY_FUNCS_H

#include "vuq_file/log/processing/KfiAttributeDataHolder.h"

#include <xercesc/dom/DOMNode.hpp>

#include <cstdint>
#include <string>

class KfiAttributeEditErrorHandlerBase;

namespace KfiAttrEditUtil {

// Key texts longer than this are cut.
enum : int32_t { MAX_KEY_BYTES = 1024 };

// The node when it is an element, else its first following element sibling;
// null when there is none.
const xercesc::DOMNode* GetNextElementNode(const xercesc::DOMNode* pzNode);
// An element acExpected with the attributes "key" and "type" ("system" or
// "user"); a system key gets its dollar sign and must be an allowed one.
// False after a warning.
bool GetNodeAttributeKey(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber,
                         const xercesc::DOMNode* pzNode, const char* acExpected, attr_edit::AttributeKey* pzAttrKey);
// The "digit" attribute, 1 to 20; a node without attributes keeps *piDigit.
bool GetNodeDigitOfSerialNumber(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber,
                                const xercesc::DOMNode* pzNode, int32_t* piDigit);
// The "value" attribute.
bool GetNodeStringValue(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber,
                        const xercesc::DOMNode* pzNode, std::string* pstrValue);
// "<Node \"a\" in \"b\" in Rule n is ignored> text".
void SetWarningOfInvalidNode(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber,
                             const xercesc::DOMNode* pzNode, const std::string& strText, int32_t iCode);
// "<Rule n is ignored> text", or "<Rule n> text".
void SetWarningOfInvalidRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber,
                             const std::string& strText, bool bIgnored, int32_t iCode);
// At debug level 3 or more: "  <Rule skipped> Attribute \"k\" was not found".
void WarnNonexistentKey(KfiAttributeEditErrorHandlerBase* pzError, const attr_edit::AttributeKey& zKey);

} // namespace KfiAttrEditUtil

#endif
