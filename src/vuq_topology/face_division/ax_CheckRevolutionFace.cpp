/*
 * Tells whether a face lies on a surface of revolution and, if so, reports its type, rotation
 * parameter and swept angles. ax_CheckRevolutionFace2 clears the outputs, trims the face if asked,
 * judges the surface by its type and makes sure that a valid analytic form is attached before
 * st_ReadAngles reads from it. Results are written together at the end, so a failure leaves the
 * cleared values. A surface of another type is a normal result with code 0, not a failure.
 */
#include "vuq_topology/face_division/ax_CheckRevolutionFace.h"

#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_trmsrf.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <cmath>

namespace {

constexpr int AX_RC_INTERNAL = 99;

// A range test that relies on the order of the type constants: whatever lies between cylinder and
// revolution is accepted. A new constant inserted there would be accepted too and reach the
// default branch of st_ReadAngles.
bool st_IsRevolutionType(int iType)
{
    return iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION;
}

// The start and end rotation angles of the form, and for a torus the sweep
// of its tube. 0, or the failing accessor's code under its name.
int st_ReadAngles(const NF_SURFACE* pzSurface, int iType, double* pdBgn, double* pdEnd, double* pdTube)
{
    // Failures in this helper are reported under the calling function's name.
    static const char* const acName = "ax_CheckRevolutionFace2";
    *pdTube = 0.0;
    int iRc = 0;
    switch (iType) {
    case NF_TYPE_CYLINDER: {
        const NF_CYLINDER* pz = nullptr;
        if ((iRc = ac_GetNbfConstCylinder(pzSurface, &pz)) != 0)
            return ax_Fail(acName, iRc, "ac_GetNbfCylinder");
        if ((iRc = ac_GetCylinderRotationAngle(pz, pdBgn, pdEnd)) != 0)
            return ax_Fail(acName, iRc, "ac_GetCylinderApexAngle");
        return 0;
    }
    case NF_TYPE_CONE: {
        const NF_CONE* pz = nullptr;
        if ((iRc = ac_GetNbfConstCone(pzSurface, &pz)) != 0)
            return ax_Fail(acName, iRc, "ac_GetNbfCone");
        if ((iRc = ac_GetConeRotationAngle(pz, pdBgn, pdEnd)) != 0)
            return ax_Fail(acName, iRc, "ac_GetConeApexAngle");
        return 0;
    }
    case NF_TYPE_SPHERE: {
        const NF_SPHERE* pz = nullptr;
        if ((iRc = ac_GetNbfConstSphere(pzSurface, &pz)) != 0)
            return ax_Fail(acName, iRc, "ac_GetNbfSphere");
        if ((iRc = ac_GetSphereRotationAngle(pz, pdBgn, pdEnd)) != 0)
            return ax_Fail(acName, iRc, "ac_GetSphereApexAngle");
        return 0;
    }
    case NF_TYPE_TORUS: {
        const NF_TORUS* pz = nullptr;
        if ((iRc = ac_GetNbfConstTorus(pzSurface, &pz)) != 0)
            return ax_Fail(acName, iRc, "ac_GetNbfTorus");
        if ((iRc = ac_GetTorusRotationAngle(pz, pdBgn, pdEnd)) != 0)
            return ax_Fail(acName, iRc, "ac_GetTorusApexAngle");
        // The absolute difference makes the order of the two angles irrelevant: 2 and -1 give 3,
        // and so do -1 and 2.
        double dTop = 0.0, dBot = 0.0;
        if ((iRc = ac_GetTorusAngleTopBot(pz, &dTop, &dBot)) != 0)
            return ax_Fail(acName, iRc, "ac_GetTorusAngleTopBot");
        *pdTube = std::fabs(dTop - dBot);
        return 0;
    }
    // Takes every type not named above as a general revolution, so the caller must have passed the
    // type through st_IsRevolutionType first.
    default: {
        const NF_REVOLUTION* pz = nullptr;
        if ((iRc = ac_GetNbfConstRevolution(pzSurface, &pz)) != 0)
            return ax_Fail(acName, iRc, "ac_GetNbfRevolution");
        if ((iRc = ac_GetRevolutionRotationAngle(pz, pdBgn, pdEnd)) != 0)
            return ax_Fail(acName, iRc, "ac_GetRevolutionApexAngle");
        return 0;
    }
    }
}

} // namespace

