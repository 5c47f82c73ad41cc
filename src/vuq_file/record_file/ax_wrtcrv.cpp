/*
 * Turns curves of the model into text records: lines, circles, ellipses and general NURBS curves,
 * and the UV and 3D curves of a T-edge. ax_wrtcrv scales a copy of the curve, attaches the
 * analytic form that the switches ask for, and picks the record type from the outcome, with the
 * general record as the fallback. The writers build the complete text in a KelRecordText first and
 * touch the file only at the end, so a curve that cannot be formatted writes nothing.
 * ax_PrepareCurveGeometryForWritingQox is the exception: it writes no text and changes the model's
 * own curve.
 */
#include "vuq_file/record_file/ax_wrtcrv.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"
#include "vuq_file/record_file/st_RecordGeometry.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_apx/approximation/ax_ApproximateCurve.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <string>

using vuq::KelRecordDisplay;
using vuq::StCurveCopy;

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";
// 180 divided by pi. The conic forms give their angles in radians and the records hold degrees:
// 1.5707963 becomes 90.
const double ST_DEGREE = 57.29577951308232;

// Results of the writers, one for each kind of failing step. They are shared by the edge curve and
// UV curve paths, so a number means the same kind of step in both.
enum : int {
    ST_RC_ELEMENT = 1,
    ST_RC_TOLERANCE = 2,
    ST_RC_BEZIER = 3,
    ST_RC_DISPLAY = 11,
    ST_RC_COLOR = 12,
    ST_RC_FLAG = 13,
    ST_RC_BODY = 14,
    ST_RC_WRITE = 41,
};

// True only for the value 1, as the switches for the analytic forms are tested. A switch set to 2
// counts as off here but as on in st_SwitchOn. The value starts at 0, so a switch that cannot be
// read counts as off.
bool st_Switch(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue == 1;
}

// True for any nonzero value; used for the Bezier switch.
bool st_SwitchOn(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue != 0;
}

// What a curve record needs from its element.
struct StCurveSource {
    // The smart pointer is kept beside the raw NURBS pointer that callers take from it, so the
    // curve object stays referenced while they work.
    mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve;
    // May be null: st_WriteTolerances then keeps the model's tolerances, and the preparation step
    // does not approximate.
    AX_ELEMENT* pzEdge = nullptr;
    // The value 1 makes the curve count as general whatever type its record has: no analytic form
    // is attached and no Bezier step is run.
    int32_t iDegenerate = 0;
};

// Also false for a curve object without a NURBS record, so after a true result callers use that
// record without a null test. After false the target may be partly filled and must not be used.
bool st_CurveSource(AX_ELEMENT* pzCurve, StCurveSource* pz)
{
    pz->pzCurve = vuq::st_RecordObject<mox::KxmBrepCurve>(pzCurve);
    if (pz->pzCurve.IsNull() || pz->pzCurve->GetCurveForVuqInternalUse() == nullptr)
        return false;
    pz->pzEdge = vuq::st_RecordHandle(pz->pzCurve->GetEdge());
    pz->iDegenerate = pz->pzCurve->GetDegenerateForVuqInternalUse();
    return true;
}

// The display values of the head, the colour mapped.
int st_HeadDisplay(const char* acName, AX_ELEMENT* pzCurve, KelRecordDisplay* pzDisplay)
{
    if (vuq::st_ReadRecordDisplay(pzCurve, vuq::ST_STYLE_LINE_TYPE, pzDisplay) != 0)
        return ax_Fail(acName, ST_RC_DISPLAY, "ax_GetCurveDispAttr");
    // The colour id is replaced in place by its mapped value, so the display values must be read
    // before this step.
    if (vuq::st_MapRecordColor(acName, pzDisplay->iColorId, &pzDisplay->iColorId) != 0)
        return ST_RC_COLOR;
    return 0;
}

