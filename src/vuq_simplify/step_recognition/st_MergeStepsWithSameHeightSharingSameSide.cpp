#include "vuq_simplify/step_recognition/st_MergeStepsWithSameHeightSharingSameSide.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MergeStepsWithSameHeightSharingSameSide(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_MergeStepsWithSameHeightSharingSameSide");
}
