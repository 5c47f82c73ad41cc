// Filling the free-edge loops of the current body with new faces: the
// edges are grouped into closed loops, one body group each, simplest
// first; each loop is filled in repeated trials under a time limit, the
// sub-loops a group splits into are walked, the edges that stay open go
// to a registered handler, and at the end wire-frame left-overs are
// deleted (not by the ...WithoutCleaningWF family) and faces that the
// filling divided are cleaned.
#ifndef AX_FILL_FREE_EDGES_H
#define AX_FILL_FREE_EDGES_H

#include "hdr/ax_ElementRecord.h"

// Parameters that travel down: bClean cleans the faces related to a loop
// after its fill and the newly divided faces at the end; iMode 1 keeps the
// edge arrays unsimplified and tests for face-group borders, a negative
// one runs no final trial; bStrict makes a failing group stop the run and
// edges left open an error; bAddNewEdges lets later groups take free edges
// made while earlier groups were filled.

// Result codes.
enum : int {
    AX_FFE_RC_BODY = 1,
    AX_FFE_RC_MAX_EDGE = 2,
    AX_FFE_RC_MAX_FACE = 3,
    AX_FFE_RC_ISOLATED = 3,
    AX_FFE_RC_ALLOC = 5,
    // An edge given twice, or one that already bounds two faces: refused
    // before anything changes.
    AX_FFE_RC_NOT_A_GAP = 6,
    AX_FFE_RC_CLASSIFY = 11,
    AX_FFE_RC_FILL = 11,
    AX_FFE_RC_TRIAL = 12,
    AX_FFE_RC_LENGTH = 13,
    AX_FFE_RC_GROUP = 14,
    AX_FFE_RC_EDGES_OPEN = 14,
    AX_FFE_RC_CLEAN_WF = 21,
    AX_FFE_RC_INTERRUPT = 99,
    AX_FFE_SUBGROUP_FAILED = -2,
    AX_FFE_STRICT_STOP = -3,
    AX_FFE_TIME_OUT = -100,
};

// Clean 1, mode 0, no outputs; 0, else 14 (also when edges stayed open).
int ax_FillFreeEdges(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge);
// The filling with clean 1, then the wire-frame left-overs deleted; mode 0.
int ax_FillFreeEdges2(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge);
int ax_FillFreeEdges3(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int iMode);
// The loops (temporary loops, nLoop at least 1) first by bridges between
// opposite edges when bUseOpposite is set, else (or when that fails) each
// loop's edges by ax_FillFreeEdges3; the entries of the loops deleted here
// become null. A filled loop inside another on the surface that fills
// them both becomes a hole of that face (ax_NestNewFacesOnOneSurface.h).
// adTol is not read. 0, or 99.
int ax_FillFreeEdges4(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int iSearchMode, int iMode,
                      int bUseOpposite);
// The trials on one loop. 0 done, -1 edges remain (their copy in
// *pnRemain/*ppzRemain, both may be null; ax_calloc, the caller's),
// positive on failure. The edges may be put into loop order in place.
int ax_FillFreeEdgesRecursiveTop(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge, int bClean, int iMode,
                                 int* pnRemain, AX_ELEMENT*** ppzRemain);
// Isolated edges are kept; loops that nest on one surface are settled as
// ax_FillFreeEdges4 says. 0, -3 strict stop, 99 interrupt or exception,
// positive on failure (6: an edge given twice or already bounding two
// faces, refused before anything changes, as by the trials above).
int ax_FillFreeEdgesWithoutCleaningWF(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int bClean,
                                      int iMode);
int ax_FillFreeEdgesWithoutCleaningWF2(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int bClean,
                                       int iMode, int bStrict);
int ax_FillFreeEdgesWithoutCleaningWF3(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int bClean,
                                       int iMode, int bStrict, int bAddNewEdges);

// Trials per loop (default 5; 0 fills nothing, negative runs none). Any
// value is stored; 0.
int ax_GetFillFreeEdgesTrialCount();
int ax_SetFillFreeEdgesTrialCount(int nTrial);
// Stagnation length factor (default 5.0): only values above 0 are stored; 0.
double ax_GetFillFreeEdgesLengthFactor();
int ax_SetFillFreeEdgesLengthFactor(double dFactor);

// The handler of the edges a filling leaves open: a current and a saved
// slot, one level of nesting. Set moves the current one into the saved
// slot and installs pfHandler (null allowed); Restore moves the saved one
// back and clears the saved slot. Both 0.
typedef int (*AX_REMAINING_FREE_EDGES_HANDLER)(int nEdge, AX_ELEMENT** apzEdge);
AX_REMAINING_FREE_EDGES_HANDLER ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling();
int ax_SetFunctionToHandleRemainingFreeEdgesAfterFilling(AX_REMAINING_FREE_EDGES_HANDLER pfHandler);
int ax_RestoreFunctionToHandleRemainingFreeEdgesAfterFilling();

// Installs a handler for its lifetime and gives both slots back as they
// were on every way out.
class KspAutoRemainingFreeEdgesHandler {
public:
    explicit KspAutoRemainingFreeEdgesHandler(AX_REMAINING_FREE_EDGES_HANDLER pfHandler);
    ~KspAutoRemainingFreeEdgesHandler();
    KspAutoRemainingFreeEdgesHandler(const KspAutoRemainingFreeEdgesHandler&) = delete;
    KspAutoRemainingFreeEdgesHandler& operator=(const KspAutoRemainingFreeEdgesHandler&) = delete;

private:
    AX_REMAINING_FREE_EDGES_HANDLER m_pfCurrent;
    AX_REMAINING_FREE_EDGES_HANDLER m_pfSaved;
};

#endif
