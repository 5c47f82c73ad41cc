// Test helpers of the list layer: the two tables saved and emptied for the
// life of a fixture, and a small list interface over plain test records.
#ifndef KLI_LIST_TEST_SUPPORT_H
#define KLI_LIST_TEST_SUPPORT_H

#include "vuq_list/KliListInterfaceImplBase.h"
#include "vuq_list/ax_ListInterfaceTable.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/er_stack.h"

#include <deque>
#include <vector>

// Empties both tables; puts them back afterwards.
class QrvListTableScope {
public:
    // Each old interface comes back from the same call that clears its slot. The check functions
    // are read one by one and then cleared in a single call, so the reads have to come first. A
    // fixture therefore starts with both tables empty.
    QrvListTableScope()
    {
        for (int i = 0; i < AX_LIST_TYPE_COUNT; ++i) {
            ax_SetListInterface(i, nullptr, &m_apInterface[i]);
            m_apfCheck[i] = nullptr;
            ax_GetFncCheckIndex(i, &m_apfCheck[i]);
        }
        const AX_LIST_CHECK_FUNC apfNone[AX_LIST_TYPE_COUNT] = {};
        ax_SetAllFncCheckIndex(AX_LIST_TYPE_COUNT, apfNone);
        // Reading an empty check entry leaves an error behind, which would otherwise show up in
        // the test's own error checks.
        erClear();
    }
    // An interface that a test left in a slot is only replaced here, not deleted; it stays the
    // property of whoever created it.
    ~QrvListTableScope()
    {
        for (int i = 0; i < AX_LIST_TYPE_COUNT; ++i)
            ax_SetListInterface(i, m_apInterface[i], nullptr);
        ax_SetAllFncCheckIndex(AX_LIST_TYPE_COUNT, m_apfCheck);
    }
    // A copy would put the saved entries back a second time, possibly over those of another scope.
    QrvListTableScope(const QrvListTableScope&) = delete;
    QrvListTableScope& operator=(const QrvListTableScope&) = delete;

    // Sets one check function, leaving the others.
    static void SetCheck(int iListType, AX_LIST_CHECK_FUNC pfCheck)
    {
        // The check table is written as a whole, so the present entries are copied first and one
        // of them is replaced. iListType indexes the copy directly and must lie in 0 to 41.
        AX_LIST_CHECK_FUNC apf[AX_LIST_TYPE_COUNT] = {};
        for (int i = 0; i < AX_LIST_TYPE_COUNT; ++i)
            ax_GetFncCheckIndex(i, &apf[i]);
        apf[iListType] = pfCheck;
        ax_SetAllFncCheckIndex(AX_LIST_TYPE_COUNT, apf);
        // The reads above report every empty entry.
        erClear();
    }

private:
    vuq::KliListInterface* m_apInterface[AX_LIST_TYPE_COUNT] = {};
    AX_LIST_CHECK_FUNC m_apfCheck[AX_LIST_TYPE_COUNT] = {};
};

// A plain record that a test ring holds (type 12, a primitive).
struct QrvNode : AX_RECORD_HEAD {
    AX_ELEMENT* pParent = nullptr;
    // The ring is closed: a single node is its own pPrev and pNext. Null links together with a
    // null pParent mean that the node is in no list. There is one set of links, so a node can be
    // in one list at a time, whatever its type.
    QrvNode* pPrev = nullptr;
    QrvNode* pNext = nullptr;
};

// Its parent (type 10, a body).
struct QrvParent : AX_RECORD_HEAD {
    QrvNode* pFirst = nullptr;
    int nCount = 0;
};

// Records with stable addresses.
class QrvRecords {
public:
    QrvNode* Node(int32_t iId)
    {
        // A deque does not move its elements when it grows at the end, so pointers handed out
        // earlier stay valid. A vector could move them and break the links between records.
        m_dzNode.emplace_back();
        QrvNode* p = &m_dzNode.back();
        p->m_eTypeSelf = AX_TYPE_PRIMITIVE;
        p->aucZero[0] = p->aucZero[1] = p->aucZero[2] = 0;
        p->iId = iId;
        return p;
    }
    QrvParent* Parent(int32_t iId)
    {
        m_dzParent.emplace_back();
        QrvParent* p = &m_dzParent.back();
        p->m_eTypeSelf = AX_TYPE_BODY;
        p->aucZero[0] = p->aucZero[1] = p->aucZero[2] = 0;
        p->iId = iId;
        return p;
    }

private:
    // The records live as long as this object, so it must outlast the lists built from them.
    std::deque<QrvNode> m_dzNode;
    std::deque<QrvParent> m_dzParent;
};

