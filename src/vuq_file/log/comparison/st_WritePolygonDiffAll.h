// The polygon distance differences of the comparison log: where the
// triangles, polyline segments and points of one model lie apart from the
// other model, grouped by difference group and side, with a limit on how
// many items are written per group and side.
#ifndef ST_WRITE_POLYGON_DIFF_ALL_H
#define ST_WRITE_POLYGON_DIFF_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/comparison/AX_RKD_LOG_SETTING.h"
#include "vuq_file/log/comparison/RkdDiffSummary.h"
#include "vuq_file/log/comparison/st_WriteAsmCompPairAll.h"

#include <vector>

// Over the polygon distance groups (type 408): attributes holding another
// kind of polygon data are skipped. Source groups first, then target
// groups, each in ascending difference group; then the totals of both
// sides, which count every item, also those beyond the limit.
// Triangles: 0; 10 reading the points; 20 group data; 30 side; 35 item
// start tag; 40, 41 a source, target point; 50 item end tag; 60, 61 the
// totals; 99 (also a missing setting or a bad point count).
int st_WritePolygonDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                           const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING* pzSetting);
// Polylines: 6, 7, 8, 9, 11, 21, 30, 40, 50 for the same steps.
int st_WritePolylineDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                            const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING* pzSetting);
// Points: 10, 20, 30, 40, 50, 60, 70, 80, 90 for the same steps.
int st_WriteMultiPointDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                              const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING* pzSetting);
// The polygon elements whose colour differs (type 410), by kind
// (multi-triangle, multi-polyline, multi-point) and ascending
// correspondence id, each with its source points and the colour pair; then
// per kind the number of differing items, both models counting each once.
// The difference group is that of the element's component in the pair
// index. 0; 10 reading a result; 30 not a colour result; 40 no comp rep;
// 50 no side; 60 no difference group; 70 an id of the source missing on
// the target side; 80 the target has no colour result; 90 start tag; 100,
// 110, 120 the source points; 130 "DiffColor"; 140 the colours; 150
// "DiffColor" end tag; 170 end tag; 180, 190, 200 the totals; 99.
int st_WritePolyElemAttrDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                                const RkdElemSet& setTargetRep, const RkdAsmCompPairIndex& mapCompGroup);

#endif
