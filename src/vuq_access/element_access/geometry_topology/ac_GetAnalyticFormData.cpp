/*
 * Reads and changes the defining data of analytic surfaces: planes, cones, cylinders, spheres,
 * revolutions, tabulated cylinders and helices. Accessors of the same shape are stamped out by
 * macros that check the form and the outputs first and then copy fields, while the plane accessors
 * pass the reading to the NURBS library. Rotation setters and profile copies share the record's
 * change header: an unmarked record is marked and a notification sent before data is changed or
 * copied. A failed check returns its code before any output is written.
 */
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"

#include "vuq_access/element_access/geometry_topology/st_AnalyticForm.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

namespace st_form {

int Fail(const char* acName, int iCode, const char* acComment, bool bSource)
{
    // With bSource the record carries a source position, which is the one of this function and not
    // of the accessor; acName is what identifies the accessor.
    if (bSource)
        ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    else
        erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

void AnnounceChange(ZB_CHANGE_HEADER& zHeader)
{
    // A record already marked sends no further notification, however many changes follow while the
    // mark stands.
    if (zHeader.dirty)
        return;
    // The mark is set before the notification, so code that comes back here with the same header
    // during it returns at the test above and does not notify again.
    zHeader.dirty = 1;
    zbNotifyGeomChange(&zHeader);
}

void StoreAnnounced(ZB_CHANGE_HEADER& zHeader, double& dStored, double dNew)
{
    // The announcement precedes the store, so whoever is notified still finds the old value. With
    // 1.5 stored, passing 1.5 announces nothing, while 2.0 does. NaN equals nothing, itself
    // included, so it counts as a change.
    if (!(dStored == dNew))
        AnnounceChange(zHeader);
    dStored = dNew;
}

} // namespace st_form

using st_form::Check;
using st_form::Copy3;

// Defines a getter for a three-number field. #name turns the function's name into the text
// failures are reported under, and the null test of the output goes to Check as a plain truth
// value.
#define AC_FORM_VECTOR(name, Form, field)                                                                    \
    int name(const Form* pzForm, double adOut[3])                                                            \
    {                                                                                                        \
        if (const int iRc = Check(#name, pzForm, adOut != nullptr))                                          \
            return iRc;                                                                                      \
        Copy3(adOut, pzForm->field);                                                                         \
        return 0;                                                                                            \
    }
// The same pattern for a single number; Form must have a member with the name given as field.
#define AC_FORM_VALUE(name, Form, field)                                                                     \
    int name(const Form* pzForm, double* pdOut)                                                              \
    {                                                                                                        \
        if (const int iRc = Check(#name, pzForm, pdOut != nullptr))                                          \
            return iRc;                                                                                      \
        *pdOut = pzForm->field;                                                                              \
        return 0;                                                                                            \
    }
// Both outputs are required, and with one of them null neither is written. The order of the two
// fields in the macro call is the order of the outputs: the cone's height getter gives topheight
// first, the cylinder's gives botheight first.
#define AC_FORM_PAIR(name, Form, first, second)                                                              \
    int name(const Form* pzForm, double* pdFirst, double* pdSecond)                                          \
    {                                                                                                        \
        if (const int iRc = Check(#name, pzForm, pdFirst != nullptr && pdSecond != nullptr))                 \
            return iRc;                                                                                      \
        *pdFirst = pzForm->first;                                                                            \
        *pdSecond = pzForm->second;                                                                          \
        return 0;                                                                                            \
    }
// Defines four getters at once. The prefix ac_GetCone with Apex gives ac_GetConeApex,
// ac_GetConeVecU, ac_GetConeVecV and ac_GetConeVecN. originName shapes only the function name; the
// field read is origin, for the cone's apex as well.
#define AC_FORM_AXES(prefix, Form, originName)                                                               \
    AC_FORM_VECTOR(prefix##originName, Form, origin)                                                         \
    AC_FORM_VECTOR(prefix##VecU, Form, u_vec)                                                                \
    AC_FORM_VECTOR(prefix##VecV, Form, v_vec)                                                                \
    AC_FORM_VECTOR(prefix##VecN, Form, n_vec)
// There is no output to test, hence the constant true. The two angles are compared and stored
// separately, and a mark left by the first keeps the second from notifying again. They are stored
// as given, with no demand on their order or range.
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

// Works for any form that has the members chghdr and prfcrv. The caller receives a copy of the
// profile curve, and a failure of nwCpyNbs is returned with its own code.
template <class F>
int st_CopyProfile(const char* acName, F* pzForm, NW_CURVE** ppzProfile)
{
    if (const int iRc = Check(acName, pzForm, ppzProfile != nullptr))
        return iRc;
    // This writes to the form's change header, which is why the form is not const although its
    // geometry stays as it is. The mark is set before the copy and remains when the copy fails.
    st_form::AnnounceChange(pzForm->chghdr);
    const int iRc = nwCpyNbs(pzForm->prfcrv, ppzProfile);
    if (iRc != 0) {
        erPush(acName, static_cast<uint32_t>(iRc), "nwCpyNbs");
        return iRc;
    }
    return 0;
}

} // namespace

// ---- plane and infinite plane ----
// The NURBS library's readers of the whole record do the reading; these
// accessors add their argument and form checks.
namespace {

// Names the one vector wanted from the library readers, which deliver several values in one call.
enum st_PlaneField { ST_ORIGIN, ST_U_VEC, ST_V_VEC, ST_N_VEC };

// Gives the caller's array to the wanted output and null to the rest. For ST_V_VEC the four calls
// yield null, null, adOut, null, so only the third vector is asked for.
double* st_Slot(st_PlaneField eField, st_PlaneField eWanted, double adOut[3])
{
    return eField == eWanted ? adOut : nullptr;
}

// The check comes first so that a failure is reported under the public accessor's name; after it,
// the library reader's result is returned unchanged.
int st_GetPlaneVector(const char* acName, const NF_PLANE* pzPlane, st_PlaneField eField, double adOut[3])
{
    if (const int iRc = Check(acName, pzPlane, adOut != nullptr))
        return iRc;
    // The last four arguments are the parameter bounds, which ac_GetPlaneRange asks for instead.
    return ac_GetPlaneAll(pzPlane, st_Slot(ST_ORIGIN, eField, adOut), st_Slot(ST_U_VEC, eField, adOut),
                          st_Slot(ST_V_VEC, eField, adOut), st_Slot(ST_N_VEC, eField, adOut), nullptr, nullptr,
                          nullptr, nullptr);
}

// The counterpart for the infinite plane, whose reader takes the four vectors and no parameter
// bounds.
int st_GetInfinitePlaneVector(const char* acName, const NF_INFINITE_PLANE* pzPlane, st_PlaneField eField,
                              double adOut[3])
{
    if (const int iRc = Check(acName, pzPlane, adOut != nullptr))
        return iRc;
    return ac_GetInfinitePlaneAll(pzPlane, st_Slot(ST_ORIGIN, eField, adOut), st_Slot(ST_U_VEC, eField, adOut),
                                  st_Slot(ST_V_VEC, eField, adOut), st_Slot(ST_N_VEC, eField, adOut));
}

} // namespace

// reader and Form have to match: st_GetPlaneVector takes an NF_PLANE, st_GetInfinitePlaneVector an
// NF_INFINITE_PLANE. A mixed pair does not compile unless the types convert.
#define AC_PLANE_VECTOR(name, reader, Form, field)                                                           \
    int name(const Form* pzPlane, double adOut[3]) { return reader(#name, pzPlane, field, adOut); }
// Each of these lines is the whole definition of one public function, so a new plane vector getter
// is added as a line here, before the #undef.
AC_PLANE_VECTOR(ac_GetPlaneOrigin, st_GetPlaneVector, NF_PLANE, ST_ORIGIN)
AC_PLANE_VECTOR(ac_GetPlaneVecU, st_GetPlaneVector, NF_PLANE, ST_U_VEC)
AC_PLANE_VECTOR(ac_GetPlaneVecV, st_GetPlaneVector, NF_PLANE, ST_V_VEC)
AC_PLANE_VECTOR(ac_GetPlaneVecN, st_GetPlaneVector, NF_PLANE, ST_N_VEC)
AC_PLANE_VECTOR(ac_GetInfinitePlaneOrigin, st_GetInfinitePlaneVector, NF_INFINITE_PLANE, ST_ORIGIN)
AC_PLANE_VECTOR(ac_GetInfinitePlaneVecU, st_GetInfinitePlaneVector, NF_INFINITE_PLANE, ST_U_VEC)
AC_PLANE_VECTOR(ac_GetInfinitePlaneVecV, st_GetInfinitePlaneVector, NF_INFINITE_PLANE, ST_V_VEC)
AC_PLANE_VECTOR(ac_GetInfinitePlaneVecN, st_GetInfinitePlaneVector, NF_INFINITE_PLANE, ST_N_VEC)
#undef AC_PLANE_VECTOR

int ac_GetPlaneRange(const NF_PLANE* pzPlane, double* pdUBgn, double* pdUEnd, double* pdVBgn, double* pdVEnd)
{
    // The four bounds are demanded together: a caller interested only in U still has to pass the V
    // outputs.
    if (const int iRc = Check("ac_GetPlaneRange", pzPlane,
                              pdUBgn != nullptr && pdUEnd != nullptr && pdVBgn != nullptr && pdVEnd != nullptr))
        return iRc;
    // The reverse of the vector getters: the vector outputs are null and the bounds are filled.
    return ac_GetPlaneAll(pzPlane, nullptr, nullptr, nullptr, nullptr, pdUBgn, pdUEnd, pdVBgn, pdVEnd);
}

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
    // The public name is passed along so that a failure is recorded under the function that was
    // called, not under the shared helper.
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
    // The helix, like the tabulated cylinder, has no rotation setter here, so among these
    // accessors the profile copy is the only one that can mark its record as changed.
    return st_CopyProfile("ac_CopyHelixProfile", pzHelix, ppzProfile);
}
