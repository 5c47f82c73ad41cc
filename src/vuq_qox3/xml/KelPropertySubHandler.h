// Reads property lists: the "Properties" element of an element owner and
// the content of an "Attr" element. Each "Property" becomes a typed
// property of the owner; the neutral-format-2 data items of an attribute
// ("$QOX2Data/$n" and "$QOX2Data/$<i>") go to the attribute's data when
// its list ends; "QOX2Property" elements (3.2 and later) become raw
// neutral-format-2 properties; element-valued properties ("elem") refer to
// elements by reference data and may wait for elements read later.
//
// Values are UTF-8 from version 3.1 on and in the local code page before.
// A property that cannot be stored is reported (the error stack is printed
// and cleared) and the read goes on without it.
#ifndef KEL_PROPERTY_SUB_HANDLER_H
#define KEL_PROPERTY_SUB_HANDLER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelElementHolder.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"
#include "vuq_qox3/xml/KelReadPropertyCompatibilityRule.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mox {

class KelElementOwnerSax2SubHandler;
class KelQox3XmlReader;
class KxmAliasPath;
class KxmAttribute;
class KxmElement;
class KxmElementOwner;
class KxmImportedElementBase;

class KelPropertySubHandler : public KelQox3Sax2SubHandler {
public:
    // The reader is not owned.
    explicit KelPropertySubHandler(KelQox3XmlReader* pzReader);
    ~KelPropertySubHandler() override;

    // Aims the sub-handler at the next list. With an attribute, the list's
    // neutral-format-2 data go to that attribute at the end.
    void SetPropertyOwner(KelElementOwnerSax2SubHandler* pzParent, const KelElementHolderPtr& pzHolder,
                          const KxmSmartPtr<KxmAttribute>& pzAttribute);
    void SetPropertyOwner(KelElementOwnerSax2SubHandler* pzParent, const KxmSmartPtr<KxmElement>& pzElement);
    void SetPropertyOwner(KelElementOwnerSax2SubHandler* pzParent, const KxmSmartPtr<KxmElement>& pzElement,
                          const KxmSmartPtr<KxmAttribute>& pzAttribute);
    // For the next list only; released at its end.
    void SetCompatibilityRule(const KelReadPropertyCompatibilityRulePtr& pzRule) { m_pzRule = pzRule; }

    // "m_pzParentSubHandler != 0", "!m_pzPropertyOwner.IsNull()".
    void StartHandler() override;
    // Hands the attribute its data ("m_nQox2Data == m_vecstrQox2Data.size()"
    // ends the read when the count and the items differ) and drops the owner.
    void EndHandler() override;
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;
    void Characters(const XMLCh* acText, XMLSize_t nLength) override;

private:
    bool IsUtf8Document() const;
    bool IsQox2PropertyDocument() const;
    std::string ConvertToValueData(const XMLCh* acText) const;
    KxuString GetPropertyValue() const;

    void StartProperty(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    void EndProperty();
    void StartQox2Property(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    void EndQox2Property();

    // True when the key is a neutral-format-2 data key, which is taken here.
    bool StoreQox2Data(const std::string& strKey, const KxuString& strValue);
    void SetupAttributeQox2Data(const KxmSmartPtr<KxmAttribute>& pzAttribute);
    void SeparateAttrDataIntoQox2DataAndProperty(const KxmSmartPtr<KxmAttribute>& pzAttribute,
                                                 const std::vector<KxuString>& vecItems);

    void SetPropertyAsText(const KxmSmartPtr<KxmElement>& pzElement, uint32_t uType, const std::string& strKey,
                           KxuString& strValue, const std::string& strOccurrence);
    void SetElementProperty(const KxmSmartPtr<KxmElement>& pzElement, const std::string& strKey,
                            const std::string& strRefData, const std::string& strOccurrence);
    KxmSmartPtr<KxmImportedElementBase> CreateAssyElement(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                          const KxmSmartPtr<KxmAttribute>& pzAttribute,
                                                          const std::string& strKey, const std::string& strOccurrence,
                                                          const KxmAliasPath& zElementPath);

    const std::u16string m_strPropertyName;
    const std::u16string m_strQox2PropertyName;
    const std::u16string m_strOccName;
    const std::u16string m_strEncodeName;

    KelElementOwnerSax2SubHandler* m_pzParentSubHandler;
    KelElementHolderPtr m_pzPropertyOwner;
    KxmSmartPtr<KxmAttribute> m_pzAttribute;
    KelReadPropertyCompatibilityRulePtr m_pzRule;
    int32_t m_nQox2Data;
    std::vector<KxuString> m_vecstrQox2Data;
    uint32_t m_uType;
    std::string m_strKey;
    std::string m_strValue;
    std::string m_strOccurrence;
    KelQox3XmlReader* m_pzReader;
    bool m_bInProperty;
};

} // namespace mox

#endif