// Closed and planar codes with the old-version rule for periodic curves.
int st_ClosedPlanar(const char* acName, const NW_CURVE* p, const AX_RECORD_VERSION& zVersion, int32_t* piClosed,
                    int32_t* piPlanar)
{
    if (vuq::st_RecordClosedCode(p->clsflg, piClosed) != 0 || vuq::st_RecordPlanarCode(p->plnflg, piPlanar) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "ac_CnvClsZBtoAX");
    // Code 2 is a periodic curve. An output version that does not keep periodic curves gets 1,
    // plain closed, instead.
    if (*piClosed == 2 && !zVersion.KeepsPeriodic())
        *piClosed = 1;
    return 0;
}

// The first line of the record types 301 to 304, ten integer fields. The layer is a parameter of
// its own, although z has one too, because the general record may have to write -1 in its place.
void st_Head(KelRecordText* pzText, int32_t iId, int32_t iCode, int32_t iClosed, int32_t iPlanar, int32_t iLayer,
             const KelRecordDisplay& z)
{
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8
                       AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n",
                   iId, iCode, iClosed, iPlanar, iLayer, z.iDisplay, z.iPick, z.iStyle, z.iColorId, z.iLineWidth);
}

void st_Triple(KelRecordText* pzText, const double ad[3])
{
    pzText->Format(AX_RECORD_R25 AX_RECORD_R25 AX_RECORD_R25 "\n", ad[0], ad[1], ad[2]);
}

// 302 from the record. 1 when not of order 2.
int st_FormatLine(const char* acName, int32_t iId, const NW_CURVE* p, AX_ELEMENT* pzCurve,
                  const AX_RECORD_VERSION& zVersion, KelRecordText* pzText)
{
    double dWTol = 0.0;
    ax_GetModelTolerance(ax_GetModel(), 1, &dWTol);
    // Order 2 is required, but more than two control points are accepted: only the first and the
    // last are written. The 1 is returned without a message, and st_FormatCurve then goes on to
    // the general record.
    if (p->mord != 2 || p->ncpnt < 2)
        return 1;
    double adStart[3];
    double adEnd[3];
    // Control points are counted from 0, so the last of ncpnt points has the index ncpnt - 1.
    if (ac_GetNbcCptOrd(dWTol, p, 0, adStart) != 0 || ac_GetNbcCptOrd(dWTol, p, p->ncpnt - 1, adEnd) != 0)
        return ax_Fail(acName, ST_RC_BODY, "ac_GetNbcCptOrd");
    KelRecordDisplay zDisplay;
    if (const int iRc = st_HeadDisplay(acName, pzCurve, &zDisplay))
        return iRc;
    int32_t iPlanar = 0;
    if (vuq::st_RecordPlanarCode(p->plnflg, &iPlanar) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "ac_CnvPlnZBtoAX");
    (void)zVersion;
    // The closed code is fixed at 0, as a line has two separate ends; only the planar code comes
    // from the curve.
    st_Head(pzText, iId, AX_RECORD_LINE, 0, iPlanar, zDisplay.iLayer, zDisplay);
    st_Triple(pzText, adStart);
    st_Triple(pzText, adEnd);
    return 0;
}

