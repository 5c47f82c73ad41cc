// After a filling run, the faces it made by division that fold sharply
// back against a neighbour along new edges only are removed again.
#ifndef AX_CLEAN_ALL_NEW_DIVIDED_FACES_IN_BODY_H
#define AX_CLEAN_ALL_NEW_DIVIDED_FACES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_CLEAN_DIVIDED_RC_VECTOR = 1,
    AX_CLEAN_DIVIDED_RC_COLLECT = 11,
    AX_CLEAN_DIVIDED_RC_REMOVE = 12,
    AX_CLEAN_DIVIDED_RC_EXCEPTION = 99,
    // Calls nested deeper than this do nothing.
    AX_CLEAN_DIVIDED_MAX_NESTING = 10,
};

// Faces and edges with an index above the limits are new. Each new face of
// create status 2 whose first loop runs along new edges only and meets a
// neighbour acutely (within model tolerance 3 of folding onto it) goes
// through face removal with fix-up; a face that went meanwhile is skipped.
// 0 (also when nested too deep); 11 the collection; 12 the removals.
int ax_CleanAllNewDividedFacesInBody(AX_ELEMENT* pzBody, int iFaceLimit, int iEdgeLimit);

// The nesting level of the call above (face removal can fill again and
// come back): 0 outside it.
int ax_GetCleanNewDividedFacesNesting();
void ax_SetCleanNewDividedFacesNesting(int nLevel);

// One level deeper for its lifetime, given back on every way out.
class KspCleanNewDividedFacesNestingLevel {
public:
    KspCleanNewDividedFacesNestingLevel();
    ~KspCleanNewDividedFacesNestingLevel();
    KspCleanNewDividedFacesNestingLevel(const KspCleanNewDividedFacesNestingLevel&) = delete;
    KspCleanNewDividedFacesNestingLevel& operator=(const KspCleanNewDividedFacesNestingLevel&) = delete;
};

#endif
