/*
 * Reorders a parent's list by taking every member out and pushing them back in the wanted
 * sequence, and puts back ids that the insertion changed. st_SetListOrder does this for the one
 * list it rebuilds; st_KeepBodyIds covers a whole body, so it must be constructed before the lists
 * are touched and Restore called afterwards.
 */
#include "vuq_element/factory/st_ListOrder.h"

#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include <algorithm>
#include <cstdint>

namespace vuq {

bool st_ListMembers(AX_ELEMENT* pzParent, int iListType, std::vector<AX_ELEMENT*>* pvzMember)
{
    pvzMember->clear();
    st_ElementArray zList;
    if (ax_GetAllElement(pzParent, iListType, zList.Count(), zList.Out()) != 0)
        return false;
    // An empty list may come without a block; Size() is then 0 and the range is empty.
    pvzMember->assign(zList.Get(), zList.Get() + zList.Size());
    return true;
}

bool st_SetListOrder(AX_ELEMENT* pzParent, int iListType, const std::vector<AX_ELEMENT*>& vzOrder, bool bAddMissing)
{
    std::vector<AX_ELEMENT*> vzNow;
    if (!st_ListMembers(pzParent, iListType, &vzNow))
        return false;
    auto contains = [](const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* pz) {
        return std::find(v.begin(), v.end(), pz) != v.end();
    };
    // The final sequence. With the list {A, B, C} and vzOrder {C, X, A} it becomes {C, A, B}, or
    // {C, X, A, B} when bAddMissing is set and X has no parent for this list type. Nulls and
    // repeats are dropped.
    std::vector<AX_ELEMENT*> vzWanted;
    for (AX_ELEMENT* pz : vzOrder) {
        if (pz == nullptr || contains(vzWanted, pz))
            continue;
        if (contains(vzNow, pz)) {
            vzWanted.push_back(pz);
            continue;
        }
        AX_ELEMENT* pzOther = nullptr;
        if (bAddMissing && ax_GetParentElement(pz, iListType, &pzOther) == 0 && pzOther == nullptr)
            vzWanted.push_back(pz);
    }
    for (AX_ELEMENT* pz : vzNow)
        if (!contains(vzWanted, pz))
            vzWanted.push_back(pz);
    // Already in order: nothing is removed, so no id can change.
    if (vzWanted == vzNow)
        return true;
    // Read before the first removal, since inserting may renumber; viId[i] belongs to vzWanted[i].
    std::vector<int32_t> viId(vzWanted.size(), 0);
    for (size_t i = 0; i < vzWanted.size(); ++i)
        ax_getidx(vzWanted[i], &viId[i]);
    // A failure is only noted and the loops go on, because stopping halfway would leave members
    // out of the list.
    bool bOk = true;
    for (AX_ELEMENT* pz : vzNow) {
        int fEmpty = 0;
        if (ax_RemoveFromList(pz, iListType, &fEmpty) != 0)
            bOk = false;
    }
    for (size_t i = 0; i < vzWanted.size(); ++i) {
        if (ax_PushBack(vzWanted[i], pzParent, iListType) != 0) {
            bOk = false;
            continue;
        }
        int32_t iNow = 0;
        if (ax_getidx(vzWanted[i], &iNow) == 0 && iNow != viId[i] && ax_setidx(vzWanted[i], viId[i]) != 0)
            bOk = false;
    }
    return bOk;
}

st_KeepBodyIds::st_KeepBodyIds(AX_ELEMENT* pzBody)
{
    static const int s_aiList[] = {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE,  AX_LIST_BODY_TSUR,   AX_LIST_BODY_LOOP,
                                   AX_LIST_BODY_FACE,   AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME, AX_LIST_BODY_ATTRIBUTE};
    for (int iListType : s_aiList) {
        std::vector<AX_ELEMENT*> vz;
        // A list that cannot be read leaves vz empty and adds nothing to the record.
        st_ListMembers(pzBody, iListType, &vz);
        for (AX_ELEMENT* pz : vz) {
            int32_t iId = 0;
            if (ax_getidx(pz, &iId) == 0)
                m_vzId.emplace_back(pz, iId);
        }
    }
}

bool st_KeepBodyIds::Restore() const
{
    bool bOk = true;
    for (const auto& z : m_vzId) {
        int32_t iNow = 0;
        // Only ids that differ are written. The recorded handles must still be valid elements at
        // this point.
        if (ax_getidx(z.first, &iNow) == 0 && iNow != z.second && ax_setidx(z.first, z.second) != 0)
            bOk = false;
    }
    return bOk;
}

} // namespace vuq
