/*
 * Replaces the uv curve and the 3D curve of a uv-geometry holder and sets its 3D length, length
 * type and dummy values. A new uv curve is first brought to two dimensions in the caller's own
 * record, then copied, and the copy is handed to the holder. A new 3D curve is copied as it is,
 * and the length that belonged to the old one is reset. The full update chains both: new uv curve
 * first, then removal of the 3D curve.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/geometry_topology/st_UVGeomAccess.h"

#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_ratflag.h"
#include "nurbs/zb/zb_record.h"

using mox::KxmBrepUVGeom;
using mox::KxmSmartPtr;
using st_brep::ShortFail;
using st_uvgeom::HolderOf;

namespace {

// For the setters that answer a null holder with 99; the update functions call HolderOf directly
// because they return 1 for it.
KxmSmartPtr<KxmBrepUVGeom> st_HolderOrRaise(AX_ELEMENT* pzUVGeom)
{
    KxmSmartPtr<KxmBrepUVGeom> pzHolder = HolderOf(pzUVGeom);
    if (pzHolder.IsNull())
        AX_RAISE(st_brep::NULL_POINTER);
    return pzHolder;
}

// A copy of pzCurve, owned by the caller until the holder takes it.
NW_CURVE* st_CopyOrRaise(const NW_CURVE* pzCurve)
{
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pzCurve, &pzCopy) != 0)
        AX_RAISE("nwCpyNbs");
    return pzCopy;
}

// The curve two-dimensional in place, when it is not yet or its rational
// flag is undetermined: 0, or the failing callee's code (short record).
int st_MakeUvCurve2D(const char* acName, NW_CURVE* pzCurve)
{
    int iDim = 0, iRat = 0;
    if (const int iRc = ac_GetNbcDimension(pzCurve, &iDim))
        return ShortFail(acName, iRc, "ac_GetNbcDimension");
    if (const int iRc = ac_GetNbcRational(pzCurve, &iRat))
        return ShortFail(acName, iRc, "ac_GetNbcRational");
    // A curve of dimension 2 whose flag is not -1 is left untouched. Dimension 3, or dimension 2
    // with flag -1, goes through all the steps below.
    if (iDim != 2 || iRat == -1) {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return ShortFail(acName, iRc, "ax_GetTol");
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        // Works on the caller's record, not on a copy, so a failure from here on returns with the
        // curve as the callees left it.
        if (const int iRc = nwStRatF(&zTol, pzCurve))
            return ShortFail(acName, iRc, "nwStRatF");
        // Read again because nwStRatF has just set the flag: the value from above may still be -1,
        // and the conversion below is told by iRat whether to keep weights.
        if (const int iRc = ac_GetNbcRational(pzCurve, &iRat))
            return ShortFail(acName, iRc, "ac_GetNbcRational");
        if (const int iRc = nwMdDmRtCp(&zTol, 2, iRat, pzCurve))
            return ShortFail(acName, iRc, "nwMdDmRtCp");
    }
    return 0;
}

} // namespace

int ax_MakeUvCurve2D(NW_CURVE* pzCurve)
{
    const char* acName = "ax_MakeUvCurve2D";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzCurve == nullptr)
            return ShortFail(acName, 1, st_brep::NULL_POINTER);
        return st_MakeUvCurve2D(acName, pzCurve);
    });
}

int ax_SetUvg3DLength(AX_ELEMENT* pzUVGeom, double dLength)
{
    return KXU_GUARD_RC("ax_SetUvg3DLength", 99, [&] {
        const KxmSmartPtr<KxmBrepUVGeom> pzHolder = st_HolderOrRaise(pzUVGeom);
        // Length and type are written by one call, so the present type is read back and stored
        // again with the new length.
        pzHolder->Set3DLengthForVuqInternalUse(pzHolder->Get3DLengthTypeForVuqInternalUse(), dLength);
        return 0;
    });
}

int ax_SetUvg3DLengthType(AX_ELEMENT* pzUVGeom, int iType)
{
    return KXU_GUARD_RC("ax_SetUvg3DLengthType", 99, [&] {
        const KxmSmartPtr<KxmBrepUVGeom> pzHolder = st_HolderOrRaise(pzUVGeom);
        const int eLenType = iType;
        // Stands before the write, so the refused type leaves both the old type and the length in
        // place.
        AX_CHECK(eLenType != AX_LEN_PASS_PT);
        pzHolder->Set3DLengthForVuqInternalUse(eLenType, pzHolder->Get3DLengthForVuqInternalUse());
        return 0;
    });
}

int ax_SetUvgDummy(AX_ELEMENT* pzUVGeom, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetUvgDummy", 99, [&] {
        const KxmSmartPtr<KxmBrepUVGeom> pzHolder = st_HolderOrRaise(pzUVGeom);
        // The cast lets one comparison refuse both ends: -1 becomes the largest unsigned value and
        // fails just as 2 does.
        if (static_cast<unsigned>(iIndex) > 1u)
            AX_RAISE(st_brep::INDEX_OUT_OF_RANGE);
        pzHolder->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_UpdateUvg2DGeometryInKeeping3D(AX_ELEMENT* pzUVGeom, NW_CURVE* pzCurve)
{
    const char* acName = "ax_UpdateUvg2DGeometryInKeeping3D";
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<KxmBrepUVGeom> pzHolder = HolderOf(pzUVGeom);
        if (pzHolder.IsNull())
            return ShortFail(acName, 1, st_brep::NULL_POINTER);
        if (pzCurve == nullptr)
            return ShortFail(acName, 2, st_brep::NULL_POINTER);
        // Has to precede the copy, or the holder would get the unconverted curve. The caller's
        // pzCurve is therefore two-dimensional afterwards as well.
        if (const int iRc = st_MakeUvCurve2D(acName, pzCurve))
            return iRc;
        // The holder frees the uv curve it had.
        pzHolder->SetUVCurveForVuqInternalUse(st_CopyOrRaise(pzCurve));
        return 0;
    });
}

int ax_UpdateUvg3DGeometry(AX_ELEMENT* pzUVGeom, const NW_CURVE* pzCurve)
{
    const char* acName = "ax_UpdateUvg3DGeometry";
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<KxmBrepUVGeom> pzHolder = HolderOf(pzUVGeom);
        if (pzHolder.IsNull())
            return ShortFail(acName, 1, st_brep::NULL_POINTER);
        // The copy is made before the old curve goes, so a failed copy
        // leaves the holder as it was.
        NW_CURVE* pzCopy = pzCurve != nullptr ? st_CopyOrRaise(pzCurve) : nullptr;
        // The holder takes over pzCopy here; a null one removes the 3D curve.
        pzHolder->Set3DCurveForVuqInternalUse(pzCopy);
        // The stored length described the old curve. Each of the two setters keeps the other's
        // half, so a length of 12.5 first stands with type 0 and then becomes -1.0. A failure in
        // either returns its code with the new curve already stored.
        if (const int iRc = ax_SetUvg3DLengthType(pzUVGeom, 0))
            return iRc;
        if (const int iRc = ax_SetUvg3DLength(pzUVGeom, -1.0))
            return iRc;
        return 0;
    });
}

int ax_UpdateUvgGeometry(AX_ELEMENT* pzUVGeom, NW_CURVE* pzCurve)
{
    // A null holder (1), a null curve (2) or a failed conversion returns here, before the 3D curve
    // is touched.
    if (const int iRc = ax_UpdateUvg2DGeometryInKeeping3D(pzUVGeom, pzCurve))
        return iRc;
    return ax_UpdateUvg3DGeometry(pzUVGeom, nullptr);
}
