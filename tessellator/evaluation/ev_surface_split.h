// Cutting surfaces and judging patches for the face tessellation: a split
// at a parameter, an iso-parameter curve, the part over two ranges, the
// net's polygon lengths and the flatness test that picks the direction of
// the next subdivision.
#ifndef EV_SURFACE_SPLIT_H
#define EV_SURFACE_SPLIT_H

#include "tessellator/evaluation/ev_records.h"

// The parts before and after x (iDir 1 a u value, 2 a v value); x must lie
// strictly inside the domain of that direction.
EvStatus N_TOOSSP(const EvSurface* pzSurface, double x, int16_t iDir, EvSurface* pzBefore, EvSurface* pzAfter,
                  EvBlockPool* pzPool);
// iDir 1: the curve along u at v = x; 2: the curve along v at u = x.
EvStatus N_TOOSCX(const EvSurface* pzSurface, double x, int16_t iDir, EvCurve* pzTarget, EvBlockPool* pzPool);
// The part over [a, b] x [c, d], clamped at the four bounds. The target may
// be the surface itself: it then gets new storage from pzNewPool and the
// old storage is freed from that pool.
EvStatus N_TOOSSG(const EvSurface* pzSurface, double a, double b, double c, double d, EvSurface* pzTarget,
                  EvBlockPool* pzNewPool, EvBlockPool* pzTargetPool);
// Longest row length times longest column length, and the mean polygon
// lengths along u (columns) and along v (rows).
EvStatus N_SURSIZ(const EvSurface* pzSurface, double* pdSize, double* pdMeanU, double* pdMeanV);
// *pbFlat 1 when the patch lies within x of a plane with straight
// boundaries; otherwise *piCode 1 when it is curved along v, 2 along u.
EvStatus N_SURFLT(const EvSurface* pzSurface, double x, int16_t* pbFlat, int16_t* piCode);

#endif
