#include "vuq_file/record_file/ax_wrtsur.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"
#include "vuq_file/record_file/st_RecordGeometry.h"

#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_apx/bezier/ax_ConvertSurfIntoBezier.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_transform.h"

#include <cmath>
#include <utility>
#include <vector>

using vuq::KelRecordDisplay;
using vuq::StCurveCopy;
using vuq::StSurfaceCopy;

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";

enum : int {
    ST_RC_ELEMENT = 1,
    ST_RC_TOLERANCE = 2,
    ST_RC_BEZIER = 3,
    ST_RC_ATTACH = 4,
    ST_RC_DISPLAY = 11,
    ST_RC_NOT_PLANE = 11,
    ST_RC_COLOR = 12,
    ST_RC_FLAG = 13,
    ST_RC_WRITE = 41,
};

// Values of switch 33 NON_LIMIT_PLANE.
enum : int {
    ST_PLANE_GENERAL = 0,
    ST_PLANE_WITHOUT_FACE = 2,
};

bool st_Switch(int iSwitch)
{
    return ax_GetSwitch(iSwitch, nullptr) == 1;
}

bool st_IsAnalyticFormOn(int32_t iType)
{
    switch (iType) {
    case NF_TYPE_PLANE:
    case NF_TYPE_INFINITE_PLANE:
        return st_Switch(AX_SW_NON_LIMIT_PLANE);
    case NF_TYPE_CYLINDER:
        return st_Switch(AX_SW_CYLINDER_FORM);
    case NF_TYPE_CONE:
        return st_Switch(AX_SW_CONE_FORM);
    case NF_TYPE_SPHERE:
        return st_Switch(AX_SW_SPHERE_FORM);
    case NF_TYPE_TORUS:
        return st_Switch(AX_SW_REVOLVE_FORM) || st_Switch(AX_SW_TORUS_FORM);
    case NF_TYPE_REVOLUTION:
        return st_Switch(AX_SW_REVOLVE_FORM);
    case NF_TYPE_TABCYL:
        return st_Switch(AX_SW_TABCYL_FORM);
    default:
        return false;
    }
}

// The neutral surface type of a 401 record.
int32_t st_SurfaceTypeCode(int32_t iType)
{
    switch (iType) {
    case NF_TYPE_PLANE:
    case NF_TYPE_INFINITE_PLANE:
        return AX_SURFACE_TYPE_PLANE;
    case NF_TYPE_SPHERE:
        return AX_SURFACE_TYPE_SPHERE;
    case NF_TYPE_CYLINDER:
        return AX_SURFACE_TYPE_CYLINDER;
    case NF_TYPE_CONE:
        return AX_SURFACE_TYPE_CONE;
    case NF_TYPE_TORUS:
        return AX_SURFACE_TYPE_TORUS;
    case NF_TYPE_REVOLUTION:
        return AX_SURFACE_TYPE_REVOLUTION;
    case NF_TYPE_TABCYL:
        return AX_SURFACE_TYPE_TABCYL;
    default:
        return ax_GetSwitch(AX_SW_NURBS_SF_BEZIER, nullptr) == 1 ? AX_SURFACE_TYPE_BEZIER : AX_SURFACE_TYPE_NURBS;
    }
}

// 1 closed u, 2 closed v, 10 periodic u, 20 periodic v; -1 unknown.
int32_t st_ClosureCode(int32_t iU, int32_t iV, const AX_RECORD_VERSION& zVersion)
{
    if (iU == -1 || iV == -1)
        return -1;
    if (!zVersion.KeepsPeriodic()) {
        iU = iU == 2 ? 1 : iU;
        iV = iV == 2 ? 1 : iV;
    }
    return (iU == 1 ? 1 : 0) + (iV == 1 ? 2 : 0) + (iU == 2 ? 10 : 0) + (iV == 2 ? 20 : 0);
}

int32_t st_PoleCode(int32_t iU, int32_t iV)
{
    if (iU == -1 || iV == -1)
        return -1;
    if (iV >= 1 && iV <= 3)
        return iV;
    if (iU >= 1 && iU <= 3)
        return 3 + iU;
    return 0;
}

// Rotation code: 0 gives 1, 1 gives 2, -1 stays; 2 for another value.
int st_RotationCode(int32_t iRotation, int32_t* piCode)
{
    if (iRotation < -1 || iRotation > 1)
        return 2;
    *piCode = iRotation == -1 ? -1 : iRotation + 1;
    return 0;
}

// Faces on the surface's trimmed surface.
bool st_HasFace(const mox::KxmSmartPtr<mox::KxmBrepSurface>& pzSurface)
{
    std::vector<AX_ELEMENT*> vFace;
    AX_ELEMENT* pzTSur = vuq::st_RecordHandle(pzSurface->GetTSurface());
    return pzTSur != nullptr && vuq::st_RecordList(pzTSur, AX_LIST_TSUR_FACE, &vFace) && !vFace.empty();
}

int st_HeadDisplay(const char* acName, AX_ELEMENT* pzSurface, KelRecordDisplay* pzDisplay)
{
    if (vuq::st_ReadRecordDisplay(pzSurface, vuq::ST_STYLE_LINE_TYPE, pzDisplay) != 0)
        return ax_Fail(acName, ST_RC_DISPLAY, "ax_GetSurfDispAttr");
    if (vuq::st_MapRecordColor(acName, pzDisplay->iColorId, &pzDisplay->iColorId) != 0)
        return ST_RC_COLOR;
    return 0;
}

