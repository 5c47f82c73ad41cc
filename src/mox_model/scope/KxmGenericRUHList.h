// Generic relations of an element: directed links from a master element to
// a slave element, typed by a meaning code of the relation category. Each
// element's list holds one hook per code in ascending order; a hook lists
// the relations of its code on the master side and on the slave side, and a
// relation is a node of both its master's and its slave's hook. A relation
// may hold a counted reference to either end.
#ifndef KXM_GENERIC_RUH_LIST_H
#define KXM_GENERIC_RUH_LIST_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmLinkedList.h"

#include <cstdint>
#include <type_traits>

namespace mox {

class KxmArchive;
class KxmElement;
class KxmGenericRUHList;
class KxmGenericRUHListRelation;
class KxmGenericRUHListRelationHook;

// Marks both ends for undo before a relation side changes, and keeps the
// counted references of the relations.
struct KxmGenericRUHListObserver {
    template <class L, class N>
    static void OnPreInsert(L& list, N* pNode)
    {
        PreChange(list, pNode, SideOf<L>());
    }
    template <class L, class N>
    static void OnPostInsert(L& list, N* pNode)
    {
        PostLink(list, pNode, SideOf<L>(), true);
    }
    template <class L, class N>
    static void OnPreErase(L& list, N* pNode)
    {
        PreChange(list, pNode, SideOf<L>());
    }
    template <class L, class N>
    static void OnPostErase(L& list, N* pNode)
    {
        PostLink(list, pNode, SideOf<L>(), false);
    }
    template <class L, class N>
    static void OnPreMove(L&, N*)
    {
    }
    template <class L, class N>
    static void OnPostMove(L&, N*)
    {
    }

    template <class L>
    static constexpr int SideOf()
    {
        return std::is_same<typename L::Node, KxmLinkedListNode<0>>::value ? 0 : 1;
    }
    static void PreChange(KxmLinkedListBase& list, KxmGenericRUHListRelation* pRelation, int iSide);
    static void PostLink(KxmLinkedListBase& list, KxmGenericRUHListRelation* pRelation, int iSide, bool bLinked);
};

enum : int { KXM_GRUH_MASTER_SIDE = 0, KXM_GRUH_SLAVE_SIDE = 1 };

// One side of a hook: the relations of its code in which the hook's element
// is master (tag 0) or slave (tag 1).
template <int TAG>
class KxmGenericRUHListSide
    : public KxmLinkedList<KxmGenericRUHListRelationHook, KxmGenericRUHListRelation, KxmGenericRUHListObserver, TAG> {
public:
    explicit KxmGenericRUHListSide(KxmGenericRUHListRelationHook* pHook) : m_pHook(pHook) {}
    KxmGenericRUHListRelationHook* GetHook() const { return m_pHook; }

private:
    KxmGenericRUHListRelationHook* m_pHook;
};

using KxmGenericRUHListMasterSide = KxmGenericRUHListSide<KXM_GRUH_MASTER_SIDE>;
using KxmGenericRUHListSlaveSide = KxmGenericRUHListSide<KXM_GRUH_SLAVE_SIDE>;

class KxmGenericRUHListRelation : public KxmLinkedListNode<KXM_GRUH_MASTER_SIDE>,
                                  public KxmLinkedListNode<KXM_GRUH_SLAVE_SIDE> {
public:
    enum : uint8_t { TYPE_GENERIC_RELATION = 15 };

    KxmGenericRUHListRelation(bool bKeepsMaster, bool bKeepsSlave);
    // Leaves both hooks (releasing what it kept); never throws.
    ~KxmGenericRUHListRelation() override;

    bool IsKeepingMaster() const { return m_bKeepsMaster; }
    bool IsKeepingSlave() const { return m_bKeepsSlave; }
    uint8_t GetTypeSelf() const { return m_eTypeSelf; }
    // The element head (type byte 15) that the kernel interface hands out as
    // the handle of this relation, and the way back from it.
    uint8_t* GetHeadInfoForVuqInternalUse() { return &m_eTypeSelf; }
    static KxmGenericRUHListRelation* FromHeadInfoForVuqInternalUse(uint8_t* pHead);

    // Null for a side that is in no hook.
    KxmGenericRUHListRelationHook* GetMasterHook() const;
    KxmGenericRUHListRelationHook* GetSlaveHook() const;
    // Not counted; null for a side that is in no hook.
    KxmElement* GetMasterElementPointer() const;
    KxmElement* GetSlaveElementPointer() const;
    KxmSmartPtr<KxmElement> GetMasterElement() const;
    KxmSmartPtr<KxmElement> GetSlaveElement() const;
    int32_t GetMeaningCode() const;

    bool IsMasterSideLinked() const { return KxmLinkedListNode<KXM_GRUH_MASTER_SIDE>::GetLinkedList() != nullptr; }
    bool IsSlaveSideLinked() const { return KxmLinkedListNode<KXM_GRUH_SLAVE_SIDE>::GetLinkedList() != nullptr; }

private:
    uint8_t m_eTypeSelf;
    uint8_t : 8;  // reserved
    bool m_bKeepsMaster;
    bool m_bKeepsSlave;
};

class KxmGenericRUHListRelationHook : public KxmLinkedListNode<0> {
public:
    explicit KxmGenericRUHListRelationHook(int32_t iMeaningCode);
    // Deletes its relations, then leaves the element's list.
    ~KxmGenericRUHListRelationHook() override;

