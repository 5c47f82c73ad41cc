// Trimming the base surface of a face to a parameter rectangle: the
// surface is cut to the rectangle and reparametrised over the unit square,
// the face moves onto a trimmed surface of its own with the cut surface,
// and its uv-curves are rescaled from the rectangle onto the unit square so
// that each still describes the same 3D boundary. A face on a shared
// surface gets its own copy the same way.
//
// Geometry passed in stays the caller's; the operations store copies.
#ifndef AX_TRIM_SURFACE_BY_PARAMETER_H
#define AX_TRIM_SURFACE_BY_PARAMETER_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Sampling modes of the uv range check.
enum : int {
    AX_UVRANGE_BOX_ONLY = 0,
    AX_UVRANGE_END_POINTS = 1,
    AX_UVRANGE_ORDER_SAMPLES = 2,
};

// Check modes of ax_ReplaceSurfaceOfFace.
enum : int {
    AX_REPLACE_NO_CHECK = 1,
    AX_REPLACE_CHECK_BOX = 2,
    AX_REPLACE_CHECK_END_POINTS = 3,
};

enum : int { AX_REPLACE_OUT_OF_RANGE = -1 };

// *pbOut 1 when a uv-curve of the face with uv geometry leaves the
// rectangle: its box beyond the model's uv tolerance 0 and, in modes 1 and
// 2, a sample of it (its end points; order samples per knot span, three
// times as many for a rational curve) whose clamped point lies farther
// than model tolerance 0 in 3D. A uv-curve whose box cannot be computed is
// passed over. 0; 1 null out flag ("NULL pointer") or no live face;
// sampling 2 an invalid mode ("invalid input"), 12 end points, 23 sampling,
// 27 evaluation; 3D test 1 model tolerance, 2 to 4 surface evaluation.
int ax_CheckUVMinMax(AX_ELEMENT* pzFace, double dUMin, double dUMax, double dVMin, double dVMax, int iSampling,
                     int* pbOut);

// The surface cut to the rectangle, normalised to the unit square, with
// the input's analytic-form type; *ppzOut (nfFreNbf) only on success. 0; 1
// null arguments; 2 the cut (also a rectangle narrower than the underflow
// tolerance); 3 the normalisation; 4 the form type.
int ax_GetTrimmedSurface(const double adTol[3], const NF_SURFACE* pzSurface, double dUMin, double dUMax,
                         double dVMin, double dVMax, NF_SURFACE** ppzOut);

// The face moves onto a new trimmed surface with a copy of pzNew, which
// stands for the rectangle of the old surface over the unit square; the
// copy takes the old surface's form, rational flags, rotation parameter
// and normal direction, its open/closed flags decided again when the old
// one was closed, and its pole flags by the old form (poles collapsed).
// The face's uv-curves are mapped from the rectangle onto the unit square.
// Check mode 2 (box) or 3 (end points in 3D) refuses a face that leaves
// the rectangle with -1 and changes nothing. 0; -1; 11 tolerances; 12 the
// face's trimmed surface (also no live face or null geometry); 13 its
// surface; 21 the range check; 22 the old geometry; 25 open/closed flags;
// 31 pole flags; 32 the old flags; 53 degenerate control points; 33 the new
// trimmed surface; 41, 43 moving the face; 42 deleting the emptied old
// trimmed surface; 51 rescaling; 52 gap marks; 54 seam flags. A failure
// before 42 leaves the face where it was (its gap marks may be gone); at
// 42 and after, the face is on its new trimmed surface.
int ax_ReplaceSurfaceOfFace(AX_ELEMENT* pzFace, const NF_SURFACE* pzNew, int iCheckMode, double dUMin, double dUMax,
                            double dVMin, double dVMax);

// Trims the face's base surface to the rectangle (ax_GetTrimmedSurface,
// then ax_ReplaceSurfaceOfFace without check) and sets its trim status 1.
// 0; 1 the face's surface (also no live face); 2 trimming; the
// replacement's code.
int ax_TrimSurfaceByParameter(const double adTol[3], AX_ELEMENT* pzFace, double dUMin, double dUMax, double dVMin,
                              double dVMax);

// A face whose trimmed surface other faces share gets its own over the
// whole parameter range; *ppzTSur (may be null) the face's trimmed surface
// afterwards. 0; 1 the face's trimmed surface; 2 face count; 11 surface
// geometry; 12 parameter range; 13 tolerances; 14 trimming; 15 the new
// trimmed surface.
int ax_UnshareBaseSurface(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTSur);

#endif
