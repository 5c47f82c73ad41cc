// The final decision on a connected group of wall faces: a general pocket
// hole (one opening), a general through hole (two or more), the region of
// a round hole found before, or nothing; and the retry on the group
// without its remaining-area walls. Results: 0, or 99 after a logged
// failure.
#ifndef ST_FINAL_HOLE_DECISION_H
#define ST_FINAL_HOLE_DECISION_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// dValue the largest hole size; bCircularHoleFlag: a round-hole region is
// left undecided instead of its round-hole attribute being rebuilt over
// the group. *pbIsHole must be given; *pbIsCircular may be null. Every
// general-hole attribute created or kept is appended to *pvCreated.
int st_DetectHoleTypeOfOneConnectedFaces4FinalDecision(int nFace, AX_ELEMENT* const* apzFace, double dValue,
                                                       bool bCircularHoleFlag, bool* pbIsHole, bool* pbIsCircular,
                                                       std::vector<AX_ELEMENT*>* pvCreated);
// Decides again each connected part of the group left without its walls
// by remaining face; a failing part is logged and the next one follows.
int st_RecoverHoleByMinimalRegion(int nFace, AX_ELEMENT* const* apzFace, double dValue, bool bCircularHoleFlag,
                                  std::vector<AX_ELEMENT*>* pvCreated);

#endif
