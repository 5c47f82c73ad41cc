// Records passed between the parts of the removal of general steps and
// grooves, and the process-wide state they share with the face removal.
// Single-threaded: the state below is not locked, and every change of it is
// undone by a guard.
#ifndef SP_STEP_REMOVAL_RECORD_H
#define SP_STEP_REMOVAL_RECORD_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include <cstdint>
#include <set>
#include <vector>

// Target-side option: the removal chooses, or only that side may go.
enum : int {
    SP_STEP_TARGET_SIDE_ANY = -1,
    SP_STEP_TARGET_SIDE_CONVEX = SP_STEP_SIDE_CONVEX,
    SP_STEP_TARGET_SIDE_CONCAVE = SP_STEP_SIDE_CONCAVE,
};

// The removal information of general steps (pzOpt), built by the interface
// function for the length of its call and borrowed by what it calls.
struct AX_SP_STEP_REMOVAL_OPTION {
    // Model length units: the height limit of the re-check of changed
    // regions, also the width threshold of the target-side decision.
    double dHeightLimit = 0.0;
    int iTargetSide = SP_STEP_TARGET_SIDE_ANY;
    // Working storage of the removal loop: emptied at its start, refilled
    // after each round.
    st_ElementIdSet setTargetSFace;
};

// Which faces of one general step go. Element ids, not handles: breaking
// faces and each face removal change the body.
struct ST_GENERAL_STEP_REMOVAL_RECORD {
    std::set<int32_t> setRemoveFaceId;
    std::set<int32_t> setOtherSideFaceId;
    double dRatioOfIntersectionExistence = 0.0; // 0 .. 1; 1: met all round
};
using ST_GENERAL_STEP_REMOVAL_RECORDS = std::vector<ST_GENERAL_STEP_REMOVAL_RECORD>;

// The other-side face set that the prior-face chooser reads while a face
// removal closes an opening. Process-wide; cleared and filled just before
// a face removal.
st_ElementIdSet& sp_OtherSideFaceSet();

// Fills the other-side face set for the scope and empties it on every way
// out, so that no later removal reads faces of an ended work body.
class KspAutoOtherSideFaceSet {
public:
    explicit KspAutoOtherSideFaceSet(const st_ElementIdSet& setFace);
    ~KspAutoOtherSideFaceSet();
    KspAutoOtherSideFaceSet(const KspAutoOtherSideFaceSet&) = delete;
    KspAutoOtherSideFaceSet& operator=(const KspAutoOtherSideFaceSet&) = delete;
};

// The prior-face chooser is installed around a face removal with
// KspAutoRestorePriorFaceFunction (free-edge filling settings).

#endif
