// Surfaces of the analytic types a switch selects get their NURBS net
// computed again from the analytic form.
#ifndef AX_RECALC_SURF_FROM_ANALYTIC_ALL_H
#define AX_RECALC_SURF_FROM_ANALYTIC_ALL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include <cstdint>

// Type bits (switch RECALC_ANALYTIC_SRF).
enum : int {
    AX_RECALC_BIT_PLANE = 1,
    AX_RECALC_BIT_SPHERE = 2,
    AX_RECALC_BIT_CYLINDER = 4,
    AX_RECALC_BIT_CONE = 8,
    AX_RECALC_BIT_TORUS = 16,
    AX_RECALC_BIT_REVOLUTION = 32,
    AX_RECALC_BIT_TABCYL = 64,
};

// The bit of a surface type, 0 for types never recalculated.
int st_RecalcBitOfType(int iType);
// *pbRecalc 1 when the option bits select the surface type, else 0. 0; 1
// "NULL pointer".
int st_IsSurfTypeToRecalc(int iTypeBits, int iType, int* pbRecalc);

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RecalcSurfFromAnalyticAll(int iTypeBits);
// Every trimmed surface of the body, progress 0 to 100: 0, or the walk's
// own code.
int ax_RecalcSurfFromAnalyticInBody(AX_ELEMENT* pzBody, int iTypeBits);
// lTypeBits: the address of an int holding the bits. The surface is
// replaced only when the new net was built; the faces on it then have
// their UV curves computed again. 1 null data; 10 tolerances; 11 geometry;
// 13 type; 31 recalculation; 32 surface element; 33 replacement; 34 the UV
// calculation of a face.
int st_RecalcSurfFromAnalytic(AX_ELEMENT* pzTSur, int64_t lTypeBits);

// Switch RECALC_ANALYTIC_SRF.
int Exec_RecalcSurfFromAnalyticAll(const HealStepTarget& zTarget);

#endif
