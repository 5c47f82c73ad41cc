// Private to the record writers: what the curve, surface and topology
// records share. Flag codes of the NURBS library turned into the
// codes of the records, the colour mapping of switch 109, the work copies
// that the writers scale and prepare instead of the model's geometry, and
// the NURBS body of a curve record.
#ifndef ST_RECORD_GEOMETRY_H
#define ST_RECORD_GEOMETRY_H

#include "vuq_file/record_file/ax_RecordLayout.h"

#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

namespace vuq {

// Each gives 0 with the code; 2 (with the flag name pushed) for a flag
// outside the known values.
// Open/closed: 0, 1, 2 and -1 are kept.
int st_RecordClosedCode(int32_t iFlag, int32_t* piCode);
// Planar: 1 gives 1; 0 and -1 give 0.
int st_RecordPlanarCode(int32_t iFlag, int32_t* piCode);
// Rational: 0 gives 0; 1 and -1 give 1.
int st_RecordRationalCode(int32_t iFlag, int32_t* piCode);
// Curve analytic type to the neutral curve type: 0, 2 (polyline) and -1
// give 1; line 2; 3 to 6 kept.
int st_RecordCurveTypeCode(int32_t iType, int32_t* piCode);

// The colour id as switch 109 APPROXIMATE_COLOR asks: 1 the nearest of the
// basic colours, 2 the index of the nearest colour-table entry, otherwise
// unchanged. An element without colour (a negative id) has nothing to map
// and keeps -1. 0, or the code of the failing conversion (pushed under
// acName with the conversion's name).
int st_MapRecordColor(const char* acName, int32_t iColorId, int32_t* piOut);

// 1 / the model's original unit when switch 43 RESERVE_ORG_UNIT is 1 and
// that unit is positive, else 1.
double st_RecordLengthScale();

// Owner of a NURBS record made for the writer (a copy, a scaled copy).
struct StCurveCopy {
    NW_CURVE* p = nullptr;
    StCurveCopy() = default;
    StCurveCopy(const StCurveCopy&) = delete;
    StCurveCopy& operator=(const StCurveCopy&) = delete;
    ~StCurveCopy() { nwFreNbs(&p); }
};
struct StSurfaceCopy {
    NF_SURFACE* p = nullptr;
    StSurfaceCopy() = default;
    StSurfaceCopy(const StSurfaceCopy&) = delete;
    StSurfaceCopy& operator=(const StSurfaceCopy&) = delete;
    ~StSurfaceCopy() { nfFreNbf(&p); }
};

// A deep copy of the record, scaled about the origin by dScale when it is
// not 1. A scaled copy has no analytic form attached (the form's data would
// be stale) but keeps its type and flags, so the writer attaches the form
// again from the scaled geometry. 0; 1 the copy; 2 the scaling.
int st_CopyCurveForRecord(const NW_CURVE* pzCurve, double dScale, StCurveCopy* pzCopy);
int st_CopySurfaceForRecord(const NF_SURFACE* pzSurface, double dScale, StSurfaceCopy* pzCopy);

// The knot and control-point blocks of a NURBS body: order plus count
// knots, then the control points as stored (homogeneous x, y, z and the
// weight for rational curves, x, y, z otherwise; without z for the UV type
// code), three values to a line, each block closed. 0; 1 the record's data
// cannot be read.
int st_FormatNurbsCurveBody(int32_t iTypeCode, int32_t iRational, const NW_CURVE* pzCurve, KelRecordText* pzText);

// Piecewise Bezier form of a work copy for the Bezier switches 46 and 47:
// every distinct knot raised to multiplicity order - 1 by knot insertion,
// which keeps shape and parametrisation exactly. The record keeps its
// flags and becomes general (type 0) and not rational. A rational record
// whose weights are not all 1 would first have to be approximated by a
// non-rational one, which the kernel cannot do yet: it is refused. 0; 1 such
// a rational record; 2 the knot insertion failed (both pushed under
// acName); the record is unchanged on failure.
int st_BringCurveIntoBezierForm(const char* acName, const double adTol[3], StCurveCopy* pzCopy);
int st_BringSurfaceIntoBezierForm(const char* acName, const double adTol[3], StSurfaceCopy* pzCopy);

} // namespace vuq

#endif
