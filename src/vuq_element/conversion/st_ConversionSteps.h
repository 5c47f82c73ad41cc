// Steps the attribute conversions between versions share: a listing read
// whole (a failed one logged and taken as empty) and a step whose failure
// is logged and passed over.
#ifndef ST_CONVERSION_STEPS_H
#define ST_CONVERSION_STEPS_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace st_cnv {

template <class F>
std::vector<AX_ELEMENT*> ReadList(const char* acName, const char* acCallee, F&& fnRead)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (const int iRc = fnRead(&n, &ppz))
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
    else if (ppz != nullptr)
        for (int i = 0; i < n; ++i)
            if (ppz[i] != nullptr)
                v.push_back(ppz[i]);
    void* pv = ppz;
    ax_free(&pv);
    return v;
}

inline void Step(const char* acName, int iRc, const char* acCallee)
{
    if (iRc != 0)
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
}

} // namespace st_cnv

#endif
