// Intrusive doubly linked list: the listed object derives from the node, so
// linking never allocates and an object knows the one list it is in. The
// list is a ring through a dummy node and tells an observer class before and
// after every change. The side tag lets one class be a node of two lists.
#ifndef KXM_LINKED_LIST_H
#define KXM_LINKED_LIST_H

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuNonCopyable.h"

#include <cstddef>
#include <cstdint>

namespace mox {

class KxmLinkedListBase;

// The untyped part of a node: list pointer and ring neighbours.
class KxmLinkedListNodeBase : public KxuNonCopyable {
public:
    KxmLinkedListNodeBase() = default;
    // A node still in a list leaves it (with the erase hooks).
    ~KxmLinkedListNodeBase() override;

    KxmLinkedListBase* GetLinkedList() const { return m_pList; }
    bool IsDummyNode() const;

    // Throw with the failed condition.
    void CheckListed() const { KXU_ASSERT(m_pList != NULL); }
    void CheckNotDummy() const { KXU_ASSERT(!IsDummyNode()); }

private:
    friend class KxmLinkedListBase;

    // Takes the node out of its ring; returns the node that followed.
    KxmLinkedListNodeBase* UnlinkSelf();

    KxmLinkedListBase* m_pList = nullptr;
    KxmLinkedListNodeBase* m_pPrevNode = nullptr;
    KxmLinkedListNodeBase* m_pNextNode = nullptr;
};

// The untyped ring: linking, unlinking and walking without the hooks.
class KxmLinkedListBase : public KxuNonCopyable {
public:
    uint64_t GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    const KxmLinkedListNodeBase* GetDummyNode() const { return &m_zDummy; }

protected:
    KxmLinkedListBase();
    // Typed lists clear themselves first; what is left is unlinked here.
    ~KxmLinkedListBase() override;

    // Called by the destructor of a node that is still in this list.
    virtual void OnDestroyNode(KxmLinkedListNodeBase* pNode) = 0;

    void CheckInsert(const KxmLinkedListNodeBase* pPos, const KxmLinkedListNodeBase* pInserted) const;
    void Link(KxmLinkedListNodeBase* pPos, KxmLinkedListNodeBase* pInserted);
    void CheckRemove(const KxmLinkedListNodeBase* pNode) const;
    // Returns the node that followed (the dummy at the end).
    KxmLinkedListNodeBase* Unlink(KxmLinkedListNodeBase* pNode);
    void CheckMove(const KxmLinkedListNodeBase* pPos, const KxmLinkedListNodeBase* pTarget) const;
    void Relink(KxmLinkedListNodeBase* pPos, KxmLinkedListNodeBase* pTarget);

    KxmLinkedListNodeBase* FirstNode() const;
    KxmLinkedListNodeBase* LastNode() const;
    static KxmLinkedListNodeBase* NextInRing(const KxmLinkedListNodeBase* pNode);
    static KxmLinkedListNodeBase* PrevInRing(const KxmLinkedListNodeBase* pNode);
    // The raw successor, the dummy included; a cursor on the dummy fails.
    static const KxmLinkedListNodeBase* StepNext(const KxmLinkedListNodeBase* pNode);
    KxmLinkedListNodeBase* Dummy() { return &m_zDummy; }

    // Unlinks every node without hooks; used when clearing failed.
    void ForgetAll();

private:
    friend class KxmLinkedListNodeBase;

    KxmLinkedListNodeBase m_zDummy;
    uint64_t m_nCount;
};

// The node of lists with side tag TAG.
template <int TAG = 0>
class KxmLinkedListNode : public KxmLinkedListNodeBase {
public:
    KxmLinkedListNode() = default;
};

// The observer of the plain list: all six hooks do nothing.
struct KxmDefaultLinkedListObserver {
    template <class L, class N>
    static void OnPreInsert(L&, N*) {}
    template <class L, class N>
    static void OnPostInsert(L&, N*) {}
    template <class L, class N>
    static void OnPreErase(L&, N*) {}
    template <class L, class N>
    static void OnPostErase(L&, N*) {}
    template <class L, class N>
    static void OnPreMove(L&, N*) {}
    template <class L, class N>
    static void OnPostMove(L&, N*) {}
};

// TOwner: the class that holds the list; TNode derives from
// KxmLinkedListNode<TAG>; TObserver supplies the six static hooks.
template <class TOwner, class TNode, class TObserver = KxmDefaultLinkedListObserver, int TAG = 0>
class KxmLinkedList : public KxmLinkedListBase {
public:
    typedef KxmLinkedListNode<TAG> Node;
    typedef TOwner Owner;

    KxmLinkedList() = default;
    // Clears the list (erase hooks run); a failure is logged, never thrown.
    ~KxmLinkedList() override
    {
        if (!KXU_GUARD_CLEAR("KxmLinkedList::~KxmLinkedList", "ignore unexpected exception", [&] { Clear(); }))
            ForgetAll();
    }

