// Extension of a face's surface beyond given edges or UV curves of the face,
// only at the parameter sides that the curves run along, by the distance
// that the surface does not already reach past them.
#ifndef SP_EXTEND_SURFACE_OUT_OF_EDGES_H
#define SP_EXTEND_SURFACE_OUT_OF_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol the calculation tolerances; dCurveTol the distance of the iso and
// monotony tests; dLength how far past the curves the surface must reach;
// iExtendMode the default extension mode (1 planar); bModify puts the
// extended surface under the face, else it goes to *ppzOut (may be null;
// null when no side was extended; the caller frees it with nfFreNbf).
// The face's UV curves are recomputed first. 0; 11 no memory; 12
// ax_GetEdgeUvcCorresponding2Face; 13 the extension; 99 exception.
int sp_ExtendSurfaceOutOfEdges(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nEdge,
                               AX_ELEMENT* const* apzEdge, double dLength, int iExtendMode, int bModify,
                               NF_SURFACE** ppzOut);

// As below with trim mode 1 and no side mask.
int sp_ExtendSurfaceOufOfUvcs(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nUvc,
                              AX_ELEMENT* const* apzUvc, double dLength, int iExtendMode, int bModify,
                              NF_SURFACE** ppzOut);
// As below with no side mask.
int sp_ExtendSurfaceOufOfUvcs2(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nUvc,
                               AX_ELEMENT* const* apzUvc, double dLength, int iExtendMode, int bModify, int iTrimMode,
                               NF_SURFACE** ppzOut);

// For UV curves of the face. iTrimMode 1 trims a closed surface to the face
// first, 2 always trims it to the face's UV range, others trim nothing (a
// trim changes the face even when bModify is 0). aiSideMask (four ints in
// side order, or null) keeps the sides with a non-zero entry. 0; 1
// int_TrimSurfaceIfClosed; 2 ax_trmsrf; 11 ax_GetUvcEdge or
// ax_GetFaceTSur; 12 ax_GetTSurSurface; 13 ax_GetSurfGeometryPtr; 14
// nfGetInt; 15 gm_GetSurfParamRange; 20 ax_GetEdgeUvcCorresponding2Face;
// 21 sp_CheckBoundary4Extension (also when an edge is not on the surface);
// 23 ax_ReplaceSurfaceGeometry; 24 ax_SetFaceTrimStatus; 31
// gm_CalcWidthOfSurfaceRange; 32 the extension of a side; 33 nfCpyNbf; 41
// ax_NormalizeSurface; 99 exception. *ppzOut is written only on success.
int sp_ExtendSurfaceOufOfUvcs3(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nUvc,
                               AX_ELEMENT* const* apzUvc, double dLength, int iExtendMode, int bModify, int iTrimMode,
                               const int* aiSideMask, NF_SURFACE** ppzOut);

// The face's surface extended past the face's outer loop on every side:
// by dLength less the margin the surface already has there (with bAtLeast,
// by the larger of the two). iExtendMode goes to every side's extension;
// bTrimIfClosed trims a closed surface to the face first; iFurther is not
// read. The face's surface element is prepared for extension in place and
// its UV curves recomputed, the extended copy goes to *ppzOut (the caller
// frees it with nfFreNbf). 0; 1 null ppzOut ("NULL pointer"); 2
// int_TrimSurfaceIfClosed; 11 ax_GetFaceTSur; 12 ax_GetTSurSurface; 13
// ax_CopySurfGeometry; 14 nfGetInt; 15 gm_GetSurfParamRange; 21
// ax_GetFaceFirstOuterLoop; 31 gm_CalcWidthOfSurfaceRange; 32 the
// extension of a side; 41 ax_NormalizeSurface; 99 exception.
int sp_CalculateExtexndedSurfaceOfFace2(const double adTol[3], AX_ELEMENT* pzFace, double dLength, int iExtendMode,
                                        int bTrimIfClosed, int bAtLeast, int iFurther, NF_SURFACE** ppzOut);
// Trim-if-closed 1, at-least 0.
int sp_CalculateExtexndedSurfaceOfFace(const double adTol[3], AX_ELEMENT* pzFace, double dLength, int iExtendMode,
                                       NF_SURFACE** ppzOut);

#endif
