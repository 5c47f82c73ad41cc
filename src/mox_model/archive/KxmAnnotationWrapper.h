// An element that stands for an annotation (product manufacturing
// information) among the elements of the object model. It has no data of its
// own beyond those of every element and belongs to no element-owner scope.
#ifndef KXM_ANNOTATION_WRAPPER_H
#define KXM_ANNOTATION_WRAPPER_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

namespace mox {

class KxmAnnotationWrapper : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmAnnotationWrapper)

    KxmAnnotationWrapper();
    ~KxmAnnotationWrapper() override;

    // Always null.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // The element's own step only: its generic relations go.
    void OnDeleteElement() override;
};

using KxmAnnotationWrapperPtr = KxmSmartPtr<KxmAnnotationWrapper>;

} // namespace mox

#endif