    // Links pInserted before pPos; a null position appends.
    void InsertBefore(TNode* pPos, TNode* pInserted)
    {
        CheckInsert(AsNode(pPos), AsNode(pInserted));
        TObserver::OnPreInsert(*this, pInserted);
        Link(AsNode(pPos), AsNode(pInserted));
        TObserver::OnPostInsert(*this, pInserted);
    }
    void AddHead(TNode* pInserted) { InsertBefore(GetHead(), pInserted); }
    void AddTail(TNode* pInserted) { InsertBefore(nullptr, pInserted); }

    // Returns the node that followed; the dummy node stands for the end.
    KxmLinkedListNodeBase* Remove(TNode* pNode)
    {
        CheckRemove(AsNode(pNode));
        TObserver::OnPreErase(*this, pNode);
        KxmLinkedListNodeBase* pNext = Unlink(AsNode(pNode));
        TObserver::OnPostErase(*this, pNode);
        return pNext;
    }

    // Relinks pTarget before pPos (null: to the end); the count is unchanged.
    void Move(TNode* pPos, TNode* pTarget)
    {
        CheckMove(AsNode(pPos), AsNode(pTarget));
        TObserver::OnPreMove(*this, pTarget);
        Relink(AsNode(pPos), AsNode(pTarget));
        TObserver::OnPostMove(*this, pTarget);
    }

    // Removes the first node until the list is empty.
    void Clear()
    {
        KXU_GUARD("Clear", [&] {
            // Each removal takes one node off the ring, so more removals than
            // nodes counted means a broken ring; stop rather than spin.
            uint64_t nLeft = GetCount();
            while (FirstNode() != nullptr) {
                KXU_ASSERT(nLeft > 0);
                --nLeft;
                Remove(ToElement(FirstNode()));
            }
        });
    }

    // Null for an empty list.
    TNode* GetHead() const { return ToElement(FirstNode()); }
    TNode* GetTail() const { return ToElement(LastNode()); }
    // Ring order: after the last comes the first again.
    TNode* GetNext(const TNode* pNode) const { return ToElement(NextInRing(AsNode(pNode))); }
    TNode* GetPrev(const TNode* pNode) const { return ToElement(PrevInRing(AsNode(pNode))); }

    // The element of a node of this list; null for null, the dummy checked.
    static TNode* ToElement(KxmLinkedListNodeBase* pNode)
    {
        if (pNode == nullptr)
            return nullptr;
        pNode->CheckNotDummy();
        return static_cast<TNode*>(static_cast<Node*>(pNode));
    }

    // A walk with a current-node cursor, from the first node to the end.
    class Iterator {
    public:
        explicit Iterator(const KxmLinkedListNodeBase* pNode) : m_pCurrentNode(pNode) {}
        TNode* operator*() const
        {
            KXU_ASSERT(m_pCurrentNode != NULL);
            m_pCurrentNode->CheckListed();
            KXU_ASSERT(!m_pCurrentNode->IsDummyNode());
            return static_cast<TNode*>(const_cast<Node*>(static_cast<const Node*>(m_pCurrentNode)));
        }
        Iterator& operator++()
        {
            KXU_ASSERT(m_pCurrentNode != NULL);
            m_pCurrentNode = KxmLinkedList::StepNext(m_pCurrentNode);
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_pCurrentNode == other.m_pCurrentNode; }
        bool operator!=(const Iterator& other) const { return m_pCurrentNode != other.m_pCurrentNode; }

    private:
        const KxmLinkedListNodeBase* m_pCurrentNode;
    };

    Iterator begin() const { return Iterator(FirstOrDummy()); }
    Iterator end() const { return Iterator(GetDummyNode()); }

protected:
    // The element part of a node under destruction is gone already: its
    // address is computed, not cast, and hooks must not use the element.
    void OnDestroyNode(KxmLinkedListNodeBase* pNode) override
    {
        alignas(TNode) static char s_acProbe[sizeof(TNode)];
        TNode* pProbe = reinterpret_cast<TNode*>(s_acProbe);
        std::ptrdiff_t iOffset =
            reinterpret_cast<char*>(static_cast<KxmLinkedListNodeBase*>(static_cast<Node*>(pProbe))) - s_acProbe;
        TNode* pElement = reinterpret_cast<TNode*>(reinterpret_cast<char*>(pNode) - iOffset);
        CheckRemove(pNode);
        TObserver::OnPreErase(*this, pElement);
        Unlink(pNode);
        TObserver::OnPostErase(*this, pElement);
    }

private:
    static KxmLinkedListNodeBase* AsNode(TNode* p) { return p != nullptr ? static_cast<Node*>(p) : nullptr; }
    static const KxmLinkedListNodeBase* AsNode(const TNode* p)
    {
        return p != nullptr ? static_cast<const Node*>(p) : nullptr;
    }
    const KxmLinkedListNodeBase* FirstOrDummy() const
    {
        const KxmLinkedListNodeBase* p = FirstNode();
        return p != nullptr ? p : GetDummyNode();
    }
};

} // namespace mox

#endif
