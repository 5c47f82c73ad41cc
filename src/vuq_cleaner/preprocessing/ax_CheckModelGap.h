// The model gap check: with the model's tolerances set from a given value
// and after the preparatory repairs the switches select, the largest
// distance between the 3D curve of each UV curve and the surface of its
// face, over one body (scope 10) or every loaded body (scope 11). The
// model's tolerances are put back afterwards; only *pdMaxGap carries the
// result.
#ifndef AX_CHECK_MODEL_GAP_H
#define AX_CHECK_MODEL_GAP_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

struct GapCheckRecord {
    double maxGap;
    double tol[3];
    int raiseTolerance;
};

enum { AX_GAP_SCOPE_BODY = 10, AX_GAP_SCOPE_MODEL = 11 };

int ax_CheckModelGap(double dTol, double* pdMaxGap);
int ax_CheckModelGapInBody(AX_ELEMENT* pzBody, double dTol, double* pdMaxGap);
// 0; 1 null pdMaxGap; 2 null element or another scope; 11 nfSetTol; 12
// st_PreCheckGap; 21 the loaded-body walk; 22 st_CalcMaxGapForBody; 99 an
// exception.
int st_CheckGapInTargetElem(int iScope, AX_ELEMENT* pzElement, double dTol, double* pdMaxGap);
// 0, or 1 to 5 for the first failing repair.
int st_PreCheckGap(int iScope, AX_ELEMENT* pzElement);
int st_CalcMaxGapForBody(AX_ELEMENT* pzBody, GapCheckRecord* pzRecord);
int st_CalcGapForFace(AX_ELEMENT* pzFace, GapCheckRecord* pzRecord);
int st_CalcGapBetweenLoopAndFace(AX_ELEMENT* pzLoop, GapCheckRecord* pzRecord);
int st_CalcRefParAndGapBetweenUvcAndSurf(AX_ELEMENT* pzUvc, GapCheckRecord* pzRecord, NF_SURFACE* pzSurface,
                                         int* piHaveRef, double adRef[2]);

#endif
