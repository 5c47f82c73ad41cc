// Changes of a curve record in place under the current model's calculation
// tolerances: its dimension, its rational flag, its knot range.
#ifndef AC_SET_NBC_DATA_H
#define AC_SET_NBC_DATA_H

#include "nurbs/zb/zb_types.h"

// Control points converted to the dimension (the rational flag kept) or to
// the rational flag (the dimension kept). 1 null curve (short record "NULL
// pointer"); 21 without tolerances (record "ax_GetModelCalcTolerances");
// else the conversion's code.
int ac_SetNbcDimension(NW_CURVE* pzCurve, int iDimension);
int ac_SetNbcRational(NW_CURVE* pzCurve, int iRational);
// Knots re-parameterised to the range 0 to 1. 11 null curve; 21 without
// tolerances; 31 when the re-parameterisation fails (record with its code,
// "nwStdKnt").
int ax_NormalizeCurve(NW_CURVE* pzCurve);

#endif
