// The attributes owned by the model (29), a body (30) or an assembly (41):
// these lists are the attribute rings of the format-3 attribute owners (the
// model's own component, the body's comp rep, the tree of the assembly's root
// occurrence), reached through the owners' legacy handles.
#ifndef KAC_ATTRIBUTE_LIST_H
#define KAC_ATTRIBUTE_LIST_H

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_list/KliListInterface.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {
class KxmAttribute;
class KxmElementOwner;
} // namespace mox

namespace vuq {

class KacAttributeList : public KliListInterface {
public:
    explicit KacAttributeList(int32_t iListType) : m_iListType(iListType) {}
    ~KacAttributeList() override;

    int GetListType() const override { return m_iListType; }
    AX_ELEMENT* GetParentElement(AX_ELEMENT* pElement) const override;
    AX_ELEMENT* GetNextElement(AX_ELEMENT* pElement) const override;
    AX_ELEMENT* GetPrevElement(AX_ELEMENT* pElement) const override;
    AX_ELEMENT* GetFirstElement(AX_ELEMENT* pParent) const override;
    int GetElementNumber(AX_ELEMENT* pParent) const override;
    // The attribute must have no owner yet.
    void PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent) override;
    void PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent) override;
    void InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference) override;
    void InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference) override;
    // The ring order is the owner's; nothing changes.
    void SetFirstElement(AX_ELEMENT* pElement) override;
    bool RemoveFromList(AX_ELEMENT* pElement) override;
    void Swap(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1) override;

    int DoForAllWithDataPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                           int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;
    int DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                  int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;
    int DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                       int iErrorMode, int64_t lUserData, int iFrom, int iTo) override;

    // The format-3 attribute owner of a list's parent; null when it has none.
    static mox::KxmSmartPtr<mox::KxmElementOwner> GetElementOwnerOfList(AX_ELEMENT* pParent);
    // The format-3 attribute behind a handle; it must exist.
    static mox::KxmSmartPtr<mox::KxmAttribute> GetAttribute(AX_ELEMENT* pElement);
    // The handle of a format-3 attribute.
    static AX_ELEMENT* GetLinkPtr(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr);

private:
    static void AttachToParentInQox3(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, AX_ELEMENT* pParent,
                                     bool bFront);
    static void InsertToParentInQox3(const mox::KxmSmartPtr<mox::KxmAttribute>& pzReference,
                                     const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr);

    int32_t m_iListType;
};

} // namespace vuq

#endif
