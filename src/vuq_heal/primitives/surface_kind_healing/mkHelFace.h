// Healing of the edges of one face by the kind of its surface: each routine
// walks the face's loops and hands every edge, or every pair of
// consecutive edges, to the edge healers of its kind (mkHel.h).
#ifndef MK_HEL_FACE_H
#define MK_HEL_FACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// The marks of one healing run, read and set by the edge healers: per edge
// id 0 not yet healed, 1 healed, 2 healed and changed; per trimmed-surface
// id 2 where the healers modified it. Healers may add edges and trimmed
// surfaces, so the arrays grow with the body's largest ids before every
// healer is called.
class MkHelMarks {
public:
    explicit MkHelMarks(_AX_BODY* pzBody) : m_pzBody(pzBody) {}
    // To the body's largest edge and trimmed-surface ids. 0; 1 an
    // allocation; 3 the largest edge id, 4 the largest trimmed-surface id.
    int Grow();
    int16_t* EdgeMarks() { return m_vEdge.data(); }
    int16_t* SurfaceMarks() { return m_vSurface.data(); }
    // 0 for an id beyond the arrays.
    int16_t EdgeMark(int32_t iId) const;
    int16_t SurfaceMark(int32_t iId) const;

private:
    _AX_BODY* m_pzBody;
    std::vector<int16_t> m_vEdge, m_vSurface;
};

// adTol: the calculation tolerances. bSelfInt: the face's surface meets
// itself and it has free edges (they are not projected onto it). iMode: the
// mode of mkHealAl. pzMarks may be null (no marks: every edge is tried).
// 0, or 11 when the walk over the face's loops fails (an error record names
// the walk); failures of single edges are logged and the walk goes on.
int mkHelPln(const double adTol[3], AX_ELEMENT* pzFace, MkHelMarks* pzMarks);
int mkHelAna(const double adTol[3], AX_ELEMENT* pzFace, int bSelfInt, MkHelMarks* pzMarks);
int mkHelTrm(const double adTol[3], AX_ELEMENT* pzFace, int bSelfInt, int iMode, MkHelMarks* pzMarks);
// Only the face's first outer loop, when it has two uv-curves or more;
// nothing for a face without outer loop. 0; 11, 12, 13 the outer loop, its
// first uv-curve or the next cannot be read.
int mkHelFul(const double adTol[3], AX_ELEMENT* pzFace, int bSelfInt, MkHelMarks* pzMarks);

#endif
