// Helpers shared by the closing steps of the approximated body.
#ifndef KSP_AC_CLOSING_SUPPORT_H
#define KSP_AC_CLOSING_SUPPORT_H

#include "hdr/ax_ElementRecord.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace vuq {
namespace closing {

// The log source of every closing step.
inline const char* Source() { return "sp_ApproximateBodyIntoCuboids"; }

// Moves a kernel-allocated array into a vector and frees it.
inline std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// A tolerated failure: logged against its callee, the run goes on.
inline void Logged(const char* acName, int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        KxuErrorLog::ErrorPush(acName, iRc, acCallee, Source(), iLine);
}

} // namespace closing
} // namespace vuq

#endif