// 303 or 304 from the record's form. AX_WRTCRV_NO_FORM when it has none.
int st_FormatConic(const char* acName, int32_t iId, bool bEllipse, const NW_CURVE* p, AX_ELEMENT* pzCurve,
                   const AX_RECORD_VERSION& zVersion, KelRecordText* pzText)
{
    void* pForm = nullptr;
    double adCentre[3];
    double adU[3];
    double adV[3];
    // A circle fills only the first radius; the second stays 0 and is not written.
    double adRadius[2] = {0.0, 0.0};
    double dStart = 0.0;
    double dEnd = 0.0;
    if (bEllipse) {
        // The form must have been attached to the curve before. A missing or unreadable one is no
        // reported failure here: it gives the special result, so that the caller can choose
        // another record.
        if (ac_GetNbcConstEllipse(p, &pForm) != 0 || pForm == nullptr ||
            nwGetEll(static_cast<const NW_ELLIPSE*>(pForm), adCentre, adU, adV, &adRadius[0], &adRadius[1], &dStart,
                     &dEnd) != 0)
            return AX_WRTCRV_NO_FORM;
    } else {
        if (ac_GetNbcConstCircle(p, &pForm) != 0 || pForm == nullptr ||
            nwGetCir(static_cast<const NW_CIRCLE*>(pForm), adCentre, adU, adV, &adRadius[0], &dStart, &dEnd) != 0)
            return AX_WRTCRV_NO_FORM;
    }
    KelRecordDisplay zDisplay;
    if (const int iRc = st_HeadDisplay(acName, pzCurve, &zDisplay))
        return iRc;
    int32_t iClosed = 0;
    int32_t iPlanar = 0;
    if (const int iRc = st_ClosedPlanar(acName, p, zVersion, &iClosed, &iPlanar))
        return iRc;
    // A closed or periodic conic goes once round from its start.
    dStart *= ST_DEGREE;
    // For closed and periodic curves the stored end angle is ignored: a start of pi/2 gives 90 and
    // 450. An open arc just has its end converted.
    dEnd = (p->clsflg == 1 || p->clsflg == 2) ? dStart + 360.0 : dEnd * ST_DEGREE;
    // Whole turns are taken off both angles, so the sweep stays the same. 270 to 450 becomes -90
    // to 90. An end of exactly 360 is left alone, so a full ellipse from 0 is still written as 0
    // to 360. Circles are not reduced.
    if (bEllipse && dEnd > 360.0) {
        const double dTurns = 360.0 * std::floor(dEnd / 360.0);
        dStart -= dTurns;
        dEnd -= dTurns;
    }
    st_Head(pzText, iId, bEllipse ? AX_RECORD_ELLIPSE : AX_RECORD_CIRCLE, iClosed, iPlanar, zDisplay.iLayer, zDisplay);
    st_Triple(pzText, adCentre);
    st_Triple(pzText, adU);
    st_Triple(pzText, adV);
    // A line holds at most three reals. The two radii and the start angle fill one line, so the
    // ellipse's end angle needs a line of its own, while a circle's three values fit on one.
    if (bEllipse) {
        pzText->Format(AX_RECORD_R25 AX_RECORD_R25 AX_RECORD_R25 "\n", adRadius[0], adRadius[1], dStart);
        pzText->Format(AX_RECORD_R25 "\n", dEnd);
    } else {
        pzText->Format(AX_RECORD_R25 AX_RECORD_R25 AX_RECORD_R25 "\n", adRadius[0], dStart, dEnd);
    }
    return 0;
}

// 301 of an edge curve from the record.
int st_FormatGeneral(const char* acName, int32_t iId, const NW_CURVE* p, int32_t iType, int32_t iDegenerate,
                     AX_ELEMENT* pzCurve, const AX_RECORD_VERSION& zVersion, KelRecordText* pzText)
{
    KelRecordDisplay zDisplay;
    if (const int iRc = st_HeadDisplay(acName, pzCurve, &zDisplay))
        return iRc;
    int32_t iClosed = 0;
    int32_t iPlanar = 0;
    if (const int iRc = st_ClosedPlanar(acName, p, zVersion, &iClosed, &iPlanar))
        return iRc;
    // Versions that hide the layer get -1 in the layer field; the line and conic records write the
    // layer as it was read.
    const int32_t iLayer = zVersion.HidesLayer() ? -1 : zDisplay.iLayer;
    int32_t iRational = 0;
    if (vuq::st_RecordRationalCode(p->ratflg, &iRational) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "ac_CnvRatZBtoAX");
    // The order of the tests matters. Degenerate comes first because st_FormatCurve does not bring
    // such a curve into Bezier form, so it must not get the Bezier code even with the switch on.
    // The curve's own type is used only when neither applies.
    int32_t iTypeCode = AX_CURVE_TYPE_NURBS;
    if (iDegenerate == 1)
        iTypeCode = AX_CURVE_TYPE_DEGENERATE;
    else if (st_SwitchOn(AX_SW_NURBS_CV_BEZIER))
        iTypeCode = AX_CURVE_TYPE_BEZIER;
    else if (vuq::st_RecordCurveTypeCode(iType, &iTypeCode) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "ac_CnvTypZBtoAX");
    st_Head(pzText, iId, AX_RECORD_NURBS_CURVE, iClosed, iPlanar, iLayer, zDisplay);
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iTypeCode, iRational, p->mord, p->ncpnt);
    // The body is formatted with the same type and rational codes that were just written, so the
    // head and the data that follows it agree.
    if (vuq::st_FormatNurbsCurveBody(iTypeCode, iRational, p, pzText) != 0)
        return ax_Fail(acName, ST_RC_BODY, "st_WriteNurbsCurveBody");
    return 0;
}

