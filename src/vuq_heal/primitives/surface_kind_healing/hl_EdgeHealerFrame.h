// The common frame of the edge healers of mkHel.h and the healing
// operations they share. Internal to the family.
#ifndef HL_EDGE_HEALER_FRAME_H
#define HL_EDGE_HEALER_FRAME_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <functional>

namespace hlheal {

// The step codes of a member's composite results; 0 where the member has
// no such step.
struct Steps {
    int iForbid, iCurve, iDegen, iId, iFirstUvc, iNextUvc, iFaceOfUvc, iTSurTest, iFreeOp, iSharedOp, iFailQuery,
        iMarkGap, iFailSet;
};

// How a member treats what its operations answer.
enum class Rule {
    Plane1,    // -100 logged and not healed, no message; -200 not special
    Analytic,  // the frame as described, -100 without clearing the stack
    Trimmed,   // -100 leaves the status unset, -200 gives 2
    Standard,  // the frame as described
    FullBnd,   // the status after a pair is always 1
};

// Operations: the free edge (its uv-curve) and the shared edge (the
// uv-curve on the face, or null, and the ring's first and second). They
// answer a code and whether they healed.
using FreeOp = std::function<int(AX_ELEMENT* pzUvc, int* pbHealed)>;
using SharedOp = std::function<int(AX_ELEMENT* pzOnFace, AX_ELEMENT* pzUvcA, AX_ELEMENT* pzUvcB, int* pbHealed)>;

struct Member {
    const char* acName;
    Steps zSteps;
    Rule eRule;
    bool bPair;            // an edge-pair member (face of the uv-curves, failed marks)
    bool bIgnoreSkipFlag;  // the plane members heal free edges always
    FreeOp fFree;
    SharedOp fShared;
};

int RunMember(const Member& zMember, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
              int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus);

void SetStatus(int16_t* as, AX_ELEMENT* pz, int16_t iValue);

// Free-edge operations.
int ProjectCurveOntoPlane(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int* pbHealed);
// A bad free edge projected onto the face's surface (with the start-vertex
// parameter when bWithStart) and stored under switch 160. 0 when healed or
// good; the failing code otherwise.
int ProjectBadFreeEdge(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc,
                       bool bWithStart, int* pbHealed);

// Shared-edge operations.
enum class ReIntersect { InlineAnalytic, InlineTrimmed, Validated };
int HealEdgeBySplSpl(const double adTol[3], ReIntersect eKind, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                     AX_ELEMENT* pzUvcA, AX_ELEMENT* pzUvcB, int16_t* asSurfStatus, int* pbHealed);
int HealEdgeOnTrimmedSurface(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvcA,
                             AX_ELEMENT* pzUvcB, int bHealMarked, int bCheck, int16_t* asSurfStatus, int* pbHealed);
int HealEdgeOnFullBndSurface(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvcA,
                             AX_ELEMENT* pzUvcB, int16_t* asSurfStatus);

} // namespace hlheal

#endif
