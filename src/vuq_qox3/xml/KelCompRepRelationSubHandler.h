// The sub-handler of a "RepRelations" element: the comp reps named by the
// "RepRef" entries of one "Equality" are declared equal to the first of
// them. References are looked up through the component's sub-handler; one
// that names nothing is recorded ("an element is not found for CompRep
// relation.", code 0) and skipped.
//
// The component sub-handler holds one of these and sets owner and parent
// before it returns it.
#ifndef KEL_COMP_REP_RELATION_SUB_HANDLER_H
#define KEL_COMP_REP_RELATION_SUB_HANDLER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"

#include <string>

namespace mox {

class KelElementOwnerSax2SubHandler;
class KxmCompRep;
class KxmElementOwner;

class KelCompRepRelationSubHandler : public KelQox3Sax2SubHandler {
public:
    KelCompRepRelationSubHandler();
    ~KelCompRepRelationSubHandler() override;

    // The component whose relations are read; released at the element's end.
    void SetElementOwner(const KxmSmartPtr<KxmElementOwner>& pzOwner) { m_pzElementOwner = pzOwner; }
    // The component's sub-handler, not owned; cleared at the element's end.
    void SetParentSubHandler(KelElementOwnerSax2SubHandler* pzParent) { m_pzParentSubHandler = pzParent; }

    // "!m_pzElementOwner.IsNull()", "m_pzParentSubHandler != 0".
    void StartHandler() override;
    void EndHandler() override;
    // Never returns a sub-handler.
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    // One "RepRef" inside an "Equality".
    void StartCompRepReference(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);

private:
    const std::u16string m_strEqualityName;
    const std::u16string m_strRepRefName;
    const std::u16string m_strRefName;

    KxmSmartPtr<KxmElementOwner> m_pzElementOwner;
    KelElementOwnerSax2SubHandler* m_pzParentSubHandler;
    // The first comp rep of the open "Equality".
    KxmSmartPtr<KxmCompRep> m_pzFirstCompRep;
    bool m_bInEquality;
};

} // namespace mox

#endif
