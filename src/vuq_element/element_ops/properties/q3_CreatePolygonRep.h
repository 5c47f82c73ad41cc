// The polygon interface of the format-3 element interface: polygon
// representations with their volumes, faces, point and polyline elements,
// the default polygon sets that callers build, and the content of every
// polygon set. The query plug-in imports several of these by name.
//
// Every function answers 0 on success and 99 on any failure, a null
// required argument included (the error stack then holds the failed check,
// such as "pzPolySet != 0", and a record under the function's name). A few
// answer -1 where there is nothing to hand out, the free-edge functions 10.
// Arrays are handed out count-then-fill: the count out-parameter is
// required, the array out-parameter optional (null asks for the count
// alone); an array is an ax_calloc block that the caller frees with
// ax_free, null for a count of 0. Polygon-set and polyline indices are
// 64-bit, numbered from 1 in the order of addition; points and vectors are
// three doubles, uv parameters two. Handles are borrowed: nothing here
// keeps a reference once it returns. The names are exported undecorated,
// as the plug-ins look them up.
#ifndef Q3_CREATE_POLYGON_REP_H
#define Q3_CREATE_POLYGON_REP_H

#include <cstdint>

namespace mox
{
class KxmComponent;
class KxmCompRep;
class KxmDefaultPolygonSet;
class KxmElement;
class KxmMultiPoint;
class KxmMultiPolyline;
class KxmPolygonFace;
class KxmPolygonSet;
class KxmPolygonVolume;
} // namespace mox

