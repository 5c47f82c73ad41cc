// What a removal of bosses and ribs must leave whole, and the way back when
// it does not: the census of a body's edge uses (a removal may not add free
// edges, over-used edges, edges whose two uses run the same way or edges
// left on no face); the way back itself is a KspUndoScope.
#ifndef ST_SOUND_REMOVAL_H
#define ST_SOUND_REMOVAL_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Edges of a body by the way faces use them. Degenerate edges are not
// counted; a seam used twice by one face in opposite senses is sound.
struct st_EdgeUseCensus {
    int nFree = 0;     // one uv-curve
    int nOverUsed = 0; // three or more
    int nSameWay = 0;  // two uv-curves in the same sense
    int nWire = 0;     // no uv-curve: left over, on no face
    // True when this body has no defect beyond those of zBefore.
    bool NoWorseThan(const st_EdgeUseCensus& zBefore) const
    {
        return nFree <= zBefore.nFree && nOverUsed <= zBefore.nOverUsed && nSameWay <= zBefore.nSameWay &&
               nWire <= zBefore.nWire;
    }
};
// Raises when an edge cannot be read.
st_EdgeUseCensus st_CountEdgeUses(_AX_BODY* pzBody);

// The volumes a scope adds to a body, deleted when the scope ends without
// Keep (an undo cannot take them back when their making went through a
// body of its own). A null body: nothing is watched.
class st_NewVolumes {
public:
    st_NewVolumes(AX_ELEMENT* pzBody, const char* acName);
    st_NewVolumes(const st_NewVolumes&) = delete;
    st_NewVolumes& operator=(const st_NewVolumes&) = delete;
    ~st_NewVolumes();
    void Keep() { m_pzBody = nullptr; }

private:
    AX_ELEMENT* m_pzBody;
    const char* m_acName;
    std::vector<AX_ELEMENT*> m_vBefore;
};

#endif
