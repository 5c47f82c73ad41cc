// Private to the loop self-intersection check and its thinning at narrow
// places: the curve a UV curve is tested on, and holders of the arrays
// that the kernel and the NURBS library hand out.
#ifndef ST_LOOP_SELF_INTERSECT_H
#define ST_LOOP_SELF_INTERSECT_H

#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"

#include "nurbs/zb/zb_types.h"

#include <cstddef>

namespace loopcheck {

// An array from ax_calloc, freed with ax_free.
template <class T>
struct AxArray {
    T* p = nullptr;
    AxArray() = default;
    AxArray(const AxArray&) = delete;
    AxArray& operator=(const AxArray&) = delete;
    ~AxArray();
};

void FreeAx(void* p);

template <class T>
AxArray<T>::~AxArray()
{
    FreeAx(p);
}

// A curve of the NURBS library, freed with nwFreNbs.
struct Curve {
    NW_CURVE* p = nullptr;
    Curve() = default;
    Curve(const Curve&) = delete;
    Curve& operator=(const Curve&) = delete;
    ~Curve();
};

// Mode 0 the edge's curve, 1 the UV-3D curve, 2 the UV-3D curve when the
// geometry origin is 1 or 2, else the edge's curve. Every output may be
// null. 11 edge; 15 geometry origin; 21 UV-3D curve; 22 edge geometry; 31
// direction flag; 32 loop.
int st_GetUvcInfo(int iMode, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzLoop, AX_ELEMENT** ppzEdge, NW_CURVE** ppzCurve,
                  int* piDirection);

// The length ratio of narrow places: QRV_RATIO_FOR_PARTIALLY_SMALL_FACE
// when above 1.0, else 10.0.
double GetRatioForPartiallySmallFace();

// Thins the records from the given positions on (those of one check of the
// loop, whose curves were chosen by iMode as st_GetUvcInfo does): overlaps
// go, crossings at harmless narrow places go, and a record left without
// crossings goes. Throws on failure.
void st_CheckAndOmitIntersectingPoint(int iMode, double dTol, AX_ELEMENT* pzLoop, AxUvcPairList* pzVecUvcPair,
                                      AxIntNumList* pzVecIntNum, AxIntParamList* pzVecVecParam, size_t iFirstRecord,
                                      size_t iFirstParam);

} // namespace loopcheck

#endif
