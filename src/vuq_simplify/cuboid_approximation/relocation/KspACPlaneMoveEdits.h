// The geometry edits of one plane move, planned in full before the first
// is made: each carries the new and the saved old geometry, so that a
// failing replacement puts back every one made before it.
#ifndef KSP_AC_PLANE_MOVE_EDITS_H
#define KSP_AC_PLANE_MOVE_EDITS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

struct StCurveFree {
    void operator()(NW_CURVE* p) const;
};
struct StSurfaceFree {
    void operator()(NF_SURFACE* p) const;
};
using StOwnedCurve = std::unique_ptr<NW_CURVE, StCurveFree>;
using StOwnedSurface = std::unique_ptr<NF_SURFACE, StSurfaceFree>;

class KspACPlaneMoveEdits {
public:
    // The copies are owned from here on.
    void SetSurface(AX_ELEMENT* pzFace, StOwnedSurface pzOld, StOwnedSurface pzNew);
    // The planned new curve of the edge (null when none is planned yet),
    // to be edited further before Apply.
    NW_CURVE* PlannedCurve(AX_ELEMENT* pzEdge) const;
    void AddCurve(AX_ELEMENT* pzEdge, StOwnedCurve pzOld, StOwnedCurve pzNew);
    void AddVertex(AX_ELEMENT* pzVertex, const double adOld[3], const double adNew[3]);

    // Surface, curves, vertices in that order. Null on success; else the
    // name of the failed replacement, with every edit made before it undone
    // (newest first).
    const char* Apply();

private:
    enum class Kind { Surface, Curve, Vertex };
    struct Edit {
        Kind eKind;
        size_t iIndex;
    };
    int Do(const Edit& z, bool bNew);
    static const char* NameOf(Kind e);

    AX_ELEMENT* m_pzFace = nullptr;
    StOwnedSurface m_apzSurface[2];
    struct Curve {
        AX_ELEMENT* pzEdge;
        StOwnedCurve apz[2];
    };
    std::vector<Curve> m_vCurve;
    std::map<AX_ELEMENT*, size_t> m_mapCurve;
    struct Vertex {
        AX_ELEMENT* pzVertex;
        std::array<double, 3> aad[2];
    };
    std::vector<Vertex> m_vVertex;
};

#endif
