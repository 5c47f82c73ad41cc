// Debug dumps of the current body's B-rep, one line per element through
// the message output (kind 1, level 3: shown from debug level 3 on). A
// missing element prints as id -999.
#ifndef AX_DBGALL_H
#define AX_DBGALL_H

#include "hdr/ax_ElementRecord.h"

void ax_dbgvtx(long lIndex, AX_ELEMENT* pzVertex);
void ax_dbgedg(long lIndex, AX_ELEMENT* pzEdge);
void ax_dbguvc(AX_ELEMENT* pzUvc);
void ax_dbglop(long lIndex, AX_ELEMENT* pzLoop);
void ax_dbgfac(long lIndex, AX_ELEMENT* pzFace);
void ax_dbgsur(long lIndex, AX_ELEMENT* pzTSur);

// Every element of the kind in the current body, numbered from 0 in body
// order; the edge dump adds each edge's uv-curves.
void ax_dbgallvtx();
void ax_dbgalledg();
void ax_dbgallsur();
void ax_dbgalllop();
void ax_dbgallfac();
// Vertices, edges, trimmed surfaces, loops and faces.
void ax_dbgall();
// The face, its trimmed surface, and per loop each uv-curve's edge and the
// uv-curve.
void ax_dbgfacfull(AX_ELEMENT* pzFace);

#endif
