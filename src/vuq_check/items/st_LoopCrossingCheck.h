// The loop test of the topology layer under a check's element selection,
// one error record per pair of UV curves it finds crossing: the shared body
// of checks 111, 193 and the self-search of 218.
#ifndef ST_LOOP_CROSSING_CHECK_H
#define ST_LOOP_CROSSING_CHECK_H

#include "hdr/ax_ElementRecord.h"

#include <functional>

// Writes the record of one pair: the two UV curves, the test's count for
// the pair and its parameter pair (null when the count is negative). 0 done.
typedef std::function<int(AX_ELEMENT*, AX_ELEMENT*, int, const double*)> StLoopCrossingRecord;

struct StLoopCrossingCheck {
    int iCheck;              // the check id of the selection
    int iCurveMode;          // the loop test's curves: 0 edges, 1 UV-3D, 2 by origin
    bool bCheckWithoutUv;    // a loop lacking UV curves is checked in 3D when the
                             // UV flags ask for it, selected or not
    int iTestFailure;        // 0: a failing loop test throws; else its code,
                             // pushed under acName
    const char* acName;      // the check's name in the error log
    const char* acSetter;    // the record's name in the error log
    int iOmit;               // the loop test's omit flag (1: many-point pairs
                             // dropped, the others thinned)
    bool bPdqnpMode;         // false: PDQNP flag 0 and no PDQNP-mode guard
};

// The check on the loop between the PDQNP-mode guard's arming and release
// (when zCheck.bPdqnpMode);
// *pbFound 1 when a pair was recorded. 0 checked (or not to be checked);
// negative: the loop test's value; zCheck.iTestFailure when the loop test
// failed and that is not 0. Throws KxuRuntimeError on any other failure
// (null found, the selection, the edge-without-UV query, the loop test, a
// record, the test's results out of step): call it in the check's guard.
int st_CheckLoopCrossings(const StLoopCrossingCheck& zCheck, AX_ELEMENT* pzLoop, double dTol1, double dTol2,
                          unsigned* pbFound, const StLoopCrossingRecord& fnRecord);

// The face pass of checks 111 and 193: the check id's old records on the
// UV curves of the face's loops are removed, every loop gets a fresh id
// (one above the current body's largest), and each loop that can still be
// found by its id goes through the loop check.
struct StLoopCrossingFacePass {
    int iCheck;
    const char* acName;      // the face pass's name in the error log
    const char* acLoopCheck; // the loop check's name in the error log
    int (*pfLoopCheck)(AX_ELEMENT* pzLoop, double dTol, unsigned* pbFound);
};

// *pbFound (optional) 0 on entry, 1 when a loop check found a pair. 0
// (also when the face is not to be checked); 1 the selection; 11 the loops
// or a loop check (the pass ends there, the loops before it keep their
// records); 12 the ids.
int st_CheckLoopCrossingsInFace(const StLoopCrossingFacePass& zPass, AX_ELEMENT* pzFace, double dTol, int* pbFound);

#endif
