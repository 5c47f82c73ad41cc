// The dividing line of a face division in parameter space (the UV line),
// its 3D twin on the surface (the iso curve), the points where the UV line
// crosses a loop's UV curves, and the growable tables that carry them
// between the steps of the division.
#ifndef DF_SET_ISO_CRV_H
#define DF_SET_ISO_CRV_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// Crossings of the UV line with loops: parallel arrays, one entry a point.
struct DF_INT_PT {
    int numpnt;
    int maxpnt;     // 100 after initialisation, doubled when full
    double* para;   // parameter on the UV line
    int* loop_no;   // 0 the outer loop, i the i-th entry of the loop table
    int* ints_pos;  // position of the UV curve in its loop's table
    double* para2;  // parameter on that UV curve's 2D curve
};

// Entry i: parameter and 3D point of crossing i on the iso curve.
struct DF_INT_CURVE_DATA {
    int numdata;
    int maxdata;
    double* param;
    double* point;  // three doubles an entry
};

// Curves owned by the table; empty slots null.
struct DF_CURVE_TABLE {
    int numcrv;
    int maxcrv;
    NW_CURVE** curve;
};

// The UV line u = par (dir 1) or v = par (dir 2) across the whole parameter
// rectangle widened by 0.5 (order 2, parameter 0..1), the closed flag of
// the surface along the line and the iso curve; the caller owns both
// curves. The failing callee's code.
int df_SetIsoCrv(NF_SURFACE* pzSurface, int iDir, double dPar, NW_CURVE** ppzUvLine, int* piClosed,
                 NW_CURVE** ppzIso);

int df_InitIntPt(DF_INT_PT* pzTable);
void df_FreeIntPt(DF_INT_PT* pzTable);
// Appends, doubling every array when full; 1 when that fails (unchanged).
int df_AddValueToIntPt(DF_INT_PT* pzTable, double dPara, int iLoopNo, int iPos, double dPara2);
// Ascending para, the four arrays together.
int df_SortIntPnt(DF_INT_PT* pzTable);

int df_InitIntCurveData(DF_INT_CURVE_DATA* pzData);
// The point is optional. Grows when the index reaches the capacity: 11 and
// 12 when the growth fails.
int df_SetIntParamAndPointToIntCurveData(DF_INT_CURVE_DATA* pzData, int iIndex, double dParam,
                                         const double* adPoint);
// 11 for an index not yet written.
int df_GetIntParamAndPointFromIntCurveData(const DF_INT_CURVE_DATA* pzData, int iIndex, double* pdParam,
                                           double* adPoint);
void df_FreeIntCurveData(DF_INT_CURVE_DATA* pzData);

int df_InitCurveTable(DF_CURVE_TABLE* pzTable);
// The table takes the curve over; null makes it forget the slot's curve
// without freeing it. 11 when growth fails.
int df_SetCurveToCurveTable(DF_CURVE_TABLE* pzTable, int iIndex, NW_CURVE* pzCurve);
void df_FreeCurveTable(DF_CURVE_TABLE* pzTable);

// The crossings of the UV line with the first nUvc UV curves of one loop,
// appended with its loop number; *pnInt the count added. A UV curve that
// runs along the line, and a crossing already found at the same line
// parameter, are not recorded and set *pbOverlap (optional). b3DCheck 1
// judges "along the line" on the surface. 0; 1 to 6 reading the loop,
// surface and face or making their UV curves; 10 the crossing search; 20
// to 22 a UV curve's geometry, the along-test, the table.
int df_CalUvIntersection2(NW_CURVE* pzUvLine, int nUvc, AX_ELEMENT* const* apzUvc, int iLoopNo, int b3DCheck,
                          int* pbOverlap, int* pnInt, DF_INT_PT* pzTable);

// Sorts the crossings, maps each onto the iso curve into the curve data
// and decides whether the iso curve is to be broken: not when there are
// exactly two crossings at one 3D point with a degenerate piece of iso
// curve between them (*pbDegenerate 1, adUvA and adUvB the two UV points).
int df_MntIntPnt(NW_CURVE* pzUvLine, NF_SURFACE* pzSurface, NW_CURVE* pzIso, DF_INT_PT* pzTable,
                 DF_INT_CURVE_DATA* pzData, int* pbNeedBreak, double adUvA[3], double adUvB[3], int* pbDegenerate);

#endif