// Each output pointer may be null and is then skipped. Those given are reset before anything can
// fail, with -1 meaning no type or no rotation parameter.
int ax_CheckRevolutionFace2(AX_ELEMENT* pzFace, int bTrimFirst, int* pbIsRevolution, int* piType, int* piRotation,
                            double adAngle[2])
{
    static const char* const acName = "ax_CheckRevolutionFace2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbIsRevolution != nullptr)
            *pbIsRevolution = 0;
        if (piType != nullptr)
            *piType = -1;
        if (piRotation != nullptr)
            *piRotation = -1;
        if (adAngle != nullptr)
            adAngle[0] = adAngle[1] = 0.0;
        int iRc = 0;
        // Trimming comes before the surface pointer and type are fetched, so that both describe
        // the face as trimming leaves it.
        if (bTrimFirst != 0 && (iRc = ax_trmsrf2(pzFace, AX_TRMSRF_MODE_FINISH)) != 0)
            return ax_Fail(acName, iRc, "ax_trmsrf");

        NF_SURFACE* pzSurface = nullptr;
        // A null surface returned with code 0 is still a failure and is reported as 1.
        if ((iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface)) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, iRc != 0 ? iRc : 1, "ax_GetFaceSurfGeometryPtr");
        int iType = -1;
        if ((iRc = ac_GetNbfType(pzSurface, &iType)) != 0)
            return ax_Fail(acName, iRc, "ac_GetNbfType");
        if (!st_IsRevolutionType(iType))
            return 0;

        int bValid = 0;
        if ((iRc = ac_CheckNbfAnalytic(pzSurface, &bValid)) != 0)
            return ax_Fail(acName, iRc, "ac_CheckNbfAnalytic");
        // The angles are read from the analytic form, so one that is not valid is first derived
        // again with the model's tolerances.
        if (bValid != 1) {
            double adTol[3];
            if ((iRc = ax_GetTol(adTol)) != 0)
                return ax_Fail(acName, iRc, "ax_GetTol");
            // On a negative code the type is read again into iType. Only if it has left the
            // revolution range does the call end quietly; a surface that still claims such a type
            // goes on to the failure below.
            iRc = gm_AttachAnalyticSurface(adTol, pzSurface);
            // A surface whose form cannot be derived has become general.
            if (iRc < 0 && ac_GetNbfType(pzSurface, &iType) == 0 && !st_IsRevolutionType(iType))
                return 0;
            if (iRc != 0)
                return ax_Fail(acName, iRc, "gm_AttachAnalyticSurface");
        }

        double dBgn = 0.0, dEnd = 0.0, dTube = 0.0;
        // Returned without another ax_Fail, because st_ReadAngles has already reported it.
        if ((iRc = st_ReadAngles(pzSurface, iType, &dBgn, &dEnd, &dTube)) != 0)
            return iRc;
        int iRotation = -1;
        if ((iRc = ac_GetNbfRotationParam(pzSurface, &iRotation)) != 0)
            return ax_Fail(acName, iRc, "ac_GetNbfRotationParam");
        if (pbIsRevolution != nullptr)
            *pbIsRevolution = 1;
        if (piType != nullptr)
            *piType = iType;
        if (piRotation != nullptr)
            *piRotation = iRotation;
        // The first angle is end less begin and keeps its sign: 1 to 3 gives 2. The second is the
        // tube's sweep for a torus and 0 for the other types.
        if (adAngle != nullptr) {
            adAngle[0] = dEnd - dBgn;
            adAngle[1] = dTube;
        }
        return 0;
    });
}

// The variant that always trims first; callers that want the face left untrimmed use
// ax_CheckRevolutionFace2 with bTrimFirst 0.
int ax_CheckRevolutionFace(AX_ELEMENT* pzFace, int* pbIsRevolution, int* piType, int* piRotation, double adAngle[2])
{
    return ax_CheckRevolutionFace2(pzFace, 1, pbIsRevolution, piType, piRotation, adAngle);
}
