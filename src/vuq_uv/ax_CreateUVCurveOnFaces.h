// Computing the UV curves of faces from their edges' 3D curves.
//
// A face's loops get degenerate edges where they pass through a pole of
// the surface (ax_CreateDgnCrvOnSurface); then every loop of every face is
// one work item of the parallel for-all (ax_DoForAllParallel.h) with the
// UV-curve policy (UvCurveGeneratorForLoop.h): the model is read and
// written on the calling thread, the curves are computed on a thread team,
// the loops of one surface on one thread. One face runs sequentially.
#ifndef AX_CREATE_UV_CURVE_ON_FACES_H
#define AX_CREATE_UV_CURVE_ON_FACES_H

#include "hdr/ax_ElementRecord.h"

// For each face i with fit tolerance adFaceTol[i]: UV curves that already
// hold 2D geometry are kept, the others are computed and stored with
// geometry status 1, also when some other curve of the loop fails; a face
// whose curves are all precise is skipped when the model's keep-current-UV
// flag is 1. With iKeepFncUvCalc 0 a loop stops at its first failing curve.
// acDone (optional) [i] 1 when every loop of face i has its UV curves
// afterwards (also for a face with nothing to compute); a failing loop is
// logged and leaves its face not done, and so does a face whose precise
// check or pole edges fail (logged, the face skipped); each face not done
// leaves the record "UV curves of the face not computed". When no face has
// a loop to compute, only the skipped faces' flags are written. 0; 1 null
// argument ("NULL pointer"); 99 a face's loops or surface cannot be read,
// or an exception; 999 an exception on the thread team.
int ax_CreateUVCurveOnFaces(const double adTol[3], int iKeepFncUvCalc, int iUvOption, int nFace,
                            AX_ELEMENT** apFace, const double* adFaceTol, char* acDone);

// One face with the given fit tolerance, stopping at its first failing
// loop; 4 when it is not done. The 2 form takes the continue-after-failure
// flag, the plain form passes 1.
int ax_CreateUVCurveOnFace2(const double adTol[3], double dFitTol, int iContinue, AX_ELEMENT* pFace);
int ax_CreateUVCurveOnFace(const double adTol[3], double dFitTol, AX_ELEMENT* pFace);

// Every face of the body with the current model's calculation tolerances
// and its distance tolerance as fit tolerance; a face that is not done is
// logged, the call still answers 0. 1 null body; 99 the tolerances or the
// faces cannot be read; the codes of ax_CreateUVCurveOnFaces.
int ax_CreateUVCurveInBody(_AX_BODY* pzBody);

// Up to nAttempt tries of ax_CreateUVCurveOnFace, from the distance
// tolerance, the fit tolerance multiplied by iFactor after each failure
// (logged). 0 when a try succeeded (or nAttempt is negative); 11 when every
// try failed, also for nAttempt 0; 1 the tolerances cannot be read.
int ax_CreateUVCurveOnFaceRetry(AX_ELEMENT* pFace, int nAttempt, int iFactor);

#endif
