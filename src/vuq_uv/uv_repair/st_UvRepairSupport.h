// Private helpers of the UV-curve repairs: the end control points of a 2D
// curve, projection from a start value on a surface of any
// parameter range, and the guard that restores the thread's reference
// point of the parameter-curve computation.
#ifndef ST_UV_REPAIR_SUPPORT_H
#define ST_UV_REPAIR_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <cmath>

namespace st_uvr {

using Uv = std::array<double, 2>;

// Geometry end (false start, true end) of a loop terminal: a direction
// other than 1 runs against the geometry.
inline bool GeometryEndOf(int iDir, bool bLoopEnd)
{
    return iDir == 1 ? bLoopEnd : !bLoopEnd;
}

// The first or last control point of a 2D curve in Cartesian form.
inline bool ControlEndOf(const NW_CURVE* pz2D, bool bEnd, Uv* pzUv)
{
    return st_uv::EndOf(pz2D, bEnd, pzUv);
}

// A normalised copy of a surface for the library's local projection, with
// the parameters mapped between the two ranges.
class UnitSurface {
public:
    UnitSurface() = default;
    UnitSurface(const UnitSurface&) = delete;
    UnitSurface& operator=(const UnitSurface&) = delete;
    ~UnitSurface() { nfFreNbf(&m_pz); }

    bool Init(const double adTol[3], const NF_SURFACE* pzSurface)
    {
        return gm_GetSurfParamRange(pzSurface, &m_ad[0], &m_ad[1], &m_ad[2], &m_ad[3]) == 0 && m_ad[1] > m_ad[0] &&
               m_ad[3] > m_ad[2] && nfCpyNbf(pzSurface, &m_pz) == 0 && gr_NormalizeSurface(adTol, m_pz) == 0;
    }

    // The foot of adP by the local iteration from uv; false when it fails.
    bool Project(const double adP[3], const Uv& uv, double adFoot[3], Uv* pzFoot)
    {
        double u = 0.0, v = 0.0, d = 0.0;
        int iBnd = 0;
        const double u0 = (uv[0] - m_ad[0]) / (m_ad[1] - m_ad[0]), v0 = (uv[1] - m_ad[2]) / (m_ad[3] - m_ad[2]);
        if (nfSfPrp1(m_pz, adP, u0, v0, adFoot, &u, &v, &d, &iBnd) > 0)
            return false;
        *pzFoot = {m_ad[0] + u * (m_ad[1] - m_ad[0]), m_ad[2] + v * (m_ad[3] - m_ad[2])};
        return true;
    }

private:
    NF_SURFACE* m_pz = nullptr;
    double m_ad[4] = {0.0, 1.0, 0.0, 1.0};
};

// Restores the thread's reference point and surface of the next
// parameter-curve computation on every exit.
class RefForNextGuard {
public:
    RefForNextGuard()
    {
        if (const UV_REF_FOR_NEXT* pz = uvGetRefForNext())
            m_z = *pz;
    }
    RefForNextGuard(const RefForNextGuard&) = delete;
    RefForNextGuard& operator=(const RefForNextGuard&) = delete;
    ~RefForNextGuard()
    {
        if (UV_REF_FOR_NEXT* pz = uvGetRefForNext())
            *pz = m_z;
    }

private:
    UV_REF_FOR_NEXT m_z{};
};

} // namespace st_uvr

#endif
