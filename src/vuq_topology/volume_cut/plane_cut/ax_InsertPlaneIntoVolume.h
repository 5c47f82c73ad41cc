// A plane put into a volume without removing anything: the faces it
// crosses are split along it and the cross-section becomes faces in the
// plane; and the division of a planar face by edges lying in its plane.
#ifndef AX_INSERT_PLANE_INTO_VOLUME_H
#define AX_INSERT_PLANE_INTO_VOLUME_H

#include "hdr/ax_ElementRecord.h"

// *ppzFacePlane (required) is a face on a plane surface; it is consumed
// and set to null. The faces made in the plane go to *pnFace and *papzFace
// (either may be null; ax_free). With bSeparate 0 the crossed faces keep
// their boundary and the four edge outputs (each may be null) list, per
// non-spike edge of the faces in the plane, the faces it is to trim. A
// volume with nothing to measure is left alone, the face not deleted. 0;
// 99 after a logged failure ("ppzFacePlane", "not plane").
int ax_InsertPlaneIntoVolume2(double dPlaneTol, AX_ELEMENT* pzVolume, int bSeparate, AX_ELEMENT** ppzFacePlane,
                              int* pnFace, AX_ELEMENT*** papzFace, int* pnEdgeOnPlane, AX_ELEMENT*** papzEdgeOnPlane,
                              int** panFaceForEdgeOnPlane, AX_ELEMENT**** paapzFaceForEdgeOnPlene);
// bSeparate 1, no edge outputs.
int ax_InsertPlaneIntoVolume(double dPlaneTol, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzFacePlane, int* pnFace,
                             AX_ELEMENT*** papzFace);

// The planar face *ppzFace divided by edges in its plane (within the band
// dBand, which must exceed t1): its pieces replace it (*ppzFace becomes
// null) and go to the outputs (both required; ax_free). 0; -1 an edge
// leaves the band (nothing changed); -2 the face does not belong to
// exactly one shell; 99 after a logged failure.
int ax_DividePlanarFaceByEdges(const double adTol[3], double dBand, int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT** ppzFace, int* pnFaceOnPlane, AX_ELEMENT*** papzFaceOnPlane);

#endif
