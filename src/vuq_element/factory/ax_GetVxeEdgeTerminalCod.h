// The 3D point at the end of an edge that one of its vertex-edge uses
// stands for (the curve's start for connection 1, its end for 2).
#ifndef AX_GET_VXE_EDGE_TERMINAL_COD_H
#define AX_GET_VXE_EDGE_TERMINAL_COD_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null output; 2 to 4 the use's connection, edge and curve; 5 the
// start parameter or the evaluation; 6 the end parameter; 7 any other
// connection ("Invalid connection flag."); 41 calculation tolerances.
int ax_GetVxeEdgeTerminalCod(AX_ELEMENT* pzVxe, double adPoint[3]);

#endif
