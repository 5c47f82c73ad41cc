// An element array a collector allocated with ax_calloc, taken over as a
// vector; the array is freed (also when a failed collector left one).
#ifndef ST_TAKE_ELEMENT_ARRAY_H
#define ST_TAKE_ELEMENT_ARRAY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

inline std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// A kernel array of arrays with their sizes (as the grouping readers hand
// them out), read into vectors and freed.
inline std::vector<std::vector<AX_ELEMENT*>> st_TakeGroups(int nGroup, int* anSize, AX_ELEMENT*** aapz)
{
    std::vector<std::vector<AX_ELEMENT*>> vv;
    for (int i = 0; i < nGroup && aapz != nullptr; ++i)
        vv.push_back(st_Take(anSize != nullptr ? anSize[i] : 0, aapz[i]));
    void* pv = aapz;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    return vv;
}

// What a collector (count and array out) hands out; a failure frees what it
// left and raises the collector's name.
template <class F>
std::vector<AX_ELEMENT*> st_Collect(const char* acCollector, F&& fnCollect)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (fnCollect(&n, &apz) != 0) {
        st_Take(0, apz);
        AX_RAISE(acCollector);
    }
    return st_Take(n, apz);
}

// The parent's list of the list type; a failure raises acCallee.
inline std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType, const char* acCallee)
{
    return st_Collect(acCallee, [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAllElement(pzParent, iListType, pn, papz); });
}

#endif
