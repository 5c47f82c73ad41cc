// Polygon meshes of a body made of triangles, for target systems that take
// nothing else: every polygon that can be triangulated is split into
// triangles that keep its attributes; the others stay as they are.
#ifndef AX_TRIANGULATE_MESH_IN_BODY_H
#define AX_TRIANGULATE_MESH_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace mox {
class KxmPolygonVolume;
}

// A body without mesh, or whose mesh is made of triangles, is left. A
// failure leaves the mesh untouched. 0; 1 null body or tolerances; 11 the
// mesh unreadable; 21 the triangulation failed; 31 the new mesh could not
// be put on the body.
int ax_TriangulateMeshInBody(_AX_BODY* pzBody);
// Every loaded body of the current model, a failing body logged.
int ax_TriangulateMeshAll();

// The polygon data of the triangulated mesh, triangles first, then the
// polygons that could not be triangulated; *pbChange false when nothing
// needs to change. 0; 1 null output ("NULL input"); 10 to 15 reading the
// mesh; 35 inconsistent counts ("internal error").
struct StTriangulatedMesh {
    bool bChange = false;
    double adTol[2] = {0.0, 0.0};
    int nPoint = 0;
    std::vector<double> vdPoint, vdNormal, vdUv;
    int nPolygon = 0;
    std::vector<int> vnLoop, vnVertex, viVertex;
    std::vector<int> aviAttr[5];
};
int st_TriangulateMeshN(const double adTol[3], mox::KxmPolygonVolume* pzMesh, StTriangulatedMesh* pzOut);

#endif
