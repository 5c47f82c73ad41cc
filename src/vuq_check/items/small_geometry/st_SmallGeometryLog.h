// Shared parts of the log lines of the tiny-area and degenerate-boundary
// checks: the boundary text of the collapse codes and the location of form
// 2 of the WriteIdentification flag.
#ifndef ST_SMALL_GEOMETRY_LOG_H
#define ST_SMALL_GEOMETRY_LOG_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdio>
#include <string>

// "U0", "U1" or "U0 U1" for a U code of 1, 2 or 3, likewise for V, joined
// by one blank when both are there.
std::string st_BoundaryText(int iUCode, int iVCode);

// The middle of the surface's parameter ranges: 0; 22.
int st_SurfaceMiddle(const char* acName, const NF_SURFACE* pzSurface, double* pdU, double* pdV);
// The middle of the patch whose lower knots are the U and V knots iU, iV:
// 0; 23 to 26 the four knots.
int st_PatchMiddle(const char* acName, const NF_SURFACE* pzSurface, int iU, int iV, double* pdU, double* pdV);
// ",,<*%s>,<->,<->,,%lf,%lf,%lf,," with the identification of the
// surface's first face and the surface point at (u, v): 0; 20 the
// tolerances; 21 the face; iPointCode the point.
int st_WriteLocation(const char* acName, AX_ELEMENT* pzTSur, const NF_SURFACE* pzSurface, double u, double v,
                     int iPointCode, FILE* pzLog);

#endif
