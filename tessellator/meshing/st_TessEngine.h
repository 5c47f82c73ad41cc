// The working parts behind the tessellator's entries: edge polylines made
// once per call and shared by every face that uses the edge, and face
// meshes through those polylines.
#ifndef ST_TESS_ENGINE_H
#define ST_TESS_ENGINE_H

#include "tessellator/meshing/QvTessellate.h"

#include "nurbs/zb/zb_types.h"

#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace qvtess {

using Xyz = std::array<double, 3>;

struct Polyline {
    std::vector<double> vParam;
    std::vector<Xyz> vPoint;
};

struct FaceMesh {
    std::vector<double> vPoint, vNormal, vUv;
    std::vector<int> vTri;
    int32_t iError = 0;
    int PointCount() const { return static_cast<int>(vPoint.size() / 3); }
    int TriCount() const { return static_cast<int>(vTri.size() / 3); }
};

// 0, or QV_RC_INPUT for a record the tessellator refuses.
int CheckTol(const double adTol[4]);

// The polyline of a curve within the chord (distance) and the turn
// (radians). false when the curve cannot be evaluated.
bool CurvePolyline(const ZB_TOL& zTol, const NW_CURVE* pzCurve, double dChord, double dTurn, Polyline* pzOut);

class Engine {
public:
    // false when the model's calculation tolerances cannot be read.
    bool Init(bool bPrecise);
    const ZB_TOL& Tol() const { return m_zTol; }

    // The edge's polyline for the record, made on first use; null when the
    // edge has no curve or it cannot be evaluated.
    const Polyline* EdgePolyline(AX_ELEMENT* pzEdge, const QvTessTol& aTol);
    // The face's mesh for the record; a face that cannot be meshed comes
    // back empty with its error code.
    FaceMesh MeshFace(AX_ELEMENT* pzFace, const QvTessTol& aTol);

private:
    double Chord(const QvTessTol& a) const { return m_bPrecise ? 0.5 * a[0] : a[0]; }
    double Turn(const QvTessTol& a) const;

    ZB_TOL m_zTol{};
    bool m_bPrecise = false;
    // Looked up by handle only; nothing is walked in this order.
    // An edge that failed keeps an empty polyline.
    std::map<std::tuple<AX_ELEMENT*, double, double>, Polyline> m_mEdge;
};

} // namespace qvtess

#endif