    int32_t GetMeaningCode() const { return m_iMeaningCode; }
    // The element whose list holds the hook; null outside a list.
    KxmSmartPtr<KxmElement> GetElement() const;
    KxmElement* GetElementPointer() const;

    uint64_t GetMasterCount() const { return m_zMasterSide.GetCount(); }
    uint64_t GetSlaveCount() const { return m_zSlaveSide.GetCount(); }
    const KxmGenericRUHListMasterSide& GetMasterSide() const { return m_zMasterSide; }
    const KxmGenericRUHListSlaveSide& GetSlaveSide() const { return m_zSlaveSide; }

    KxmGenericRUHListRelation* GetFirstMasterRelation() const { return m_zMasterSide.GetHead(); }
    KxmGenericRUHListRelation* GetLastMasterRelation() const { return m_zMasterSide.GetTail(); }
    KxmGenericRUHListRelation* GetFirstSlaveRelation() const { return m_zSlaveSide.GetHead(); }
    KxmGenericRUHListRelation* GetLastSlaveRelation() const { return m_zSlaveSide.GetTail(); }

    // The relation from this hook (master side) to the slave hook, or null.
    KxmGenericRUHListRelation* FindRelationInMaster(const KxmGenericRUHListRelationHook* pSlaveHook) const;

    // Insert an unlinked side before the position (null: at the end).
    void InsertMasterRelation(KxmGenericRUHListRelation* pPos, KxmGenericRUHListRelation* pRelation);
    void InsertSlaveRelation(KxmGenericRUHListRelation* pPos, KxmGenericRUHListRelation* pRelation);
    // A relation left in no hook at all is deleted.
    void DetachMasterRelation(KxmGenericRUHListRelation* pRelation);
    void DetachSlaveRelation(KxmGenericRUHListRelation* pRelation);
    void MoveMasterRelation(KxmGenericRUHListRelation* pPos, KxmGenericRUHListRelation* pRelation);
    void MoveSlaveRelation(KxmGenericRUHListRelation* pPos, KxmGenericRUHListRelation* pRelation);

    // False when the side was empty.
    bool RemoveAllMasterRelation();
    bool RemoveAllSlaveRelation();
    bool RemoveAllRelation();

private:
    KxmGenericRUHListMasterSide m_zMasterSide;
    KxmGenericRUHListSlaveSide m_zSlaveSide;
    int32_t m_iMeaningCode;
};

class KxmGenericRUHList : public KxmLinkedList<KxmGenericRUHList, KxmGenericRUHListRelationHook> {
public:
    // The element owns the list; the list does not count it.
    explicit KxmGenericRUHList(KxmElement* pOwnerElement);
    ~KxmGenericRUHList() override;

    KxmElement* GetOwnerElementPointer() const { return m_pOwnerElement; }
    KxmSmartPtr<KxmElement> GetOwnerElement() const;

    // The first hook whose code is >= iCode, or null.
    KxmGenericRUHListRelationHook* FindPosToInsert(int32_t iCode) const;
    KxmGenericRUHListRelationHook* FindRelationHook(int32_t iCode) const;
    KxmGenericRUHListRelationHook* PrepareRelationHook(int32_t iCode);
    // Deletes the hook when both its sides are empty.
    void CleanHook(KxmGenericRUHListRelationHook* pHook);
    // Whether any hook holds a relation; a list left with empty hooks only
    // is stored as no list.
    bool HasRelations() const;

    // The relation from the owner to the slave under the code, made or moved.
    KxmGenericRUHListRelation* MakeRelation(const KxmSmartPtr<KxmElement>& pzSlave, int32_t iCode, bool bKeepsMaster,
                                            bool bKeepsSlave, KxmGenericRUHListRelation* pMasterPos,
                                            KxmGenericRUHListRelation* pSlavePos, bool bMoveMaster,
                                            bool bMoveSlave);
    KxmGenericRUHListRelation* FindMasterRelation(const KxmSmartPtr<KxmElement>& pzSlave, int32_t iCode) const;
    bool RemoveRelation(const KxmSmartPtr<KxmElement>& pzSlave, int32_t iCode);
    bool RemoveMasterRelationByMeaningCode(int32_t iCode);
    bool RemoveSlaveRelationByMeaningCode(int32_t iCode);
    void RemoveAllRelation();

    KxmGenericRUHListRelation* GetFirstMasterRelation(int32_t iCode) const;
    KxmGenericRUHListRelation* GetLastMasterRelation(int32_t iCode) const;
    KxmGenericRUHListRelation* GetFirstSlaveRelation(int32_t iCode) const;
    KxmGenericRUHListRelation* GetLastSlaveRelation(int32_t iCode) const;
    KxmGenericRUHListRelation* GetWholeLastMasterRelation() const;
    KxmGenericRUHListRelation* GetWholeLastSlaveRelation() const;

    uint64_t GetListSize(int32_t iCode, bool bMaster, bool bSlave) const;
    uint64_t GetWholeListSize(bool bMaster, bool bSlave) const;

    // Writes or reads the whole list. In the contents phase it writes the
    // elements the relations keep alive; in the relation phase every
    // relation is written from both ends, and reading the second record
    // finds the relation the first one made.
    void Serialize(KxmArchive& ar);

private:
    void StoreRelationRecord(KxmArchive& ar, const KxmGenericRUHListRelation* pRelation, KxmElement* pOther);
    KxmElement* m_pOwnerElement;
};

} // namespace mox

#endif
