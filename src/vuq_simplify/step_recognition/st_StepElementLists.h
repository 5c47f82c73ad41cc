// Element lists of the step checks: membership, what a collector hands out,
// and a face set handed out as a new array.
#ifndef ST_STEP_ELEMENT_LISTS_H
#define ST_STEP_ELEMENT_LISTS_H

#include "vuq_simplify/step_recognition/sp_CheckStepUtil.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

inline bool st_Has(const StElementList& v, const AX_ELEMENT* pz)
{
    return std::find(v.begin(), v.end(), pz) != v.end();
}

// The collector's elements into *pv; false when it fails, with none taken.
template <class F>
bool st_Get(F&& fnCollect, StElementList* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = fnCollect(&n, &apz);
    *pv = st_Take(iRc == 0 ? n : 0, apz);
    return iRc == 0;
}

// The set as a new ax_calloc array in id order, null when empty; raises
// "ax_calloc".
inline AX_ELEMENT** st_ToArray(const st_ElementIdSet& zSet)
{
    if (zSet.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(zSet.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** const apz = static_cast<AX_ELEMENT**>(pv);
    size_t i = 0;
    for (AX_ELEMENT* pz : zSet)
        apz[i++] = pz;
    return apz;
}

#endif
