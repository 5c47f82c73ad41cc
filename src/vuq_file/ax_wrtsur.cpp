/*
 * Turns a model surface into the text of a 401 record (general surface) or a 402 record (plane).
 * The work runs on a scaled copy: the analytic form is attached if the switches ask for it, the
 * surface type and the switches then choose the record, and a plane that cannot be written as 402
 * falls back to 401. Text is collected in full before the file is touched, so a surface that fails
 * leaves no partial record. A second writer produces 402 alone, without fallback, and a separate
 * preparation step attaches the form to the model's own surface instead of a copy.
 */
#include "vuq_file/ax_wrtsur.h"

#include "vuq_file/ax_RecordLayout.h"
#include "vuq_file/st_RecordElementRead.h"
#include "vuq_file/st_RecordGeometry.h"

#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_Raise.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_env/ax_SwitchId.h"
#include "vuq_env/ax_switch.h"
#include "vuq_geometry/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/ap/ap_flags.h"

#include <vector>

using vuq::KelRecordDisplay;
using vuq::StSurfaceCopy;

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";

// 11 stands for two failures, the display attributes and a surface that is not a plane; the logged
// message tells them apart. The codes come back unchanged from the two record writers.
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
    // A value other than these two, such as 1, gives a 402 record whether or not the surface has a
    // face.
    ST_PLANE_GENERAL = 0,
    ST_PLANE_WITHOUT_FACE = 2,
};

// The result of ax_GetSwitch is not looked at; a switch it does not set reads as 0.
int st_SwitchValue(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue;
}

// On means exactly 1. A switch with more values, such as NON_LIMIT_PLANE at 2, counts as off here,
// so callers that need the other values use st_SwitchValue.
bool st_Switch(int iSwitch)
{
    return st_SwitchValue(iSwitch) == 1;
}

// Tells whether a surface of this type is to carry its analytic form. A torus is also a surface of
// revolution, so either switch turns it on; types without a switch, the general one included, give
// false and are left unattached.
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
        // With the Bezier switch at 1, st_FormatSurface has made the surface general before this
        // is asked, so the analytic codes above are reached with that switch off.
        return st_SwitchValue(AX_SW_NURBS_SF_BEZIER) == 1 ? AX_SURFACE_TYPE_BEZIER : AX_SURFACE_TYPE_NURBS;
    }
}

// 1 closed u, 2 closed v, 10 periodic u, 20 periodic v; -1 unknown.
int32_t st_ClosureCode(int32_t iU, int32_t iV, const AX_RECORD_VERSION& zVersion)
{
    // One unknown direction makes the whole code unknown, even if the other is known.
    if (iU == -1 || iV == -1)
        return -1;
    // Output versions without periodic codes get a periodic direction as closed. For u periodic
    // and v closed (2 and 1) the sum below is 10 + 2 = 12, or 1 + 2 = 3 once u is lowered.
    if (!zVersion.KeepsPeriodic()) {
        iU = iU == 2 ? 1 : iU;
        iV = iV == 2 ? 1 : iV;
    }
    return (iU == 1 ? 1 : 0) + (iV == 1 ? 2 : 0) + (iU == 2 ? 10 : 0) + (iV == 2 ? 20 : 0);
}

// Packs both pole flags into one number: v gives 1 to 3, u gives 4 to 6. The v flag wins if both
// are set: u 2 with v 0 gives 5, but u 2 with v 3 gives 3 and the u poles are not recorded. An
// unknown flag in either direction gives -1.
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
    // The output stays unset on refusal, so the caller must test the result before using it.
    if (iRotation < -1 || iRotation > 1)
        return 2;
    *piCode = iRotation == -1 ? -1 : iRotation + 1;
    return 0;
}

// Faces on the surface's trimmed surface.
bool st_HasFace(const mox::KxmSmartPtr<mox::KxmBrepSurface>& pzSurface)
{
    std::vector<AX_ELEMENT*> vFace;
    // A surface without a trimmed surface, or whose face list cannot be read, counts as having no
    // face and so may become a 402 record under switch value 2.
    AX_ELEMENT* pzTSur = vuq::st_RecordHandle(pzSurface->GetTSurface());
    return pzTSur != nullptr && vuq::st_RecordList(pzTSur, AX_LIST_TSUR_FACE, &vFace) && !vFace.empty();
}

