// Trimmed surfaces whose seam rows of control points almost meet are closed
// exactly on a copy, with a tangent-continuous seam, and the copy replaces
// the surface when it stays within 0.0015 of it; otherwise the faces are
// divided at the middle of the closed direction and the pieces marked with
// the periodic-surface failure mark.
#ifndef AX_MAKE_GEOM_PERIODIC_ALL_H
#define AX_MAKE_GEOM_PERIODIC_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "nurbs/zb/zb_types.h"

// Largest seam gap that is closed and largest deviation of the closed copy.
#define ST_PERIODIC_LIMIT 0.0015

// Every loaded body of the current model with the option trim. 0 or the
// walk's code.
int ax_MakeGeomPeriodicAll(int iTrim);
// The same under the names of the healing step that runs them.
int ax_MakeGeomClosedExactlyAll(int iTrim);
int ax_MakeGeomClosedExactlyInBody(AX_ELEMENT* pzBody, int iTrim);
// st_MakeSurfacePeriodic for every trimmed surface of the body. 0; 1 null
// body; 11 the walk; 99 exception.
int ax_MakeGeomPeriodicInBody(AX_ELEMENT* pzBody, int iTrim);
// 0 closed, divided or left alone; -100 a forbid-change trimmed surface;
// the site codes of the step; 99 exception.
// The open/closed flags of the surface are put back on every path.
int st_MakeSurfacePeriodic(AX_ELEMENT* pzTSur, int iTrim);

// The seam rows (0 and n - 1) of direction iDir (0 u, 1 v) at every cross
// index not passed over for a pole of the other direction: *pbAlmost 1 when
// they almost coincide, *pdGap the largest distance of a pair apart by x or
// more. 0; 11, 12 a control point; 21, 22 boundary curves; 23, 24 their
// distance.
int st_IsSurfaceIntersectingBoundaries(const double adTol[3], double x, NF_SURFACE* pzSurface, int iDir, int n,
                                       int m, int iPole, int* pbAlmost, double* pdGap);
// Row 0 copied onto row n - 1, pole lines collapsed onto row 0's point. 0;
// 1 fewer than 3 rows ("cannot be closed surface"); 11 to 16 a point.
int st_ModifySurfaceBoundary(const double adTol[3], int iDir, int n, int m, int iPole, NF_SURFACE* pzSurface);
// *pbIsG1 when the seam tangents are within x radians at every cross
// index; otherwise row n - 2 is turned onto row 1's tangent and *pbMadeG1
// set. Neither is set when a tangent is shorter than tol2. 0; 11, 21 to 23 a
// point.
int st_IsSurfClosedWithG1Continuity(const double adTol[3], double x, int iDir, int n, int m, int iPole,
                                    NF_SURFACE* pzSurface, int* pbIsG1, int* pbMadeG1);

// The edge pass, which no healing step calls: curves of closed edges made
// to start and end exactly at their vertex with one tangent direction.
// Every loaded body / every edge of the body (error mode 0).
int ax_MakeEdgeGeomPeriodicAll();
int ax_MakeEdgeGeomPeriodicInBody(AX_ELEMENT* pzBody);
// 0 closed or left alone; -100 forbid-change; 5, 10 to 12 tolerances and
// the curve; 21, 22 the open/closed flag; 31, 32 the vertex; 41 the ends;
// 51, 52 moving the ends; 53 the replacement; 60 the form type. A curve
// that is not replaced gets its recomputed open/closed flag (unknown when
// none was recomputed).
int st_MakeEdgeGeomPeriodic(AX_ELEMENT* pzEdge);

// The healing step of the form table: runs while MAKE_GEOM_PERIODIC is
// non-zero, with option trim = TRIM_SURFACE non-zero.
int Exec_MakeGeomClosedExactlyAll(const HealStepTarget& zTarget);

#endif
