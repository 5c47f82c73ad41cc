// Copies of the annotations of a body (welds, locators, notes, dimensions,
// GD&T frames, zones and datums, polylines) into a target body, one member
// per kind. A copy is a new annotation of the same kind that keeps every
// property and every display value of the source and is attached to the
// source's related elements (the body copy re-links them afterwards).
// Under a transformation (4 x 4, row order: points M p + t, directions M v,
// not normalised) the positional properties are written anew:
//   welds, locators, GD&T frames, datums: the first "POSI" (point), the
//     first "DIRC" and "NORM" (directions), every "ARWPOSI" (point);
//   notes: the first "POSI", every "ARWPOSI", the first "NORM" and "DIRC";
//   dimensions: the first "POSI", "DIREC" (direction), "PLANE" (point and
//     direction), "TXTPLANE" (two directions), "CIRCLE_CENTER" (point), and
//     every "WITNESS" (point, direction; its other values kept);
//   GD&T zones: nothing.
// Numbers are written "%25.16E", triples of one text five blanks apart. A
// positional text that does not hold its numbers is refused (32) and no
// copy is made.
//
// Each member: (source, bTransform, matrix, target body, out new) with
// codes 11 the source is no annotation of the kind or its related elements
// cannot be read; 31 its properties; 32 a positional text refused; 41 the
// new annotation; 51 a property not written; 61 an element not attached.
// A failure after the creation leaves the new annotation in the target
// body.
#ifndef AX_COPY_ANNOTATION_H
#define AX_COPY_ANNOTATION_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmAttribute;
class KxmElementOwner;
} // namespace mox

int ax_CopySpotWeld(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                    AX_ELEMENT** ppzNew);
int ax_CopyLineWeld(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                    AX_ELEMENT** ppzNew);
int ax_CopyLocator(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                   AX_ELEMENT** ppzNew);
int ax_CopyNote(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody, AX_ELEMENT** ppzNew);
int ax_CopyDimension(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                     AX_ELEMENT** ppzNew);
int ax_CopyGDTFrame(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                    AX_ELEMENT** ppzNew);
// A zone keeps its data under any transformation.
int ax_CopyGDTZone(AX_ELEMENT* pzAttr, const double* adMatrix, _AX_BODY* pzBody, AX_ELEMENT** ppzNew);
int ax_CopyDatum(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody, AX_ELEMENT** ppzNew);
// Without bTransform a plain attribute copy; with it the copy's geometric
// data follow the matrix as the attribute copy transforms them.
int ax_CopyPolyline(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody,
                    AX_ELEMENT** ppzNew);
// An axis: its seven fields, name, layer and material colour (the default
// one when it has none); under a transformation the origin as a point and
// the three vectors as directions, each normalised again. 5 tolerances, 11
// axis data, 12 layer, 13 material colour, 14 default material colour, 15
// the new axis (into the target body, or the element owner for q3_).
int ax_CopyAxis(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, _AX_BODY* pzBody, AX_ELEMENT** ppzNew);
int q3_CopyAxis(AX_ELEMENT* pzAttr, int bTransform, const double* adMatrix, mox::KxmElementOwner* pzOwner,
                mox::KxmAttribute** ppzNew);

#endif
