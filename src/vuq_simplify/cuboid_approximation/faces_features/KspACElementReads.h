// Reading element arrays that the kernel hands out with ax_calloc: taken
// into a vector and freed at once, a failed read raised with the callee's
// name.
#ifndef KSP_AC_ELEMENT_READS_H
#define KSP_AC_ELEMENT_READS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_Memory.h"

#include <utility>
#include <vector>

namespace kspac {

inline std::vector<AX_ELEMENT*> TakeElements(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// fRead(int* pn, AX_ELEMENT*** papz) -> result code.
template <class F>
std::vector<AX_ELEMENT*> ReadElements(const char* acCall, F&& fRead)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = std::forward<F>(fRead)(&n, &apz);
    std::vector<AX_ELEMENT*> v = TakeElements(n, apz);
    if (iRc != 0)
        AX_RAISE(acCall);
    return v;
}

} // namespace kspac

#endif
