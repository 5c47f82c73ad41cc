// The point-set surface fit: one NURBS surface through points with unit
// normals, with the gap of every point, and the local frame of a point set.
#ifndef AX_CALC_SURFACE_FROM_POINTS_H
#define AX_CALC_SURFACE_FROM_POINTS_H

#include "nurbs/zb/zb_types.h"

// 0 a surface in *ppzNbf (the caller's, free with nfFreNbf); -1 no surface
// found; 99 a failure, recorded on the error stack with the failing step's
// name and code (*ppzNbf null). adGap (n) is required; adParam (2 n) gets
// the flexible fit's parameters, normalised to [0, 1] in mode 0.
int ax_CalcSurfaceFromPoints(int iNumPnt, const double* adPnt, const double* adNormal, NF_SURFACE** ppzNbf,
                             double* adGap, double* adParam);
// adRefDir (optional) turns the frame's x axis toward it; adAxisOut
// (optional, 9 doubles) receives the frame's axes.
int ax_CalcSurfaceFromPoints(int iMode, int iUseTol, const double* adRefDir, int iNumPnt, const double* adPnt,
                             const double* adNormal, NF_SURFACE** ppzNbf, double* adGap, double* adParam,
                             double* adAxisOut);
// adOrigin and adAxis (both or neither) give the frame.
int ax_CalcSurfaceFromPoints(int iMode, int iUseTol, const double* adRefDir, const double* adOrigin,
                             const double* adAxis, int iNumPnt, const double* adPnt, const double* adNormal,
                             NF_SURFACE** ppzNbf, double* adGap, double* adParam, double* adAxisOut);
// The fullest form: ucPrimKind 0 runs the flexible generator, 1 plane,
// 3 cylinder, 4 cone the primitive one (other kinds find no surface). With
// bUseTol the flexible fit ends in the curve-and-point fitter, which takes
// every point within 3 dTol, or within the gap tolerance 0.1 when dTol is
// not positive (the other forms pass -1); when that fit cannot run, the
// first fit stands.
int ax_CalcSurfaceFromPointsWithKind(int iMode, const double* adRefDir, const double* adOrigin,
                                     const double* adAxis, int iNumPnt, const double* adPnt,
                                     const double* adNormal, unsigned char ucPrimKind, bool bUseTol, double dTol,
                                     NF_SURFACE** ppzNbf, double* adGap, double* adParam, double* adAxisOut);

// Centroid and local frame (x, y, z rows; z the mean normal). 0; 1 no
// points, a null array or normals that cancel; else the frame's code.
int pntsCalcLocalAxis(int iNumPnt, const double* adPnt, const double* adNormal, double adOrigin[3],
                      double adAxis[9]);

#endif
