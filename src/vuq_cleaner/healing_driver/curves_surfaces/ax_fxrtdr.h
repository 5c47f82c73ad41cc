// Rotation parameter of the analytic surfaces of revolution (cylinder,
// cone, sphere, torus, revolution) set by a rotation code: 1 all along u,
// 2 all along v, 7 and 8 the revolution along v and the others along u,
// 9 cylinders and cones along v and the others along u.
#ifndef AX_FXRTDR_H
#define AX_FXRTDR_H
#include "hdr/ax_ElementRecord.h"

// The data of the rotation and parameter steps.
struct AX_SURF_DIR_DATA {
    double adTol[3];
    int iCode;
};

// *pbReverse 1 when the surface's rotation parameter differs from the one
// the code wants. 0 (also for other forms); 1 null input; 11 geometry; 12
// form; 21 rotation parameter; 22 "gm_CheckRotDir"; 25 an unknown code
// ("ac_CnvRotDirAXtoNH").
int st_SurfShouldBeReversed(AX_ELEMENT* pzTSur, const AX_SURF_DIR_DATA* pzData, int* pbReverse);
// u and v swapped when the test says so. 0; 11 test failed; 12 transposition.
int st_SetSameRotDir(AX_ELEMENT* pzTSur, const AX_SURF_DIR_DATA* pzData);
// Every trimmed surface (progress 0 to 100, error mode 0).
int ax_fxrtdrInBody(const double adTol[3], AX_ELEMENT* pzBody, int iRotation);
// Every loaded body; 11 when that walk failed.
int ax_fxrtdr(const double adTol[3], int iRotation);
#endif
