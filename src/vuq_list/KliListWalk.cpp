/*
 * Runs a visitor over the children of one parent, either along the live ring or over a table of
 * pointers taken beforehand. The ring walk asks for the next element after each visit and so
 * follows changes to the list. The plain table walk visits what was there at the start, while the
 * checking one looks each entry up again and passes over those that have gone. All of them call
 * the visitor through st_Step, and a non-zero answer ends the walk and is returned. When the
 * children are the model's bodies, the current body is noted before the first visit and put back
 * afterwards.
 */
#include "vuq_list/KliListWalk.h"

#include "vuq_list/KliListServices.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vuq {

namespace {

// The table of ax_GetAllElement, freed on every way out.
class st_ElementTable {
public:
    st_ElementTable() = default;
    // A copy would free the same table a second time.
    st_ElementTable(const st_ElementTable&) = delete;
    st_ElementTable& operator=(const st_ElementTable&) = delete;
    ~st_ElementTable()
    {
        void* pv = m_ppElement;
        ax_free(&pv);
    }
    // Meant to be filled once per object: a second table written here would replace the first
    // without freeing it.
    AX_ELEMENT*** Out() { return &m_ppElement; }
    AX_ELEMENT* operator[](int i) const { return m_ppElement[i]; }

private:
    AX_ELEMENT** m_ppElement = nullptr;
};

// Whether the model lists the body.
bool st_ModelListsBody(AX_ELEMENT* pParent, _AX_BODY* pzBody)
{
    // Only pointers are compared, so the question can be asked about a body that has been deleted.
    // A failing table call counts as not listed.
    int n = 0;
    st_ElementTable zTable;
    if (ax_GetAllElement(pParent, AX_LIST_MODEL_BODY, &n, zTable.Out()) != 0)
        return false;
    for (int i = 0; i < n; ++i)
        if (zTable[i] == static_cast<AX_ELEMENT*>(pzBody))
            return true;
    return false;
}

// The current body that a walk over the model's bodies puts back at its end.
struct st_KeptBody {
    // Null means that there is nothing to put back.
    _AX_BODY* pzBody = nullptr;
    int iId = 0;
    AX_ELEMENT* pParent = nullptr;
    bool bListed = false;

