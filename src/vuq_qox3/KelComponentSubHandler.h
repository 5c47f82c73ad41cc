// The sub-handler of a "Component" element: the component's comp reps
// ("Rep", read by the comp-rep reader registered for the rep's type or the
// default reader) and, through its base, its properties, attributes and
// aliases. When the element ends, the work that waits for the component
// runs.
//
// In this form "OccTree" and "RepRelations" elements are skipped with
// their content.
#ifndef KEL_COMPONENT_SUB_HANDLER_H
#define KEL_COMPONENT_SUB_HANDLER_H

#include "mox_model/object/KxmComponent.h"
#include "vuq_qox3/KelElementOwnerSax2SubHandler.h"

#include <map>
#include <string>

namespace mox {

class KelCompRepSubHandler;
class KxmCompRep;

class KelComponentSubHandler : public KelElementOwnerSax2SubHandler {
public:
    explicit KelComponentSubHandler(KelQox3XmlReader* pzReader);
    ~KelComponentSubHandler() override;

    // Set before the sub-handler is pushed; released at the element's end.
    void SetComponent(const KxmSmartPtr<KxmComponent>& pzComponent) { m_pzComponent = pzComponent; }
    const KxmSmartPtr<KxmComponent>& GetComponent() const { return m_pzComponent; }

    void StartHandler() override;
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

protected:
    // Runs the post-processes that wait for the component.
    virtual void ExecPostProcess();
    // The comp rep of a "Rep" element and the sub-handler of its content:
    // "type" chooses the comp-rep reader, "file" names its sub file, "id"
    // (header "r") enters it into the id map.
    bool AddCompRep(const XERCES_CPP_NAMESPACE::Attributes& zAttributes, KxmSmartPtr<KxmCompRep>* ppzCompRep,
                    KelCompRepSubHandler** ppzSubHandler);

private:
    const std::u16string m_strRepName;
    const std::u16string m_strFileName;
    KxmSmartPtr<KxmComponent> m_pzComponent;
    std::map<std::string, KxmSmartPtr<KxmElement>> m_mapIdToElement;
};

} // namespace mox

#endif
