// Places planes by interference.
#ifndef ST_ADJUSTPLANELOCATIONBYINTERFERENCEINFOALLINBODY_H
#define ST_ADJUSTPLANELOCATIONBYINTERFERENCEINFOALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Makes the trimmed planes of the body's kept S-faces in the approximated
// body, builds their items, and places the planes that other steps hold at
// a fixed position, pushing the close planes above them; bFlag is handed
// to the constrained-position query. 0; 99.
int st_AdjustPlaneLocationByInterferenceInfoAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                      const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bFlag);

#endif
