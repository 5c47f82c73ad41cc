// The element groups 200 to 900 of a body block (version 2) or of a
// version-1 file (model-wide), and the body data writer that runs them in
// block order and appends the body's attributes.
//
// Each group writer counts its elements, writes the head, gives the
// elements consecutive ids 1, 2, ... as it writes their records (stored in
// the elements) and closes the group; a group with no record is left out.
// A record that fails makes its group fail at once, so a group never holds
// fewer records than its head announces (the write as a whole then fails).
#ifndef AX_WRITE_BODY_DATA_H
#define AX_WRITE_BODY_DATA_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

// Records written for a body or a version-1 file.
struct AX_WRITE_COUNT {
    int32_t nPoint;
    int32_t nEdgeCurve;
    int32_t nUvCurve;
    int32_t nUv3dCurve;
    int32_t nSurface;
    int32_t nFace;
    int32_t nVolume;
    int32_t nPrimitive;
    int32_t nHistory;
    int32_t nAttribute;
};

// Per-body group writers; the counts go out when asked for. 0, or a code
// of the writers' table (11 counting, 12 or 31 to 33 the element pass, 20
// restoring stored ids, 23 to 26 a less-memory data file).
int ax_WriteAllPointsInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnPoint);
// Edge curves, then (switch 44 UV_WRITE_SWITCH) the UV curves of geometry
// status 1, then (from version 2.5 with switch 195 UV3D_WRITE_SWITCH on)
// the UV3D curves; a UV curve's UV geometry keeps the id of its UV3D
// record, or -1, in its user value 0 for the face records.
int ax_WriteAllCurvesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnEdge, int* pnUvc, int* pnUv3d);
int ax_WriteAllSurfacesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnSurface);
int ax_WriteAllRelationsInBody(_AX_BODY* pzBody, int nEdge, FILE* pzFile);
int ax_WriteAllFacesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnFace);
// Volumes with at least one face use; empty ones take no id.
int ax_WriteAllVolumesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnVolume);
int ax_WriteAllPrimitivesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnPrimitive);
// Histories with their own indexes; ditto histories (index 0 or below)
// are not written.
int ax_WriteAllHistoriesInBody(_AX_BODY* pzBody, FILE* pzFile, int* pnHistory);

// The elements of a body list type (AX_LIST_BODY_VERTEX ...) in the order
// a model-wide group writer is to take them; false when they cannot be
// listed.
using AX_ELEMENT_LISTS = std::function<bool(int iListType, std::vector<AX_ELEMENT*>* pvElement)>;

// Model-wide forms for version-1 files: over the model's loaded bodies in
// model order, or in the order given, with one counter per group.
int ax_WriteAllPoints(FILE* pzFile, int* pnPoint, const AX_ELEMENT_LISTS& fnOrder = {});
int ax_WriteAllCurves(FILE* pzFile, int* pnEdge, int* pnUvc, const AX_ELEMENT_LISTS& fnOrder = {});
int ax_WriteAllSurfaces(FILE* pzFile, int* pnSurface, const AX_ELEMENT_LISTS& fnOrder = {});
int ax_WriteAllRelation(int nEdge, FILE* pzFile, const AX_ELEMENT_LISTS& fnOrder = {});
int ax_WriteAllFaces(FILE* pzFile, int* pnFace, const AX_ELEMENT_LISTS& fnOrder = {});
int ax_WriteAllVolumes(FILE* pzFile, int* pnVolume, const AX_ELEMENT_LISTS& fnOrder = {});
int ax_WriteAllPrimitives(FILE* pzFile, int* pnPrimitive, const AX_ELEMENT_LISTS& fnOrder = {});
int ax_WriteAllHistories(FILE* pzFile, int* pnHistory, const AX_ELEMENT_LISTS& fnOrder = {});

// The element groups of the body in block order, the body's attributes
// cleaned (working attributes and marks leave the body, the primitives'
// relations stay; a failure is logged), the extra "  99" of a version-2.0
// file, the body's attribute group (switch 67 WRITE_ATTRIBUTE) and the
// closing "  99", flushed. Names go out in the ANSI code page; the numbers
// in the "C" locale. 0; 1 null counts; 11 the output version; 21
// to 28 the group of points, curves, surfaces, relations, faces, volumes,
// primitives, histories; 29 the attributes; 31, 32 the "  99" of a
// version-2.0 file; 41, 42 the final "  99" (message 502); 99.
int ax_WriteBodyData(_AX_BODY* pzBody, FILE* pzFile, AX_WRITE_COUNT* pzCount);

#endif
