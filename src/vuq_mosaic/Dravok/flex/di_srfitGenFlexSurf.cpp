#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf.h"

int srfitGenFlexSurf(int32_t /*iMode*/, int32_t /*n*/, const double* /*adPoints*/, const double* /*adNormals*/,
                     const double* /*adOrigin*/, const double* /*adAxes*/, const FlexFitParams* /*pzParams*/,
                     int32_t* pbFound, FlexFitReport* /*pzReport*/, FitSurfaceData* /*pzSurface*/,
                     double* /*adGaps*/, double* /*adParams*/)
{
    if (pbFound != nullptr && *pbFound != 0)
        return 0;
    // Refuse rather than report success without a fit.
    return SRFIT_FLEX_NOT_AVAILABLE;
}