void st_Triple(KelRecordText* pzText, const double ad[3])
{
    pzText->Format(AX_RECORD_R25 AX_RECORD_R25 AX_RECORD_R25 "\n", ad[0], ad[1], ad[2]);
}

// 402 from the record (its form attached here when missing).
int st_FormatPlane(const char* acName, int32_t iId, const double adTol[3], NF_SURFACE* p, AX_ELEMENT* pzSurface,
                   KelRecordText* pzText)
{
    if (gm_AttachAnalyticSurface(adTol, p) > 0)
        return ax_Warn(acName, ST_RC_ATTACH, "gm_AttachAnalyticSurface"), ST_RC_ATTACH;
    double adOrigin[3];
    double adU[3];
    double adV[3];
    if (p->type == NF_TYPE_PLANE) {
        const NF_PLANE* pzPlane = nullptr;
        if (ac_GetNbfConstPlane(p, &pzPlane) != 0 ||
            ac_GetPlaneAll(pzPlane, adOrigin, adU, adV, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Warn(acName, ST_RC_ATTACH, "ac_GetPlaneAll"), ST_RC_ATTACH;
    } else if (p->type == NF_TYPE_INFINITE_PLANE) {
        const NF_INFINITE_PLANE* pzPlane = nullptr;
        if (ac_GetNbfConstInfinitePlane(p, &pzPlane) != 0 ||
            ac_GetInfinitePlaneAll(pzPlane, adOrigin, adU, adV, nullptr) != 0)
            return ax_Warn(acName, ST_RC_ATTACH, "ac_GetInfinitePlaneAll"), ST_RC_ATTACH;
    } else {
        return ax_Warn(acName, ST_RC_NOT_PLANE, "This surface is not plane type."), ST_RC_NOT_PLANE;
    }
    KelRecordDisplay zDisplay;
    if (const int iRc = st_HeadDisplay(acName, pzSurface, &zDisplay))
        return iRc;
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n",
                   iId, static_cast<int32_t>(AX_RECORD_PLANE), zDisplay.iLayer, zDisplay.iDisplay, zDisplay.iPick,
                   zDisplay.iStyle, zDisplay.iColorId);
    st_Triple(pzText, adOrigin);
    st_Triple(pzText, adU);
    st_Triple(pzText, adV);
    return 0;
}


// Degrees per radian as the readers take them back (degrees times the
// radian constant).
const double ST_RADIAN = 0.017453292519943295;

double st_Degrees(double dRadian)
{
    return dRadian / ST_RADIAN;
}

// The form's first axis turned by its start angle about the normal: where
// the sweep begins.
void st_StartAxis(const double adU[3], const double adV[3], double dBgn, double adOut[3])
{
    if (dBgn == 0.0) {
        for (int k = 0; k < 3; ++k)
            adOut[k] = adU[k];
        return;
    }
    const double c = std::cos(dBgn), s = std::sin(dBgn);
    for (int k = 0; k < 3; ++k)
        adOut[k] = c * adU[k] + s * adV[k];
}

void st_AddScaled(const double adP[3], double d, const double adV[3], double adOut[3])
{
    for (int k = 0; k < 3; ++k)
        adOut[k] = adP[k] + d * adV[k];
}

// Pole code of the records of revolution: the v flag when set (also -1),
// else 3 plus a known u flag, else the u flag.
int32_t st_RevolutionPoleCode(int32_t iU, int32_t iV)
{
    if (iV != 0)
        return iV;
    if (iU != 0 && iU != -1)
        return 3 + iU;
    return iU;
}

// What the head and the rotation line of a 403 to 408 record share.
struct StFormHead {
    int32_t iLayer = 0;
    KelRecordDisplay zDisplay;
    int32_t iClosure = -1;
    int32_t iPole = 0;
    int32_t iRotationCode = -1;
};

int st_FormHead(const char* acName, const NF_SURFACE* p, AX_ELEMENT* pzSurface, StFormHead* pz)
{
    AX_RECORD_VERSION zVersion{};
    ax_GetRecordOutputVersion(&zVersion);
    if (const int iRc = st_HeadDisplay(acName, pzSurface, &pz->zDisplay))
        return iRc;
    pz->iLayer = zVersion.HidesLayer() ? -1 : pz->zDisplay.iLayer;
    pz->iClosure = st_ClosureCode(p->uclsflg, p->vclsflg, zVersion);
    pz->iPole = st_RevolutionPoleCode(p->upolflg, p->vpolflg);
    if (st_RotationCode(p->rotprm, &pz->iRotationCode) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "rotation parameter");
    return 0;
}

// The profile and the axis of a 403 to 407 record.
struct StRevolutionData {
    int32_t iCode = 0;
    // 404, 405: the two ends of the line; 403, 406: the circle.
    double aadLine[2][3] = {};
    double adCentre[3] = {};
    double adAxis1[3] = {};
    double adAxis2[3] = {};
    double dRadius = 0.0;
    double dStart = 0.0;
    double dEnd = 0.0;
    // 407: the profile copy.
    StCurveCopy zProfile;
    double adAxisPoint[3] = {};
    double adAxisDir[3] = {};
    double dSweep = 0.0;
};

// The in-out flag: 1 when the surface's normal (u derivative across the v
// derivative) at the middle of its parameter range points away from adCentre
// (a point, or with adAxis the axis through it, or with dRing above 0 the
// circle of that radius about the axis), else -1.
int32_t st_InOut(const NF_SURFACE* p, const double adCentre[3], const double* adAxis, double dRing = 0.0)
{
    const ZB_TOL zTol{1e-7, 1e-12, 1e-7};
    const double u = 0.5 * (p->uknot[p->uord - 1] + p->uknot[p->ucpnt]);
    const double v = 0.5 * (p->vknot[p->vord - 1] + p->vknot[p->vcpnt]);
    double adP[3] = {0, 0, 0}, adDu[3] = {0, 0, 0}, adDv[3] = {0, 0, 0};
    if (nfGtPtVc(&zTol, 3, u, v, p, adP, adDu, adDv) != 0)
        return -1;
    double adR[3];
    for (int k = 0; k < 3; ++k)
        adR[k] = adP[k] - adCentre[k];
    if (adAxis != nullptr) {
        const double h = adR[0] * adAxis[0] + adR[1] * adAxis[1] + adR[2] * adAxis[2];
        for (int k = 0; k < 3; ++k)
            adR[k] -= h * adAxis[k];
        if (dRing > 0.0) {
            const double d = std::sqrt(adR[0] * adR[0] + adR[1] * adR[1] + adR[2] * adR[2]);
            for (int k = 0; k < 3; ++k)
                adR[k] = (d > 0.0 ? adR[k] * (1.0 - dRing / d) : 0.0) + h * adAxis[k];
        }
    }
    const double adN[3] = {adDu[1] * adDv[2] - adDu[2] * adDv[1], adDu[2] * adDv[0] - adDu[0] * adDv[2],
                           adDu[0] * adDv[1] - adDu[1] * adDv[0]};
    return adN[0] * adR[0] + adN[1] * adR[1] + adN[2] * adR[2] >= 0.0 ? 1 : -1;
}

// A surface counts as aligned when it turns along u with its normal
// inwards, or along v with its normal outwards.
bool st_IsAligned(const NF_SURFACE* p, int32_t iInOut)
{
    return (p->rotprm == 0 && iInOut == -1) || (p->rotprm == 1 && iInOut == 1);
}

int st_CylinderData(const char* acName, const NF_SURFACE* p, StRevolutionData* pz)
{
    const NF_CYLINDER* pzForm = nullptr;
    double adO[3], adU[3], adV[3], adN[3], dR = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    if (ac_GetNbfConstCylinder(p, &pzForm) != 0 || ac_GetCylinderOrigin(pzForm, adO) != 0 ||
        ac_GetCylinderVecU(pzForm, adU) != 0 || ac_GetCylinderVecV(pzForm, adV) != 0 ||
        ac_GetCylinderVecN(pzForm, adN) != 0 || ac_GetCylinderRadius(pzForm, &dR) != 0 ||
        ac_GetCylinderRotationAngle(pzForm, &dBgn, &dEnd) != 0 || ac_GetCylinderHeight(pzForm, &dBot, &dTop) != 0)
        return ax_Fail(acName, 99, "ax_gtcscy");
    double adU0[3], adBottom[3], adTopC[3], adRimB[3], adRimT[3];
    st_StartAxis(adU, adV, dBgn, adU0);
    st_AddScaled(adO, dBot, adN, adBottom);
    st_AddScaled(adO, dTop, adN, adTopC);
    st_AddScaled(adBottom, dR, adU0, adRimB);
    st_AddScaled(adTopC, dR, adU0, adRimT);
    const bool bAligned = st_IsAligned(p, st_InOut(p, adO, adN));
    for (int k = 0; k < 3; ++k) {
        pz->aadLine[0][k] = bAligned ? adRimT[k] : adRimB[k];
        pz->aadLine[1][k] = bAligned ? adRimB[k] : adRimT[k];
        pz->adAxisPoint[k] = adBottom[k];
        pz->adAxisDir[k] = adN[k];
    }
    pz->dSweep = st_Degrees(dEnd - dBgn);
    return 0;
}

// The apex, with the bottom and top circles at signed heights along the
// axis; their radii grow with the distance from the apex.
int st_ConeData(const char* acName, const NF_SURFACE* p, StRevolutionData* pz)
{
    const NF_CONE* pzForm = nullptr;
    double adO[3], adU[3], adV[3], adN[3], dApx = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    if (ac_GetNbfConstCone(p, &pzForm) != 0 || ac_GetConeApex(pzForm, adO) != 0 ||
        ac_GetConeVecU(pzForm, adU) != 0 || ac_GetConeVecV(pzForm, adV) != 0 || ac_GetConeVecN(pzForm, adN) != 0 ||
        ac_GetConeApexAngle(pzForm, &dApx) != 0 || ac_GetConeRotationAngle(pzForm, &dBgn, &dEnd) != 0 ||
        ac_GetConeHeight(pzForm, &dTop, &dBot) != 0)
        return ax_Fail(acName, 99, "ax_gtcscn");
    // A cone without height is no cone to revolve.
    if (!(std::fabs(dTop - dBot) > 0.0))
        return ax_Fail(acName, 7, "This surface must be a plane");
    // The heights only bound the cone; a form derived from a net names the
    // end farther from the apex its bottom. The top is the end higher along
    // the axis, so that the line runs as the net does.
    if (dBot > dTop)
        std::swap(dBot, dTop);
    double adU0[3], adBottom[3], adTopC[3], adRimB[3], adRimT[3];
    st_StartAxis(adU, adV, dBgn, adU0);
    st_AddScaled(adO, dBot, adN, adBottom);
    st_AddScaled(adO, dTop, adN, adTopC);
    const double dRBot = std::fabs(dBot) * std::tan(dApx);
    const double dRTop = std::fabs(dTop) * std::tan(dApx);
    // Circles on both sides of the apex: the smaller one on the far side of
    // the axis, so that the line runs through the apex.
    const bool bOpposite = dBot * dTop < 0.0;
    const bool bFlipBottom = bOpposite && dRBot <= dRTop;
    const bool bFlipTop = bOpposite && !bFlipBottom;
    st_AddScaled(adBottom, bFlipBottom ? -dRBot : dRBot, adU0, adRimB);
    st_AddScaled(adTopC, bFlipTop ? -dRTop : dRTop, adU0, adRimT);
    const bool bAligned = st_IsAligned(p, st_InOut(p, adO, adN));
    for (int k = 0; k < 3; ++k) {
        pz->aadLine[0][k] = bAligned ? adRimT[k] : adRimB[k];
        pz->aadLine[1][k] = bAligned ? adRimB[k] : adRimT[k];
        pz->adAxisPoint[k] = adO[k];
        pz->adAxisDir[k] = adN[k];
    }
    pz->dSweep = st_Degrees(dEnd - dBgn);
    return 0;
}

// The meridian as a circle in the plane of the axis and the start axis; its
// angles are the polar angles from the axis (from the other pole when not
// aligned).
int st_SphereData(const char* acName, const NF_SURFACE* p, StRevolutionData* pz)
{
    const NF_SPHERE* pzForm = nullptr;
    double adO[3], adU[3], adV[3], adN[3], dR = 0, dBgn = 0, dEnd = 0, dTopA = 0, dBotA = 0;
    if (ac_GetNbfConstSphere(p, &pzForm) != 0 || ac_GetSphereOrigin(pzForm, adO) != 0 ||
        ac_GetSphereVecU(pzForm, adU) != 0 || ac_GetSphereVecV(pzForm, adV) != 0 ||
        ac_GetSphereVecN(pzForm, adN) != 0 || ac_GetSphereRadius(pzForm, &dR) != 0 ||
        ac_GetSphereRotationAngle(pzForm, &dBgn, &dEnd) != 0 ||
        ac_GetSphereAngleTopBot(pzForm, &dTopA, &dBotA) != 0)
        return ax_Fail(acName, 99, "ax_gtcsssp");
    const bool bAligned = st_IsAligned(p, st_InOut(p, adO, nullptr));
    double adU0[3];
    st_StartAxis(adU, adV, dBgn, adU0);
    const double dFirst = st_Degrees(dTopA);
    const double dSecond = st_Degrees(dBotA);
    for (int k = 0; k < 3; ++k) {
        pz->adCentre[k] = adO[k];
        pz->adAxis1[k] = bAligned ? adN[k] : -adN[k];
        pz->adAxis2[k] = adU0[k];
        pz->adAxisPoint[k] = adO[k];
        pz->adAxisDir[k] = adN[k];
    }
    // The angles in the profile's own order: from the top when aligned,
    // else from the bottom, each counted from the other pole.
    pz->dRadius = dR;
    pz->dStart = bAligned ? dFirst : 180.0 - dSecond;
    pz->dEnd = bAligned ? dSecond : 180.0 - dFirst;
    pz->dSweep = st_Degrees(dEnd - dBgn);
    return 0;
}

// The tube's cross-section at the start of the sweep: a circle about the
// point of the major circle, angles from the start axis towards the axis.
int st_TorusData(const char* acName, const NF_SURFACE* p, StRevolutionData* pz)
{
    const NF_TORUS* pzForm = nullptr;
    double adO[3], adU[3], adV[3], adN[3], dMaj = 0, dMin = 0, dBgn = 0, dEnd = 0, dTopA = 0, dBotA = 0;
    if (ac_GetNbfConstTorus(p, &pzForm) != 0 || ac_GetTorusOrigin(pzForm, adO) != 0 ||
        ac_GetTorusVecU(pzForm, adU) != 0 || ac_GetTorusVecV(pzForm, adV) != 0 ||
        ac_GetTorusVecN(pzForm, adN) != 0 || ac_GetTorusMajorRadius(pzForm, &dMaj) != 0 ||
        ac_GetTorusMinorRadius(pzForm, &dMin) != 0 || ac_GetTorusRotationAngle(pzForm, &dBgn, &dEnd) != 0 ||
        ac_GetTorusAngleTopBot(pzForm, &dTopA, &dBotA) != 0)
        return ax_Fail(acName, 99, "ax_gtcstr2");
    double adU0[3];
    st_StartAxis(adU, adV, dBgn, adU0);
    st_AddScaled(adO, dMaj, adU0, pz->adCentre);
    // The circle runs from the start axis towards the axis direction when
    // that gives the surface's orientation (orientation flag 1); otherwise
    // it runs the other way round.
    const bool bForward = !st_IsAligned(p, st_InOut(p, adO, adN, dMaj));
    for (int k = 0; k < 3; ++k) {
        pz->adAxis1[k] = adU0[k];
        pz->adAxis2[k] = bForward ? adN[k] : -adN[k];
        pz->adAxisPoint[k] = adO[k];
        pz->adAxisDir[k] = adN[k];
    }
    // The form's tube range runs from botang up to topang.
    pz->dRadius = dMin;
    pz->dStart = bForward ? st_Degrees(dBotA) : 360.0 - st_Degrees(dTopA);
    pz->dEnd = bForward ? st_Degrees(dTopA) : 360.0 - st_Degrees(dBotA);
    pz->dSweep = st_Degrees(dEnd - dBgn);
    return 0;
}

int st_GeneralRevolutionData(const char* acName, NF_SURFACE* p, StRevolutionData* pz)
{
    NF_REVOLUTION* pzForm = nullptr;
    double adO[3], adN[3], dBgn = 0, dEnd = 0;
    if (ac_GetNbfRevolution(p, &pzForm) != 0 || ac_GetRevolutionOrigin(pzForm, adO) != 0 ||
        ac_GetRevolutionVecN(pzForm, adN) != 0 || ac_GetRevolutionRotationAngle(pzForm, &dBgn, &dEnd) != 0 ||
        ac_CopyRevolutionProfile(pzForm, &pz->zProfile.p) != 0 || pz->zProfile.p == nullptr)
        return ax_Fail(acName, 99, "ax_gtcsrv");
    // The profile turns from where the form's sweep begins.
    if (dBgn != 0.0)
        return ax_Fail(acName, 98, "a profile not at the start of the sweep");
    for (int k = 0; k < 3; ++k) {
        pz->adAxisPoint[k] = adO[k];
        pz->adAxisDir[k] = adN[k];
    }
    pz->dSweep = st_Degrees(dEnd - dBgn);
    return 0;
}

void st_Line3(KelRecordText* pzText, const double ad[3])
{
    pzText->Format(AX_RECORD_R25 AX_RECORD_R25 AX_RECORD_R25 "\n", ad[0], ad[1], ad[2]);
}

int32_t st_ProfileTypeCode()
{
    return ax_GetSwitch(AX_SW_NURBS_SF_BEZIER, nullptr) == 1 ? AX_SURFACE_TYPE_BEZIER : AX_SURFACE_TYPE_NURBS;
}

// The surface's rational flag along the profile (the direction other than
// the rotation or sweep); an undecided flag counts as rational so that
// the weights are written.
int32_t st_ProfileRational(const NF_SURFACE* p)
{
    const int32_t iFlag = p->rotprm == 0 ? p->vratflg : p->uratflg;
    return iFlag == 0 ? 0 : 1;
}

int st_FormatProfile(const char* acName, const NF_SURFACE* p, const NW_CURVE* pzProfile, KelRecordText* pzText)
{
    const int32_t iRational = st_ProfileRational(p);
    const int32_t iTypeCode = st_ProfileTypeCode();
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iTypeCode, iRational, pzProfile->mord,
                   pzProfile->ncpnt);
    if (vuq::st_FormatNurbsCurveBody(iTypeCode, iRational, pzProfile, pzText) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "st_WriteNurbsCurveBody");
    return 0;
}

