// Filling of free-edge loops through bridges, repairing only what lies
// around the loops: the loops' edges become work edges and the temporary
// loops go, every bridge is realised (its sharp edge rebuilt, else a swept
// face), degenerate swept faces are removed, and the work edges left open
// are filled by the free-edge filling.
//
// A least form of the full operation: the parallel-bridge connection, the
// mid-face crack cleaning and the breaking of faces that would close on
// themselves are not built, and the remaining work edges go to the
// free-edge filling in one pass; when that filling refuses, so does this.
#ifndef SP_FILL_FREE_EDGES_WITH_MINIMUM_CLEANING_H
#define SP_FILL_FREE_EDGES_WITH_MINIMUM_CLEANING_H

#include "hdr/ax_ElementRecord.h"

// The loops are temporary loops of one body; each entry becomes null as its
// loop is removed. iFillMode goes to the filling; iSimpMode to the crack
// cleaning of the full form. 0; 99 when a required step fails (the work done
// before stays).
int sp_FillFreeEdgesWithMinimumCleaning(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int nBridge,
                                        AX_ELEMENT* const* apzBridge, int iSimpMode, int iFillMode);

#endif
