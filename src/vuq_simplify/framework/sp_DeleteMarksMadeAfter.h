// The working marks a run leaves on a body: attributes of given kinds made
// during the run, told apart from the caller's by an id above the largest
// the body had before it.
#ifndef SP_DELETE_MARKS_MADE_AFTER_H
#define SP_DELETE_MARKS_MADE_AFTER_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

// Deletes the body's attributes of the types given whose id is above
// iMaxIdBefore. They go by id, since deleting one may take another with it.
// A failure is logged under acCaller and the mark stays: marks carry no
// geometry, so the body is sound either way. With fnAlso only the marks it
// answers true for go.
void sp_DeleteMarksMadeAfter(_AX_BODY* pzBody, int32_t iMaxIdBefore, std::initializer_list<int> aiType,
                             const char* acCaller, const std::function<bool(AX_ELEMENT*)>& fnAlso = nullptr);

#endif
