#include "vuq_simplify/cuboid_approximation/st_AdjustPlaneLocationByInterferenceInfoAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AdjustPlaneLocationByInterferenceInfoAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, bool)
{
    return AX_NOT_AVAILABLE("st_AdjustPlaneLocationByInterferenceInfoAllInBody");
}
