// The relation types of a B-rep body, named once so that both ends of each
// relation embed the same hook type before the other class is complete.
#ifndef KXM_BREP_RUH_H
#define KXM_BREP_RUH_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/rep/KxmCompRepScopeRUH.h"

namespace mox {

class KxmBrepCurve;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepPoint;
class KxmBrepShell;
class KxmBrepSurface;
class KxmBrepTEdge;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmBrepTVertex;
class KxmBrepUVGeom;
class KxmBrepVertex;
class KxmBrepVolume;
struct KxmBrepFaceToLoopRUHObserverForShapeChanged;
struct KxmBrepLoopToTEdgeRUHObserverForShapeChanged;
struct KxmBrepTSurfaceToFaceRUHObserver;
struct KxmRUH1To1ObserverForShapeChanged;
struct KxmRUHNTo1ObserverForCompRepBackNet;
struct KxmRUHObserverForBackNet;

// Volume -> shells; the volume holds each shell.
typedef KxmRUH1ToN<KxmBrepVolume, KxmBrepShell, KxmRUHObserverForBackNet, KXM_RUH_OWNING> KxmBrepVolumeShellListRUH;
typedef KxmBrepVolumeShellListRUH::Member KxmBrepShellVolumeRUH;

// Shell -> trimmed faces; the shell holds each trimmed face.
typedef KxmRUH1ToN<KxmBrepShell, KxmBrepTFace, KxmRUHObserverForBackNet, KXM_RUH_OWNING> KxmBrepShellTFaceListRUH;
typedef KxmBrepShellTFaceListRUH::Member KxmBrepTFaceShellRUH;

// Face -> its uses; each trimmed face holds the face.
typedef KxmRUH1ToN<KxmBrepFace, KxmBrepTFace, KxmRUHNTo1ObserverForCompRepBackNet, KXM_RUH_USING>
    KxmBrepFaceTFaceListRUH;
typedef KxmBrepFaceTFaceListRUH::Member KxmBrepTFaceFaceRUH;

// Face -> loops; the face holds each loop.
typedef KxmRUH1ToN<KxmBrepFace, KxmBrepLoop, KxmBrepFaceToLoopRUHObserverForShapeChanged, KXM_RUH_OWNING>
    KxmBrepFaceLoopListRUH;
typedef KxmBrepFaceLoopListRUH::Member KxmBrepLoopFaceRUH;

// Loop -> trimmed edges; the loop holds each trimmed edge.
typedef KxmRUH1ToN<KxmBrepLoop, KxmBrepTEdge, KxmBrepLoopToTEdgeRUHObserverForShapeChanged, KXM_RUH_OWNING>
    KxmBrepLoopTEdgeListRUH;
typedef KxmBrepLoopTEdgeListRUH::Member KxmBrepTEdgeLoopRUH;

// Trimmed surface -> faces on it; each face holds the trimmed surface.
typedef KxmRUH1ToN<KxmBrepTSurface, KxmBrepFace, KxmBrepTSurfaceToFaceRUHObserver, KXM_RUH_USING>
    KxmBrepTSurfaceFaceListRUH;
typedef KxmBrepTSurfaceFaceListRUH::Member KxmBrepFaceTSurfaceRUH;

// Trimmed surface -> trimmed edges of its faces: an index without
// references or notifications.
typedef KxmRUH1ToN<KxmBrepTSurface, KxmBrepTEdge, KxmDefaultRUHObserver, KXM_RUH_NO_REFERENCE>
    KxmBrepTSurfaceTEdgeListRUH;
typedef KxmBrepTSurfaceTEdgeListRUH::Member KxmBrepTEdgeTSurfaceRUH;

// Trimmed surface - surface; the trimmed surface holds its surface.
typedef KxmRUH1To1<KxmBrepTSurface, KxmBrepSurface, KxmRUH1To1ObserverForShapeChanged, KXM_RUH_HOLDING>
    KxmBrepTSurfaceSurfaceRUH;
typedef KxmBrepTSurfaceSurfaceRUH::Partner KxmBrepSurfaceTSurfaceRUH;

// Edge -> its uses; each trimmed edge holds the edge.
typedef KxmRUH1ToN<KxmBrepEdge, KxmBrepTEdge, KxmRUHNTo1ObserverForCompRepBackNet, KXM_RUH_USING>
    KxmBrepEdgeTEdgeListRUH;
typedef KxmBrepEdgeTEdgeListRUH::Member KxmBrepTEdgeEdgeRUH;

// Edge - start or end trimmed vertex; the edge holds the trimmed vertex.
typedef KxmRUH1To1<KxmBrepEdge, KxmBrepTVertex, KxmRUHObserverForBackNet, KXM_RUH_HOLDING> KxmBrepEdgeTVertexRUH;
typedef KxmBrepEdgeTVertexRUH::Partner KxmBrepTVertexEdgeRUH;

// Edge - curve holder; the edge holds its curve.
typedef KxmRUH1To1<KxmBrepEdge, KxmBrepCurve, KxmRUH1To1ObserverForShapeChanged, KXM_RUH_HOLDING> KxmBrepEdgeCurveRUH;
typedef KxmBrepEdgeCurveRUH::Partner KxmBrepCurveEdgeRUH;

// Trimmed edge - UV geometry; the trimmed edge holds its holder.
typedef KxmRUH1To1<KxmBrepTEdge, KxmBrepUVGeom, KxmRUH1To1ObserverForShapeChanged, KXM_RUH_HOLDING>
    KxmBrepTEdgeUVGeomRUH;
typedef KxmBrepTEdgeUVGeomRUH::Partner KxmBrepUVGeomTEdgeRUH;

// Vertex -> its uses; each trimmed vertex holds the vertex.
typedef KxmRUH1ToN<KxmBrepVertex, KxmBrepTVertex, KxmRUHNTo1ObserverForCompRepBackNet, KXM_RUH_USING>
    KxmBrepVertexTVertexListRUH;
typedef KxmBrepVertexTVertexListRUH::Member KxmBrepTVertexVertexRUH;

// Vertex - point holder; the vertex holds its point.
typedef KxmRUH1To1<KxmBrepVertex, KxmBrepPoint, KxmRUH1To1ObserverForShapeChanged, KXM_RUH_HOLDING>
    KxmBrepVertexPointRUH;
typedef KxmBrepVertexPointRUH::Partner KxmBrepPointVertexRUH;

} // namespace mox

#endif
