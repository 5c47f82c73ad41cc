/*
 * Writes the refusal record and throws; neither the count nor the curves are looked at.
 */
#include "vuq_simplify/boss_rib/removal/st_IsUVCRegionOfUShape.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

bool st_IsUVCRegionOfUShape(int, AX_ELEMENT* const*)
{
    AX_NOT_AVAILABLE("st_IsUVCRegionOfUShape");
    throw KxuRuntimeErrorWithMsg("st_IsUVCRegionOfUShape", __FILE__, __LINE__);
}