void st_ShowWarning(int iLevel, const std::string& strText)
{
    ax_ShowMessageString(AX_MESSAGE_WARNING, iLevel, strText.c_str());
}

// The analytic form that the switches ask for, attached to the record; a
// form that cannot be attached makes the record general. *pbAttached
// tells whether the attach step ran and kept the type.
void st_AttachForm(const double adTol[3], NW_CURVE* p, int32_t iDegenerate, int32_t iRecordId, bool* pbAttachRan)
{
    *pbAttachRan = false;
    // A degenerate curve is taken as general, which matches none of the three cases below, so its
    // record is left untouched.
    const int32_t iType = iDegenerate == 1 ? NW_TYPE_GENERAL : p->type;
    const bool bWanted = (iType == NW_TYPE_LINE && st_Switch(AX_SW_LINE_FORM)) ||
                         (iType == NW_TYPE_CIRCLE && st_Switch(AX_SW_CIRCLE_FORM)) ||
                         (iType == NW_TYPE_ELLIPSE && st_Switch(AX_SW_ELLIPSE_FORM));
    if (!bWanted)
        return;
    *pbAttachRan = true;
    // Zero or less keeps the type and the form; only a positive result is a failure.
    if (gm_AttachAnalyticCurve(adTol, p) <= 0)
        return;
    // The warning needs a real record id as well as the debug level. The fallback below happens
    // with or without it.
    if (iRecordId > 0 && ax_GetDebugLevel() > 1) {
        std::string strText;
        mog_sprintf(strText, "/ax_wrtcrv/ failed to attach analytic expression. type =(%" PRId32 "), id=(%" PRId32 ")",
                    iType, iRecordId);
        st_ShowWarning(2, strText);
    }
    // The type must go back to general: callers read it again to choose the record, and would
    // otherwise look for a form that is not there.
    ac_SetNbcType(p, NW_TYPE_GENERAL);
}

// The general form in Bezier form, on the work copy. A curve that would
// need the re-approximation first (a rational one) is refused rather than
// written under a type code that promises a form it does not have.
int st_SetCurveGeneral(const char* acName, const double adTol[3], StCurveCopy* pzCopy)
{
    // The type is dropped before the knots are changed, so the result is no longer marked as a
    // line or a conic.
    ac_SetNbcType(pzCopy->p, NW_TYPE_GENERAL);
    if (vuq::st_BringCurveIntoBezierForm(acName, adTol, pzCopy) != 0)
        return ax_Fail(acName, ST_RC_BEZIER, "ax_ApproximateCurve");
    return 0;
}

int st_WriteText(const char* acName, FILE* pzFile, const KelRecordText& zText)
{
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
        return ax_Fail(acName, ST_RC_WRITE, ST_FILE_WRITING_ERROR);
    return 0;
}

