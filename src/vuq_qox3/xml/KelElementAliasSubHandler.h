// Reads the "Aliases" element of an element owner: every "Alias" publishes
// an element of the owner under its alias index, and the reader's
// index-to-element map records (owner, index) -> element for the reference
// data read later.
#ifndef KEL_ELEMENT_ALIAS_SUB_HANDLER_H
#define KEL_ELEMENT_ALIAS_SUB_HANDLER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"

#include <string>

namespace mox {

class KelElementOwnerSax2SubHandler;
class KelQox3XmlReader;
class KxmElement;
class KxmElementAlias;
class KxmElementOwner;

class KelElementAliasSubHandler : public KelQox3Sax2SubHandler {
public:
    // The reader is not owned.
    explicit KelElementAliasSubHandler(KelQox3XmlReader* pzReader);
    ~KelElementAliasSubHandler() override;

    // The parent finds the elements that the aliases name.
    void SetAliasOwner(KelElementOwnerSax2SubHandler* pzParent, const KxmSmartPtr<KxmElementOwner>& pzOwner);

    // "m_pzParentSubHandler != 0", "!m_pzAliasOwner.IsNull()".
    void StartHandler() override;
    // "Alias" at depth 1: "id" the alias index (a decimal integer from 0 up;
    // anything else ends the read), "ref" the id text of the element. A ref
    // the owner does not know is reported and skipped.
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    // (element's owner, alias index) -> element; nothing for index 0.
    void RegisterIndexToElementMap(const KxmSmartPtr<KxmElementAlias>& pzAlias, const KxmSmartPtr<KxmElement>& pzElement);

private:
    const std::u16string m_strAliasName;
    const std::u16string m_strIdName;
    const std::u16string m_strRefName;
    KelElementOwnerSax2SubHandler* m_pzParentSubHandler;
    KxmSmartPtr<KxmElementOwner> m_pzAliasOwner;
    KelQox3XmlReader* m_pzReader;
};

} // namespace mox

#endif
