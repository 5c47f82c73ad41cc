// Private to the ax_gtcs family: the steps that every member takes on a
// surface element before it reads its analytic form, and the conversions
// of what it hands out.
#ifndef ST_ANALYTIC_SURFACE_DATA_H
#define ST_ANALYTIC_SURFACE_DATA_H

#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"
#include "vuq_geometry/interface/query/analytic/gm_RotateLocalAxis.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

namespace vuq {

const double ST_DEGREES_PER_RADIAN = 57.29577951308232;
const int ST_TOL_ANGLE = 3;
// The element's analytic type is another than the member reads.
const int ST_GTCS_OTHER_TYPE = 99;

// The element's geometry when its type is iType; 99 (not logged) for
// another type.
inline int st_SurfaceOfType(const char* acName, int iType, AX_ELEMENT* pzSurface, NF_SURFACE** ppz)
{
    if (pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iHas = -1;
    if (const int iRc = ax_GetSurfType(pzSurface, &iHas))
        return ax_Fail(acName, iRc, "ax_GetSurfType");
    if (iHas != iType)
        return ST_GTCS_OTHER_TYPE;
    if (const int iRc = ax_GetSurfGeometryPtr(pzSurface, ppz))
        return ax_Fail(acName, iRc, "ax_GetSurfGeometryPtr");
    if (*ppz == nullptr)
        return ax_Fail(acName, 1, "ax_GetSurfGeometryPtr");
    return 0;
}

// The current model's calculation tolerances and its angle tolerance.
inline int st_Tolerances(const char* acName, double adTol[3], double* pdAngle)
{
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    if (pdAngle != nullptr)
        if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_TOL_ANGLE, pdAngle))
            return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    return 0;
}

// The surface's rotation parameter; an undecided one is decided (under the
// model's angle tolerance) and stored (the form computations refuse to guess
// it).
inline int st_RotationParam(const char* acName, const double adTol[3], NF_SURFACE* pz, int* piRot)
{
    if (const int iRc = ac_GetNbfRotationParam(pz, piRot))
        return ax_Fail(acName, iRc, "ac_GetNbfRotationParam");
    if (*piRot != -1)
        return 0;
    int32_t iDir = -1;
    if (const int iRc = gm_CheckRotDir(adTol, pz, &iDir))
        return ax_Fail(acName, iRc, "gm_CheckRotDir");
    if (const int iRc = ac_SetNbfRotationParam(pz, iDir))
        return ax_Fail(acName, iRc, "ac_SetNbfRotationParam");
    *piRot = iDir;
    return 0;
}

// Attaches a computed form with the normal direction found with it; the
// form is freed when it cannot be attached.
inline int st_StoreForm(const char* acName, NF_SURFACE* pz, void* pForm, int iNrmDir)
{
    if (const int iRc = ac_UpdateNbfAnalytic(pz, pForm)) {
        nfFreGeo(&pForm);
        return ax_Fail(acName, iRc, "ac_UpdateNbfAnalytic");
    }
    if (const int iRc = ac_SetNbfNormalDirection(pz, iNrmDir))
        return ax_Fail(acName, iRc, "ac_SetNbfNormalDirection");
    return 0;
}

// +1 when the normal-direction flag is 1, -1 when it is 0; 99 "Illegal
// in-out flag" otherwise unless bLenient (then -1).
inline int st_InOut(const char* acName, const NF_SURFACE* pz, bool bLenient, int* piInOut)
{
    int iNrm = -1;
    if (const int iRc = ac_GetNbfNormalDirection(pz, &iNrm))
        return ax_Fail(acName, iRc, "ac_GetNbfNormalDirection");
    if (iNrm == 1) {
        *piInOut = 1;
    } else if (iNrm == 0 || bLenient) {
        *piInOut = -1;
    } else {
        return ax_Fail(acName, ST_GTCS_OTHER_TYPE, "Illegal in-out flag");
    }
    return 0;
}

// The local axes turned to the start of the angular range s: u' = cos(s) u
// + sin(s) v, v' = n x u'.
inline int st_TurnAxes(const char* acName, double s, const double adU[3], const double adV[3], const double adN[3],
                       double adTurnedU[3], double adTurnedV[3])
{
    if (adTurnedU == nullptr || adTurnedV == nullptr || adN == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = gm_RotateLocalAxis(s, adU, adV, adN, adTurnedU, adTurnedV))
        return ax_Fail(acName, iRc, "gm_RotateLocalAxis");
    return 0;
}

// The surface's form of rotation; a missing one is computed from the NURBS
// surface (its angular range from 0, mode 1) and stored with the normal
// direction found. 2 "Internal error" when it is still missing.
template <class F>
int st_RotationForm(const char* acName, NF_SURFACE* pz, int (*pfGet)(NF_SURFACE*, F**),
                    int (*pfCalc)(const double*, NF_SURFACE*, int, int, F**, int*), const char* acCalc, F** ppForm)
{
    *ppForm = nullptr;
    const int iGet = pfGet(pz, ppForm);
    if (iGet == 0 && *ppForm != nullptr)
        return 0;
    if (iGet != -1 && iGet != 0)
        return ax_Fail(acName, iGet, "ac_GetNbfAnalytic");
    double adTol[3];
    int iRot = -1;
    if (const int iRc = st_Tolerances(acName, adTol, nullptr))
        return iRc;
    if (const int iRc = st_RotationParam(acName, adTol, pz, &iRot))
        return iRc;
    const double adPair[2] = {adTol[0], adTol[1]};
    F* pzNew = nullptr;
    int iNrm = -1;
    if (const int iRc = pfCalc(adPair, pz, iRot, 1, &pzNew, &iNrm)) {
        void* pFree = pzNew;
        nfFreGeo(&pFree);
        return ax_Fail(acName, iRc, acCalc);
    }
    if (const int iRc = st_StoreForm(acName, pz, pzNew, iNrm))
        return iRc;
    if (pfGet(pz, ppForm) != 0 || *ppForm == nullptr)
        return ax_Fail(acName, 2, "Internal error");
    return 0;
}

inline void st_Copy3(const double adFrom[3], double adTo[3])
{
    if (adTo != nullptr)
        for (int k = 0; k < 3; ++k)
            adTo[k] = adFrom[k];
}

template <class T>
void st_Set(T* p, T value)
{
    if (p != nullptr)
        *p = value;
}

} // namespace vuq

#endif
