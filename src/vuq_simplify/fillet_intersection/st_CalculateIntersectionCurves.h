// Walks both sides of a feature face and traces one curve per step where
// the surfaces standing for the two neighbours meet; the records are the
// caller's (sp_DestroyIntersectionGeometryArray).
#ifndef ST_CALCULATE_INTERSECTION_CURVES_H
#define ST_CALCULATE_INTERSECTION_CURVES_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

int st_CalculateIntersectionCurves(const double adTol[3], double dDistTol, double dAngleTol, double dFilletAngle,
                                   int iCircularDir, const SP_RECOGNIZED_FEATURE_INFO* pzInfo, int nGroup0,
                                   SP_RELATED_FACE_GROUP* azGroup0, int nGroup1, SP_RELATED_FACE_GROUP* azGroup1,
                                   double dExtension, int iKind, int* piType, int* pnGeom,
                                   SP_INTERSECTION_GEOMETRY** papzGeom);

#endif