// Display part of the head line, shared by both records. The colour id is replaced in place by its
// mapped value, so what the callers print is already the record's colour.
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
    // Just a positive result is a failure. Failures of the geometry steps are warnings, since
    // st_FormatSurface can still write the surface as 401; the comma expression logs and then
    // returns the code itself, whatever ax_Warn returns.
    if (gm_AttachAnalyticSurface(adTol, p) > 0)
        return ax_Warn(acName, ST_RC_ATTACH, "gm_AttachAnalyticSurface"), ST_RC_ATTACH;
    double adOrigin[3];
    double adU[3];
    double adV[3];
    // The type is looked at after the attach call, and each plane type has its own accessor. Null
    // is passed for the outputs the record has no place for.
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
    // Unlike the 401 head line, this one has seven fields in every output version: no closure,
    // pole or transparency, and the layer is written even where the version hides it for 401.
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n",
                   iId, static_cast<int32_t>(AX_RECORD_PLANE), zDisplay.iLayer, zDisplay.iDisplay, zDisplay.iPick,
                   zDisplay.iStyle, zDisplay.iColorId);
    st_Triple(pzText, adOrigin);
    st_Triple(pzText, adU);
    st_Triple(pzText, adV);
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
    // A version that hides layers still gets the column, filled with -1, so that the later fields
    // keep their places.
    const int32_t iLayer = zVersion.HidesLayer() ? -1 : zDisplay.iLayer;
    const int32_t iClosure = st_ClosureCode(p->uclsflg, p->vclsflg, zVersion);
    const int32_t iPole = st_PoleCode(p->upolflg, p->vpolflg);
    // Output versions from 2 on have a tenth field, the transparency; older ones end the line
    // after the pole code.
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
    // Both flags are reset to -1 before nfStRatF, so the values read below are not the ones copied
    // from the model.
    p->vratflg = -1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nfStRatF(&zTol, p) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "gm_CheckNbfRational");
    // A flag other than 1 is written as 0, so the file holds a plain yes or no.
    const int32_t iURational = p->uratflg == 1 ? 1 : 0;
    const int32_t iVRational = p->vratflg == 1 ? 1 : 0;
    int32_t iRotation = -1;
    // A general surface has no rotation direction, so its stored value is ignored and -1 goes out.
    // This also covers a plane that fell back to the general form.
    if (st_RotationCode(p->type == NF_TYPE_GENERAL ? -1 : p->rotprm, &iRotation) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "rotation parameter");
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8
                       AX_RECORD_I8 "\n",
                   st_SurfaceTypeCode(p->type), iURational, iVRational, p->uord, p->vord, p->ucpnt, p->vcpnt,
                   iRotation);
    // A knot vector has order + control points entries: order 4 with 6 points gives 10. The cast
    // widens before the addition, so the sum cannot overflow 32 bits.
    pzText->RealBlock(AX_RECORD_R25, p->uknot, static_cast<int64_t>(p->uord) + p->ucpnt);
    pzText->RealBlock(AX_RECORD_R25, p->vknot, static_cast<int64_t>(p->vord) + p->vcpnt);
    // The record keeps the points u fastest, as the file wants them.
    const bool bWeight = iURational == 1 || iVRational == 1;
    // Being rational in one direction is enough for weights to be written for all points, as there
    // is one weight per point and not per direction.
    const size_t nPoint = static_cast<size_t>(p->ucpnt) * static_cast<size_t>(p->vcpnt);
    std::vector<double> vdValue;
    vdValue.reserve(nPoint * 4u);
    // Points are stored four values apart, weight last; without weights the fourth is skipped. A 2
    // by 2 net therefore yields 16 values when rational and 12 when not, and a reader must use the
    // two rational flags to know which.
    for (size_t i = 0; i < nPoint; ++i) {
        for (size_t k = 0; k < (bWeight ? 4u : 3u); ++k)
            vdValue.push_back(p->cpnt[4 * i + k]);
    }
    pzText->RealBlock(AX_RECORD_R25, vdValue.data(), static_cast<int64_t>(vdValue.size()));
    return 0;
}

// The general form. A surface that is not general would need the Bezier
// conversion of switch 47, which the kernel does not offer yet: refused
// rather than written under a type code that promises that form.
int st_SetSurfaceGeneral(const char* acName, NF_SURFACE* p)
{
    // Must be taken before the next line overwrites the type, since the refusal depends on what
    // the surface was. One that was already general passes with the Bezier switch on.
    const bool bWasGeneral = p->type == NF_TYPE_GENERAL;
    ac_SetNbfType(p, NF_TYPE_GENERAL);
    if (st_SwitchValue(AX_SW_NURBS_SF_BEZIER) == 1 && !bWasGeneral)
        return ax_Fail(acName, ST_RC_BEZIER, "ax_ConvertSurfIntoBezier is not available");
    return 0;
}

// The attach step of the preparation, on any record.
int st_AttachForm(const double adTol[3], NF_SURFACE* p, bool* pbOn)
{
    *pbOn = st_IsAnalyticFormOn(p->type);
    if (!*pbOn)
        return 0;
    // After a successful attach the switches are asked again, because the answer depends on the
    // type the surface has then. Callers turn the 1 into their own error.
    if (gm_AttachAnalyticSurface(adTol, p) > 0)
        return 1;
    *pbOn = st_IsAnalyticFormOn(p->type);
    return 0;
}

