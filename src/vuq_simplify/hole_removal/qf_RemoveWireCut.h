// Removal of one wire cut: the openings at the mouth of the cut are bridged
// by faces that continue the body's outer faces across it, the walls are
// divided where their ends are not level, the bridges cleaned up, and the
// walls removed with the bridges as faces that stay; the gaps left are
// filled. Runs on a trial work body: faces created, divided or deleted
// before a failure stay so.
#ifndef QF_REMOVE_WIRE_CUT_H
#define QF_REMOVE_WIRE_CUT_H

#include "hdr/ax_ElementRecord.h"

#include <list>
#include <set>

// Bridge kinds by the carrying surface's normal at the meeting point.
enum : int {
    ST_BRIDGE_OTHER = 0,
    ST_BRIDGE_ALONG_OPENING = 1,  // normal within 15 degrees of the direction
    ST_BRIDGE_ACROSS_OPENING = 2, // normal within 15 degrees of perpendicular
};

// Two edges that a bridge face can connect and the outer face whose
// (extended) surface carries the bridge.
struct ST_BRIDGE_INFO {
    AX_ELEMENT* pzEdge1 = nullptr;
    AX_ELEMENT* pzEdge2 = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    int iType = ST_BRIDGE_OTHER;
};

// Faces to remove, ordered by handle value.
typedef std::set<AX_ELEMENT*> ST_FACE_SET;

// Removes the walls of the wire-cut attribute and closes the body; the
// check flags are not used. With fill method 2 or 3 the fill-face colour
// switch is set and the colour stored (not restored). 0, also for an
// attribute without faces; 99 ("adColor" for a null colour with method 2
// or 3, the failing callee, a run the host stopped); 13 geometry that is
// not finite in the body (refused before anything changes). A failure
// takes the run back (KspAutoTakeBackRun.h).
int qf_RemoveWireCut(AX_ELEMENT* pzAttr, int iCheckFlags, int iFillMethod, const double adColor[3]);

// Whether the edge is convex in the body's S-brep: its own S-edge, or the
// S-edge of a fillet face on the inner side that runs along it. False also
// on failure (logged).
bool st_IsConvexEdge(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace);

// Whether a bridge face can connect the two edges (different outer faces,
// parallel and not in one line, one edge's curve on the other's extended
// outer surface); on a yes the record is filled. False also on failure
// (logged; "pzBridgeInfo" for a null record).
bool st_IsEdgePair4ConnectingBridge(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int nFace, AX_ELEMENT* const* apzFace,
                                    ST_BRIDGE_INFO* pzBridgeInfo);

// Whether both edges still border a face to remove. False also on failure.
bool st_IsRemainingEdgePair4Bridge(const ST_BRIDGE_INFO& zBridge, const ST_FACE_SET& setFace2Remove);

// The bridge face between the record's edges on a surface through both
// curves, added to the shell when one is given; none (null, 0) when it is
// not parallel to the opening direction and material of the body lies
// above or below it. 0; 99 ("ppzCurrBridge" for a null output).
int st_CreateFaceConnecting2Edges(AX_ELEMENT* pzShell, const ST_BRIDGE_INFO& zBridge, AX_ELEMENT** ppzCurrBridge);

// The first bridge faces after the division, cleaned one by one
// (st_CleanNonManifoldBridgeFace); what comes back is appended to
// *plstKept. 0; 99.
int st_CleanBridgeFaces(int nFace, AX_ELEMENT* const* apzFace, const std::list<AX_ELEMENT*>& lstBridge,
                        std::list<AX_ELEMENT*>* plstKept);

// The bridge face as it should stay: unchanged when every shared edge
// touches a face to remove, a new bridge between its two touching edges, or
// null (deleted) otherwise and after a failure (logged).
AX_ELEMENT* st_CleanNonManifoldBridgeFace(AX_ELEMENT* pzFace, const ST_FACE_SET& setFace2Remove);

// Merges each free edge of the bridge face with a duplicate edge between
// the same vertices. 0; 99.
int st_MergeLinearFreeEdgeInBridge(AX_ELEMENT* pzFace);

// Another edge between the edge's two vertices whose curve duplicates its
// curve within model tolerance 0; null when none, also after a failure
// (logged).
AX_ELEMENT* st_SearchMergeableEdge(AX_ELEMENT* pzEdge);

// The free-edge fill callback of the removal: a face filling the loop,
// marked as a cap made by filling and coloured like the bridges. 0; -1 no
// edge of the loop has a face; 99.
int st_CreateSimpleFace(int nEdge, AX_ELEMENT** apzEdge);

#endif
