// Enlarged copies of the face surfaces of one edge, for closing the gap
// between the edge's curve and a surface that ends too early. Shared by
// the single-edge repair and the gap recovery; the model is never changed.
#ifndef ST_EXTEND_SURFACE_H
#define ST_EXTEND_SURFACE_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// Per UV curve i (nUvc 1 or 2): its face surface apzSurface[i], the
// reference curve (the other UV curve's UV-3D curve with bUv3d, else
// pzCurve), the measured gap adGap[i] (-1 unknown), its boundary flag and
// the start-vertex (u, v) (adUv1, adUv2). apzUv3d, the vertex points and
// aaiForced (four side flags per UV curve, sides 1 u-min, 2 u-max, 3
// v-min, 4 v-max) may be null. Every flagged side is extended by one
// common length; extensions that would close a surface or bend it too
// sharply are thrown back to a copy of the face surface.
// 0: apzOut holds one new surface per UV curve (the caller frees them) and
// abExtended whether each was extended; -1 nothing to extend or every
// extension failed or was thrown back; 1 "NULL output"; 2 loop type; 3
// gm_CrvIsOutOfSurfBnd2; 4 surface type in the narrow-pole pass; 6, 11,
// 12, 23, 36 copies; 21, 22 closedness in u, v; 31, 32 model tolerance 8,
// 0; 33 surface type; 34, 35 bend test at the first, second limit. On
// every non-zero result no surface is handed out.
int st_ExtendSurface(const double adTol[3], int bUv3d, const NW_CURVE* pzCurve, NW_CURVE* const apzUv3d[2],
                     const double* adStartPoint, const double* adEndPoint, int nUvc, NF_SURFACE* const apzSurface[2],
                     AX_ELEMENT* const apzUvc[2], const double adGap[2], const int aiBndFlag[2],
                     const double adUv1[2], const double adUv2[2], const int (*aaiForced)[4], int bNarrowPole,
                     int* pbExtendedAny, NF_SURFACE* apzOut[2], int abExtended[2]);

// *pbNeed 1 when a free-form surface of the UV curves has a pole next to
// which its u and v directions run nearly parallel. 0; 11 model tolerance
// 0; 12 surface; 13 type; 14 poles; 15 parallel test.
int st_IsNeedExtendNarrowPortionNearPole(const double adTol[3], int nUvc, AX_ELEMENT* const apzUvc[], int* pbNeed);

// The loop type of a UV curve's loop: the stored type, else 0 outer or 1
// inner from the loop's area sign; -1 without loop or face. 0; 11 loop;
// 12 type; 21 face; 22 loops of the face; 31 first outer loop.
int st_GetUvcLoopType(AX_ELEMENT* pzUvc, int* piLoopType);

#endif
