#include "vuq_simplify/hole_recognition/st_IsSurroundedByWall.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: refuses, so that no cap face is taken for a wall without
// the judgement.
bool st_IsSurroundedByWall(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsSurroundedByWall");
    AX_RAISE("st_IsSurroundedByWall");
}
