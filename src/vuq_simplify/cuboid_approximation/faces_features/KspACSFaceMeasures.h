// Sizes of faces, S-faces and S-edges that the plane placing and dividing
// steps compare: boundary and loop lengths, 3D boxes (minimum corner, then
// maximum corner), one point on a run of UV curves and the sample points of
// a face's mesh. They keep no state and change nothing but their outputs.
#ifndef KSP_AC_SFACE_MEASURES_H
#define KSP_AC_SFACE_MEASURES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

// For a face: the summed length of its edges, 0 after a failure. For an
// S-face: the summed length of the boundary loops of its faces, 0 without
// faces, -1.0 after a failure. Failures are logged.
double st_CalcSFaceBoundaryLength(AX_ELEMENT* pzFaceOrSFace);

// The summed 3D length of the UV curves from the first to the second of
// each pair, degenerate ones left out; apzUvcPair holds 2 x nPair curves.
// 0 after a failure (logged).
double st_CalcFilletSideUvcLerngth(int nPair, AX_ELEMENT* const* apzUvcPair);

// The summed length of the S-face's S-loops; -1.0 after a failure (logged).
double st_CalcSFaceLoopLength(AX_ELEMENT* pzSFace);

// The united box of the S-face's faces; a face whose box cannot be read is
// logged and left out, except the first. 0; -1 no face; 99 (logged).
int st_CalcSFaceBoundingBox(AX_ELEMENT* pzSFace, double adBox[6]);

// The united box of a fillet S-edge's faces or a sharp S-edge's edges. 0;
// -1 another S-edge type; -2 nothing to measure; 99 (logged).
int st_CalcSEdgeBoundingBox(AX_ELEMENT* pzSEdge, double adBox[6]);

// The mid-range point of the first UV curve's 3D curve; pUnused is not
// read. 0; -1 nUvc <= 0; 99 (logged).
int st_CalcOnePointOfUVCArray(int nUvc, AX_ELEMENT* const* apzUvc, void* pUnused, double adPoint[3]);

// Every mesh point of the face that a polygon uses, projected onto the
// face's surface, filed into the six classes with the mean length of its
// mesh edges as weight; a point that cannot be filed is logged and
// skipped. 0; 99 (logged).
int st_CalcSamplePointsFromMesh(AX_ELEMENT* pzFace, int iOrientation, vuq::ST_PLANE_CALC_DATA* azPlaneCalcData);

#endif
