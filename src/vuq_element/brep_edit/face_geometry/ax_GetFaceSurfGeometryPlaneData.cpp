/*
 * Tells whether a face lies on a plane and hands out the plane's origin and unit normal. The
 * face's own surface record is read first; when it is neither kind of plane and the caller allows
 * it, a copy goes to the analytic approximation, and a plane found there takes the place of the
 * face's surface. Whichever record is chosen ends in st_PlaneOf, which has the analytic data
 * attached before it reads them, and st_Unit then scales the normal. Copy and approximation belong
 * to st_Surface holders, while the face's own record is only borrowed.
 */
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceSurfGeometryPlaneData.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int { AX_PLANE_DATA_APPROXIMATION = 11, AX_PLANE_DATA_FAILED = 99 };

// The unit vector of a, false when it is shorter than the tolerance.
bool st_Unit(double dTol, const double a[3], double adOut[3])
{
    // The floor of 1e-15 keeps the division away from zero even when dTol is 0. For example (0, 0,
    // 2) has length 2 and gives (0, 0, 1); a refused vector leaves adOut untouched.
    const double d = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (d < std::max(dTol, 1e-15))
        return false;
    for (int k = 0; k < 3; ++k)
        adOut[k] = a[k] / d;
    return true;
}

// A surface record freed on every way out.
struct st_Surface {
    NF_SURFACE* p = nullptr;
    st_Surface() = default;
    // Copying is barred because two holders of one record would free it twice.
    st_Surface(const st_Surface&) = delete;
    st_Surface& operator=(const st_Surface&) = delete;
    ~st_Surface() { nfFreNbf(&p); }
};

// Origin and normal of a plane or infinite plane surface, its plane data
// attached first when missing; false when there are none.
bool st_PlaneOf(const double adTol[3], NF_SURFACE* pzSurface, int iType, double adO[3], double adN[3])
{
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
        return false;
    if (iType == NF_TYPE_PLANE) {
        const NF_PLANE* pzPlane = nullptr;
        return ac_GetNbfConstPlane(pzSurface, &pzPlane) == 0 && pzPlane != nullptr &&
               ac_GetPlaneAll(pzPlane, adO, nullptr, nullptr, adN, nullptr, nullptr, nullptr, nullptr) == 0;
    }
    const NF_INFINITE_PLANE* pzPlane = nullptr;
    return ac_GetNbfConstInfinitePlane(pzSurface, &pzPlane) == 0 && pzPlane != nullptr &&
           ac_GetInfinitePlaneAll(pzPlane, adO, nullptr, nullptr, adN) == 0;
}

} // namespace

int ax_GetFaceSurfGeometryPlaneData(const double adTol[3], AX_ELEMENT* pzFace, int bApproximate, int* pbIsPlane,
                                    double adOrigin[3], double adNormal[3])
{
    static const char* const acName = "ax_GetFaceSurfGeometryPlaneData";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_PLANE_DATA_FAILED), [&] {
        if (adTol == nullptr)
            AX_RAISE("adTol");
        // A failure further down leaves this 1 standing, so the flag means something only together
        // with return code 0.
        if (pbIsPlane != nullptr)
            *pbIsPlane = 1;
        mox::KxmSmartPtr<mox::KxmBrepFace> pz = vuq::st_BrepOf<mox::KxmBrepFace>(pzFace);
        // Any link from the face to its surface may be missing; the nulls are passed along and end
        // in the single check of pzRead.
        mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz.IsNull() ? nullptr : pz->GetTSurface();
        mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurfaceElement = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
        const NF_SURFACE* pzRead =
            pzSurfaceElement.IsNull() ? nullptr : pzSurfaceElement->GetSurfaceForVuqInternalUse();
        if (pzRead == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iType = -1;
        if (ac_GetNbfType(pzRead, &iType) != 0)
            AX_RAISE("ac_GetNbfType");

        // A surface of another kind may still be a plane within tolerance:
        // its approximation is asked, on a copy that claims no form.
        st_Surface zAnalytic;
        if (bApproximate != 0 && iType != NF_TYPE_PLANE && iType != NF_TYPE_INFINITE_PLANE) {
            st_Surface zCopy;
            int bFound = 0;
            // The face's record must keep its type, so the type -1 is set on a copy.
            if (nfCpyNbf(pzRead, &zCopy.p) != 0 || ac_SetNbfType(zCopy.p, -1) != 0)
                AX_RAISE("ax_CopyFaceSurfGeometry");
            if (gm_ApproximateGeneralSurf2Analytic2(adTol, zCopy.p, 0, GM_APX_ALLOW_PLANE, &bFound, &zAnalytic.p) !=
                0) {
                // A failed approximation is only a warning: the surface then counts as not planar
                // and the call still succeeds.
                ax_Warn(acName, AX_PLANE_DATA_APPROXIMATION, "gm_ApproximateGeneralSurf2Analytic2");
                bFound = 0;
            }
            // Without a find iType keeps the face's own type, which leads to the answer 0 below;
            // with one it is read anew from the approximation.
            if (bFound == 0)
                nfFreNbf(&zAnalytic.p);
            else if (ac_GetNbfType(zAnalytic.p, &iType) != 0)
                AX_RAISE("ac_GetNbfType");
        }
        if (iType != NF_TYPE_PLANE && iType != NF_TYPE_INFINITE_PLANE) {
            if (pbIsPlane != nullptr)
                *pbIsPlane = 0;
            return 0;
        }
        // The face's own surface learns its plane data when it lacks them.
        NF_SURFACE* pzPlane = zAnalytic.p;
        // No approximation at this point means that the face's own surface already has one of the
        // two plane types.
        if (pzPlane == nullptr) {
            int bHas = 0;
            pzPlane = const_cast<NF_SURFACE*>(pzRead);
            if (ac_CheckNbfAnalytic(pzRead, &bHas) != 0)
                AX_RAISE("ac_CheckNbfAnalytic");
            // The attachment writes into the record, so a surface without analytic data is fetched
            // through the element's non-const access.
            if (bHas == 0)
                pzPlane = pzSurfaceElement->GetGeometryPtr();
        }
        double adO[3], adN[3];
        if (!st_PlaneOf(adTol, pzPlane, iType, adO, adN))
            AX_RAISE("gm_AttachAnalyticSurface");
        // The origin is written before the normal is checked, so it may be filled although the
        // call fails on a short normal.
        if (adOrigin != nullptr)
            std::copy(adO, adO + 3, adOrigin);
        if (adNormal != nullptr && !st_Unit(adTol[1], adN, adNormal))
            AX_RAISE("hxVecUnt");
        return 0;
    });
}
