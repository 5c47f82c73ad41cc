// Removal of grooves: the walls and bottom faces of a groove are removed and
// the opening closed from its top faces (offered to the free-edge filling
// through the other-side face set and the prior-face chooser). Before that
// each groove is prepared: walls much larger than the wall facing them, or
// whose outline is far from a rectangle standing on the bottom, leave the
// groove, and the bottom faces are divided along the groove's region.
// Grooves whose walls touch are removed together. The chooser, the
// other-side face set and the bridge-face switch are as before once a
// removal ends. Results: 0; 99 (logged) unless said otherwise.
#ifndef SP_REMOVE_GROOVE_H
#define SP_REMOVE_GROOVE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// 14 geometry that is not finite in the body (refused before anything
// changes); 99 also for a run the host stopped. A failure takes the run
// back (KspAutoTakeBackRun.h): the body and its attributes as they were.
enum : int { SP_REMOVE_GROOVE_RC_NON_FINITE = 14 };
int sp_RemoveGroove(AX_ELEMENT* pzAttr);
// Every groove of the body; failures of single grooves are logged.
int st_RemoveAllGrooveInOneWorkBody(_AX_BODY* pzBody);

// Groups of grooves connected through their walls, in the order of their
// first attribute, each in id order. Null entries are passed over.
int st_GroupGrooveByConnectionOfWall(int nAttr, AX_ELEMENT** apzAttr, std::vector<st_ElementIdSet>* pvGroup);
// The walls then the bottom faces (none without walls), and the top faces
// when both their outputs are given; arrays ax_free. With bModify the
// groove is prepared first.
int st_DetermineFaces2RemoveFromGrooveAttr(AX_ELEMENT* pzAttr, int* piNumFace2Remove, AX_ELEMENT*** papzFace2Remove,
                                           int* piNumTopFace, AX_ELEMENT*** papzTopFace, int bModify);
int st_ModifyGrooveAttr4Removal(AX_ELEMENT* pzAttr);
// The walls to exclude; 0 (the set may be empty); -1 when walls and bottom
// share no edge; 99.
int st_DetectTooLargeWall2BeExcludedFromRemoval(AX_ELEMENT* pzAttr, int nWall, AX_ELEMENT** apzWall, int nBottom,
                                                AX_ELEMENT** apzBottom, int nTop, AX_ELEMENT** apzTop,
                                                st_ElementIdSet* psetExclude);

#endif
