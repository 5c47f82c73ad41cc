// The model's body list (31) and assembly list (35): rings in the records'
// own link records that also attach each entering body's or assembly's
// occurrence tree to the model's format-3 model, and detach it again when
// the element leaves.
#ifndef KAC_MODEL_CONTENT_LIST_H
#define KAC_MODEL_CONTENT_LIST_H

#include "vuq_list/KliVuqListOldImpl.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmOccurrence;
}

namespace vuq {

class KacModelContentList : public KliVuqListOldImpl {
public:
    explicit KacModelContentList(int32_t iListType) : KliVuqListOldImpl(iListType) {}
    ~KacModelContentList() override;

    // The element's format-3 occurrence; null for a null element.
    virtual mox::KxmSmartPtr<mox::KxmOccurrence> GetOccurrence(AX_ELEMENT* pElement) const = 0;
    // Whether the element's tree belongs at the model's top.
    virtual bool IsForUpdateOccTree(AX_ELEMENT* pElement) const = 0;

    void PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent) override;
    void PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent) override;
    void InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference) override;
    void InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference) override;
    // The tree is detached whatever IsForUpdateOccTree says.
    bool RemoveFromList(AX_ELEMENT* pElement) override;

    // Hands the tree of the occurrence's original occurrence to the model's
    // format-3 model; nothing for a null model or occurrence, a model
    // without format-3 model or an occurrence in no tree.
    static void AttachOrDetachOccTreeFromModel(AX_ELEMENT* pModel, const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc,
                                               bool bAttach);

private:
    void AttachAfterInsert(AX_ELEMENT* pElement, AX_ELEMENT* pModel);
};

// List 31: a body's tree goes to the top only while no assembly instance
// places the body.
class KacModelBodyList : public KacModelContentList {
public:
    KacModelBodyList() : KacModelContentList(31) {}
    ~KacModelBodyList() override;
    mox::KxmSmartPtr<mox::KxmOccurrence> GetOccurrence(AX_ELEMENT* pElement) const override;
    bool IsForUpdateOccTree(AX_ELEMENT* pElement) const override;
};

// List 35.
class KacModelAssemblyList : public KacModelContentList {
public:
    KacModelAssemblyList() : KacModelContentList(35) {}
    ~KacModelAssemblyList() override;
    mox::KxmSmartPtr<mox::KxmOccurrence> GetOccurrence(AX_ELEMENT* pElement) const override;
    bool IsForUpdateOccTree(AX_ELEMENT*) const override { return true; }
};

} // namespace vuq

#endif
