/*
 * Puts a face on a new base surface and carries the 2D curves of its loops over through an affine
 * map of the parameters. The map starts as the identity in ax_UvMapOfRotation, and
 * ax_ComposeUvMapOfRotation adds one rotation after another to it. The replacement copies the 2D
 * curves first, swaps the surface, maps the copies, shifts each loop by whole periods and attaches
 * the copies again.
 */
#include "vuq_topology/seam_pole/ax_ReplaceRotatedBaseSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

const char* const NAME = "ax_ReplaceRotatedBaseSurface";

struct Use {
    AX_ELEMENT* pzUvc = nullptr;
    int iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
};

// One inner list per loop, so that a shift can be found for a loop as a whole. The struct owns the
// copied curves and frees them on every way out, also after they were attached.
struct Uses {
    std::vector<std::vector<Use>> v;
    ~Uses()
    {
        for (auto& vLoop : v)
            for (Use& u : vLoop)
                if (u.pzCurve != nullptr)
                    nwFreNbs(&u.pzCurve);
    }
};

// Gives 0 when the count cannot be read, which MapCurve then rejects together with other
// unsuitable sizes.
int Components(const NW_CURVE* pz)
{
    int32_t n = 0;
    return nwGetCmpCtp(pz, &n) == 0 ? n : 0;
}

// Applies the affine map to a 2D curve's control points, stored as (u, v)
// or weighted (w u, w v, w).
bool MapCurve(const AX_UV_MAP& m, NW_CURVE* pz)
{
    const int n = Components(pz);
    if (n != 2 && n != 3 && n != 4)
        return false;
    nwFreeCachedData2(pz, 1);
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double* q = pz->cpnt + static_cast<std::size_t>(i) * n;
        // The constant part is multiplied by the weight because the stored values are. For u = 0.5
        // with w = 2 the stored value is 1; the map 2u + 1 gives 2 * 1 + 1 * 2 = 4, and 4 / 2 = 2
        // is the mapped u.
        const double w = n == 2 ? 1.0 : q[n - 1];
        q[0] = m.adU[0] * q[0] + m.adU[1] * w;
        q[1] = m.adV[0] * q[1] + m.adV[1] * w;
    }
    return true;
}

void ShiftCurve(NW_CURVE* pz, int iDir, double d)
{
    const int n = Components(pz);
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double* q = pz->cpnt + static_cast<std::size_t>(i) * n;
        q[iDir] += d * (n == 2 ? 1.0 : q[n - 1]);
    }
}

// Looks at control points, not at the curve itself, and skips those of weight 0. Without a usable
// point the result is HUGE_VAL, which later means no shift.
double SmallestInDir(const NW_CURVE* pz, int iDir)
{
    const int n = Components(pz);
    double d = HUGE_VAL;
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        const double* q = pz->cpnt + static_cast<std::size_t>(i) * n;
        const double w = n == 2 ? 1.0 : q[n - 1];
        if (w != 0.0)
            d = std::min(d, q[iDir] / w);
    }
    return d;
}

} // namespace

int ax_UvMapOfRotation(const NF_SURFACE* pzOld, int iDir, double t, AX_UV_MAP* pzMap)
{
    if (pzMap == nullptr)
        return ax_Fail("ax_UvMapOfRotation", 1, "NULL pointer");
    *pzMap = AX_UV_MAP{{1.0, 0.0}, {1.0, 0.0}, {0, 0}};
    return ax_ComposeUvMapOfRotation(pzOld, iDir, t, pzMap);
}

int ax_ComposeUvMapOfRotation(const NF_SURFACE* pzWork, int iDir, double t, AX_UV_MAP* pzMap)
{
    static const char* const NAME_MAP = "ax_ComposeUvMapOfRotation";
    if (pzWork == nullptr || pzMap == nullptr || (iDir != 0 && iDir != 1))
        return ax_Fail(NAME_MAP, 1, "NULL pointer");
    double s[2], e[2];
    for (int k = 0; k < 2; ++k)
        if (ac_GetNbfStartParam(pzWork, k, &s[k]) != 0 || ac_GetNbfEndParam(pzWork, k, &e[k]) != 0 || !(e[k] > s[k]))
            return ax_Fail(NAME_MAP, 1, "parameter range");
    // The new step is applied to the result of the map so far. For the range 0 to 4 and t = 1 the
    // identity becomes 0.25 u - 0.25: u = 1 maps to 0, u = 4 to 0.75, and u = 0 to -0.25, which
    // the loop shift later brings to 0.75.
    double* aad[2] = {pzMap->adU, pzMap->adV};
    for (int k = 0; k < 2; ++k) {
        const double dStart = k == iDir ? t : s[k], L = e[k] - s[k];
        aad[k][0] = aad[k][0] / L;
        aad[k][1] = (aad[k][1] - dStart) / L;
    }
    pzMap->abClosed[iDir] = 1;
    return 0;
}

int ax_ReplaceRotatedBaseSurface(AX_ELEMENT* pzFace, const NF_SURFACE* pzNew, const AX_UV_MAP* pzMap)
{
    if (pzFace == nullptr || pzNew == nullptr || pzMap == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    Uses z;
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME, 2, "face loops");
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(NAME, 2, "loop uv curves");
        z.v.emplace_back();
        for (AX_ELEMENT* pzUvc : vUvc) {
            Use u;
            u.pzUvc = pzUvc;
            // A UV curve without a 2D curve keeps its place with a null curve and is passed over
            // below.
            if (ax_CopyUvc2DCurveGeometry(pzUvc, &u.iStatus, &u.pzCurve) != 0) {
                u.iStatus = 0;
                u.pzCurve = nullptr;
            }
            z.v.back().push_back(u);
        }
    }
    if (ax_ReplaceFaceBaseSurface(pzFace, pzNew) != 0)
        return ax_Fail(NAME, 3, "ax_ReplaceFaceBaseSurface");
    int iRc = 0;
    for (auto& vUse : z.v) {
        double adMin[2] = {HUGE_VAL, HUGE_VAL};
        for (Use& u : vUse)
            if (u.pzCurve != nullptr) {
                if (!MapCurve(*pzMap, u.pzCurve)) {
                    nwFreNbs(&u.pzCurve);
                    continue;
                }
                for (int k = 0; k < 2; ++k)
                    if (pzMap->abClosed[k])
                        adMin[k] = std::min(adMin[k], SmallestInDir(u.pzCurve, k));
            }
        // Whole periods keep the loop connected and move it into the range.
        double adShift[2] = {0.0, 0.0};
        // A minimum of -0.25 gives floor -1 and a shift of +1. The 1e-9 keeps a minimum that is
        // below 0 by rounding alone from moving the loop a whole period. Directions not closed
        // still hold HUGE_VAL and are skipped.
        for (int k = 0; k < 2; ++k)
            if (std::isfinite(adMin[k]))
                adShift[k] = -std::floor(adMin[k] + 1e-9);
        for (Use& u : vUse) {
            if (u.pzCurve == nullptr)
                continue;
            for (int k = 0; k < 2; ++k)
                if (adShift[k] != 0.0)
                    ShiftCurve(u.pzCurve, k, adShift[k]);
            // The first failure sets the result, yet the remaining curves are still attached.
            if (ax_AttachUvcGeometry(u.pzUvc, u.pzCurve, u.iStatus != 0 ? u.iStatus : 1) != 0 && iRc == 0)
                iRc = ax_Fail(NAME, 4, "ax_AttachUvcGeometry");
        }
    }
    return iRc;
}