// The tolerances of the write: the model's, the third replaced by the
// edge's strict fit tolerance while isolated edges must not move.
bool st_WriteTolerances(AX_ELEMENT* pzEdge, double adTol[3])
{
    _AX_MODEL* pzModel = ax_GetModel();
    // Only this failure ends the write. If the flag or the strict tolerance cannot be read, the
    // model's values stay.
    if (ax_GetModelCalcTolerances(pzModel, adTol) != 0)
        return false;
    int32_t iQuit = 0;
    double dStrict = 0.0;
    // All conditions must hold, including a strict value above 0. With a model value of 0.01 and a
    // strict one of 0.001, adTol[2] becomes 0.001; a strict value of 0 leaves 0.01.
    if (pzEdge != nullptr && ax_GetFlagQuitMovingIsolatedEdge(pzModel, &iQuit) == 0 && iQuit != 0 &&
        ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(pzEdge, &dStrict) == 0 && dStrict > 0.0)
        adTol[2] = dStrict;
    return true;
}

// One edge curve into the text: the whole of ax_wrtcrv but the write.
int st_FormatCurve(const char* acName, int32_t iId, AX_ELEMENT* pzCurve, KelRecordText* pzText)
{
    StCurveSource zSource;
    if (!st_CurveSource(pzCurve, &zSource))
        return ax_Fail(acName, ST_RC_ELEMENT, "ax_GetCurveGeometryPtr");
    double adTol[3];
    if (!st_WriteTolerances(zSource.pzEdge, adTol))
        return ax_Fail(acName, ST_RC_TOLERANCE, "ax_GetModelCalcTolerances");
    AX_RECORD_VERSION zVersion{};
    ax_GetRecordOutputVersion(&zVersion);

    // Everything below works on the copy: the model's curve stays as it is.
    StCurveCopy zCopy;
    // The copy is scaled before a form is attached, so the centre and radii of a conic already
    // come out in the units of the file.
    if (vuq::st_CopyCurveForRecord(zSource.pzCurve->GetCurveForVuqInternalUse(), vuq::st_RecordLengthScale(),
                                   &zCopy) != 0)
        return ax_Fail(acName, ST_RC_ELEMENT, "ac_SclNbsCrv");
    NW_CURVE* p = zCopy.p;
    bool bAttachRan = false;
    st_AttachForm(adTol, p, zSource.iDegenerate, iId, &bAttachRan);

    // Read again after st_AttachForm, which may have set the type back to general.
    int32_t iType = zSource.iDegenerate == 1 ? NW_TYPE_GENERAL : p->type;
    const bool bBezier = st_SwitchOn(AX_SW_NURBS_CV_BEZIER);
    // A curve without a type is no error: it is written as general, with a warning at a higher
    // debug level only.
    if (iType == -1) {
        iType = NW_TYPE_GENERAL;
        ac_SetNbcType(p, NW_TYPE_GENERAL);
        if (ax_GetDebugLevel() > 1) {
            std::string strText;
            mog_sprintf(strText,
                        "/ax_wrtcrv/ Warning!! Curve Type must be specified. Force to set General. index=(%" PRId32
                        ")\n",
                        iId);
            st_ShowWarning(6, strText);
        }
    } else if (iType == NW_TYPE_LINE && st_Switch(AX_SW_LINE_FORM)) {
        // The line is built in a text of its own and joined only on success, so nothing of a
        // failed attempt can end up in front of the general record.
        KelRecordText zLine;
        // Any nonzero result goes on to the general record. A curve marked as a line but of order
        // 4 gives 1 here and is then written as 301.
        if (st_FormatLine(acName, iId, p, pzCurve, zVersion, &zLine) == 0) {
            pzText->Add(zLine);
            return 0;
        }
        if (ax_GetDebugLevel() > 1) {
            std::string strText;
            mog_sprintf(strText, "/ax_wrtcrv/ Error!! Line is not order 2. id=(%" PRId32 ")", iId);
            st_ShowWarning(2, strText);
        }
    } else if ((iType == NW_TYPE_CIRCLE && st_Switch(AX_SW_CIRCLE_FORM)) ||
               (iType == NW_TYPE_ELLIPSE && st_Switch(AX_SW_ELLIPSE_FORM) && p->mord == 3)) {
        // An ellipse gets here only with order 3; one of another order is written as a general
        // curve. A circle is not tested for its order.
        const bool bEllipse = iType == NW_TYPE_ELLIPSE;
        KelRecordText zConic;
        const int iRc = st_FormatConic(acName, iId, bEllipse, p, pzCurve, zVersion, &zConic);
        // Zero and positive results end here, as success or as a real failure. A negative one
        // means that there is no form to write, and the curve goes on to the general record.
        if (iRc >= 0) {
            if (iRc != 0 && ax_GetDebugLevel() > 2)
                ax_ShowMessageString(AX_MESSAGE_ERROR, 3,
                                     bEllipse ? "/ax_wrtcrv/ Error!! in ax_wrtell" : "/ax_wrtcrv/ Error!! in ax_wrtcir");
            if (iRc == 0)
                pzText->Add(zConic);
            return iRc;
        }
    }
    (void)bAttachRan;
    // Under switch 46 every general record is written with the Bezier type
    // code, so its knots are brought into that form here, also for a curve
    // that was general already.
    if (bBezier && zSource.iDegenerate != 1) {
        // A failure ends the write, since st_FormatGeneral would put the Bezier code on the curve
        // whatever its knots look like.
        if (const int iRc = st_SetCurveGeneral(acName, adTol, &zCopy))
            return iRc;
        // The Bezier step works on the holder and may have put another curve into it, so the
        // pointer is taken again.
        p = zCopy.p;
        iType = NW_TYPE_GENERAL;
    }
    return st_FormatGeneral(acName, iId, p, iType, zSource.iDegenerate, pzCurve, zVersion, pzText);
}

