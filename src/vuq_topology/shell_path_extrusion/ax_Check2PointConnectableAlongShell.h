// Whether two points on faces of one shell are joined along the shell by a
// path shorter than a check length, found exactly over the tessellation of
// the shell's faces; and that shortest path made into new edges.
//
// A mesh topology given is used and extended in place (one topology serves
// one search at a time); without one a topology local to the call is used.
// Points are UV points of their faces, or mesh points (polygon index and
// barycentric parameters, see ax_Check2PointConnectableAlongShell2).
// 0 on success, AX_GEODESIC_OVER_MAX_LOOP when the search stopped at its
// window limit (the answer found so far is given), 99 on failure.
#ifndef AX_CHECK_2POINT_CONNECTABLE_ALONG_SHELL_H
#define AX_CHECK_2POINT_CONNECTABLE_ALONG_SHELL_H

#include "vuq_topology/shell_path_extrusion/st_EdgeIntersectionData.h"

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace vuq {
class KmsMeshTopologyWithSaddleInfo;
}

enum : int { AX_GEODESIC_OVER_MAX_LOOP = 2 };

// With bMeshExist 0 and no topology the start face's body is tessellated
// first, with adMeshParam or (0.1, 10). Faces on different shells are not
// connectable (0, nothing tessellated).
int ax_Check2PointConnectableAlongShell(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, AX_ELEMENT* pzStartFace,
                                        const double adStartUv[2], AX_ELEMENT* pzTargetFace, const double adTargetUv[2],
                                        double dChkLen, int bMeshExist, const double adMeshParam[2], int* pbConnectable,
                                        double* pdLength);
// The same on mesh points; stops at the first connection found.
int ax_Check2PointConnectableAlongShell2(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, AX_ELEMENT* pzStartFace,
                                         int iStartPoly, const double adStartParam[2], AX_ELEMENT* pzTargetFace,
                                         int iTargetPoly, const double adTargetParam[2], double dChkLen,
                                         int* pbConnectable, double* pdLength);
// The shortest path as new isolated edges of the current body, one per run
// inside a face or along a B-rep edge, consecutive edges sharing their
// vertex; with the face of each edge and, at both ends and every joint, the
// B-rep edge met there. Tessellates nothing. Not connectable: the vectors
// are left as they were.
int ax_CreateGeodesicCurveOnShell(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, AX_ELEMENT* pzStartFace,
                                  const double adStartUv[2], AX_ELEMENT* pzTargetFace, const double adTargetUv[2],
                                  double dChkLen, int* pbConnectable, std::vector<AX_ELEMENT*>* pvpzEdge,
                                  std::vector<AX_ELEMENT*>* pvpzFace,
                                  std::vector<vuq_shell_path::EdgeIntersectionData>* pvzIntData);

#endif
