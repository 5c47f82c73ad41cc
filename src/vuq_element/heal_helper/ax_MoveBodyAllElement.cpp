#include "vuq_element/heal_helper/ax_MoveBodyAllElement.h"

#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/factory/st_ListOrder.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <memory>
#include <cstdint>
#include <vector>

namespace {

const char* const s_acMove = "ax_MoveBodyAllElement2";

// The body lists that reordering sorts, in the order it sorts them; loops
// (11) keep the order their faces gave them.
const int s_aiSortedList[] = {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE,  AX_LIST_BODY_TSUR,
                              AX_LIST_BODY_FACE,   AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME};

// Every list of a body that a move changes, for putting a source back.
const int s_aiBodyList[] = {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE,  AX_LIST_BODY_TSUR,   AX_LIST_BODY_LOOP,
                            AX_LIST_BODY_FACE,   AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME, AX_LIST_BODY_ATTRIBUTE};

std::vector<AX_ELEMENT*> st_ListOf(AX_ELEMENT* pzParent, int iListType, int* piRc)
{
    std::vector<AX_ELEMENT*> v;
    *piRc = vuq::st_ListMembers(pzParent, iListType, &v) ? 0 : 1;
    return v;
}

bool st_SetListOrder(AX_ELEMENT* pzBody, int iListType, const std::vector<AX_ELEMENT*>& vzOrder)
{
    return vuq::st_SetListOrder(pzBody, iListType, vzOrder, false);
}

// Takes an attribute from one body's list and id table to the other's.
int st_MoveAttribute(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    int32_t iId = 0;
    ax_getidx(pzAttr, &iId);
    int fEmpty = 0;
    if (ax_RemoveFromList(pzAttr, AX_LIST_BODY_ATTRIBUTE, &fEmpty) != 0)
        return AX_MOVE_BODY_RC_ATTR_REMOVE;
    // The id tables follow the lists, so the attribute is found by its id
    // where it now lives.
    ax_DeleteElementFromIndexTable(pzFrom, pzAttr);
    if (ax_PushBack(pzAttr, pzTo, AX_LIST_BODY_ATTRIBUTE) != 0)
        return AX_MOVE_BODY_RC_ATTR_APPEND;
    // The body that takes an attribute numbers it anew; a move keeps ids.
    int32_t iNow = 0;
    if (ax_getidx(pzAttr, &iNow) == 0 && iNow != iId && ax_setidx(pzAttr, iId) != 0)
        return AX_MOVE_BODY_RC_ATTR_APPEND;
    if (ax_AddElementToIndexTable(pzTo, pzAttr) != 0)
        return AX_MOVE_BODY_RC_ATTR_APPEND;
    return 0;
}

// What the source held before the move, and the way back to it.
class st_SourceSnapshot {
public:
    st_SourceSnapshot(AX_ELEMENT* pzSource, AX_ELEMENT* pzDestination)
        : m_pzSource(pzSource), m_pzDestination(pzDestination)
    {
    }

    // The source's lists in their order; false when one cannot be read.
    bool Take()
    {
        m_pzIds.reset(new vuq::st_KeepBodyIds(m_pzSource));
        for (int iListType : s_aiBodyList) {
            int iRc = 0;
            m_avzList.push_back(st_ListOf(m_pzSource, iListType, &iRc));
            if (iRc != 0)
                return false;
        }
        return true;
    }

    // The elements that reached the destination (or may have) leave it, all
    // top-level elements join the source again, the attributes moved come
    // back, and the source's lists get their old order. A step that fails
    // leaves its own record and the rest is still put back.
    void Restore(const std::vector<AX_ELEMENT*>& vzTop, size_t nAttached, const std::vector<AX_ELEMENT*>& vzAttr,
                 size_t nAttrMoved) const
    {
        for (size_t i = 0; i < nAttached && i < vzTop.size(); ++i)
            ax_DetachElementFromGroup(m_pzDestination, vzTop[i]);
        for (AX_ELEMENT* pz : vzTop)
            ax_AttachElementToGroup(m_pzSource, pz);
        for (size_t i = 0; i < nAttrMoved && i < vzAttr.size(); ++i) {
            // One that failed half-way may still stand in the source.
            AX_ELEMENT* pzOwner = nullptr;
            if (ax_GetParentElement(vzAttr[i], AX_LIST_BODY_ATTRIBUTE, &pzOwner) == 0 && pzOwner == m_pzSource)
                continue;
            if (st_MoveAttribute(vzAttr[i], m_pzDestination, m_pzSource) != 0)
                (void)ax_Fail(s_acMove, 0, "st_MoveAttribute (restore)");
        }
        for (size_t k = 0; k < m_avzList.size(); ++k)
            if (!st_SetListOrder(m_pzSource, s_aiBodyList[k], m_avzList[k]))
                (void)ax_Fail(s_acMove, 0, "st_SetListOrder (restore)");
        if (m_pzIds != nullptr && !m_pzIds->Restore())
            (void)ax_Fail(s_acMove, 0, "ax_setidx (restore)");
    }

private:
    AX_ELEMENT* m_pzSource;
    AX_ELEMENT* m_pzDestination;
    std::vector<std::vector<AX_ELEMENT*>> m_avzList;
    std::unique_ptr<vuq::st_KeepBodyIds> m_pzIds;
};

int st_RearrangeElementListByIndexInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RearrangeElementListByIndexInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        const vuq::st_KeepBodyIds zIds(pzBody);
        for (int iListType : s_aiSortedList) {
            int iRc = 0;
            std::vector<AX_ELEMENT*> vz = st_ListOf(pzBody, iListType, &iRc);
            if (iRc != 0)
                AX_RAISE("ax_GetAllElement");
            // Elements of one id keep their list order.
            std::stable_sort(vz.begin(), vz.end(), [](const AX_ELEMENT* a, const AX_ELEMENT* b) {
                return KelCompareIdElementPtr::IdOf(a) < KelCompareIdElementPtr::IdOf(b);
            });
            if (!st_SetListOrder(pzBody, iListType, vz))
                AX_RAISE("ax_PushBack");
        }
        if (!zIds.Restore())
            AX_RAISE("ax_setidx");
        return 0;
    });
}

} // namespace

