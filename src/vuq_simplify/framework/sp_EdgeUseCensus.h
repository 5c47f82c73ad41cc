// The edges of a body by the way its faces use them, which a removal or an
// approximation may not make worse: free edges, over-used edges, edges whose
// two uses run the same way in their shells, and edges on no face.
#ifndef SP_EDGE_USE_CENSUS_H
#define SP_EDGE_USE_CENSUS_H

#include "hdr/ax_ElementRecord.h"

struct SpEdgeUseCensus {
    int nFree = 0;     // one uv-curve
    int nOverUsed = 0; // three or more
    int nSameWay = 0;  // two uv-curves that do not run opposite ways in their shells
    int nWire = 0;     // no uv-curve: left over, on no face
    // True when this body has no defect beyond those of zBefore.
    bool NoWorseThan(const SpEdgeUseCensus& zBefore) const
    {
        return nFree <= zBefore.nFree && nOverUsed <= zBefore.nOverUsed && nSameWay <= zBefore.nSameWay &&
               nWire <= zBefore.nWire;
    }
};

// The sense in which a uv-curve runs its edge as its shell uses its face:
// its own flag, turned where the shell uses the face reversed; 0 when the
// face has no single use to say it.
int sp_UvcSenseInShell(AX_ELEMENT* pzUvc);

// Degenerate edges are not counted; a seam used twice by one face in
// opposite senses is sound; a face in no shell runs as its uv-curves' own
// flags say. Raises when an edge cannot be read.
SpEdgeUseCensus sp_CountEdgeUses(AX_ELEMENT* pzBody);

#endif
