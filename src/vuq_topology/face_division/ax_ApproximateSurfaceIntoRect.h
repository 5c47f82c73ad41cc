// A face given a new base surface fitted over a rectangular parameter
// domain, under fitting limits of the call's own; a face on a closed
// surface may first be broken in the middle of each closed direction, so
// that every piece gets a surface of its own.
#ifndef AX_APPROXIMATE_SURFACE_INTO_RECT_H
#define AX_APPROXIMATE_SURFACE_INTO_RECT_H

#include "hdr/ax_ElementRecord.h"

// Results besides 0 and a negative (cancelled) recalculation.
enum : int {
    AX_APXRECT_SET_ITERATION = 11,
    AX_APXRECT_SET_CONTROL_POINTS = 12,
    AX_APXRECT_SET_TIME_LIMIT = 13,
    AX_APXRECT_FAILED = 21
};

// adTol the calculation tolerances. nMaxIteration, nMaxCntrl and
// nTimeLimit (seconds, on the kernel's time-limit clock) replace the
// process-wide fitting limits during the call when they are above 0; all
// three are as before afterwards. iMode goes to the replacement unchanged.
// bSplit: a face on a surface closed in u or v is broken in the middle of
// each closed direction first. dMoveLimit: how far the surface may move
// (-1 no limit). *pbDone (may be null) 1 when every face was put on its
// new surface (a surface that strays beyond the move limit is put back:
// result 0, *pbDone 0). With pbDone given a
// cancelled recalculation gives 0 and *pbDone 0, without it its negative
// result. 0; 11, 12, 13 setting a limit; 21 the recalculation failed. A
// failure in the middle of the pieces leaves the pieces before it
// recalculated and the break made.
int ax_ApproximateSurfaceIntoRect(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int nMaxIteration,
                                  int nMaxCntrl, int nTimeLimit, int bSplit, double dMoveLimit, int* pbDone);
// Without the done output.
int ax_ApproximateSurfaceIntoRect(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int nMaxIteration,
                                  int nMaxCntrl, int nTimeLimit, int bSplit, double dMoveLimit);

#endif
