#include "vuq_simplify/fillet_intersection/st_ExtendRelatedSurfaceEnough.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ExtendRelatedSurfaceEnough(const double /*adTol*/[3], double /*dBoundaryTol*/, int /*iKind*/,
                                  const SP_RELATED_FACE_GROUP* /*pzGroup*/, double /*dDistance*/, QVector* /*pzFaceIds*/)
{
    return AX_NOT_AVAILABLE("st_ExtendRelatedSurfaceEnough");
}
