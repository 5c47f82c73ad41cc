// Filling of all bridge faces of a body: each bridge is broken into pieces
// whose sides correspond, each piece is closed, and the free edges left
// around the new faces are stitched or filled on request.
#ifndef SP_FILL_BRIDGE_FACE_ALL_H
#define SP_FILL_BRIDGE_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// dAngle in degrees (tangent continuity at side vertices); dDegenerateTol
// the degenerate-face tolerance of the swept faces; fSweptFallback closes a
// piece whose sharp edge cannot be rebuilt with a swept face; fStitchG1 and
// fFillFree treat the free work edges left; iFreeFillOption goes to the
// free-edge filling unchanged.
//
// Each entry is one guarded run (KspAutoTakeBackRun): a run that fails,
// raises or is stopped answers a failure and gives the body of the bridge
// faces back as it was, attributes included; one that answers 0 leaves no
// intruded-fillet-face, vertex-surface gap or no-self-intersection mark it
// made.

// On twins of the faces along the bridges (KspFillBridgeFaceAll), merged
// back afterwards. 0 (also for nBridgeFace 0); 99 for a null array or a
// failed run ("DoAllProcess").
int sp_FillBridgeFaceAll(double dAngle, double dDegenerateTol, int nBridgeFace, AX_ELEMENT* const* apzBridgeFace,
                         int fSweptFallback, int fStitchG1, int fFillFree, int iFreeFillOption);

// In the body that owns the bridge faces: each piece's sharp edge is
// rebuilt, or with fSweptFallback a swept face closes it. 0; 99 (nBridgeFace
// below 1, or an aborting step).
int sp_FillBridgeFaceWithFreeEdgeAll(double dAngle, double dDegenerateTol, int nBridgeFace,
                                     AX_ELEMENT* const* apzBridgeFace, int fSweptFallback, int fStitchG1,
                                     int fFillFree, int iFreeFillOption);

// The same with swept faces trimmed to the overlap of the sides.
int sp_FillBridgeFaceAllBySweptFace(double dAngle, double dDegenerateTol, int nBridgeFace,
                                    AX_ELEMENT* const* apzBridgeFace, int fStitchG1, int fFillFree,
                                    int iFreeFillOption);

// In the given body with the given connectors: each piece's sharp edge is
// rebuilt or a swept face closes it; the free work edges left are stitched
// and filled, temporary curves cleaned, seams adjusted. Above debug level 3
// the stages are dumped. A run that answers 0 leaves no work-edge mark and
// no loop without a face in the body; a failed one gives the body back as
// it was; the merge-shell flag of stitching has its old value either way.
// 0; 99.
int sp_FillBridgeFaceInBody(_AX_BODY* pzBody, double dAngle, double dDegenerateTol, int nBridgeFace,
                            AX_ELEMENT* const* apzBridgeFace, int nConnector, AX_ELEMENT* const* apzConnector);

// The connector's edges after a filling: an edge without UV curves is
// deleted, one with one UV curve becomes a work edge still to be closed.
// 0; 99.
int sp_ProcessBridgeConnector(AX_ELEMENT* pzBridgeConnector);

#endif
