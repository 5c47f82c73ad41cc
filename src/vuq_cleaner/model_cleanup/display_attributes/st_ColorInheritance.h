// The colour an element takes from the one above it (a face from its
// volume, a surface from its face), for the display-attribute assignments.
#ifndef ST_COLOR_INHERITANCE_H
#define ST_COLOR_INHERITANCE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <cstdint>

// How the colour of one kind of element is read and written, with the
// callees' names for the failure records. A source only reads.
struct StColorSide {
    AX_ELEMENT* pz;
    int iColorAttr;
    int (*pfGetAttr)(AX_ELEMENT*, int, int*);
    const char* acGetAttr;
    int (*pfGetMaterial)(AX_ELEMENT*, AX_MATERIAL_COLOR*, int*);
    const char* acGetMaterial;
    int (*pfSetAttr)(AX_ELEMENT*, int, int);
    const char* acSetAttr;
    int (*pfSetMaterial)(AX_ELEMENT*, const AX_MATERIAL_COLOR*);
    const char* acSetMaterial;
};

// The target's default colour, given by its own element (pzDefault).
struct StColorDefault {
    AX_ELEMENT* pzDefault;
    int (*pfAssign)(AX_ELEMENT*);
    const char* acAssign;
};

// The target takes the source's colour unless it has one and bOverwrite is
// false: its colour index when the source has no material colour, else the
// source's RGB; a source without colour gives a target without one its
// default. Reading the two indices goes target first when bTargetFirst.
// Failures are recorded under acName with the codes iBase + 1 (first index)
// .. iBase + 8 (setting the material colour).
int st_InheritColor(const char* acName, int iBase, const StColorSide& zSource, const StColorSide& zTarget,
                    const StColorDefault& zDefault, bool bTargetFirst, int32_t iCadId, bool bOverwrite);

#endif
