#ifndef KSP_CLOSED_FACES_TO_RECLOSE_H
#define KSP_CLOSED_FACES_TO_RECLOSE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// The faces of a body that close around their surfaces, recorded before a
// removal opens them or extends others over a gap beside them: afterwards
// the recorded faces and the faces the run made that lie on one such
// surface become one closed face on it again, seam included, and the edges
// split at the new vertices of that face are joined. Only these faces may
// give a closed result; the general face merge refuses one.
// Whether the face's own surface lies on pzSurface: a grid over its
// parameter range, every point within the distance tolerance. Raises when
// the face's surface cannot be read.
bool sp_FaceLiesOnSurface(const double adTol[3], AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface);

// The faces merged into one face (or faces, where they do not all touch)
// on pzSurface through a mergeable-faces record, seam kept and tangent
// edges joined. True with the merged faces in *pvpzFace; false, logged
// under acCaller and the record gone, when the record or the merge fails.
bool sp_MergeFacesOntoSurface(std::vector<AX_ELEMENT*>* pvpzFace, NF_SURFACE* pzSurface, const char* acCaller);

class KspClosedFacesToReclose {
public:
    KspClosedFacesToReclose() = default;
    KspClosedFacesToReclose(const KspClosedFacesToReclose&) = delete;
    KspClosedFacesToReclose& operator=(const KspClosedFacesToReclose&) = delete;
    ~KspClosedFacesToReclose();

    // dLength: how far the removal may extend a face beyond its surface.
    // The faces of pvpzAround (optional) that lie on a part of a surface of
    // rotation, or of a cylinder told by their geometry where they carry no
    // surface type, are recorded on the whole of it: the removal may close
    // them round it. 0; 99.
    int Record(_AX_BODY* pzBody, double dLength, const std::vector<AX_ELEMENT*>* pvpzAround = nullptr);
    // Each face is closed again under an undo point of its own: one that
    // cannot be, or whose merge would leave an edge used worse than before,
    // is logged and stays as the run left it; without an undo point it is
    // not tried. 0; 99.
    int Reclose(_AX_BODY* pzBody);

private:
    struct Entry {
        int32_t iId = 0;
        NF_SURFACE* pzSurface = nullptr;
    };
    void Clear();
    // The pieces on the entry's surface merged and the edges at the new
    // vertices of the face joined; a step that fails is logged and ends
    // it.
    void RecloseOne(_AX_BODY* pzBody, const Entry& z, const double adTol[3]) const;
    bool IsRecorded(int32_t iId) const;
    std::vector<Entry> m_vEntry;
    // Faces on the surface of an earlier entry, kept with it.
    std::vector<int32_t> m_viAlso;
    int32_t m_iMaxFaceId = 0;
    int32_t m_iMaxVertexId = 0;
};

#endif
