#include "vuq_simplify/fillet_intersection/st_CalculateIntersectionCurves.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CalculateIntersectionCurves(const double /*adTol*/[3], double /*dDistTol*/, double /*dAngleTol*/, double /*dFilletAngle*/,
                                   int /*iCircularDir*/, const SP_RECOGNIZED_FEATURE_INFO* /*pzInfo*/, int /*nGroup0*/,
                                   SP_RELATED_FACE_GROUP* /*azGroup0*/, int /*nGroup1*/, SP_RELATED_FACE_GROUP* /*azGroup1*/,
                                   double /*dExtension*/, int /*iKind*/, int* /*piType*/, int* pnGeom,
                                   SP_INTERSECTION_GEOMETRY** papzGeom)
{
    if (pnGeom != nullptr)
        *pnGeom = 0;
    if (papzGeom != nullptr)
        *papzGeom = nullptr;
    return AX_NOT_AVAILABLE("st_CalculateIntersectionCurves");
}
