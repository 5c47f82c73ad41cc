// Faces that run all the way round a closed surface divided into faces
// that do not, in a body or in all loaded bodies; optionally the vertices
// and edge ends of the faces the division touched are fitted again.
#ifndef AX_DIVIDE_CLOSED_FACE_ALL_H
#define AX_DIVIDE_CLOSED_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// What one division round hands to the per-face step.
struct AX_DIVIDE_CLOSED_FACE_RECORD {
    int iMode;      // handed to the closed-face test and the division (trimming)
    int nNewFace;   // new faces made in this round
    int nDivided;   // faces divided in this round
    int32_t iDstCadId;
};

// Up to 6 rounds of st_CheckOneFace over the body's faces (a round that
// makes no new face ends them). With iFlag set, the edges of every face the
// division modified get their vertices recomputed (st_RecalcVertexCod4Edge)
// and their curve ends fitted to them (st_FitEdgeTerminalToVertex); those
// failures are warnings. 0; 1 null body; the code of ax_GetModelDstCadId
// or of the division pass; 99 exception.
int ax_DivideClosedFaceInBody(AX_ELEMENT* pzBody, int iFlag, int iMode);
// Over all loaded bodies of the current model, failures logged.
int ax_DivideClosedFaceAll(int iFlag, int iMode);

// One face: a face made by the kernel (create status 3) is left alone; a
// face closed in u or v is divided (ax_DivideFaceAsClosedSurface, a margin
// unless switch 247 NO_MARGIN_TO_DIVIDE_FACE is set). A face closed in
// neither direction is divided only for destination CAD id 106, when it is
// trimmed and its surface is closed or periodic, in the surface's closed
// directions. 0; 1 null argument; else the failing callee's code (create
// status, closed test, trim status, surface, division).
int st_CheckOneFace(AX_ELEMENT* pzFace, AX_DIVIDE_CLOSED_FACE_RECORD* pzRecord);

// 0; 1 null edge; 2 ax_GetEdgeCurve; 3 ax_GetCurveDegenFlag; 11 ax_mdedvx
// (run only on an edge whose curve is not degenerate).
int st_RecalcVertexCod4Edge(AX_ELEMENT* pzEdge);
// 0; 1 null edge; 2 ax_GetTol; 11 the fitting of the curve ends; 12
// ax_RemoveShortEdgeAfterFittingEdgeToVtx.
int st_FitEdgeTerminalToVertex(AX_ELEMENT* pzEdge);

#endif
