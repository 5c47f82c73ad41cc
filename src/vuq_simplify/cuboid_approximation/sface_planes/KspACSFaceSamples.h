// Sample points with normals on the faces of an S-face, filed into the six
// direction classes that choose the S-face's plane.
#ifndef KSP_AC_SFACE_SAMPLES_H
#define KSP_AC_SFACE_SAMPLES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include <vector>

// Fills azClass[ST_PLANE_CALC_CLASS_COUNT] (axis and sign set here, in the
// fixed order) with samples of the S-face's faces, or, for a degenerate
// S-face, of the boundaries of its fillet; pvFilletBoundary is handed to the
// fillet-boundary sampler only. *pbIsClosedDegSFace is true for a degenerate
// S-face whose fillet is closed on both sides. With bUseMesh the faces are
// sampled at their mesh nodes where a mesh can be made. The total weights
// are summed at the end. 0; -1 for an S-face without faces that is not
// degenerate; 99 (logged; also null classes or flag).
int st_CreateClassifiedSamplePointsOnSFace(AX_ELEMENT* pzSFace, vuq::ST_PLANE_CALC_DATA* azClass,
                                           std::vector<vuq::ST_DIV_DATA>* pvFilletBoundary,
                                           bool* pbIsClosedDegSFace, bool bUseMesh);

// The 5 x 5 grid over the face's parameter box, box corners included:
// point i * 5 + j is (umin + i du, vmin + j dv) with du, dv a quarter of the
// box. *paadUV is allocated with ax_calloc and freed by the caller with
// ax_free. 0; 99 (logged; also null outputs).
int st_GenerateSampleUVOnFace(const double adTol[3], AX_ELEMENT* pzFace, int* pnSample, double (**paadUV)[2]);

// The axis of the smallest absolute component, ties to the lower axis; 0
// after an exception.
int st_GetWeekestDirectionOfVector(const double adVec[3]);

#endif
