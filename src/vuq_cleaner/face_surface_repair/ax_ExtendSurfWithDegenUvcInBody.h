// Surfaces extended at poles that the edges of their faces meet through
// degenerate UV curves: the face's surface is replaced by a copy opened at
// each such pole by a short distance (knots inserted next to the pole
// where that helps), accepted only when it neither folds nor intersects
// itself and still holds the old face within model tolerance 0; an accepted
// surface is then extended a little further past the pole.
//
// Switch 211 bit value 2 admits every analytic type, bit value 4 accepts
// unvalidated candidates, matches UV-curve ends to poles within 10 times
// model tolerance 0 and re-approximates the surface for a second try.
#ifndef AX_EXTEND_SURF_WITH_DEGEN_UVC_IN_BODY_H
#define AX_EXTEND_SURF_WITH_DEGEN_UVC_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Every loaded body of the current model (error mode 0).
int ax_ExtendSurfWithDegenUvcAll();
// Every face of the body, with the body current (error mode 0): 0; 11
// "ax_GetTol"; 12 "ax_GetTolByIndex"; 20 the face visit; 99 the body
// cannot be made current.
int ax_ExtendSurfWithDegenUvcInBody(AX_ELEMENT* pzBody);

// The settings read from the environment at each face. A ratio or
// distance must be a finite number above 0 and a flag a whole number of
// at least 0; anything else, unset or empty keeps the default.
struct StExtendDegenSurfEnv {
    double dRatio = 5.0;        // QRV_EXT_DEGEN_SRF_RATIO: extension, times x
    double dRatioPole = 2.5;    // QRV_EXT_DEGEN_SRF_RATIO_POLE: past the pole
    int32_t iFaceArea = 1;      // QRV_EXT_DEGEN_SRF_FACE_AREA: check points
    int32_t iWide = 0;          // QRV_EXT_DEGEN_SRF_WIDE: a wide try first
    double dRatioBnd = 0.05;    // QRV_SRF_EXT_RATIO_DEGEN_BND: of the longest iso curve
};
// Each value taken is shown at kind 1, level 2.
void st_ReadExtendDegenSurfEnv(StExtendDegenSurfEnv* pzEnv);

// The step on one face with the calculation tolerances and x (model
// tolerance 0). *pbExtended (may be null): a pole met by degenerate UV
// curves was tried; *pbSucceeded (may be null): the face's surface was
// replaced. 0 also when the face is left alone; the failure codes of the
// step (2, 3, 4, 21 .. 23, 33 .. 38, 41 .. 43, 45, 53 .. 56, 61, 72, 75 ..
// 79) with a record naming the callee; 99 an exception.
int st_ExtendSurfWithDegenUvc(const double adTol[3], double x, AX_ELEMENT* pzFace, int* pbExtended,
                              int* pbSucceeded);

// The face visit: the step, and once more on a re-approximated surface when
// the first try failed (or always with bit value 4). lData: the record of
// the body entry (tolerances, x). 0; -100 a face marked forbid-change; 1
// "NULL pointer"; 10 the mark unreadable; 11 "st_ExtendSurfWithDegenUvc";
// 21 "ax_GetFaceTSur"; 22 "ax_GetTSurGeometryPtr"; 23 "ac_GetNbfType" or
// the second run; 31 "mkApNb39"; 32 "ac_SetNbfType"; 33, 34
// "ax_ReplaceFaceBaseSurface" (approximation in, surface back); 35
// "ax_stfcpu".
int st_ExtendUndelyingSurf(AX_ELEMENT* pzFace, int64_t lData);

// The body entry's record.
struct StExtendDegenStepData {
    double adTol[3] = {0, 0, 0};
    double x = 0.0;
};

#endif
