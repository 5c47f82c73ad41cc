// The element that an attribute difference of the comparison log refers to.
#ifndef ST_WRITE_REL_ELEM_INFO_H
#define ST_WRITE_REL_ELEM_INFO_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElement;
}

// A face, edge or vertex: the tag with "elemType", "diffTreeID" (edges also
// "edgetype") around its reference points ("SourceLocalPoint" or
// "TargetLocalPoint" by bIsSource). A PMI: the tag with "elemType" and
// "diffTreeID" around its PMI element. An occurrence: the empty element
// "SourceInstancePath"/"TargetInstancePath" with "diffTreePathID" in place
// of the tag. 0; 10 face, 20 edge, 25 vertex, 30 PMI or instance path element;
// 40 the closing tag; 99 (another kind, a missing function or component).
int st_WriteRelElemInfo(const mox::KxmSmartPtr<mox::KxmElement>& pzElem, const char* acTag, int bIsSource);

#endif
