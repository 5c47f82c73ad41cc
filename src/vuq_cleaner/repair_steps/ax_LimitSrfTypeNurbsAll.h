// Selected analytic surfaces made general NURBS surfaces, and tori made
// surfaces of revolution; the NURBS nets stay.
#ifndef AX_LIMIT_SRF_TYPE_NURBS_ALL_H
#define AX_LIMIT_SRF_TYPE_NURBS_ALL_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include <cstdint>

// Type bits of the limitation (switch LIMIT_SRF_TYPE_NURBS); the value 1
// alone stands for every type from 1 to 7.
enum : int {
    AX_LIMIT_ALL_TYPES = 1,
    AX_LIMIT_BIT_PLANE = 2,
    AX_LIMIT_BIT_SPHERE = 4,
    AX_LIMIT_BIT_CYLINDER = 8,
    AX_LIMIT_BIT_CONE = 16,
    AX_LIMIT_BIT_TORUS = 32,
    AX_LIMIT_BIT_REVOLUTION = 64,
    AX_LIMIT_BIT_TABCYL = 128,
    AX_LIMIT_EVERY_BIT = 254,
};

// Every loaded body of the current model: 0, or the walk's own code.
int ax_LimitSrfTypeNurbsAll(int iTypeBits);
// Every trimmed surface of the body, progress 0 to 100.
int ax_LimitSrfTypeNurbsInBody(AX_ELEMENT* pzBody, int iTypeBits);
// lTypeBits: the address of an int holding the bits. 1 null data or
// geometry; 2 type; 11 type change.
int st_LimitSrfTypeNurbs(AX_ELEMENT* pzTSur, int64_t lTypeBits);

int ax_ChangeSrfTypeFromTorusToRevAll();
int ax_ChangeSrfTypeFromTorusToRevInBody(AX_ELEMENT* pzBody);
// A torus becomes a surface of revolution; its torus record goes, and a
// revolution record is attached when one can be derived from the net (it
// is built before the torus record is dropped). 1 geometry; 2 type; 11
// type change.
int st_ChangeSrfTypeFromTorusToRev(AX_ELEMENT* pzTSur);

// Switch LIMIT_SRF_TYPE_NURBS.
int Exec_LimitSrfTypeNurbs(const HealStepTarget& zTarget);
// Bit 16 of switch CLEAN_REVSRF.
int Exec_ChangeSrfTypeByLimitation(const HealStepTarget& zTarget);

#endif