// 403 to 407 from the record, by its analytic type; 0 without writing for
// any other type.
int st_FormatRevolution(const char* acName, int32_t iId, int32_t iCode, NF_SURFACE* p, AX_ELEMENT* pzSurface,
                        KelRecordText* pzText)
{
    StRevolutionData zData;
    int iRc = 0;
    switch (p->type) {
    case NF_TYPE_SPHERE:
        iRc = st_SphereData(acName, p, &zData);
        break;
    case NF_TYPE_CYLINDER:
        iRc = st_CylinderData(acName, p, &zData);
        break;
    case NF_TYPE_CONE:
        iRc = st_ConeData(acName, p, &zData);
        break;
    case NF_TYPE_TORUS:
        iRc = st_TorusData(acName, p, &zData);
        break;
    case NF_TYPE_REVOLUTION:
        iRc = st_GeneralRevolutionData(acName, p, &zData);
        break;
    default:
        return 0;
    }
    if (iRc != 0)
        return iRc;
    StFormHead zHead;
    if ((iRc = st_FormHead(acName, p, pzSurface, &zHead)) != 0)
        return iRc;
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8
                       AX_RECORD_I8 AX_RECORD_I8 "\n",
                   iId, iCode, zHead.iLayer, zHead.zDisplay.iDisplay, zHead.zDisplay.iPick, zHead.zDisplay.iStyle,
                   zHead.zDisplay.iColorId, zHead.iClosure, zHead.iPole);
    pzText->Format(AX_RECORD_I8 "\n", zHead.iRotationCode);
    switch (iCode) {
    case AX_RECORD_CYLINDER:
    case AX_RECORD_CONE:
        st_Line3(pzText, zData.aadLine[0]);
        st_Line3(pzText, zData.aadLine[1]);
        break;
    case AX_RECORD_SPHERE:
    case AX_RECORD_TORUS:
        st_Line3(pzText, zData.adCentre);
        st_Line3(pzText, zData.adAxis1);
        st_Line3(pzText, zData.adAxis2);
        pzText->Format(AX_RECORD_R25 AX_RECORD_R25 AX_RECORD_R25 "\n", zData.dRadius, zData.dStart, zData.dEnd);
        break;
    default:
        if ((iRc = st_FormatProfile(acName, p, zData.zProfile.p, pzText)) != 0)
            return iRc;
        break;
    }
    st_Line3(pzText, zData.adAxisPoint);
    st_Line3(pzText, zData.adAxisDir);
    pzText->Format(AX_RECORD_R25 "\n", zData.dSweep);
    return 0;
}

