/*
 * Projects a point onto a surface through gr_scstpt and turns each failure into code 2.
 */
#include "gr_geometry/routines/intersection/gr_stptos.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_scstpt2.h"

int gr_stptos(const double adTol[3], NF_SURFACE* pzSurface, const double adPoint[3], double adFoot[3], double* pdU,
              double* pdV, double* pdExtra)
{
    // The foot goes to a local first, so adFoot is untouched on failure; the other outputs are
    // passed straight through.
    double aFoot[3] = {0, 0, 0};
    if (gr_scstpt(adTol, adPoint, pzSurface, aFoot, pdU, pdV, pdExtra) != 0) {
        gr_ErrorPush("gr_stptos", 2, "ax_scstpt", __FILE__, __LINE__);
        return 2;
    }
    if (adFoot != nullptr)
        for (int i = 0; i < 3; ++i)
            adFoot[i] = aFoot[i];
    return 0;
}
