// Small holders and readers shared by the trimming steps of extending faces.
#ifndef ST_EXTENDING_FACE_SUPPORT_H
#define ST_EXTENDING_FACE_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <array>
#include <cmath>
#include <memory>

namespace vuq {
namespace exface {

struct CurveFree {
    // unique_ptr skips the deleter for a null pointer. nwFreNbs gets the address of the by-value
    // copy p, so anything it writes back there stays local.
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// An ax_calloc block freed on every way out.
template <class T>
struct AxBlock {
    // Public so that an allocating call can write straight into it through its address. The
    // destructor frees only the value held at the end, so a block must not be replaced by another
    // without being freed first.
    T* p = nullptr;
    AxBlock() = default;
    // A copy would hold the same pointer and free the block a second time.
    AxBlock(const AxBlock&) = delete;
    AxBlock& operator=(const AxBlock&) = delete;
    ~AxBlock()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

using Point = std::array<double, 3>;

// Both pointers must give three readable doubles.
inline double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

inline void CalcTol(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

inline double ModelTol(int iIndex)
{
    double d = 0.0;
    if (ax_GetTolByIndex(iIndex, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// acName is the name raised on failure, so each caller decides what the log shows.
inline void EdgeVertices(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd, const char* acName)
{
    if (ax_GetEdgeVertices(pzEdge, ppzStart, ppzEnd) != 0)
        AX_RAISE(acName);
}

inline Point VertexPoint(AX_ELEMENT* pzVertex)
{
    Point p{};
    if (ax_GetVertexGeometry(pzVertex, p.data()) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    return p;
}

// The edge's curve; an edge without one (degenerate) is refused.
inline NW_CURVE* EdgeCurve(AX_ELEMENT* pzEdge)
{
    // A zero return code alone is not enough: the pointer starts as null and must have been set as
    // well.
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pz;
}

} // namespace exface
} // namespace vuq

#endif
