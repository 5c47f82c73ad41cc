// Whether a group of faces lies on one plane, cylinder, cone, sphere or
// torus within a distance tolerance, and the NURBS surface of the first form
// that fits.
//
// adTol is the model's calculation-tolerance record (ax_GetTol); a test
// fails when a deviation is strictly greater than dTol. The face at index 0
// is the reference. The tests return 0 when they ran (the verdict in
// *pbIsApproximated) and 99 when a null output or a failed kernel call
// stopped them. Recognising a form attaches it to a face's own surface; a
// surface whose form cannot be derived is left as it was.
#ifndef AX_APPROXIMATE_FACES_BY_ANALYTIC_H
#define AX_APPROXIMATE_FACES_BY_ANALYTIC_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *pdSize is the diagonal of the box of the faces' plane corners.
int ax_ApproximateFacesByPlane(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                               bool* pbIsApproximated, double adNormal[3], double adOrigin[3], double* pdSize);
// Heights along adAxisDir from adOrigin, sorted.
int ax_ApproximateFacesByCylinder(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                                  bool* pbIsApproximated, double adOrigin[3], double adAxisDir[3],
                                  double* pdRadius, double adMinMaxHeight[2]);
// adOrigin is the apex; an apex angle below pi/2 opens towards +adAxisDir.
int ax_ApproximateFacesByCone(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                              bool* pbIsApproximated, double adOrigin[3], double adAxisDir[3], double* pdApexAngle,
                              double adMinMaxHeight[2]);
// adAxisDir (the polar axis) may be null.
int ax_ApproximateFacesBySphere(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                                bool* pbIsApproximated, double adCenter[3], double adAxisDir[3], double* pdRadius);
// *pfLemon: 0 when the major radius exceeds the minor one, else 1 outer
// part only, 2 inner part only, 3 both (never accepted).
int ax_ApproximateFacesByTorus(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                               bool* pbIsApproximated, double adOrigin[3], double adAxisDir[3],
                               double* pdMajorRadius, double* pdMinorRadius, int* pfLemon);

// Tries plane, cylinder, cone, sphere and torus in that order and builds the
// first that fits, widened by dMargin (plane half-size, both ends of a
// cylinder's or cone's heights). *ppzNbf is the caller's (nfFreNbf). 0
// built; -1 no face (nFace < 1 or a null array) or no form fits; -10 a
// self-intersecting torus that cannot be built; 99 a failed step.
int ax_CreateAnalyticNbfFromFaces(const double adTol[3], double dTol, double dMargin, int nFace,
                                  _AX_FACE* const apzFace[], NF_SURFACE** ppzNbf);

#endif
