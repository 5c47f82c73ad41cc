// Crossings of a 2D check curve with the UV curves of one loop, gaps
// between consecutive UV curves bridged by straight lines (a crossing of
// such a line is reported at the nearer UV-curve end); and the loop's UV
// box with the per-UV-curve boxes and search trees that callers keep for
// many check curves.
#ifndef AX_CALCULATE_UV_INTERSECTION_IN_LOOP_H
#define AX_CALCULATE_UV_INTERSECTION_IN_LOOP_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/analysis/itUvUv.h"
#include "nurbs/zb/zb_types.h"

#include <map>
#include <memory>

// A UV curve's 2D curve (borrowed) and its box {umin, vmin, umax, vmax}
// widened by the coincidence pair.
struct AX_UVC_GEOM_DATA {
    NW_CURVE* pzNbc = nullptr;
    double adBox[4] = {0, 0, 0, 0};
};
using AxUvcGeomMap = std::map<AX_ELEMENT*, AX_UVC_GEOM_DATA>;

struct AxUvTreeFree {
    void operator()(IT_UVTREE* p) const { itFreeUVCrvBinaryTreeForItUvUv(&p); }
};
using AxUvTreePtr = std::unique_ptr<IT_UVTREE, AxUvTreeFree>;
// The map owns its trees.
using AxUvcBTreeMap = std::map<AX_ELEMENT*, AxUvTreePtr>;

// An edge's 3D curve (borrowed) and box {min x, y, z, max x, y, z}.
struct AX_EDGE_GEOM_DATA {
    NW_CURVE* pzCurve = nullptr;
    double adBox[6] = {0, 0, 0, 0, 0, 0};
};
using AxEdgeGeomMap = std::map<AX_ELEMENT*, AX_EDGE_GEOM_DATA>;

// Called per crossing with the parameter on the check curve and on the UV
// curve's 2D curve: 0 go on, negative an ambiguous crossing, positive a
// failure.
typedef int (*AX_UV_CROSSING_CB)(NW_CURVE* pzCheck, double dCheckParam, AX_ELEMENT* pzUvc, double dUvcParam,
                                 void* pUser);

// The search tree of a curve for the lifetime of the guard; a tree that
// cannot be built throws ("itInitializeUVCrvBinaryTreeForItUvUv").
class KxmAutoItUVCrvBTreePtr {
public:
    KxmAutoItUVCrvBTreePtr(const double adTol[3], const NW_CURVE* pzCurve);
    ~KxmAutoItUVCrvBTreePtr();
    KxmAutoItUVCrvBTreePtr(const KxmAutoItUVCrvBTreePtr&) = delete;
    KxmAutoItUVCrvBTreePtr& operator=(const KxmAutoItUVCrvBTreePtr&) = delete;
    IT_UVTREE* Get() const { return m_pzTree; }

private:
    IT_UVTREE* m_pzTree = nullptr;
};

// The loop's UV box {umin, vmin, umax, vmax}: the union of its UV curves'
// 2D boxes widened by adTolCoincUv. *pbCalcMMBox 1 when set, 0 for a loop
// without UV curves (box not written). The maps (optional) get the entries
// they lack. 0; 99 any failure.
int ax_CalcLoopMMBox2D(const double adTol[3], const double adTolCoincUv[2], AX_ELEMENT* pzLoop, int* pbCalcMMBox,
                       double aadMMBox2DForLoop[4], AxUvcGeomMap* pmapUvcToGeomData, AxUvcBTreeMap* pmapUvcToBTree,
                       AxEdgeGeomMap* pmapEdge);

// Everything prepared from the loop and the check curve; no retry. 0; 99.
int ax_CalculateUVIntersectionInLoop(const double adTol[3], const double adUvTol[2], NW_CURVE* pzNbc,
                                     AX_ELEMENT* pzLoop, AX_UV_CROSSING_CB pfnOnFoundIntersectionCB, void* pUser);

// On prepared data. bUseGiven 0 builds the loop's own maps (and rejects a
// loop whose box misses aadNbcBox by more than dBoxTol); 1 uses the maps
// given and computes what they lack. With bRetry an ambiguous crossing
// answers -1. 0; 99 a missing argument, map entry or unreadable UV curve.
int ax_CalculateUVIntersectionInLoop2(const double adTol[3], const double adUvTol[2], const double adTolCoincUv[2],
                                      double dBoxTol, int bRetry, NW_CURVE* pzNbc, const double aadNbcBox[4],
                                      IT_UVTREE* pzNbcTree, AX_ELEMENT* pzLoop, AxUvcGeomMap* pmapUvcToGeomData,
                                      AxUvcBTreeMap* pmapUvcToBTree, int bUseGiven,
                                      AX_UV_CROSSING_CB pfnOnFoundIntersectionCB, void* pUser);

// As form 2 without retry, the UV curves of the nSkip edges passed over.
int ax_CalculateUVIntersectionInLoopWithSkipEdge(const double adTol[3], const double adUvTol[2],
                                                 const double adTolCoincUv[2], double dBoxTol, NW_CURVE* pzNbc,
                                                 const double aadNbcBox[4], IT_UVTREE* pzNbcTree, AX_ELEMENT* pzLoop,
                                                 AxUvcGeomMap* pmapUvcToGeomData, AxUvcBTreeMap* pmapUvcToBTree,
                                                 int nSkip, AX_ELEMENT* const* apzSkipEdge, int bUseGiven,
                                                 AX_UV_CROSSING_CB pfnOnFoundIntersectionCB, void* pUser);

#endif
