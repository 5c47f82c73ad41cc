// Filling of free-edge loops through bridges, repairing only what lies
// around the loops: the loops' edges become work edges and the temporary
// loops go, every bridge is realised (connected by extension, its sharp
// edge rebuilt, else a swept face), mid-face cracks along the work edges
// are cleaned, faces that filling would close are divided, the work edges
// are filled in two passes, and only the faces and edges around the loops
// and those made on the way are repaired.
#ifndef SP_FILL_FREE_EDGES_WITH_MINIMUM_CLEANING_H
#define SP_FILL_FREE_EDGES_WITH_MINIMUM_CLEANING_H

#include "hdr/ax_ElementRecord.h"

// The loops are temporary loops of one body; each entry becomes null as its
// loop is removed. iSimpMode goes to the crack cleaning's simplification,
// iFillMode to the filling. 0 (also for no loop); 99 when a required step
// fails (the work done before stays).
int sp_FillFreeEdgesWithMinimumCleaning(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int nBridge,
                                        AX_ELEMENT* const* apzBridge, int iSimpMode, int iFillMode);

// The parallel-bridge switch (0 at start): when nonzero and the fill mode is
// 0, a bridge between two parallel planar sides is first connected by
// extension. Process-wide and single-threaded, as the simplification
// settings are.
int sp_GetParallelBridgeSwitch();
int sp_SetParallelBridgeSwitch(int iValue);

// True when the bridge's two sides each lie on one planar face, the faces
// differ, and each side's edge curves lie on the other side's surface
// (extended where they reach past it) within model tolerance 0.
bool st_IsParallelBridgeSide(const double adTol[3], AX_ELEMENT* pzBridgeFace);

#endif
