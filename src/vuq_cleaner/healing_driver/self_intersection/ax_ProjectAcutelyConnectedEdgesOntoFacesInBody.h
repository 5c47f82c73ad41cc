// Where two consecutive edges of a loop meet at a very sharp angle, small
// errors of their curves easily make the loop cross itself. Both edges of
// such a corner are put onto the face's surface by projection, and their
// vertices moved onto the projected ends, so that the loop division that
// follows sees the corner as it lies on the face.
#ifndef AX_PROJECT_ACUTELY_CONNECTED_EDGES_ONTO_FACES_IN_BODY_H
#define AX_PROJECT_ACUTELY_CONNECTED_EDGES_ONTO_FACES_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Runs the sharp-edge-angle check on the body (switched on for the run)
// and projects both edges of every corner it records, unless an edge takes
// part in another sharp corner or an edge at their vertices has a UV curve
// off its face. Failing corners are logged. 0; 1 the check switch cannot be
// read; 2 it cannot be set; 11 the old records cannot be removed; 12 the
// check failed; 13 its records cannot be removed afterwards; 99 an
// exception. The check switch is put back on every way out.
int ax_ProjectAcutelyConnectedEdgesOntoFacesInBody(AX_ELEMENT* pzBody);
// The body form on every loaded body of the current model (failures logged).
int ax_ProjectAcutelyConnectedEdgesOntoFacesAll();

#endif
