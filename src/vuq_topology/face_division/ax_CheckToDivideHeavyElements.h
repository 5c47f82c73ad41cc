// Checks for dividing heavy elements (NURBS data too large for the target):
// the weight in words is the number of distinct knot values, a single-span
// curve counting as 4; a surface, raised to order 4 first where lower,
// weighs its u count times its v count. An edge over 750 words, a face with
// a loop over 750 words and a trimmed surface of 462 words or more are to be
// divided. Parameter arrays hold one double, are made only when asked for
// (ax_calloc) and are freed by the caller with ax_free.
#ifndef AX_CHECKTODIVIDEHEAVYELEMENTS_H
#define AX_CHECKTODIVIDEHEAVYELEMENTS_H

#include "hdr/ax_ElementRecord.h"

// Divided at the middle distinct knot (index count / 2), or at the middle of
// a single span. 0; 1 null edge, divide flag or count; 11 the word number;
// 20 the parameter array.
int ax_CheckToDivideEdgeUsingNumOfEdgePntsForVIDOR(AX_ELEMENT* pzEdge, int* pbDivide, int* pnParam,
                                                   double** ppdParam);

// The first loop whose edges together exceed 750 words is the heavy loop;
// the face is divided across its shorter boundary pair at the loop's centre
// in UV (the edges' 2D boxes weighted by their words; the middle of the
// surface's ranges when that cannot be had). Asking for a parameter array
// computes the face's UV curves. 0; 1 null flag output ("NULL pointer"); 5
// tolerances; 10 loops; 11 a loop's edges; 22 a word number; 31 trimmed
// surface; 32 surface; 33 direction; 41 UV curves; 43 parameter ranges; 51,
// 55 the u or v parameter array.
int ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR(AX_ELEMENT* pzFace, int* pbDivide, int* pbDivideU,
                                                   double** ppdParamU, int* pbDivideV, double** ppdParamV);

// Divided in the direction with more control points (v on a tie), unless
// the surface's aspect turns it, at the middle knot of that direction. 0; 11
// null trimmed surface or flag output ("NULL pointer") or no surface; 21 the
// word number; 31 the direction; 41, 42 the u or v parameter array.
int ax_CheckToDivideSurfaceUsingNumOfTSurPntsForVIDOR(AX_ELEMENT* pzTSur, int* pbDivide, int* pbDivideU,
                                                      double** ppdParamU, int* pbDivideV, double** ppdParamV);

#endif
