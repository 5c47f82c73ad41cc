/*
 * Two services for annotation conversion, built on the q3_ getters and setters. One creates a
 * polyline from two points, and the other turns a reference plane's u, v and origin into a 4 x 4
 * matrix. Each works in numbered steps inside KXU_GUARD_RC, so a failed assertion comes back as
 * 99, apart from the codes of the steps.
 */
#include "vuq_element/q3_AnnotationToolBox.h"

#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/KelAnnotation.h"
#include "vuq_element/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_transform.h"

int q3_CreateLinearPolylineFromTwoPoints(const double adFirst[3], const double adSecond[3], AX_ELEMENT* puOwner,
                                         _AX_ATTRIBUTE** ppzPoly)
{
    static const char* const acName = "q3_CreateLinearPolylineFromTwoPoints";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzPoly != 0);
        KXU_ASSERT(adFirst != 0 && adSecond != 0);
        *ppzPoly = nullptr;
        // The new handle stays in this local until the points are set, so the caller's pointer is
        // null on every failure after this point.
        _AX_ATTRIBUTE* pzPoly = nullptr;
        if (q3_CreateAnnotation(KEL_AN_POLYLINE, puOwner, &pzPoly) != 0 || pzPoly == nullptr)
            return ax_Fail(acName, 10, "q3_CreateAnnotation");
        // One flat run of x, y, z per point, and the count passed on is of doubles, not of points:
        // (0,0,0) and (1,2,3) give 0,0,0,1,2,3 with count 6.
        const double adPts[6] = {adFirst[0], adFirst[1], adFirst[2], adSecond[0], adSecond[1], adSecond[2]};
        if (q3_SetPolylinePoints(pzPoly, adPts, 6) != 0) {
            // ax_delatr takes the address of an AX_ELEMENT handle, so the polyline needs a
            // variable of that type. Without this removal the owner would keep a polyline without
            // points.
            AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(pzPoly);
            ax_delatr(&pz);
            return ax_Fail(acName, 20, "q3_SetPolylinePoints");
        }
        *ppzPoly = pzPoly;
        return 0;
    });
}

int st_ProjectPointsOntoRefPlane(_AX_ATTRIBUTE* pzRefPlane, double adMatrix[16])
{
    static const char* const acName = "st_ProjectPointsOntoRefPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(adMatrix != 0);
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        double adU[3], adV[3], adO[3];
        // Each part has its own found flag, because a getter returns 0 even when the plane lacks
        // the part. Absence returns 2, 3 or 4 without ax_Fail, while a failed read is reported
        // through it. The order is u, v, origin, so an empty plane gives 2.
        int32_t bU = 0, bV = 0, bO = 0;
        if (q3_GetRefPlaneU(pzRefPlane, adU, &bU) != 0)
            return ax_Fail(acName, 20, "q3_GetRefPlaneU");
        if (!bU)
            return 2;
        if (q3_GetRefPlaneV(pzRefPlane, adV, &bV) != 0)
            return ax_Fail(acName, 30, "q3_GetRefPlaneV");
        if (!bV)
            return 3;
        if (q3_GetRefPlaneOrigin(pzRefPlane, adO, &bO) != 0)
            return ax_Fail(acName, 40, "q3_GetRefPlaneOrigin");
        if (!bO)
            return 4;
        // The cross product u x v completes the frame: u = (0,1,0) and v = (0,0,1) give w =
        // (1,0,0). Swapping u and v would flip the sign of the third coordinate.
        const double adW[3] = {adU[1] * adV[2] - adU[2] * adV[1], adU[2] * adV[0] - adU[0] * adV[2],
                               adU[0] * adV[1] - adU[1] * adV[0]};
        if (hxAfnTrs(adTol[1], adO, adU, adV, adW, adMatrix) != 0)
            return ax_Fail(acName, 60, "hxAfnTrs");
        return 0;
    });
}
