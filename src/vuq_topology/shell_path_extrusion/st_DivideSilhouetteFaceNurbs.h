// The parts of the free-form silhouette division, shared with its tests:
// the area creator of the silhouette criterion and the refinement of its
// boundary curves onto the surface.
#ifndef ST_DIVIDE_SILHOUETTE_FACE_NURBS_H
#define ST_DIVIDE_SILHOUETTE_FACE_NURBS_H

#include "vuq_topology/shell_path_extrusion/KtpAreaCreator.h"

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <vector>

namespace vuq {

// A mesh point's value is the scalar product of its unit normal with the
// unit direction (0 for a normal too short to turn into a unit); the good
// points are those with a positive value.
class SilhouetteAreaCreator : public KtpAreaCreator {
public:
    SilhouetteAreaCreator(AX_ELEMENT* pzFace, double dMeshTol0, double dMeshTol1, const double adDirection[3]);

    bool IsGoodVtx(int iVtx) override;
    void CalcValueAll() override;
    // Bisection on the surface between the two points' UVs to where the
    // normal turns across the direction; at most 60 halvings, after which
    // the midpoint of what is left stands.
    void GetPassingUv(int iVtx0, int iVtx1, double adUv[2]) override;

    double CalcValue(int iVtx) const;

private:
    std::vector<double> m_vdValue;
    double m_adDirection[3];
};

// Results of st_RefinePnt.
enum : int {
    ST_REFINE_FOUND = 0,
    ST_REFINE_TOO_FAR = -1,
    ST_REFINE_NOT_REACHED = -2,
    ST_REFINE_NO_CURVATURE = -3,
};

// Walks on the face's surface from adUv towards the silhouette with a step
// of min(dStepLimit, 0.1 / |normal curvature|): 0 with the point and its UV
// when the normal came within the angle limit (model tolerance 3, degrees)
// of a right angle with the direction; -1 (the start point and adUv) when
// the walk went farther than dMaxMove; -2 (the last point) when the limit
// was not reached; -3 (nothing written) without a curvature; 99.
int st_RefinePnt(double dMaxMove, double dStepLimit, const double adUv[2], AX_ELEMENT* pzFace,
                 const double adDirection[3], double adPoint[3], double adUvOut[2]);

// The dividing edge along a boundary curve of the silhouette area: its
// points refined onto the silhouette, interpolated in 3D and projected onto
// the surface. 0 with the edge; -1 when fewer than two points were refined
// (no edge); 99.
int st_RefineCurve(double dHeight, AX_ELEMENT* pzFace, const double adDirection[3], NW_CURVE* pzUvCurve,
                   AX_ELEMENT** ppzSeparateEdge);

} // namespace vuq

#endif
