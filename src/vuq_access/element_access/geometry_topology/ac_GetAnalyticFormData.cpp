#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"

#include "vuq_access/element_access/geometry_topology/st_AnalyticForm.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

namespace st_form {

int Fail(const char* acName, int iCode, const char* acComment, bool bSource)
{
    if (bSource)
        ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    else
        erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

void AnnounceChange(ZB_CHANGE_HEADER& zHeader)
{
    if (zHeader.dirty)
        return;
    zHeader.dirty = 1;
    zbNotifyGeomChange(&zHeader);
}

void StoreAnnounced(ZB_CHANGE_HEADER& zHeader, double& dStored, double dNew)
{
    if (!(dStored == dNew))
        AnnounceChange(zHeader);
    dStored = dNew;
}

} // namespace st_form

using st_form::Check;
using st_form::Copy3;

#define AC_FORM_VECTOR(name, Form, field)                                                                    \
    int name(const Form* pzForm, double adOut[3])                                                            \
    {                                                                                                        \
        if (const int iRc = Check(#name, pzForm, adOut != nullptr))                                          \
            return iRc;                                                                                      \
        Copy3(adOut, pzForm->field);                                                                         \
        return 0;                                                                                            \
    }
#define AC_FORM_VALUE(name, Form, field)                                                                     \
    int name(const Form* pzForm, double* pdOut)                                                              \
    {                                                                                                        \
        if (const int iRc = Check(#name, pzForm, pdOut != nullptr))                                          \
            return iRc;                                                                                      \
        *pdOut = pzForm->field;                                                                              \
        return 0;                                                                                            \
    }
#define AC_FORM_PAIR(name, Form, first, second)                                                              \
    int name(const Form* pzForm, double* pdFirst, double* pdSecond)                                          \
    {                                                                                                        \
        if (const int iRc = Check(#name, pzForm, pdFirst != nullptr && pdSecond != nullptr))                 \
            return iRc;                                                                                      \
        *pdFirst = pzForm->first;                                                                            \
        *pdSecond = pzForm->second;                                                                          \
        return 0;                                                                                            \
    }
#define AC_FORM_AXES(prefix, Form, originName)                                                               \
    AC_FORM_VECTOR(prefix##originName, Form, origin)                                                         \
    AC_FORM_VECTOR(prefix##VecU, Form, u_vec)                                                                \
    AC_FORM_VECTOR(prefix##VecV, Form, v_vec)                                                                \
    AC_FORM_VECTOR(prefix##VecN, Form, n_vec)
#define AC_FORM_ROTATION_SETTER(name, Form)                                                                  \
    int name(Form* pzForm, double dBgn, double dEnd)                                                         \
    {                                                                                                        \
        if (const int iRc = Check(#name, pzForm, true))                                                      \
            return iRc;                                                                                      \
        st_form::StoreAnnounced(pzForm->chghdr, pzForm->bgnang, dBgn);                                       \
        st_form::StoreAnnounced(pzForm->chghdr, pzForm->endang, dEnd);                                       \
        return 0;                                                                                            \
    }

namespace {

template <class F>
int st_CopyProfile(const char* acName, F* pzForm, NW_CURVE** ppzProfile)
{
    if (const int iRc = Check(acName, pzForm, ppzProfile != nullptr))
        return iRc;
    st_form::AnnounceChange(pzForm->chghdr);
    const int iRc = nwCpyNbs(pzForm->prfcrv, ppzProfile);
    if (iRc != 0) {
        erPush(acName, static_cast<uint32_t>(iRc), "nwCpyNbs");
        return iRc;
    }
    return 0;
}

} // namespace

// ---- plane ----
AC_FORM_AXES(ac_GetPlane, NF_PLANE, Origin)

int ac_GetPlaneRange(const NF_PLANE* pzPlane, double* pdUBgn, double* pdUEnd, double* pdVBgn, double* pdVEnd)
{
    if (const int iRc = Check("ac_GetPlaneRange", pzPlane,
                              pdUBgn != nullptr && pdUEnd != nullptr && pdVBgn != nullptr && pdVEnd != nullptr))
        return iRc;
    *pdUBgn = pzPlane->ubgn;
    *pdUEnd = pzPlane->uend;
    *pdVBgn = pzPlane->vbgn;
    *pdVEnd = pzPlane->vend;
    return 0;
}

// ---- infinite plane ----
AC_FORM_AXES(ac_GetInfinitePlane, NF_INFINITE_PLANE, Origin)

// ---- cone ----
AC_FORM_AXES(ac_GetCone, NF_CONE, Apex)
AC_FORM_VALUE(ac_GetConeApexAngle, NF_CONE, apxang)
AC_FORM_PAIR(ac_GetConeRotationAngle, NF_CONE, bgnang, endang)
AC_FORM_PAIR(ac_GetConeHeight, NF_CONE, topheight, botheight)
AC_FORM_ROTATION_SETTER(ac_SetConeRotationAngle, NF_CONE)

// ---- cylinder ----
AC_FORM_AXES(ac_GetCylinder, NF_CYLINDER, Origin)
AC_FORM_VALUE(ac_GetCylinderRadius, NF_CYLINDER, rad)
AC_FORM_PAIR(ac_GetCylinderRotationAngle, NF_CYLINDER, bgnang, endang)
AC_FORM_PAIR(ac_GetCylinderHeight, NF_CYLINDER, botheight, topheight)
AC_FORM_ROTATION_SETTER(ac_SetCylinderRotationAngle, NF_CYLINDER)

// ---- sphere ----
AC_FORM_AXES(ac_GetSphere, NF_SPHERE, Origin)
AC_FORM_VALUE(ac_GetSphereRadius, NF_SPHERE, rad)
AC_FORM_PAIR(ac_GetSphereRotationAngle, NF_SPHERE, bgnang, endang)
AC_FORM_PAIR(ac_GetSphereAngleTopBot, NF_SPHERE, topang, botang)
AC_FORM_ROTATION_SETTER(ac_SetSphereRotationAngle, NF_SPHERE)

// ---- surface of revolution ----
AC_FORM_AXES(ac_GetRevolution, NF_REVOLUTION, Origin)
AC_FORM_PAIR(ac_GetRevolutionRotationAngle, NF_REVOLUTION, bgnang, endang)
AC_FORM_PAIR(ac_GetRevolutionParam, NF_REVOLUTION, botprm, topprm)
AC_FORM_ROTATION_SETTER(ac_SetRevolutionRotationAngle, NF_REVOLUTION)

int ac_CopyRevolutionProfile(NF_REVOLUTION* pzRevolution, NW_CURVE** ppzProfile)
{
    return st_CopyProfile("ac_CopyRevolutionProfile", pzRevolution, ppzProfile);
}

// ---- tabulated cylinder ----
AC_FORM_VECTOR(ac_GetTabCylVector, NF_TABCYL, swpvec)
AC_FORM_PAIR(ac_GetTabCylParam, NF_TABCYL, botprm, topprm)
AC_FORM_PAIR(ac_GetTabCylHeight, NF_TABCYL, bgnheight, endheight)

int ac_CopyTabCylProfile(NF_TABCYL* pzTabCyl, NW_CURVE** ppzProfile)
{
    return st_CopyProfile("ac_CopyTabCylProfile", pzTabCyl, ppzProfile);
}

// ---- helical surface ----
AC_FORM_AXES(ac_GetHelix, NF_HELIX, Origin)
AC_FORM_PAIR(ac_GetHelixRotationAngle, NF_HELIX, bgnang, endang)
AC_FORM_VALUE(ac_GetHelixPitch, NF_HELIX, pitch)

int ac_CopyHelixProfile(NF_HELIX* pzHelix, NW_CURVE** ppzProfile)
{
    return st_CopyProfile("ac_CopyHelixProfile", pzHelix, ppzProfile);
}
