// A body's primitives (15) and histories (16): rings in the records' own
// link records; an element that enters another body's list is attached to
// that body's B-rep through its format-2 element object.
#ifndef KAC_BODY_CHILD_LIST_H
#define KAC_BODY_CHILD_LIST_H

#include "vuq_list/KliVuqListOldImpl.h"

namespace vuq {

class KacBodyChildList : public KliVuqListOldImpl {
public:
    explicit KacBodyChildList(int32_t iListType) : KliVuqListOldImpl(iListType) {}
    ~KacBodyChildList() override;

    // False when the element has no format-2 element object.
    virtual bool AttachInQox3(AX_ELEMENT* pElement, AX_ELEMENT* pBody);
    virtual bool DetachInQox3(AX_ELEMENT* pElement);

    void PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent) override;
    void PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent) override;
    void InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference) override;
    void InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference) override;
    bool RemoveFromList(AX_ELEMENT* pElement) override;

private:
    void AttachWhenMoved(AX_ELEMENT* pElement, AX_ELEMENT* pOldParent, AX_ELEMENT* pNewParent);
};

} // namespace vuq

#endif