    // For a list other than the model's bodies, or when the current body cannot be read, pzBody
    // ends up null and both restore methods do nothing.
    void Keep(int iListType, AX_ELEMENT* pModel)
    {
        if (iListType == AX_LIST_MODEL_BODY && ax_GetCurrentBody(&pzBody) == 0) {
            kliGetIdx(pzBody, &iId);
            pParent = pModel;
            // Absence from the list at the end only says something about a body that was in it at
            // the start, so the starting state is recorded here.
            bListed = pzBody != nullptr && pModel != nullptr && st_ModelListsBody(pModel, pzBody);
        } else {
            pzBody = nullptr;
        }
    }
    // A body the model listed when the walk began and no longer lists was
    // taken out or deleted by a visitor: it is not made current again.
    void Restore() const
    {
        if (pzBody != nullptr && (!bListed || st_ModelListsBody(pParent, pzBody)))
            ax_SetCurrentBody(pzBody);
    }
    // A visitor may have deleted the body: only a body that the check still
    // finds under its id (one without an id: that the model still lists) is
    // made current again.
    void RestoreChecked(KliListInterface& rList, AX_LIST_CHECK_FUNC pfCheck, AX_ELEMENT* pParent) const;
};

// In the table walks iIndex and nCount refer to the table as it was taken, skipped entries
// included, so progress stays in proportion to the table.
int st_Step(AX_ELEMENT* pElement, int iListType, int iLoadedOnly, const KliWalkArgs& a, int iIndex, int nCount)
{
    return ax_ProcessOneElementInList(pElement, iListType, iLoadedOnly, a.pfVisitor, a.iErrorMode, a.lUserData,
                                      a.IsProgressActive() ? 1 : 0, a.iFrom, a.iTo, iIndex, nCount);
}

void st_ReportEnd(const KliWalkArgs& a)
{
    if (a.IsProgressActive())
        kliShowProgressInRange(a.iTo);
}

// B-rep child lists: every entry is held for the whole walk, so that a
// deleted one can be recognised, and skipped when it has left the parent.
int st_DoForAllWithDataByTableCheckPB(KliListInterface& rList, const KliWalkArgs& a)
{
    return KXU_GUARD("st_DoForAllWithDataByTableCheckPB", [&] {
        const int iListType = rList.GetListType();
        int nElement = 0;
        st_ElementTable zTable;
        if (ax_GetAllElement(a.pParent, iListType, &nElement, zTable.Out()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
        // The references are taken for all entries before the first visit. A visitor may delete
        // entries further on, and by then their table pointers could no longer be turned into
        // objects.
        std::vector<mox::KxmSmartPtr<mox::KxmObject>> vzHeld;
        vzHeld.reserve(static_cast<size_t>(nElement));
        for (int i = 0; i < nElement; ++i)
            vzHeld.push_back(kliObjectOfHandle(zTable[i]));
        for (int i = 0; i < nElement; ++i) {
            const mox::KxmSmartPtr<mox::KxmObject>& pzHeld = vzHeld[static_cast<size_t>(i)];
            if (pzHeld.IsNull() || pzHeld->IsDeletedObject())
                continue;
            // The handle is derived again from the held object, and its parent is asked for at
            // this moment, so an element that a visitor moved to another parent is passed over.
            AX_ELEMENT* pzQox2Elem = kliHandleOfObject(pzHeld);
            KXU_ASSERT(pzQox2Elem != 0);
            AX_ELEMENT* pParent = nullptr;
            if (ax_GetParentElement(pzQox2Elem, iListType, &pParent) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetParentElement", __FILE__, __LINE__);
            if (pParent != a.pParent)
                continue;
            const int iResult = st_Step(pzQox2Elem, iListType, 0, a, i, nElement);
            if (iResult != 0)
                return iResult;
        }
        return 0;
    });
}

// The handle of a B-rep element, an attribute or an assembly instance is
// its object's header, which a counted reference keeps valid; the other
// kinds are plain records and attribute-use heads.
bool st_IsObjectHandle(const AX_ELEMENT* pElement)
{
    // The first test relies on the B-rep kinds having the lowest type codes, up to AX_TYPE_VOLUME.
    // A new kind numbered among them would be taken for an object handle.
    const uint8_t eType = pElement->m_eTypeSelf;
    return eType <= AX_TYPE_VOLUME || eType == AX_TYPE_ATTRIBUTE || eType == AX_TYPE_ASMINST;
}

// Whether the parent's list holds the element now; the element is only
// compared, never read, so a stale entry is safe to ask about.
bool st_IsInList(KliListInterface& rList, AX_ELEMENT* pParent, AX_ELEMENT* pElement)
{
    AX_ELEMENT* const pFirst = rList.GetFirstElement(pParent);
    if (pFirst == nullptr)
        return false;
    // The count bounds the walk should a ring be broken.
    const int nCount = rList.GetElementNumber(pParent);
    // For a ring A B C and an element outside it, the loop compares A, B and C and then leaves
    // because the next one is A again.
    AX_ELEMENT* p = pFirst;
    for (int i = 0; i < nCount && p != nullptr; ++i) {
        if (p == pElement)
            return true;
        p = rList.GetNextElement(p);
        if (p == pFirst)
            break;
    }
    return false;
}

// An entry that has no id (a new element has id 0) cannot be looked up
// again by id: it is found again through the reference held on its object,
// or, for a plain record, by its presence in the parent's list.
class st_EntryWithoutId {
public:
    // Sets one of the two members, depending on the kind. It reads the element's type, so it has
    // to run before a visitor can delete the element.
    void Keep(AX_ELEMENT* pElement)
    {
        if (st_IsObjectHandle(pElement))
            m_pzHeld = kliObjectOfHandle(pElement);
        else
            m_pRecord = pElement;
    }
    // The element when it is still in the parent's list, else null.
    AX_ELEMENT* Find(KliListInterface& rList, AX_ELEMENT* pParent) const
    {
        // The member that is set decides how to search. An entry that was never given to Keep has
        // both members null and finds nothing.
        if (m_pRecord != nullptr)
            return st_IsInList(rList, pParent, m_pRecord) ? m_pRecord : nullptr;
        if (m_pzHeld.IsNull() || m_pzHeld->IsDeletedObject())
            return nullptr;
        AX_ELEMENT* pzQox2Elem = kliHandleOfObject(m_pzHeld);
        KXU_ASSERT(pzQox2Elem != 0);
        AX_ELEMENT* pNow = nullptr;
        // A failing parent look-up is raised, unlike an entry that has merely left the list, which
        // gives null.
        if (ax_GetParentElement(pzQox2Elem, rList.GetListType(), &pNow) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetParentElement", __FILE__, __LINE__);
        return pNow == pParent ? pzQox2Elem : nullptr;
    }

private:
    mox::KxmSmartPtr<mox::KxmObject> m_pzHeld;
    AX_ELEMENT* m_pRecord = nullptr;
};

// A body with an id must be found under that id and also be the same pointer, so another body that
// now answers to the id is not made current instead. The list searched is that of the argument
// pParent, which hides the member of the same name.
void st_KeptBody::RestoreChecked(KliListInterface& rList, AX_LIST_CHECK_FUNC pfCheck, AX_ELEMENT* pParent) const
{
    if (pzBody == nullptr)
        return;
    AX_ELEMENT* const pBody = static_cast<AX_ELEMENT*>(pzBody);
    bool bThere = false;
    if (iId > 0) {
        AX_ELEMENT* pFound = nullptr;
        bThere = pfCheck(pParent, iId, &pFound) == 0 && pFound == pBody;
    } else {
        bThere = st_IsInList(rList, pParent, pBody);
    }
    if (bThere)
        ax_SetCurrentBody(pzBody);
}

// Whatever has to be read from the table's entries is read before the first visit: ids, connection
// numbers and references. Afterwards an entry is looked up through these, because a visitor may
// have freed what the table pointer refers to. Failures during this preparation are logged and
// returned before anything is visited.
int st_DoForAllByIdAndCheck(KliListInterface& rList, const KliWalkArgs& a)
{
    const char* const acName = "DoForAllWithDataByTableCheckPB";
    const int iListType = rList.GetListType();
    int nElement = 0;
    st_ElementTable zTable;
    int iCode = ax_GetAllElement(a.pParent, iListType, &nElement, zTable.Out());
    if (iCode != 0) {
        ax_ErrorPush(acName, iCode, "ax_GetAllElement", __FILE__, __LINE__);
        return iCode;
    }
    if (nElement == 0)
        return 0;
    void* pvIds = nullptr;
    iCode = ax_calloc(static_cast<size_t>(nElement), sizeof(int), &pvIds);
    if (iCode != 0) {
        ax_ErrorPush(acName, iCode, "ax_calloc", __FILE__, __LINE__);
        return iCode;
    }
    int* aiId = static_cast<int*>(pvIds);
    std::vector<int> viConnection;
    // From here on the ids are freed on each way out, exceptions included.
    struct IdsFree {
        void* pv;
        ~IdsFree() { ax_free(&pv); }
    } zIdsFree{pvIds};
    for (int i = 0; i < nElement; ++i) {
        // An entry whose id cannot be stored gets 0, which sends it down the path for entries
        // without an id.
        if (ax_storeidx(zTable[i], &aiId[i]) != 0)
            aiId[i] = 0;
    }
    if (iListType == AX_LIST_VERTEX_VXE) {
        // Two uses of a vertex can belong to the same edge and then share the edge's id; the
        // connection number tells them apart.
        viConnection.assign(static_cast<size_t>(nElement), -1);
        for (int i = 0; i < nElement; ++i)
            st_GetVxeConnection(zTable[i], &viConnection[static_cast<size_t>(i)]);
    }
    // Only the entries without an id need more than their id.
    std::vector<st_EntryWithoutId> vzWithoutId;
    for (int i = 0; i < nElement; ++i) {
        if (aiId[i] > 0)
            continue;
        // Allocated when the first such entry turns up and then indexed like the table. The slots
        // of entries with an id stay empty and are not searched.
        if (vzWithoutId.empty())
            vzWithoutId.resize(static_cast<size_t>(nElement));
        vzWithoutId[static_cast<size_t>(i)].Keep(zTable[i]);
    }
    AX_LIST_CHECK_FUNC pfCheck = nullptr;
    iCode = ax_GetFncCheckIndex(iListType, &pfCheck);
    if (iCode != 0) {
        ax_ErrorPush(acName, iCode, "ax_GetFncCheckIndex", __FILE__, __LINE__);
        return iCode;
    }
    st_KeptBody zKept;
    zKept.Keep(iListType, a.pParent);
    int iResult = 0;
    for (int i = 0; i < nElement && iResult == 0; ++i) {
        AX_ELEMENT* pElement = nullptr;
        if (aiId[i] > 0) {
            // A non-zero answer, whatever its cause, counts as gone: the entry is skipped and the
            // walk goes on.
            const int iFound = iListType == AX_LIST_VERTEX_VXE
                                   ? st_CheckVteIdInVtx(a.pParent, aiId[i], viConnection[static_cast<size_t>(i)],
                                                        &pElement)
                                   : pfCheck(a.pParent, aiId[i], &pElement);
            if (iFound != 0)
                pElement = nullptr;
        } else {
            pElement = vzWithoutId[static_cast<size_t>(i)].Find(rList, a.pParent);
        }
        // Gone from the parent since the table was taken: nothing to visit.
        if (pElement == nullptr)
            continue;
        iResult = st_Step(pElement, iListType, a.iLoadedOnly, a, i, nElement);
    }
    // The end of the progress range is reported only after a full run, whereas the current body is
    // also put back when a visitor has stopped the walk.
    if (iResult == 0)
        st_ReportEnd(a);
    zKept.RestoreChecked(rList, pfCheck, a.pParent);
    return iResult;
}

} // namespace

int kliProgressValueOfList(int iIndex, int nCount, int iFrom, int iTo)
{
    // Step 1 of 4 within 20 to 60 gives 20 + 40 x 0.25 = 30, and step 1 of 3 within 0 to 100 gives
    // 33. The division is done in double, as integers would give 0 for each step before the last.
    const double dFrom = iFrom < 0 ? 0.0 : iFrom;
    const double dTo = iTo < 0 ? 100.0 : iTo;
    const double dRatio = nCount > 0 ? static_cast<double>(iIndex) / nCount : 1.0;
    return static_cast<int>(dFrom + (dTo - dFrom) * dRatio);
}

int kliWalkRing(AX_ELEMENT* pFirst, int iListType, int nCount, const KliWalkArgs& a,
                const std::function<int(AX_ELEMENT*, AX_ELEMENT**)>& fnNext)
{
    // pFirst must not be null, because it is visited before anything is tested; both callers
    // return early for an empty list.
    st_KeptBody zKept;
    zKept.Keep(iListType, a.pParent);
    int iResult = 0;
    AX_ELEMENT* pElement = pFirst;
    for (int i = 0;; ++i) {
        iResult = st_Step(pElement, iListType, a.iLoadedOnly, a, i, nCount);
        if (iResult != 0)
            break;
        // The next element is read after the visit, so one inserted right behind the current
        // element is visited too. The current element must still be linked when the visitor
        // returns.
        AX_ELEMENT* pNext = nullptr;
        iResult = fnNext(pElement, &pNext);
        if (iResult != 0)
            break;
        // The end is recognised by the pFirst given at the start, so that element has to stay in
        // the ring during the walk.
        if (pNext == pFirst || pNext == nullptr) {
            st_ReportEnd(a);
            break;
        }
        pElement = pNext;
    }
    // The loop is left by break alone, so this also runs after a visitor's stop or a failing
    // fnNext.
    zKept.Restore();
    return iResult;
}

int kliWalkLiveRing(KliListInterface& rList, const KliWalkArgs& a)
{
    AX_ELEMENT* const pFirst = rList.GetFirstElement(a.pParent);
    if (pFirst == nullptr)
        return 0;
    // The count is asked for only when progress is shown; otherwise 0 is handed on, and the ring
    // itself ends the walk.
    const int nCount = a.IsProgressActive() ? rList.GetElementNumber(a.pParent) : 0;
    return kliWalkRing(pFirst, rList.GetListType(), nCount, a, [&](AX_ELEMENT* pElement, AX_ELEMENT** ppNext) {
        *ppNext = rList.GetNextElement(pElement);
        return 0;
    });
}

// The entries are used as they were copied. A visitor may therefore relink elements, but must not
// delete one that is still to come, and elements added during the walk are not visited.
int kliWalkTable(KliListInterface& rList, const KliWalkArgs& a)
{
    const int iListType = rList.GetListType();
    int nElement = 0;
    st_ElementTable zTable;
    const int iCode = ax_GetAllElement(a.pParent, iListType, &nElement, zTable.Out());
    if (iCode != 0) {
        ax_ErrorPush("ax_DoForAllByTable", iCode, "ax_GetAllElement", __FILE__, __LINE__);
        return iCode;
    }
    if (nElement == 0)
        return 0;
    st_KeptBody zKept;
    zKept.Keep(iListType, a.pParent);
    int iResult = 0;
    for (int i = 0; i < nElement && iResult == 0; ++i)
        iResult = st_Step(zTable[i], iListType, a.iLoadedOnly, a, i, nElement);
    if (iResult == 0)
        st_ReportEnd(a);
    zKept.Restore();
    return iResult;
}

// Codes 1 to 7 go to the walk that holds the objects; code 0, the uses of a vertex, and the codes
// from 8 up are looked up again by id. The range test depends on the numbering of the list types.
int kliWalkTableCheck(KliListInterface& rList, const KliWalkArgs& a)
{
    const int iListType = rList.GetListType();
    if (iListType >= AX_LIST_EDGE_UVC && iListType <= AX_LIST_VOLUME_SHELL)
        return st_DoForAllWithDataByTableCheckPB(rList, a);
    return st_DoForAllByIdAndCheck(rList, a);
}

int st_GetVxeConnection(AX_ELEMENT* pVxe, int* piConnection)
{
    if (pVxe == nullptr) {
        ax_ErrorPush("st_GetVxeConnection", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    if (piConnection == nullptr) {
        ax_ErrorPush("st_GetVxeConnection", 2, "NULL pointer", __FILE__, __LINE__);
        return 2;
    }
    return kliGetVxeConnection(pVxe, piConnection);
}

int st_CheckVteIdInVtx(AX_ELEMENT* pVertex, int iEdgeId, int iConnection, AX_ELEMENT** ppVxe)
{
    const char* const acName = "st_CheckVteIdInVtx";
    if (ppVxe == nullptr) {
        ax_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *ppVxe = nullptr;
    AX_ELEMENT* pFirst = nullptr;
    int iCode = ax_GetFirstElement(pVertex, AX_LIST_VERTEX_VXE, &pFirst);
    if (iCode != 0) {
        ax_ErrorPush(acName, iCode, "ax_GetFirstElement", __FILE__, __LINE__);
        return iCode;
    }
    // The id compared below is that of the use's edge, not of the use itself.
    AX_ELEMENT* pVxe = pFirst;
    while (pVxe != nullptr) {
        AX_ELEMENT* pEdge = nullptr;
        iCode = kliGetVxeEdge(pVxe, &pEdge);
        if (iCode != 0) {
            ax_ErrorPush(acName, iCode, "ax_GetVxeEdge", __FILE__, __LINE__);
            return iCode;
        }
        int iId = 0;
        // A use without an edge, or whose edge gives no id, is passed over and the search goes on.
        if (pEdge != nullptr && kliGetIdx(pEdge, &iId) == 0 && iId == iEdgeId) {
            // With iConnection -1 the number is not read, both sides stay -1 and the first use
            // with the right edge id matches. With iConnection 1, a use numbered 0 is passed over
            // and the ring is followed further.
            int iVxeConnection = -1;
            if (iConnection != -1) {
                iCode = st_GetVxeConnection(pVxe, &iVxeConnection);
                if (iCode != 0) {
                    ax_ErrorPush(acName, iCode, "st_GetVxeConnection", __FILE__, __LINE__);
                    return iCode;
                }
            }
            if (iVxeConnection == iConnection) {
                *ppVxe = pVxe;
                return 0;
            }
        }
        iCode = ax_GetNextElement(pVxe, AX_LIST_VERTEX_VXE, &pVxe);
        if (iCode != 0) {
            ax_ErrorPush(acName, iCode, "ax_GetNextElement", __FILE__, __LINE__);
            return iCode;
        }
        if (pVxe == pFirst)
            break;
    }
    // Not finding the use is an expected answer for a walk whose visitor removes uses, so nothing
    // is logged.
    return 2;
}

} // namespace vuq
