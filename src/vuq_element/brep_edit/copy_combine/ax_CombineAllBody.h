// Combining version-2 bodies into one new body: the top-level elements,
// the body attributes and (on request) the attributes related to each
// body move into the new body, each body's polygon representation is
// merged into the new body's, the emptied bodies are deleted and every
// element of the model is numbered afresh.
//
// Combining is refused quietly (0, nothing changes) while the model has an
// assembly structure. A combination that cannot be carried through (a body
// whose elements are not in memory, a body an assembly instance places, a
// body given twice, a body whose comp rep is gone) is refused with its code
// before anything changes.
#ifndef AX_COMBINE_ALL_BODY_H
#define AX_COMBINE_ALL_BODY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
}

// ax_CombineAllBody2(0, name, none, none).
int ax_CombineAllBody(const char* acName);
// All bodies of the model but the one left out (may be null). With
// bSingleBody and exactly one body, that body takes the name (when one is
// given) and no body is made. ppzNew (may be null) is null first. 0; 11
// the top assemblies; 21 the body list; 31 the new body; 40 a body not in
// memory; 41 moving or merging; 42 deleting a body or a body in use.
int ax_CombineAllBody2(int bSingleBody, const char* acName, _AX_BODY* pzExclude, _AX_BODY** ppzNew);
// ax_CombineBodies2(name, count, bodies, 0, none).
int ax_CombineBodies(const char* acName, int nBody, _AX_BODY* const* apzBody);
// The given bodies. With bInstanceTest nothing is done (0) when an
// assembly instance places one of them; without it, when the model has an
// assembly. 0; 1 bad arguments; 11; 12 the instance test; 31; 40; 41; 42.
int ax_CombineBodies2(const char* acName, int nBody, _AX_BODY* const* apzBody, int bInstanceTest,
                      _AX_BODY** ppzNew);

// The elements of the source move to the destination: its top-level
// elements with what they are built of, its body attributes, and the
// attributes related to the source itself. 0; 1 any failure.
int ax_MoveElementsFromBodyToBody(_AX_BODY* pzFrom, _AX_BODY* pzTo);
// With bRelated the attributes related to the source follow. 0; 11 the
// top-level elements; 12 the body attributes; 21 detaching; 22 attaching
// (a destination without its comp rep is refused before anything moves;
// an element it refuses goes back to the source);
// 31, 32 moving a body attribute; 41 the related attributes; 42
// separating; 43 attaching.
int ax_MoveElementsFromBodyToBody2(_AX_BODY* pzFrom, _AX_BODY* pzTo, int bRelated);

// The body's polygon representation: its comp rep when that is one, else
// the first polygon representation declared equal to it. 0 found; -1 none
// (null); 99 ("ppzPolygonRep != 0", a body without comp rep).
int ax_FindBodyFirstPolygonRep(_AX_BODY* pzBody, mox::KxmSmartPtr<mox::KxmCompRep>* ppzPolygonRep);

#endif
