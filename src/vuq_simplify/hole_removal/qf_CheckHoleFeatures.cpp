/*
 * Runs the hole recognisers on a body in a fixed order and gives its volumes a default opening
 * direction. Round holes are recorded first, up to a diameter derived from the enabled checks; the
 * optional rebuild follows, then the cooling, general and circular hole steps, which build on what
 * was recorded before. A recogniser that fails only leaves a warning and the next one still runs,
 * whereas a null option, a failed box query or a failed rebuild ends the call with 99. The default
 * direction is +z, against which the EPin step judges hole axes.
 */
#include "vuq_simplify/hole_removal/qf_CheckHoleFeatures.h"

#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"
#include "vuq_simplify/hole_removal/qf_BoltEPinHole.h"
#include "vuq_simplify/hole_removal/qf_CoolingHole.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/qf_WireCutRecognition.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckSrfTypeInBody.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace {

const int QF_RC_INTERNAL = 99;
const int QF_SURFACE_ALL_KINDS = 127;

// The largest diameter handed to the circular-hole recognition: the
// largest of the enabled checks' values, a tenth of the box diagonal
// standing in for the wire cut.
double st_LargestDiameter(const QF_CHECK_OPTION& zOpt, AX_ELEMENT* pzBody)
{
    double dMax = 0.0;
    if (zOpt.zWireCut.bCheck) {
        double aadBox[2][3] = {};
        if (ax_GetBodyMinMaxBox(reinterpret_cast<_AX_BODY*>(pzBody), aadBox) != 0)
            AX_RAISE("ax_GetBodyMinMaxBox");
        const double dX = aadBox[1][0] - aadBox[0][0];
        const double dY = aadBox[1][1] - aadBox[0][1];
        const double dZ = aadBox[1][2] - aadBox[0][2];
        // A body box of 30 x 40 x 0 has a diagonal of 50 and gives 5. An enabled EPin limit of 8
        // would then raise the result to 8, while a disabled check's limit is ignored.
        const double dCandidate = 0.1 * std::sqrt(dX * dX + dY * dY + dZ * dZ);
        if (dCandidate > dMax)
            dMax = dCandidate;
    }
    for (const QF_FEATURE_CHECK* pzCheck : {&zOpt.zEPinHole, &zOpt.zBoltHole, &zOpt.zCoolingHole}) {
        if (pzCheck->bCheck && pzCheck->dMaxDiameter > dMax)
            dMax = pzCheck->dMaxDiameter;
    }
    // Stays 0 when no check is enabled, and the recognition is still called with that value.
    return dMax;
}

} // namespace

int qf_CheckHoleFeatures(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody)
{
    static const char* const acName = "qf_CheckHoleFeatures";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pzCheckOpt != nullptr);
        const QF_CHECK_OPTION zOpt = *pzCheckOpt;
        // Best effort: a surface left as it was is still recognised where it can be.
        ax_CheckSrfTypeInBody(pzBody, 1, QF_SURFACE_ALL_KINDS);
        const double dMaxDiameter = st_LargestDiameter(zOpt, pzBody);
        int iRc = sp_CheckHoleInBody(pzBody, zOpt.dTol, dMaxDiameter, 0);
        if (iRc != 0)
            ax_Warn(acName, iRc, "sp_CheckHoleInBody");
        // Unlike the recognisers around it, a failure here stops the call, so none of the feature
        // steps runs on a body whose rebuild failed.
        if (zOpt.bRebuildSbrep &&
            ax_CreateShellSbrepStructureInBody2(pzBody, zOpt.dTol, zOpt.dFilletRadius, zOpt.dAngleTol,
                                                zOpt.bCheckFillet ? 1 : 0, 1) != 0)
            AX_RAISE("ax_CreateShellSbrepStructureInBody2");
        // Cooling holes first: the later recognisers leave their faces alone.
        if (zOpt.zCoolingHole.bCheck) {
            iRc = st_CheckAllCoolingHoleFeatureInBody(&zOpt, pzBody);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_CheckAllCoolingHoleFeatureInBody");
        }
        if (zOpt.zWireCut.bCheck) {
            iRc = st_CheckAllGeneralHoleFeaturesInBody(&zOpt, pzBody);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_CheckAllGeneralHoleFeaturesInBody");
        }
        // One call serves both kinds, so either flag starts it and the options decide inside which
        // kind is created.
        if (zOpt.zEPinHole.bCheck || zOpt.zBoltHole.bCheck) {
            iRc = st_CheckCircularHoleFeaturesInBody(&zOpt, pzBody);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_CheckCircularHoleFeaturesInBody");
        }
        // Reached even after warnings, so 0 does not mean that every recogniser succeeded.
        return 0;
    });
}

int qf_InitializeVolOpeningDirAllInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "qf_InitializeVolOpeningDirAllInBody";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        int nVolume = 0;
        AX_ELEMENT** apzVolume = nullptr;
        const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_VOLUME, &nVolume, &apzVolume);
        if (iRc != 0) {
            // The array is released before raising, because the raise leaves the function and
            // would skip the release at the end.
            void* pv = apzVolume;
            ax_free(&pv);
            AX_RAISE("ax_GetAllElement");
        }
        static const double adUp[3] = {0.0, 0.0, 1.0};
        // Results of the single calls are ignored, so one volume that fails does not keep the
        // others from getting their direction.
        for (int i = 0; i < nVolume && apzVolume != nullptr; ++i)
            qf_SetVolumeOpeningDir(apzVolume[i], adUp);
        void* pv = apzVolume;
        ax_free(&pv);
        return 0;
    });
}
