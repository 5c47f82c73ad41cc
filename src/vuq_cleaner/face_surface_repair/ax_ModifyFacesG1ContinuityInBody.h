// Surfaces of faces that meet almost, but not quite, tangentially along an
// edge (the angle between them inside the model's G1 window) are refitted
// to their neighbours over a few trials, in order of surface kind and
// boundary length; a face whose surface cannot be fitted has its boundary
// edges bent into the tangent plane at its vertices first. A trial that
// leaves more bad edges than before is undone, as is the bending of a face
// whose refit then fails.
#ifndef AX_MODIFY_FACES_G1_CONTINUITY_IN_BODY_H
#define AX_MODIFY_FACES_G1_CONTINUITY_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <set>

// Every loaded body of the current model with the flag.
int ax_ModifyFacesG1ContinuityAll(int iFlag);
// 0; 999 for a non-zero flag (nothing touched); 1 null body; 5
// "ax_GetTol"; 6 "ax_GetModelTolerance"; 15 the classification; 21 the
// trials; 33 interrupted; 99 an exception.
int ax_ModifyFacesG1ContinuityInBody(AX_ELEMENT* pzBody, int iFlag);

// The trial count: QRV_NUM_FIT_TRIAL_FOR_FACES_G1_ERROR read as a whole
// number in the "C" form; 4 when unset, not a whole number or negative; 0
// runs no trial; at most 100.
int st_GetNumFitTrialForFacesG1Error();

// The bending of a face's edges so that a G1 fit becomes possible. Sets
// hold edge ids; the bent and the spoiled (made bad by the bending) edges
// are added. 0 also when nothing was needed.
int st_PrepareFit(const double adTol[3], double dGapTol, double dLowerAngle, AX_ELEMENT* pzFace,
                  const std::set<int32_t>& sTarget, std::set<int32_t>* psBent, std::set<int32_t>* psSpoiled);
// Every edge at the vertex bent into the vertex's tangent plane.
int st_ModifyEdgeForG1Fit(const double adTol[3], double dGapTol, AX_ELEMENT* pzVertex, std::set<int32_t>* psBent,
                          std::set<int32_t>* psSpoiled);
// The unit normal of the vertex's tangent plane: the face normals there,
// each weighted by the inverse of the face's rough size at the vertex. 0;
// -1 no normal, -2 a face without exactly one face use (both tolerated);
// positive codes on failure.
int st_GetNormalAtVertex(const double adTol[3], AX_ELEMENT* pzVertex, double adNormal[3]);
// P - ((P - V).N) N.
void st_ProjectPointToPlane(const double adPlanePoint[3], const double adNormal[3], const double adPoint[3],
                            double adOut[3]);

#endif
