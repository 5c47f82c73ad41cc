// The part of an iso-parameter curve of a face's surface that lies inside
// one loop of the face: between the first and the last crossing of the iso
// line with the loop's uv-curves.
#ifndef AX_EXTRACT_ISO_CRV_IN_LOOP_AREA_H
#define AX_EXTRACT_ISO_CRV_IN_LOOP_AREA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Direction of an iso curve.
enum AxIsoDirection : int {
    AX_ISO_AT_U = 0, // u = value, running along v
    AX_ISO_AT_V = 1  // v = value, running along u
};

// bWholeRange: the full iso curve over the running range, the loop is not
// looked at. Otherwise *pdStart, *pdEnd the running parameters of the
// lowest and highest crossing and apzUvc the uv-curves that gave them.
// *ppzCurve the iso curve trimmed to [start, end], the caller's (nwFreNbs).
// Every output may be null and is cleared first.
// 0; -1 no uv-curve crosses the iso line; -2 the iso curve could not be
// trimmed; -3 the crossings span less than the parameter tolerance; 11 and
// 23 the iso curve; 12 the parameter ranges; 13 the uv tolerances; 21 the
// loop walk; 22 the calculation tolerances.
int ax_ExtractIsoCrvInLoopArea(NF_SURFACE* pzSurface, int iDirection, double dValue, AX_ELEMENT* pzLoop,
                               int bWholeRange, NW_CURVE** ppzCurve, double* pdStart, double* pdEnd,
                               AX_ELEMENT* apzUvc[2]);

#endif
