// Dividing parameters of a face fitted to the parameters of its vertices,
// and the thinning of cuts so that no sliver piece is made.
#ifndef ST_FIT_DIVIDING_PARAMETERS_2_VERTEX_H
#define ST_FIT_DIVIDING_PARAMETERS_2_VERTEX_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// Candidates of direction iDirection (0 cuts at u values, 1 at v values),
// rewritten in place. With bDropNearVertex a candidate whose point lies
// nearer than dThreshold (but not at model tolerance 0) to a vertex's
// parameter line is dropped; without it a candidate that near is moved onto
// the vertex's value. 0; 99 (logged).
int st_FitDividingParameters2Vertex(double dThreshold, AX_ELEMENT* pzFace, int iDirection,
                                    std::vector<double>* pvParam, bool bDropNearVertex);

// The candidates (sorted in place) thinned out: fitted to the vertices, then
// cuts nearer than the threshold (0.1 x dTolerance, 0.5 with bForceMiddle)
// to the previous cut or to the ends of the face's parameter box are left
// out. *pnParam and *padParam (ax_calloc, freed with ax_free; null when
// none). With bForceMiddle and nothing left, the single middle parameter.
// 0; 99 (logged; "pnDivParam && padDivParam" for a null output).
int st_GetDecimatedDivParam(AX_ELEMENT* pzFace, int iDirection, std::vector<double>* pvCandidate, double dTolerance,
                            int32_t* pnDivParam, double** padDivParam, bool bForceMiddle, bool bDropNearVertex);

// Some iso-parameter line across direction iDirection (at the min, middle or
// max of the other direction) is longer than dWidth. False after an error.
bool st_IsFaceWideEnoughInParamDirection(double dWidth, AX_ELEMENT* pzFace, int iDirection);

#endif
