// The list interface over the link records that the legacy element records
// carry themselves: primitives and histories of a body (15, 16), bodies and
// assemblies of the model (31, 35).
#ifndef KLI_VUQ_LIST_OLD_IMPL_H
#define KLI_VUQ_LIST_OLD_IMPL_H

#include "vuq_list/KliListInterface.h"

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

namespace vuq {

class KliVuqListOldImpl : public KliListInterface {
public:
    explicit KliVuqListOldImpl(int32_t iListType) : m_iListType(iListType) {}
    ~KliVuqListOldImpl() override;

    int GetListType() const override { return m_iListType; }
    AX_ELEMENT* GetParentElement(AX_ELEMENT* pElement) const override;
    AX_ELEMENT* GetNextElement(AX_ELEMENT* pElement) const override;
    AX_ELEMENT* GetPrevElement(AX_ELEMENT* pElement) const override;
    AX_ELEMENT* GetFirstElement(AX_ELEMENT* pParent) const override;
    int GetElementNumber(AX_ELEMENT* pParent) const override;
    // The element must be in no list ("pzOldParent == 0" otherwise).
    void PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent) override;
    void PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent) override;
    void InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference) override;
    void InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference) override;
    void SetFirstElement(AX_ELEMENT* pElement) override;
    // False, and nothing changed, for an element in no list.
    bool RemoveFromList(AX_ELEMENT* pElement) override;

    int DoForAllWithDataPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                           int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;
    int DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                  int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;
    int DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                       int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;

protected:
    // The element's link record; raises for a null element or a failing
    // look-up.
    AX_LINK_RECORD* GetLinkCtrl(AX_ELEMENT* pElement) const;
    AX_LIST_RECORD* GetListCtrl(AX_ELEMENT* pParent) const;

private:
    // b's previous becomes a, a's next becomes b.
    static void ConnectLinkCtrl(AX_ELEMENT* pA, AX_LINK_RECORD* pzLinkA, AX_ELEMENT* pB, AX_LINK_RECORD* pzLinkB);
    static void InsertLinkCtrl(AX_ELEMENT* pParent, AX_ELEMENT* pPrev, AX_LINK_RECORD* pzPrevLink, AX_ELEMENT* pNext,
                               AX_LINK_RECORD* pzNextLink, AX_ELEMENT* pElement, AX_LINK_RECORD* pzLink);
    void InsertToEnd(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iFront);
    // The element's link, checked to be in no list.
    AX_LINK_RECORD* GetFreeLinkCtrl(AX_ELEMENT* pElement) const;

    int32_t m_iListType;
};

} // namespace vuq

#endif
