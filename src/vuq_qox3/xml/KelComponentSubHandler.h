// The sub-handler of a "Component" element: the component's comp reps
// ("Rep", read by the comp-rep reader registered for the rep's type or the
// default reader), its occurrence trees ("OccTree", read by the member
// occurrence-tree sub-handler), its comp-rep relations ("RepRelations",
// read by the member relation sub-handler) and, through its base, its
// properties, attributes and aliases. Comp reps and trees with an id of
// their kind ("r", "t") are found by that id text while the element is
// read. When the element ends, the work that waits for the component runs.
//
// One sub-handler is reused for every "Component" of a document.
#ifndef KEL_COMPONENT_SUB_HANDLER_H
#define KEL_COMPONENT_SUB_HANDLER_H

#include "mox_model/object/KxmComponent.h"
#include "vuq_qox3/xml/KelCompRepRelationSubHandler.h"
#include "vuq_qox3/xml/KelElementOwnerSax2SubHandler.h"
#include "vuq_qox3/xml/KelOccTreeSubHandler.h"

#include <map>
#include <string>

namespace mox {

class KelCompRepSubHandler;
class KxmCompRep;
class KxmOccTree;

class KelComponentSubHandler : public KelElementOwnerSax2SubHandler {
public:
    explicit KelComponentSubHandler(KelQox3XmlReader* pzReader);
    ~KelComponentSubHandler() override;

    // Set before the sub-handler is pushed; released at the element's end.
    void SetComponent(const KxmSmartPtr<KxmComponent>& pzComponent) { m_pzComponent = pzComponent; }
    const KxmSmartPtr<KxmComponent>& GetComponent() const { return m_pzComponent; }

    // Empties the id map and the current tree.
    void StartHandler() override;
    // Runs ExecPostProcess, then releases the component.
    void EndHandler() override;
    // "!GetComponent().IsNull()".
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    KxmSmartPtr<KxmElementOwner> GetElementOwner() override;
    // Attributes of the component only (null for another owner); the
    // reader's listeners hear of each.
    KxmSmartPtr<KxmAttribute> CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                              int32_t iType) override;
    // The comp reps read from this element under their id texts, then the base's.
    KxmSmartPtr<KxmElement> FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                   const std::string& strIdText) override;

    // Runs the post-processes that wait for the component.
    virtual void ExecPostProcess();
    // Told of each "OccTree" that ends, with its tree.
    virtual void EndOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);

    // The comp rep of a "Rep" element and the sub-handler of its content:
    // "type" chooses the comp-rep reader, "file" names its sub file, "id"
    // (header "r") enters it into the id map. "ppzCompRep != 0",
    // "ppzSubHandler != 0", "!pzRep.IsNull()", "*ppzSubHandler != 0".
    bool AddCompRep(const XERCES_CPP_NAMESPACE::Attributes& zAttributes, KxmSmartPtr<KxmCompRep>* ppzCompRep,
                    KelCompRepSubHandler** ppzSubHandler);
    // A new tree of the component; "id" (header "t") enters it into the id map.
    KxmSmartPtr<KxmOccTree> AddOccTree(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);

private:
    const std::u16string m_strComponentName;
    const std::u16string m_strRepName;
    const std::u16string m_strRepRelationsName;
    const std::u16string m_strOccTreeName;
    const std::u16string m_strFileName;
    KxmSmartPtr<KxmComponent> m_pzComponent;
    std::map<std::string, KxmSmartPtr<KxmElement>> m_mapIdToElement;
    KelCompRepRelationSubHandler m_zRelationSubHandler;
    KelOccTreeSubHandler m_zOccTreeSubHandler;
    KxmSmartPtr<KxmOccTree> m_pzCurrentOccTree;
};

} // namespace mox

#endif
