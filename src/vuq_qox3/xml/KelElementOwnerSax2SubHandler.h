// The base of the sub-handlers of element owners (components, occurrence
// trees, comp reps): it reads what all owners share, their attributes
// ("Attrs"/"Attr"), properties ("Properties") and aliases ("Aliases"),
// keeps the ids of the attributes it made, resolves the reference texts by
// which elements point at each other, and keeps the work that waits for an
// attribute id not read yet.
//
// Reference data: "c<component number>" followed by "/<alias index>" for
// each element owner below ("c2/5/7").
#ifndef KEL_ELEMENT_OWNER_SAX2_SUB_HANDLER_H
#define KEL_ELEMENT_OWNER_SAX2_SUB_HANDLER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mox {

class KelQox3XmlReader;
class KxmAttribute;
class KxmElement;
class KxmElementAlias;
class KxmElementOwner;

class KelElementOwnerSax2SubHandler : public KelQox3Sax2SubHandler {
public:
    // Work that waits until an attribute with a given id text is made.
    class MissingElementPostProcess {
    public:
        virtual ~MissingElementPostProcess();
        virtual void ExecPostProcess(const std::string& strIdText, const KxmSmartPtr<KxmElement>& pzElement) = 0;
    };

    // The reader is not owned.
    explicit KelElementOwnerSax2SubHandler(KelQox3XmlReader* pzReader);
    ~KelElementOwnerSax2SubHandler() override;

    // Both empty the attribute state, the id map and the waiting work; work
    // for an id that never came is dropped without a message.
    void StartHandler() override;
    void EndHandler() override;
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    // The owner this sub-handler reads.
    virtual KxmSmartPtr<KxmElementOwner> GetElementOwner() = 0;
    // A new attribute of the type in the owner; null when this sub-handler
    // does not make attributes for that owner.
    virtual KxmSmartPtr<KxmAttribute> CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                                      int32_t iType) = 0;
    // The element made under the id text (the owner is not looked at here),
    // or null. Derived sub-handlers know further elements.
    virtual KxmSmartPtr<KxmElement> FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                           const std::string& strIdText);

    // A component the reader made for a "c" id text, else FindElementInOwnerById.
    KxmSmartPtr<KxmElement> FindElementInScope(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                               const std::string& strIdText);
    // The element that reference data name, or null when no alias names it.
    // Broken reference data raise "!strRefData.empty()", "strId[0] == 'c'",
    // "!pzComp.IsNull()", "pzElem.DynamicCast(pzElementOwner)" or
    // "zElements.size() == 1".
    KxmSmartPtr<KxmElement> GetElementFromRefData(const std::string& strRefData);
    // Head: before the first "/"; rest: after it (empty without one).
    static void SeparateReferenceData(const std::string& strText, std::string* pstrHead, std::string* pstrRest);
    // The alias that the path below the element names, or null.
    static KxmSmartPtr<KxmElementAlias> GetAliasFromAliasIndex(const KxmSmartPtr<KxmElement>& pzScopeElement,
                                                               const std::string& strPath);

    // Takes the work; it runs (and is deleted) when an attribute with the id
    // text is made.
    void RegisterMissingElement(const std::string& strIdText, MissingElementPostProcess* pzProcess);
    void CheckAndExecMissingElementPostProcess(const std::string& strIdText, const KxmSmartPtr<KxmElement>& pzElement);
    size_t GetMissingElementCount() const { return m_mapMissingElement.size(); }

    // Element properties keep the order they were written in: once an entry
    // of an attribute's key waits for an attribute read later, the entries
    // after it wait behind it. The element is related now, or queued.
    void AddElementPropertyInOrder(const KxmSmartPtr<KxmAttribute>& pzAttribute, const std::string& strKey,
                                   const KxmSmartPtr<KxmElement>& pzElement);
    // An entry that waits for the attribute with the id text; it is related
    // in its place when that attribute is made. Entries behind one whose
    // attribute never comes are related when the handler ends.
    void AddMissingElementPropertyInOrder(const KxmSmartPtr<KxmAttribute>& pzAttribute, const std::string& strKey,
                                          const std::string& strIdText);

    KelQox3XmlReader* GetReader() const { return m_pzReader; }

protected:
    // The attribute of an "Attr" element: "id" (counted when its header is
    // "a" and its number above 0) and "type"; null, with nothing made, for
    // the hidden attribute types.
    KxmSmartPtr<KxmAttribute> AddAttribute(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    void ClearMissingElementPostProcess();

    const std::u16string m_strAttrsName;
    const std::u16string m_strAttrName;
    const std::u16string m_strAliasesName;
    const std::u16string m_strPropertiesName;
    const std::u16string m_strIdName;
    const std::u16string m_strRefName;

private:
    struct OrderedElementProperty {
        KxmSmartPtr<KxmAttribute> pzAttribute;
        std::string strKey;
        std::vector<KxmSmartPtr<KxmElement>> vecEntry;  // null: still waiting
        size_t iNext = 0;
    };
    class OrderedMissingElement;
    using OrderedKey = std::pair<const KxmAttribute*, std::string>;
    // Relates the entries from the first not related; stops at one still
    // waiting unless bSkipWaiting.
    void FlushOrderedElementProperty(const std::shared_ptr<OrderedElementProperty>& pzList, bool bSkipWaiting);
    void FlushAllOrderedElementProperty();

    KxmSmartPtr<KxmElementOwner> m_pzAttributeOwner;
    KxmSmartPtr<KxmAttribute> m_pzCurrentAttribute;
    std::map<std::string, KxmSmartPtr<KxmElement>> m_mapIdToElement;
    std::multimap<std::string, std::unique_ptr<MissingElementPostProcess>> m_mapMissingElement;
    std::map<OrderedKey, std::shared_ptr<OrderedElementProperty>> m_mapOrdered;
    KelQox3XmlReader* m_pzReader;
};

} // namespace mox

#endif
