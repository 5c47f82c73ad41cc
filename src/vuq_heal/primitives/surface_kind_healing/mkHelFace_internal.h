// The loop and edge walks that the face healers of mkHelFace.h share.
// Internal to the family.
#ifndef MK_HEL_FACE_INTERNAL_H
#define MK_HEL_FACE_INTERNAL_H

#include "vuq_heal/primitives/surface_kind_healing/mkHelFace.h"

namespace mkhel {

using OneEdgeHealer = int (*)(const double*, AX_ELEMENT*, AX_ELEMENT*, int, int16_t*, int16_t*);
using TwoEdgeHealer = int (*)(const double*, AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*, int, int, int16_t*, int16_t*);

// What a face healer hands to its loop and edge visitors.
struct MK_HEL_DATA {
    double adTol[3];
    AX_ELEMENT* pzFace;
    int bSelfInt;  // 0 for planes
    int iMode;     // trimmed faces only, else 0
    MkHelMarks* pzMarks;
    const char* acName;     // the face healer, for the log
    OneEdgeHealer pfOne;    // a loop of one uv-curve; null: such loops are left
    TwoEdgeHealer pfTwo;    // a uv-curve with the edge of the next one
    const char* acOne;      // their names, for the log
    const char* acTwo;
};

// Every loop of the face through the loop visitor; 0 or 11 (recorded).
int HealLoopsOfFace(MK_HEL_DATA* pzData);
// Every uv-curve of the loop through the edge visitor; 0 or the walk's
// code (not recorded).
int HealEdgesOfLoop(AX_ELEMENT* pzLoop, MK_HEL_DATA* pzData);

} // namespace mkhel

#endif
