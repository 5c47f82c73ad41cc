// Degenerated and sliver faces: narrower than a width everywhere, judged by
// the surface for faces on closed surfaces whose loops avoid the seam, and
// by the edges (the removable-edge checks) otherwise. Modes as for the
// removable-edge checks; the removable-edge outputs are allowed in mode 0
// only. Pair arrays are freed with ax_FreeTempEdgeData, the rest with
// ax_free.
#ifndef AX_IS_SLIVER_FACE_H
#define AX_IS_SLIVER_FACE_H

#include "vuq_topology/illegal_face/ax_TempEdgeData.h"

int ax_IsDegeneratedFace(int iMode, int bTwoLoops, double dWidth, AX_ELEMENT* pzFace, int* pbDegen, int* pbNoEdge,
                         int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest);
int ax_IsSliverFace2(int iMode, double dWidth, AX_ELEMENT* pzFace, int* pbSliver, int* pnPair, TempEdgeData** ppz1,
                     TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest);
int ax_IsSliverFace(double dWidth, AX_ELEMENT* pzFace, int* pbSliver, int* pnPair = nullptr,
                    TempEdgeData** ppz1 = nullptr, TempEdgeData** ppz2 = nullptr, int* pnRest = nullptr,
                    AX_ELEMENT*** pppzRest = nullptr);
int ax_IsSliverFaceInUv(double dWidth, AX_ELEMENT* pzFace, int* pbSliver);
// The edges and direction flags of UV curves (degenerate ones skipped when
// asked); both arrays have room for every UV curve; null for a count of 0.
int ax_GetEdgePointersFromUvcArray(int nUvc, AX_ELEMENT** apzUvc, int bSkipDegen, int* pnEdge,
                                   AX_ELEMENT*** pppzEdge, int** ppiDir);

#endif
