// The iteration limit of surface fitting while the one fitted face of
// multi-face filling is made: QRV_FIT_SURF_MAX, read on each use in the "C"
// locale, or 20 when it is unset or not positive. The limit in force before
// is back when the scope ends, however it ends.
#ifndef ST_FIT_ITERATION_SCOPE_H
#define ST_FIT_ITERATION_SCOPE_H

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdlib>

class st_FitIterationScope {
public:
    enum { DEFAULT_ITERATIONS = 20 };

    st_FitIterationScope()
    {
        if (gm_GetMaxIteration4FittingSurface(&m_iSaved) != 0)
            AX_RAISE("gm_GetMaxIteration4FittingSurface");
        if (gm_SetMaxIteration4FittingSurface(Wanted()) != 0)
            AX_RAISE("gm_SetMaxIteration4FittingSurface");
    }
    ~st_FitIterationScope()
    {
        if (gm_SetMaxIteration4FittingSurface(m_iSaved) != 0)
            ax_Warn("st_FitIterationScope", 42, "gm_SetMaxIteration4FittingSurface");
    }
    st_FitIterationScope(const st_FitIterationScope&) = delete;
    st_FitIterationScope& operator=(const st_FitIterationScope&) = delete;

    static int Wanted()
    {
        KxuAutoRestoreLocale zLocale;
        const char* const acValue = std::getenv("QRV_FIT_SURF_MAX");
        const int iCount = acValue != nullptr ? static_cast<int>(mog_atoi(acValue)) : 0;
        return iCount > 0 ? iCount : static_cast<int>(DEFAULT_ITERATIONS);
    }

private:
    int m_iSaved = 0;
};

#endif
