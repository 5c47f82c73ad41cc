// Where the faces of a plane validation item are divided against another
// item: iso-curve studies of a face's surface along the item's normal axis
// and their crossings with dividing planes.
#ifndef ST_DETERMINE_DIVIDING_PARAMETER_H
#define ST_DETERMINE_DIVIDING_PARAMETER_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include "nurbs/zb/zb_types.h"

// *peUv: -1 when no direction was chosen, 0 u, 1 v; *pnDiv (0 to 2) values
// in adDivParam. 0 or 99.
int st_DetermineDividingParameter(AX_ELEMENT* pzFace, int eAxis, const vuq::ST_PLANE_VALIDATION_DATA& zOther,
                                  bool bOtherAbove, int iDivMode, bool bMidIfNone, int* peUv, int* pnDiv,
                                  double adDivParam[2]);
// Two planes normal to the axis at the box's minimum and maximum along it,
// centred on the face box and spanning it. The caller frees them with
// nfFreGeo. 0 or 99.
int st_CalculateDivPlane(int eAxis, const double aadBox[6], const double aadFaceBox[6], NF_PLANE** ppzLo,
                         NF_PLANE** ppzHi);
// Moves a single break parameter that lies within t1 of an end of the
// face's range to 10 % inside it. 0 or 99.
int st_AdjustTerminalBreakParam(AX_ELEMENT* pzFace, int eUv, int nDiv, double adDivParam[]);

#endif
