// The element-owner sub-handler of a comp rep's "Rep" element: the
// properties, attributes and aliases of the comp rep. It serves comp reps
// of any kind and is the base of the B-rep and polygon-rep sub-handlers.
#ifndef KEL_COMP_REP_SUB_HANDLER_H
#define KEL_COMP_REP_SUB_HANDLER_H

#include "mox_model/rep/KxmCompRep.h"
#include "vuq_qox3/xml/KelElementOwnerSax2SubHandler.h"

namespace mox {

class KelCompRepSubHandler : public KelElementOwnerSax2SubHandler {
public:
    explicit KelCompRepSubHandler(KelQox3XmlReader* pzReader);
    ~KelCompRepSubHandler() override;

    // Set by the comp-rep reader before the sub-handler is pushed.
    void SetCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep) { m_pzCompRep = pzCompRep; }
    const KxmSmartPtr<KxmCompRep>& GetCompRep() const { return m_pzCompRep; }

    KxmSmartPtr<KxmElementOwner> GetElementOwner() override;
    // Attributes of the comp rep only ("pzAttributeOwner == GetCompRep()").
    KxmSmartPtr<KxmAttribute> CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                              int32_t iType) override;
    KxmSmartPtr<KxmElement> FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                   const std::string& strIdText) override;

private:
    KxmSmartPtr<KxmCompRep> m_pzCompRep;
};

} // namespace mox

#endif