// A UV or UV3D record into the text.
int st_FormatUvRecord(const char* acName, int32_t iId, AX_ELEMENT* pzUvc, bool b3D, KelRecordText* pzText)
{
    const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzTEdge = vuq::st_RecordObject<mox::KxmBrepTEdge>(pzUvc);
    // A handle that is no T-edge and a T-edge without UV geometry both end in a null record, which
    // gives one common failure below.
    const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pzTEdge.IsNull() ? nullptr : pzTEdge->GetUVGeom();
    const NW_CURVE* pzRecord = nullptr;
    if (!pzUVGeom.IsNull())
        pzRecord = b3D ? pzUVGeom->Get3DCurveForVuqInternalUse() : pzUVGeom->GetUVCurveForVuqInternalUse();
    if (pzRecord == nullptr)
        return ax_Fail(acName, ST_RC_ELEMENT, b3D ? "ax_GetUvg3DGeometryPtr" : "ax_GetUvcGeometryPtr");
    double adTol[3] = {0.0, 0.0, 0.0};
    double dWTol = 0.0;
    // The tolerance serves the weight test further down. The 3D curve takes the second calculation
    // tolerance and fails without it; the UV curve takes a single model tolerance and goes on with
    // 0 if that cannot be read.
    if (b3D) {
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, ST_RC_TOLERANCE, "ax_GetModelCalcTolerances");
        dWTol = adTol[1];
    } else {
        ax_GetModelTolerance(ax_GetModel(), 1, &dWTol);
    }
    AX_RECORD_VERSION zVersion{};
    ax_GetRecordOutputVersion(&zVersion);
    StCurveCopy zCopy;
    // UV values are surface parameters, not lengths, so the unit scale applies only to the 3D
    // curve.
    if (vuq::st_CopyCurveForRecord(pzRecord, b3D ? vuq::st_RecordLengthScale() : 1.0, &zCopy) != 0)
        return ax_Fail(acName, ST_RC_ELEMENT, "ac_SclNbsCrv");
    const NW_CURVE* p = zCopy.p;
    int32_t iClosed = 0;
    int32_t iPlanar = 0;
    if (const int iRc = st_ClosedPlanar(acName, p, zVersion, &iClosed, &iPlanar))
        return iRc;
    // These curves have no display values of their own: the layer and the five display fields are
    // written as 0.
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8
                       AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n",
                   iId, static_cast<int32_t>(AX_RECORD_NURBS_CURVE), iClosed, iPlanar, 0, 0, 0, 0, 0, 0);
    // Rational only when some weight really differs from 1.
    int iWeighted = 0;
    // The weights are tested, not the curve's rational flag. A curve flagged as rational whose
    // weights are all 1 is written as non-rational.
    if (ap_CheckRatCrv(dWTol, p, &iWeighted) != 0)
        return ax_Fail(acName, ST_RC_FLAG, "gm_CheckNbcRational");
    int32_t iRational = 0;
    vuq::st_RecordRationalCode(iWeighted != 0 ? 1 : 0, &iRational);
    // The type code is what tells the two kinds apart in the file, as both use the record type
    // 301.
    const int32_t iTypeCode = b3D ? AX_CURVE_TYPE_UV3D : AX_CURVE_TYPE_UV;
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n", iTypeCode, iRational, p->mord, p->ncpnt);
    if (vuq::st_FormatNurbsCurveBody(iTypeCode, iRational, p, pzText) != 0)
        return ax_Fail(acName, ST_RC_BODY, "st_WriteNurbsCurveBody");
    return 0;
}