// 408 from the record: the profile at the start of the sweep and the
// swept vector.
int st_FormatTabCyl(const char* acName, int32_t iId, const double adTol[3], NF_SURFACE* p, AX_ELEMENT* pzSurface,
                    KelRecordText* pzText)
{
    NF_TABCYL* pzForm = nullptr;
    double adDir[3], dBgn = 0, dEnd = 0;
    StCurveCopy zProfile;
    if (ac_GetNbfTabCyl(p, &pzForm) != 0 || ac_GetTabCylVector(pzForm, adDir) != 0 ||
        ac_GetTabCylHeight(pzForm, &dBgn, &dEnd) != 0 || ac_CopyTabCylProfile(pzForm, &zProfile.p) != 0 ||
        zProfile.p == nullptr)
        return ax_Fail(acName, 99, "ax_gtcstc");
    const double dLength = std::sqrt(adDir[0] * adDir[0] + adDir[1] * adDir[1] + adDir[2] * adDir[2]);
    if (!(dLength > 0.0))
        return ax_Fail(acName, 99, "ax_gtcstc");
    double adUnit[3];
    double adVector[3];
    for (int k = 0; k < 3; ++k) {
        adUnit[k] = adDir[k] / dLength;
        adVector[k] = adUnit[k] * (dEnd - dBgn);
    }
    if (dBgn != 0.0) {
        const double adMove[3] = {adUnit[0] * dBgn, adUnit[1] * dBgn, adUnit[2] * dBgn};
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        if (nwMovNbs(&zTol, zProfile.p, adMove) != 0)
            return ax_Fail(acName, 99, "ax_gtcstc");
    }
    StFormHead zHead;
    if (const int iRc = st_FormHead(acName, p, pzSurface, &zHead))
        return iRc;
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8
                       AX_RECORD_I8 "\n",
                   iId, static_cast<int32_t>(AX_RECORD_TABCYL), zHead.iLayer, zHead.zDisplay.iDisplay,
                   zHead.zDisplay.iPick, zHead.zDisplay.iStyle, zHead.zDisplay.iColorId, zHead.iClosure);
    pzText->Format(AX_RECORD_I8 "\n", zHead.iRotationCode);
    if (const int iRc = st_FormatProfile(acName, p, zProfile.p, pzText))
        return iRc;
    st_Line3(pzText, adVector);
    return 0;
}

