#include "vuq_cleaner/topology_repair/ax_StitchAllWithTol.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>

namespace {

// The tolerance travels bit for bit in the walk's user data.
int64_t st_PackTolerance(double d)
{
    int64_t l = 0;
    std::memcpy(&l, &d, sizeof l);
    return l;
}

int st_StitchBody(AX_ELEMENT* pzBody, int64_t lTolerance)
{
    double dTolerance = 0.0;
    std::memcpy(&dTolerance, &lTolerance, sizeof dTolerance);
    return ax_StitchAllWithTolInBody(pzBody, dTolerance, 0);
}

} // namespace

int ax_StitchAllWithTol(double dTolerance)
{
    static const char* const acName = "ax_StitchAllWithTol";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        enum { STOP_AT_FAILURE = 1 };
        if (ax_DoForAllLoadedBodyInModelWithData(pzModel, st_StitchBody, STOP_AT_FAILURE,
                                                                 st_PackTolerance(dTolerance)) != 0)
            return ax_Fail(acName, 11, "ax_StitchAllWithTolInBody");
        return 0;
    });
}
