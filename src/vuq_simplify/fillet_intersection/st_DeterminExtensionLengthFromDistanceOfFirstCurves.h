// The extension distance of a bridge side pair: 1.5 times the mean gap
// between the curves of two uv curves.
#ifndef ST_DETERMIN_EXTENSION_LENGTH_FROM_DISTANCE_OF_FIRST_CURVES_H
#define ST_DETERMIN_EXTENSION_LENGTH_FROM_DISTANCE_OF_FIRST_CURVES_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

int st_DeterminExtensionLengthFromDistanceOfFirstCurves(const double adTol[3], AX_ELEMENT* pzUvcA, AX_ELEMENT* pzUvcB,
                                                        double* pdExtLen);

#endif
