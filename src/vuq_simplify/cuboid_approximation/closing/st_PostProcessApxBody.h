// Final cleaning and healing of the approximated body, so that it leaves
// the run as a valid body of axis-parallel planes.
#ifndef ST_POSTPROCESSAPXBODY_H
#define ST_POSTPROCESSAPXBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// pzKeepFree (may be null) holds the edges never to mark as work edges;
// the fourth argument is not used. Every step but the marking of work
// edges is tolerated: its failure is logged and the next step runs. Model
// tolerances 6 and 3 are changed only inside saved scopes; check switches
// 156 and 151 stay on. 0; 99 when the marking failed (logged).
int st_PostProcessApxBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzKeepFree,
                          AX_ELEMENT* pzUnused);

// Deletes the face-direction records (check 151) of the body that flipping
// one face cannot mend: on an edge without exactly two faces, on an edge
// with a face that has a non-manifold edge, or where neither face is
// enclosed by error edges (and free edges). 0; 99 when a list fails
// (logged); a failed deletion is logged.
int st_RemoveUnresolvableFaceDirErrorAllInBody(_AX_BODY* pzBody);

#endif
