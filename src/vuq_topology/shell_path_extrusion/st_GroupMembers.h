// The members of a temporary element group as element handles, in the
// group's order; none for a null group.
#ifndef ST_GROUP_MEMBERS_H
#define ST_GROUP_MEMBERS_H

#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"

#include <vector>

template <class T>
std::vector<AX_ELEMENT*> st_Members(const KxuRefCountPtr<KtpTempElementGroup<T>, KxuRefCountPtrInterfacePolicy>& p)
{
    std::vector<AX_ELEMENT*> v;
    if (p.IsNull())
        return v;
    int n = 0;
    T* ap = nullptr;
    p->GetAllElement(&n, &ap);
    for (int i = 0; i < n; ++i)
        v.push_back(reinterpret_cast<AX_ELEMENT*>(ap[i]));
    KtpTempElementGroup<T>::FreeArray(&ap);
    return v;
}

#endif