// 401 from the record.
int st_FormatGeneral(const char* acName, int32_t iId, const double adTol[3], NF_SURFACE* p, AX_ELEMENT* pzSurface,
                     KelRecordText* pzText)
{
    AX_RECORD_VERSION zVersion{};
    ax_GetRecordOutputVersion(&zVersion);
    KelRecordDisplay zDisplay;
    if (const int iRc = st_HeadDisplay(acName, pzSurface, &zDisplay))
        return iRc;
    const int32_t iLayer = zVersion.HidesLayer() ? -1 : zDisplay.iLayer;
    const int32_t iClosure = st_ClosureCode(p->uclsflg, p->vclsflg, zVersion);
    const int32_t iPole = st_PoleCode(p->upolflg, p->vpolflg);
    if (zVersion.iMajor < 2)
        pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8
                           AX_RECORD_I8 AX_RECORD_I8 "\n",
                       iId, static_cast<int32_t>(AX_RECORD_NURBS_SURFACE), iLayer, zDisplay.iDisplay, zDisplay.iPick,
                       zDisplay.iStyle, zDisplay.iColorId, iClosure, iPole);
    else
        pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8
                           AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n",
                       iId, static_cast<int32_t>(AX_RECORD_NURBS_SURFACE), iLayer, zDisplay.iDisplay, zDisplay.iPick,
                       zDisplay.iStyle, zDisplay.iColorId, iClosure, iPole, zDisplay.iTransparency);

    // Rational in u and v as the weights (and the form) decide, on the copy.
    p->uratflg = -1;
    p->vratflg = -1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nfStRatF(&zTol, p) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "gm_CheckNbfRational");
    const int32_t iURational = p->uratflg == 1 ? 1 : 0;
    const int32_t iVRational = p->vratflg == 1 ? 1 : 0;
    int32_t iRotation = -1;
    if (st_RotationCode(p->type == NF_TYPE_GENERAL ? -1 : p->rotprm, &iRotation) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "rotation parameter");
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8
                       AX_RECORD_I8 "\n",
                   st_SurfaceTypeCode(p->type), iURational, iVRational, p->uord, p->vord, p->ucpnt, p->vcpnt,
                   iRotation);
    pzText->RealBlock(AX_RECORD_R25, p->uknot, static_cast<int64_t>(p->uord) + p->ucpnt);
    pzText->RealBlock(AX_RECORD_R25, p->vknot, static_cast<int64_t>(p->vord) + p->vcpnt);
    // The record keeps the points u fastest, as the file wants them.
    const bool bWeight = iURational == 1 || iVRational == 1;
    const size_t nPoint = static_cast<size_t>(p->ucpnt) * static_cast<size_t>(p->vcpnt);
    std::vector<double> vdValue;
    vdValue.reserve(nPoint * 4u);
    for (size_t i = 0; i < nPoint; ++i) {
        for (size_t k = 0; k < (bWeight ? 4u : 3u); ++k)
            vdValue.push_back(p->cpnt[4 * i + k]);
    }
    pzText->RealBlock(AX_RECORD_R25, vdValue.data(), static_cast<int64_t>(vdValue.size()));
    return 0;
}

