// Point normals and the surface fit of the face approximation: plane
// normals from neighbouring points, the turning of normals that disagree,
// the fit itself and the re-approximation with the points of the faces
// that stay in the fit.
#ifndef ST_CALC_SURFACE_FROM_POINTS_H
#define ST_CALC_SURFACE_FROM_POINTS_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

#include "nurbs/zb/zb_types.h"

#include <vector>

// Every point gets the index of its face's neighbour list (-1 when none);
// the flags, one per point, mark plane normals nearly perpendicular to the
// point's normal. 0; 99 (normals then unchanged).
int st_SetNormalAsPlaneNormalByNeighborPoints(ST_SAMPLE_POINTS* pvPoint, const st_ElementIdSet& setPassOver,
                                              std::vector<int>* pviListIndex,
                                              std::vector<std::vector<size_t>>* pvvNeighbor,
                                              std::vector<unsigned char>* pvbFlag, std::vector<double>* pvdDistance,
                                              ST_FACE_POINTS* pmFacePoints);

// The face across the uv curve's edge (null at a free edge) and the
// partner uv curve when asked for.
int st_GetUvcNeighborFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNeighborFace, AX_ELEMENT** ppzPartner);

// The uv curves opposite the given one in its loop; the array (ax_calloc)
// is the caller's. The pair attributes the search makes are deleted.
int st_GetOppositeUvcInLoop(AX_ELEMENT* pzUvc, int* pnOpposite, AX_ELEMENT*** papzOpposite);

int st_AdjustNormalDir2Neighbor(ST_SAMPLE_POINTS* pvPoint, size_t i, const std::vector<size_t>& viNeighbor,
                                const std::vector<unsigned char>& vbFlag, const st_ElementIdSet& setIgnored);
int st_FlipAbnormalNormalDirection(ST_SAMPLE_POINTS* pvPoint, size_t i, const std::vector<size_t>& viNeighbor,
                                   const st_ElementIdSet& setIgnored);

// Plane normals, turned normals, points round ignored boundary faces and
// the outside points of the outer boundary; 0 unless an exception escapes.
int st_SmoothNormalOfPoints(int nFace, AX_ELEMENT* const* apzFace, ST_SAMPLE_POINTS* pvPoint, int nGroup,
                            const ST_FRAME& zLocalAxes, const ST_UV_PAIRS& vUv, const st_ElementIdSet& setIgnored,
                            const st_ElementIdSet& setIgnoredBoundary, const st_ElementIdSet& setIgnoredByKind,
                            double dOffset, double dDefaultExtension, double dDiagonal);

// Mode 0 or 1; the reference origin and axes are used only when both are
// given. *ppzSurface is the caller's (nfFreNbf). 0; 99.
int st_CalcSurfaceFromPoints(int iMode, const ST_VEC3* padOrigin, const ST_FRAME* pzAxes,
                             const ST_SAMPLE_POINTS& vPoint, const st_ElementIdSet& setLeaveOut, int nGroup,
                             NF_SURFACE** ppzSurface, ST_UV_PAIRS* pvUv, ST_FRAME* pzLocalAxes);

// Whether the normals at the two ends of the middle parameter line differ
// by more than 30 degrees; iDir 0 u, 1 v.
bool st_IsLargeAngleInOneParameter(NF_SURFACE* pzSurface, int iDir);
// The parameter half or quadrant, 0 .. 3.
int st_CalcGroupId(const std::array<double, 2>& adUv, bool bLargeU, bool bLargeV, const std::array<double, 2>& adMid);

// The second fit. Extends the ignored faces and the ignored boundary faces
// and appends the outside points to the sample points. 0; 99.
int st_ReApproximateWithEffectedPoints(int nFace, AX_ELEMENT* const* apzFace, ST_SAMPLE_POINTS* pvPoint,
                                       const ST_SAMPLE_POINTS& vOutside, int nGroup, st_ElementIdSet* psetIgnored,
                                       st_ElementIdSet* psetIgnoredBoundary, const st_ElementIdSet& setIgnoredByKind,
                                       NF_SURFACE* pzFirst, const ST_UV_PAIRS& vUvFirst, bool bReference,
                                       const ST_VEC3* padOrigin, const ST_FRAME* pzAxes, const ST_FRAME& zLocalAxes,
                                       double dOffset, double dDefaultExtension, double dDiagonal,
                                       NF_SURFACE** ppzSurface);

#endif
