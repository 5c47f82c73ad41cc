// The "Elems" index of a record-form B-rep comp rep: every B-rep element
// takes an XML id (1, 2, ... over vertices, edges, loops each followed by
// its UV curves, trimmed surfaces, faces, shells and non-empty volumes);
// the elements that carry properties or are referred to, and for output
// versions 3.1.0.0 and 3.2.0.0 every vertex, edge and trimmed surface,
// get an "Elem" entry with their reference text. A comp rep whose B-rep
// stayed unloaded while it was read writes back the entries it was read
// with. The attributes and aliases written after the index name the
// elements by their XML ids.
//
// Reference texts: "p", "c", "s", "f", "v" and the legacy element id for
// vertices, edges, trimmed surfaces, faces and volumes; "UV[f<face>,c<edge>]"
// for UV curves, "LOOP[f<face>,c<edge>]" for loops (empty without UV curve)
// and "SHELL[v<volume>,f<face>]" for shells; other kinds have none.
//
// Both functions throw after logging under their own name.
#ifndef ST_WRITE_QOX2_ELEMENTS_H
#define ST_WRITE_QOX2_ELEMENTS_H

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRep.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vuq {

class KelQox3XmlWriter;
class KfiXmlWriterBrep;

// Elements with the id they had before they took their XML id.
typedef std::vector<std::pair<mox::KxmSmartPtr<mox::KxmElement>, int32_t>> ElementIdList;

// The "Elems" block of the comp rep into the writer's stream; nothing for
// a B-rep without volume, other scope elements, primitives and histories
// whose elements need no entry. The element's id field holds its legacy id
// as well: the ids that the numbering replaced go to *pvSavedIds (may be
// null), so that the caller can give them back once the comp rep is
// written. "!pBrep.IsNull()".
void st_WriteQox2Elements(KelQox3XmlWriter* pzWriter, const KfiXmlWriterBrep& zBrepWriter,
                          const mox::KxmCompRepPtr& pzBrep, ElementIdList* pvSavedIds);

// The reference text of a legacy element; "Not supported type" for a
// body, assembly or assembly instance, empty for the kinds without text.
std::string st_GetReferenceText(AX_ELEMENT* pzElement);

} // namespace vuq

#endif
