// Flat, editable homogeneous copies of NURBS curves and surfaces, unpacked
// for knot removal and packed into new records when it is done.
#ifndef AX_WORK_NURBS_H
#define AX_WORK_NURBS_H

#include "nurbs/zb/zb_types.h"

// Control points are (x w, y w, z w, w) quadruples. The arrays come from
// ax_calloc and belong to whoever filled the record (ax_free); after
// removal they may be longer than the counts say.
struct WORK_NBC {
    int order = 0;
    int nCntrl = 0;
    double* adKnot = nullptr;  // order + nCntrl
    double* adCntrl = nullptr; // 4 nCntrl
};

// Row i runs along u, column j along v; point (i, j) at i * nVCntrl + j.
struct WORK_NBF {
    int uOrder = 0;
    int vOrder = 0;
    int nUCntrl = 0;
    int nVCntrl = 0;
    double* adUKnot = nullptr;
    double* adVKnot = nullptr;
    double* adCntrl = nullptr; // 4 nUCntrl nVCntrl
};

// 0; 1 null record; 12 nwGetInt; 21, 22 no memory; 23 nwGetDbl. The arrays
// are set only on success.
int ax_GetWorkNbc(const NW_CURVE* pzCurve, WORK_NBC* pzWork);
// 0; 1 null pointer; 2 index outside 0..n-1.
int ax_GetWorkNbcCntrl(const WORK_NBC* pzWork, int i, double adPoint[4]);
int ax_SetWorkNbcCntrl(WORK_NBC* pzWork, int i, const double adPoint[4]);

// 0; 1 null record; 11 nfGetInt; 21, 22, 23 no memory; 23 nfGetDbl.
int ax_GetWorkNbf(const NF_SURFACE* pzSurface, WORK_NBF* pzWork);
// 0; 1 null pointer; 2 row, 3 column out of range.
int ax_GetWorkNbfCntrl(const WORK_NBF* pzWork, int iRow, int iCol, double adPoint[4]);
int ax_SetWorkNbfCntrl(WORK_NBF* pzWork, int iRow, int iCol, const double adPoint[4]);

// Euclidean distance over all four coordinates. 0; 1 null pointer.
int ax_CalcDist4D(const double adA[4], const double adB[4], double* pdDist);

// A new surface record (nfFreNbf) from the current counts; nfStNURB's code.
int ax_GetNurbsSurfaceFromWork(const WORK_NBF* pzWork, NF_SURFACE** ppzSurface);

// Releases the arrays of a record and clears its pointers.
void ax_FreeWorkNbc(WORK_NBC* pzWork);
void ax_FreeWorkNbf(WORK_NBF* pzWork);

#endif