// The general form, under switch 47 in Bezier form, on the work copy. A
// surface whose Bezier form needs an approximation (a rational one) is
// refused rather than written under a type code that promises that form.
int st_SetSurfaceGeneral(const char* acName, const double adTol[3], StSurfaceCopy* pzCopy)
{
    ac_SetNbfType(pzCopy->p, NF_TYPE_GENERAL);
    if (ax_GetSwitch(AX_SW_NURBS_SF_BEZIER, nullptr) != 1)
        return 0;
    if (vuq::st_BringSurfaceIntoBezierForm(acName, adTol, pzCopy) != 0)
        return ax_Fail(acName, ST_RC_BEZIER, "ax_ConvertSurfIntoBezier");
    // Resetting the knots is not available; as after a failed reset, the
    // knots stay as the conversion left them.
    if (ax_GetSwitch(AX_SW_RESET_BEZIER_KNOT, nullptr) != 0)
        ax_Warn(acName, 0, "ax_ResetKnotForBezierSurface is not available; knots kept");
    return 0;
}

// The attach step of the preparation, on any record.
int st_AttachForm(const double adTol[3], NF_SURFACE* p, bool* pbOn)
{
    *pbOn = st_IsAnalyticFormOn(p->type);
    if (!*pbOn)
        return 0;
    if (gm_AttachAnalyticSurface(adTol, p) > 0)
        return 1;
    *pbOn = st_IsAnalyticFormOn(p->type);
    return 0;
}

