// Groups of the version-2 interface are bodies: a B-rep element belongs to
// a group when it stands in the body's list of its kind and the body's id
// index table of that kind knows it. These operations move an element into
// and out of a body together with the elements it is built from, and
// collect what such a move would take:
//
//   vertex, trimmed surface   nothing
//   edge                      its start vertex, then its end vertex
//   loop                      the edge of each of its uv-curves
//   face                      each loop, then its trimmed surface
//   shell                     the face of each of its face uses
//   volume                    each shell
//
// and so on down, each dependent by the same rule. Only list membership and
// index tables change: ids, geometry and relations stay. An element taken
// out of every body stays alive (pinned) until a body takes it again; the
// object model does not tell it from a deleted element that someone still
// holds, so attaching takes either.
#ifndef AX_ATTACH_ELEMENT_TO_GROUP_H
#define AX_ATTACH_ELEMENT_TO_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// The body's list of the element type: vertex 8, edge 9, trimmed surface
// 10, loop 11, face 12, shell 13, volume 14, attribute 30. 0; 1 null output
// ("NULL pointer"); -1 any other type ("Invalid Element").
int ax_GetBodyElementListType(int iElementType, int* piListType);

// Attaches the element, then its dependents, to the body (null: the
// dependents of an element in no body are visited, nothing is added). An
// element already in the body stays where it is, is entered in the body's
// table when missing (the body takes what an element is built of along
// with it, a vertex goes where its edges go), and its dependents are
// visited; it ends with one entry there, under its id (an entry left under
// the id it joined with before the object model numbered it anew goes). Every element reached keeps its id, and one that left another
// body on the way leaves that body's table. 0, also for a null element; 99
// (not logged) the element is in another body, nothing changed; 1 a body
// handle of another kind ("Invalid body"); 11 no element behind the
// handle (a plain record, a header without object); 12 a kind without body
// list; 21 its parent cannot be read; 22 appending, 23 the index table;
// 35 an edge's vertices; 34, 33, 32, 31 the walk of a loop's uv-curves, a
// face's loops (or its trimmed surface), a shell's face uses, a volume's
// shells; -1 ("Invalid Element") for an attribute, after it was attached.
// Dependents reached through a list that fail are logged and passed over.
// What was attached before a failure stays attached.
int ax_AttachElementToGroup(AX_ELEMENT* pzBody, AX_ELEMENT* pzElement);

// Takes the element and its dependents out of their body's lists and index
// tables. With a source body (may be null) only elements of that body are
// handled. An element in no body is left alone with its dependents (0); a
// vertex shared by two edges goes with the first. 0, also for a null
// element; 99 an element of another body than the source (not logged) or
// an exception; 1 a source body handle of another kind ("Invalid body");
// 11 no element behind the handle; 12 a kind without body list; 13 its
// parent; 14 leaving the list; 15 leaving the index table; 25 an edge's
// vertices; 24, 23, 22, 21 the walk of a loop, a face (or its trimmed
// surface), a shell, a volume; -1 ("Invalid Element") for an attribute,
// after it was taken out. What was taken out before a failure stays out.
int ax_DetachElementFromGroup(AX_ELEMENT* pzSourceBody, AX_ELEMENT* pzElement);

// The same walk without change: *pvCollector (may be null) receives every
// element that a detach would handle, in walk order, an element reached
// twice (a vertex of two edges) twice. Codes as ax_DetachElementFromGroup.
int ax_CollectDetacheeElementFromGroup(AX_ELEMENT* pzSourceBody, AX_ELEMENT* pzElement,
                                       std::vector<AX_ELEMENT*>* pvCollector);

#endif
