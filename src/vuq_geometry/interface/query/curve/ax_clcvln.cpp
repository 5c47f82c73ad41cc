/*
 * Keeps a measured length on curve elements and on UV-geometry elements with one shared routine.
 * Each public entry passes st_CachedLength a table of accessors for its kind of element. The
 * routine reads the length type, measures through gm_IsShortCurve2 when the type is 0, stores type
 * and length, and then fills the output from the measurement or from the stored value.
 */
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"

#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_utility/ax_ErrorUtil.h"


namespace {

// Both entries log under this name; where the accessor names differ, they tell a curve failure
// from a UV-geometry one.
const char* const NAME = "ax_clcvln";

// Two length types, a model tolerance index and a mode argument share this enum; only the length
// types are written to elements.
enum : int { ST_LENGTH_NONE = 0, ST_LENGTH_MEASURED = 2, ST_TOL_SHORT_CURVE = 5, ST_PRECISE_LENGTH = 1 };

// The element accessors one length cache needs.
struct st_LengthAccess {
    // The signatures must match for both kinds of element, since st_CachedLength calls them
    // without knowing which kind it holds.
    int (*GetType)(AX_ELEMENT*, int*);
    int (*SetType)(AX_ELEMENT*, int);
    int (*GetLength)(AX_ELEMENT*, double*);
    int (*SetLength)(AX_ELEMENT*, double);
    int (*GetGeometry)(AX_ELEMENT*, NW_CURVE**);
    // Names for the log, to be kept in step with the function pointers above.
    const char* acGetType;
    const char* acSetType;
    const char* acGetLength;
    const char* acSetLength;
    const char* acGetGeometry;
    bool bMissingGeometryKeepsStored;
};

// The closing false sends a null geometry on to gm_IsShortCurve2, whose code then decides the
// result.
const st_LengthAccess CURVE_ACCESS = {ax_GetCurveLengthType, ax_SetCurveLengthType, ax_GetCurveLength,
                                      ax_SetCurveLength, ax_GetCurveGeometryPtr, "ax_GetCurveLengthType",
                                      "ax_SetCurveLengthType", "ax_GetCurveLength", "ax_SetCurveLength",
                                      "ax_GetCurveGeometryPtr", false};
// The closing true skips the measurement when there is no 3D curve. The type stays 0, so a curve
// attached later is still measured.
const st_LengthAccess UVG_ACCESS = {ax_GetUvg3DLengthType, ax_SetUvg3DLengthType, ax_GetUvg3DLength,
                                    ax_SetUvg3DLength, ax_GetUvg3DGeometryPtr, "ax_GetUvg3DLengthType",
                                    "ax_SetUvg3DLengthType", "ax_GetUvg3DLength", "ax_SetUvg3DLength",
                                    "ax_GetUvg3DGeometryPtr", true};

int st_GetTolShortCurve(double* pdTol)
{
    return ax_GetTolByIndex(ST_TOL_SHORT_CURVE, pdTol);
}

int st_CachedLength(const st_LengthAccess& z, AX_ELEMENT* pzElement, double* pdLength)
{
    int iType = ST_LENGTH_NONE;
    if (const int rc = z.GetType(pzElement, &iType))
        return ax_Fail(NAME, rc, z.acGetType);
    // Stays negative unless this call measures a length, and so marks when the stored one must be
    // read.
    double dMeasured = -1.0;
    if (iType == ST_LENGTH_NONE) {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int rc = ax_GetTol(adTol))
            return ax_Fail(NAME, rc, "ax_GetTol");
        double dShort = 0.0;
        if (const int rc = st_GetTolShortCurve(&dShort))
            return ax_Fail(NAME, rc, "st_GetTolShortCurve");
        NW_CURVE* pzGeometry = nullptr;
        if (const int rc = z.GetGeometry(pzElement, &pzGeometry))
            return ax_Fail(NAME, rc, z.acGetGeometry);
        if (pzGeometry != nullptr || !z.bMissingGeometryKeepsStored) {
            // The precise mode: a quick estimate would be kept for good.
            int iShort = 0, bPrecise = 0;
            if (const int rc = gm_IsShortCurve2(adTol, dShort, pzGeometry, 1, 0.0, 0.0, ST_PRECISE_LENGTH, &iShort,
                                                &dMeasured, &bPrecise))
                return ax_Fail(NAME, rc, "gm_IsShortCurve2");
            // Only a precise, non-negative length is stored; otherwise the type stays 0 and the
            // next call measures again.
            if (bPrecise != 0 && dMeasured >= 0.0) {
                if (const int rc = z.SetType(pzElement, ST_LENGTH_MEASURED))
                    return ax_Fail(NAME, rc, z.acSetType);
                if (const int rc = z.SetLength(pzElement, dMeasured))
                    return ax_Fail(NAME, rc, z.acSetLength);
            } else {
                // Drops the rejected value so that it cannot be returned below. This is a warning
                // and not a failure: the call goes on to read the stored length.
                dMeasured = -1.0;
                ax_Warn(NAME, 0, "internal error");
            }
        }
    }
    if (pdLength == nullptr)
        return 0;
    // A precise length of 0 is stored but fails this test, so it comes back through GetLength.
    if (dMeasured > 0.0) {
        *pdLength = dMeasured;
        return 0;
    }
    if (const int rc = z.GetLength(pzElement, pdLength))
        return ax_Fail(NAME, rc, z.acGetLength);
    return 0;
}

} // namespace

int ax_clcvln(AX_ELEMENT* pzCurve, double* pdLength)
{
    return st_CachedLength(CURVE_ACCESS, pzCurve, pdLength);
}

int ax_CalculateUvg3DLength(AX_ELEMENT* pzUVGeom, double* pdLength)
{
    return st_CachedLength(UVG_ACCESS, pzUVGeom, pdLength);
}
