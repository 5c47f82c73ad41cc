// Plain classes of the object model without data of their own: an element
// that belongs to no element-owner scope and an object, both made by their
// runtime class like any other class of the object model.
#ifndef KXM_ELEMENT_WRAPPER_H
#define KXM_ELEMENT_WRAPPER_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"

namespace mox {

class KxmElementWrapper : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmElementWrapper)

    KxmElementWrapper();
    ~KxmElementWrapper() override;

    // Always null.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // The element's own step only: its generic relations go.
    void OnDeleteElement() override;
};

class KxmObjectWrapper : public KxmObject {
    KXM_DECLARE_DYNCREATE(KxmObjectWrapper)

    KxmObjectWrapper();
    ~KxmObjectWrapper() override;
};

using KxmElementWrapperPtr = KxmSmartPtr<KxmElementWrapper>;
using KxmObjectWrapperPtr = KxmSmartPtr<KxmObjectWrapper>;

} // namespace mox

#endif