extern "C" {

// ---- Creation ----
// A new polygon representation in the component's scope.
int q3_CreatePolygonRep(mox::KxmComponent* pzComponent, mox::KxmCompRep** ppzPolygon);
// Children of a polygon representation (another type of representation is
// refused); -1 when the object model made none.
int q3_CreatePolygonRepVolume(mox::KxmCompRep* pzThis, mox::KxmPolygonVolume** ppzElement);
int q3_CreatePolygonRepPointElement(mox::KxmCompRep* pzThis, mox::KxmMultiPoint** ppzElement);
// eType 0 point array, 1 index array; any other type is refused.
int q3_CreatePolygonRepPolylineElement(mox::KxmCompRep* pzRep, int32_t eType, mox::KxmMultiPolyline** ppzElem);
// A face naming a polygon group of the volume's set; -1 and a null face
// when none was made.
int q3_CreatePolygonVolumeFace(mox::KxmPolygonVolume* pzVolume, int64_t iPolygonGroup, mox::KxmPolygonFace** ppzFace);
// A free-standing set without uv parameters, owned by the caller
// (q3_DeleteDefaultPolygonSet).
int q3_CreateDefaultPolygonSet(int32_t eNormalVectorMode, mox::KxmDefaultPolygonSet** ppzPolySet);
// The volume's set (and faces) give way to a new empty default set, owned
// by the volume and handed out when ppzPolySet is given.
int q3_InitializePolygonVolumeByDefaultPolygonSet(mox::KxmPolygonVolume* pzVolume, int32_t eNormalVectorMode,
                                                  int32_t eUvParameterMode, mox::KxmDefaultPolygonSet** ppzPolySet);
int q3_InitializePolygonVolume(mox::KxmPolygonVolume* pzVolume, int32_t eNormalVectorMode,
                               mox::KxmDefaultPolygonSet** ppzPolySet);

// ---- Deletion ----
// The element goes from the model and the handle is cleared; a null handle
// is left alone (0).
int q3_DeletePolygonRep(mox::KxmCompRep** ppzElement);
int q3_DeletePolygonVolume(mox::KxmPolygonVolume** ppzElement);
int q3_DeletePolygonFace(mox::KxmPolygonFace** ppzElement);
int q3_DeletePointElement(mox::KxmMultiPoint** ppzElement);
int q3_DeletePolylineElement(mox::KxmMultiPolyline** ppzElement);
// Only for a set from q3_CreateDefaultPolygonSet.
int q3_DeleteDefaultPolygonSet(mox::KxmDefaultPolygonSet** ppzPolySet);

// ---- Casts: the argument when it is of the class, else null (null for null) ----
mox::KxmCompRep* q3_CastCompRepToPolygonRep(mox::KxmCompRep* pzObject);
mox::KxmPolygonSet* q3_CastDefaultPolygonSetToPolygonSet(mox::KxmDefaultPolygonSet* pzObject);
mox::KxmMultiPoint* q3_CastElementToPointElement(mox::KxmElement* pzObject);
mox::KxmPolygonFace* q3_CastElementToPolygonFace(mox::KxmElement* pzObject);
mox::KxmPolygonVolume* q3_CastElementToPolygonVolume(mox::KxmElement* pzObject);
mox::KxmMultiPolyline* q3_CastElementToPolylineElement(mox::KxmElement* pzObject);
mox::KxmElement* q3_CastPointElementToElement(mox::KxmMultiPoint* pzObject);
mox::KxmElement* q3_CastPolygonFaceToElement(mox::KxmPolygonFace* pzObject);
mox::KxmCompRep* q3_CastPolygonRepToCompRep(mox::KxmCompRep* pzObject);
mox::KxmElement* q3_CastPolygonVolumeToElement(mox::KxmPolygonVolume* pzObject);
mox::KxmElement* q3_CastPolylineElementToElement(mox::KxmMultiPolyline* pzObject);

// ---- Building a default polygon set (piIndex, when given, gets the new index) ----
int q3_AddDefaultPolygonSetVertex(mox::KxmDefaultPolygonSet* pzPolySet, const double adPoint[3], int64_t* piIndex);
int q3_AddDefaultPolygonSetVector(mox::KxmDefaultPolygonSet* pzPolySet, const double adVector[3], int64_t* piIndex);
int q3_AddDefaultPolygonSetParameter(mox::KxmDefaultPolygonSet* pzPolySet, const double adUv[2], int64_t* piIndex);
// An outer loop of n t-vertices; vectors and parameters as the set's modes ask.
int q3_AddDefaultPolygonSetPolygon2(mox::KxmDefaultPolygonSet* pzPolySet, uint64_t n, const int64_t* aiVertex,
                                    const int64_t* aiNormalVector, const int64_t* aiUvParameter, int64_t* piIndex);
int q3_AddDefaultPolygonSetPolygon(mox::KxmDefaultPolygonSet* pzPolySet, uint64_t n, const int64_t* aiVertex,
                                   const int64_t* aiNormalVector, int64_t* piIndex);
int q3_AddDefaultPolygonSetInnerLoopToLastPolygon(mox::KxmDefaultPolygonSet* pzPolySet, uint64_t n,
                                                  const int64_t* aiVertex, const int64_t* aiNormalVector,
                                                  int64_t* piIndex);
int q3_AddDefaultPolygonSetPolygonGroup(mox::KxmDefaultPolygonSet* pzPolySet, uint64_t n, const int64_t* aiPolygon,
                                        int64_t* piIndex);
// nTriangle + 2 corners; piIndex gets the head triangle's polygon index.
int q3_AddDefaultPolygonSetTriFan(mox::KxmDefaultPolygonSet* pzPolySet, uint64_t nTriangle, const int64_t* aiVertex,
                                  const int64_t* aiNormalVector, int64_t* piIndex);
int q3_AddDefaultPolygonSetTriStrip(mox::KxmDefaultPolygonSet* pzPolySet, uint64_t nTriangle, const int64_t* aiVertex,
                                    const int64_t* aiNormalVector, int64_t* piIndex);
// Normal-vector mode 0 (per t-vertex) or 1 (per vertex); missing normals
// are computed with the tolerance.
int q3_ForceDefaultPolygonSetTVertexNormalVectorMode(double dTolerance, mox::KxmDefaultPolygonSet* pzPolySet);
int q3_ForceDefaultPolygonSetVertexNormalVectorMode(double dTolerance, mox::KxmDefaultPolygonSet* pzPolySet);

// ---- Values of a polygon set of any kind ----
int q3_GetPolygonSetDataType(mox::KxmPolygonSet* pzThis, int32_t* pValue);
int q3_GetPolygonSetNormalVectorMode(mox::KxmPolygonSet* pzThis, int32_t* pValue);
int q3_GetPolygonSetUvParameterMode(mox::KxmPolygonSet* pzThis, int32_t* pValue);
int q3_GetPolygonSetVertexCoord(mox::KxmPolygonSet* pzElem, int64_t iVertex, double pzPoint[3]);
int q3_GetPolygonSetVector(mox::KxmPolygonSet* pzElem, int64_t iVector, double pzPoint[3]);
int q3_GetPolygonSetParameter(mox::KxmPolygonSet* pzElem, int64_t iParameter, double pzPoint[2]);
int q3_GetPolygonSetTVertexVertexIndex(mox::KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop, int64_t iTVertex,
                                       int64_t* piVertex);
int q3_GetPolygonSetTVertexNormalVectorIndex(mox::KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop,
                                             int64_t iTVertex, int64_t* piNormalVector);
int q3_GetPolygonSetTVertexUvParameterIndex(mox::KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop,
                                            int64_t iTVertex, int64_t* piUvParameter);

// ---- Index lists (count-then-fill) ----
int q3_GetPolygonSetAllVertexIndex(mox::KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex);
int q3_GetPolygonSetAllVectorIndex(mox::KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex);
int q3_GetPolygonSetAllParameterIndex(mox::KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex);
int q3_GetPolygonSetAllPolygonIndex(mox::KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex);
int q3_GetPolygonSetAllPolygonGroupIndex(mox::KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex);
int q3_GetPolygonSetAllTriFanIndex(mox::KxmPolygonSet* pzPolySet, uint64_t* pnIndex, int64_t** ppiIndex);
int q3_GetPolygonSetAllTriStripIndex(mox::KxmPolygonSet* pzPolySet, uint64_t* pnIndex, int64_t** ppiIndex);
// Outer loop first.
int q3_GetPolygonSetAllLoopIndexInPolygon(mox::KxmPolygonSet* pzPolySet, int64_t iPolygon, uint64_t* pnLoop,
                                          int64_t** ppiLoop);
int q3_GetPolygonSetAllTVertexIndexInLoop(mox::KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop,
                                          uint64_t* pnTVertex, int64_t** ppiTVertex);
int q3_GetPolygonSetAllPolygonIndexInPolygonGroup(mox::KxmPolygonSet* pzPolySet, int64_t iPolygonGroup,
                                                  uint64_t* pnPolygon, int64_t** ppiPolygon);
// Flags 2 leave out the polygons of strips, 4 those of fans.
int q3_GetPolygonSetAllExclusivePolygonIndex(mox::KxmPolygonSet* pzPolySet, int32_t iFlags, uint64_t* pnPolygon,
                                             int64_t** ppiPolygon);
int q3_GetPolygonSetTriFanPolygon(mox::KxmPolygonSet* pzPolySet, int64_t iTriFan, uint64_t* pnPolygon,
                                  int64_t** ppiPolygon);
int q3_GetPolygonSetTriStripPolygon(mox::KxmPolygonSet* pzPolySet, int64_t iTriStrip, uint64_t* pnPolygon,
                                    int64_t** ppiPolygon);
// Into the caller's array of n entries.
int q3_GetPolygonSetNLoopIndexInPolygon(mox::KxmPolygonSet* pzPolySet, int64_t iPolygon, uint64_t n, int64_t* aiLoop);
int q3_GetPolygonSetNTVertexIndexInLoop(mox::KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop, uint64_t n,
                                        int64_t* aiTVertex);
// The corners in the order they were added (triangles + 2); either array
// may be asked for alone.
int q3_GetPolygonSetTriFan(mox::KxmPolygonSet* pzPolySet, int64_t iTriFan, uint64_t* pnVertex, int64_t** ppiVertex,
                           int64_t** ppiNormalVector);
int q3_GetPolygonSetTriStrip(mox::KxmPolygonSet* pzPolySet, int64_t iTriStrip, uint64_t* pnVertex, int64_t** ppiVertex,
                             int64_t** ppiNormalVector);

// ---- Keyed data: -1 when the set holds none under the key ----
int q3_GetPolygonSetPolygonDataKey(mox::KxmPolygonSet* pzPolySet, const char* pcKey, int32_t* piKey,
                                   int32_t* piDataByteSize);
int q3_GetPolygonSetPolygonData(mox::KxmPolygonSet* pzPolySet, int64_t iPolygon, int32_t iKey, void* pData);
int q3_GetPolygonSetVertexDataKey(mox::KxmPolygonSet* pzPolySet, const char* pcKey, int32_t* piKey,
                                  int32_t* piDataByteSize);
int q3_GetPolygonSetVertexData(mox::KxmPolygonSet* pzPolySet, int64_t iVertex, int32_t iKey, void* pData);

// ---- Free edges: 10 when the edges form no answer ----
// Loop k is the run of ppnVertex[k] indices after those of loops 0 to k-1;
// the index array is handed out only with the count array. bIgnoreDir
// non-zero ignores the direction of the polygons.
int q3_GetPolygonSetAllFreeEdgeLoops(mox::KxmPolygonSet* pzPolySet, int32_t bIgnoreDir, uint64_t* pnLoop,
                                     uint64_t** ppnVertex, int64_t** ppiVertex);
// Chains between end and branch points, then closed chains (start listed at
// both ends); *pbFoundNonManiEdge 1 when an edge has more than two polygons.
int q3_GetPolygonSetAllFreeEdgeSequences(mox::KxmPolygonSet* pzPolySet, uint64_t* pnSeq, uint64_t** ppnVertex,
                                         int64_t** ppiVertex, int32_t* pbFoundNonManiEdge);

// ---- Point elements ----
int q3_AddPointElementPoint(mox::KxmMultiPoint* pzElem, const double adPoint[3]);
// Three doubles per point.
int q3_GetPointElementAllPoint(mox::KxmMultiPoint* pzElem, uint64_t* pnPoint, double** ppdPoint);

// ---- Polyline elements ----
int q3_AddPolylineElementPolyline(mox::KxmMultiPolyline* pzElem, int64_t* piIndex);
// Index array only: a vertex of the shared pool.
int q3_AddPolylineElementVertex(mox::KxmMultiPolyline* pzElem, const double adPoint[3], int64_t* piIndex);
// Point array only: the point joins the last polyline.
int q3_AddPolylineElementVertexForLastPolyline(mox::KxmMultiPolyline* pzElem, const double adPoint[3],
                                               int64_t* piIndex);
// Index array only: the pool vertex joins the last polyline.
int q3_AddPolylineElementVertexIndexForLastPolyline(mox::KxmMultiPolyline* pzElem, int64_t iVertex);
int q3_GetPolylineElementPolylineSetType(mox::KxmMultiPolyline* pzThis, int32_t* pValue);
int q3_GetPolylineElementAllPolylineIndex(mox::KxmMultiPolyline* pzElem, uint64_t* pnIndex, int64_t** ppiIndex);
int q3_GetPolylineElementAllVertexIndex(mox::KxmMultiPolyline* pzElem, uint64_t* pnIndex, int64_t** ppiIndex);
int q3_GetPolylineElementAllVertexIndexInPolyline(mox::KxmMultiPolyline* pzElem, int64_t iPolyline, uint64_t* pnIndex,
                                                  int64_t** ppiIndex);
// Three doubles per point, in polyline order.
int q3_GetPolylineElementAllCoordInPolyline(mox::KxmMultiPolyline* pzElement, int64_t iPolyline, uint64_t* pnVertex,
                                            double** ppdPoint);
int q3_GetPolylineElementVertexCoord(mox::KxmMultiPolyline* pzElem, int64_t iVertex, double pzPoint[3]);

// ---- Structure ----
// Children of a polygon representation in scope order.
int q3_GetPolygonRepAllVolume(mox::KxmCompRep* pzThis, int32_t* pnTarget, mox::KxmPolygonVolume*** pppzTarget);
int q3_GetPolygonRepAllPointElement(mox::KxmCompRep* pzThis, int32_t* pnTarget, mox::KxmMultiPoint*** pppzTarget);
int q3_GetPolygonRepAllPolylineElement(mox::KxmCompRep* pzThis, int32_t* pnTarget, mox::KxmMultiPolyline*** pppzTarget);
int q3_GetPolygonVolumeAllFace(mox::KxmPolygonVolume* pzThis, int32_t* pnTarget, mox::KxmPolygonFace*** pppzTarget);
// The set of either kind, null for none; nothing is announced.
int q3_GetPolygonVolumePolygonSet(mox::KxmPolygonVolume* pzVolume, mox::KxmPolygonSet** ppzPolySet);
// For editing: the volume announces a change; null unless the set is a
// default polygon set.
int q3_GetPolygonVolumeDefaultPolygonSet(mox::KxmPolygonVolume* pzVolume, mox::KxmDefaultPolygonSet** ppzPolySet);
// -1 and null when there is no owner.
int q3_GetPolygonVolumePolygonRep(mox::KxmPolygonVolume* pzThis, mox::KxmCompRep** ppzTarget);
int q3_GetPointElementPolygonRep(mox::KxmMultiPoint* pzThis, mox::KxmCompRep** ppzTarget);
int q3_GetPolylineElementPolygonRep(mox::KxmMultiPolyline* pzThis, mox::KxmCompRep** ppzTarget);
int q3_GetPolygonFaceVolume(mox::KxmPolygonFace* pzThis, mox::KxmPolygonVolume** ppzTarget);
int q3_GetPolygonFacePolygonGroupIndex(mox::KxmPolygonFace* pzFace, int64_t* piIndex);

// ---- Editing ----
// Removes point elements without points, polyline elements without a
// polyline or with fewer than two vertices, and volumes without polygons
// (a volume without a set included). Every child is judged before any is
// deleted, so a failure deletes nothing.
int q3_CleanPolygonRep(mox::KxmCompRep* pzPolygonRep);
// The volume's mesh polygon set becomes a default polygon set with faces.
int q3_ConvertMeshNPolygonSetToDefaultPolygonSet(mox::KxmPolygonVolume* pzVolume);

// ---- Loading ----
int q3_IsPolygonRepLoaded(mox::KxmCompRep* pzPolygonRep, int32_t* pbLoaded);
// A loaded representation is left as it is.
int q3_LoadPolygonRepTemporaryFile(mox::KxmCompRep* pzPolygonRep);
// Written as format 3.4 unless switch 200 asks for format 3 (then 3.<switch
// 203>); one unloaded already is left as it is.
int q3_UnloadPolygonRepToTemporaryFile(mox::KxmCompRep* pzPolygonRep);

} // extern "C"

#endif