// Under switch 47, whether the surface's Bezier form needs more than knot
// insertion: an analytic form other than a plane, or real weights.
bool st_NeedsConversion(bool bOn, const NF_SURFACE* p)
{
    if (ax_GetSwitch(AX_SW_NURBS_SF_BEZIER, nullptr) != 1 || p->type == NF_TYPE_PLANE ||
        p->type == NF_TYPE_INFINITE_PLANE)
        return false;
    if (bOn)
        return true;
    if (p->uratflg == 0 && p->vratflg == 0)
        return false;
    const size_t n = static_cast<size_t>(p->ucpnt) * static_cast<size_t>(p->vcpnt);
    for (size_t i = 0; i < n; ++i)
        if (p->cpnt[4 * i + 3] != 1.0)
            return true;
    return false;
}

int st_FormatSurface(const char* acName, int32_t iId, AX_ELEMENT* pzSurface, KelRecordText* pzText)
{
    const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurf = vuq::st_RecordObject<mox::KxmBrepSurface>(pzSurface);
    if (pzSurf.IsNull() || pzSurf->GetSurfaceForVuqInternalUse() == nullptr)
        return ax_Fail(acName, ST_RC_ELEMENT, "ax_GetSurfGeometryPtr");
    double adTol[3];
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(acName, ST_RC_TOLERANCE, "ax_GetModelCalcTolerances");
    // Everything below works on the copy: the model's surface stays.
    StSurfaceCopy zCopy;
    if (vuq::st_CopySurfaceForRecord(pzSurf->GetSurfaceForVuqInternalUse(), vuq::st_RecordLengthScale(), &zCopy) != 0)
        return ax_Fail(acName, ST_RC_ELEMENT, "ac_SclNbsSrf");
    NF_SURFACE* p = zCopy.p;
    bool bOn = false;
    if (st_AttachForm(adTol, p, &bOn) != 0)
        return ax_Fail(acName, ST_RC_ATTACH, "ax_PrepareSurfaceGeometryForWritingQox");
    // An analytic or rational surface gets its Bezier form in the model
    // (recalculated by its kind, or approximated) before it is copied
    // again; a plane needs nothing.
    if (st_NeedsConversion(bOn, p)) {
        if (ax_ConvertSurfIntoBezier(adTol, ax_GetSwitch(AX_SW_RESET_BEZIER_KNOT, nullptr), pzSurface) != 0)
            return ax_Fail(acName, ST_RC_BEZIER, "ax_ConvertSurfIntoBezier");
        nfFreNbf(&zCopy.p);
        if (vuq::st_CopySurfaceForRecord(pzSurf->GetSurfaceForVuqInternalUse(), vuq::st_RecordLengthScale(),
                                         &zCopy) != 0)
            return ax_Fail(acName, ST_RC_ELEMENT, "ac_SclNbsSrf");
        p = zCopy.p;
        if (st_AttachForm(adTol, p, &bOn) != 0)
            return ax_Fail(acName, ST_RC_ATTACH, "ax_PrepareSurfaceGeometryForWritingQox");
    }

    const int32_t iType = p->type;
    bool bPlaneRecord = false;
    // The record of revolution (403 to 407) or of the tabulated cylinder
    // (408) that the form switches ask for; 0 for none.
    int32_t iFormCode = 0;
    if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE) {
        const int iPlane = ax_GetSwitch(AX_SW_NON_LIMIT_PLANE, nullptr);
        bPlaneRecord = iPlane != ST_PLANE_GENERAL && (iPlane != ST_PLANE_WITHOUT_FACE || !st_HasFace(pzSurf));
    } else if (iType == NF_TYPE_TABCYL) {
        if (p->rotprm == -1) {
            // The sweep runs along the direction of order 2.
            if (p->uord == 2)
                p->rotprm = 0;
            else if (p->vord == 2)
                p->rotprm = 1;
        }
        if (p->rotprm != -1 && st_Switch(AX_SW_TABCYL_FORM))
            iFormCode = AX_RECORD_TABCYL;
    } else if (p->rotprm != -1) {
        // A rotation parameter that is not known yet cannot be decided here
        // (the geometry layer has no such test): the general record.
        if (iType == NF_TYPE_CYLINDER && st_Switch(AX_SW_CYLINDER_FORM))
            iFormCode = AX_RECORD_CYLINDER;
        else if (iType == NF_TYPE_CONE && st_Switch(AX_SW_CONE_FORM))
            iFormCode = AX_RECORD_CONE;
        else if (iType == NF_TYPE_SPHERE && st_Switch(AX_SW_SPHERE_FORM))
            iFormCode = AX_RECORD_SPHERE;
        else if (iType == NF_TYPE_TORUS && st_Switch(AX_SW_TORUS_FORM))
            iFormCode = AX_RECORD_TORUS;
        else if (iType == NF_TYPE_REVOLUTION && st_Switch(AX_SW_REVOLVE_FORM))
            iFormCode = AX_RECORD_REVOLUTION;
    }
    // Without its form record (the geometry layer cannot derive the forms
    // of rotation) the surface keeps its type code in the general record.
    if (p->sfgeom == nullptr)
        iFormCode = 0;
    if (iFormCode != 0) {
        KelRecordText zForm;
        const bool bTabCyl = iFormCode == AX_RECORD_TABCYL;
        const int iRc = bTabCyl ? st_FormatTabCyl("ax_wrttcl", iId, adTol, p, pzSurface, &zForm)
                                : st_FormatRevolution("ax_wrtrvl", iId, iFormCode, p, pzSurface, &zForm);
        if (iRc == 0) {
            pzText->Add(zForm);
            return 0;
        }
        // A torus that cannot be written so keeps its type in the general
        // record; the others are logged and go general.
        if (iFormCode != AX_RECORD_TORUS) {
            ax_Warn(acName, iRc, bTabCyl ? "ax_wrttcl" : "ax_wrtrvl");
            if (const int iGeneral = st_SetSurfaceGeneral(acName, adTol, &zCopy))
                return iGeneral;
            p = zCopy.p;
        }
    }
    if (bPlaneRecord) {
        KelRecordText zPlane;
        if (st_FormatPlane(acName, iId, adTol, p, pzSurface, &zPlane) == 0) {
            pzText->Add(zPlane);
            return 0;
        }
        // The plane writer has logged why; the surface goes general.
        if (const int iRc = st_SetSurfaceGeneral(acName, adTol, &zCopy))
            return iRc;
        p = zCopy.p;
    }
    // Under switch 47 every general record is in Bezier form, also that of
    // a surface that was general already.
    if (ax_GetSwitch(AX_SW_NURBS_SF_BEZIER, nullptr) == 1 && !bPlaneRecord) {
        if (const int iRc = st_SetSurfaceGeneral(acName, adTol, &zCopy))
            return iRc;
        p = zCopy.p;
    }
    return st_FormatGeneral(acName, iId, adTol, p, pzSurface, pzText);
}