// A form writer on the curve's record as it is.
template <class F>
int st_WriteForm(const char* acName, FILE* pzFile, AX_ELEMENT* pzCurve, F fnFormat)
{
    // Unlike ax_wrtcrv, this path neither copies, scales nor attaches anything: the form must
    // already be on the curve. If it is missing, the formatter's result is returned and nothing is
    // written.
    return KXU_GUARD_RC(acName, 99, [&] {
        StCurveSource zSource;
        if (!st_CurveSource(pzCurve, &zSource))
            return ax_Fail(acName, ST_RC_ELEMENT, "ax_GetCurveGeometryPtr");
        AX_RECORD_VERSION zVersion{};
        ax_GetRecordOutputVersion(&zVersion);
        // Must be alive before the first number is formatted, as the text may not depend on the
        // decimal sign of the caller's locale.
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        const int iRc = fnFormat(zSource.pzCurve->GetCurveForVuqInternalUse(), zVersion, &zText);
        if (iRc != 0)
            return iRc;
        return st_WriteText(acName, pzFile, zText);
    });
}

} // namespace

// Chooses the record type itself, whereas ax_wrtlin, ax_wrtcir and ax_wrtell write one fixed type
// or fail.
int ax_wrtcrv(FILE* pzFile, int32_t iId, AX_ELEMENT* pzCurve)
{
    static const char* const acName = "ax_wrtcrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        if (const int iRc = st_FormatCurve(acName, iId, pzCurve, &zText))
            return iRc;
        return st_WriteText(acName, pzFile, zText);
    });
}

// Needs a curve of order 2 but does not look at its type; another order returns 1 and there is no
// fallback to a general record.
int ax_wrtlin(FILE* pzFile, int32_t iId, AX_ELEMENT* pzCurve)
{
    return st_WriteForm("ax_wrtlin", pzFile, pzCurve,
                        [&](const NW_CURVE* p, const AX_RECORD_VERSION& zVersion, KelRecordText* pzText) {
                            return st_FormatLine("ax_wrtlin", iId, p, pzCurve, zVersion, pzText);
                        });
}

// Needs a circle form on the curve and returns AX_WRTCRV_NO_FORM without one. An open quarter from
// 0 to pi/2 is written with the angles 0 and 90.
int ax_wrtcir(FILE* pzFile, int32_t iId, AX_ELEMENT* pzCurve)
{
    return st_WriteForm("ax_wrtcir", pzFile, pzCurve,
                        [&](const NW_CURVE* p, const AX_RECORD_VERSION& zVersion, KelRecordText* pzText) {
                            return st_FormatConic("ax_wrtcir", iId, false, p, pzCurve, zVersion, pzText);
                        });
}

