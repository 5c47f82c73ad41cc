// Breaking a face into pieces along iso-parameter lines of its surface, at
// given u parameters and at given v parameters (each list ascending, count
// 0 allowed). The face is divided with df_DivideFaceByParameter3; pieces
// that still cross a parameter are divided again (at most 50 times per
// parameter), degenerate pieces are removed afterwards. Faces already
// divided stay divided when a later step fails. Arrays handed back are the
// caller's (ax_free).
#ifndef AX_BREAK_FACE_H
#define AX_BREAK_FACE_H

#include "hdr/ax_ElementRecord.h"

// apzFace has room for (nU + 1) x (nV + 1) faces. 0; 11 the breaking
// failed; -1 the face breaks into more pieces than the array holds, found
// on a trial copy (nothing copied, the face left as it was); 12 the break
// itself gave more pieces than the trial (nothing copied: the pieces stay
// in the body).
int ax_BreakFace(AX_ELEMENT* pzFace, int nU, const double* adU, int nV, const double* adV, AX_ELEMENT** apzFace);
// All at once (ax_BreakFace3 with flag 1).
int ax_BreakFace2(AX_ELEMENT* pzFace, int nU, const double* adU, int nV, const double* adV, int* pnFace,
                  AX_ELEMENT*** pppzFace);
// ax_BreakFace4 with trim option 1 and loose option 0.
int ax_BreakFace3(AX_ELEMENT* pzFace, int nU, const double* adU, int nV, const double* adV, int bAllAtOnce,
                  int* pnFace, AX_ELEMENT*** pppzFace);
// iTrim 0 keeps the pieces' surfaces, otherwise each piece's surface is cut
// to its strip (1 also to the piece itself). bAllAtOnce 1: every piece at
// every parameter (ax_BreakFaceAtMultipleParamsAtATime2); 0: one parameter
// at a time, u first, then each piece in v, the parameters given on the
// surface's own range. iLoose goes to df_DivideFaceByParameter3. 0 or the
// code of the path taken.
int ax_BreakFace4(AX_ELEMENT* pzFace, int iTrim, int nU, const double* adU, int nV, const double* adV,
                  int bAllAtOnce, int iLoose, int* pnFace, AX_ELEMENT*** pppzFace);
int ax_BreakFaceAtMultipleParamsAtATime(AX_ELEMENT* pzFace, int iTrim, int nU, const double* adU, int nV,
                                        const double* adV, int* pnFace, AX_ELEMENT*** pppzFace);
// 0; 11 "cannot break face" (no piece divided in either direction,
// *pbCannot 1); 99 a failed step (logged under this name). Outputs
// optional; without pppzFace the array is freed.
int ax_BreakFaceAtMultipleParamsAtATime2(AX_ELEMENT* pzFace, int iTrim, int iCheck, int iLoose, int nU,
                                         const double* adU, int nV, const double* adV, int* pbCannot, int* pnFace,
                                         AX_ELEMENT*** pppzFace);

#endif
