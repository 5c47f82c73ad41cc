// The tessellator's entries: a body, the faces of a volume or one face into
// triangle meshes and boundary polylines, one NURBS curve into a polyline.
//
// The two records keep their byte layout: callers fill the fields by name.
// Result codes: 0 success, 2 out of memory, 3 a kernel query failed or the
// face status callback asked to stop, 4 cancelled by the progress callback,
// 1 anything else (bad criteria, a null record, a call that overlaps a
// running one). Output arrays come from ax_calloc; the caller frees every
// non-null one with ax_free (per-face arrays: inner arrays first), whatever
// the result.
#ifndef TESSELLATOR_MESHING_QVTESSELLATOR_H
#define TESSELLATOR_MESHING_QVTESSELLATOR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>
#include <map>
#include <vector>

struct QvTessOption {
    int32_t nReserved;             // 0
    uint8_t bStitchInsert;         // stitching also inserts points one use lacks
    uint8_t bSelfIntersectReport;  // loop repair reports self-intersections
    uint8_t bReserved;             // 0
    uint8_t bPrecise;              // finer arcs, subdivision, triangulation input
    uint8_t bRefine;               // face boundary refinement
    // (faces done, faces in all) after every face; true cancels the run.
    bool (*pfnProgress)(int32_t nDone, int32_t nTotal);
    // (face, status) per face of a per-face retrieval; non-zero ends the run.
    int32_t (*pfnFaceStatus)(AX_ELEMENT* pzFace, int32_t iStatus);
};
static_assert(sizeof(QvTessOption) == 32, "QvTessOption keeps its layout");

struct QvTessCrit {
    double dChordHeight;  // > 0
    double dAngle;        // degrees, in (0, 90]
    double dThird;        // handed on with the others
    double dMaxLength;    // <= 0: no limit
};
static_assert(sizeof(QvTessCrit) == 32, "QvTessCrit keeps its layout");

using QvTessCritList = std::vector<QvTessCrit>;
// Face -> index into the criteria list; its faces are the target.
using QvTessCritMap = std::map<AX_ELEMENT*, int32_t, KelCompareIdElementPtr>;

// What every tessellator class throws; the entries map it to result codes.
enum _eTessError : int32_t {
    QV_ERR_INTERNAL = 0,           // failed check, bad argument, foreign exception
    QV_ERR_MEMORY = 1,
    QV_ERR_KERNEL = 2,             // kernel query failed, face status asked to stop
    QV_ERR_CRITERIA = 4,
    QV_ERR_CANCELLED = 7,
    QV_ERR_SEGMENT_DISTANCE = 10,
    QV_ERR_UV_UPDATE = 11,         // uv hash or grid update
    QV_ERR_EVALUATION = 12,
    QV_ERR_EV_RECORD = 14,         // making or copying a record, patch flatness
    QV_ERR_TOO_FEW_POINTS = 16,
    QV_ERR_NO_DIAGONAL = 18,
    QV_ERR_INTERIOR_POINT = 19,
    QV_ERR_TRIANGULATION = 21,
    QV_ERR_CLASSIFY = 22,
    QV_ERR_GRID_POINTS = 24,
    QV_ERR_GRID_CORNER = 25,
    QV_ERR_UV_INDEX = 27,
    QV_ERR_TOO_SMALL = 30,
    QV_ERR_BODY_INDEX = 31,
    QV_ERR_TRIANGULATION_OUTPUT = 32,
};

enum : int32_t {
    QV_RESULT_OK = 0,
    QV_RESULT_FAILED = 1,
    QV_RESULT_MEMORY = 2,
    QV_RESULT_KERNEL = 3,
    QV_RESULT_CANCELLED = 4,
};

// The body forms (body, volume, or the faces of a criteria map) refuse a
// body holding geometry that is not finite (NaN, infinite or beyond
// AX_GEOMETRY_VALUE_BOUND) with QV_RESULT_FAILED before any work: an error
// record names the element, another the thrown QV_ERR_INTERNAL.

// One merged mesh of a body.
int32_t QvTessellateBody(AX_ELEMENT* pzBody, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                         const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap, int32_t* pnPnt,
                         double** padPnt, int32_t* pnTri, int32_t** paiTri);

// Per-face polygon sets and, when pnBnd is given, the boundary polylines
// (iBndMode 0: one per edge, else one per edge use).
int32_t QvTessellateBodyPolygonSets2(AX_ELEMENT* pzBody, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                                     const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap,
                                     int32_t* pnFace, AX_ELEMENT*** papzFace, int32_t** panPnt, double*** paadPnt,
                                     double*** paadNormal, double*** paadUv, int32_t*** paaiBodyPnt,
                                     AX_ELEMENT*** papzPntVertex, int32_t** panTri, int32_t*** paaiTri,
                                     int32_t iBndMode, int32_t* pnBnd, AX_ELEMENT*** papzBndEdge,
                                     double** padBndPnt, int32_t** panBndPnt, int32_t** paiBndPnt,
                                     int32_t*** paaiBndBodyPnt);

// The same without the vertex handles of the body points.
int32_t QvTessellateBodyPolygonSets2(AX_ELEMENT* pzBody, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                                     const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap,
                                     int32_t* pnFace, AX_ELEMENT*** papzFace, int32_t** panPnt, double*** paadPnt,
                                     double*** paadNormal, double*** paadUv, int32_t*** paaiBodyPnt,
                                     int32_t** panTri, int32_t*** paaiTri, int32_t iBndMode, int32_t* pnBnd,
                                     AX_ELEMENT*** papzBndEdge, double** padBndPnt, int32_t** panBndPnt,
                                     int32_t** paiBndPnt, int32_t*** paaiBndBodyPnt);

// Per-face polygon sets of a body, or (pzBody a volume) of the faces of a
// volume; one polyline per edge, no body point indices.
int32_t QvTessellateBodyPolygonSets(AX_ELEMENT* pzBody, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                                    const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap,
                                    int32_t* pnFace, AX_ELEMENT*** papzFace, int32_t** panPnt, double*** paadPnt,
                                    double*** paadNormal, double*** paadUv, int32_t** panTri, int32_t*** paaiTri,
                                    int32_t* pnBnd, AX_ELEMENT*** papzBndEdge, double** padBndPnt,
                                    int32_t** panBndPnt, int32_t** paiBndPnt);

// One face: one-entry outer arrays.
int32_t QvTessellateFace(AX_ELEMENT* pzFace, const QvTessOption* pzOption, const QvTessCrit* pzCrit,
                         double*** paadPnt, double*** paadNormal, double*** paadUv, int32_t*** paaiTri,
                         int32_t** panPnt, int32_t** panTri);

// The polyline of a curve: count, parameters and points (either may be null).
int32_t QvTessellateCurve(NW_CURVE* pzCurve, const QvTessCrit* pzCrit, int32_t* pnPnt, double** padParam,
                          double** padPnt);

#endif
