// The loops of a face as polygons of their 2D curves, for the crossings of
// iso lines and point-in-face decisions of face sampling. Private to face
// sampling; the crossings are refined on the curves.
#ifndef ST_FACE_LOOP_POLYGONS_H
#define ST_FACE_LOOP_POLYGONS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

namespace vuq_sampling {

struct st_LoopVertex {
    double ad[2];
    NW_CURVE* pz;
    double t;
};
using st_LoopPolygon = std::vector<st_LoopVertex>;

// 1 a UV curve without 2D curve, 2 evaluation.
int st_LoopPolygonOf(const double adTol[3], AX_ELEMENT* pzLoop, st_LoopPolygon* pvPolygon);
// Every loop of the face; the same codes.
int st_FacePolygons(const double adTol[3], AX_ELEMENT* pzFace, std::vector<st_LoopPolygon>* pvLoops);
// Appends the crossings of the line (u for iDir 0, v for 1) = dValue: their
// other coordinate. 1 evaluation.
int st_LoopCrossings(const double adTol[3], const st_LoopPolygon& vP, int iDir, double dValue,
                     std::vector<double>* pvHits);
// Even-odd rule over all loops.
bool st_InsideFace(const std::vector<st_LoopPolygon>& vLoops, double u, double v);

} // namespace vuq_sampling

#endif
