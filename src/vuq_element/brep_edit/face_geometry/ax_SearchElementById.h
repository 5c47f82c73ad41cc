// Finding an element of the current model by its type code and id. Ids are
// unique per kind within a body (bodies, assemblies and attributes within
// the model), so a search names the kind and, for B-rep kinds, the body or
// bodies to look in.
//
// Several elements may share an id (0, -1, or a duplicate a file brought
// in): a search answers with one of them, the one entered last. A caller
// that deletes or merges what it found by id compares it with the element it
// meant before it acts.
#ifndef AX_SEARCH_ELEMENT_BY_ID_H
#define AX_SEARCH_ELEMENT_BY_ID_H

#include "hdr/ax_ElementRecord.h"

// Searches, in this order: the reading tables of the record-file reader
// (vertices, edges, trimmed surfaces, faces, while a body is read), the
// model's bodies (10) and assemblies (16), the model's own attributes (14),
// then every body of the model (bAllBodies non-zero) or the current body.
// The current body and the user-interrupt callback are the same
// afterwards; the interrupt callback is not called meanwhile.
// 0 found; 1 null output ("NULL pointer"); 11 no body, 12 no assembly with
// the id; 13 in no body of the model, 14 not in the current body (or there
// is none).
int ax_SearchElementById(int bAllBodies, char cElementType, int iId, AX_ELEMENT** ppzElement);

// The element of the body: primitives (12) and histories (13) from the
// body's lists, the B-rep kinds (0, 2, 4, 5, 6, 8, 9) and attributes (14)
// from its id index tables. *ppzElement starts as null.
// 0 found; 1 null output ("NULL output"), null or wrong-kind body ("Invalid
// body"), or no primitive or history with the id; 2 not in the index table;
// 99 for any other type ("Invalid Type"). A miss is not logged.
int ax_SearchElementByIdInBody(_AX_BODY* pzBody, char cElementType, int iId, AX_ELEMENT** ppzElement);

// The face of the id: ax_SearchElementById with switch 116 CHECK_ALL_INDEX
// as the all-bodies flag.
int ax_cmoxid(int iId, AX_ELEMENT** ppzFace);

#endif
