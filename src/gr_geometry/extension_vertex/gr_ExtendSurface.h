// Extension of a surface beyond one of its boundaries: the driver that
// chooses between the exact extension of an analytic form, the
// extrapolation of the NURBS surface and a planar patch along the
// boundary's control-net lines, with the extension lines, the patch and
// the fold tests it uses.
//
// adTol: point coincidence, underflow and fitting tolerance. Boundary codes
// 1 start of u, 2 end of u, 3 start of v, 4 end of v. Angle tolerances are
// in degrees. Failures are pushed under the routine's name and returned.
#ifndef GR_EXTEND_SURFACE_H
#define GR_EXTEND_SURFACE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// Modes of the driver.
enum : int {
    GR_EXTEND_EXTRAPOLATE = 0,     // extrapolate only; a fold is reported
    GR_EXTEND_LIMIT_BY_RATIO = 1,  // a planar patch past maxRatio of the range
    GR_EXTEND_PLANAR = 2,          // always a planar patch
    GR_EXTEND_PLANAR_NO_FORM = 3,  // always a planar patch, no analytic extension
};

// --- Extension lines and planar patch ---

// The control points on the boundary (Cartesian) and the unit directions
// out of the surface along the last non-degenerate control-net leg (zero
// where there is none), n entries each (the v count for boundaries 1 and
// 2, the u count for 3 and 4), new arrays for ts_free. pnCount may be null.
// 0; 1 nfGetInt; 2 "Illegal value for eBnd"; 11, 12 allocation; 41/42,
// 51/52, 61/62, 71/72 the boundary / inner point of boundary 1 to 4.
int gr_GetExtendingLinesOnBoundary(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd, int32_t* pnCount,
                                   double** ppdPoints, double** ppdDirections);

// Closest points of the lines P1 + t d1 and P2 + t d2; each output may be
// null. 0; -2 parallel within dAngleTol; -3 common normal below the
// underflow tolerance; -4 closest points undefined; 2 the parallel test.
int gr_IntersectLineLine(const double adTol[3], double dAngleTol, const double adP1[3], const double adD1[3],
                         const double adP2[3], const double adD2[3], double* pdDist, double adParams[2],
                         double adPoints[6]);

// The longest extension, at most dLength, within which no two neighbouring
// lines meet. 0; 11 a line-line computation failed.
int gr_VerifyExtensionLength(const double adTol[3], double dAngleTol, int32_t n, const double* adPoints,
                             const double* adDirections, double dLength, double* pdResult);

// *ppzOut: the surface joined with a planar patch along its extension
// lines, or a plain copy when no patch is to be added (a pole along the
// boundary, or an admissible length below the fitting tolerance). The
// input is not changed, not even its undecided pole flags. 0; 1 the copy;
// 11 the patch; 12 nfConNbf; 13 gm_TurnNbf.
int gr_ExtendSurfaceByAddingPlanarPart(const double adTol[3], double dAngleTol, NF_SURFACE* pzSurface, int iBnd,
                                       double dLength, NF_SURFACE** ppzOut);

// --- Analytic extension ---

// 0 with *ppzOut for an extended form; 0 without output for a surface
// without analytic form (type -1 or 0); -1 when the form has no extension
// routine here, so that the caller extrapolates the NURBS surface.
int ap_ExtendAnalyticSurface(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                             double dTolAngle, NF_SURFACE* pzSurface, int iBnd, double dLength, NF_SURFACE** ppzOut);

// --- Fold tests ---

// iSide 1 start, 2 end, 3 both. *piTurned 1 when a corner among the first
// (last) order-many control points of pzAfter opens by more than
// dAngleTol (radians) beyond the same corner of pzBefore; a short pzBefore
// never turns. 0; 1 "NULL output"; 21 gr_IsShortCurve; 31, 32 nwGetInt.
int gr_IsCurveTurned(const double adTol[3], double dLenTol, double dAngleTol, const NW_CURVE* pzBefore,
                     const NW_CURVE* pzAfter, int iSide, int* piTurned);

// uSide, vSide: 0 not extended, 1 at the start, 2 at the end. Compares
// every control-net row across the extended boundary. 0; 1 "NULL output";
// 10, 11 nfGetInt; 12 "No correspondence"; 21 to 23 and 31 to 33 the u
// and v passes.
int gr_CheckFoldingExtension(const double adTol[3], const NF_SURFACE* pzBefore, const NF_SURFACE* pzAfter, int iUSide,
                             int iVSide, int* piFolded);

// --- The driver ---

// The full form. dExtParam >= 0 extends by that parameter amount, < 0 by
// dLength. *ppzOut (nfFreNbf) is set on success only. The four trailing
// outputs may be null; *piPlanarAdded and *piFolded are written on every
// exit, *pdUsedLength and *pdRatio only on success (ratio -1 after an
// analytic extension). A planar patch reports the length it adds across
// the boundary; where no patch can be built the result is an unextended
// copy with planarAdded 0, usedLength 0 and ratio 0. A rational surface is
// approximated before any patch, also when a fold asks for one. iIgnored
// is accepted and not used.
// 0; 1 "NULL pointer ( pzSurfExt ) "; 11 nfCpyNbf; 12 "invalid input"; 13
// type; 21 pole test; 26 "Cannot extend degenerated boundary"; 40, 50
// rational flags; 70 "Invalid boundary flag"; 80 nfSetTol, ftDstPrm or the
// open/closed flags; 81 parameter range; 82 planar patch; 90 ftExtSrf;
// 100 normalising; 101, 102 the type after a planar patch.
int gr_ExtendSurface3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                      const NF_SURFACE* pzSurface, int iBnd, double dExtParam, double dLength, double dMaxRatio,
                      int iMode, int iIgnored, int bTryAnalytic, NF_SURFACE** ppzOut, int* piPlanarAdded,
                      int* piFolded, double* pdUsedLength, double* pdRatio);
// By length.
int gr_ExtendSurface3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                      const NF_SURFACE* pzSurface, int iBnd, double dLength, double dMaxRatio, int iMode,
                      int iIgnored, int bTryAnalytic, NF_SURFACE** ppzOut, int* piPlanarAdded, int* piFolded,
                      double* pdUsedLength, double* pdRatio);
// Mode 1 when bLimitByRatio, else 0.
int gr_ExtendSurface2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                      const NF_SURFACE* pzSurface, int iBnd, double dLength, double dMaxRatio, int bLimitByRatio,
                      int iIgnored, int bTryAnalytic, NF_SURFACE** ppzOut, double* pdUsedLength, double* pdRatio);
// maxRatio 0.1, limited by ratio, analytic forms tried.
int gr_ExtendSurface(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist, double dTolAngle,
                     const NF_SURFACE* pzSurface, int iBnd, double dLength, NF_SURFACE** ppzOut);
// Extrapolation by a parameter amount only.
int gr_ExtendSurfaceWithParam(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTolDist,
                              double dTolAngle, const NF_SURFACE* pzSurface, int iBnd, double dExtParam,
                              NF_SURFACE** ppzOut, int* piFolded, double* pdUsedLength, double* pdRatio);

#endif
