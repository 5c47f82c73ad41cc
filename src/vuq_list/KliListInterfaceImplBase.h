// Base of the list interfaces over the object model: the three for-all walks
// and the dispatch of Swap by the way the list links its elements.
#ifndef KLI_LIST_INTERFACE_IMPL_BASE_H
#define KLI_LIST_INTERFACE_IMPL_BASE_H

#include "vuq_list/KliListInterface.h"

namespace vuq {

class KliListInterfaceImplBase : public KliListInterface {
public:
    // The list links object-model elements through counted references.
    struct LinkIsMoxElementPtr {};
    // The list links raw record pointers.
    struct LinkIsRawPtr {};

    void Swap(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1) override = 0;

    int DoForAllWithDataPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                           int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;
    int DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                  int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;
    // List types 1 to 7 skip entries that were deleted or left the parent;
    // the others find each entry again by its id.
    int DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                       int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;

protected:
    // KliListInterface::Swap, with both elements held by a counted reference
    // meanwhile, so that neither dies while it is out of the list.
    void SwapImpl(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1, LinkIsMoxElementPtr);
    void SwapImpl(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1, LinkIsRawPtr);
};

} // namespace vuq

#endif