int st_WriteText(const char* acName, FILE* pzFile, const KelRecordText& zText)
{
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
        return ax_Fail(acName, ST_RC_WRITE, ST_FILE_WRITING_ERROR);
    return 0;
}

} // namespace

int ax_wrtsur(FILE* pzFile, int32_t iId, AX_ELEMENT* pzSurface)
{
    static const char* const acName = "ax_wrtsur";
    return KXU_GUARD_RC(acName, 99, [&] {
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        if (const int iRc = st_FormatSurface(acName, iId, pzSurface, &zText)) {
            (void)ax_Fail(acName, iRc, "Error");
            return iRc;
        }
        return st_WriteText(acName, pzFile, zText);
    });
}

int ax_wrtbpl(FILE* pzFile, int32_t iId, AX_ELEMENT* pzSurface)
{
    static const char* const acName = "ax_wrtbpl";
    return KXU_GUARD_RC(acName, 99, [&] {
        const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurf = vuq::st_RecordObject<mox::KxmBrepSurface>(pzSurface);
        if (pzSurf.IsNull() || pzSurf->GetSurfaceForVuqInternalUse() == nullptr)
            return ax_Fail(acName, ST_RC_ELEMENT, "ax_GetSurfGeometryPtr");
        double adTol[3];
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, ST_RC_TOLERANCE, "ax_GetModelCalcTolerances");
        StSurfaceCopy zCopy;
        if (vuq::st_CopySurfaceForRecord(pzSurf->GetSurfaceForVuqInternalUse(), 1.0, &zCopy) != 0)
            return ax_Fail(acName, ST_RC_ELEMENT, "nfCpyNbf");
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        if (const int iRc = st_FormatPlane(acName, iId, adTol, zCopy.p, pzSurface, &zText))
            return iRc;
        return st_WriteText(acName, pzFile, zText);
    });
}

int ax_PrepareSurfaceGeometryForWritingQox(const double adTol[3], AX_ELEMENT* pzSurface, int bRecalculate)
{
    static const char* const acName = "ax_PrepareSurfaceGeometryForWritingQox";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0);
        const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurf = vuq::st_RecordObject<mox::KxmBrepSurface>(pzSurface);
        if (pzSurf.IsNull())
            AX_RAISE("ax_GetSurfGeometryPtr");
        // The record itself changes here: the change is announced.
        NF_SURFACE* p = pzSurf->GetGeometryPtr();
        if (p == nullptr)
            AX_RAISE("ax_GetSurfGeometryPtr");
        bool bOn = false;
        if (st_AttachForm(adTol, p, &bOn) != 0)
            AX_RAISE("gm_AttachAnalyticSurface");
        const bool bBezier = ax_GetSwitch(AX_SW_NURBS_SF_BEZIER, nullptr) == 1;
        if (st_NeedsConversion(bOn, p) && (bOn || bRecalculate != 0)) {
            if (ax_ConvertSurfIntoBezier(adTol, 0, pzSurface) != 0)
                AX_RAISE("ax_ConvertSurfIntoBezier");
            return 0;
        }
        if (bRecalculate != 0 && !bOn && bBezier) {
            // Knot insertion keeps the surface's shape and parameters, so
            // the UV curves on it stay valid.
            StSurfaceCopy zCopy;
            if (nfCpyNbf(p, &zCopy.p) != 0)
                AX_RAISE("nfCpyNbf");
            if (st_SetSurfaceGeneral(acName, adTol, &zCopy) != 0)
                AX_RAISE("ax_ConvertSurfIntoBezier");
            if (ax_UpdateSurfGeometry2(pzSurface, zCopy.p, AX_UV_MODE_KEEP) != 0)
                AX_RAISE("ax_UpdateSurfGeometry2");
        }
        return 0;
    });
}
