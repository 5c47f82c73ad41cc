// The comparison log: the result of a comparison between a source model and
// a target model, written into the open processing log as one sequence of
// sections.
#ifndef AX_LOG_WRITE_RKD_RESULT_H
#define AX_LOG_WRITE_RKD_RESULT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/comparison/AX_RKD_LOG_SETTING.h"

// Writes, in order: "CompareResultSummary", "BodyIdToComponentIdMap", the
// assembly pairs ("AssemblyPairList" when bAssembly is 1), "GeomDiff" when
// any of bVertexDiff, bEdgeDiff, bFaceDiff, bPolygonDiff is 1, "AttrDiff"
// when bAttrDiff is 1, "ElementCorre" always, "ContDiff" when bContDiff is
// 1, "PMIDiff" when bPmiDiff is 1, "CameraDiff" when bCameraDiff is 1 and
// "DiffWarning" always. On every way out the process-wide comparison hooks
// (the assembly pair list and the element correspondence function) are
// cleared, so that they never reach the next comparison. 0; 10 null input;
// 30 attributes or summary; 31 body map; 40 an attribute type; 45 a
// correspondence group; 60, 70, 80 the assembly pair list; 90-190 the
// geometric differences; 200-230 the attribute section; 240-280 the
// correspondence section; 290-320 the continuity section; 400-420 the PMI
// section; 430 the camera section; 500-530 the warnings; 99. No section is
// left open after a failure.
int ax_LogWriteRKDResult(_AX_MODEL* pzModel, const AX_RKD_LOG_SETTING* pzSetting);

#endif
