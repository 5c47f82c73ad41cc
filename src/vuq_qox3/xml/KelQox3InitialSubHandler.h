// The initial sub-handler of a main document: the root's attributes, then
// for each child of the root the "Head" (read by the header sub-handler into
// the session), a "Component" (created, or the model's own component for
// the type "model", and handed to the model-component sub-handler for the
// type "model" and to the component sub-handler otherwise) or a
// "ComponentRef" (resolved to a component of another file through the
// reader's component file operator).
#ifndef KEL_QOX3_INITIAL_SUB_HANDLER_H
#define KEL_QOX3_INITIAL_SUB_HANDLER_H

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "vuq_qox3/xml/KelComponentSubHandler.h"
#include "vuq_qox3/xml/KelModelComponentSubHandler.h"
#include "vuq_qox3/xml/KelQox3Sax2InitialSubHandler.h"

#include <string>

namespace mox {

class KelQox3InitialSubHandler : public KelQox3Sax2InitialSubHandler {
public:
    KelQox3InitialSubHandler(const KxmModelSessionPtr& pzModel, KelQox3XmlReader* pzReader);
    ~KelQox3InitialSubHandler() override;

    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    // The component of a "Component" element, registered with the reader
    // under the number of its id ("c12" -> 12; 0 without such an id).
    KxmSmartPtr<KxmComponent> AddComponent(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);
    // The component that a "ComponentRef" names, or null. A "file" that is
    // not a single plain name is refused ("not a plain file name").
    KxmSmartPtr<KxmComponent> ResolveComponentReference(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);

private:
    const std::u16string m_strComponentName;
    const std::u16string m_strComponentRefName;
    const std::u16string m_strIdName;
    const std::u16string m_strRefName;
    const std::u16string m_strEncodeName;
    const std::u16string m_strFileName;
    const std::u16string m_strEncodePathName;
    const std::u16string m_strTrueText;
    KxmModelSessionPtr m_pzModel;
    KelComponentSubHandler m_zComponentSubHandler;
    KelModelComponentSubHandler m_zModelComponentSubHandler;
};

} // namespace mox

#endif
