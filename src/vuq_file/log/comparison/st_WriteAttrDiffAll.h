// The attribute difference lists of the comparison log: the pairs of
// results on corresponding B-rep elements (attribute type 409) and on
// assembly elements (type 411), each pair in ascending correspondence id,
// closed by one counting element per kind of difference.
#ifndef ST_WRITE_ATTR_DIFF_ALL_H
#define ST_WRITE_ATTR_DIFF_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/comparison/AX_RKD_LOG_SETTING.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_file/log/comparison/RkdDiffSummary.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <utility>
#include <vector>

namespace mox {
class KxmElement;
}

// Source element first.
using RkdElemPair = std::pair<mox::KxmSmartPtr<mox::KxmElement>, mox::KxmSmartPtr<mox::KxmElement>>;

// 0; 10 a result unreadable in the first pass; 15 the side of an attribute;
// 20 a result unreadable in the second pass; 30, 40, 50 the face, edge or
// vertex element; 60 a count element; 99 (also for a correspondence id
// without both sides, before anything is written).
int st_WriteAttrDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                        const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING& zSetting);
// "DiffFace", "DiffEdge", "DiffVertex" with "diffGroup", the source
// element's reference points and the value pair. 0; 1 no difference-group
// function; 10 the opening element; 20 the reference points; 30 a vertex
// point; 40 st_OutputAttrDiff; 50 the closing tag; 99.
int st_WriteAttrDiffFace(const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT azResult[2]);
int st_WriteAttrDiffEdge(const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT azResult[2]);
int st_WriteAttrDiffVertex(const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT azResult[2]);

// 0; 10, 15, 20 as above; 30, 35, 40, 50 the assembly component, component
// instance, instance path or part component element; 60; 99.
int st_WriteAsmElemAttrDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const AX_RKD_LOG_SETTING& zSetting);
// Kind 0 "diffGroup", 1 "diffTreeID", 2 "diffTreePathID" ("-1" for a null
// text). 0; 1 no difference-group function; 2 no tree-id / path-id
// function; 4 unknown kind; 10 opening; 20 st_OutputAttrDiff; 30 closing;
// 99.
int st_WriteAttrDiffAsmComp(int iKind, const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT azResult[2],
                            const char* acTag);

#endif
