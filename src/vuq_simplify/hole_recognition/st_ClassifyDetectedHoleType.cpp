#include "vuq_simplify/hole_recognition/st_ClassifyDetectedHoleType.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Comes with the classification of the detected walls.
int st_ClassifyDetectedHoleType(AX_ELEMENT*, double, bool)
{
    return AX_NOT_AVAILABLE("st_ClassifyDetectedHoleType");
}
