// Connection of trimming vertices on the faces around a temporary loop, and
// the seam test its connecting curves need.
#ifndef AX_CONNECT_TRIMMING_VERTICES_H
#define AX_CONNECT_TRIMMING_VERTICES_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"
#include "vuq_topology/face_extension/temporary_loop/ax_TrimmingInfo.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct QVector;

// Whether the curve passes over a seam of the surface (the low-end boundary
// of a closed direction, poles left out) somewhere other than at its own
// ends, within model tolerance 0. 0; 99 (a null flag "pbIsCrossingSeam").
int ax_IsCurveCrossingSeamOfNbf(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pzCurve,
                                bool* pbIsCrossingSeam);

// The connection from pzT1's trimming vertex to pzT2's (each try
// position's end vertex, or its start vertex when it has none) on the face
// across the uv-curve before pzT2's key uv-curve, and the record of the run
// of that face's loop the new edges replace. iMode 0 to 3 chooses the
// connecting curve (st_CalcProjectedLine; pzCurveData the passing points of
// mode 3, or null); vertices closer than model tolerance 5 are merged
// instead (pzT2's trimming vertex becomes pzT1's). A negative mode makes no
// edge and keeps the record's connecting edge. Where one edge would cut a
// U-shaped run's face into the wrong pieces, two edges and a chain of two
// records are made (ax_ReleaseTrimmingInfo frees the second). Without a
// loop (a free edge), or when pzT1 is neither a try nor a trim position,
// only the connecting edge is written. 0; 1 null arguments ("NULL
// pointer"); 11 previous uv-curve; 12 its partner; 13 loop; 14 face; 15
// connecting edge; 23 partner of pzT1's key uv-curve; 31, 32 directions;
// 33 the two-area case; 99. An edge already made stays in the body.
int ax_ConnectTrimmingVertices2(const double adTole[3], double dTol, AX_INT_TRY_POS* pzT1, AX_INT_TRY_POS* pzT2,
                                int iMode, AX_TRIMMING_INFO* pzInfo, QVector* pzCurveData);
// Mode 0, no passing points.
int ax_ConnectTrimmingVertices(const double adTole[3], double dTol, AX_INT_TRY_POS* pzT1, AX_INT_TRY_POS* pzT2,
                               AX_TRIMMING_INFO* pzInfo);

#endif
