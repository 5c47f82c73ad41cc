// Small holders shared by the steps of face removal: kernel arrays read into
// vectors (the kernel's copy freed at once) and element ids.
#ifndef ST_REMOVE_FACES_ARRAYS_H
#define ST_REMOVE_FACES_ARRAYS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdint>
#include <vector>

namespace rmfaces {

// The n entries of a kernel array, which is freed.
inline std::vector<AX_ELEMENT*> TakeArray(int n, AX_ELEMENT** apz) { return st_Take(n, apz); }

// A kernel array of arrays with their sizes (as the grouping services hand
// them out), read into vectors and freed.
inline std::vector<std::vector<AX_ELEMENT*>> TakeGroups(int nGroup, int* anSize, AX_ELEMENT*** aapz)
{
    return st_TakeGroups(nGroup, anSize, aapz);
}

// The element's id; raises when it cannot be read.
inline int32_t IdOf(const AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

}  // namespace rmfaces

#endif
