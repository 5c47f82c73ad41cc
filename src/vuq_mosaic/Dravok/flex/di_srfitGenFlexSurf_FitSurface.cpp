#include "vuq_mosaic/Dravok/flex/di_srfitGenFlexSurf_FitSurface.h"

int di_srfitGenFlexSurf_FitSurface(FitSurfaceData*, int32_t, const double*, double, double*, double*)
{
    return 5;
}