// A ring list over QrvNode records, for any list type.
class QrvRingList : public vuq::KliListInterfaceImplBase {
public:
    explicit QrvRingList(int iListType) : m_iListType(iListType) {}

    int GetListType() const override { return m_iListType; }
    AX_ELEMENT* GetParentElement(AX_ELEMENT* p) const override { return N(p)->pParent; }
    AX_ELEMENT* GetNextElement(AX_ELEMENT* p) const override { return N(p)->pNext; }
    AX_ELEMENT* GetPrevElement(AX_ELEMENT* p) const override { return N(p)->pPrev; }
    AX_ELEMENT* GetFirstElement(AX_ELEMENT* p) const override { return P(p)->pFirst; }
    int GetElementNumber(AX_ELEMENT* p) const override { return P(p)->nCount; }
    void PushFront(AX_ELEMENT* e, AX_ELEMENT* p) override
    {
        // In a ring the place before the first node is also the place after the last, so appending
        // and then moving pFirst is enough: A B plus C becomes A B C, then C A B.
        PushBack(e, p);
        P(p)->pFirst = N(e);
    }
    void PushBack(AX_ELEMENT* e, AX_ELEMENT* p) override
    {
        QrvParent* pz = P(p);
        if (pz->pFirst == nullptr) {
            // Link does not count a node that is its own neighbour, so the count is set to 1 by
            // hand.
            Link(N(e), pz, N(e), N(e));
            pz->pFirst = N(e);
            pz->nCount = 1;
            return;
        }
        Link(N(e), pz, pz->pFirst->pPrev, pz->pFirst);
    }
    // pFirst is left alone: a node inserted before the first one comes last in ring order.
    void InsertBefore(AX_ELEMENT* e, AX_ELEMENT* r) override { Link(N(e), P(N(r)->pParent), N(r)->pPrev, N(r)); }
    void InsertAfter(AX_ELEMENT* e, AX_ELEMENT* r) override { Link(N(e), P(N(r)->pParent), N(r), N(r)->pNext); }
    void SetFirstElement(AX_ELEMENT* e) override { P(N(e)->pParent)->pFirst = N(e); }
    // True only when the list has become empty; false both for a node that is in no list and when
    // other nodes remain.
    bool RemoveFromList(AX_ELEMENT* e) override
    {
        QrvNode* pz = N(e);
        if (pz->pParent == nullptr)
            return false;
        QrvParent* pzParent = P(pz->pParent);
        bool bEmpty = false;
        if (pzParent->pFirst == pz) {
            bEmpty = pz->pPrev == pz;
            pzParent->pFirst = bEmpty ? nullptr : pz->pNext;
        }
        pz->pPrev->pNext = pz->pNext;
        pz->pNext->pPrev = pz->pPrev;
        pz->pParent = nullptr;
        pz->pPrev = pz->pNext = nullptr;
        --pzParent->nCount;
        return bEmpty;
    }
    void Swap(AX_ELEMENT* a, AX_ELEMENT* b) override { SwapImpl(a, b, LinkIsRawPtr()); }

    // Parent ids in ring order from the first.
    static std::vector<int32_t> Ids(AX_ELEMENT* p)
    {
        // A closed ring has no null end, so the count is what stops the loop.
        std::vector<int32_t> v;
        QrvParent* pz = P(p);
        QrvNode* pn = pz->pFirst;
        for (int i = 0; i < pz->nCount && pn != nullptr; ++i, pn = pn->pNext)
            v.push_back(pn->iId);
        return v;
    }

private:
    // The cast is unchecked: the caller must know that the element is a node and not a parent.
    static QrvNode* N(AX_ELEMENT* p)
    {
        KXU_ASSERT(p != 0);
        return static_cast<QrvNode*>(static_cast<AX_RECORD_HEAD*>(p));
    }
    static QrvParent* P(AX_ELEMENT* p)
    {
        KXU_ASSERT(p != 0);
        return static_cast<QrvParent*>(static_cast<AX_RECORD_HEAD*>(p));
    }
    static void Link(QrvNode* e, QrvParent* p, QrvNode* pPrev, QrvNode* pNext)
    {
        e->pParent = p;
        e->pPrev = pPrev;
        e->pNext = pNext;
        pPrev->pNext = e;
        pNext->pPrev = e;
        if (e != pPrev)
            ++p->nCount;
    }

    int m_iListType;
};

#endif
