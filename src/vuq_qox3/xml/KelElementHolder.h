// Holds the element whose properties the property sub-handler stores.
// Derived holders make their element only when it is first asked for.
#ifndef KEL_ELEMENT_HOLDER_H
#define KEL_ELEMENT_HOLDER_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_qox3/xml/KelElementBase.h"

namespace mox {

class KelElementHolder : public vuq::KelElementBase {
public:
    KelElementHolder() = default;
    explicit KelElementHolder(const KxmSmartPtr<KxmElement>& pzElement) : m_pzElement(pzElement) {}
    ~KelElementHolder() override;

    // Materializes the element first when it is not yet; may be null.
    KxmSmartPtr<KxmElement> GetElement();

protected:
    // True in the base: the element is given at construction.
    virtual bool IsMaterialized();
    // Nothing in the base.
    virtual void Materialize();

    KxmSmartPtr<KxmElement> m_pzElement;
};

using KelElementHolderPtr = vuq::KelElementPtr<KelElementHolder>;

} // namespace mox

#endif
