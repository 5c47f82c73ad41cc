/*
 * Writes the scalar fields and display data of a B-rep curve by two routes. The plain field
 * setters hand a lambda to st_WriteField, which turns away a null handle and runs the lambda on
 * the model object. Layer, layer text, display attributes and material colour go to the st_display
 * templates, which receive the public function's name. The increment runs the modify callbacks
 * after its guarded write has ended, and a name is passed on to the curve's edge.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"

#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepCurve;
using mox::KxmSmartPtr;
using st_brep::Meaning;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {

enum : int { AX_RC_INTERNAL = 99 };

// One rule for the field writers: 1 null curve (a record through ax_Fail,
// or a short one), then fnWrite on the live curve.
template <class F>
int st_WriteField(const char* acName, AX_ELEMENT* pzCurve, bool bShort, F fnWrite)
{
    // What fnWrite returns goes to the caller unchanged. A failed AX_CHECK or an AX_RAISE inside
    // it leaves the lambda, and the guard makes 99 of it.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzCurve == nullptr)
            return bShort ? st_brep::ShortFail(acName, 1, NULL_POINTER) : ax_Fail(acName, 1, NULL_POINTER);
        const KxmSmartPtr<KxmBrepCurve> pz = ObjectOf<KxmBrepCurve>(pzCurve);
        return fnWrite(*pz);
    });
}

} // namespace

int ax_IncrementCurveModification(AX_ELEMENT* pzCurve)
{
    const int iRc = st_WriteField("ax_IncrementCurveModification", pzCurve, false, [](KxmBrepCurve& z) {
        st_display::IncrementNumbers(z);
        return 0;
    });
    // The callbacks stand outside the guard and run only after a successful write, so a null curve
    // returns 1 without starting them.
    if (iRc == 0)
        ax_ExecElementModifyCallBack(pzCurve, AX_MODIFY_KIND_CURVE);
    return iRc;
}

int ax_ResetCurveModification(AX_ELEMENT* pzCurve)
{
    return st_WriteField("ax_ResetCurveModification", pzCurve, false, [](KxmBrepCurve& z) {
        st_display::ResetNumber(z);
        return 0;
    });
}

int ax_ResetCurveAllModification(AX_ELEMENT* pzCurve)
{
    return st_WriteField("ax_ResetCurveAllModification", pzCurve, false, [](KxmBrepCurve& z) {
        st_display::ResetBothNumbers(z);
        return 0;
    });
}

int ax_SetCurveDegenFlag(AX_ELEMENT* pzCurve, int iFlag)
{
    return st_WriteField("ax_SetCurveDegenFlag", pzCurve, true, [&](KxmBrepCurve& z) {
        // A flag out of range is not an error here: 2 or -5 is stored as -1 and the call still
        // returns 0.
        z.SetDegenerateForVuqInternalUse(iFlag == 0 || iFlag == 1 ? iFlag : -1);
        return 0;
    });
}

int ax_SetCurveDummy(AX_ELEMENT* pzCurve, int iIndex, int iValue)
{
    const char* acName = "ax_SetCurveDummy";
    return st_WriteField(acName, pzCurve, true, [&](KxmBrepCurve& z) {
        // The null test in st_WriteField comes first, so a null curve with index 7 gives 1, not 2.
        if (iIndex != 0 && iIndex != 1)
            return st_brep::ShortFail(acName, 2, st_brep::INDEX_OUT_OF_RANGE);
        z.SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetCurveLength(AX_ELEMENT* pzCurve, double dLength)
{
    return st_WriteField("ax_SetCurveLength", pzCurve, true, [&](KxmBrepCurve& z) {
        // Length and length type share one setter on the model object. The present type is read
        // and passed back, or setting a length would change the type too.
        z.SetLengthForVuqInternalUse(z.GetLengthTypeForVuqInternalUse(), dLength);
        return 0;
    });
}

int ax_SetCurveLengthType(AX_ELEMENT* pzCurve, int iType)
{
    return st_WriteField("ax_SetCurveLengthType", pzCurve, true, [&](KxmBrepCurve& z) {
        const int eLenType = iType;
        // The check must stay ahead of the write, because the guard only supplies the code and
        // undoes nothing. No other type value is tested.
        AX_CHECK(eLenType != AX_LEN_PASS_PT);
        z.SetLengthForVuqInternalUse(eLenType, z.GetLengthForVuqInternalUse());
        return 0;
    });
}

int ax_SetCurveLayer(AX_ELEMENT* pzCurve, int iLayer)
{
    return st_display::SetLayer<KxmBrepCurve>("ax_SetCurveLayer", pzCurve, iLayer, "pzMoxCurve");
}

int ax_SetCurveLayerText(AX_ELEMENT* pzCurve, const char* acText)
{
    return st_display::SetLayerText<KxmBrepCurve>("ax_SetCurveLayerText", pzCurve, acText, "pzMoxCurve");
}

int ax_SetCurveDispAttr(AX_ELEMENT* pzCurve, int iKind, int iValue)
{
    // The layer kind is written through ax_SetCurveLayer, passed in along with its name, so both
    // entry points share one way of storing a layer.
    return st_display::SetDispAttr<KxmBrepCurve>("ax_SetCurveDispAttr", pzCurve, iKind, iValue, st_display::CURVE_KINDS,
                                                 "ax_SetCurveLayer", ax_SetCurveLayer);
}

int ax_RemoveCurveMaterialColor(AX_ELEMENT* pzCurve)
{
    return st_display::RemoveMaterialColor<KxmBrepCurve>("ax_RemoveCurveMaterialColor", pzCurve);
}

int ax_SetCurveMaterialColor(AX_ELEMENT* pzCurve, const AX_MATERIAL_COLOR* pzColor)
{
    return st_display::SetMaterialColor<KxmBrepCurve>("ax_SetCurveMaterialColor", pzCurve, pzColor);
}

int ax_SetCurveName(AX_ELEMENT* pzCurve, const char* acName)
{
    return KXU_GUARD_RC("ax_SetCurveName", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzEdge = nullptr;
        // A failed edge lookup raises and becomes 99. The code of ax_SetEdgeNameProperty is
        // returned as it is, and that function gives 99 for a null name.
        if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0)
            AX_RAISE("ax_GetCurveEdge");
        return ax_SetEdgeNameProperty(pzEdge, acName);
    });
}
