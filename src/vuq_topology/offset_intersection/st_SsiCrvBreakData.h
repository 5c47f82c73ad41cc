// Records shared by the cutting of intersection curves by face edges: the
// break points of a curve on the face's edges, the face's loop data that the
// crossing search and the inside test read, and the recognition of face
// edges that already lie along a curve.
#ifndef ST_SSI_CRV_BREAK_DATA_H
#define ST_SSI_CRV_BREAK_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"

#include <array>
#include <cstdint>
#include <vector>

// One break point of a curve on a face edge: the edge (null once broken),
// the parameters on the curve, on its UV curve and on the edge's curve (-1
// once broken), the vertex there (null until known) and the id of a face
// edge that lies along the curve (0 otherwise).
struct st_SsiBreakData {
    AX_ELEMENT* pzEdge = nullptr;
    double dCurveParam = 0.0;
    double dUvParam = 0.0;
    double dEdgeParam = 0.0;
    AX_ELEMENT* pzVertex = nullptr;
    int32_t iEdgeId = 0;
};

// A face's loops with their UV boxes {umin, vmin, umax, vmax} (box-valid
// flag per loop) and the UV geometry maps of their UV curves.
struct st_SsiFaceLoopData {
    std::vector<AX_ELEMENT*> vLoop;
    std::vector<int> vBoxValid;
    std::vector<std::array<double, 4>> vBox;
    AxUvcGeomMap mapUvcToGeomData;
    AxUvcBTreeMap mapUvcToBTree;

    int Count() const { return static_cast<int>(vLoop.size()); }
    const double (*Boxes() const)[4] { return reinterpret_cast<const double(*)[4]>(vBox.data()); }
};

// The face's loops, precise UV curves (made when not set) and loop boxes;
// false for a face without loops (nothing else read). Throws with the
// failed callee's name.
bool st_PrepareSsiFaceLoopData(const double adTole[3], const double adSurfTolUv[2], AX_ELEMENT* pzFace,
                               st_SsiFaceLoopData* pzData);

// Start, middle and end of a two-point curve, else its Greville abscissae.
// Throws with the failed callee's name.
void st_GetNbcSamplePoints(const NW_CURVE* pzCurve, std::vector<double>* pvParam);

// The face edges that lie along pzCurve (its UV curve pzUvCurve on pzSurf,
// 2D box adUvBox): two break records per such edge, one at each of its
// ends, and the edge once in *pvpzEdgeDuplicate. Throws with the failed
// callee's name or the failed assertion.
void st_CollectEdgesInFaceDuplicatedWithExtCurve(const double adTole[3], double dTol, const double adUvTol[2],
                                                 const double adSurfTolUv[2], double dUvLen,
                                                 const st_SsiFaceLoopData& zFace, NF_SURFACE* pzSurf,
                                                 NW_CURVE* pzCurve, NW_CURVE* pzUvCurve, const double adUvBox[4],
                                                 std::vector<st_SsiBreakData>* pvzBreakData,
                                                 std::vector<AX_ELEMENT*>* pvpzEdgeDuplicate);

#endif