// Needs an ellipse form on the curve, and does not ask for order 3 as ax_wrtcrv does before it
// chooses this record.
int ax_wrtell(FILE* pzFile, int32_t iId, AX_ELEMENT* pzCurve)
{
    return st_WriteForm("ax_wrtell", pzFile, pzCurve,
                        [&](const NW_CURVE* p, const AX_RECORD_VERSION& zVersion, KelRecordText* pzText) {
                            return st_FormatConic("ax_wrtell", iId, true, p, pzCurve, zVersion, pzText);
                        });
}

// Takes a T-edge handle, not a curve handle, and writes its parameter curve unscaled.
int ax_wrtuvcrv(FILE* pzFile, int32_t iId, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "ax_wrtuvcrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        if (const int iRc = st_FormatUvRecord(acName, iId, pzUvc, false, &zText))
            return iRc;
        return st_WriteText(acName, pzFile, zText);
    });
}

// Takes the same T-edge handle as ax_wrtuvcrv, but writes the 3D curve stored with the UV
// geometry, scaled to the file's unit.
int ax_wrtuv3dcrv(FILE* pzFile, int32_t iId, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "ax_wrtuv3dcrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        if (const int iRc = st_FormatUvRecord(acName, iId, pzUvc, true, &zText))
            return iRc;
        return st_WriteText(acName, pzFile, zText);
    });
}

// Attaches the wanted analytic form and, when bConvert is not 0 and the Bezier switch is on,
// brings the curve into Bezier form. Both happen in the model, so later writes see the changed
// curve.
int ax_PrepareCurveGeometryForWritingQox(const double adTol[3], AX_ELEMENT* pzCurve, int bConvert, int32_t iRecordId)
{
    static const char* const acName = "ax_PrepareCurveGeometryForWritingQox";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0);
        StCurveSource zSource;
        if (!st_CurveSource(pzCurve, &zSource))
            AX_RAISE("ax_GetCurveGeometryPtr");
        // The record itself changes here: the change is announced.
        NW_CURVE* p = zSource.pzCurve->GetGeometryPtr();
        if (p == nullptr)
            AX_RAISE("ax_GetCurveGeometryPtr");
        bool bAttachRan = false;
        st_AttachForm(adTol, p, zSource.iDegenerate, iRecordId, &bAttachRan);
        const int32_t iType = zSource.iDegenerate == 1 ? NW_TYPE_GENERAL : p->type;
        // A curve that has just got its form keeps it, because the conversion would turn it into a
        // general one. A circle with the circle switch off had no attach step and is converted.
        // Degenerate curves are left out, as in st_FormatCurve.
        if (bConvert != 0 && st_SwitchOn(AX_SW_NURBS_CV_BEZIER) && !(bAttachRan && iType != NW_TYPE_GENERAL) &&
            zSource.iDegenerate != 1) {
            // A rational curve has no plain Bezier form: the edge gets the
            // Bezier-mode approximation, its UV curves kept.
            if (p->ratflg != 0 && zSource.pzEdge != nullptr) {
                // The type is set to general before the edge is approximated, since the result no
                // longer has to be the conic it was. A rational curve without an edge does not
                // come here but takes the path below.
                ac_SetNbcType(p, NW_TYPE_GENERAL);
                if (ax_ApproximateCurve(adTol, 1, zSource.pzEdge, 1) != 0)
                    AX_RAISE("ax_ApproximateCurve");
                return 0;
            }
            // Knot insertion keeps the curve's shape and parameters, so the
            // UV curves of the edge stay valid.
            StCurveCopy zCopy;
            // The knots are inserted into a copy, and the model's curve is replaced only when that
            // has succeeded, so a failure does not leave it half converted.
            if (nwCpyNbs(p, &zCopy.p) != 0)
                AX_RAISE("nwCpyNbs");
            if (st_SetCurveGeneral(acName, adTol, &zCopy) != 0)
                AX_RAISE("ax_ApproximateCurve");
            if (ax_UpdateCurveGeometry2(pzCurve, zCopy.p, 1) != 0)
                AX_RAISE("ax_UpdateCurveGeometry2");
        }
        return 0;
    });
}
