// UV-curve calculation of a body's faces: which faces need their UV curves
// (re)calculated, up to three passes with a growing fit tolerance, the
// closing of each loop's UV geometry, the fix of loops that start at a UV
// curve without 2D geometry and the loop directions.
//
// Faces that cannot be calculated are left as they were and reported only
// through the error stack; the result codes do not tell which faces failed.
#ifndef AX_CALCULATEUVINBODY_H
#define AX_CALCULATEUVINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include <cstdint>

// Which faces are calculated (fSwitch).
enum AX_UV_CALC_FACES : int32_t {
    AX_UV_CALC_DEGENERATE_OUTER_LOOP = 1, // outer loop holds a degenerate UV curve
    AX_UV_CALC_ALL_FACES = 2,
    AX_UV_CALC_GENERAL_SURFACE = 3, // free-form, revolved, tabulated, helix
};

struct AX_UV_CALC_OPTION {
    int32_t loopDirMode;     // 0 none; 1 every face; 2 faces not excluded
    int32_t fSwitch;         // AX_UV_CALC_FACES, another value: none
    int32_t keepFncUvCalc;   // 1 keeps the model's UV routine
    int32_t maintainFaceDir; // for the loop-direction adjustment
    int32_t checkTFaceSense; // 0 to 2
    int32_t uvOption;        // for the UV computation and the loop closing
    double tol[3];           // coincidence, zero, fit
};

// Every loaded body of the current model: ax_cluval2(fSwitch, 1, 1).
int ax_cluval(int32_t fSwitch);
int ax_cluval2(int32_t fSwitch, int32_t loopDirMode, int32_t keepFncUvCalc);
// One body: ax_CalculateUVInBody2(..., 0).
int ax_CalculateUVInBody(_AX_BODY* pzBody, int32_t fSwitch, int32_t loopDirMode, int32_t maintainFaceDir,
                         int32_t checkTFaceSense);
int ax_CalculateUVInBody2(_AX_BODY* pzBody, int32_t fSwitch, int32_t loopDirMode, int32_t maintainFaceDir,
                          int32_t checkTFaceSense, int32_t uvOption);

// ---- Steps, open to their callers and tests ----

// The builder a run without the model's routine installs: switch 208 at 1
// or switch 190 not 0, the one without rational projection; else bit 0x20
// of switch 140, the one without knot-wise projection; else the one
// without retry.
AX_UV_CALC_FUNC st_UvCalcFuncBySwitch();
// keepFncUvCalc 0 runs under st_UvCalcFuncBySwitch's builder; the face-use
// senses of every shell are made consistent afterwards.
// 0; 11 the faces' calculation failed (the shell step is skipped); 12 the
// shell step failed.
int st_CheckOneBody(_AX_BODY* pzBody, const AX_UV_CALC_OPTION* pzOption);
// 99 when the faces cannot be read or an error reached the calculation.
int st_CreateUVCurveInBody(_AX_BODY* pzBody, const AX_UV_CALC_OPTION* pzOption);
int st_CreateUVCurveOnFaces(int nFace, AX_ELEMENT** apFace, const AX_UV_CALC_OPTION* pzOption);
// Selection tests: 1 "Illegal value for fSwitch", 2 "NULL pointer", 11 the
// face's trimmed surface, 12 the surface (or its degenerate UV curves), 21
// the form code, 22 the loop's UV curves, 23 the degeneracy test.
int st_MustCalcUvcDegen(AX_ELEMENT* pFace, const AX_UV_CALC_OPTION* pzOption, int* pfMust);
int st_MustCalcUvcGeneral(AX_ELEMENT* pFace, const AX_UV_CALC_OPTION* pzOption, int* pfMust);
// A loop that starts at a UV curve without 2D geometry is made to start at
// the first non-degenerate UV curve with geometry after it (degenerate ones
// passed over); *pfChanged 1 when it was. 0; 1 the loop's UV curves; 11,
// 12 the last UV curve's flags; 21, 22 the walk's reads; 31 the new start.
int st_AvoidLoopStartingAtNo2DGeomUvc(AX_ELEMENT* pLoop, int* pfChanged);
// Every loop of the face; the first failing loop's code.
int st_AvoidFaceAllLoopStartingAtNo2DGeomUvc(AX_ELEMENT* pFace, int* pfChanged);

#endif
