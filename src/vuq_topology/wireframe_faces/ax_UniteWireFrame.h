// Making a set of edges of the current body consistent in place: edges are
// broken where a vertex lies on them and where they cross or touch, close
// vertices are merged, edges joining the same vertices along the same
// geometry become one, and closed edges that shrank to short open curves
// go. Afterwards the edges meet only at shared vertices.
#ifndef AX_UNITE_WIRE_FRAME_H
#define AX_UNITE_WIRE_FRAME_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

// What each input edge became: per input edge, in input order, the edges
// in order along it with their direction relative to it.
using KtpUniteResult = std::vector<std::vector<vuq::KtpDirectedEdge>>;

// dTolerance below the zero tolerance of adTol unites with model tolerance
// 0 (callers pass -1); otherwise model tolerances 0 and 5 are set to it for
// the call. With a surface all edges lie on it and meet in its parameter
// space. iMode 1 and 2 fit the curve ends around every touched vertex onto
// it (1 also asks the fitter to keep terminal directions). pvResult may be
// null. 0; 99 ("nEdgeIn > 0", "apzEdgeIn != 0" or the failing step). The
// model is not rolled back on failure.
int ax_UniteWireFrame(const double adTol[3], double dTolerance, int nEdgeIn, AX_ELEMENT** apzEdgeIn,
                      NF_SURFACE* pzSurface, int iMode, KtpUniteResult* pvResult);

// Two groups: edges of one group are not intersected with each other, and
// each group's vertices break the other group's edges. The result lists the
// first group's edges, then the second's. Both groups must be non-empty.
int ax_UniteWireFrameOf2Groups(const double adTol[3], double dTolerance, int nEdgeIn0, AX_ELEMENT** apzEdgeIn0,
                               int nEdgeIn1, AX_ELEMENT** apzEdgeIn1, NF_SURFACE* pzSurface, int iMode,
                               KtpUniteResult* pvResult);

#endif
