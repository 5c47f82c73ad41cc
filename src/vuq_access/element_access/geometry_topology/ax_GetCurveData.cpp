/*
 * Reads and edits the data of curve holders and of the NURBS record behind them. Plain fields go
 * through st_ReadField and display data through the st_display templates. Functions that need the
 * record fetch it with ax_GetCurveGeometryPtr first, then evaluate, copy, read or change it; the
 * two end points share st_PointAt and the two setters share st_SetRecordField. Some functions
 * forward the code of an inner call while others replace it with a fixed one, so a code has
 * meaning only together with the function that returned it.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"

#include "vuq_access/element_access/body_model/ac_CnvZBtoAX.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

using mox::KxmBrepCurve;
using mox::KxmSmartPtr;
using st_brep::Meaning;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {

// What the guard of ax_GetCurveName returns when an exception reaches it.
enum : int { AX_RC_INTERNAL = 99 };

// The plain field getters (style R): 1 null curve, 2 null output, then read.
template <class V, class F>
int st_ReadField(const char* acName, AX_ELEMENT* pzCurve, V* pValue, F fnRead)
{
    return st_display::ReadField<KxmBrepCurve>(acName, pzCurve, pValue, fnRead);
}

// The point of the curve at the parameter that fnParam gives.
template <class F>
int st_PointAt(const char* acName, const double adTol[3], AX_ELEMENT* pzCurve, double adPoint[3], F fnParam)
{
    NW_CURVE* pzNurbs = nullptr;
    // A holder without a record fails here too, since both the parameter function and the
    // evaluation read the record.
    if (ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
        return ax_Fail(acName, 1, "ax_GetCurveGeometryPtr Error");
    // The evaluation needs both; without them it cannot be made.
    if (adTol == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 2, "nwGtPtVc Error");
    double t = 0.0;
    // The order matters: fnParam must fill t before the evaluation uses it, and || skips the
    // evaluation when fnParam fails. The cast reads the three doubles of adTol as a ZB_TOL, so it
    // relies on that type having the same layout.
    if (fnParam(pzNurbs, &t) != 0 ||
        nwGtPtVc(reinterpret_cast<const ZB_TOL*>(adTol), 0, t, pzNurbs, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "nwGtPtVc Error");
    return 0;
}

// One rule for the two record-field setters (style R, short records).
int st_SetRecordField(const char* acName, AX_ELEMENT* pzCurve, int iValue, int32_t NW_CURVE::*pField)
{
    if (pzCurve == nullptr)
        return st_brep::ShortFail(acName, 1, NULL_POINTER);
    NW_CURVE* pzNurbs = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzNurbs))
        return st_brep::ShortFail(acName, iRc, "ax_GetCurveGeometryPtr");
    // Code 2 here means that the holder has no record to write to.
    if (pzNurbs == nullptr)
        return st_brep::ShortFail(acName, 2, NULL_POINTER);
    // Announces only the first real change, and does so while the record still holds the old
    // value. On a record that is not dirty, writing 3 over 3 announces nothing; writing 5 over 3
    // sets dirty and notifies; writing 7 after that only stores the value.
    if (pzNurbs->chghdr.dirty == 0 && pzNurbs->*pField != iValue) {
        pzNurbs->chghdr.dirty = 1;
        zbNotifyGeomChange(&pzNurbs->chghdr);
    }
    // The member pointer selects the field, so type and clsflg follow the same announcement rule.
    // The value is stored as given.
    pzNurbs->*pField = iValue;
    return 0;
}

} // namespace

int ax_CopyCurveGeometry(AX_ELEMENT* pzCurve, NW_CURVE** ppzCopy)
{
    const char* acName = "ax_CopyCurveGeometry";
    if (pzCurve == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (ppzCopy == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    NW_CURVE* pzNurbs = nullptr;
    // A forwarded code can equal the 1 or 2 used above; the text in the error record tells them
    // apart.
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzNurbs))
        return ax_Fail(acName, iRc, "ax_GetCurveGeometryPtr");
    // A null record is not sorted out beforehand; whatever nwCpyNbs returns for it becomes the
    // result.
    if (const int iRc = nwCpyNbs(pzNurbs, ppzCopy))
        return ax_Fail(acName, iRc, "nwCpyNbs");
    return 0;
}

int ax_GetCurveAllModifyNum(AX_ELEMENT* pzCurve, int* piNum)
{
    return st_ReadField("ax_GetCurveAllModifyNum", pzCurve, piNum,
                        [](const KxmBrepCurve& z) { return z.GetAllModifyNumberForVuqInternalUse(); });
}

int ax_GetCurveModifyNum(AX_ELEMENT* pzCurve, int* piNum)
{
    return st_ReadField("ax_GetCurveModifyNum", pzCurve, piNum,
                        [](const KxmBrepCurve& z) { return z.GetModifyNumberForVuqInternalUse(); });
}

int ax_GetCurveDegenFlag(AX_ELEMENT* pzCurve, int* piFlag)
{
    // Only 0 and 1 are handed out as stored. Any other value reads as -1, so a stored 2 gives -1
    // while the call itself still succeeds.
    return st_ReadField("ax_GetCurveDegenFlag", pzCurve, piFlag, [](const KxmBrepCurve& z) {
        const int32_t iStored = z.GetDegenerateForVuqInternalUse();
        return iStored == 0 || iStored == 1 ? iStored : -1;
    });
}

int ax_GetCurveLength(AX_ELEMENT* pzCurve, double* pdLength)
{
    return st_ReadField("ax_GetCurveLength", pzCurve, pdLength,
                        [](const KxmBrepCurve& z) { return z.GetLengthForVuqInternalUse(); });
}

int ax_GetCurveLengthType(AX_ELEMENT* pzCurve, int* piType)
{
    return st_ReadField("ax_GetCurveLengthType", pzCurve, piType,
                        [](const KxmBrepCurve& z) { return z.GetLengthTypeForVuqInternalUse(); });
}

int ax_GetCurveEdge(AX_ELEMENT* pzCurve, AX_ELEMENT** ppzEdge)
{
    // Turns the edge object into the element handle that callers of this interface work with.
    return st_ReadField("ax_GetCurveEdge", pzCurve, ppzEdge,
                        [](const KxmBrepCurve& z) { return st_brep::HandleOf(z.GetEdge()); });
}

int ax_GetCurveGeometryPtr(AX_ELEMENT* pzCurve, NW_CURVE** ppzGeometry)
{
    // Hands out the holder's own record, not a copy: st_SetRecordField writes through this
    // pointer. Callers must not free it, and should use ax_CopyCurveGeometry when they need a
    // separate record.
    return st_ReadField("ax_GetCurveGeometryPtr", pzCurve, ppzGeometry,
                        [](KxmBrepCurve& z) { return z.GetGeometryPtr(); });
}

int ax_GetCurveDummy(AX_ELEMENT* pzCurve, int iIndex, int* piValue)
{
    return st_display::ReadDummy<KxmBrepCurve>("ax_GetCurveDummy", pzCurve, iIndex, piValue);
}

int ax_GetCurveEndPoint(const double adTol[3], AX_ELEMENT* pzCurve, double adPoint[3])
{
    // The point is evaluated on the NURBS record and not taken from a vertex. The start point
    // differs only in the parameter function passed.
    return st_PointAt("ax_GetCurveEndPoint", adTol, pzCurve, adPoint, ac_GetNbcEndParam);
}

int ax_GetCurveStartPoint(const double adTol[3], AX_ELEMENT* pzCurve, double adPoint[3])
{
    return st_PointAt("ax_GetCurveStartPoint", adTol, pzCurve, adPoint, ac_GetNbcStartParam);
}

int ax_GetCurveLayer(AX_ELEMENT* pzCurve, int* piLayer)
{
    return st_display::GetLayer<KxmBrepCurve>("ax_GetCurveLayer", pzCurve, piLayer);
}

int ax_GetCurveLayerText(AX_ELEMENT* pzCurve, char** ppacText)
{
    return st_display::GetLayerText<KxmBrepCurve>("ax_GetCurveLayerText", pzCurve, ppacText);
}

int ax_GetCurveDispAttr(AX_ELEMENT* pzCurve, int iKind, int* piValue)
{
    // The allowed kinds and the layer getter with its name are passed in, so the shared routine
    // needs no knowledge of curves.
    return st_display::GetDispAttr<KxmBrepCurve>("ax_GetCurveDispAttr", pzCurve, iKind, piValue,
                                                 st_display::CURVE_KINDS, "ax_GetCurveLayer", ax_GetCurveLayer);
}

int ax_GetCurveMaterialColor(AX_ELEMENT* pzCurve, AX_MATERIAL_COLOR* pzColor, int* pbOk)
{
    return st_display::GetMaterialColor<KxmBrepCurve>("ax_GetCurveMaterialColor", pzCurve, pzColor, pbOk);
}

int ax_GetCurveMaterialColorRgb(AX_ELEMENT* pzCurve, double adValue[3], int* pbOk)
{
    return st_display::GetMaterialColorRgb<KxmBrepCurve>("ax_GetCurveMaterialColorRgb", pzCurve, adValue, pbOk);
}

int ax_GetCurveName(AX_ELEMENT* pzCurve, int nBuffer, int* piLength, char* acBuffer, int* pbOk)
{
    return KXU_GUARD_RC("ax_GetCurveName", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzEdge = nullptr;
        // The name is kept on the edge, so the edge is looked up first. A failed lookup is raised
        // and leaves as the guard's code, whereas the codes of ax_GetEdgeNameProperty are returned
        // unchanged.
        if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0)
            AX_RAISE("ax_GetCurveEdge");
        return ax_GetEdgeNameProperty(pzEdge, nBuffer, piLength, acBuffer, pbOk);
    });
}

int ax_GetCurveOpnCls(AX_ELEMENT* pzCurve, int* piFlag)
{
    const char* acName = "ax_GetCurveOpnCls";
    if (pzCurve == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (piFlag == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    NW_CURVE* pzNurbs = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzNurbs))
        return ax_Fail(acName, iRc, "ax_GetCurveGeometryPtr");
    // Code 3 marks a holder without a record; 1 and 2 stand for the null arguments.
    if (pzNurbs == nullptr)
        return ax_Fail(acName, 3, NULL_POINTER);
    *piFlag = pzNurbs->clsflg;
    return 0;
}

int ax_GetCurveType(AX_ELEMENT* pzCurve, int* piType)
{
    const char* acName = "ax_GetCurveType";
    if (pzCurve == nullptr)
        return st_brep::ShortFail(acName, 1, NULL_POINTER);
    if (piType == nullptr)
        return st_brep::ShortFail(acName, 2, NULL_POINTER);
    NW_CURVE* pzNurbs = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzNurbs))
        return st_brep::ShortFail(acName, iRc, "ax_GetCurveGeometryPtr");
    if (pzNurbs == nullptr)
        return st_brep::ShortFail(acName, 3, NULL_POINTER);
    *piType = pzNurbs->type;
    return 0;
}

int ax_GetCurveTypeAx(AX_ELEMENT* pzCurve, int* piType)
{
    const char* acName = "ax_GetCurveTypeAx";
    int iType = 0;
    // Reads into a local, so *piType stays untouched when this step fails. Each failure code of
    // ax_GetCurveType becomes 1 here.
    if (ax_GetCurveType(pzCurve, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetCurveType Error");
    if (ac_CnvTypZBtoAX(iType, piType) != 0)
        return ax_Fail(acName, 2, "ac_CnvTypZBtoAX Error");
    return 0;
}

int ax_SetCurveType(AX_ELEMENT* pzCurve, int iType)
{
    // Takes the number in the form ax_GetCurveType returns, not the converted one from
    // ax_GetCurveTypeAx.
    return st_SetRecordField("ax_SetCurveType", pzCurve, iType, &NW_CURVE::type);
}

int ax_SetCurveOpnCls(AX_ELEMENT* pzCurve, int iFlag)
{
    // Writes the same field that ax_GetCurveOpnCls reads.
    return st_SetRecordField("ax_SetCurveOpnCls", pzCurve, iFlag, &NW_CURVE::clsflg);
}