// The order matters: copy, attach, choose the record, then format. The record choice reads the
// type, which the attach step may set, and both formatters change the surface they are given.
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
    // The copy carries the record's length scale, so the formatters print its coordinates as they
    // are.
    if (vuq::st_CopySurfaceForRecord(pzSurf->GetSurfaceForVuqInternalUse(), vuq::st_RecordLengthScale(), &zCopy) != 0)
        return ax_Fail(acName, ST_RC_ELEMENT, "ac_SclNbsSrf");
    NF_SURFACE* p = zCopy.p;
    bool bOn = false;
    if (st_AttachForm(adTol, p, &bOn) != 0)
        return ax_Fail(acName, ST_RC_ATTACH, "ax_PrepareSurfaceGeometryForWritingQox");
    if (bOn && st_SwitchValue(AX_SW_NURBS_SF_BEZIER) == 1)
        return ax_Fail(acName, ST_RC_BEZIER, "ax_ConvertSurfIntoBezier is not available");

    const int32_t iType = p->type;
    bool bPlaneRecord = false;
    if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE) {
        // The raw value is needed here, not on or off. At 2 the attach step above did nothing for
        // a plane, and st_FormatPlane attaches the form itself.
        const int iPlane = st_SwitchValue(AX_SW_NON_LIMIT_PLANE);
        bPlaneRecord = iPlane != ST_PLANE_GENERAL && (iPlane != ST_PLANE_WITHOUT_FACE || !st_HasFace(pzSurf));
    } else if (iType == NF_TYPE_TABCYL && p->rotprm == -1) {
        // The sweep runs along the direction of order 2.
        if (p->uord == 2)
            p->rotprm = 0;
        else if (p->vord == 2)
            p->rotprm = 1;
    }
    if (bPlaneRecord) {
        // A text of its own, so that a plane attempt that fails halfway leaves nothing in the
        // caller's text before the 401 record is formatted.
        KelRecordText zPlane;
        if (st_FormatPlane(acName, iId, adTol, p, pzSurface, &zPlane) == 0) {
            pzText->Add(zPlane);
            return 0;
        }
        // The plane writer has logged why; the surface goes general.
        if (const int iRc = st_SetSurfaceGeneral(acName, p))
            return iRc;
    }
    // With the switch off, an analytic surface keeps its type, and its 401 record carries that
    // type code together with the full knots and points.
    if (st_SwitchValue(AX_SW_NURBS_SF_BEZIER) == 1)
        if (const int iRc = st_SetSurfaceGeneral(acName, p))
            return iRc;
    return st_FormatGeneral(acName, iId, adTol, p, pzSurface, pzText);
}

int st_WriteText(const char* acName, FILE* pzFile, const KelRecordText& zText)
{
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
        return ax_Fail(acName, ST_RC_WRITE, ST_FILE_WRITING_ERROR);
    return 0;
}

} // namespace

// Formats first and writes once. A formatting failure is logged again under this name, but the
// code returned is that of the step that failed.
int ax_wrtsur(FILE* pzFile, int32_t iId, AX_ELEMENT* pzSurface)
{
    static const char* const acName = "ax_wrtsur";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Created before the first number is formatted and alive until the write is done, so it
        // spans all locale-dependent work.
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        if (const int iRc = st_FormatSurface(acName, iId, pzSurface, &zText)) {
            (void)ax_Fail(acName, iRc, "Error");
            return iRc;
        }
        return st_WriteText(acName, pzFile, zText);
    });
}

// Writes 402 without asking the plane switch or whether the surface has faces. With no general
// form to fall back to, a surface that is not a plane comes back as 11 and a failed attach as 4,
// with nothing written.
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
        // Scale 1.0 keeps the copy in the model's own lengths, unlike ax_wrtsur, which applies the
        // record scale.
        if (vuq::st_CopySurfaceForRecord(pzSurf->GetSurfaceForVuqInternalUse(), 1.0, &zCopy) != 0)
            return ax_Fail(acName, ST_RC_ELEMENT, "nfCpyNbf");
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        if (const int iRc = st_FormatPlane(acName, iId, adTol, zCopy.p, pzSurface, &zText))
            return iRc;
        return st_WriteText(acName, pzFile, zText);
    });
}

// Runs the same attach step as the writer, but on the surface held by the model, so the attached
// form stays after the call. Failures are raised inside the guard instead of being returned as the
// codes 1 to 4.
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
        const bool bBezier = st_SwitchValue(AX_SW_NURBS_SF_BEZIER) == 1;
        if (bOn && bBezier)
            AX_RAISE("ax_ConvertSurfIntoBezier is not available");
        // bRecalculate matters just for a surface without analytic form while the Bezier switch is
        // on: nonzero raises, zero leaves the surface as it is and returns 0. With the switch off
        // it has no effect.
        if (bRecalculate != 0 && !bOn && bBezier)
            AX_RAISE("ax_ConvertSurfIntoBezier is not available");
        return 0;
    });
}