int ax_MoveBodyAllElement2(_AX_BODY* pzSource, _AX_BODY* pzDestination, int bReorder)
{
    const char* const acName = s_acMove;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MOVE_BODY_RC_INTERNAL), [&]() -> int {
        AX_ELEMENT* const pzFrom = pzSource;
        AX_ELEMENT* const pzTo = pzDestination;
        // A null destination would take the elements out of every body.
        if (pzTo == nullptr)
            return ax_Fail(acName, AX_MOVE_BODY_RC_ATTACH, "NULL pointer");

        // ---- Everything that can fail before a change ----
        st_ElementArray zTop;
        if (ax_GetBodyData(pzSource, nullptr, zTop.Count(), nullptr, zTop.Out()) != 0)
            return ax_Fail(acName, AX_MOVE_BODY_RC_ELEMENTS, "ax_GetBodyData");
        const std::vector<AX_ELEMENT*> vzTop(zTop.Get(), zTop.Get() + zTop.Size());
        st_ElementArray zAttr;
        if (ax_GetBodyAllAttribute(pzSource, zAttr.Count(), zAttr.Out()) != 0)
            return ax_Fail(acName, AX_MOVE_BODY_RC_ATTRIBUTES, "ax_GetBodyAllAttribute");
        const std::vector<AX_ELEMENT*> vzAttr(zAttr.Get(), zAttr.Get() + zAttr.Size());
        st_SourceSnapshot zSnapshot(pzFrom, pzTo);
        if (!zSnapshot.Take())
            return ax_Fail(acName, AX_MOVE_BODY_RC_ELEMENTS, "ax_GetAllElement");

        if (pzFrom != pzTo) {
            // ---- The move; a failure puts the source back ----
            for (size_t i = 0; i < vzTop.size(); ++i)
                if (ax_DetachElementFromGroup(pzFrom, vzTop[i]) != 0) {
                    zSnapshot.Restore(vzTop, 0, vzAttr, 0);
                    return ax_Fail(acName, AX_MOVE_BODY_RC_DETACH, "ax_DetachElementFromGroup");
                }
            for (size_t i = 0; i < vzTop.size(); ++i)
                if (ax_AttachElementToGroup(pzTo, vzTop[i]) != 0) {
                    zSnapshot.Restore(vzTop, i + 1, vzAttr, 0);
                    return ax_Fail(acName, AX_MOVE_BODY_RC_ATTACH, "ax_AttachElementToGroup");
                }
            for (size_t i = 0; i < vzAttr.size(); ++i) {
                const int iRc = st_MoveAttribute(vzAttr[i], pzFrom, pzTo);
                if (iRc != 0) {
                    // The attribute that failed half-way is taken back too.
                    zSnapshot.Restore(vzTop, vzTop.size(), vzAttr, i + 1);
                    return ax_Fail(acName, iRc,
                                   iRc == AX_MOVE_BODY_RC_ATTR_REMOVE ? "ax_RemoveFromList" : "ax_PushBack");
                }
            }
        }
        if (bReorder && st_RearrangeElementListByIndexInBody(pzTo) != 0)
            return ax_Fail(acName, AX_MOVE_BODY_RC_REORDER, "st_RearrangeElementListByIndexInBody");
        return 0;
    });
}

int ax_MoveBodyAllElement(_AX_BODY* pzSource, _AX_BODY* pzDestination)
{
    return ax_MoveBodyAllElement2(pzSource, pzDestination, 0);
}
