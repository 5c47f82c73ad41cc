/*
 * Computes where a PMI element sits in model space. The annotation type is read first, since it
 * decides the path: a spot weld returns its stored point at once, while other types combine a
 * local point with the reference plane. Accessor return codes go through st_Check, which throws,
 * and the guard turns that into the error code. adPosition is written only after the last accessor
 * on the path has succeeded, so it is unchanged after a failure.
 */
#include "vuq_file/log/comparison/st_GetPMIPosition.h"

#include "vuq_element/annotation/q3_GetAnnType.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// Puts the accessor's name into the exception, so the logged error tells which step failed.
void st_Check(int iRc, const char* acAccessor)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acAccessor, __FILE__, __LINE__);
}

} // namespace

int st_GetPMIPosition(AX_ELEMENT* pzPmi, double adPosition[3])
{
    return KXU_GUARD_RC("st_GetPMIPosition", static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KXU_ASSERT(adPosition != nullptr);
        int iType = 0;
        int bOK = 0;
        st_Check(q3_GetAnnType(pzPmi, &iType, &bOK), "q3_GetAnnType");
        // A zero return code alone is not enough: bOK at 0 means that no type was found, which is
        // also treated as a failure.
        if (!bOK)
            throw KxuRuntimeErrorWithMsg("q3_GetAnnType", __FILE__, __LINE__);
        if (iType == AX_PMI_TYPE_SPOT_WELD) {
            double ad[3] = {0.0, 0.0, 0.0};
            st_Check(q3_GetSpotWeldXYZ(pzPmi, ad, &bOK), "q3_GetSpotWeldXYZ");
            for (int i = 0; i < 3; ++i)
                adPosition[i] = ad[i];
            return 0;
        }
        double adOrigin[3] = {0.0, 0.0, 0.0};
        double adU[3] = {0.0, 0.0, 0.0};
        double adV[3] = {0.0, 0.0, 0.0};
        AX_ELEMENT* pzPlane = nullptr;
        st_Check(q3_GetAnnRefPlane(pzPmi, &pzPlane, &bOK), "q3_GetAnnRefPlane");
        // Without a plane the origin and both axes stay zero, which cancels the local point.
        if (bOK && pzPlane != nullptr) {
            st_Check(q3_GetRefPlaneOrigin(pzPlane, adOrigin, &bOK), "q3_GetRefPlaneOrigin");
            st_Check(q3_GetRefPlaneU(pzPlane, adU, &bOK), "q3_GetRefPlaneU");
            st_Check(q3_GetRefPlaneV(pzPlane, adV, &bOK), "q3_GetRefPlaneV");
        }
        double adLocal[3] = {0.0, 0.0, 0.0};
        if (iType == AX_PMI_TYPE_DIMENSION) {
            AX_ELEMENT* pzValue = nullptr;
            st_Check(q3_GetDimensionStructuredValue(pzPmi, &pzValue, &bOK), "q3_GetDimensionStructuredValue");
            if (bOK && pzValue != nullptr)
                st_Check(q3_GetAnnXYZ(pzValue, adLocal, &bOK), "q3_GetAnnXYZ");
        } else {
            st_Check(q3_GetAnnXYZ(pzPmi, adLocal, &bOK), "q3_GetAnnXYZ");
        }
        // The cross product is not normalised, so the lengths of u and v scale the result. For u =
        // (0, 1, 0) and v = (0, 0, 1), w is (1, 0, 0).
        const double adW[3] = {adU[1] * adV[2] - adU[2] * adV[1], adU[2] * adV[0] - adU[0] * adV[2],
                               adU[0] * adV[1] - adU[1] * adV[0]};
        for (int i = 0; i < 3; ++i)
            adPosition[i] = adOrigin[i] + adLocal[0] * adU[i] + adLocal[1] * adV[i] + adLocal[2] * adW[i];
        return 0;
    });
}
