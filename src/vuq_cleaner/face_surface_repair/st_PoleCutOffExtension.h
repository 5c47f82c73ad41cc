// The pole cut-off step's extension of a surface across its short
// boundaries until each collapses into one point, the pole. Axial surfaces
// (types 3 to 6) are extended by the geometry routines far enough to reach
// their axis; others by twice the distance to the point where the lines of
// extension along the boundary meet, accepted only when the result still
// holds the face's edges.
//
// Sides 1 u start, 2 u end, 3 v start, 4 v end. adRec: the calculation
// tolerances; adPole the pole record (rec0, rec1, tol0); T the pole
// tolerance (st_PoleCutOff.h).
#ifndef ST_POLE_CUT_OFF_EXTENSION_H
#define ST_POLE_CUT_OFF_EXTENSION_H

#include "vuq_cleaner/face_surface_repair/st_PoleCutOff.h"

#include <array>
#include <cstdint>

// Each short side in turn on a working copy, each on the result of the
// ones before. *pnCount the sides extended; *ppzExtended the extended copy
// (nfFreNbf) when the count is above 0, else null. With a collection, the
// vertices of the face that other faces share and whose foot on pzSurface
// lies within 2T of a new pole on the extended half are added. 0; 11 a
// side of a surface without axis failed; 99 anything thrown (logged).
int st_ExtendSurfaceToPole(const double adRec[3], const double adPole[3], double T, AX_ELEMENT* pzFace,
                           NF_SURFACE* pzSurface, int bRotation, int bAxial, int iRotation,
                           const std::array<int, 4>& abShort, int* pnCount, NF_SURFACE** ppzExtended,
                           StPoleVertexMap* pzCollection);

// By up to 10 T; done when the side then is a point, which is the pole. 0;
// 11 extension, 12 pole flags, 13 corners.
int st_ExtendRevSurfOneBoundaryToPole(const double adRec[3], const double adPole[3], double T,
                                      NF_SURFACE* pzSurface, int iSide, NF_SURFACE** ppzExtended, int* pbDone,
                                      double adPolePoint[3]);

// By twice the distance to the meeting point of the lines of extension;
// done when the side then is a point, a surface not of rotation does not
// newly intersect itself and the face's edges lie on the result within 1 %
// more than their present largest gap. 0; 1 lines, 2 verification, 11
// extension, 12 self-intersection correction, 13, 14 pole flag reset and
// read, 21 boundary row, 22, 23 second reset and read, 31 gaps, 32
// normalisation, 33 fit test.
int st_ExtendSurfaceOneBoundaryToPole(const double adRec[3], const double adPole[3], double T, double dTol0,
                                      AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int iSide, int bRotation,
                                      int iRotation, NF_SURFACE** ppzExtended, int* pbDone, double adPolePoint[3]);

// Whether the n lines (start points and directions, three doubles each)
// meet in one point within tol0, each within 2T ahead of its start. 0; 11
// line intersection (the callee's code).
int st_VerifyExtension(const double adRec[3], double T, double dTol0, int32_t n, const double* adStart,
                       const double* adDir, int* pbOk, double adPolePoint[3]);

// The side's row of control points put on the point, weights kept. 0; 99.
int st_MaintainCptAroundPole(NF_SURFACE* pzSurface, int iSide, const double adPoint[3]);

// adGap: rec0, rec1, rec2, tol0 and the largest gap so far, raised to the
// largest gap between an edge curve of the face and its surface. The walk's
// code (error mode 0).
int st_GetMaxGapForFace(AX_ELEMENT* pzFace, double adGap[5]);
int st_GetMaxGapForUvc(AX_ELEMENT* pzUvc, double adGap[5]);

// Side k after an extension is a point by the pole flags.
bool st_IsSidePole(int iSide, int iUPole, int iVPole);

#endif
